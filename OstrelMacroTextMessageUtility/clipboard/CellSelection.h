#pragma once

#include "model/CellRect.h"

#include <optional>
#include <span>

namespace OstrelMacroTextMessageUtility {

// The smallest block holding every valid cell of the selection (cells outside the table are
// ignored); nullopt when none is valid. Its top-left is where Paste starts.
std::optional<CellRect> boundingRect(std::span<const Cell> selection);

} // namespace OstrelMacroTextMessageUtility
