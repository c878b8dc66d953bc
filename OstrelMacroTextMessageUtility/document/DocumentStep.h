#pragma once

#include "TableArea.h"

#include <QList>
#include <QUndoCommand>

namespace OstrelMacroTextMessageUtility {

// One change of the document on the Undo and Redo stack. It says which cells it changes, so
// that Undo and Redo can show them to the user.
class DocumentStep : public QUndoCommand
{
public:
    using QUndoCommand::QUndoCommand;

    // At most one block per table: the smallest block holding every field the step changes.
    virtual QList<TableArea> changedAreas() const = 0;
};

} // namespace OstrelMacroTextMessageUtility
