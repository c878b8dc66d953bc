/*
 * Qt Test cases that check how RecordTableModel shows a DocumentSession's tables to views: row and
 * column counts, header text, item flags, the display, edit, check-state and background roles, and
 * which edits setData stores or refuses. Each case builds its own DocumentSession and takes the
 * model for one table from tableModel. It drives the model through setData, paste, newDocument or
 * start. It then compares cells, the fields of the session's Document, or the dataChanged and
 * valueRefused signals caught by QSignalSpy. A slot ending in _data fills rows that the slot of
 * the same name reads with QFETCH, running once per row.
 */
#include "document/RecordTableModel.h"
#include "document/DocumentSession.h"

#include "model/Document.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace OstrelMacroTextMessageUtility;

// QTest::addColumn and QFETCH need registered metatypes, so these lines let Column and FieldValue
// be columns of the data tables below.
Q_DECLARE_METATYPE(OstrelMacroTextMessageUtility::Column)
Q_DECLARE_METATYPE(OstrelMacroTextMessageUtility::FieldValue)

namespace {

// Builds strings of an exact length, so that a text limit can be hit right at it and one past it,
// such as 9 and 10 characters for a label.
QString repeated(QChar c, int count)
{
    return QString(count, c);
}

} // namespace

class RecordTableModelTest : public QObject
{
    Q_OBJECT

private slots:
    void passesTheModelTesterFreshEditedAndCleared();
    void freshTablesShowNumbersAndNothingElse();
    void headersNameTheFieldsWithEachGridsNumLock();
    void onlyNumberIsReadOnlyAndFlagsAreCheckBoxes();
    void setDataAsksTheTable_data();
    void setDataAsksTheTable();
    void refusalNamesTheCell();
    void keyWithoutEntryShowsItsCode();
    void commandsAnnounceOneRectangle();
    void marksAnnounceEveryCellWhoseTintChanges_data();
    void marksAnnounceEveryCellWhoseTintChanges();
};

// In QtTest mode the tester checks the model's consistency on each signal it sends, through the
// edits and through the reset that newDocument causes. After the reset every edited cell reads as
// fresh again, while the Number column keeps showing row plus one: row 3 shows 4.
void RecordTableModelTest::passesTheModelTesterFreshEditedAndCleared()
{
    DocumentSession session;
    RecordTableModel &model = session.tableModel(TableId::TextMessages);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.setData(model.index(0, int(Column::Label)), QStringLiteral("CQ")));
    QVERIFY(model.setData(model.index(1, int(Column::Key)), 0x3A));
    QVERIFY(model.setData(model.index(2, int(Column::Key)), 0xF0));
    QVERIFY(model.setData(model.index(3, int(Column::Ctrl)), int(Qt::Checked), Qt::CheckStateRole));
    session.newDocument();
    QCOMPARE(model.index(0, int(Column::Label)).data().toString(), QString());
    QVERIFY(!model.index(1, int(Column::Key)).data(Qt::EditRole).isValid());
    QCOMPARE(model.index(3, int(Column::Ctrl)).data(Qt::CheckStateRole),
             QVariant(int(Qt::Unchecked)));
    QCOMPARE(model.index(3, int(Column::Number)).data(), QVariant(4));
}

// Both tables start with 50 rows and 9 columns, and column 0 shows the record number counted from
// 1. Text cells give an empty string in both roles, flag cells give only a check state, and Key
// gives no value in either role.
void RecordTableModelTest::freshTablesShowNumbersAndNothingElse()
{
    DocumentSession session;
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        const RecordTableModel &model = session.tableModel(table);
        QCOMPARE(model.rowCount(), 50);
        QCOMPARE(model.columnCount(), 9);
        for (int row = 0; row < 50; ++row) {
            QCOMPARE(model.index(row, 0).data().toInt(), row + 1);
            for (const Column text : {Column::Label, Column::Content}) {
                QCOMPARE(model.index(row, int(text)).data().toString(), QString());
                QCOMPARE(model.index(row, int(text)).data(Qt::EditRole), QVariant(QString()));
            }
            // Walking from Ctrl to NumLock by integer relies on the flag columns being next to
            // each other in Column's order.
            for (int flag = int(Column::Ctrl); flag <= int(Column::NumLock); ++flag) {
                QCOMPARE(model.index(row, flag).data(Qt::CheckStateRole).toInt(),
                         int(Qt::Unchecked));
                QVERIFY(!model.index(row, flag).data().isValid());
            }
            QVERIFY(!model.index(row, int(Column::Key)).data().isValid());
            QVERIFY(!model.index(row, int(Column::Key)).data(Qt::EditRole).isValid());
        }
    }
}

