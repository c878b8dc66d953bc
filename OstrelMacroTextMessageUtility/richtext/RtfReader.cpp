#include "RtfReader.h"

#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace OstrelMacroTextMessageUtility {

namespace {

// Hostile input stays cheap: groups deeper than this share their parent's state instead of
// pushing a copy of it, and parameters are clamped so that no arithmetic can overflow.
constexpr std::size_t kMaxGroupDepth = 512;
// Parameters stop growing at this value, so value * 10 + digit in readControl stays well inside
// int64 and the cast to int cannot overflow; "\fs99999999999" reads as 1'000'000'000, which
// FontSize then clamps to kMaxHalfPoints.
constexpr std::int64_t kMaxParameter = 1'000'000'000;
// readControl keeps at most one letter more than this, so a cut name can never equal a table
// entry, while every shorter name is compared in full.
constexpr std::size_t kMaxWordLength = 32; // longer control words cannot be ours
// Half-points: 24 is a 12-point font, in force at the start and after \plain or a \fs without a
// positive parameter.
constexpr int kDefaultHalfPoints = 24;
// 3276 half-points is 1638 points, the largest size FontSize will store.
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxTwips = 31680; // 22 inches
constexpr int kMaxFallbackSkip = 1000;
// Characters of a font name past this length are dropped; the entry itself is still kept.
constexpr qsizetype kMaxFontNameLength = 256;
constexpr double kTwipsPerPixel = 15.0; // 1440 twips per inch at 96 pixels per inch

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five unassigned bytes map to the C1
// controls of the same value, as Windows maps them.
constexpr std::array<char16_t, 32> kWindows1252High {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

// \ansicpg chooses the code page: 1252 and 65001 select Windows-1252 and UTF-8, and any other
// number selects Latin-1.
enum class CodePage { Windows1252, Latin1, Utf8 };

// A child group copies its parent's destination, and controlWord ignores everything but \bin in a
// skipped group, so whatever is nested inside a skipped group is skipped too.
enum class Destination {
    Text, // the document's visible text
    FontTable, // font entries: number, charset, family name
    Skip, // anything we do not show
};

// The action of a recognised control word; several RTF words share one value, as kWords maps them.
enum class Word {
    Paragraph,
    Line,
    Tab,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Superscript,
    Subscript,
    NoSuperSub,
    FontSize,
    Font,
    Plain,
    ParagraphDefaults,
    AlignLeft,
    AlignRight,
    AlignCenter,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstLineIndent,
    SpaceBefore,
    SpaceAfter,
    Unicode,
    UnicodeSkip,
    AnsiCodePage,
    DefaultFont,
    FontTable,
    Character, // a word that stands for one character
    Destination, // a group we skip
};

// One row of kWords: the control word's name, its action and, for Word::Character only, the UTF-16
// unit it inserts.
struct WordEntry
{
    std::string_view name;
    Word word;
    char16_t character = 0;
};

// Sorted by name for the binary search below.
constexpr WordEntry kWords[] = {
    {"aftncn", Word::Destination},
    {"aftnsep", Word::Destination},
    {"aftnsepc", Word::Destination},
    {"annotation", Word::Destination},
    {"ansicpg", Word::AnsiCodePage},
    {"atnauthor", Word::Destination},
    {"atnid", Word::Destination},
    {"author", Word::Destination},
    {"b", Word::Bold},
    {"bkmkend", Word::Destination},
    {"bkmkstart", Word::Destination},
    {"bullet", Word::Character, 0x2022},
    {"buptim", Word::Destination},
    {"cell", Word::Tab},
    {"colortbl", Word::Destination},
    {"comment", Word::Destination},
    {"creatim", Word::Destination},
    {"datastore", Word::Destination},
    {"deff", Word::DefaultFont},
    {"do", Word::Destination},
    {"doccomm", Word::Destination},
    {"docvar", Word::Destination},
    {"emdash", Word::Character, 0x2014},
    {"emspace", Word::Character, 0x2003},
    {"endash", Word::Character, 0x2013},
    {"enspace", Word::Character, 0x2002},
    {"f", Word::Font},
    {"fi", Word::FirstLineIndent},
    {"fldinst", Word::Destination},
    {"fonttbl", Word::FontTable},
    {"footer", Word::Destination},
    {"footerf", Word::Destination},
    {"footerl", Word::Destination},
    {"footerr", Word::Destination},
    {"footnote", Word::Destination},
    {"fs", Word::FontSize},
    {"ftncn", Word::Destination},
    {"ftnsep", Word::Destination},
    {"ftnsepc", Word::Destination},
    {"header", Word::Destination},
    {"headerf", Word::Destination},
    {"headerl", Word::Destination},
    {"headerr", Word::Destination},
    {"i", Word::Italic},
    {"info", Word::Destination},
    {"keywords", Word::Destination},
    {"ldblquote", Word::Character, 0x201C},
    {"li", Word::LeftIndent},
    {"line", Word::Line},
    {"listoverridetable", Word::Destination},
    {"listtable", Word::Destination},
    {"lquote", Word::Character, 0x2018},
    {"nestcell", Word::Tab},
    {"nestrow", Word::Paragraph},
    {"nonshppict", Word::Destination},
    {"nosupersub", Word::NoSuperSub},
    {"object", Word::Destination},
    {"operator", Word::Destination},
    {"page", Word::Paragraph},
    {"par", Word::Paragraph},
    {"pard", Word::ParagraphDefaults},
    {"pict", Word::Destination},
    {"plain", Word::Plain},
    {"pn", Word::Destination},
    {"printim", Word::Destination},
    {"private", Word::Destination},
    {"qc", Word::AlignCenter},
    {"qj", Word::AlignJustify},
    {"ql", Word::AlignLeft},
    {"qmspace", Word::Character, 0x2005},
    {"qr", Word::AlignRight},
    {"rdblquote", Word::Character, 0x201D},
    {"revtbl", Word::Destination},
    {"revtim", Word::Destination},
    {"ri", Word::RightIndent},
    {"row", Word::Paragraph},
    {"rquote", Word::Character, 0x2019},
    {"rsidtbl", Word::Destination},
    {"sa", Word::SpaceAfter},
    {"sb", Word::SpaceBefore},
    {"sect", Word::Paragraph},
    {"shp", Word::Destination},
    {"shpinst", Word::Destination},
    {"strike", Word::Strike},
    {"stylesheet", Word::Destination},
    {"sub", Word::Subscript},
    {"subject", Word::Destination},
    {"super", Word::Superscript},
    {"tab", Word::Tab},
    {"tc", Word::Destination},
    {"template", Word::Destination},
    {"title", Word::Destination},
    {"txe", Word::Destination},
    {"u", Word::Unicode},
    {"uc", Word::UnicodeSkip},
    {"ul", Word::Underline},
    {"uld", Word::Underline},
    {"uldash", Word::Underline},
    {"uldb", Word::Underline},
    {"ulnone", Word::UnderlineNone},
    {"ulth", Word::Underline},
    {"ulw", Word::Underline},
    {"ulwave", Word::Underline},
    {"userprops", Word::Destination},
    {"xe", Word::Destination},
    {"xmlnstbl", Word::Destination},
};

// Compile-time check that the table stays sorted, which the binary search in findWord relies on.
static_assert(std::is_sorted(std::begin(kWords), std::end(kWords),
                             [](const WordEntry &a, const WordEntry &b) {
                                 return a.name < b.name;
                             }));

// Binary search by name. Example: "fs" finds the FontSize row; "fsx" lands past it, fails the
// equality test and returns null, as does any unknown or cut name.
const WordEntry *findWord(std::string_view name)
{
    const auto it = std::lower_bound(
        std::begin(kWords), std::end(kWords), name,
        [](const WordEntry &entry, std::string_view wanted) { return entry.name < wanted; });
    return it != std::end(kWords) && it->name == name ? it : nullptr;
}

// Character formatting held by a group, compared as a whole to decide when the pending run of text
// must be inserted.
struct CharProps
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0; // 1 superscript, -1 subscript
    int halfPoints = kDefaultHalfPoints;
    // -1 means no font number; a number missing from m_fonts gives the run no family.
    int font = -1;
    friend bool operator==(const CharProps &, const CharProps &) = default;
};

// Paragraph formatting in twips, each value clamped by clampTwips; it becomes pixels only when a
// block format is applied.
struct ParaProps
{
    Qt::AlignmentFlag alignment = Qt::AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstLineTwips = 0;
    int beforeTwips = 0;
    int afterTwips = 0;
    friend bool operator==(const ParaProps &, const ParaProps &) = default;
};

struct Group
{
    CharProps chars;
    ParaProps para;
    Destination destination = Destination::Text;
    int fallbackLength = 1; // \uc: characters after each \u that stand in for it
};

// A font table entry, kept in m_fonts under its \f number.
struct Font
{
    QString family;
    bool symbol = false; // the Symbol font's bullet is 0xB7
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for anything that is not a hex digit, which stops the \'hh reader in controlSymbol.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int clampTwips(int value)
{
    return std::clamp(value, -kMaxTwips, kMaxTwips);
}

// Unpaired surrogates (from stray \u values) become U+FFFD so that the document holds valid text.
void repairSurrogates(QString &text)
{
    // A valid high-low pair is stepped over as a unit. Any other surrogate, a high one without a
    // low one after it or a stray low one, is replaced in place, so the length never changes.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

// Used once: built over the input with a cursor at the start of the document, then run. All parse
// state is in the members, and m_groups always holds at least the state outside the document's
// group.
class RtfParser
{
public:
    RtfParser(QByteArrayView input, QTextDocument &document) : m_in(input), m_cursor(&document)
    {
        // The base state; the first '{' pushes a copy of it for the document's own group.
        m_groups.push_back(Group {});
    }

    void run()
    {
        // One edit block for the whole document: outside one, every insertion lays out its
        // paragraph again to place the cursor, which makes long paragraphs quadratic.
        m_cursor.beginEditBlock();
        parse();
        m_cursor.endEditBlock();
    }

private:
    // Reads byte by byte until the input ends or the outermost group closes. Either way finish()
    // writes the pending text and the paragraph format, and any bytes after that closing brace are
    // ignored.
    void parse()
    {
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                if (!closeGroup()) {
                    finish();
                    return;
                }
                break;
            case '\\':
                readControl();
                break;
            // Line breaks in the file only wrap the RTF source; paragraphs come from \par and the
            // other paragraph words.
            case '\r':
            case '\n':
                break;
            case '\t':
                character(u'\t');
                break;
            default:
                // Other control bytes are noise; 8-bit bytes are text in the code page.
                if (static_cast<unsigned char>(c) >= 0x20)
                    byte(static_cast<unsigned char>(c));
                break;
            }
        }
        finish();
    }

