#pragma once

#include "model/CellRect.h"
#include "model/RecordTable.h"

namespace OstrelMacroTextMessageUtility {

// A block of cells of one of the document's tables: what a step changed.
struct TableArea
{
    TableId table = TableId::Macros;
    CellRect cells;
    friend bool operator==(const TableArea &, const TableArea &) = default;
};

} // namespace OstrelMacroTextMessageUtility
