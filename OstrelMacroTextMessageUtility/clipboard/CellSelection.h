#pragma once

#include "model/CellRect.h"

#include <optional>
#include <span>

namespace OstrelMacroTextMessageUtility {

// The smallest block holding every valid cell of the selection (cells outside the table are
// ignored); nullopt when none is valid. Its top-left is where Paste starts.
std::optional<CellRect> boundingRect(std::span<const Cell> selection);

// How many distinct valid cells the selection holds.
std::size_t validCellCount(std::span<const Cell> selection);

// Whether the selection's valid cells are every cell of their bounding block (a cell selected
// twice counts once, cells outside the table are ignored); false when none is valid.
bool isOneBlock(std::span<const Cell> selection);

} // namespace OstrelMacroTextMessageUtility