// The two grids share every header except the NumLock column, where the macros grid says "Num
// Lock" and the text messages grid says "NumLock". The entry for that column in common is never
// compared, because the loop skips it.
void RecordTableModelTest::headersNameTheFieldsWithEachGridsNumLock()
{
    DocumentSession session;
    const RecordTableModel &macros = session.tableModel(TableId::Macros);
    const RecordTableModel &textMessages = session.tableModel(TableId::TextMessages);
    const QStringList common = {QStringLiteral("Number"),
                                QStringLiteral("Label"),
                                QStringLiteral("Ctrl"),
                                QStringLiteral("Alt"),
                                QStringLiteral("Shift"),
                                QStringLiteral("GUI"),
                                QString(),
                                QStringLiteral("Key"),
                                QStringLiteral("Content")};
    for (int column = 0; column < 9; ++column) {
        if (column == int(Column::NumLock))
            continue;
        QCOMPARE(macros.headerData(column, Qt::Horizontal).toString(), common[column]);
        QCOMPARE(textMessages.headerData(column, Qt::Horizontal).toString(), common[column]);
    }
    QCOMPARE(macros.headerData(int(Column::NumLock), Qt::Horizontal).toString(),
             QStringLiteral("Num Lock"));
    QCOMPARE(textMessages.headerData(int(Column::NumLock), Qt::Horizontal).toString(),
             QStringLiteral("NumLock"));
}

// Number cells can only be selected, while Label, Key and Content are editable and the flag
// columns take check boxes, not edits. A setData on Number returns false and record 7 keeps its
// number 8.
void RecordTableModelTest::onlyNumberIsReadOnlyAndFlagsAreCheckBoxes()
{
    DocumentSession session;
    RecordTableModel &model = session.tableModel(TableId::Macros);
    const Qt::ItemFlags cell = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    QCOMPARE(model.flags(model.index(7, int(Column::Number))), cell);
    for (const Column column : {Column::Label, Column::Key, Column::Content})
        QCOMPARE(model.flags(model.index(7, int(column))), cell | Qt::ItemIsEditable);
    for (int flag = int(Column::Ctrl); flag <= int(Column::NumLock); ++flag)
        QCOMPARE(model.flags(model.index(7, flag)), cell | Qt::ItemIsUserCheckable);
    QVERIFY(!model.setData(model.index(7, int(Column::Number)), 12));
    QCOMPARE(session.document().macrosDataTable.record(7).number, 8);
}

// Each row gives a cell, a role, a value, whether setData returns true, and the field the macros
// table reports afterwards, where a default FieldValue is what an untouched field reports. The
// limits traced here are 9 characters for a label, 93 for content, and key codes from 0 up to 255.
void RecordTableModelTest::setDataAsksTheTable_data()
{
    QTest::addColumn<Column>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<FieldValue>("field");
    // The cell's change is announced first (the checks' marks may follow), or nothing is.
    QTest::addColumn<bool>("announced");

    const int edit = Qt::EditRole;
    const int check = Qt::CheckStateRole;
    QTest::newRow("label of 9") << Column::Label << edit << QVariant(repeated(u'L', 9)) << true
                                << FieldValue(std::u16string(9, u'L')) << true;
    QTest::newRow("label of 10 refused")
        << Column::Label << edit << QVariant(repeated(u'L', 10)) << false << FieldValue() << false;
    QTest::newRow("content of 93") << Column::Content << edit << QVariant(repeated(u'c', 93))
                                   << true << FieldValue(std::u16string(93, u'c')) << true;
    QTest::newRow("content of 94 refused")
        << Column::Content << edit << QVariant(repeated(u'c', 94)) << false << FieldValue()
        << false;
    // Accepted yet silent: setData returns true, but the field stays as it was and no dataChanged
    // is sent.
    QTest::newRow("empty text on an unset field keeps it unset")
        << Column::Content << edit << QVariant(QString()) << true << FieldValue() << false;
    QTest::newRow("ticked") << Column::Ctrl << check << QVariant(int(Qt::Checked)) << true
                            << FieldValue(true) << true;
    // An unset flag shows unticked already: no step, and the field stays unset.
    QTest::newRow("unticked") << Column::NumLock << check << QVariant(int(Qt::Unchecked)) << true
                              << FieldValue() << false;
    QTest::newRow("flag by edit role refused")
        << Column::Gui << edit << QVariant(true) << false << FieldValue() << false;
    QTest::newRow("key code") << Column::Key << edit << QVariant(0x3A) << true
                              << FieldValue(KeyCode {0x3A}) << true;
    // An unset key shows as the empty-named key, code 0: typing that changes nothing shown.
    QTest::newRow("empty-named key over an unset key")
        << Column::Key << edit << QVariant(0) << true << FieldValue() << false;
    QTest::newRow("code without entry")
        << Column::Key << edit << QVariant(0xE0) << true << FieldValue(KeyCode {0xE0}) << true;
    QTest::newRow("no code over an unset key")
        << Column::Key << edit << QVariant() << true << FieldValue() << false;
    // 256 is one past the largest code the key column accepts, so setData returns false and the
    // field stays untouched.
    QTest::newRow("code out of range refused")
        << Column::Key << edit << QVariant(256) << false << FieldValue() << false;
    // Typed text chooses the key whose name holds it, and only such a key.
    QTest::newRow("typed key name")
        << Column::Key << edit << QVariant(QStringLiteral("Keyboard F1")) << true
        << FieldValue(KeyCode {0x3A}) << true;
    QTest::newRow("typed text no key name holds refused")
        << Column::Key << edit << QVariant(QStringLiteral("semicolon")) << false << FieldValue()
        << false;
}

