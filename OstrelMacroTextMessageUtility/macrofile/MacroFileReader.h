#pragma once

#include "model/Document.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OstrelMacroTextMessageUtility {

// The byte that ended a reading before the end of the file.
struct ReadStop
{
    std::uint64_t offset = 0; // counted from 0: the number of bytes read before it
    unsigned char byte = 0; // 0x00, or 0x80 and above
    std::uint64_t line = 1; // from 1; CR, LF and CR LF each end a line
    friend bool operator==(const ReadStop &, const ReadStop &) = default;
};

// What Open tells the user after reading.
struct ReadSummary
{
    int contentsCut = 0; // contents longer than 93 characters, stored cut to their first 93
    std::optional<ReadStop> stop; // set when a stop byte ended the reading early
    bool byteOrderMarkSkipped = false; // the file began with the UTF-8 byte-order mark EF BB BF
    bool applied = false; // a label, a record's key word or a content went to a record
    int labelsCut = 0; // labels longer than 9 characters, stored cut to their first 9
    friend bool operator==(const ReadSummary &, const ReadSummary &) = default;
};

// The macro file reader: a five-state machine fed bytes in chunks of any size. It keeps its state
// between chunks, never holds the whole file and never rejects a file; it applies what it
// recognises to the document's records as it goes. A UTF-8 byte-order mark as the file's first
// three bytes is skipped (editors add it to files they save as UTF-8); anywhere else its bytes
// stop the reading as any byte of 0x80 or above does.
class MacroFileReader
{
public:
    // Starts with every reader variable reset. The document is not cleared here.
    explicit MacroFileReader(Document &document);

    // Feeds the next bytes. Returns false once reading has stopped (a zero byte or a byte of 0x80
    // or above ends it as the end of the file would); later bytes are ignored.
    bool feed(std::string_view bytes);
    bool stopped() const { return m_stopped; }
    // What was read so far. A file that ended within a byte-order mark stopped at its first byte.
    ReadSummary summary() const;

private:
    // The five states, with the numbers of the state variable.
    enum class State : std::uint8_t {
        SkipLine = 0, // the rest of a line that carries nothing
        LabelLine = 1, // the rest of a line that began with "#": marker, then label
        NumberField = 2, // the file number up to the first comma
        CodeField = 3, // the hexadecimal key word up to the next comma
        ContentField = 4, // the content up to the end of the line
    };

    using Byte = unsigned char;

    // Each handler consumes bytes while its state lasts and returns where it stopped.
    const Byte *skipLine(const Byte *p, const Byte *end);
    const Byte *labelLine(const Byte *p, const Byte *end);
    // What a byte read in the number or the key word is, before the field's own rules.
    enum class FieldByte { Stop, LineEnd, LabelLine, Own };
    FieldByte fieldByte(const Byte *at, State state);
    const Byte *numberField(const Byte *p, const Byte *end);
    const Byte *codeField(const Byte *p, const Byte *end);
    const Byte *contentField(const Byte *p, const Byte *end);
    const Byte *stop(const Byte *at, const Byte *end);
    const Byte *byteOrderMark(const Byte *p, const Byte *end);
    void countLineEnd(const Byte *at);
    void enterLabelLine(State returnState);

    // Applying to the record that the current number names; nothing when it names none.
    void locateRecord();
    void applyPendingLabel();
    void applyKeyWord();
    void applyContent();

    Document &m_document;
    State m_state = State::NumberField;
    State m_returnState = State::NumberField; // set before every LabelLine or SkipLine
    std::uint8_t m_number = 0; // wraps modulo 256
    std::uint32_t m_keyWord = 0; // wraps modulo 2^32
    // Characters seen on a label line (at most 17: marker and 9 label characters), or content
    // characters kept (at most 93: the rest of an over-long content is dropped).
    std::uint8_t m_position = 0;
    bool m_lineStart = true;
    bool m_contentCut = false; // the content being collected has lost characters
    bool m_labelLineCut = false; // the label line being read has lost characters
    bool m_pendingLabelCut = false; // so has the pending label
    bool m_stopped = false;
    // How many bytes of a byte-order mark the file's start has matched, until its first bytes
    // have decided whether it has one.
    std::uint8_t m_byteOrderMark = 0;
    // Where the bytes of the chunk being fed start in the file, and the line ends before them.
    const Byte *m_chunkBegin = nullptr;
    std::uint64_t m_chunkOffset = 0;
    std::uint64_t m_lineEnds = 0;
    std::uint64_t m_afterCr = ~std::uint64_t(0); // the offset just after the last CR
    // The texts are collected in strings that keep their storage from record to record; applying
    // one copies it into the record's own, so a long file costs no allocation per record.
    std::u16string m_pendingLabel; // empty: no label pending
    std::u16string m_labelLine; // becomes the pending label at its line end
    std::u16string m_content;
    RecordTable *m_table = nullptr; // the named record's table, or none
    int m_recordPosition = 0;
    ReadSummary m_summary;
};

// What Open tells of the labels and contents it cut, e.g. "1 label longer than 9 characters was
// cut to the first 9, 2 contents longer than 93 characters were cut to the first 93"; the empty
// text when it cut none.
std::u16string contentsCutNote(const ReadSummary &summary);

// What Open tells when the reading stopped early, e.g. "Open stopped at byte 1,234 (0xE9) on line
// 17: the rest of the file (5,678 bytes) was not read."; fileSize is the size of the whole file.
std::u16string stopNote(const ReadStop &stop, std::uint64_t fileSize);

// What Open tells when it skipped a byte-order mark: "The UTF-8 byte-order mark at the start of
// the file was skipped."
std::u16string byteOrderMarkNote();

// Open asks before it replaces the document with nothing: the file holds bytes beyond a
// byte-order mark, and the reader applied no label, no record's key word and no content. An empty
// file opens as an empty document without a question.
bool holdsNothingReadable(const ReadSummary &summary, std::uint64_t fileSize);

// Open's core sequence over a whole file in memory: clear both tables, then read.
ReadSummary openMacroFile(Document &document, std::string_view bytes);

} // namespace OstrelMacroTextMessageUtility
