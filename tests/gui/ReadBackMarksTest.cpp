/*
 * Drives the main window's two grids through QtTest to check the read-back marks. Each case writes
 * edits into the record models with setData. It then compares the tooltips, accessible
 * descriptions and background tints the models report against checkReadBack, and applies mending
 * edits to see the marks clear. Other slots check the tint and the status note's colours under a
 * scoped palette by contrast ratio, the note's count as entries break and mend, and the order in
 * which Next Problem visits both grids. init opens a window before each slot and cleanup closes
 * it, so no edit carries over to the next slot.
 */
#include "Contrast.h"
#include "GridCells.h"
#include "MainWindowFixture.h"
#include "ReadBackShown.h"
#include "ScopedPalette.h"
#include "ScriptedDialogs.h"

#include "document/MarkTints.h"
#include "document/RecordTableModel.h"
#include "fileio/MacroFileOpen.h"
#include "macrofile/CombinationCheck.h"
#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace OstrelMacroTextMessageUtility;

namespace {

// One field typed, ticked or chosen in a grid: an entry's number (1..50) and a value.
struct Edit
{
    // Picks which grid's model apply writes into.
    TableId table;
    // One-based entry number; apply subtracts one to get the model row.
    int number;
    // Also picks the role apply uses: flag columns take CheckStateRole, every other column takes
    // EditRole.
    Column column;
    QVariant value;
};

// Builds an edit on the macros grid.
Edit macro(int number, Column column, QVariant value)
{
    return {TableId::Macros, number, column, std::move(value)};
}

// Builds an edit on the text messages grid.
Edit text(int number, Column column, QVariant value)
{
    return {TableId::TextMessages, number, column, std::move(value)};
}

// A whole entry that reads back: label, key and content. No two entries share a key, so that
// only the read-back check marks them.
QList<Edit> fullEntry(TableId table, int number)
{
    const QString name = QStringLiteral("E%1").arg(number);
    // Macro entry 1 gets key 0x05 and macro entry 50 gets 0x36. Text message keys are offset by
    // kRecordCount, so for numbers within 1..kRecordCount they never meet a macro key.
    const int key = 0x04 + number + (table == TableId::Macros ? 0 : kRecordCount);
    // Entry 3, for example, gets label "E3" and content "E3 text".
    return {{table, number, Column::Label, name},
            {table, number, Column::Key, key},
            {table, number, Column::Content, name + QStringLiteral(" text")}};
}

struct Case
{
    const char *name;
    // Without New, only the fields the case edits count as entered.
    bool afterNew; // New first, so that every text counts as entered
    QList<Edit> edits;
    // Listed in the order markedEntries() produces them: macros before text messages, each by
    // ascending row.
    QStringList markedEntries; // "macros 2", "textMessages 5"
    // Edits applied after the marks are checked; once applied, checkReadBack must report nothing
    // and every mark must be gone.
    QList<Edit> mend;
};

const QList<Case> &cases()
{
    // Built once and shared by the _data function and the test, which find a case by its index in
    // this list. The accented case expects the accented entry and every later filled entry in both
    // tables to be marked. The empty content case expects the emptied entry and the one after it
    // to be marked.
    static const QList<Case> all {
        {"nothing typed", false, {}, {}, {}},
        {"full entries read back",
         true,
         fullEntry(TableId::Macros, 1) + fullEntry(TableId::TextMessages, 50),
         {},
         {}},
        {"label without a key",
         false,
         {macro(3, Column::Label, QStringLiteral("CQ"))},
         {QStringLiteral("macros 3")},
         {macro(3, Column::Key, 0x3A), macro(3, Column::Content, QStringLiteral("CQ CQ"))}},
        {"tick without a key",
         false,
         {text(5, Column::Ctrl, int(Qt::Checked))},
         {QStringLiteral("textMessages 5")},
         {text(5, Column::Ctrl, int(Qt::Unchecked))}},
        {"accented label loses the rest",
         true,
         fullEntry(TableId::Macros, 1) + fullEntry(TableId::Macros, 2)
             + fullEntry(TableId::Macros, 3) + fullEntry(TableId::TextMessages, 1)
             + QList<Edit> {macro(2, Column::Label, QStringLiteral("caf\u00e9"))},
         {QStringLiteral("macros 2"), QStringLiteral("macros 3"), QStringLiteral("textMessages 1")},
         {macro(2, Column::Label, QStringLiteral("cafe"))}},
        {"key without content takes the next line",
         true,
         fullEntry(TableId::Macros, 7) + fullEntry(TableId::Macros, 8)
             + QList<Edit> {macro(7, Column::Content, QString())},
         {QStringLiteral("macros 7"), QStringLiteral("macros 8")},
         {macro(7, Column::Content, QStringLiteral("mended"))}},
    };
    // The same list on every call, so the indexes given out by the _data function stay valid.
    return all;
}

} // namespace

