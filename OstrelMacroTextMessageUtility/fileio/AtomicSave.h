#pragma once

#include <QString>

#include <string_view>

namespace OstrelMacroTextMessageUtility {

// Writes bytes to path through a temporary file in the same folder that replaces the target only
// once everything was written, so a failure (full disk, no permission, a folder in the way) leaves
// the earlier file exactly as it was and no partial file behind. A target that is not a regular
// file (a device, a FIFO, a folder) is never replaced, on Linux even when one is swapped in while
// the bytes are written; a link to a regular file saves through the link.
// Returns an empty string on success, otherwise a sentence for the user that names the file.
QString saveFileAtomically(const QString &path, std::string_view bytes);

} // namespace OstrelMacroTextMessageUtility
