/*
 * Qt Test checks of the About window. They cover its text to the byte, its layout against the
 * design's numbers scaled by the font, that typed edits do not outlive a window, and that an open
 * About window does not keep the event loop alive. kAboutLines holds the eight lines: aboutText
 * joins them with CRLF, while the text box shows them as eight centred blocks. QTEST_MAIN builds
 * the QApplication, and cleanup closes any window AboutForm::open left behind.
 */
#include "ui/help/AboutForm.h"
#include "ui/desktop/FontScale.h"

#include "OpenWindows.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

using namespace OstrelMacroTextMessageUtility;

namespace {

// The eight lines of the About text, with empty strings for the blank lines between them.
const QStringList kAboutLines {
    QString(),
    QStringLiteral("Ostrel Macro and Text Message Utility"),
    QString(),
    QStringLiteral("Revision 0.1"),
    QString(),
    QStringLiteral("Developed by Ambrel"),
    QString(),
    QStringLiteral(
        "Note:  This utility is not developed, sanctioned, nor supported by Quenmark, Inc."),
};

} // namespace

class AboutFormTest : public QObject
{
    Q_OBJECT

private slots:
    // Windows opened by a test close here, so each test starts with none.
    void cleanup() { closeOpenWindows<AboutForm>(); }
    void textIsExact();
    void layoutFollowsTheDesign();
    void editsVanishWithTheWindow();
    void doesNotKeepTheProgramRunning();
};

void AboutFormTest::textIsExact()
{
    const QByteArray expected
        = "\r\nOstrel Macro and Text Message Utility\r\n\r\nRevision 0.1\r\n\r\n"
          "Developed by Ambrel\r\n\r\nNote:  This utility is not developed, "
          "sanctioned, nor supported by Quenmark, Inc.";
    // The text is compared as UTF-8 bytes, so a stray character or a wrong line ending shows as a
    // difference.
    QCOMPARE(AboutForm::aboutText().toUtf8(), expected);
    QCOMPARE(AboutForm::aboutText(), kAboutLines.join(QStringLiteral("\r\n")));

    AboutForm about;
    auto *text = about.findChild<QTextEdit *>(QStringLiteral("AboutTextBox"));
    QVERIFY(text);
    const QTextDocument *document = text->document();
    QCOMPARE(document->blockCount(), 8);
    // Each of the eight blocks must hold one line of kAboutLines and be centred.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(document->findBlockByNumber(i).text(), kAboutLines[i]);
        const QTextBlock block = document->findBlockByNumber(i);
        // A block without an alignment of its own takes the document's default, so both places are
        // consulted.
        const Qt::Alignment alignment = block.blockFormat().hasProperty(QTextFormat::BlockAlignment)
            ? block.blockFormat().alignment()
            : document->defaultTextOption().alignment();
        // Masking to the horizontal bits ignores any vertical flag set along with the centring.
        QCOMPARE(alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

void AboutFormTest::layoutFollowsTheDesign()
{
    AboutForm about;
    // The design's numbers, grown with a font larger than the design's (none on the test font).
    const FontScale scale = FontScale::ofApplication();
    QCOMPARE(about.windowTitle(), QStringLiteral("About Ostrel Macro and Text Message Utility"));
    QCOMPARE(about.size(), scale.size({575, 343}));

    auto *text = about.findChild<QTextEdit *>(QStringLiteral("AboutTextBox"));
    QVERIFY(text);
    QCOMPARE(text->geometry(), scale.rect({16, 28, 515, 238}));
    QCOMPARE(text->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(text->font().pointSizeF(), scale.pointSize(10));
    // The text box accepts typing, which editsVanishWithTheWindow relies on.
    QVERIFY(!text->isReadOnly());
    // The text box's background must be the window's button colour.
    QCOMPARE(text->palette().color(QPalette::Base), about.palette().color(QPalette::Button));

    auto *picture = about.findChild<QLabel *>(QStringLiteral("pictureBox1"));
    QVERIFY(picture);
    QCOMPARE(picture->geometry(), scale.rect({38, 45, 40, 40}));
    QVERIFY(picture->hasScaledContents());
    // The picture label sits at its design place but holds no image.
    QVERIFY(picture->pixmap().isNull());
}

void AboutFormTest::editsVanishWithTheWindow()
{
    // The test closes this window itself, and cleanup closes any window still open.
    AboutForm *about = AboutForm::open();
    auto *text = about->findChild<QTextEdit *>(QStringLiteral("AboutTextBox"));
    QTest::keyClicks(text, QStringLiteral("typed"));
    QVERIFY(text->toPlainText().contains(QStringLiteral("typed")));
    about->close();

    // A new window shows the original text again; inside the text box the lines are joined by
    // newlines, not by CRLF.
    AboutForm fresh;
    QCOMPARE(fresh.findChild<QTextEdit *>(QStringLiteral("AboutTextBox"))->toPlainText(),
             kAboutLines.join(u'\n'));
}

void AboutFormTest::doesNotKeepTheProgramRunning()
{
    // Closing the main window ends the program's event loop even while About windows are open.
    QWidget main;
    main.show();
    AboutForm *about = AboutForm::open();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    bool stillRunning = false;
    // Runs once exec has started: closing the only other window should end the loop.
    QTimer::singleShot(0, &main, &QWidget::close);
    // A ten-second guard quits the loop anyway and records that the close alone did not end it.
    QTimer::singleShot(10000, qApp, [&stillRunning] {
        stillRunning = true;
        QCoreApplication::quit();
    });
    // Returns when the loop ends, either because the main window closed or because the guard
    // fired.
    QApplication::exec();
    QVERIFY(!stillRunning);
}

QTEST_MAIN(AboutFormTest)
#include "AboutFormTest.moc"
