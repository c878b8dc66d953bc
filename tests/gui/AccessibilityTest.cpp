/*
 * Checks what Qt's accessibility layer reports for the main window's two grids and their editors:
 * the tables' names, each cell's spoken name, check state and description, and the names of the
 * editors F2 opens. MainWindowFixture supplies the window, its form, grids and models. init opens
 * and shows the window before each test, and cleanup closes it afterwards. Cells are reached
 * through the view's table interface, so row and column numbers are the model's. Problems found by
 * checkReadBack on the form's document must reach the description of the cell they mark.
 */
#include "MainWindowFixture.h"

#include "document/RecordTableModel.h"
#include "macrofile/ReadBackCheck.h"
#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace OstrelMacroTextMessageUtility;

// What a screen reader hears, read through Qt's accessibility interfaces as the desktop's
// accessibility bridge reads them.
class AccessibilityTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gridsAreNamedByTheirCaptions();
    void cellsSayTheirEntryColumnAndValue_data();
    void cellsSayTheirEntryColumnAndValue();
    void aMarkedCellDescribesWhatWouldChange();
    void aKeyTheDeviceCannotTellApartSaysWhy();
    void editorsAreNamedByTheirCell();

private:
    // Returns the accessible cell at the given row and column of a grid, or null when the grid
    // offers no table interface.
    QAccessibleInterface *cell(TableId table, int row, Column column) const;
};

void AccessibilityTest::init()
{
    openWindow();
    // QVERIFY in init fails the test before its body runs if the window cannot be shown.
    QVERIFY(showWindow());
}

void AccessibilityTest::cleanup()
{
    closeWindow();
}

QAccessibleInterface *AccessibilityTest::cell(TableId table, int row, Column column) const
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(grid(table));
    // Returning null lets the caller's QVERIFY fail instead of the test dereferencing a missing
    // interface.
    if (!view || !view->tableInterface())
        return nullptr;
    // Column values are used directly as the view's column numbers.
    return view->tableInterface()->cellAt(row, int(column));
}

void AccessibilityTest::gridsAreNamedByTheirCaptions()
{
    const std::pair<TableId, QString> grids[]
        = {{TableId::Macros, QStringLiteral("Macros")},
           {TableId::TextMessages, QStringLiteral("Text Messages")}};
    for (const auto &[table, name] : grids) {
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(grid(table));
        QVERIFY(view);
        QCOMPARE(view->role(), QAccessible::Table);
        QCOMPARE(view->text(QAccessible::Name), name);
    }
}

// Each row names one cell of row 2, which is spoken as entry 3, and what that cell must say.
void AccessibilityTest::cellsSayTheirEntryColumnAndValue_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    const int macros = int(TableId::Macros);
    QTest::newRow("number") << macros << int(Column::Number) << QStringLiteral("Macro 3, Number, 3")
                            << false;
    QTest::newRow("label") << macros << int(Column::Label)
                           << QStringLiteral("Macro 3, Label, Email") << false;
    QTest::newRow("ticked check box")
        << macros << int(Column::Ctrl) << QStringLiteral("Macro 3, Ctrl, checked") << true;
    QTest::newRow("clear check box")
        << macros << int(Column::Alt) << QStringLiteral("Macro 3, Alt, not checked") << false;
    QTest::newRow("key") << macros << int(Column::Key)
                         << QStringLiteral("Macro 3, Key, Keyboard F1") << false;
    QTest::newRow("empty content")
        << macros << int(Column::Content) << QStringLiteral("Macro 3, Content, empty") << false;
    // A text message whose key was never set says "no key".
    QTest::newRow("a text message's key") << int(TableId::TextMessages) << int(Column::Key)
                                          << QStringLiteral("Text Message 3, Key, no key") << false;
}

void AccessibilityTest::cellsSayTheirEntryColumnAndValue()
{
    QFETCH(int, table);
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(bool, checked);
    Document document;
    // Row 2 gets a label, Ctrl and key 0x3A, which the cells speak as Keyboard F1; Alt stays clear
    // and the content stays empty.
    document.macrosDataTable.setLabel(2, u"Email");
    document.macrosDataTable.setFlag(2, Column::Ctrl, true);
    document.macrosDataTable.setKey(2, 0x3A);
    // start puts the document into the session the grids show.
    m_form->session().start(document);

    QAccessibleInterface *shown = cell(TableId(table), 2, Column(column));
    QVERIFY(shown);
    QCOMPARE(shown->role(), QAccessible::Cell);
    QCOMPARE(shown->text(QAccessible::Name), name);
    QCOMPARE(bool(shown->state().checked), checked);
    // Only flag columns are checkable, as isFlagColumn decides.
    QCOMPARE(bool(shown->state().checkable), isFlagColumn(Column(column)));
}

