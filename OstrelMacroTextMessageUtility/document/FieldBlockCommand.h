#pragma once

#include "DocumentStep.h"

#include "model/FieldBlock.h"

#include <memory>

namespace OstrelMacroTextMessageUtility {

// Sets a block of fields of one table: Redo writes the values after the change, Undo the ones
// before it. Any change of cells in place is one of these (a cell edit, a paste, a clear), named
// as the Edit menu shows it. A change that changes nothing shown is obsolete: the stack drops it.
class FieldBlockCommand final : public DocumentStep
{
public:
    // Both blocks cover the same cells; after holds values the table takes.
    FieldBlockCommand(RecordTableModel &model, FieldBlock before, FieldBlock after,
                      const QString &name);

    // One field set to a value the table takes, named after the field: an edit in a grid cell.
    static std::unique_ptr<FieldBlockCommand> fieldEdit(RecordTableModel &model, Cell cell,
                                                        FieldValue value);

    void undo() override;
    void redo() override;
    QList<Area> changedAreas() const override;

private:
    void put(const FieldBlock &block);

    RecordTableModel &m_model;
    FieldBlock m_before;
    FieldBlock m_after;
};

} // namespace OstrelMacroTextMessageUtility
