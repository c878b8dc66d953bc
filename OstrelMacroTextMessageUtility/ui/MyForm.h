#pragma once

#include "document/ReadBackMarks.h"

#include "clipboard/CellSelection.h"
#include "model/Document.h"

#include <QMainWindow>

#include <memory>
#include <span>
#include <vector>

class QAction;
class QLabel;
class QAbstractItemModel;
class QScrollArea;

namespace OstrelMacroTextMessageUtility {

class CellInSight;
class DialogService;
class DocumentSession;
class EntryFinder;
class PasteRefusalDetails;
class ProblemNote;
class RecordGridView;
class RecordTableModel;
class TwoGridSelection;
struct KeyCombination;

// The main window: the two grids over the document's record tables, the File, Edit and Help
// menus, and the status bar where Open and the grids say what they cut or refused. The document
// itself, its file, its Undo history and its read-back marks live in the DocumentSession; the
// window asks the user, runs the session's commands and shows what they did.
//
// The names MyForm, InitializeComponent, menuFileOpen_Click, macrosDataGridView and the like are
// the design's own names for the window, its parts and its commands; they stay as the design
// spells them so that the two can be read side by side.
class MyForm : public QMainWindow
{
    Q_OBJECT

public:
    // dialogs: where file names, error messages and the beep go; the real dialogs when null.
    explicit MyForm(DialogService *dialogs = nullptr, QWidget *parent = nullptr);
    ~MyForm() override;

    const Document &document() const;
    DocumentSession &session() { return *m_session; }

private slots:
    // The menu commands, each run by its menu item (the table in MyFormCommands.cpp), which stores
    // what an open cell editor holds first where the table says so.
    void menuFileNew_Click();
    void menuFileOpen_Click();
    void menuFileSave_Click();
    void menuFilePrint_Click();
    void menuFileExportPdf_Click();
    void menuFileExit_Click();
    void menuEditCopy_Click();
    void menuEditPaste_Click();
    void menuEditFind_Click();
    void menuEditFindByPressing_Click();
    void findNext_Click();
    void findPrevious_Click();
    void menuEditSetKeyByPressing_Click();
    void menuEditNextProblem_Click();
    void menuHelp_Click();
    void menuReleaseNotes_Click();
    void menuAbout_Click();

    // Open's work once the file is chosen, also for a file dropped on the window.
    void openFile(const QString &path);

    // A mouse click in one grid clears the other grid's selection.
    void macrosDataGridView_Click();
    void textMessagesDataGridView_Click();

protected:
    // Closing the window asks to save a document changed since it was last opened or saved.
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Command;
    // The menu commands, in the order the menus show them.
    static std::span<const Command> commands();
    // The File, Edit and Help menus with every command's item, keys and wiring.
    void InitializeMenus();
    void runCommand(const Command &command);
    // The menu item of the command with that handler.
    QAction *commandAction(void (MyForm::*run)()) const;

    void InitializeComponent();
    void MyInitializeComponent();
    void InitializeKeysDataTable();
    void InitializeDataGridViewDataSources();
    // Typed text first: whatever an open cell editor holds is stored, as its own step, before a
    // command reads or replaces the document or ends the program.
    void commitTyping();
    void showKeyCellMenu(RecordGridView *grid, const QPoint &position);
    // Paste's work on one grid, starting at the top-left of the cells; also for a block pasted
    // into an open cell editor.
    void pasteInto(RecordGridView *grid, const std::vector<Cell> &cells);
    // Delete: the grid's selected cells lose their values, as one step.
    void clearSelectedCells(RecordGridView *grid);
    // The status bar's notes count the entries that will not read back and those the device
    // cannot tell apart or send; made when first needed.
    void showProblemCount();
    // Next Problem's work; with `only`, to the next entry of that kind (the status bar's notes).
    void goToNextProblem(std::optional<ProblemKind> only);
    // Makes the entry's marked cell current and selected, and scrolls it into view.
    void goToProblem(const ProblemStop &problem);

    std::unique_ptr<DialogService> m_ownDialogs;
    DialogService *m_dialogs;
    DocumentSession *m_session;
    ProblemNote *m_problemNote = nullptr;
    ProblemNote *m_combinationNote = nullptr;
    CellInSight *m_inSight = nullptr;
    std::unique_ptr<TwoGridSelection> m_selection;
    PasteRefusalDetails *m_pasteRefusals = nullptr;

    QAbstractItemModel *keysDataTable = nullptr;
    RecordTableModel *macrosTableModel = nullptr;
    RecordTableModel *textMessagesTableModel = nullptr;

    QScrollArea *scrollArea = nullptr;
    QLabel *macrosLabel = nullptr;
    QLabel *textMessagesLabel = nullptr;
    RecordGridView *macrosDataGridView = nullptr;
    RecordGridView *textMessagesDataGridView = nullptr;

    // Find: the find bar below the grids.
    EntryFinder *m_finder = nullptr;
};

} // namespace OstrelMacroTextMessageUtility
