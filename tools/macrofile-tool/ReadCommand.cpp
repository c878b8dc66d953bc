/*
 * Runs the read command. It opens FILE as the desktop program does, prints the document as JSON,
 * and then reports any open notes on stderr as "note:" lines.
 */
#include "Commands.h"
#include "documentjson/DocumentJson.h"

#include "fileio/MacroFileOpen.h"
#include "fileio/OpenNotes.h"

namespace OstrelMacroTextMessageUtility::Tool {

int runRead(const QStringList &args)
{
    if (args.size() != 1)
        return usageError(QStringLiteral("read takes one FILE"));
    // An empty name is refused before any attempt to open the file.
    if (!checkFileName(args.at(0)))
        return kExitUsage;
    Document document;
    const OpenOutcome outcome = openMacroFileAt(args.at(0), document);
    if (!outcome.error.isEmpty()) {
        printError(outcome.error);
        return kExitIoError;
    }
    // Notes are printed only after the JSON has been written successfully; a failed write returns
    // without them.
    if (const int status = writeOutput(documentToJson(document)); status != kExitOk)
        return status;
    for (const QString &note : openNotes(outcome))
        printError(QStringLiteral("note: %1").arg(note));
    return kExitOk;
}

} // namespace OstrelMacroTextMessageUtility::Tool
