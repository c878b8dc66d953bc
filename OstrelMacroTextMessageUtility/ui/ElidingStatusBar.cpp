/*
 * Status bar that shortens its message with an ellipsis to the room left of its permanent widgets,
 * instead of drawing it under them. The full message stays reachable: always as the accessible
 * description, and as the tooltip when it is shortened. describe() runs again whenever the
 * message, the layout or the size changes, since each can change the room.
 */
#include "ElidingStatusBar.h"

#include <QEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStyleOption>

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

namespace {

// The margins QStatusBar leaves around its message.
constexpr int kLeftMargin = 6;
constexpr int kRightMargin = 12;
constexpr int kGap = 2;

} // namespace

ElidingStatusBar::ElidingStatusBar(QWidget *parent) : QStatusBar(parent)
{
    connect(this, &QStatusBar::messageChanged, this, &ElidingStatusBar::describe);
}

QRect ElidingStatusBar::messageRoom() const
{
    // The right edge stops at the leftmost visible child, less a 2-pixel gap unless that child is
    // the size grip. With width 400 and a label at x 300, the room runs from 6 to 298, a width of
    // 292.
    int right = width() - kRightMargin;
    const QList<QWidget *> parts = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *part : parts) {
        if (part->isVisible() && !part->isWindow())
            right = std::min(right, part->x() - (qobject_cast<const QSizeGrip *>(part) ? 0 : kGap));
    }
    // A crowded bar gives a width of 0 rather than a negative one.
    return QRect(kLeftMargin, 0, std::max(0, right - kLeftMargin), height());
}

QString ElidingStatusBar::shownMessage() const
{
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, messageRoom().width());
}

void ElidingStatusBar::describe()
{
    const QString message = currentMessage();
    setAccessibleDescription(message);
    // The tooltip is cleared when the whole message fits, so it appears only for a shortened
    // message.
    setToolTip(shownMessage() == message ? QString() : message);
}

bool ElidingStatusBar::event(QEvent *event)
{
    // The base class handles the event first, so the children have their new places when describe
    // measures.
    const bool handled = QStatusBar::event(event);
    // A lasting note came or went: the room for the message changed.
    if (event->type() == QEvent::LayoutRequest)
        describe();
    return handled;
}

void ElidingStatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    describe();
}

void ElidingStatusBar::paintEvent(QPaintEvent *event)
{
    // With no message QStatusBar paints as usual; only a message needs the shortened text.
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // As QStatusBar draws itself with a message, but the message shortened to its room.
    QPainter painter(this);
    QStyleOption panel;
    panel.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &panel, &painter, this);
    const QList<QWidget *> parts = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *part : parts) {
        // Hidden children, windows and the size grip get no item frame.
        if (!part->isVisible() || part->isWindow() || qobject_cast<QSizeGrip *>(part))
            continue;
        QStyleOption frame(0);
        // Each item's frame is drawn 2 pixels wider on each side and 1 pixel taller above and
        // below.
        frame.rect = part->geometry().adjusted(-2, -1, 2, 1);
        frame.palette = palette();
        frame.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, part);
    }
    painter.setPen(palette().windowText().color());
    // The message is drawn in the same room and the same shortened form that describe uses for its
    // tooltip test.
    painter.drawText(messageRoom(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     shownMessage());
}

} // namespace OstrelMacroTextMessageUtility
