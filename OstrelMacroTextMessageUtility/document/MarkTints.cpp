#include "MarkTints.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace OstrelMacroTextMessageUtility {

namespace {

QColor blendOver(const QColor &base, const QColor &colour, qreal share)
{
    return QColor::fromRgbF(base.redF() + (colour.redF() - base.redF()) * share,
                            base.greenF() + (colour.greenF() - base.greenF()) * share,
                            base.blueF() + (colour.blueF() - base.blueF()) * share);
}

QColor amberOver(const QColor &base, qreal share)
{
    return blendOver(base, QColor(255, 160, 0), share);
}

bool isLight(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Base).lightnessF() > 0.5;
}

} // namespace

QColor readBackTint(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    // Lighter bases take more of the amber: a light palette needs more to show it, a dark one
    // loses its text contrast sooner.
    return amberOver(base, base.lightnessF() > 0.5 ? 0.35 : 0.3);
}

QColor readBackRowTint(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    return amberOver(base, base.lightnessF() > 0.5 ? 0.12 : 0.1);
}

QColor combinationTint(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    return blendOver(base, QColor(150, 80, 255), isLight(palette) ? 0.3 : 0.35);
}

QColor foundCellFrame(const QPalette &palette)
{
    return isLight(palette) ? QColor(0x00, 0x80, 0x3c) : QColor(0x6c, 0xf0, 0xa4);
}

QIcon combinationIcon(const QPalette &palette)
{
    // Dark on light, light on dark: the sign keeps its contrast with the tint under it.
    const bool light = isLight(palette);
    const QColor disc = light ? QColor(0x55, 0x22, 0xaa) : QColor(0xd8, 0xc8, 0xff);
    const QColor sign = light ? QColor(Qt::white) : QColor(0x22, 0x11, 0x44);
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
        // The equals sign: two bars across the disc's middle.
        const qreal unit = size / 16.0;
        painter.setBrush(sign);
        painter.drawRect(QRectF(4 * unit, 5 * unit, 8 * unit, 2 * unit));
        painter.drawRect(QRectF(4 * unit, 9 * unit, 8 * unit, 2 * unit));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace OstrelMacroTextMessageUtility