void AccessibilityTest::aMarkedCellDescribesWhatWouldChange()
{
    // A key and no content: the next line would be read as the content.
    RecordTableModel *macros = model(TableId::Macros);
    // Setting a key through the model leaves the content empty, so checkReadBack reports row 2
    // first.
    QVERIFY(macros->setData(macros->index(2, int(Column::Key)), 0x3A));
    const std::vector<ReadBackProblem> problems = checkReadBack(m_form->document());
    QVERIFY(!problems.empty());
    const ReadBackProblem &problem = problems.front();
    QCOMPARE(problem.position, 2);
    const QString sentence = QString::fromStdU16String(problem.sentence);
    // The problem's first field marks the cell, and that cell's description must be the problem's
    // sentence.
    QAccessibleInterface *marked = cell(TableId::Macros, 2, problem.fields.front());
    QVERIFY(marked);
    QCOMPARE(marked->text(QAccessible::Description), sentence);
    // An unmarked cell has nothing to add.
    QCOMPARE(cell(TableId::Macros, 5, Column::Label)->text(QAccessible::Description), QString());
}

void AccessibilityTest::aKeyTheDeviceCannotTellApartSaysWhy()
{
    // Macro 3 and text message 5 both hold Ctrl + Alt + Keyboard F1.
    for (const auto &[table, row] : {std::pair {TableId::Macros, 2}, {TableId::TextMessages, 4}}) {
        RecordTableModel *shown = model(table);
        QVERIFY(shown->setData(shown->index(row, int(Column::Ctrl)), int(Qt::Checked),
                               Qt::CheckStateRole));
        QVERIFY(shown->setData(shown->index(row, int(Column::Alt)), int(Qt::Checked),
                               Qt::CheckStateRole));
        QVERIFY(shown->setData(shown->index(row, int(Column::Key)), 0x3A));
        QVERIFY(shown->setData(shown->index(row, int(Column::Content)), QStringLiteral("CQ")));
    }
    QAccessibleInterface *key = cell(TableId::Macros, 2, Column::Key);
    QVERIFY(key);
    QCOMPARE(key->text(QAccessible::Name), QStringLiteral("Macro 3, Key, Keyboard F1"));
    QCOMPARE(key->text(QAccessible::Description),
             QStringLiteral("Macro 3 and text message 5 both use Ctrl + Alt + Keyboard F1: the "
                            "device cannot tell them apart."));
    // The clash is told on the key cell alone; the content cell in the same row describes nothing.
    QCOMPARE(cell(TableId::Macros, 2, Column::Content)->text(QAccessible::Description), QString());
}

void AccessibilityTest::editorsAreNamedByTheirCell()
{
    Document shown;
    shown.macrosDataTable.setKey(2, 0x3A);
    m_form->session().start(shown);
    RecordGridView *view = grid(TableId::Macros);
    view->setFocus();
    const QModelIndex key = view->model()->index(2, int(Column::Key));
    view->setCurrentIndex(key);
    // F2 opens the editor for the current cell, and for the key column that editor is a combo box.
    QTest::keyClick(view, Qt::Key_F2);
    auto *list = qobject_cast<QComboBox *>(view->indexWidget(key));
    QVERIFY(list);
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(spoken->role(), QAccessible::ComboBox);
    // Named by its cell; on Linux, where a combo box's name is its text, in the description.
    QCOMPARE(list->accessibleName(), QStringLiteral("Macro 3, Key"));
    QCOMPARE(spoken->text(QAccessible::Description), QStringLiteral("Macro 3, Key"));
    // The value is the chosen key's spoken name.
    QCOMPARE(spoken->text(QAccessible::Value), QStringLiteral("Keyboard F1"));
    // Escape leaves the combo box before the label editor is opened.
    QTest::keyClick(list, Qt::Key_Escape);

    const QModelIndex label = view->model()->index(4, int(Column::Label));
    view->setCurrentIndex(label);
    QTest::keyClick(view, Qt::Key_F2);
    auto *line = qobject_cast<QLineEdit *>(view->indexWidget(label));
    QVERIFY(line);
    // Row 4 is spoken as Macro 5: the spoken number is always one more than the row.
    QCOMPARE(line->accessibleName(), QStringLiteral("Macro 5, Label"));
    QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name),
             QStringLiteral("Macro 5, Label"));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
