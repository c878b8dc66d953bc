/*
 * Keeps TAB, CR and LF out of a cell editor by checking each way text can come in with
 * holdsCellBreaks. Ctrl+V and the context menu's Paste both go through pasteClipboard, which
 * either pastes as QLineEdit would or emits blockPasted for the grid to handle. Drags and
 * middle-click pastes that carry breaks are refused outright.
 */
#include "CellLineEdit.h"

#include "clipboard/CellPaste.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace OstrelMacroTextMessageUtility {

namespace {

bool holdsBreaks(const QString &text)
{
    return holdsCellBreaks(text.toStdU16String());
}

bool dropHoldsBreaks(const QMimeData *data)
{
    // Null mime data, or data without text, counts as holding no breaks, so QLineEdit decides as
    // usual.
    return data && data->hasText() && holdsBreaks(data->text());
}

} // namespace

CellLineEdit::CellLineEdit(QWidget *parent) : QLineEdit(parent) { }

void CellLineEdit::pasteClipboard()
{
    // A read-only editor does nothing, and does not emit blockPasted either.
    if (isReadOnly())
        return;
    if (holdsBreaks(QGuiApplication::clipboard()->text()))
        emit blockPasted();
    else
        paste();
}

void CellLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Paste matches every platform shortcut for pasting. Accepting the event keeps QLineEdit from
    // pasting the clipboard unchecked.
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CellLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // popup() returns at once, so the menu must free itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's own Paste goes through the same door as Ctrl+V. Qt names the action only in
    // later versions; its caption (translated as Qt translates it) finds it in any.
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")
            || action->text().section(QLatin1Char('\t'), 0, 0) == caption) {
            // Cuts QLineEdit's own paste connection first; otherwise the unchecked paste would
            // still run alongside pasteClipboard.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &CellLineEdit::pasteClipboard);
        }
    }
    menu->popup(event->globalPos());
}

void CellLineEdit::dragEnterEvent(QDragEnterEvent *event)
{
    if (dropHoldsBreaks(event->mimeData())) {
        // Ignoring the event on enter, on move and on drop shows a no-drop cursor and keeps
        // QLineEdit from inserting the text.
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void CellLineEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (dropHoldsBreaks(event->mimeData())) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void CellLineEdit::dropEvent(QDropEvent *event)
{
    if (dropHoldsBreaks(event->mimeData())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void CellLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X11 selection, which may hold a block just as well.
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // Where the platform has no selection clipboard, a middle click goes to QLineEdit unchanged.
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()
        && holdsBreaks(clipboard->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace OstrelMacroTextMessageUtility