// Every row edits row 4 of a fresh macros table, so the field compared is its state after this
// single setData. Only the first dataChanged is checked to span exactly the edited cell; any later
// signals are not looked at.
void RecordTableModelTest::setDataAsksTheTable()
{
    QFETCH(Column, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, stored);
    QFETCH(FieldValue, field);
    QFETCH(bool, announced);

    DocumentSession session;
    RecordTableModel &model = session.tableModel(TableId::Macros);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex index = model.index(4, int(column));
    QCOMPARE(model.setData(index, value, role), stored);
    // The table's field lookup takes the grid column index, so the same int serves both the model
    // index and the document.
    QCOMPARE(session.document().macrosDataTable.field(4, int(column)),
             std::optional<FieldValue>(field));
    QCOMPARE(changed.isEmpty(), !announced);
    if (announced) {
        QCOMPARE(changed[0][0].toModelIndex(), index);
        QCOMPARE(changed[0][1].toModelIndex(), index);
    }
}

// The valueRefused message names the table, the row counted from 1 (index 2 gives "row 3"), the
// column header and the limit.
void RecordTableModelTest::refusalNamesTheCell()
{
    DocumentSession session;
    RecordTableModel &model = session.tableModel(TableId::TextMessages);
    QSignalSpy refused(&model, &RecordTableModel::valueRefused);
    QVERIFY(!model.setData(model.index(2, int(Column::Label)), repeated(u'x', 10)));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused[0][0].toString(),
             QStringLiteral("Text Messages row 3, \"Label\" is longer than 9 characters; the "
                            "cell keeps its value."));
}

// The Document is filled directly and handed to the session through start. Code 0x39 has no entry
// in the key list, so the display shows it in hex with a note while EditRole still gives the raw
// 0x39; code 0 shows an empty name.
void RecordTableModelTest::keyWithoutEntryShowsItsCode()
{
    Document document;
    document.macrosDataTable.setKey(0, 0x39);
    document.macrosDataTable.setKey(1, 0x3A);
    document.macrosDataTable.setKey(2, 0);
    DocumentSession session;
    session.start(document);
    const RecordTableModel &model = session.tableModel(TableId::Macros);
    QCOMPARE(model.index(0, int(Column::Key)).data().toString(),
             QStringLiteral("0x39 (not in key list)"));
    QCOMPARE(model.index(1, int(Column::Key)).data().toString(), QStringLiteral("Keyboard F1"));
    QCOMPARE(model.index(2, int(Column::Key)).data().toString(), QString());
    QCOMPARE(model.index(0, int(Column::Key)).data(Qt::EditRole).toInt(), 0x39);
}

