#include "MacroFileReader.h"

#include "KeyWord.h"
#include "model/AsciiText.h"
#include "model/RecordLocation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define OMTMU_READER_SSE2 1
#endif

namespace OstrelMacroTextMessageUtility {

namespace {

constexpr std::string_view kLabelMarker = "<LABEL> ";
constexpr std::size_t kLabelLineEnd = kLabelMarker.size() + kLabelLimit; // 17
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// m_byteOrderMark once the file's first bytes have shown whether they are a byte-order mark.
constexpr std::uint8_t kByteOrderMarkDecided = 0xFF;

// What a byte means to every state: the reading ends at a zero byte or at 0x80 and above, and CR
// and LF each end a line on their own. Everything else is plain.
enum ByteClass : unsigned char { Plain = 0, LineEnd = 1, Stop = 2 };

constexpr std::array<unsigned char, 256> kByteClass = [] {
    std::array<unsigned char, 256> classes {};
    classes[0x00] = Stop;
    for (int b = 0x80; b < 0x100; ++b)
        classes[std::size_t(b)] = Stop;
    classes['\r'] = LineEnd;
    classes['\n'] = LineEnd;
    return classes;
}();

constexpr unsigned char kNotHex = 0xFF;
constexpr std::array<unsigned char, 256> kHexValue = [] {
    std::array<unsigned char, 256> values {};
    values.fill(kNotHex);
    for (int b = '0'; b <= '9'; ++b)
        values[std::size_t(b)] = static_cast<unsigned char>(b - '0');
    for (int b = 'A'; b <= 'F'; ++b)
        values[std::size_t(b)] = static_cast<unsigned char>(b - 'A' + 10);
    for (int b = 'a'; b <= 'f'; ++b)
        values[std::size_t(b)] = static_cast<unsigned char>(b - 'a' + 10);
    return values;
}();

// The first byte from p on that is not plain, or end. Contents and skipped lines are most of a
// file, so this scan is the reader's hot loop.
const unsigned char *findLineEndOrStop(const unsigned char *p, const unsigned char *end)
{
#ifdef OMTMU_READER_SSE2
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        // A byte of 0x80 and above has its top bit set already; the compares set it for the rest.
        const __m128i special
            = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)),
                           _mm_or_si128(_mm_cmpeq_epi8(v, zero), v));
        if (const unsigned mask = unsigned(_mm_movemask_epi8(special)); mask != 0)
            return p + std::countr_zero(mask);
        p += 16;
    }
#endif
    while (p != end && kByteClass[*p] == Plain)
        ++p;
    return p;
}

// Appends bytes 0x01..0x7F as the characters of the same codes.
void appendWidened(std::u16string &text, const unsigned char *p, std::size_t count)
{
    const std::size_t size = text.size();
    text.resize(size + count);
    char16_t *out = text.data() + size;
#ifdef OMTMU_READER_SSE2
    const __m128i zero = _mm_setzero_si128();
    const auto widen16 = [zero](const unsigned char *from, char16_t *to) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + 8), _mm_unpackhi_epi8(v, zero));
    };
    if (count >= 16) {
        const std::size_t last = count - 16;
        for (std::size_t i = 0; i < last; i += 16)
            widen16(p + i, out + i);
        widen16(p + last, out + last); // the last 16, overlapping the loop's last step
        return;
    }
#endif
    for (; count > 0; --count)
        *out++ = char16_t(*p++);
}

} // namespace

MacroFileReader::MacroFileReader(Document &document) : m_document(document) { }

bool MacroFileReader::feed(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const Byte *>(bytes.data());
    const Byte *const end = p + bytes.size();
    m_chunkBegin = p;
    if (m_byteOrderMark != kByteOrderMarkDecided && !m_stopped)
        p = byteOrderMark(p, end);
    while (p != end && !m_stopped) {
        switch (m_state) {
        case State::SkipLine:
            p = skipLine(p, end);
            break;
        case State::LabelLine:
            p = labelLine(p, end);
            break;
        case State::NumberField:
            p = numberField(p, end);
            break;
        case State::CodeField:
            p = codeField(p, end);
            break;
        case State::ContentField:
            p = contentField(p, end);
            break;
        }
    }
    m_chunkOffset += bytes.size();
    return !m_stopped;
}

