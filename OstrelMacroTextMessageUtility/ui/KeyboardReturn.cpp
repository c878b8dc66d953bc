#include "KeyboardReturn.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace OstrelMacroTextMessageUtility {

KeyboardReturn::KeyboardReturn(QWidget *mainWindow, const QList<QWidget *> &homes)
    : QObject(mainWindow), m_window(mainWindow), m_homes(homes)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (QWidget *home = homeOf(now))
            m_last = home;
    });
    qApp->installEventFilter(this);
}

QWidget *KeyboardReturn::homeOf(QWidget *widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        if (m_homes.contains(widget))
            return widget;
    }
    return nullptr;
}

bool KeyboardReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Hide || !watched->isWidgetType() || watched == m_window)
        return false;
    const auto *window = static_cast<QWidget *>(watched);
    const Qt::WindowType type = window->windowType();
    // Menus and tooltips are left to Qt, which gives the keyboard back as they close.
    if (window->isWindow() && (type == Qt::Dialog || type == Qt::Window) && !m_pending) {
        m_pending = true;
        // Once the window is gone and whatever closing it set off has run.
        QTimer::singleShot(0, this, &KeyboardReturn::comeBack);
    }
    return false;
}

void KeyboardReturn::comeBack()
{
    m_pending = false;
    if (!m_window->isVisible() || m_window->isMinimized() || QApplication::activeModalWidget()
        || QApplication::activePopupWidget())
        return;
    // Another window of the program that is still open keeps the keyboard.
    const QWidget *active = QApplication::activeWindow();
    if (active && active != m_window && active->isVisible())
        return;
    // The desktop gave the main window the keyboard while a popup was still open (a file dialog's
    // completion list, closed with the dialog): Qt ignores that change then, and the program would
    // stay without an active window, its keys reaching no widget.
    if (!active && QGuiApplication::focusWindow() == m_window->windowHandle()) {
        QApplication::setActiveWindow(m_window);
        active = m_window;
    }
    if (!homeOf(m_window->focusWidget())) {
        QWidget *home = m_last ? m_last.data() : m_homes.value(0);
        if (home)
            home->setFocus(Qt::OtherFocusReason);
    }
    if (active != m_window)
        m_window->activateWindow();
}

} // namespace OstrelMacroTextMessageUtility
