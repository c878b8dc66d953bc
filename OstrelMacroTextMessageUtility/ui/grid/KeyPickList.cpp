#include "KeyPickList.h"

#include "model/KeyTable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace OstrelMacroTextMessageUtility {

void KeyPickList::attachToOpenList()
{
    // Key presses reach the open list's view, or the list's window when the view lacks focus.
    view()->installEventFilter(this);
    if (QWidget *container = view()->parentWidget())
        container->installEventFilter(this);
}

void KeyPickList::keyPressEvent(QKeyEvent *event)
{
    if (!clear(event) && !enter(event) && !search(event))
        QComboBox::keyPressEvent(event);
}

bool KeyPickList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (clear(key) || enter(key) || search(key))
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

bool KeyPickList::clear(const QKeyEvent *event)
{
    if ((event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace)
        || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    m_cleared = true;
    if (view()->isVisible())
        hidePopup();
    setCurrentIndex(-1);
    emit cleared();
    return true;
}

bool KeyPickList::enter(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
        return false;
    if (view()->isVisible()) {
        if (const QModelIndex highlighted = view()->currentIndex(); highlighted.isValid())
            setCurrentIndex(highlighted.row());
        hidePopup();
    }
    emit entered(modifiers == Qt::ShiftModifier);
    return true;
}

bool KeyPickList::search(const QKeyEvent *event)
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

} // namespace OstrelMacroTextMessageUtility
