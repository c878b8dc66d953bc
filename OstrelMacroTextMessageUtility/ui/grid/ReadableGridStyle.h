#pragma once

#include <QColor>
#include <QProxyStyle>

class QPalette;

namespace OstrelMacroTextMessageUtility {

// The desktop's style, with the grid lines and the check boxes' frames kept apart from the cells
// under them (at least 3:1) in any palette. Some styles draw both a shade away from the window
// colour, which a dark palette's cells nearly match: there an unticked box and the lines between
// cells would vanish. Where the style's own colours hold, the grid looks as the style draws it.
class ReadableGridStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The least contrast of a line or a frame against the cells, as for any control's outline.
    static constexpr double kLeastContrast = 3.0;

    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

    // A line or frame colour for cells of the palette's base: `own` where it stands out enough,
    // else `own` moved towards the palette's text just far enough.
    static QColor readableLine(const QColor &own, const QPalette &palette);

private:
    // Whether the style's own frame of a check box this size stands out on the cells.
    bool frameStandsOut(const QStyleOption &option, const QWidget *widget) const;
};

} // namespace OstrelMacroTextMessageUtility
