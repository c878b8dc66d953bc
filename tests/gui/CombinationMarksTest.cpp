#include "Contrast.h"
#include "MainWindowFixture.h"
#include "ScopedPalette.h"
#include "ScriptedDialogs.h"

#include "document/MarkTints.h"
#include "document/RecordTableModel.h"
#include "macrofile/CombinationCheck.h"
#include "macrofile/ReadBackCheck.h"
#include "ui/MyForm.h"
#include "ui/grid/GridSelection.h"
#include "ui/grid/RecordGridView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <functional>

using namespace OstrelMacroTextMessageUtility;

namespace {

const QString kSample = QStringLiteral("OstrelMacroTextMessageUtilitySample.txt");

} // namespace

// The entries the device cannot tell apart, or cannot be made to send, carry a mark of their own
// on their "Key" cell, are counted apart in the status bar and are visited by Next Problem after
// the entries that will not read back.
class CombinationMarksTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sampleCopiedIntoTheTextMessagesMarksEveryPair();
    void blankKeyIsMarkedAsOneThatCannotBePressed();
    void aCellMarkedByBothChecksTellsBoth();
    void markReadsInThePalette_data();
    void markReadsInThePalette();
    void statusBarCountsThemApart();
    void nextProblemVisitsThemAfterTheReadBackProblems_data();
    void nextProblemVisitsThemAfterTheReadBackProblems();
    void theirNoteGoesToTheNextOfThem();

private:
    void set(TableId table, int number, Column column, const QVariant &value);
    // The blank first item of the key list, chosen over a key as a user does: key code 0. (Chosen
    // over no key it changes nothing shown, so it stores nothing.)
    void chooseBlankKey(TableId table, int number);
    QPushButton *note(const char *name) const;
    // "macros 3 Key: sentence" for every cell with a combination mark, both grids.
    QStringList combinationMarks() const;
};

void CombinationMarksTest::init()
{
    openWindow();
}

void CombinationMarksTest::cleanup()
{
    closeWindow();
}

void CombinationMarksTest::set(TableId table, int number, Column column, const QVariant &value)
{
    RecordTableModel *shown = model(table);
    const int role = isFlagColumn(column) ? Qt::CheckStateRole : Qt::EditRole;
    QVERIFY(shown->setData(shown->index(number - 1, int(column)), value, role));
}

void CombinationMarksTest::chooseBlankKey(TableId table, int number)
{
    set(table, number, Column::Key, 0x3A);
    set(table, number, Column::Key, 0);
}

QPushButton *CombinationMarksTest::note(const char *name) const
{
    return m_form->statusBar()->findChild<QPushButton *>(QString::fromLatin1(name));
}

QStringList CombinationMarksTest::combinationMarks() const
{
    QStringList marks;
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        for (int row = 0; row < kRecordCount; ++row) {
            for (int column = 0; column < kColumnCount; ++column) {
                const QVariant mark
                    = model(table)->index(row, column).data(RecordTableModel::CombinationRole);
                if (mark.isValid())
                    marks.append(
                        QStringLiteral("%1 %2 %3: %4")
                            .arg(table == TableId::Macros ? QStringLiteral("macros")
                                                          : QStringLiteral("textMessages"))
                            .arg(row + 1)
                            .arg(QString::fromLatin1(columnName(Column(column))), mark.toString()));
            }
        }
    }
    return marks;
}

