#include "Commands.h"
#include "GridCommand.h"

#include "clipboard/CellCopy.h"

#include <cstdio>

namespace OstrelMacroTextMessageUtility::Tool {

int runCopy(const QStringList &args)
{
    Document document;
    int status = kExitOk;
    const std::optional<GridArguments> arguments = loadGridCommand(args, false, document, status);
    if (!arguments)
        return status;
    const std::optional<std::u16string> text
        = copyCells(document.table(arguments->grid), arguments->selection);
    if (!text)
        return usageError(QStringLiteral("the selection holds no cell to copy"));
    const QByteArray bytes = QString::fromStdU16String(*text).toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    return std::fflush(stdout) == 0 ? kExitOk : kExitIoError;
}

} // namespace OstrelMacroTextMessageUtility::Tool
