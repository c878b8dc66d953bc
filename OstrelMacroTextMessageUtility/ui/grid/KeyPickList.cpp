#include "KeyPickList.h"

#include "NarrowedKeysModel.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

namespace OstrelMacroTextMessageUtility {

KeyPickList::KeyPickList(QAbstractItemModel *keys, int column, QWidget *parent)
    : QComboBox(parent), m_names(new NarrowedKeysModel(keys, column, this))
{
    setModel(m_names);
}

void KeyPickList::attachToOpenList()
{
    // Key presses reach the open list's view, or the list's window when the view lacks focus.
    view()->installEventFilter(this);
    if (QWidget *container = view()->parentWidget())
        container->installEventFilter(this);
}

void KeyPickList::showEntry(int entry, const QString &cellText)
{
    m_typed.clear();
    m_names->narrow(m_typed);
    m_shownEntry = entry;
    const int row = m_names->rowOf(entry);
    // An unset key or a code without an entry selects no name; the latter still shows its text.
    m_shownText = row < 0 ? cellText : QString();
    setPlaceholderText(m_shownText);
    setCurrentIndex(row);
}

int KeyPickList::chosenEntry() const
{
    if (currentIndex() >= 0 || m_typed.isEmpty())
        return m_names->entryAt(currentIndex());
    const QModelIndex highlighted = view()->currentIndex();
    return m_names->entryAt(highlighted.isValid() ? highlighted.row() : 0);
}

void KeyPickList::keyPressEvent(QKeyEvent *event)
{
    if (!clear(event) && !enter(event) && !search(event))
        QComboBox::keyPressEvent(event);
}

bool KeyPickList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (clear(key) || enter(key) || search(key))
            return true;
        // Tab leaves the cell from the open list as from the closed one, taking the highlighted
        // name.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            hidePopup();
            QCoreApplication::sendEvent(this, key);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

bool KeyPickList::clear(const QKeyEvent *event)
{
    if ((event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace)
        || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    // Backspace takes back typing first, as in any text box.
    if (event->key() == Qt::Key_Backspace && !m_typed.isEmpty()) {
        m_typed.chop(1);
        narrow();
        return true;
    }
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
    if (!m_typed.isEmpty()) {
        // The highlighted name of the narrowed list, or none when no name holds the text.
        setCurrentIndex(m_names->rowOf(chosenEntry()));
    } else if (view()->isVisible()) {
        if (const QModelIndex highlighted = view()->currentIndex(); highlighted.isValid())
            setCurrentIndex(highlighted.row());
    }
    if (view()->isVisible())
        hidePopup();
    emit entered(modifiers == Qt::ShiftModifier);
    return true;
}

bool KeyPickList::search(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint()
        || (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    // A space that starts nothing opens the list, as in any other combo box.
    if (m_typed.isEmpty() && text == QStringLiteral(" "))
        return false;
    m_typed += text;
    narrow();
    return true;
}

void KeyPickList::narrow()
{
    m_names->narrow(m_typed);
    // The box shows the typed text until a name is taken; with nothing typed, the list is whole
    // again and the box shows what the cell holds.
    setPlaceholderText(m_typed.isEmpty() ? m_shownText : m_typed);
    setCurrentIndex(m_typed.isEmpty() ? m_names->rowOf(m_shownEntry) : -1);
    if (m_typed.isEmpty() || m_names->rowCount() == 0) {
        if (view()->isVisible())
            hidePopup();
        return;
    }
    // Shown again, the open list fits the names it now holds.
    showPopup();
    view()->setCurrentIndex(m_names->index(0, 0));
}

} // namespace OstrelMacroTextMessageUtility
