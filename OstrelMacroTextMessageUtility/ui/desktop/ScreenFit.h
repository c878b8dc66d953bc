#pragma once

#include <QSize>

class QMessageBox;
class QWidget;

// No window opens larger than the free area of its screen (the desktop's panels left out): the
// design size where it fits, smaller where it does not.
namespace OstrelMacroTextMessageUtility::ScreenFit {

// The largest size up to `design` whose frame fits the available area of the window's screen.
QSize fittedSize(const QWidget &window, const QSize &design);

// Resizes the window to fittedSize and keeps its frame inside the available area.
void resizeToFit(QWidget &window, const QSize &design);

// For a window whose controls keep their design places: where the design does not fit, the
// controls go into a scrolled area of the design size, so each of them stays reachable.
void scrollWhenSmallerThan(QWidget &window, const QSize &design);

// For a shown window that belongs beside `other` (the help window beside the main window): its
// frame goes right of the other's frame, else left of it, on the other's screen, narrowed to the
// room there but not below `leastWidth`. Where neither side has that room, it stays where it is,
// inside the screen's free area. False then.
bool placeBeside(QWidget &window, const QWidget &other, int leastWidth);

// For a question about to be asked: its frame stays inside the screen's free area, and where its
// text would make it taller than that area, the text scrolls inside the question, so its buttons
// stay on the screen.
void keepOnScreen(QMessageBox &question);

} // namespace OstrelMacroTextMessageUtility::ScreenFit
