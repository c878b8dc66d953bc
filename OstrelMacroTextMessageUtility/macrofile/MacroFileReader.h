#pragma once

#include "../model/Document.h"

#include <string_view>

namespace OstrelMacroTextMessageUtility {

// What Open tells the user after reading.
struct ReadSummary
{
    int contentsCut = 0; // contents longer than 93 characters, stored cut to their first 93
    friend bool operator==(const ReadSummary &, const ReadSummary &) = default;
};

// The macro file reader: a five-state machine fed bytes in chunks of any size. It keeps its state
// between chunks, never holds the whole file and never rejects a file; it applies what it
// recognises to the document's records as it goes.
class MacroFileReader
{
public:
    // Starts with every reader variable reset. The document is not cleared here.
    explicit MacroFileReader(Document &document);

    // Feeds the next bytes. Returns false once reading has stopped (a zero byte or a byte of 0x80
    // or above ends it as the end of the file would); later bytes are ignored.
    bool feed(std::string_view bytes);
    bool stopped() const;
    ReadSummary summary() const;

private:
    // Filled in with the reader itself.
};

// Open's core sequence over a whole file in memory: clear both tables, then read.
ReadSummary openMacroFile(Document &document, std::string_view bytes);

} // namespace OstrelMacroTextMessageUtility
