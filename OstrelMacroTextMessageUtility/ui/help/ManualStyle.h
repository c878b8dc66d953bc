#pragma once

#include <QByteArray>

QT_BEGIN_NAMESPACE
class QPalette;
QT_END_NAMESPACE

namespace OstrelMacroTextMessageUtility {

// The manual's style sheet as the help window shows it in `palette`: the page's own colours are
// kept where they read well on the palette (a contrast of at least 4.5:1 with the text on them or
// the base under them), and replaced by the palette's own colours where they do not, so the
// manual reads on a dark desktop as on a light one. Links take the palette's link colour, made
// readable on the base where it is not. Every font size in points is multiplied by `fontScale`,
// so the pages grow with the desktop's font as the window's other text does.
QByteArray manualStyleSheetFor(const QByteArray &styleSheet, const QPalette &palette,
                               double fontScale = 1.0);

} // namespace OstrelMacroTextMessageUtility
