#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QFont;

namespace OstrelMacroTextMessageUtility {

// How much larger than the design's the font is. Every window is drawn for a font whose letters
// are 8 units wide on average and whose lines are 16 units apart: a larger font makes every
// design width, position and size larger by as much, across (x) and down (y). At the design font,
// or a smaller one, both ratios are 1 and every design number holds as it is.
struct FontScale
{
    double x = 1.0;
    double y = 1.0;
    // For sizes given in points: as y, less what the screen's dots per inch already add to every
    // point size (a font made larger by a higher DPI setting grows the captions by itself).
    double points = 1.0;

    // The ratios of this font; measured once per font, as both grids and every window ask.
    static FontScale of(const QFont &font);
    // The ratios of the application's font, which every window uses.
    static FontScale ofApplication();

    int width(int design) const;
    int height(int design) const;
    QPoint point(QPoint design) const;
    QSize size(QSize design) const;
    QRect rect(const QRect &design) const;
    // A font's point size grows with the lines.
    double pointSize(double design) const { return design * points; }

    bool isDesign() const { return x == 1.0 && y == 1.0 && points == 1.0; }
};

} // namespace OstrelMacroTextMessageUtility
