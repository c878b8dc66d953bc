#pragma once

#include "model/Document.h"
#include "model/RecordLocation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OstrelMacroTextMessageUtility {

// The macro file for a document, as bytes: for each record that has a key and a set content,
// in file-number order, an optional "# <LABEL> " line and the record line, each ending in CR LF.
// Every character is written as its low 8 bits. A document with nothing to write gives "".
std::string writeMacroFile(const Document &document);

// Whether Save As writes a record: only with both a key and a set (possibly empty) content.
bool isWrittenBySaveAs(const Record &record);

// The key word of a record line: the key code (an unset key as 0) and one bit per flag that is
// set and true.
std::uint32_t keyWordOf(const Record &record);

// The records Save As writes, in the file's order: macros, then text messages.
std::vector<RecordLocation> writtenRecords(const Document &document);

} // namespace OstrelMacroTextMessageUtility
