#include "KeyPickListDelegate.h"

#include "KeyPickList.h"
#include "document/KeysTableModel.h"
#include "document/RecordTableModel.h"
#include "model/KeyTable.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace OstrelMacroTextMessageUtility {

namespace {

constexpr int kArrowWidth = 16;

} // namespace

KeyPickListDelegate::KeyPickListDelegate(QAbstractItemModel *keysDataTable, QObject *parent)
    : GridItemDelegate(parent), m_keys(keysDataTable)
{ }

QWidget *KeyPickListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &index) const
{
    auto *combo = new KeyPickList(m_keys, keysKeyColumn, parent);
    // A screen reader names the list by its cell ("Macro 3, Key") and reads the key shown. On
    // Linux a combo box's accessible name is the text it shows: the cell goes in the description.
    const QString cell = index.data(RecordTableModel::CellNameRole).toString();
    combo->setAccessibleName(cell);
    combo->setAccessibleDescription(cell);
    combo->view()->setAccessibleName(QStringLiteral("Keys"));
    combo->setMaxVisibleItems(20);
    // A list of 20 names below the cell rather than a menu as tall as the screen.
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    combo->attachToOpenList();
    // A name picked from the open list is the user's answer: store it and leave the cell.
    connect(combo, &QComboBox::activated, this, [this, combo] {
        auto *self = const_cast<KeyPickListDelegate *>(this);
        emit self->commitData(combo);
        emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
    });
    connect(combo, &KeyPickList::entered, this,
            [this, combo](bool up) { const_cast<KeyPickListDelegate *>(this)->finish(combo, up); });
    connect(combo, &KeyPickList::cleared, this, [this, combo] {
        auto *self = const_cast<KeyPickListDelegate *>(this);
        emit self->commitData(combo);
        emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
    });
    return combo;
}

bool KeyPickListDelegate::eventFilter(QObject *editor, QEvent *event)
{
    // The closed list answers Enter itself (KeyPickList::entered), before the default handling
    // would store the name and leave the cell where it is.
    if (qobject_cast<KeyPickList *>(editor) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return false;
    }
    return GridItemDelegate::eventFilter(editor, event);
}

void KeyPickListDelegate::finish(QWidget *combo, bool up)
{
    emit commitData(combo);
    emit closeEditor(combo, QAbstractItemDelegate::NoHint);
    emit editEnded(up);
}

void KeyPickListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *keys = qobject_cast<KeyPickList *>(editor);
    if (!keys)
        return;
    const QVariant code = index.data(Qt::EditRole);
    std::optional<std::size_t> entry;
    if (code.isValid())
        entry = keyIndexOf(std::uint8_t(code.toInt()));
    keys->showEntry(entry ? int(*entry) : -1, index.data(Qt::DisplayRole).toString());
}

void KeyPickListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    auto *keys = qobject_cast<KeyPickList *>(editor);
    if (!keys)
        return;
    if (keys->isCleared()) {
        if (index.data(Qt::EditRole).isValid())
            model->setData(index, QVariant(), Qt::EditRole);
        return;
    }
    const int entry = keys->chosenEntry();
    if (entry < 0) {
        // Typed text that no key name holds: the table says so and the cell keeps its key.
        if (!keys->typed().isEmpty())
            model->setData(index, keys->typed(), Qt::EditRole);
        return;
    }
    const int code = keyCodeDropDown[std::size_t(entry)].code;
    if (index.data(Qt::EditRole) != QVariant(code))
        model->setData(index, code, Qt::EditRole);
}

void KeyPickListDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                               const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void KeyPickListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    // The text stops short of the arrow.
    QStyleOptionViewItem text(cell);
    text.rect.setRight(text.rect.right() - kArrowWidth);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
    text.backgroundBrush = Qt::NoBrush;
    style->drawControl(QStyle::CE_ItemViewItem, &text, painter, cell.widget);

    QStyleOption arrow;
    if (cell.widget)
        arrow.initFrom(cell.widget);
    arrow.state = cell.state & QStyle::State_Enabled;
    arrow.palette = cell.palette;
    arrow.rect = QRect(cell.rect.right() - kArrowWidth + 1, cell.rect.top(), kArrowWidth,
                       cell.rect.height())
                     .adjusted(3, 6, -3, -6);
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, cell.widget);
}

} // namespace OstrelMacroTextMessageUtility
