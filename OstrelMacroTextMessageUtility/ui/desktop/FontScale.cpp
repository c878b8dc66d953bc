#include "FontScale.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace OstrelMacroTextMessageUtility {

namespace {

constexpr double kDesignLetterWidth = 8.0;
constexpr double kDesignLineSpacing = 16.0;
// The dots per inch the design's pixel numbers are drawn for.
constexpr double kDesignDpi = 96.0;

} // namespace

FontScale FontScale::of(const QFont &font)
{
    // Measuring the letters costs more than the rest of a grid's column set-up, and every column,
    // row and window asks with the same font: the last answer is kept.
    static QString measuredFont;
    static FontScale measured;
    if (const QString key = font.key(); key != measuredFont) {
        const QString letters
            = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const QFontMetricsF metrics(font);
        const double average = metrics.horizontalAdvance(letters) / double(letters.size());
        measured.x = std::max(1.0, average / kDesignLetterWidth);
        measured.y = std::max(1.0, metrics.lineSpacing() / kDesignLineSpacing);
        const QScreen *screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInchY() : kDesignDpi;
        measured.points = std::max(1.0, measured.y * kDesignDpi / std::max(dpi, kDesignDpi));
        measuredFont = key;
    }
    return measured;
}

FontScale FontScale::ofApplication()
{
    return of(QApplication::font());
}

int FontScale::width(int design) const
{
    return int(std::lround(design * x));
}

int FontScale::height(int design) const
{
    return int(std::lround(design * y));
}

QPoint FontScale::point(QPoint design) const
{
    return {width(design.x()), height(design.y())};
}

QSize FontScale::size(QSize design) const
{
    return {width(design.width()), height(design.height())};
}

QRect FontScale::rect(const QRect &design) const
{
    return {point(design.topLeft()), size(design.size())};
}

} // namespace OstrelMacroTextMessageUtility
