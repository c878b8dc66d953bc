#include "Commands.h"
#include "GridCommand.h"
#include "documentjson/DocumentJson.h"

#include "clipboard/CellPaste.h"

#include <cstdio>

namespace OstrelMacroTextMessageUtility::Tool {

int runPaste(const QStringList &args)
{
    Document document;
    int status = kExitOk;
    const std::optional<GridArguments> arguments = loadGridCommand(args, true, document, status);
    if (!arguments)
        return status;

    // The clipboard as the desktop program would read it: UTF-8 bytes, bad ones as U+FFFD.
    QString clipboard;
    std::optional<std::u16string_view> text;
    if (arguments->clipboardPath) {
        const std::optional<QByteArray> bytes = readInputFile(*arguments->clipboardPath, status);
        if (!bytes)
            return status;
        clipboard = QString::fromUtf8(*bytes);
        text = std::u16string_view(QStringView(clipboard).utf16(), clipboard.size());
    }

    const PasteResult result
        = pasteCells(document.table(arguments->grid), arguments->selection, text);
    // Always UTF-8, like the document: a refused piece may hold any character.
    for (const PasteRefusal &refusal : result.refusals) {
        const QByteArray line = "macrofile-tool: refused: "
            + QString::fromStdU16String(describeRefusal(refusal)).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    }
    // This line stands bare, without the program's name: scripts match it as written.
    if (result.leftOut.rows > 0 || result.leftOut.columns > 0)
        std::fprintf(stderr, "left out: %zu rows, %zu columns\n", result.leftOut.rows,
                     result.leftOut.columns);
    return writeOutput(documentToJson(document));
}

} // namespace OstrelMacroTextMessageUtility::Tool
