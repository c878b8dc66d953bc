/*
 * Compares two documents over every record position of both tables, either exactly or as shown,
 * and clears both tables together.
 */
#include "Document.h"

namespace OstrelMacroTextMessageUtility {

void Document::ClearDataTables()
{
    macrosDataTable.clear();
    textMessagesDataTable.clear();
}

bool operator==(const Document &a, const Document &b)
{
    // The first position that differs in either table ends the comparison.
    for (int position = 0; position < kRecordCount; ++position) {
        if (a.macrosDataTable.record(position) != b.macrosDataTable.record(position)
            || a.textMessagesDataTable.record(position) != b.textMessagesDataTable.record(position))
            return false;
    }
    return true;
}

bool sameAsShown(const Document &a, const Document &b)
{
    for (int position = 0; position < kRecordCount; ++position) {
        // Uses the per-record as-shown test, so unset and default values that look alike do not
        // count as a difference.
        if (!sameAsShown(a.macrosDataTable.record(position), b.macrosDataTable.record(position))
            || !sameAsShown(a.textMessagesDataTable.record(position),
                            b.textMessagesDataTable.record(position)))
            return false;
    }
    return true;
}

} // namespace OstrelMacroTextMessageUtility