// The grids mark every cell that would not read back, the status bar counts the entries, and
// Next Problem visits them.
class ReadBackMarksTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    // Opens a fresh main window before each slot.
    void init();
    // Closes that window after each slot.
    void cleanup();

    void shippedSampleReadsBackClean();

    void cellsAreMarkedAsTheCheckSaysAndClearedWhenMended_data();
    void cellsAreMarkedAsTheCheckSaysAndClearedWhenMended();
    void tintKeepsTheTextReadable_data();
    void tintKeepsTheTextReadable();
    void statusNoteCountsTheEntriesAndStaysBesideMessages();
    void statusNoteReadsInThePalette_data();
    void statusNoteReadsInThePalette();
    void nextProblemVisitsEntriesAcrossBothGridsAndWraps_data();
    void nextProblemVisitsEntriesAcrossBothGridsAndWraps();
    void nextProblemWithNothingMarkedSaysSo();

private:
    // Null until the note has been made.
    QPushButton *note() const;
    void apply(const QList<Edit> &edits);
    QStringList markedEntries() const;
};

void ReadBackMarksTest::init()
{
    openWindow();
}

void ReadBackMarksTest::cleanup()
{
    closeWindow();
}

QPushButton *ReadBackMarksTest::note() const
{
    // Found by object name in the status bar; returns null until the window first has entries to
    // count.
    return m_form->statusBar()->findChild<QPushButton *>(QStringLiteral("readBackNote"));
}

void ReadBackMarksTest::apply(const QList<Edit> &edits)
{
    // Each edit is written straight into the model. A refusal fails with the refused value as the
    // message.
    for (const Edit &edit : edits) {
        RecordTableModel *shown = model(edit.table);
        // The row is the entry number less one, and the column is the enum's value.
        const QModelIndex index = shown->index(edit.number - 1, int(edit.column));
        const int role = isFlagColumn(edit.column) ? Qt::CheckStateRole : Qt::EditRole;
        QVERIFY2(shown->setData(index, edit.value, role), qPrintable(edit.value.toString()));
    }
}

// One string per entry that has any cell with a tooltip, in the "macros 3" form that
// Case::markedEntries uses.
QStringList ReadBackMarksTest::markedEntries() const
{
    QStringList entries;
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        const QString name
            = table == TableId::Macros ? QStringLiteral("macros") : QStringLiteral("textMessages");
        for (int row = 0; row < kRecordCount; ++row) {
            for (int column = 0; column < kColumnCount; ++column) {
                // A tooltip exists only on marked cells, as the mark test below requires.
                if (model(table)->index(row, column).data(Qt::ToolTipRole).isValid()) {
                    entries.append(QStringLiteral("%1 %2").arg(name).arg(row + 1));
                    // Stops at the entry's first marked cell, so each entry is listed once however
                    // many of its cells are marked.
                    break;
                }
            }
        }
    }
    return entries;
}

// Looks up the sample relative to the working directory; a missing file fails with that directory
// as the message.
void ReadBackMarksTest::shippedSampleReadsBackClean()
{
    // A newcomer's first Open: the sample beside the program shows no warning of either check.
    const QString sample = QStringLiteral("OstrelMacroTextMessageUtilitySample.txt");
    QVERIFY2(QFile::exists(sample), qPrintable(QDir::currentPath()));
    Document document;
    const OpenOutcome outcome = openMacroFileAt(sample, document);
    QVERIFY(outcome.opened && outcome.error.isEmpty());
    // A known label confirms the file really loaded, so the empty problem lists below are not the
    // result of an empty document.
    QCOMPARE(document.macrosDataTable.record(7).label, u"Invoice");
    // Each problem of either check fails the slot with its own sentence.
    for (const ReadBackProblem &problem : checkReadBack(document))
        QFAIL(qPrintable(QString::fromStdU16String(problem.sentence)));
    for (const CombinationProblem &problem : checkCombinations(document))
        QFAIL(qPrintable(QString::fromStdU16String(problem.sentence)));
}