const MacroFileReader::Byte *MacroFileReader::stop(const Byte *at, const Byte *end)
{
    // Whatever is still being collected has no line end and is never applied.
    m_stopped = true;
    m_summary.stop
        = ReadStop {m_chunkOffset + std::uint64_t(at - m_chunkBegin), *at, m_lineEnds + 1};
    return end;
}

const MacroFileReader::Byte *MacroFileReader::byteOrderMark(const Byte *p, const Byte *end)
{
    // Only the file's first three bytes can be the mark, and they may come in separate chunks.
    for (; p != end; ++p) {
        if (*p != Byte(kByteOrderMark[m_byteOrderMark])) {
            const bool partMatched = m_byteOrderMark > 0;
            m_byteOrderMark = kByteOrderMarkDecided;
            if (!partMatched)
                return p; // not a mark: the reading starts here
            // EF followed by anything else: its first byte stops the reading.
            m_stopped = true;
            m_summary.stop = ReadStop {0, Byte(kByteOrderMark[0]), 1};
            return end;
        }
        if (++m_byteOrderMark == kByteOrderMark.size()) {
            m_byteOrderMark = kByteOrderMarkDecided;
            m_summary.byteOrderMarkSkipped = true;
            return p + 1;
        }
    }
    return p;
}

ReadSummary MacroFileReader::summary() const
{
    ReadSummary summary = m_summary;
    // The file ended within what began as a mark: its first byte, EF, stopped the reading.
    if (m_byteOrderMark != kByteOrderMarkDecided && m_byteOrderMark > 0)
        summary.stop = ReadStop {0, Byte(kByteOrderMark[0]), 1};
    return summary;
}

void MacroFileReader::countLineEnd(const Byte *at)
{
    // Only for telling the user where the reading stopped: a CR LF pair is one line end there, as
    // in any editor.
    const std::uint64_t offset = m_chunkOffset + std::uint64_t(at - m_chunkBegin);
    if (*at == '\r')
        m_afterCr = offset + 1;
    else if (offset == m_afterCr)
        return;
    ++m_lineEnds;
}

void MacroFileReader::enterLabelLine(State returnState)
{
    m_position = 0;
    m_labelLine.clear();
    m_labelLineCut = false;
    m_returnState = returnState;
    m_state = State::LabelLine;
}

const MacroFileReader::Byte *MacroFileReader::skipLine(const Byte *p, const Byte *end)
{
    p = findLineEndOrStop(p, end);
    if (p == end)
        return p;
    if (kByteClass[*p] == Stop)
        return stop(p, end);
    // A skipped line's end leaves the line-start flag alone.
    countLineEnd(p);
    m_state = m_returnState;
    return p + 1;
}

const MacroFileReader::Byte *MacroFileReader::labelLine(const Byte *p, const Byte *end)
{
    // The whole marker at once when it is there; byte by byte across chunk ends.
    if (m_position == 0) {
        while (p != end && *p == ' ')
            ++p;
        if (std::size_t(end - p) >= kLabelMarker.size()
            && std::memcmp(p, kLabelMarker.data(), kLabelMarker.size()) == 0) {
            p += kLabelMarker.size();
            m_position = std::uint8_t(kLabelMarker.size());
        }
    }
    while (p != end && m_position < kLabelMarker.size() && kByteClass[*p] == Plain) {
        const Byte b = *p++;
        if (m_position == 0 && b == ' ')
            continue; // spaces between "#" and the marker
        if (b != Byte(kLabelMarker[m_position])) {
            m_state = State::SkipLine;
            return p;
        }
        ++m_position;
    }
    if (m_position >= kLabelMarker.size()) {
        // The label: its first 9 characters are kept, the rest of the line is dropped.
        const Byte *runEnd = findLineEndOrStop(p, end);
        const std::size_t kept = std::min(std::size_t(runEnd - p), kLabelLineEnd - m_position);
        if (kept < std::size_t(runEnd - p))
            m_labelLineCut = true;
        appendWidened(m_labelLine, p, kept);
        m_position = std::uint8_t(m_position + kept);
        p = runEnd;
    }
    if (p == end)
        return p;
    if (kByteClass[*p] == Stop)
        return stop(p, end);
    countLineEnd(p);
    // The line end. Only a complete marker makes a pending label, even an empty one.
    if (m_position >= kLabelMarker.size()) {
        m_pendingLabel.swap(m_labelLine);
        m_pendingLabelCut = m_labelLineCut;
    }
    m_position = 0;
    m_state = m_returnState;
    return p + 1;
}

