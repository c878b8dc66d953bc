/*
 * Holds one table's block of fields before and after a change and writes one or the other into the
 * ShownDocument on Redo and Undo; fieldEdit builds the one-cell case from the shown table.
 */
#include "FieldBlockCommand.h"

#include "ShownDocument.h"

namespace OstrelMacroTextMessageUtility {

FieldBlockCommand::FieldBlockCommand(ShownDocument &document, TableId table, FieldBlock before,
                                     FieldBlock after, const QString &name)
    : DocumentStep(name), m_document(document), m_table(table), m_before(std::move(before)),
      m_after(std::move(after))
{
    // A change that leaves every cell looking as it did is no step.
    setObsolete(sameAsShown(m_document.document().table(m_table), m_before, m_after));
}

std::unique_ptr<FieldBlockCommand>
FieldBlockCommand::fieldEdit(ShownDocument &document, TableId table, Cell cell, FieldValue value)
{
    const CellRect area {cell, cell};
    // before is read from the shown table now, so fieldEdit must be called before the new value is
    // put in.
    FieldBlock before = takeFields(document.document().table(table), area);
    const QString name = QString::fromStdU16String(
        editStepName({table, cell.row, static_cast<Column>(cell.column)}));
    return std::make_unique<FieldBlockCommand>(document, table, std::move(before),
                                               FieldBlock {area, {std::move(value)}}, name);
}

void FieldBlockCommand::undo()
{
    m_document.putFields(m_table, m_before);
}

void FieldBlockCommand::redo()
{
    m_document.putFields(m_table, m_after);
}

QList<TableArea> FieldBlockCommand::changedAreas() const
{
    // Only the after block's area is reported; before covers the same cells.
    return {{m_table, m_after.area}};
}

} // namespace OstrelMacroTextMessageUtility
