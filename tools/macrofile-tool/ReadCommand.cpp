#include "Commands.h"
#include "DocumentJson.h"

#include "fileio/MacroFileOpen.h"

#include <cstdio>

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
    const QByteArray json = documentToJson(document);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        printError(QStringLiteral("could not write the document to the standard output."));
        return kExitIoError;
    }
    if (outcome.summary.contentsCut > 0)
        printError(QStringLiteral("note: %1 content(s) longer than 93 characters were cut to 93.")
                       .arg(outcome.summary.contentsCut));
    return kExitOk;
}

} // namespace OstrelMacroTextMessageUtility::Tool
