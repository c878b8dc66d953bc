#include "MacroFileReader.h"

#include "KeyWord.h"

#include <algorithm>
#include <string>

namespace OstrelMacroTextMessageUtility {

namespace {

constexpr std::string_view kLabelMarker = "<LABEL> ";
constexpr std::size_t kLabelLineEnd = kLabelMarker.size() + kLabelLimit; // 17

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

} // namespace

MacroFileReader::MacroFileReader(Document &document) : m_document(document) { }

bool MacroFileReader::feed(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const Byte *>(bytes.data());
    const Byte *const end = p + bytes.size();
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
    return !m_stopped;
}

const MacroFileReader::Byte *MacroFileReader::stop(const Byte *end)
{
    // Whatever is still being collected has no line end and is never applied.
    m_stopped = true;
    return end;
}

void MacroFileReader::enterLabelLine(State returnState)
{
    m_position = 0;
    m_returnState = returnState;
    m_state = State::LabelLine;
}

const MacroFileReader::Byte *MacroFileReader::skipLine(const Byte *p, const Byte *end)
{
    while (p != end) {
        const Byte b = *p++;
        if (kByteClass[b] == Plain)
            continue;
        if (kByteClass[b] == Stop)
            return stop(end);
        // A skipped line's end leaves the line-start flag alone.
        m_state = m_returnState;
        return p;
    }
    return p;
}

const MacroFileReader::Byte *MacroFileReader::labelLine(const Byte *p, const Byte *end)
{
    while (p != end) {
        const Byte b = *p++;
        if (kByteClass[b] == Stop)
            return stop(end);
        if (kByteClass[b] == LineEnd) {
            // Only a complete marker makes a pending label, even an empty one.
            if (m_position >= kLabelMarker.size()) {
                m_pendingLabelLength = std::uint8_t(m_position - kLabelMarker.size());
                m_pendingLabel = m_labelLine;
            }
            m_position = 0;
            m_state = m_returnState;
            return p;
        }
        if (m_position == 0 && b == ' ')
            continue;
        if (m_position < kLabelMarker.size()) {
            if (b != Byte(kLabelMarker[m_position])) {
                m_state = State::SkipLine;
                return p;
            }
            ++m_position;
        } else if (m_position < kLabelLineEnd) {
            m_labelLine[m_position - kLabelMarker.size()] = char16_t(b);
            ++m_position;
        }
        // Past 9 label characters the rest of the line is dropped.
    }
    return p;
}

const MacroFileReader::Byte *MacroFileReader::numberField(const Byte *p, const Byte *end)
{
    while (p != end) {
        const Byte b = *p++;
        if (kByteClass[b] == Stop)
            return stop(end);
        if (kByteClass[b] == LineEnd) {
            m_lineStart = true;
            continue;
        }
        if (m_lineStart) {
            m_lineStart = false;
            if (b == '#') {
                enterLabelLine(State::NumberField);
                return p;
            }
        }
        if (b == ',') {
            m_state = State::CodeField;
            applyPendingLabel();
            return p;
        }
        // Any byte counts as a digit; the number wraps at 256.
        m_number = std::uint8_t(m_number * 10 + b - '0');
    }
    return p;
}

const MacroFileReader::Byte *MacroFileReader::codeField(const Byte *p, const Byte *end)
{
    while (p != end) {
        const Byte b = *p++;
        if (kByteClass[b] == Stop)
            return stop(end);
        if (kByteClass[b] == LineEnd) {
            m_lineStart = true;
            continue;
        }
        if (m_lineStart) {
            m_lineStart = false;
            if (b == '#') {
                enterLabelLine(State::CodeField);
                return p;
            }
        }
        if (b == ',') {
            applyKeyWord();
            m_position = 0;
            m_contentCut = false;
            m_keyWord = 0;
            m_state = State::ContentField;
            return p;
        }
        // Other characters are ignored; more than eight digits keep the last eight.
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
            return stop(end);
        if (kByteClass[b] == LineEnd) {
            ++p;
            // ContentField sets the line-start flag but never clears it, so on a continuation line
            // (a record line that ended at its second comma) it stays set.
            m_lineStart = true;
            if (m_position > 0) {
                applyContent();
                m_position = 0;
                m_contentCut = false;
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
        const Byte *runEnd = p + 1;
        while (runEnd != end && kByteClass[*runEnd] == Plain)
            ++runEnd;
        const std::size_t run = std::size_t(runEnd - p);
        const std::size_t room = kContentLimit - m_position;
        const std::size_t kept = std::min(run, room);
        std::copy(p, p + kept, m_content.begin() + m_position);
        m_position = std::uint8_t(m_position + kept);
        if (run > room)
            m_contentCut = true;
        p = runEnd;
    }
    return p;
}

RecordTable *MacroFileReader::namedRecord(int &position) const
{
    const auto location = locateFileNumber(m_number);
    if (!location)
        return nullptr;
    position = location->position;
    return &m_document.table(location->table);
}

void MacroFileReader::applyPendingLabel()
{
    if (m_pendingLabelLength == 0)
        return;
    int position = 0;
    if (RecordTable *table = namedRecord(position))
        table->setLabel(position, std::u16string(m_pendingLabel.data(), m_pendingLabelLength));
    // A number that names no record still consumes the pending label.
    m_pendingLabelLength = 0;
}

void MacroFileReader::applyKeyWord()
{
    int position = 0;
    RecordTable *table = namedRecord(position);
    if (!table)
        return;
    table->setFlag(position, Column::Ctrl, (m_keyWord & kCtrlBit) != 0);
    table->setFlag(position, Column::Alt, (m_keyWord & kAltBit) != 0);
    table->setFlag(position, Column::Shift, (m_keyWord & kShiftBit) != 0);
    table->setFlag(position, Column::Gui, (m_keyWord & kGuiBit) != 0);
    table->setFlag(position, Column::NumLock, (m_keyWord & kNumLockBit) != 0);
    table->setKey(position, std::uint8_t(m_keyWord & kKeyCodeMask));
}

void MacroFileReader::applyContent()
{
    int position = 0;
    RecordTable *table = namedRecord(position);
    if (!table)
        return;
    table->setContent(position, std::u16string(m_content.data(), m_position));
    if (m_contentCut)
        ++m_summary.contentsCut;
}

ReadSummary openMacroFile(Document &document, std::string_view bytes)
{
    document.ClearDataTables();
    MacroFileReader reader(document);
    reader.feed(bytes);
    return reader.summary();
}

} // namespace OstrelMacroTextMessageUtility
