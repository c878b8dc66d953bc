#pragma once

#include "DocumentStep.h"

#include "model/FieldBlock.h"

#include <memory>

namespace OstrelMacroTextMessageUtility {

class ShownDocument;

// Sets a block of fields of one table: Redo writes the values after the change, Undo the ones
// before it. Any change of cells in place is one of these (a cell edit, a paste, a clear), named
// as the Edit menu shows it. A change that changes nothing shown is obsolete: the stack drops it.
class FieldBlockCommand final : public DocumentStep
{
public:
    // Both blocks cover the same cells; after holds values the table takes.
    FieldBlockCommand(ShownDocument &document, TableId table, FieldBlock before, FieldBlock after,
                      const QString &name);

    // One field set to a value the table takes, named after the field: an edit in a grid cell.
    static std::unique_ptr<FieldBlockCommand> fieldEdit(ShownDocument &document, TableId table,
                                                        Cell cell, FieldValue value);

    void undo() override;
    void redo() override;
    QList<TableArea> changedAreas() const override;

private:
    ShownDocument &m_document;
    TableId m_table;
    FieldBlock m_before;
    FieldBlock m_after;
};

} // namespace OstrelMacroTextMessageUtility