void CombinationMarksTest::sampleCopiedIntoTheTextMessagesMarksEveryPair()
{
    // A new user's way to start a second set: the sample's eight macros copied into the text
    // messages.
    QVERIFY(QFile::exists(kSample));
    QVERIFY(showWindow());
    m_dialogs->openAnswers = {kSample};
    action("openToolStripMenuItem")->trigger();
    QCOMPARE(combinationMarks(), QStringList());
    RecordGridView *macros = grid(TableId::Macros);
    macros->setFocus();
    selectBlock(*macros, {{0, int(Column::Label)}, {7, int(Column::Content)}});
    action("copyToolStripMenuItem")->trigger();
    RecordGridView *texts = grid(TableId::TextMessages);
    texts->setFocus();
    selectBlock(*texts, {{0, int(Column::Label)}, {0, int(Column::Label)}});
    action("pasteToolStripMenuItem")->trigger();

    // Only the eight pairs' "Key" cells, each naming its twin.
    const QStringList marks = combinationMarks();
    QCOMPARE(marks.size(), 16);
    QCOMPARE(marks.first(),
             QStringLiteral("macros 1 Key: Macro 1 and text message 1 both use Ctrl + Alt + "
                            "Keyboard e and E: the device cannot tell them apart."));
    QCOMPARE(marks.last(),
             QStringLiteral("textMessages 8 Key: Text message 8 and macro 8 both use Ctrl + Alt + "
                            "Keyboard i and I: the device cannot tell them apart."));
    const QModelIndex key = model(TableId::TextMessages)->index(6, int(Column::Key));
    const QString sentence = key.data(RecordTableModel::CombinationRole).toString();
    QVERIFY2(sentence.contains(QStringLiteral("Num Lock")), qPrintable(sentence));
    QCOMPARE(key.data(Qt::ToolTipRole).toString(), sentence);
    // What a screen reader reads as the cell's description.
    QCOMPARE(key.data(Qt::AccessibleDescriptionRole).toString(), sentence);
    QVERIFY(!key.data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(key.data(Qt::BackgroundRole).value<QBrush>().color(),
             combinationTint(QApplication::palette()));
    // The rest of the row is not tinted: the read-back row tint stays the read-back check's.
    const QModelIndex content = model(TableId::TextMessages)->index(6, int(Column::Content));
    QVERIFY(!content.data(Qt::BackgroundRole).isValid());
    QVERIFY(!content.data(Qt::ToolTipRole).isValid());
    QVERIFY(!key.data(RecordTableModel::ReadBackRole).isValid());

    // Undo of the paste takes every mark away.
    action("undoToolStripMenuItem")->trigger();
    QCOMPARE(combinationMarks(), QStringList());
    QVERIFY(!key.data(Qt::DecorationRole).isValid());
    QVERIFY(!key.data(Qt::BackgroundRole).isValid());
}

void CombinationMarksTest::blankKeyIsMarkedAsOneThatCannotBePressed()
{
    chooseBlankKey(TableId::Macros, 10);
    QCOMPARE(model(TableId::Macros)->table().record(9).key, std::optional<std::uint8_t>(0));
    // Not written yet: no content was entered.
    QCOMPARE(combinationMarks(), QStringList());
    set(TableId::Macros, 10, Column::Content, QStringLiteral("x"));
    QCOMPARE(combinationMarks(),
             QStringList {QStringLiteral("macros 10 Key: Macro 10 has no key: the device cannot "
                                         "be made to send it.")});
    // Choosing a key mends it.
    set(TableId::Macros, 10, Column::Key, 0x3A);
    QCOMPARE(combinationMarks(), QStringList());
}

void CombinationMarksTest::aCellMarkedByBothChecksTellsBoth()
{
    // Macro 1's empty content takes macro 2's line, and macro 2 shares its key with text
    // message 1: macro 2's key is marked by both checks.
    set(TableId::Macros, 1, Column::Key, 0x04);
    // A content typed and taken back: the empty text.
    set(TableId::Macros, 1, Column::Content, QStringLiteral("a"));
    set(TableId::Macros, 1, Column::Content, QString());
    set(TableId::Macros, 2, Column::Key, 0x05);
    set(TableId::Macros, 2, Column::Content, QStringLiteral("b"));
    set(TableId::TextMessages, 1, Column::Key, 0x05);
    set(TableId::TextMessages, 1, Column::Content, QStringLiteral("c"));

    const QModelIndex key = model(TableId::Macros)->index(1, int(Column::Key));
    const QString readBack = key.data(RecordTableModel::ReadBackRole).toString();
    const QString combination = key.data(RecordTableModel::CombinationRole).toString();
    QVERIFY(!readBack.isEmpty());
    QVERIFY(combination.startsWith(QStringLiteral("Macro 2 and text message 1 both use")));
    QCOMPARE(key.data(Qt::ToolTipRole).toString(), readBack + u'\n' + combination);
    QCOMPARE(key.data(Qt::AccessibleDescriptionRole).toString(), readBack + u'\n' + combination);
    // The read-back tint wins; the sign still tells the other mark.
    QCOMPARE(key.data(Qt::BackgroundRole).value<QBrush>().color(),
             readBackTint(QApplication::palette()));
    QVERIFY(!key.data(Qt::DecorationRole).value<QIcon>().isNull());
    // In a row tinted for the read-back check, a key marked by the other check alone keeps its
    // own tint.
    set(TableId::Macros, 1, Column::Key, 0x00);
    const QModelIndex blank = model(TableId::Macros)->index(0, int(Column::Key));
    QVERIFY(!blank.data(RecordTableModel::ReadBackRole).isValid());
    QVERIFY(model(TableId::Macros)
                ->index(0, int(Column::Content))
                .data(RecordTableModel::ReadBackRole)
                .isValid());
    QCOMPARE(blank.data(Qt::BackgroundRole).value<QBrush>().color(),
             combinationTint(QApplication::palette()));
}

void CombinationMarksTest::markReadsInThePalette_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("highlight");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black) << QColor(0x30, 0x8c, 0xc6);
    QTest::newRow("dark") << QColor(0x2a, 0x2a, 0x2a) << QColor(0xe6, 0xe6, 0xe6)
                          << QColor(0x2a, 0x82, 0xda);
    QTest::newRow("grey") << QColor(0xd4, 0xd0, 0xc8) << QColor(Qt::black)
                          << QColor(0x0a, 0x24, 0x6a);
}