// One data row per case, named after the case and carrying its index.
void ReadBackMarksTest::cellsAreMarkedAsTheCheckSaysAndClearedWhenMended_data()
{
    QTest::addColumn<int>("which");
    for (int i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << i;
}

void ReadBackMarksTest::cellsAreMarkedAsTheCheckSaysAndClearedWhenMended()
{
    QFETCH(int, which);
    const Case &c = cases()[which];
    // New first, so that every text of the entries counts as entered.
    if (c.afterNew)
        action("newToolStripMenuItem")->trigger();
    apply(c.edits);

    // First the entries, then each marked cell with its sentence, against what checkReadBack
    // reports for the same document.
    QCOMPARE(markedEntries(), c.markedEntries);
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        QCOMPARE(shownReadBackMarks(*model(table)),
                 expectedReadBackMarks(m_form->document(), table));
        // A marked cell is tinted and its tooltip is its sentence; no other cell is either.
        for (int row = 0; row < kRecordCount; ++row) {
            for (int column = 0; column < kColumnCount; ++column) {
                const QModelIndex index = model(table)->index(row, column);
                const QVariant sentence = index.data(RecordTableModel::ReadBackRole);
                // On an unmarked cell, the tooltip, the description and ReadBackRole are all
                // invalid, so these compare equal too.
                QCOMPARE(index.data(Qt::ToolTipRole), sentence);
                QCOMPARE(index.data(Qt::AccessibleDescriptionRole), sentence);
                // The marked entry's whole row is tinted, its marked cells more strongly.
                bool markedRow = false;
                // The row counts as marked when any of its cells carries a ReadBackRole sentence.
                for (int other = 0; other < kColumnCount; ++other)
                    markedRow = markedRow
                        || model(table)
                               ->index(row, other)
                               .data(RecordTableModel::ReadBackRole)
                               .isValid();
                const QVariant tint = index.data(Qt::BackgroundRole);
                // Only marked rows carry a background. Cells with a sentence take readBackTint and
                // the rest of the row takes readBackRowTint, both worked out from the current
                // application palette.
                QCOMPARE(tint.isValid(), markedRow);
                if (markedRow)
                    QCOMPARE(tint.value<QBrush>().color(),
                             sentence.isValid() ? readBackTint(QApplication::palette())
                                                : readBackRowTint(QApplication::palette()));
            }
        }
    }

    // Cases without marks have no mending edits.
    if (c.markedEntries.isEmpty())
        return;
    apply(c.mend);
    QVERIFY(checkReadBack(m_form->document()).empty());
    QCOMPARE(markedEntries(), QStringList());
    // The note either was never made or is now hidden.
    QVERIFY(!note() || !note()->isVisibleTo(m_form.get()));
}

// Light, dark and grey palettes, each a base with its text colour.
void ReadBackMarksTest::tintKeepsTheTextReadable_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(0x2a, 0x2a, 0x2a) << QColor(0xe6, 0xe6, 0xe6);
    QTest::newRow("grey") << QColor(0xd4, 0xd0, 0xc8) << QColor(Qt::black);
}

void ReadBackMarksTest::tintKeepsTheTextReadable()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QColor tint;
    QColor rowTint;
    {
        // The tint is read while the palette is in force; after the block the palette goes back,
        // and only the captured colours are checked.
        const ScopedPalette palette({{QPalette::Base, base}, {QPalette::Text, text}});
        // A label without a key marks macro 1, which is row 0, as in the "label without a key"
        // case.
        apply({macro(1, Column::Label, QStringLiteral("CQ"))});
        const auto background = [this](Column column) {
            return model(TableId::Macros)
                ->index(0, int(column))
                .data(Qt::BackgroundRole)
                .value<QBrush>()
                .color();
        };
        tint = background(Column::Label);
        // The rest of the marked entry's row: lighter.
        rowTint = background(Column::Content);
    }

    // Two colours count as told apart when their contrast reaches ratio, or when hue differs by
    // more than 0.05 or saturation by more than 0.1. QColor::hueF is -1 for any achromatic colour,
    // so two greys differ only by contrast.
    const auto toldApart = [](const QColor &a, const QColor &b, double ratio) {
        return contrastRatio(a, b) >= ratio || std::abs(a.hueF() - b.hueF()) > 0.05
            || std::abs(a.saturationF() - b.saturationF()) > 0.1;
    };
    for (const QColor &shade : {tint, rowTint}) {
        // Text on either tint must reach a 4.5:1 contrast.
        QVERIFY2(contrastRatio(shade, text) >= 4.5, qPrintable(shade.name()));
        // Told apart from the unmarked rows around it.
        QVERIFY2(toldApart(shade, base, 1.05), qPrintable(shade.name()));
    }
    // The marked cell stands out within its row.
    QVERIFY2(toldApart(tint, rowTint, 1.1),
             qPrintable(tint.name() + QLatin1Char(' ') + rowTint.name()));
}