// The pasted text has two lines of two tab-separated cells, so starting at row 2's Label it covers
// rows 2 and 3 and the columns Label and Ctrl, which follows Label. The first signal must span
// exactly that rectangle. New then announces the whole grid, from (0, 0) to (49, 8).
void RecordTableModelTest::commandsAnnounceOneRectangle()
{
    DocumentSession session;
    RecordTableModel &model = session.tableModel(TableId::Macros);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A 2 x 2 block pasted at macro 3's "Label", then New.
    // Each command's fields come first, in one rectangle; the checks' marks may follow.
    session.paste(TableId::Macros, {{2, int(Column::Label)}}, u"a\ttrue\r\nb\tfalse");
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed[0][0].toModelIndex(), model.index(2, int(Column::Label)));
    QCOMPARE(changed[0][1].toModelIndex(), model.index(3, int(Column::Ctrl)));
    changed.clear();
    session.newDocument();
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed[0][0].toModelIndex(), model.index(0, 0));
    QCOMPARE(changed[0][1].toModelIndex(), model.index(49, 8));
}

namespace {

// One value typed into a cell of the macros grid.
struct Edit
{
    int row;
    Column column;
    QVariant value;
};

} // namespace

// Registered so that lists of edits can be columns of the QTest data table.
Q_DECLARE_METATYPE(QList<Edit>)

void RecordTableModelTest::marksAnnounceEveryCellWhoseTintChanges_data()
{
    // The edits in before set up the tints while no spy is attached; only the signals from edits
    // are checked.
    QTest::addColumn<QList<Edit>>("before");
    QTest::addColumn<QList<Edit>>("edits");
    const QVariant text = QStringLiteral("x");
    const QVariant none = QString();
    const QVariant f1 = 0x3A;
    QTest::newRow("a mark comes") << QList<Edit> {} << QList<Edit> {{16, Column::Label, text}};
    QTest::newRow("the last mark of a row goes")
        << QList<Edit> {{16, Column::Label, text}} << QList<Edit> {{16, Column::Label, none}};
    QTest::newRow("a row's marks change")
        << QList<Edit> {{16, Column::Label, text}} << QList<Edit> {{16, Column::Key, f1}};
    QTest::newRow("one row's mark goes, another's comes")
        << QList<Edit> {{3, Column::Label, text}}
        << QList<Edit> {{3, Column::Label, none}, {40, Column::Key, f1}};
    QTest::newRow("a second row marked")
        << QList<Edit> {{7, Column::Label, text}} << QList<Edit> {{8, Column::Label, text}};
}

void RecordTableModelTest::marksAnnounceEveryCellWhoseTintChanges()
{
    QFETCH(QList<Edit>, before);
    QFETCH(QList<Edit>, edits);
    DocumentSession session;
    RecordTableModel &model = session.tableModel(TableId::Macros);
    // QVERIFY inside a lambda returns only from the lambda, so a refused edit skips the rest of
    // that list but the test goes on to its later checks.
    const auto type = [&model](const QList<Edit> &typed) {
        for (const Edit &edit : typed)
            QVERIFY(model.setData(model.index(edit.row, int(edit.column)), edit.value));
    };
    // Reads the BackgroundRole of every cell row by row, so cell (row, column) sits at row *
    // kColumnCount + column, the index used further down.
    const auto looks = [&model] {
        QList<QVariant> cells;
        for (int row = 0; row < kRecordCount; ++row) {
            for (int column = 0; column < kColumnCount; ++column)
                cells.append(model.index(row, column).data(Qt::BackgroundRole));
        }
        return cells;
    };
    type(before);
    const QList<QVariant> tintsBefore = looks();
    // Attached after before has been typed, so the signals from setting up the tints are never
    // counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    type(edits);
    const QList<QVariant> tintsAfter = looks();
    // Each case changes some tint: else it would show nothing.
    QVERIFY(tintsBefore != tintsAfter);

    // The views repaint what the model announces: every cell whose tint changed is in it.
    for (int row = 0; row < kRecordCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            const qsizetype cell = row * kColumnCount + column;
            if (tintsBefore[cell] == tintsAfter[cell])
                continue;
            // A changed cell passes if any dataChanged range's rectangle contains it; for example,
            // a range from (16, 0) to (16, 8) covers every cell of row 16.
            const bool announced
                = std::any_of(changed.cbegin(), changed.cend(), [&](const auto &s) {
                      const QModelIndex first = s[0].toModelIndex();
                      const QModelIndex last = s[1].toModelIndex();
                      return first.row() <= row && row <= last.row() && first.column() <= column
                          && column <= last.column();
                  });
            QVERIFY2(announced,
                     qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column)));
        }
    }
}

// QTEST_MAIN supplies main, which creates the application object and runs each private slot. The
// moc include provides the meta-object for the Q_OBJECT class declared in this source file.
QTEST_MAIN(RecordTableModelTest)
#include "RecordTableModelTest.moc"