    // Never empty: the constructor pushes one state and closeGroup never pops below two.
    Group &group() { return m_groups.back(); }

    void openGroup()
    {
        m_fallbackToSkip = 0;
        // Past kMaxGroupDepth the new group is only counted, so its formatting changes land in the
        // parent and outlive its closing brace.
        if (m_groups.size() < kMaxGroupDepth)
            m_groups.push_back(group());
        else
            ++m_overflowDepth;
    }

    // False once the outermost group has closed: the document ends there.
    bool closeGroup()
    {
        m_fallbackToSkip = 0;
        // Groups opened past the depth limit pushed nothing, so they are closed by the count
        // first.
        if (m_overflowDepth > 0) {
            --m_overflowDepth;
            return true;
        }
        // Two states mean this brace closes the document's own group: it stays on the stack and
        // parsing stops.
        if (m_groups.size() <= 2)
            return false; // the last paragraph keeps the formatting in force here
        // An entry is saved when its group closes, so the last font is kept even without a closing
        // ';'.
        if (group().destination == Destination::FontTable)
            endFontEntry();
        m_groups.pop_back();
        return true;
    }

    // Reads what follows a backslash: a non-letter makes a control symbol. Otherwise it reads the
    // letters of a word, a '-' only when a digit follows it, the digits, and one space that
    // belongs to the word. Example: "\fs-20 x" gives name "fs" and parameter -20, and leaves m_pos
    // on 'x'. A backslash at the end of the input is ignored.
    void readControl()
    {
        if (m_pos >= m_in.size())
            return;
        const char first = m_in[m_pos];
        if (!isLetter(first)) {
            ++m_pos;
            controlSymbol(first);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
            ++m_pos;
        // Longer names are cut to kMaxWordLength + 1 letters, which matches no entry in kWords.
        const auto length = std::min<std::size_t>(std::size_t(m_pos - start), kMaxWordLength + 1);
        const std::string_view name(m_in.data() + start, length);

        bool negative = false;
        if (m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        bool hasParameter = false;
        std::int64_t value = 0;
        while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            hasParameter = true;
            value = std::min(value * 10 + (m_in[m_pos] - '0'), kMaxParameter);
            ++m_pos;
        }
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos; // the delimiter belongs to the word
        // The value is at most 1'000'000'000, so it fits an int with either sign.
        controlWord(name, hasParameter, int(negative ? -value : value));
    }

    void controlWord(std::string_view name, bool hasParameter, int parameter)
    {
        if (name == "bin") {
            // Binary data of any length follows; it is never text.
            const qsizetype length = std::clamp<qsizetype>(parameter, 0, m_in.size() - m_pos);
            m_pos += length;
            return;
        }
        Group &g = group();
        if (g.destination == Destination::Skip)
            return;
        if (g.destination == Destination::FontTable) {
            fontTableWord(name, hasParameter, parameter);
            return;
        }
        if (consumeFallback())
            return;
        const WordEntry *entry = findWord(name);
        if (!entry)
            return;
        // "\b" and "\b1" turn bold on; "\b0" turns it off.
        const bool on = !hasParameter || parameter != 0;
        switch (entry->word) {
        case Word::Paragraph:
            endParagraph();
            break;
        case Word::Line:
            append(QChar::LineSeparator);
            break;
        case Word::Tab: // table cells too, each ended by a tab
            append(u'\t');
            break;
        case Word::Bold:
            g.chars.bold = on;
            break;
        case Word::Italic:
            g.chars.italic = on;
            break;
        case Word::Underline:
            g.chars.underline = on;
            break;
        case Word::UnderlineNone:
            g.chars.underline = false;
            break;
        case Word::Strike:
            g.chars.strike = on;
            break;
        case Word::Superscript:
            g.chars.vertical = 1;
            break;
        case Word::Subscript:
            g.chars.vertical = -1;
            break;
        case Word::NoSuperSub:
            g.chars.vertical = 0;
            break;
        case Word::FontSize:
            // Example: "\fs" or "\fs0" gives 24, and "\fs99999" gives 3276.
            g.chars.halfPoints = hasParameter && parameter > 0 ? std::min(parameter, kMaxHalfPoints)
                                                               : kDefaultHalfPoints;
            break;
        case Word::Font:
            // There is no check against the font table: a bare \f selects font 0, and an unknown
            // number simply gives no family.
            g.chars.font = parameter;
            break;
        case Word::Plain:
            g.chars = CharProps {};
            // \plain resets the character formatting but keeps the font named by \deff.
            g.chars.font = m_defaultFont;
            break;
        case Word::ParagraphDefaults:
            g.para = ParaProps {};
            break;
        case Word::AlignLeft:
            g.para.alignment = Qt::AlignLeft;
            break;
        case Word::AlignRight:
            g.para.alignment = Qt::AlignRight;
            break;
        case Word::AlignCenter:
            g.para.alignment = Qt::AlignHCenter;
            break;
        case Word::AlignJustify:
            g.para.alignment = Qt::AlignJustify;
            break;
        case Word::LeftIndent:
            g.para.leftTwips = clampTwips(parameter);
            break;
        case Word::RightIndent:
            g.para.rightTwips = clampTwips(parameter);
            break;
        case Word::FirstLineIndent:
            g.para.firstLineTwips = clampTwips(parameter);
            break;
        case Word::SpaceBefore:
            g.para.beforeTwips = clampTwips(parameter);
            break;
        case Word::SpaceAfter:
            g.para.afterTwips = clampTwips(parameter);
            break;
        case Word::Unicode:
            if (hasParameter) {
                // A signed 16-bit value: negative numbers stand for 32768..65535.
                append(char16_t(static_cast<std::uint16_t>(parameter)));
                m_fallbackToSkip = g.fallbackLength;
            }
            break;
        case Word::UnicodeSkip:
            g.fallbackLength = std::clamp(parameter, 0, kMaxFallbackSkip);
            break;
        case Word::AnsiCodePage:
            m_codePage = parameter == 1252 ? CodePage::Windows1252
                : parameter == 65001       ? CodePage::Utf8
                                           : CodePage::Latin1;
            break;
        case Word::DefaultFont:
            // \deff also sets the current font of this group, and \plain returns to it later.
            m_defaultFont = parameter;
            g.chars.font = parameter;
            break;
        case Word::FontTable:
            g.destination = Destination::FontTable;
            // The entry number is reset, so name text before the first \f is gathered but never
            // stored.
            m_fontEntry = -1;
            m_fontName.clear();
            break;
        case Word::Character:
            append(entry->character);
            break;
        case Word::Destination:
            // The rest of this group and every group nested in it are skipped.
            g.destination = Destination::Skip;
            break;
        }
    }

    void controlSymbol(char symbol)
    {
        switch (symbol) {
        case '\'': {
            // Two hex digits name a byte in the code page; anything less is dropped.
            int value = 0;
            int digits = 0;
            // Example: "\'e9" gives byte 0xE9. "\'e" followed by a non-hex character, or by the
            // end of the input, reads one digit and drops it, and the character after it is read
            // as text.
            while (digits < 2 && m_pos < m_in.size() && hexValue(m_in[m_pos]) >= 0) {
                value = value * 16 + hexValue(m_in[m_pos++]);
                ++digits;
            }
            if (digits == 2)
                byte(static_cast<unsigned char>(value));
            return;
        }
        // \* marks an optional destination: the group is skipped whether or not its word is in
        // kWords.
        case '*':
            group().destination = Destination::Skip;
            return;
        case '\\':
        case '{':
        case '}':
            // An escaped backslash or brace is shown as that character.
            character(char16_t(symbol));
            return;
        case '~':
            character(0x00A0);
            return;
        case '_':
            character(0x2011);
            return;
        case '\t':
            character(u'\t');
            return;
        case '\r':
        case '\n':
            // A backslash before a line end is a paragraph mark.
            if (group().destination == Destination::Text && !consumeFallback())
                endParagraph();
            return;
        default:
            // \- (optional hyphen), \| \: and the unknown: nothing to show, but they stand in
            // for a \u character like any other symbol.
            if (group().destination == Destination::Text)
                consumeFallback();
            return;
        }
    }

    bool consumeFallback()
    {
        if (m_fallbackToSkip == 0)
            return false;
        --m_fallbackToSkip;
        return true;
    }

    // A byte of 8-bit text, written as is or as \'hh.
    void byte(unsigned char value)
    {
        if (group().destination == Destination::Skip || consumeFallback())
            return;
        // Bytes below 0x80 are the same in every code page handled here, so they need no decoding.
        if (value < 0x80) {
            append(char16_t(value));
            return;
        }
        // The bullet replacement applies only to shown text in a font marked symbol; in the font
        // table, 0xB7 falls through to the code page.
        if (value == 0xB7 && group().destination == Destination::Text
            && m_fonts.value(group().chars.font).symbol) {
            append(0x2022);
            return;
        }
        switch (m_codePage) {
        case CodePage::Windows1252:
            // value - 0x80 indexes the table from 0 to 31 for the bytes 0x80..0x9F.
            append(value < 0xA0 ? kWindows1252High[value - 0x80] : char16_t(value));
            break;
        case CodePage::Latin1:
            append(char16_t(value));
            break;
        case CodePage::Utf8: {
            const char raw = static_cast<char>(value);
            // The decoder keeps its state between calls, so a multibyte sequence given one \'hh at
            // a time comes out at its last byte, and the earlier calls yield nothing.
            const QString decoded = m_utf8.decode(QByteArrayView(&raw, 1));
            for (const QChar c : decoded)
                append(c.unicode());
            break;
        }
        }
    }

    // Literal characters follow the same skip and fallback rules as bytes.
    void character(char16_t c)
    {
        if (group().destination == Destination::Skip || consumeFallback())
            return;
        append(c);
    }

    void append(char16_t c)
    {
        if (group().destination == Destination::FontTable) {
            fontTableCharacter(c);
            return;
        }
        const CharProps &props = group().chars;
        if (!m_text.isEmpty() && !(props == m_textProps))
            flushText();
        if (m_text.isEmpty())
            m_textProps = props;
        m_text.append(QChar(c));
    }

    // Only \fN and \fcharset matter here. \fN saves the previous entry first, so entries without a
    // ';' are not lost. \fcharset2 marks the current entry as symbol, and any other charset clears
    // that mark. Both need \fN to have come first.
    void fontTableWord(std::string_view name, bool hasParameter, int parameter)
    {
        if (name == "f" && hasParameter) {
            endFontEntry();
            m_fontEntry = parameter;
        } else if (name == "fcharset" && m_fontEntry >= 0) {
            m_fonts[m_fontEntry].symbol = parameter == 2;
        }
    }

    void fontTableCharacter(char16_t c)
    {
        // ';' ends an entry; name characters past kMaxFontNameLength are dropped.
        if (c == u';')
            endFontEntry();
        else if (m_fontName.size() < kMaxFontNameLength)
            m_fontName.append(QChar(c));
    }

    // An entry is stored only with both a number and a non-blank name, and the name buffer is
    // cleared either way. A family called Symbol, in any case, is marked symbol even without
    // \fcharset.
    void endFontEntry()
    {
        const QString family = m_fontName.trimmed();
        m_fontName.clear();
        if (m_fontEntry < 0 || family.isEmpty())
            return;
        Font &font = m_fonts[m_fontEntry];
        font.family = family;
        if (family.compare(u"Symbol", Qt::CaseInsensitive) == 0)
            font.symbol = true;
    }

    // Inserts the pending run with one format built from m_textProps. The point size is half the
    // half-points, so 24 gives 12.0, and a family is set only for a font number with a name.
    void flushText()
    {
        if (m_text.isEmpty())
            return;
        repairSurrogates(m_text);
        QTextCharFormat format;
        format.setFontWeight(m_textProps.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(m_textProps.italic);
        format.setFontUnderline(m_textProps.underline);
        format.setFontStrikeOut(m_textProps.strike);
        format.setFontPointSize(m_textProps.halfPoints / 2.0);
        if (m_textProps.vertical != 0)
            format.setVerticalAlignment(m_textProps.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                                 : QTextCharFormat::AlignSubScript);
        const auto font = m_fonts.constFind(m_textProps.font);
        if (font != m_fonts.constEnd() && !font->family.isEmpty())
            format.setFontFamilies(QStringList {font->family});
        m_cursor.insertText(m_text, format);
        m_text.clear();
    }

    // The paragraph takes the paragraph properties in force at its mark.
    void applyParagraphFormat()
    {
        const ParaProps &para = group().para;
        // A new paragraph starts with its predecessor's format: set it only when it differs.
        if (m_blockProps == para)
            return;
        m_blockProps = para;
        // Twips become pixels by dividing by 15: a \li720 indent is a left margin of 48 pixels.
        QTextBlockFormat format;
        format.setAlignment(para.alignment);
        format.setLeftMargin(para.leftTwips / kTwipsPerPixel);
        format.setRightMargin(para.rightTwips / kTwipsPerPixel);
        format.setTextIndent(para.firstLineTwips / kTwipsPerPixel);
        format.setTopMargin(para.beforeTwips / kTwipsPerPixel);
        format.setBottomMargin(para.afterTwips / kTwipsPerPixel);
        m_cursor.setBlockFormat(format);
    }

    // Order matters: the pending run goes into the current block, the block then takes the
    // paragraph format, and insertBlock starts the next block, which inherits that format.
    void endParagraph()
    {
        flushText();
        applyParagraphFormat();
        m_cursor.insertBlock();
    }

    // No insertBlock here: the last paragraph is the document's last block, and it takes the
    // format in force when parsing stops.
    void finish()
    {
        flushText();
        applyParagraphFormat();
    }

    QByteArrayView m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    std::vector<Group> m_groups; // [0] is the state outside the document's group
    std::size_t m_overflowDepth = 0; // groups opened past kMaxGroupDepth and not yet closed
    int m_fallbackToSkip = 0;
    // Windows-1252 until \ansicpg names another code page.
    CodePage m_codePage = CodePage::Windows1252;
    QStringDecoder m_utf8 {QStringDecoder::Utf8};
    // -1 until \deff sets it; \plain copies it into the group.
    int m_defaultFont = -1;
    QHash<int, Font> m_fonts;
    // The \f number of the font table entry being read, or -1 before the first \f.
    int m_fontEntry = -1;
    QString m_fontName;
    QString m_text; // text not yet in the document, all in m_textProps
    CharProps m_textProps;
    std::optional<ParaProps> m_blockProps; // the format of the current paragraph, once set
};

} // namespace

// Undo is switched off while the document is cleared and filled, so neither becomes an undo step.
// It is then set back as it was, and the document is marked unmodified either way. Only the
// "{\rtf" prefix is checked: any input with it is parsed and reported Read. Input without it
// leaves the document empty.
RtfStatus readRtf(QByteArrayView rtf, QTextDocument &document)
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    RtfStatus status = RtfStatus::NotRtf;
    if (rtf.startsWith(QByteArrayView("{\\rtf"))) {
        RtfParser(rtf, document).run();
        status = RtfStatus::Read;
    }
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return status;
}

} // namespace OstrelMacroTextMessageUtility
