#include "CellSelection.h"

namespace OstrelMacroTextMessageUtility {

std::optional<CellRect> boundingRect(std::span<const Cell> selection)
{
    std::optional<CellRect> rect;
    for (const Cell cell : selection) {
        if (!isValidCell(cell))
            continue;
        if (rect)
            rect->include(cell);
        else
            rect = CellRect {cell, cell};
    }
    return rect;
}

} // namespace OstrelMacroTextMessageUtility