MacroFileReader::FieldByte MacroFileReader::fieldByte(const Byte *at, State state)
{
    const Byte b = *at;
    // The number and the key word share these rules: a line end marks the next byte as a line's
    // first, and a "#" there starts a label line.
    if (kByteClass[b] == Stop)
        return FieldByte::Stop;
    if (kByteClass[b] == LineEnd) {
        countLineEnd(at);
        m_lineStart = true;
        return FieldByte::LineEnd;
    }
    if (m_lineStart) {
        m_lineStart = false;
        if (b == '#') {
            enterLabelLine(state);
            return FieldByte::LabelLine;
        }
    }
    return FieldByte::Own;
}

const MacroFileReader::Byte *MacroFileReader::numberField(const Byte *p, const Byte *end)
{
    while (p != end) {
        // Digits and anything else alike count as number characters; the number wraps at 256.
        // Kept in a local: the bytes read could alias the member.
        if (!m_lineStart) {
            std::uint8_t number = m_number;
            while (p != end && kByteClass[*p] == Plain && *p != ',')
                number = std::uint8_t(number * 10 + *p++ - '0');
            m_number = number;
            if (p == end)
                return p;
        }
        const Byte b = *p++;
        const FieldByte kind = fieldByte(p - 1, State::NumberField);
        if (kind == FieldByte::LineEnd)
            continue;
        if (kind == FieldByte::Stop)
            return stop(p - 1, end);
        if (kind == FieldByte::LabelLine)
            return p;
        if (b == ',') {
            m_state = State::CodeField;
            locateRecord();
            applyPendingLabel();
            return p;
        }
        m_number = std::uint8_t(m_number * 10 + b - '0');
    }
    return p;
}

const MacroFileReader::Byte *MacroFileReader::codeField(const Byte *p, const Byte *end)
{
    while (p != end) {
        if (!m_lineStart) {
            // Hexadecimal digits; more than eight keep the last eight.
            std::uint32_t word = m_keyWord;
            unsigned value = 0;
            while (p != end && (value = kHexValue[*p]) != kNotHex) {
                word = word * 16 + value;
                ++p;
            }
            m_keyWord = word;
            if (p == end)
                return p;
        }
        const Byte b = *p++;
        const FieldByte kind = fieldByte(p - 1, State::CodeField);
        if (kind == FieldByte::LineEnd)
            continue;
        if (kind == FieldByte::Stop)
            return stop(p - 1, end);
        if (kind == FieldByte::LabelLine)
            return p;
        if (b == ',') {
            applyKeyWord();
            m_position = 0;
            m_content.clear();
            m_contentCut = false;
            m_keyWord = 0;
            m_state = State::ContentField;
            return p;
        }
        // Other characters are ignored.
        if (const unsigned value = kHexValue[b]; value != kNotHex)
            m_keyWord = m_keyWord * 16 + value;
    }
    return p;
}

const MacroFileReader::Byte *MacroFileReader::contentField(const Byte *p, const Byte *end)
{
    while (p != end) {
        const Byte b = *p;
        if (kByteClass[b] == Stop)
            return stop(p, end);
        if (kByteClass[b] == LineEnd) {
            countLineEnd(p);
            ++p;
            // ContentField sets the line-start flag but never clears it, so on a continuation line
            // (a record line that ended at its second comma) it stays set.
            m_lineStart = true;
            if (m_position > 0) {
                applyContent(); // the next content starts afresh at the key word's comma
                m_number = 0;
                m_state = State::NumberField;
                return p;
            }
            continue;
        }
        if (b == '#' && m_lineStart && m_position == 0) {
            // A comment line between a record line and its content. A "#" later on the line is
            // content like any other character.
            ++p;
            m_returnState = State::ContentField;
            m_state = State::SkipLine;
            return p;
        }
        // A run of content characters up to the line end or the end of the reading.
        const Byte *runEnd = findLineEndOrStop(p + 1, end);
        const std::size_t run = std::size_t(runEnd - p);
        const std::size_t room = kContentLimit - m_position;
        const std::size_t kept = std::min(run, room);
        if (kept > 0) {
            if (m_content.capacity() < kContentLimit)
                m_content.reserve(kContentLimit); // once per reading, not once per run
            appendWidened(m_content, p, kept);
        }
        m_position = std::uint8_t(m_position + kept);
        if (run > room)
            m_contentCut = true;
        p = runEnd;
    }
    return p;
}