void CombinationMarksTest::markReadsInThePalette()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QColor, highlight);
    const ScopedPalette palette(
        {{QPalette::Base, base}, {QPalette::Text, text}, {QPalette::Highlight, highlight}});
    chooseBlankKey(TableId::Macros, 10);
    set(TableId::Macros, 10, Column::Content, QStringLiteral("x"));
    const QModelIndex key = model(TableId::Macros)->index(9, int(Column::Key));
    const QColor tint = key.data(Qt::BackgroundRole).value<QBrush>().color();
    QCOMPARE(tint, combinationTint(QApplication::palette()));

    QVERIFY2(contrastRatio(tint, text) >= 4.5, qPrintable(tint.name()));
    // Told apart from plain cells, the read-back marks and the selection.
    const auto hueApart = [](const QColor &a, const QColor &b) {
        const qreal apart = std::abs(a.hueF() - b.hueF());
        return std::min(apart, 1.0 - apart) > 0.1;
    };
    QVERIFY2(contrastRatio(tint, base) >= 1.05 || hueApart(tint, base), qPrintable(tint.name()));
    for (const QColor &other : {readBackTint(QApplication::palette()),
                                readBackRowTint(QApplication::palette()), highlight})
        QVERIFY2(hueApart(tint, other), qPrintable(tint.name() + u' ' + other.name()));

    // The sign: its equals bars stand out on its disc, and the disc on the tint under it.
    const QImage sign = key.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    const QColor bar = sign.pixelColor(8, 5);
    const QColor disc = sign.pixelColor(8, 2);
    QVERIFY2(contrastRatio(bar, disc) >= 4.5, qPrintable(bar.name() + u' ' + disc.name()));
    QVERIFY2(contrastRatio(disc, tint) >= 3, qPrintable(disc.name() + u' ' + tint.name()));
}

void CombinationMarksTest::statusBarCountsThemApart()
{
    m_form->show();
    const struct
    {
        std::function<void()> edit;
        QString readBack;
        QString combinations;
    } steps[] = {
        {[this] { set(TableId::Macros, 3, Column::Key, 0x3A); },
         QStringLiteral("1 entry will not read back as shown"), QString()},
        {[this] { set(TableId::Macros, 3, Column::Content, QStringLiteral("a")); }, QString(),
         QString()},
        {[this] {
             set(TableId::TextMessages, 5, Column::Key, 0x3A);
             set(TableId::TextMessages, 5, Column::Content, QStringLiteral("b"));
         },
         QString(), QStringLiteral("2 entries share a key combination")},
        {[this] { set(TableId::TextMessages, 9, Column::Label, QStringLiteral("no key")); },
         QStringLiteral("1 entry will not read back as shown"),
         QStringLiteral("2 entries share a key combination")},
        {[this] {
             chooseBlankKey(TableId::Macros, 10);
             set(TableId::Macros, 10, Column::Content, QStringLiteral("x"));
         },
         QStringLiteral("1 entry will not read back as shown"),
         QStringLiteral("2 entries share a key combination, 1 cannot be pressed")},
        {[this] { set(TableId::TextMessages, 5, Column::Ctrl, int(Qt::Checked)); },
         QStringLiteral("1 entry will not read back as shown"),
         QStringLiteral("1 entry cannot be pressed")},
    };
    for (const auto &step : steps) {
        step.edit();
        QPushButton *readBack = note("readBackNote");
        QPushButton *combinations = note("combinationNote");
        QCOMPARE(readBack && readBack->isVisible(), !step.readBack.isEmpty());
        QCOMPARE(combinations && combinations->isVisible(), !step.combinations.isEmpty());
        if (!step.readBack.isEmpty())
            QCOMPARE(readBack->text(), step.readBack);
        if (!step.combinations.isEmpty())
            QCOMPARE(combinations->text(), step.combinations);
    }
    // Side by side: the read-back note first.
    QVERIFY(note("readBackNote")->x() < note("combinationNote")->x());
}

