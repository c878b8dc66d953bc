/*
 * On Windows, switches the C runtime's stdout and stderr to binary mode; elsewhere it does
 * nothing.
 */
#include "BinaryOutput.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace OstrelMacroTextMessageUtility::Tool {

void useBinaryOutput()
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

} // namespace OstrelMacroTextMessageUtility::Tool
