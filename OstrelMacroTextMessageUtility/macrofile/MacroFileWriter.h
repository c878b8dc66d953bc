#pragma once

#include "../model/Document.h"

#include <string>

namespace OstrelMacroTextMessageUtility {

// The macro file for a document, as bytes: for each record that has a key and a set content,
// in file-number order, an optional "# <LABEL> " line and the record line, each ending in CR LF.
// Every character is written as its low 8 bits. A document with nothing to write gives "".
std::string writeMacroFile(const Document &document);

} // namespace OstrelMacroTextMessageUtility
