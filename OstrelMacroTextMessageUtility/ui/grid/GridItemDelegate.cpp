/*
 * Creates editors for the grids' cells, filters their keys and paints their cells. createEditor
 * gives a cell with a length limit a CellLineEdit bound to its field. It turns that editor's
 * blockPasted into an unstored close plus blockPasteRequested. eventFilter handles Enter and
 * Ctrl+Tab before the default handling. paint copies plain check boxes from pixmaps that checkBox
 * caches per look, and initStyleOption lends the focus owner's focus to a view's current cell.
 */
#include "GridItemDelegate.h"

#include "CellLineEdit.h"
#include "document/RecordTableModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

namespace OstrelMacroTextMessageUtility {

QWidget *GridItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const QVariant limit = index.data(RecordTableModel::MaxLengthRole);
    // Only cells whose model gives a limit get the CellLineEdit; any other cell keeps the default
    // editor and none of the paste or Enter handling below.
    if (!limit.isValid())
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *line = new CellLineEdit(parent);
    // Without a RecordTableModel the editor keeps its default field, which then sets the paste
    // limit and names the cell in refusals.
    if (const auto *model = qobject_cast<const RecordTableModel *>(index.model()))
        line->setField({model->table().id(), index.row(), Column(index.column())});
    line->setAccessibleName(index.data(RecordTableModel::CellNameRole).toString());
    line->setFrame(false);
    line->setMaxLength(limit.toInt());
    connect(line, &CellLineEdit::blockPasted, this,
            [this, line, cell = QPersistentModelIndex(index)] {
                // createEditor is const, but emitting the delegate's signals needs a non-const
                // sender.
                auto *self = const_cast<GridItemDelegate *>(this);
                // The block replaces the cell: what was typed so far is dropped, not stored first.
                emit self->closeEditor(line, QAbstractItemDelegate::RevertModelCache);
                if (cell.isValid())
                    emit self->blockPasteRequested(cell);
            });
    return line;
}

bool GridItemDelegate::eventFilter(QObject *editor, QEvent *event)
{
    auto *line = qobject_cast<CellLineEdit *>(editor);
    if (line && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // The keypad flag is dropped so that the keypad's Enter matches just as Return does.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
            emit commitData(line);
            emit closeEditor(line, QAbstractItemDelegate::NoHint);
            // editEnded comes only after the editor has stored its text and closed; true means
            // Shift was held, for moving up.
            emit editEnded(modifiers == Qt::ShiftModifier);
            return true;
        }
        // Ctrl+Tab leaves the grid from an open editor as it does from a cell: the typing is
        // stored, then the grid hears the key.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && modifiers.testFlag(Qt::ControlModifier)) {
            // An editor's parent is the view's viewport, whose parent is the view; the key is sent
            // there once the editor has closed.
            QWidget *view = line->parentWidget() ? line->parentWidget()->parentWidget() : nullptr;
            emit commitData(line);
            emit closeEditor(line, QAbstractItemDelegate::NoHint);
            if (view) {
                QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
                QCoreApplication::sendEvent(view, &again);
            }
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

void GridItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // Drawing a check box costs more than the rest of a window's cells together, and the boxes come
    // in a few looks only: draw each look once and copy it. A cell with text, an icon, the focus or
    // the selection lays its parts out around the box, so it is drawn in full.
    const bool plainCheckBox = (cell.features & QStyleOptionViewItem::HasCheckIndicator)
        && cell.text.isEmpty() && !(cell.features & QStyleOptionViewItem::HasDecoration)
        && !(cell.state & (QStyle::State_HasFocus | QStyle::State_Selected))
        && ratio == qreal(qRound(ratio));
    if (!plainCheckBox) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        return;
    }

    QStyleOptionViewItem check(cell);
    check.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, widget);
    switch (cell.checkState) {
    case Qt::Unchecked:
        check.state |= QStyle::State_Off;
        break;
    case Qt::PartiallyChecked:
        check.state |= QStyle::State_NoChange;
        break;
    case Qt::Checked:
        check.state |= QStyle::State_On;
        break;
    }
    QStyleOptionViewItem panel(cell);
    // The panel (background and tint) is drawn without its box, and the cached box is copied over
    // it.
    panel.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, widget);
    // The box stays inside its cell, however narrow the column.
    const QRect shown = check.rect & cell.rect;
    // The source is in device pixels: a 16-wide box at x=4, cut by a cell starting at x=8, copies
    // 24 pixels from offset 8 at ratio 2.
    if (!shown.isEmpty())
        painter->drawPixmap(shown, checkBox(check, ratio),
                            QRectF(QPointF(shown.topLeft() - check.rect.topLeft()) * ratio,
                                   QSizeF(shown.size()) * ratio));
}

const QPixmap &GridItemDelegate::checkBox(const QStyleOptionViewItem &check, qreal ratio) const
{
    const QWidget *widget = check.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // A look's key covers neither style nor palette, so a change of either empties the cache.
    if (style != m_checkBoxStyle || check.palette.cacheKey() != m_checkBoxPalette) {
        m_checkBoxes.clear();
        m_checkBoxStyle = style;
        m_checkBoxPalette = check.palette.cacheKey();
    }
    // State, colour group, size and ratio together pick one look under a given style and palette.
    const CheckBoxLook look {int(check.state), int(check.palette.currentColorGroup()),
                             check.rect.size(), ratio};
    for (const auto &[drawn, pixmap] : std::as_const(m_checkBoxes)) {
        if (drawn == look)
            return pixmap;
    }

    // Sized in device pixels, with the ratio set so that it paints at the box's logical size.
    QPixmap pixmap(check.rect.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QStyleOptionViewItem atOrigin(check);
    atOrigin.rect.moveTo(0, 0);
    QPainter painter(&pixmap);
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &atOrigin, &painter, widget);
    painter.end();
    // Past 32 looks the whole cache starts over instead of dropping a single entry.
    if (m_checkBoxes.size() >= 32)
        m_checkBoxes.clear();
    m_checkBoxes.append({look, pixmap});
    return m_checkBoxes.constLast().second;
}

void GridItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Without an owner, or while the owner lacks the focus, the option stays as the base class set
    // it.
    if (!m_focusOwner || !m_focusOwner->hasFocus())
        return;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option->widget);
        view && index == view->currentIndex())
        option->state |= QStyle::State_HasFocus;
}

} // namespace OstrelMacroTextMessageUtility
