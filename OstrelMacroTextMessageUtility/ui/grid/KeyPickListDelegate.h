#pragma once

#include "GridItemDelegate.h"

namespace OstrelMacroTextMessageUtility {

// The "Key" column's pick list: a combo box over the pick-list table's names, in table order.
// It shows the name of the record's code (or the cell's own text for a code without an entry),
// stores the code of the chosen name, and finds names by typing their words. Enter and Shift+Enter
// store the name and move on as in every other cell.
class KeyPickListDelegate : public GridItemDelegate
{
    Q_OBJECT

public:
    explicit KeyPickListDelegate(QAbstractItemModel *keysDataTable, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    // Draws a drop-down arrow in every cell so the column reads as a pick list.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;

private:
    void finish(QWidget *combo, bool up);

    QAbstractItemModel *m_keys;
};

} // namespace OstrelMacroTextMessageUtility
