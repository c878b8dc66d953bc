#include "MainWindowFixture.h"

#include "document/RecordTableModel.h"
#include "ui/ElidingStatusBar.h"
#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

using namespace OstrelMacroTextMessageUtility;

// Status-bar messages are never cut off silently: one longer than the room left of the read-back
// note ends in "…", and the bar's tooltip and accessible description give all of it.
class StatusMessageTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { closeWindow(); }
    void longMessagesEndInAnEllipsisAndTellTheRest_data();
    void longMessagesEndInAnEllipsisAndTellTheRest();
    void aWiderWindowShowsTheWholeMessage();

private:
    ElidingStatusBar *bar() const { return qobject_cast<ElidingStatusBar *>(m_form->statusBar()); }
    // Macro 1 gets Alt and no key: the read-back note comes up on the right of the bar.
    void showTheReadBackNote();
};

void StatusMessageTest::init()
{
    openWindow();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QVERIFY(bar());
}

void StatusMessageTest::showTheReadBackNote()
{
    RecordTableModel *macros = model(TableId::Macros);
    macros->setData(macros->index(0, int(Column::Alt)), int(Qt::Checked), Qt::CheckStateRole);
    auto *note = bar()->findChild<QPushButton *>(QStringLiteral("readBackNote"));
    QVERIFY(note && note->isVisible());
}

void StatusMessageTest::longMessagesEndInAnEllipsisAndTellTheRest_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << QStringLiteral("Saved macros.txt.") << false;
    QTest::newRow("longer than the room")
        << QStringLiteral("Paste changed 12 cells. 3 pasted values were refused: the first, "
                          "\"maybe\" for text message 17 Ctrl, is not true or false; the others "
                          "are listed under Details. %1")
               .arg(QString(120, u'x'))
        << true;
}

void StatusMessageTest::longMessagesEndInAnEllipsisAndTellTheRest()
{
    QFETCH(QString, message);
    QFETCH(bool, cut);
    showTheReadBackNote();
    bar()->showMessage(message);
    const QString shown = bar()->shownMessage();
    QCOMPARE(bar()->accessibleDescription(), message);
    if (!cut) {
        QCOMPARE(shown, message);
        QVERIFY(bar()->toolTip().isEmpty());
        return;
    }
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(message.startsWith(shown.chopped(1)));
    QCOMPARE(bar()->toolTip(), message);
    // Drawn within the room left of the note.
    auto *note = bar()->findChild<QPushButton *>(QStringLiteral("readBackNote"));
    QVERIFY(bar()->fontMetrics().horizontalAdvance(shown) < note->x());
}

void StatusMessageTest::aWiderWindowShowsTheWholeMessage()
{
    showTheReadBackNote();
    auto *note = bar()->findChild<QPushButton *>(QStringLiteral("readBackNote"));
    const QFontMetrics metrics = bar()->fontMetrics();
    // A little longer than the room left of the note, in whatever font the bar has.
    QString message = QStringLiteral("Open stopped at byte 4711 (value 0xE9, line 12): "
                                     "1024 bytes were not read. ");
    while (metrics.horizontalAdvance(message) <= note->x())
        message += u'y';
    message += QString(10, u'y');
    bar()->showMessage(message);
    QCOMPARE(bar()->toolTip(), message);
    // Wider by what did not fit and a margin; the note moves right with the window's edge.
    const int width = m_form->width() + metrics.horizontalAdvance(message) - note->x() + 40;
    QVERIFY2(width <= m_form->maximumWidth(), qPrintable(QString::number(width)));
    m_form->resize(width, m_form->height());
    QTRY_VERIFY(bar()->toolTip().isEmpty());
    QCOMPARE(bar()->shownMessage(), message);
}

QTEST_MAIN(StatusMessageTest)
#include "StatusMessageTest.moc"
