#pragma once

#include <QColor>

class QPalette;

namespace OstrelMacroTextMessageUtility::ReadableColours {

// The contrast ratio of two colours as accessibility guidelines measure it: 1 (the same) to 21
// (black on white). Text needs at least 4.5.
double contrastRatio(const QColor &a, const QColor &b);

// The background for text in the palette's Text colour: `preferred` where the text stays readable
// on it, else the palette's Base, which every palette pairs with its Text.
QColor readableBackground(const QPalette &palette, const QColor &preferred);

} // namespace OstrelMacroTextMessageUtility::ReadableColours
