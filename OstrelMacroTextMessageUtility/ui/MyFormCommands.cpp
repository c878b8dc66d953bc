// The main window's menu commands, each declared once in the table below: its menu, its text, its
// keys, its design name and its handler, and whether whatever an open cell editor holds is stored
// first. The menus, their items, their keys and their wiring all come from the table, so that a
// command that reads or replaces the document never runs before the typing it may not lose.
//
// To add a command: write its handler (a private slot of MyForm, with no commitTyping() of its
// own), then one row below, in the order the menu shows it. Choose TypedText::StoreFirst unless the
// command never touches the document (the Help menu's windows). Tests find the item by its name.
#include "MyForm.h"

#include "document/DocumentSession.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <array>
#include <span>

namespace OstrelMacroTextMessageUtility {

struct MyForm::Command
{
    // Window: in no menu, a key of the whole window.
    enum class Menu { File, Edit, Help, Window };
    enum class TypedText { StoreFirst, Leave };

    Menu menu;
    // A separator above the item (none at the top of a menu).
    bool startsGroup;
    // "&" marks the letter that picks it from the keyboard (underlined with Alt).
    const char *text;
    QKeySequence keys;
    // The design's name of the item, by which tests and the screenshots find it.
    const char *name;
    void (MyForm::*run)();
    TypedText typedText;
};

std::span<const MyForm::Command> MyForm::commands()
{
    using Menu = Command::Menu;
    using TypedText = Command::TypedText;
    constexpr auto Store = TypedText::StoreFirst;
    static const Command table[] = {
        {Menu::File, false, "&New", QKeySequence(Qt::CTRL | Qt::Key_N), "newToolStripMenuItem",
         &MyForm::menuFileNew_Click, Store},
        {Menu::File, false, "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), "openToolStripMenuItem",
         &MyForm::menuFileOpen_Click, Store},
        {Menu::File, true, "Save &As...", QKeySequence(Qt::CTRL | Qt::Key_S),
         "saveToolStripMenuItem", &MyForm::menuFileSave_Click, Store},
        {Menu::File, true, "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P),
         "printToolStripMenuItem", &MyForm::menuFilePrint_Click, Store},
        {Menu::File, false, "&Export as PDF...", QKeySequence(), "exportPdfToolStripMenuItem",
         &MyForm::menuFileExportPdf_Click, Store},
        {Menu::File, true, "E&xit", QKeySequence(Qt::ALT | Qt::Key_F4), "exitToolStripMenuItem",
         &MyForm::menuFileExit_Click, Store},
        // Undo and Redo, the session's, stand above these (the session stores the typing first).
        {Menu::Edit, true, "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), "copyToolStripMenuItem",
         &MyForm::menuEditCopy_Click, Store},
        {Menu::Edit, false, "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), "pasteToolStripMenuItem",
         &MyForm::menuEditPaste_Click, Store},
        {Menu::Edit, true, "&Find", QKeySequence(Qt::CTRL | Qt::Key_F), "findToolStripMenuItem",
         &MyForm::menuEditFind_Click, Store},
        {Menu::Edit, false, "Find &by Pressing...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
         "findByPressingToolStripMenuItem", &MyForm::menuEditFindByPressing_Click, Store},
        {Menu::Edit, true, "Set &Key by Pressing...", QKeySequence(Qt::CTRL | Qt::Key_K),
         "setKeyByPressingToolStripMenuItem", &MyForm::menuEditSetKeyByPressing_Click, Store},
        {Menu::Edit, true, "&Next Problem", QKeySequence(Qt::Key_F8),
         "nextProblemToolStripMenuItem", &MyForm::menuEditNextProblem_Click, Store},
        {Menu::Help, false, "Ostrel Macro and Text Message Utility &Help", QKeySequence(Qt::Key_F1),
         "helpToolStripMenuItem", &MyForm::menuHelp_Click, TypedText::Leave},
        {Menu::Help, false, "Ostrel Macro and Text Message Utility &Release Notes", QKeySequence(),
         "releaseNotesToolStripMenuItem", &MyForm::menuReleaseNotes_Click, TypedText::Leave},
        {Menu::Help, true, "&About Ostrel Macro and Text Message Utility", QKeySequence(),
         "aboutToolStripMenuItem", &MyForm::menuAbout_Click, TypedText::Leave},
        // Find's next and previous match, from anywhere in the window.
        {Menu::Window, false, "Find Next", QKeySequence(Qt::Key_F3), "findNextAction",
         &MyForm::findNext_Click, Store},
        {Menu::Window, false, "Find Previous", QKeySequence(Qt::SHIFT | Qt::Key_F3),
         "findPreviousAction", &MyForm::findPrevious_Click, Store},
    };
    return table;
}

void MyForm::InitializeMenus()
{
    const std::array<QMenu *, 3> menus {menuBar()->addMenu(QStringLiteral("&File")),
                                        menuBar()->addMenu(QStringLiteral("&Edit")),
                                        menuBar()->addMenu(QStringLiteral("&Help"))};
    menus[0]->setObjectName(QStringLiteral("fileToolStripMenuItem"));
    menus[1]->setObjectName(QStringLiteral("editToolStripMenuItem"));
    menus[2]->setObjectName(QStringLiteral("helpMenuToolStripMenuItem"));
    menus[1]->addAction(m_session->undoAction());
    menus[1]->addAction(m_session->redoAction());

    for (const Command &command : commands()) {
        QAction *action = nullptr;
        if (command.menu == Command::Menu::Window) {
            action = new QAction(QString::fromUtf8(command.text), this);
            addAction(action);
        } else {
            QMenu *menu = menus[std::size_t(command.menu)];
            if (command.startsGroup && !menu->isEmpty())
                menu->addSeparator();
            action = menu->addAction(QString::fromUtf8(command.text));
        }
        action->setShortcut(command.keys);
        action->setObjectName(QString::fromLatin1(command.name));
        connect(action, &QAction::triggered, this, [this, &command] { runCommand(command); });
    }
}

void MyForm::runCommand(const Command &command)
{
    if (command.typedText == Command::TypedText::StoreFirst)
        commitTyping();
    (this->*command.run)();
}

QAction *MyForm::commandAction(void (MyForm::*run)()) const
{
    for (const Command &command : commands()) {
        if (command.run == run)
            return findChild<QAction *>(QString::fromLatin1(command.name));
    }
    return nullptr;
}

} // namespace OstrelMacroTextMessageUtility