void CombinationMarksTest::nextProblemVisitsThemAfterTheReadBackProblems_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu") << QStringLiteral("menu");
    QTest::newRow("F8") << QStringLiteral("F8");
}

void CombinationMarksTest::nextProblemVisitsThemAfterTheReadBackProblems()
{
    QFETCH(QString, how);
    QVERIFY(showWindow());
    // Read-back problems: macro 30 and text message 3. Combination problems: macros 2 and 40 with
    // text message 20, macro 45 without a key, and text message 3, visited once as a read-back
    // problem.
    set(TableId::Macros, 30, Column::Content, QStringLiteral("no key"));
    set(TableId::TextMessages, 3, Column::Label, QStringLiteral("QRZ"));
    for (const auto &[table, number] : {std::pair {TableId::Macros, 2},
                                        {TableId::Macros, 40},
                                        {TableId::TextMessages, 20},
                                        {TableId::TextMessages, 3}}) {
        set(table, number, Column::Key, 0x3A);
        set(table, number, Column::Content, QStringLiteral("x"));
    }
    // A character the file writes as another ("A"): its own entry alone does not read back.
    set(TableId::TextMessages, 3, Column::Content, QStringLiteral("\u0141"));
    chooseBlankKey(TableId::Macros, 45);
    set(TableId::Macros, 45, Column::Content, QStringLiteral("x"));
    const std::function<void()> next = [&] {
        if (how == QLatin1String("menu"))
            action("nextProblemToolStripMenuItem")->trigger();
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    };

    const QStringList visits {
        QStringLiteral("macros 30 Content"), QStringLiteral("textMessages 3 Content"),
        QStringLiteral("macros 2 Key"),      QStringLiteral("macros 40 Key"),
        QStringLiteral("macros 45 Key"),     QStringLiteral("textMessages 20 Key"),
        QStringLiteral("macros 30 Content"),
    };
    grid(TableId::Macros)->setFocus();
    for (const QString &expected : visits) {
        next();
        QCOMPARE(currentCell(), expected);
    }
    // From a cell the user chose below every read-back problem: the next entry below it that the
    // device cannot tell apart.
    grid(TableId::TextMessages)->setFocus();
    grid(TableId::TextMessages)->setCurrentIndex(model(TableId::TextMessages)->index(9, 1));
    next();
    QCOMPARE(currentCell(), QStringLiteral("textMessages 20 Key"));
}

void CombinationMarksTest::theirNoteGoesToTheNextOfThem()
{
    QVERIFY(showWindow());
    set(TableId::Macros, 30, Column::Content, QStringLiteral("no key"));
    for (const int number : {4, 12}) {
        set(TableId::TextMessages, number, Column::Key, 0x3A);
        set(TableId::TextMessages, number, Column::Content, QStringLiteral("x"));
    }
    QTest::mouseClick(note("combinationNote"), Qt::LeftButton);
    QCOMPARE(currentCell(), QStringLiteral("textMessages 4 Key"));
    QTest::mouseClick(note("combinationNote"), Qt::LeftButton);
    QCOMPARE(currentCell(), QStringLiteral("textMessages 12 Key"));
    QTest::mouseClick(note("combinationNote"), Qt::LeftButton);
    QCOMPARE(currentCell(), QStringLiteral("textMessages 4 Key"));
    // The read-back note still goes to the read-back problem.
    QTest::mouseClick(note("readBackNote"), Qt::LeftButton);
    QCOMPARE(currentCell(), QStringLiteral("macros 30 Content"));
}

QTEST_MAIN(CombinationMarksTest)
#include "CombinationMarksTest.moc"