// ownLinkColour states whether the note keeps the palette's link colour as given or is expected to
// show another.
void ReadBackMarksTest::statusNoteReadsInThePalette_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<QColor>("link");
    QTest::addColumn<bool>("ownLinkColour");
    QTest::newRow("light, Windows' blue")
        << QColor(0xf0, 0xf0, 0xf0) << QColor(Qt::black) << QColor(Qt::blue) << true;
    // A dark contrast theme on Windows still gives links pure blue.
    QTest::newRow("dark, Windows' blue")
        << QColor(0x2d, 0x2d, 0x2d) << QColor(0xf0, 0xf0, 0xf0) << QColor(Qt::blue) << false;
    QTest::newRow("dark, a light link colour")
        << QColor(0x2d, 0x2d, 0x2d) << QColor(0xf0, 0xf0, 0xf0) << QColor(0x8a, 0xb4, 0xf8) << true;
}

void ReadBackMarksTest::statusNoteReadsInThePalette()
{
    QFETCH(QColor, window);
    QFETCH(QColor, windowText);
    QFETCH(QColor, link);
    QFETCH(bool, ownLinkColour);
    {
        const ScopedPalette palette({{QPalette::Window, window},
                                     {QPalette::WindowText, windowText},
                                     {QPalette::Link, link}});
        // Waits until the status bar has taken the new palette, which arrives through events
        // rather than at once.
        QTRY_COMPARE(m_form->statusBar()->palette().color(QPalette::Window), window);
        // The note is made on first use, in the palette of the moment.
        apply({macro(3, Column::Label, QStringLiteral("CQ"))});
        // Waits for the note to be made under this palette.
        QTRY_VERIFY(note());
    }

    // Read after the palette is restored: the note keeps the colour it was given when it was made.
    const QColor shown = note()->palette().color(QPalette::ButtonText);
    QVERIFY2(contrastRatio(shown, window) >= 4.5, qPrintable(shown.name()));
    QCOMPARE(shown == link, ownLinkColour);
    // Still a link's colour rather than the plain text's.
    QVERIFY2(shown != windowText, qPrintable(shown.name()));
}

// Each step's expected count: macro 3's label alone gives 1; text 9's content gives 2; macro 3's
// key still leaves its content missing, so 2; macro 3's content mends it, so 1; text 9's key mends
// the last entry and hides the note.
void ReadBackMarksTest::statusNoteCountsTheEntriesAndStaysBesideMessages()
{
    m_form->show();
    // The note is made when there is first something to count.
    QVERIFY(!note() || !note()->isVisible());
    const struct
    {
        Edit edit;
        QString note;
    } steps[] = {
        {macro(3, Column::Label, QStringLiteral("CQ")),
         QStringLiteral("1 entry will not read back as shown")},
        {text(9, Column::Content, QStringLiteral("73")),
         QStringLiteral("2 entries will not read back as shown")},
        {macro(3, Column::Key, 0x3A), QStringLiteral("2 entries will not read back as shown")},
        {macro(3, Column::Content, QStringLiteral("CQ CQ")),
         QStringLiteral("1 entry will not read back as shown")},
        {text(9, Column::Key, 0x3B), QString()},
    };
    // After each edit, the note is visible exactly when a count is expected.
    for (const auto &step : steps) {
        apply({step.edit});
        QCOMPARE(note() && note()->isVisible(), !step.note.isEmpty());
        if (!step.note.isEmpty())
            QCOMPARE(note()->text(), step.note);
    }

    // Marks one entry again, so the note shows, and then a status message is posted over it.
    apply({macro(4, Column::Label, QStringLiteral("QRZ"))});
    m_form->statusBar()->showMessage(QStringLiteral("Something else happened."));
    // The message neither hides the note nor changes its text, and the note does not push the
    // message out.
    QVERIFY(note()->isVisible());
    QCOMPARE(note()->text(), QStringLiteral("1 entry will not read back as shown"));
    QCOMPARE(m_form->statusBar()->currentMessage(), QStringLiteral("Something else happened."));
}

