#include "Commands.h"

namespace OstrelMacroTextMessageUtility::Tool {

// Placeholder until the command is built.
int runCopy(const QStringList &)
{
    printError(QStringLiteral("this command is not available yet"));
    return kExitUsage;
}

} // namespace OstrelMacroTextMessageUtility::Tool