void MacroFileReader::locateRecord()
{
    // The number stays as it is from its comma until the content is stored.
    const auto location = locateFileNumber(m_number);
    m_table = location ? &m_document.table(location->table) : nullptr;
    m_recordPosition = location ? location->position : 0;
}

void MacroFileReader::applyPendingLabel()
{
    if (m_pendingLabel.empty())
        return;
    if (m_table) {
        m_table->setLabel(m_recordPosition, m_pendingLabel);
        m_summary.applied = true;
        if (m_pendingLabelCut)
            ++m_summary.labelsCut;
    }
    // A number that names no record still consumes the pending label.
    m_pendingLabel.clear();
}

void MacroFileReader::applyKeyWord()
{
    if (!m_table)
        return;
    m_summary.applied = true;
    const auto setFlag = [this](Column column, std::uint32_t bit) {
        m_table->setFlag(m_recordPosition, column, (m_keyWord & bit) != 0);
    };
    setFlag(Column::Ctrl, kCtrlBit);
    setFlag(Column::Alt, kAltBit);
    setFlag(Column::Shift, kShiftBit);
    setFlag(Column::Gui, kGuiBit);
    setFlag(Column::NumLock, kNumLockBit);
    m_table->setKey(m_recordPosition, std::uint8_t(m_keyWord & kKeyCodeMask));
}

void MacroFileReader::applyContent()
{
    if (!m_table)
        return;
    m_table->setContent(m_recordPosition, m_content);
    m_summary.applied = true;
    if (m_contentCut)
        ++m_summary.contentsCut;
}

std::u16string contentsCutNote(const ReadSummary &summary)
{
    const auto cutNote
        = [](int cut, std::u16string_view one, std::u16string_view many, std::size_t limit) {
              if (cut <= 0)
                  return std::u16string();
              const std::u16string kept = asciiText(std::to_string(limit));
              return (cut == 1 ? u"1 " + std::u16string(one)
                               : asciiText(std::to_string(cut)) + u" " + std::u16string(many))
                  + u" longer than " + kept + u" characters " + (cut == 1 ? u"was" : u"were")
                  + u" cut to the first " + kept;
          };
    const std::u16string labels = cutNote(summary.labelsCut, u"label", u"labels", kLabelLimit);
    const std::u16string contents
        = cutNote(summary.contentsCut, u"content", u"contents", kContentLimit);
    if (labels.empty() || contents.empty())
        return labels + contents;
    return labels + u", " + contents;
}

namespace {

// 1234567 as "1,234,567": the note is English whatever the system's language.
std::u16string groupedNumber(std::uint64_t value)
{
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return asciiText(grouped);
}

} // namespace

std::u16string stopNote(const ReadStop &stop, std::uint64_t fileSize)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    const std::uint64_t rest = fileSize > stop.offset ? fileSize - stop.offset : 1;
    const std::u16string value
        = {u'0', u'x', char16_t(kHexDigits[stop.byte >> 4]), char16_t(kHexDigits[stop.byte & 0xF])};
    return u"Open stopped at byte " + groupedNumber(stop.offset) + u" (" + value + u") on line "
        + groupedNumber(stop.line) + u": the rest of the file (" + groupedNumber(rest)
        + (rest == 1 ? u" byte" : u" bytes") + u") was not read.";
}

std::u16string byteOrderMarkNote()
{
    return u"The UTF-8 byte-order mark at the start of the file was skipped.";
}

bool holdsNothingReadable(const ReadSummary &summary, std::uint64_t fileSize)
{
    const std::uint64_t mark = summary.byteOrderMarkSkipped ? kByteOrderMark.size() : 0;
    return !summary.applied && fileSize > mark;
}

ReadSummary openMacroFile(Document &document, std::string_view bytes)
{
    document.ClearDataTables();
    MacroFileReader reader(document);
    reader.feed(bytes);
    return reader.summary();
}

} // namespace OstrelMacroTextMessageUtility
