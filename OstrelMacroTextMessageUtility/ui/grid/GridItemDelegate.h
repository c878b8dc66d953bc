#pragma once

#include <QStyledItemDelegate>

namespace OstrelMacroTextMessageUtility {

// The grids' default delegate: typing stops at the cell's limit, a pasted block of cells goes to
// the grid instead of into the editor, and Enter and Shift+Enter end an edit and move on.
class GridItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A view that never takes the keyboard focus itself (the frozen columns) draws its current
    // cell with the focus while `owner` has it.
    void setFocusOwner(const QWidget *owner) { m_focusOwner = owner; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

signals:
    // An open editor was asked to paste a block of cells; it has closed without storing anything.
    void blockPasteRequested(const QModelIndex &index);
    // Enter (or Shift+Enter: up) stored an edit and closed its editor.
    void editEnded(bool up);

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    // The check boxes drawn so far, by look; valid for one style and palette.
    struct CheckBoxLook
    {
        int state;
        int group;
        QSize size;
        qreal ratio;
        bool operator==(const CheckBoxLook &other) const = default;
    };
    const QPixmap &checkBox(const QStyleOptionViewItem &check, qreal ratio) const;

    const QWidget *m_focusOwner = nullptr;

    mutable QList<std::pair<CheckBoxLook, QPixmap>> m_checkBoxes;
    mutable const QStyle *m_checkBoxStyle = nullptr;
    mutable qint64 m_checkBoxPalette = 0;
};

} // namespace OstrelMacroTextMessageUtility
