#pragma once

#include <QString>

QT_BEGIN_NAMESPACE
class QPushButton;
class QRect;
class QSize;
class QTextDocument;
class QWidget;
QT_END_NAMESPACE

// What the About and Release Notes windows share. Their design sizes, places and font sizes grow
// with a font larger than the design's (FontScale), and the window then fits its screen.
namespace OstrelMacroTextMessageUtility::HelpMenuWindows {

// A control at its design place and size, scaled by the font.
void place(QWidget &control, const QRect &design);
// A design font size, scaled by the font.
double pointSize(double design);
// Every font size in the document grows with the font, as the window does.
void scaleText(QTextDocument &document);

// Name, title, size and no icon. The window stands beside the main window: closing the main
// window still ends the program.
void setUpWindow(QWidget &window, const QString &objectName, const QString &title,
                 const QSize &size);

// How a window smaller than its design (a small screen, a large scale or font) shows its controls.
enum class WhenSmaller {
    // The controls keep their design places in a scrolled area of the design size.
    ScrollTheDesign,
    // The window places its controls itself as its size changes.
    FollowTheWindow,
};

// The window's "Close" button: placed, closing the window, first in the tab order before `next`
// and focused. Set up last: the window then fits itself to its screen.
void setUpCloseButton(QPushButton &button, const QString &objectName, const QRect &geometry,
                      QWidget *next, WhenSmaller whenSmaller = WhenSmaller::ScrollTheDesign);

// A new window of this kind, shown, that deletes itself when closed.
template<typename Window> Window *openNew()
{
    auto *window = new Window();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

} // namespace OstrelMacroTextMessageUtility::HelpMenuWindows
