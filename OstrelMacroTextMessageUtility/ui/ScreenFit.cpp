/*
 * Sizes windows to the screen's available area. fittedSize bounds the design size by the room left
 * once the window frame is taken off. It never goes below the window's minimum size hint, itself
 * bounded by that room. resizeToFit applies that size and pulls a shown window's frame back inside
 * the area. scrollWhenSmallerThan uses the same size to decide whether to move the controls into a
 * scrolling area of the design size.
 */
#include "ScreenFit.h"

#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace OstrelMacroTextMessageUtility::ScreenFit {

namespace {

// Before a window is first shown its frame is unknown: room for a title bar and borders.
constexpr QMargins kTypicalFrame(8, 32, 8, 8);

QMargins frameOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins shown(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    // Until the window is shown its frame is unknown, so kTypicalFrame is returned instead of the
    // measured margins.
    if (!window.isVisible())
        return kTypicalFrame;
    return shown;
}

QRect availableArea(const QWidget &window)
{
    const QScreen *screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QSize fittedSize(const QWidget &window, const QSize &design)
{
    const QRect area = availableArea(window);
    // Without a screen, or with an empty available geometry, the design size is kept as it is.
    if (area.isEmpty())
        return design;
    const QSize room = area.marginsRemoved(frameOf(window)).size();
    // Example: design 1000x800, room 1200x700, minimum hint 400x750. boundedTo gives 1000x700; the
    // hint bounded to the room is 400x700; expandedTo leaves 1000x700.
    return design.boundedTo(room).expandedTo(window.minimumSizeHint().boundedTo(room));
}

void resizeToFit(QWidget &window, const QSize &design)
{
    const QSize size = fittedSize(window, design);
    window.resize(size);
    const QRect area = availableArea(window);
    if (area.isEmpty() || !window.isVisible())
        return;
    // A frame that reaches past the area's edge moves back inside it.
    QRect frame = window.frameGeometry();
    // Right and bottom move first, then left and top, so a frame larger than the area ends aligned
    // to the area's top-left corner.
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    window.move(frame.topLeft());
}

void scrollWhenSmallerThan(QWidget &window, const QSize &design)
{
    // Where the design fits, the window keeps its own layout and nothing is moved.
    if (fittedSize(window, design) == design)
        return;
    QWidget *focused = window.focusWidget();
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("designArea"));
    content->setFixedSize(design);
    // Only direct children move. Each keeps its geometry inside the fixed-size content and its
    // hidden state, since reparenting a widget hides it.
    const QList<QWidget *> controls = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        const QRect place = control->geometry();
        const bool hidden = control->isHidden();
        control->setParent(content);
        control->setGeometry(place);
        control->setVisible(!hidden);
    }
    auto *scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("designScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    if (focused)
        focused->setFocus();
}

} // namespace OstrelMacroTextMessageUtility::ScreenFit
