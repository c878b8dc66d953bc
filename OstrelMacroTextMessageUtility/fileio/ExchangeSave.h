#pragma once

#include <QString>

#include <string_view>

namespace OstrelMacroTextMessageUtility {

// Linux's atomic save. Writes bytes to a temporary file beside the file that path names (through
// links, as QSaveFile does), flushes it to disk, then exchanges it with whatever sits at that name
// in one step and looks at what came out: a regular file (or a link to one) is the earlier file
// and is removed; anything else (a FIFO, a device, a folder swapped in while the bytes were
// written) is exchanged back, so it is never destroyed, and the save fails. Where the file
// system cannot exchange, the name is checked once more right before a plain rename.
// Nothing half-written is ever left: on any failure the temporary file is removed and the earlier
// file stays as it was. Returns an empty string on success, otherwise the reason, to end a
// FileFailure sentence.
QString saveByExchange(const QString &path, std::string_view bytes);

} // namespace OstrelMacroTextMessageUtility
