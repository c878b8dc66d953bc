#pragma once

namespace OstrelMacroTextMessageUtility::Tool {

// Puts the standard output and error in binary mode, so that the tool prints exactly the bytes it
// means on every platform: in text mode Windows turns each LF into CR LF (and the clipboard's
// CR LF rows into CR CR LF). Elsewhere there is nothing to do.
void useBinaryOutput();

} // namespace OstrelMacroTextMessageUtility::Tool
