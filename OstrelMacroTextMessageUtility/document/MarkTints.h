#pragma once

#include <QColor>
#include <QIcon>

class QPalette;

// How the grids show the checks' marks in any palette: tints blended into the palette's own base
// colour, and a sign that does not rest on colour alone.
namespace OstrelMacroTextMessageUtility {

// The background of a marked cell: a warning amber blended into the palette's own base colour,
// so the text keeps its contrast in light and dark palettes alike.
QColor readBackTint(const QPalette &palette);

// The background of the other cells of a marked entry's row: the same amber, lighter, so that
// the entry reads as one and its marked cells stand out within it.
QColor readBackRowTint(const QPalette &palette);

// The background of a "Key" cell the device cannot tell apart: a violet blended into the base,
// told apart from the read-back amber, from the selection's blue and from the plain cells.
QColor combinationTint(const QPalette &palette);

// The sign beside the key of such a cell, so that the mark does not rest on colour alone: a disc
// with an equals sign, light on a dark palette and dark on a light one.
QIcon combinationIcon(const QPalette &palette);

// The frame Find draws around a matching cell, over its tint and sign: a green that stands apart
// from the amber, the violet and the selection's blue, dark on a light palette and light on a dark
// one.
QColor foundCellFrame(const QPalette &palette);

} // namespace OstrelMacroTextMessageUtility
