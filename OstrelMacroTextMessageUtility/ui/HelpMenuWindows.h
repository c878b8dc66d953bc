#pragma once

#include <QString>

QT_BEGIN_NAMESPACE
class QPushButton;
class QRect;
class QSize;
class QWidget;
QT_END_NAMESPACE

// What the About and Release Notes windows share.
namespace OstrelMacroTextMessageUtility::HelpMenuWindows {

// Name, title, size and no icon. The window stands beside the main window: closing the main
// window still ends the program.
void setUpWindow(QWidget &window, const QString &objectName, const QString &title,
                 const QSize &size);

// The window's "Close" button: placed, closing the window, first in the tab order before `next`
// and focused. Set up last: the window then fits itself to its screen.
void setUpCloseButton(QPushButton &button, const QString &objectName, const QRect &geometry,
                      QWidget *next);

// A new window of this kind, shown, that deletes itself when closed.
template<typename Window> Window *openNew()
{
    auto *window = new Window();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

} // namespace OstrelMacroTextMessageUtility::HelpMenuWindows
