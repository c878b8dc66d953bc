#include "Commands.h"
#include "documentjson/DocumentJson.h"

#include "fileio/MacroFileOpen.h"

namespace OstrelMacroTextMessageUtility::Tool {

int runRead(const QStringList &args)
{
    if (args.size() != 1)
        return usageError(QStringLiteral("read takes one FILE"));
    Document document;
    const OpenOutcome outcome = openMacroFileAt(args.at(0), document);
    if (!outcome.error.isEmpty()) {
        printError(outcome.error);
        return kExitIoError;
    }
    if (const int status = writeOutput(documentToJson(document)); status != kExitOk)
        return status;
    if (const std::u16string cut = contentsCutNote(outcome.summary); !cut.empty())
        printError(QStringLiteral("note: %1.").arg(QString::fromStdU16String(cut)));
    return kExitOk;
}

} // namespace OstrelMacroTextMessageUtility::Tool
