/*
 * Runs the write command. It loads DOC.json, serialises it with writeMacroFile and saves the
 * result to OUT with saveFileAtomically; a non-empty error string becomes kExitIoError.
 */
#include "Commands.h"

#include "fileio/AtomicSave.h"
#include "macrofile/MacroFileWriter.h"

namespace OstrelMacroTextMessageUtility::Tool {

int runWrite(const QStringList &args)
{
    if (args.size() != 2)
        return usageError(QStringLiteral("write takes DOC.json and OUT"));
    // An empty OUT name is refused before DOC.json is read.
    if (!checkFileName(args.at(1)))
        return kExitUsage;
    Document document;
    int status = kExitOk;
    if (!loadDocument(args.at(0), document, status))
        return status;
    const QString error = saveFileAtomically(args.at(1), writeMacroFile(document));
    if (!error.isEmpty()) {
        printError(error);
        return kExitIoError;
    }
    return kExitOk;
}

} // namespace OstrelMacroTextMessageUtility::Tool
