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

// A text colour on `background`: `preferred` where it reads there, else `preferred` blended towards
// `fallback` (a text colour the palette pairs with that background) just far enough to read. Links
// keep a trace of their colour where a palette's own link colour is lost on its background, as
// Windows' blue is on a dark contrast theme. `least`: the contrast to reach, text's by default (a
// line or a control's frame needs 3).
QColor readableOn(const QColor &preferred, const QColor &background, const QColor &fallback,
                  double least = 4.5);

} // namespace OstrelMacroTextMessageUtility::ReadableColours