void ReadBackMarksTest::nextProblemVisitsEntriesAcrossBothGridsAndWraps_data()
{
    // Next Problem is reached through the menu action, the F8 key, or a click on the status note.
    QTest::addColumn<QString>("how");
    QTest::newRow("menu") << QStringLiteral("menu");
    QTest::newRow("F8") << QStringLiteral("F8");
    QTest::newRow("note") << QStringLiteral("note");
}

void ReadBackMarksTest::nextProblemVisitsEntriesAcrossBothGridsAndWraps()
{
    QFETCH(QString, how);
    QVERIFY(showWindow());
    // Marks four entries in both grids, written in an order different from the visiting order.
    apply({text(40, Column::Alt, int(Qt::Checked)), macro(30, Column::Content, QStringLiteral("x")),
           macro(2, Column::Label, QStringLiteral("CQ")),
           text(3, Column::Label, QStringLiteral("QRZ"))});
    // Takes one step by the route under test; the note route relies on the note having been made
    // by the edits above.
    const std::function<void()> next = [&] {
        if (how == QLatin1String("menu"))
            action("nextProblemToolStripMenuItem")->trigger();
        else if (how == QLatin1String("F8"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        else
            QTest::mouseClick(note(), Qt::LeftButton);
    };

    // From macro 1's label, where the window starts.
    const QStringList visits {
        QStringLiteral("macros 2 Label"),       QStringLiteral("macros 30 Content"),
        QStringLiteral("textMessages 3 Label"), QStringLiteral("textMessages 40 Alt"),
        QStringLiteral("macros 2 Label"),       QStringLiteral("macros 30 Content"),
    };
    // Visits go by grid, macros first, and by row within each grid. After text message 40 they
    // wrap back to macro 2.
    for (const QString &expected : visits) {
        next();
        QCOMPARE(currentCell(), expected);
        const bool inMacros = expected.startsWith(QLatin1String("macros"));
        RecordGridView *shown = grid(inMacros ? TableId::Macros : TableId::TextMessages);
        RecordGridView *other = grid(inMacros ? TableId::TextMessages : TableId::Macros);
        // Only the current cell is selected, and the other grid's selection has been cleared.
        QCOMPARE(shown->selectionModel()->selectedIndexes(), {shown->currentIndex()});
        QVERIFY(!other->selectionModel()->hasSelection());
        // Scrolled into view in the grid and in the window (a frozen cell where the frozen
        // columns are).
        QTableView *view = viewShowing(shown, shown->currentIndex());
        const QRect cell = view->visualRect(shown->currentIndex());
        QVERIFY(view->viewport()->rect().contains(cell.center()));
        const QPoint inWindow = view->viewport()->mapTo(m_form.get(), cell.center());
        // The cell's centre, mapped into window coordinates, must fall inside the central widget
        // and not only inside the grid.
        QVERIFY2(m_form->centralWidget()->geometry().contains(inWindow), qPrintable(expected));
    }

    // From a cell the user chose, the next entry after it.
    grid(TableId::TextMessages)->setFocus();
    // Row 10, column 1 of text messages is entry 11. Text 3 lies before it, so the next visit is
    // text 40.
    grid(TableId::TextMessages)->setCurrentIndex(model(TableId::TextMessages)->index(10, 1));
    next();
    QCOMPARE(currentCell(), QStringLiteral("textMessages 40 Alt"));
}

void ReadBackMarksTest::nextProblemWithNothingMarkedSaysSo()
{
    // With nothing marked, the command must leave the current cell where it is.
    const QModelIndex before = grid(TableId::Macros)->currentIndex();
    action("nextProblemToolStripMenuItem")->trigger();
    QCOMPARE(grid(TableId::Macros)->currentIndex(), before);
    QCOMPARE(m_form->statusBar()->currentMessage(),
             QStringLiteral("Every entry reads back as shown."));
}

QTEST_MAIN(ReadBackMarksTest)
#include "ReadBackMarksTest.moc"
