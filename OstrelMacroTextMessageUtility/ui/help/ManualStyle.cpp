#include "ManualStyle.h"

#include "ui/desktop/ReadableColours.h"

#include <QPalette>
#include <QRegularExpression>

namespace OstrelMacroTextMessageUtility {

namespace {

using ReadableColours::contrastRatio;

constexpr qreal kReadable = 4.5;

// A text colour of the sheet: kept if it reads on the page's base, else the palette's text.
QColor textColour(const QColor &own, const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    return contrastRatio(own, base) >= kReadable ? own
                                                 : palette.color(QPalette::Active, QPalette::Text);
}

// A background of the sheet (table headers, examples, notes): kept if the palette's text reads
// on it, else the palette's alternate base, else its base.
QColor backgroundColour(const QColor &own, const QPalette &palette)
{
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    if (contrastRatio(own, text) >= kReadable)
        return own;
    return ReadableColours::readableBackground(
        palette, palette.color(QPalette::Active, QPalette::AlternateBase));
}

// Every size in points, times the font's scale.
QString scaledFontSizes(const QString &sheet, double fontScale)
{
    static const QRegularExpression sizeRule(
        QStringLiteral(R"((?<![-\w])(font-size\s*:\s*)([0-9]+(?:\.[0-9]+)?)pt)"));
    QString scaled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &rule : sizeRule.globalMatch(sheet)) {
        scaled += QStringView(sheet).mid(done, rule.capturedStart(2) - done);
        scaled += QString::number(rule.captured(2).toDouble() * fontScale, 'g', 4);
        done = rule.capturedEnd(2);
    }
    scaled += QStringView(sheet).mid(done);
    return scaled;
}

} // namespace

QByteArray manualStyleSheetFor(const QByteArray &styleSheet, const QPalette &palette,
                               double fontScale)
{
    // Every "color:" and "background-color:" with a #rrggbb value, replaced one by one.
    static const QRegularExpression colourRule(
        QStringLiteral(R"((?<![-\w])(background-color|color)\s*:\s*(#[0-9A-Fa-f]{6}))"));
    const QString sheet = fontScale == 1.0
        ? QString::fromUtf8(styleSheet)
        : scaledFontSizes(QString::fromUtf8(styleSheet), fontScale);
    QString shown;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &rule : colourRule.globalMatch(sheet)) {
        const QColor own(rule.captured(2));
        const QColor colour = rule.captured(1) == u"color" ? textColour(own, palette)
                                                           : backgroundColour(own, palette);
        shown += QStringView(sheet).mid(done, rule.capturedStart(2) - done);
        shown += colour.name();
        done = rule.capturedEnd(2);
    }
    shown += QStringView(sheet).mid(done);
    // Links in the palette's link colour, kept readable on the page.
    const QColor link
        = ReadableColours::readableOn(palette.color(QPalette::Active, QPalette::Link),
                                      palette.color(QPalette::Active, QPalette::Base),
                                      palette.color(QPalette::Active, QPalette::Text));
    shown += QStringLiteral("\na { color: %1; }\n").arg(link.name());
    return shown.toUtf8();
}

} // namespace OstrelMacroTextMessageUtility
