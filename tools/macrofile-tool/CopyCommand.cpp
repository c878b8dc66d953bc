#include "Commands.h"
#include "GridCommand.h"

#include "clipboard/CellCopy.h"

namespace OstrelMacroTextMessageUtility::Tool {

int runCopy(const QStringList &args)
{
    Document document;
    int status = kExitOk;
    const std::optional<GridArguments> arguments = loadGridCommand(args, false, document, status);
    if (!arguments)
        return status;
    // As in the program: Copy takes one block of cells, and a selection with gaps copies nothing.
    if (const std::optional<std::u16string> refusal
        = copyRefusal(arguments->grid, arguments->selection))
        return usageError(QString::fromStdU16String(*refusal));
    const std::optional<std::u16string> text
        = copyCells(document.table(arguments->grid), arguments->selection);
    if (!text)
        return usageError(QStringLiteral("the selection holds no cell to copy"));
    return writeOutput(QString::fromStdU16String(*text).toUtf8());
}

} // namespace OstrelMacroTextMessageUtility::Tool
