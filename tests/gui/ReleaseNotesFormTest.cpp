/*
 * Tests the Release Notes window: its layout against the design grown by the application font,
 * that it reads the RTF notes file from its program folder on first show and only then, that each
 * way the file can go wrong gives a one-sentence message, that a hostile file still ends, and that
 * its text keeps contrast on light and dark palettes. ScratchFolder gives a window its own
 * temporary program folder, and ElsewhereAsWorkingDirectory moves the working directory away for
 * as long as it lives. QtTest calls cleanup() after every test function, so heap windows made by
 * open() and openNotes() go to closeOpenWindows before the next test starts.
 */
#include "Contrast.h"
#include "OpenWindows.h"
#include "ScopedPalette.h"
#include "TestFiles.h"

#include "ui/desktop/FontScale.h"
#include "ui/help/ReleaseNotesForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>
#include <optional>

using namespace OstrelMacroTextMessageUtility;

namespace {

QTextBrowser *viewOf(QWidget *window)
{
    // Looks the view up by object name, so renaming the browser in the form breaks every test
    // here.
    return window->findChild<QTextBrowser *>(QStringLiteral("releaseNotesRichTextBox"));
}

// A program folder of the test's own, holding what the test put there.
class ScratchFolder
{
public:
    QString folder() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A Release Notes window over this folder, shown and deleted when closed, as open() makes it.
    ReleaseNotesForm *openNotes() const
    {
        auto *notes = new ReleaseNotesForm(folder());
        notes->setAttribute(Qt::WA_DeleteOnClose);
        notes->show();
        return notes;
    }

private:
    // The QTemporaryDir is removed with the ScratchFolder, so anything a test wrote into it lasts
    // only for that test function.
    QTemporaryDir m_dir;
};

// Runs the test in another working directory, as a program started from anywhere.
class ElsewhereAsWorkingDirectory
{
public:
    // m_dir is declared first, so it is built before the constructor body moves the working
    // directory into it.
    ElsewhereAsWorkingDirectory() : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    // The destructor body runs before the members are destroyed, so the working directory is moved
    // back before m_dir deletes the temporary folder it pointed at.
    ~ElsewhereAsWorkingDirectory() { QDir::setCurrent(m_previous); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace

class ReleaseNotesFormTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, whether it passed or failed.
    void cleanup() { closeOpenWindows<ReleaseNotesForm>(); }
    void layoutFollowsTheDesign();
    void loadsTheShippedFileWhenShown();
    void loadsOnlyWhenFirstShown();
    void problemsShowOneSentence_data();
    void problemsShowOneSentence();
    void hostileFileEndsCleanly();
    void textReadsWellOnLightAndDarkPalettes_data();
    void textReadsWellOnLightAndDarkPalettes();
};

void ReleaseNotesFormTest::layoutFollowsTheDesign()
{
    // Built on the stack and never shown, so it shows the layout before any loading happens.
    ReleaseNotesForm notes;
    // The design's numbers, grown with a font larger than the design's (none on the test font).
    const FontScale scale = FontScale::ofApplication();
    QCOMPARE(notes.windowTitle(), QStringLiteral("Release Notes"));
    QCOMPARE(notes.size(), scale.size({834, 643}));
    QCOMPARE(notes.parentWidget(), nullptr);

    QTextBrowser *view = viewOf(&notes);
    QVERIFY(view);
    QCOMPARE(view->geometry(), scale.rect({16, 18, 797, 537}));
    QVERIFY(view->isReadOnly());
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The view's background is the form's Light colour, not its Base; the palette tests below rely
    // on this, because they read the view's Base as the background.
    QCOMPARE(view->palette().color(QPalette::Base), notes.palette().color(QPalette::Light));
    QVERIFY(view->document()->isEmpty()); // empty until shown
}

void ReleaseNotesFormTest::loadsTheShippedFileWhenShown()
{
    // The build puts the release notes beside the program (and this test); the working directory
    // does not matter.
    QCOMPARE(ReleaseNotesForm::programFolder(), QCoreApplication::applicationDirPath());
    QVERIFY(QFile::exists(
        QDir(ReleaseNotesForm::programFolder()).filePath(ReleaseNotesForm::fileName())));
    // From here on a relative lookup of the file name would miss, so a pass shows the form builds
    // the path from programFolder().
    ElsewhereAsWorkingDirectory elsewhere;
    // Confirms the new working directory really lacks the file, or the test could pass by reading
    // it relative to the working directory.
    QVERIFY(!QFile::exists(ReleaseNotesForm::fileName()));
    // open() hands back a window that is already shown, so the file has been read by the next
    // line; cleanup() deals with the window afterwards.
    ReleaseNotesForm *notes = ReleaseNotesForm::open();
    const QTextDocument *document = viewOf(notes)->document();
    const QString text = document->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Ostrel Macro and Text Message Utility\n")));
    QVERIFY(text.contains(QStringLiteral("Release Notes \u2013 Revision 0.1")));
    QVERIFY(text.contains(QStringLiteral("New in Revision 0.1")));
    QVERIFY(text.contains(QStringLiteral("\u2022 A pick list of 150 keys")));
    // A backslash or brace in the text would mean RTF control words or groups leaked through as
    // plain text.
    QVERIFY(!text.contains(u'\\'));
    QVERIFY(!text.contains(u'{'));

    const QTextBlock title = document->begin();
    QCOMPARE(title.blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(title.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    // Each heading adds the bool of its first fragment being bold, that is 0 or 1, so 2 means both
    // headings were found and both are bold.
    int boldHeadings = 0;
    for (QTextBlock block = title; block.isValid(); block = block.next())
        if (block.text() == QStringLiteral("What the program does")
            || block.text() == QStringLiteral("New in Revision 0.1"))
            boldHeadings += block.begin().fragment().charFormat().fontWeight() == QFont::Bold;
    QCOMPARE(boldHeadings, 2);
}

void ReleaseNotesFormTest::loadsOnlyWhenFirstShown()
{
    ScratchFolder scratch;
    // A minimal valid RTF body whose only text is "first".
    QVERIFY(writeFile(scratch.path(ReleaseNotesForm::fileName()), R"({\rtf1 first})"));
    ReleaseNotesForm notes(scratch.folder());
    notes.show();
    // The file is changed after the first show; hide and show again must not reread it, so the
    // text stays "first".
    QVERIFY(writeFile(scratch.path(ReleaseNotesForm::fileName()), R"({\rtf1 second})"));
    notes.hide();
    notes.show();
    QCOMPARE(viewOf(&notes)->toPlainText(), QStringLiteral("first"));
}

void ReleaseNotesFormTest::problemsShowOneSentence_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("reason");
    // An empty setUp writes nothing, so the file is absent.
    QTest::newRow("missing") << QString() << QStringLiteral("was not found");
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("is a folder");
    QTest::newRow("not RTF") << QStringLiteral("text") << QStringLiteral("is not an RTF document");
    // An empty file and plain text get the same reason, as the reader refuses both.
    QTest::newRow("empty") << QStringLiteral("empty") << QStringLiteral("is not an RTF document");
    QTest::newRow("too large") << QStringLiteral("large") << QStringLiteral("is larger than");
}

void ReleaseNotesFormTest::problemsShowOneSentence()
{
    QFETCH(QString, setUp);
    QFETCH(QString, reason);
    ScratchFolder scratch;
    const QString path = scratch.path(ReleaseNotesForm::fileName());
    // QVERIFY returns from the test function on failure, so a setup that fails stops the row
    // before the window is opened.
    if (setUp == u"folder")
        QVERIFY(QDir().mkdir(path));
    else if (setUp == u"text")
        QVERIFY(writeFile(path, "These are release notes, but not in RTF."));
    else if (setUp == u"empty")
        QVERIFY(writeFile(path, QByteArray()));
    else if (setUp == u"large")
        QVERIFY(writeFile(path, "{\\rtf1 " + QByteArray(5 * 1024 * 1024, 'x') + "}"));

    ReleaseNotesForm *notes = scratch.openNotes();
    const QString text = viewOf(notes)->toPlainText();
    // Each message passes qPrintable(text) so a failure prints the full sentence that was shown.
    QVERIFY2(text.startsWith(QStringLiteral("The release notes cannot be shown: ")),
             qPrintable(text));
    QVERIFY2(text.contains(ReleaseNotesForm::fileName()), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    // Ending with a full stop and having no line break is what makes it one sentence.
    QVERIFY2(text.endsWith(u'.') && !text.contains(u'\n'), qPrintable(text));
}

void ReleaseNotesFormTest::hostileFileEndsCleanly()
{
    ScratchFolder scratch;
    QVERIFY(writeFile(scratch.path(ReleaseNotesForm::fileName()),
                      "{\\rtf1 " + QByteArray(200000, '{') + "\\fs99999999999 deep\\bin999999999"));
    ReleaseNotesForm *notes = scratch.openNotes();
    // Waiting for the window to be exposed shows that reading this file finished and the window
    // still came up.
    QVERIFY(QTest::qWaitForWindowExposed(notes));
    QCOMPARE(viewOf(notes)->toPlainText(), QStringLiteral("deep"));
}

void ReleaseNotesFormTest::textReadsWellOnLightAndDarkPalettes_data()
{
    QTest::addColumn<QPalette>("palette");
    // QStyleFactory::create gives the caller ownership, hence the unique_ptr; the Fusion standard
    // palette serves as the light case.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QTest::newRow("light") << fusion->standardPalette();
    // A dark desktop: its light control colour is a mid grey, its text white.
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    // Under the WCAG formula white on #808080 is about 3.9:1, short of 4.5, so this row fails if
    // the view pairs the form's Light background with this white Text as they are.
    dark.setColor(QPalette::Light, QColor(0x80, 0x80, 0x80));
    QTest::newRow("dark") << dark;
    // This constructor takes a button and a window colour and derives the other roles, Light among
    // them, from them; only Text is set by hand.
    QPalette darkFromButton(QColor(0x40, 0x40, 0x40), QColor(0x30, 0x30, 0x30));
    darkFromButton.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    QTest::newRow("dark, derived") << darkFromButton;
}

void ReleaseNotesFormTest::textReadsWellOnLightAndDarkPalettes()
{
    QFETCH(QPalette, palette);
    // The optional lets the ScopedPalette end at reset() below, after the colours are read, rather
    // than at the end of the function.
    std::optional<ScopedPalette> scoped(std::in_place, palette);
    ReleaseNotesForm notes;
    notes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notes));
    QTextBrowser *view = viewOf(&notes);
    // Both colours are read while the test palette still applies, so they are the ones the view
    // got from it.
    const QColor background = view->palette().color(QPalette::Base);
    const QColor text = view->palette().color(QPalette::Text);
    scoped.reset();
    // Checks that notes were loaded, so the contrast checks cover real text and not an empty view.
    QVERIFY(!view->document()->isEmpty());
    QVERIFY2(contrastRatio(background, text) >= 4.5,
             qPrintable(text.name() + QStringLiteral(" on ") + background.name()));
    // No part of the notes brings a colour of its own that could undo that.
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Only fragments that set their own foreground are checked; the rest draw in the
            // view's Text colour, which was checked above.
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                QVERIFY2(contrastRatio(background, format.foreground().color()) >= 4.5,
                         qPrintable(it.fragment().text()));
        }
    }
}

QTEST_MAIN(ReleaseNotesFormTest)
#include "ReleaseNotesFormTest.moc"
