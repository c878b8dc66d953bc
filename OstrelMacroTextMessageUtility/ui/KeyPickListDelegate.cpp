#include "KeyPickListDelegate.h"

#include "model/KeyTable.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>

namespace OstrelMacroTextMessageUtility {

namespace {

constexpr int kArrowWidth = 16;

// A closed or open pick list that finds a key by the first letters of its name, spaces included
// ("Keypad 5"), or of any word in it ("F1" finds "Keyboard F1"). Keys typed further apart than
// the platform's keyboard input interval start a new search.
class KeyPickList : public QComboBox
{
public:
    explicit KeyPickList(QWidget *parent) : QComboBox(parent) { }

    void attachToOpenList()
    {
        // Key presses reach the open list's view, or the list's window when the view lacks focus.
        view()->installEventFilter(this);
        if (QWidget *container = view()->parentWidget())
            container->installEventFilter(this);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!search(event))
            QComboBox::keyPressEvent(event);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != this && event->type() == QEvent::KeyPress
            && search(static_cast<QKeyEvent *>(event)))
            return true;
        return QComboBox::eventFilter(watched, event);
    }

private:
    bool search(const QKeyEvent *event)
    {
        const QString text = event->text();
        if (text.isEmpty() || !text.at(0).isPrint()
            || (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
            return false;
        const bool continuing
            = m_typing.isValid() && m_typing.elapsed() < QApplication::keyboardInputInterval();
        // A space that starts nothing opens the list, as in any other combo box.
        if (!continuing && text == QStringLiteral(" "))
            return false;
        m_typed = continuing ? m_typed + text : text;
        m_typing.start();
        if (const std::optional<std::size_t> found = keyIndexByTyping(m_typed.toStdU16String())) {
            const int row = int(*found);
            setCurrentIndex(row);
            if (view()->isVisible())
                view()->setCurrentIndex(model()->index(row, modelColumn(), rootModelIndex()));
        }
        return true;
    }

    QString m_typed;
    QElapsedTimer m_typing;
};

// The names as the pick lists show them, converted once for every window.
const QStringList &keyNames()
{
    static const QStringList names = [] {
        QStringList all;
        all.reserve(qsizetype(keyCodeDropDown.size()));
        for (const keyCode &entry : keyCodeDropDown)
            all.append(QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size())));
        return all;
    }();
    return names;
}

} // namespace

int KeysTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(keyCodeDropDown.size());
}

int KeysTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant KeysTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (index.column() == keysCodeColumn)
        return int(keyCodeDropDown[std::size_t(index.row())].code);
    return keyNames().at(index.row());
}

QVariant KeysTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == keysCodeColumn)
        return QStringLiteral("Code");
    if (section == keysKeyColumn)
        return QStringLiteral("Key");
    return {};
}

KeyPickListDelegate::KeyPickListDelegate(QAbstractItemModel *keysDataTable, QObject *parent)
    : QStyledItemDelegate(parent), m_keys(keysDataTable)
{ }

QWidget *KeyPickListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &) const
{
    auto *combo = new KeyPickList(parent);
    combo->setModel(m_keys);
    combo->setModelColumn(keysKeyColumn);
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
    return combo;
}

void KeyPickListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const QVariant code = index.data(Qt::EditRole);
    std::optional<std::size_t> entry;
    if (code.isValid())
        entry = keyIndexOf(std::uint8_t(code.toInt()));
    const int row = entry ? int(*entry) : -1;
    // An unset key or a code without an entry selects no name; the latter still shows its text.
    combo->setPlaceholderText(row < 0 ? index.data(Qt::DisplayRole).toString() : QString());
    combo->setCurrentIndex(row);
}

void KeyPickListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo || combo->currentIndex() < 0)
        return;
    const int code = keyCodeDropDown[std::size_t(combo->currentIndex())].code;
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
