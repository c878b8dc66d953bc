#include "FieldBlockCommand.h"

#include "RecordTableModel.h"

namespace OstrelMacroTextMessageUtility {

FieldBlockCommand::FieldBlockCommand(RecordTableModel &model, FieldBlock before, FieldBlock after,
                                     const QString &name)
    : DocumentStep(name), m_model(model), m_before(std::move(before)), m_after(std::move(after))
{
    // A change that leaves every cell looking as it did is no step.
    setObsolete(sameAsShown(m_model.table(), m_before, m_after));
}

std::unique_ptr<FieldBlockCommand> FieldBlockCommand::fieldEdit(RecordTableModel &model, Cell cell,
                                                                FieldValue value)
{
    const CellRect area {cell, cell};
    FieldBlock before = takeFields(model.table(), area);
    const QString name = QString::fromStdU16String(
        editStepName({model.table().id(), cell.row, static_cast<Column>(cell.column)}));
    return std::make_unique<FieldBlockCommand>(model, std::move(before),
                                               FieldBlock {area, {std::move(value)}}, name);
}

void FieldBlockCommand::undo()
{
    put(m_before);
}

void FieldBlockCommand::redo()
{
    put(m_after);
}

QList<DocumentStep::Area> FieldBlockCommand::changedAreas() const
{
    return {{&m_model, m_after.area}};
}

void FieldBlockCommand::put(const FieldBlock &block)
{
    putFields(m_model.table(), block);
    m_model.fieldsChanged(block.area.topLeft.row, block.area.topLeft.column,
                          block.area.bottomRight.row, block.area.bottomRight.column);
}

} // namespace OstrelMacroTextMessageUtility
