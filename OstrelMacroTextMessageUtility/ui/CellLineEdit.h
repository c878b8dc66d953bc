#pragma once

#include <QLineEdit>

namespace OstrelMacroTextMessageUtility {

// The editor of a "Label" or "Content" cell. It never takes a TAB, CR or LF: a clipboard text
// holding one is a block of cells, which it hands on (Ctrl+V or the context menu's Paste) for the
// grid to paste at the cell; a drop or a middle-click paste of such a text is refused.
class CellLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CellLineEdit(QWidget *parent = nullptr);

    // Paste into the cell: text without breaks goes into the editor up to the cell's limit.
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
};

} // namespace OstrelMacroTextMessageUtility
