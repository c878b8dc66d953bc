#pragma once

#include "model/RecordTable.h"

#include <QClipboard>
#include <QLineEdit>

namespace OstrelMacroTextMessageUtility {

// The editor of a "Label" or "Content" cell. It holds one line, never cut without a word: a
// clipboard text holding a TAB is a block of cells, which it hands on (Ctrl+V or the context
// menu's Paste) for the grid to paste at the cell; any other paste takes the text's first line,
// whole or, when the cell's text would grow past its limit, not at all, and the status bar says so
// as Paste on the cell does. A drop or a middle-click paste of a block is refused. No typing or
// paste leaves half of a character (a lone UTF-16 surrogate) at the limit.
class CellLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CellLineEdit(QWidget *parent = nullptr);

    // The cell it edits: the limit of a paste, and the cell a refusal names.
    void setField(const FieldRef &field) { m_field = field; }

    // Paste into the cell, from the clipboard.
    void pasteClipboard();

signals:
    // The clipboard holds a block of cells; the editor's own text is left to be discarded.
    void blockPasted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    // A sentence for the main window's status bar.
    void tell(const std::u16string &message);

    FieldRef m_field {TableId::Macros, 0, Column::Content};
};

} // namespace OstrelMacroTextMessageUtility
