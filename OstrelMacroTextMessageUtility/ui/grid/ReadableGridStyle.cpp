/*
 * Wraps a base style so grid lines and unticked check box frames keep at least kLeastContrast
 * against the palette's Base colour. styleHint swaps the grid-line colour. drawPrimitive draws the
 * base check indicator, then adds an outline when frameStandsOut, which renders the unticked box
 * offscreen and measures every pixel, finds none that reaches the threshold.
 */
#include "ReadableGridStyle.h"

#include "ui/desktop/ReadableColours.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

QColor ReadableGridStyle::readableLine(const QColor &own, const QPalette &palette)
{
    return ReadableColours::readableOn(own, palette.color(QPalette::Base),
                                       palette.color(QPalette::Text), kLeastContrast);
}

int ReadableGridStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                 QStyleHintReturn *returnData) const
{
    const int given = QProxyStyle::styleHint(hint, option, widget, returnData);
    if (hint != SH_Table_GridLineColor || !option)
        return given;
    // The hint carries the colour as packed RGBA in an int, so it is unpacked here and repacked on
    // return.
    const QColor own = QColor::fromRgba(static_cast<QRgb>(given));
    return static_cast<int>(readableLine(own, option->palette).rgba());
}

bool ReadableGridStyle::frameStandsOut(const QStyleOption &option, const QWidget *widget) const
{
    // Drawn unticked on the cells' colour, as the style draws it: some pixel of it must stand out.
    const QColor base = option.palette.color(QPalette::Base);
    QImage box(option.rect.size().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    box.fill(base);
    QStyleOption unticked(option);
    unticked.rect = box.rect();
    // Only the unticked look is measured; a tick or partial mark could stand out while the empty
    // frame does not.
    unticked.state = (unticked.state & ~(State_On | State_NoChange)) | State_Off;
    {
        QPainter painter(&box);
        QProxyStyle::drawPrimitive(PE_IndicatorItemViewItemCheck, &unticked, &painter, widget);
    }
    // 1.0 is the ratio of a colour with itself, so an image left plain Base fails the test.
    double most = 1.0;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x)
            most = std::max(most, ReadableColours::contrastRatio(box.pixelColor(x, y), base));
    }
    return most >= kLeastContrast;
}

void ReadableGridStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                      QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorItemViewItemCheck || !option || frameStandsOut(*option, widget))
        return;
    // The style's frame is lost on the cells: a frame that reads goes over it.
    const QColor frame = readableLine(option->palette.color(QPalette::Mid), option->palette);
    painter->save();
    // Without antialiasing the one-pixel cosmetic pen stays a single solid colour instead of being
    // blended towards the cells.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(frame, 0));
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace OstrelMacroTextMessageUtility
