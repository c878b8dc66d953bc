/*
 * Checks the macro file reader against hand-made byte strings and against files the writer
 * produces. Each ReadCase pairs some bytes with the records they should yield and the label and
 * content cut counts. expectedDocument turns those wants into a cleared Document, and
 * expectSameRecords compares it with what openMacroFile, or a MacroFileReader fed in pieces,
 * built. The same cases are also read split at every byte, and random documents and random bytes
 * are read in random chunks, so that chunking is shown to change neither the records nor the
 * ReadSummary. The last test covers the note built from the cut counts.
 */
#include "TestDocuments.h"

#include "macrofile/MacroFileReader.h"
#include "macrofile/MacroFileWriter.h"
#include "model/RecordLocation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>
#include <vector>

using namespace OstrelMacroTextMessageUtility;
using namespace std::string_literals;

namespace {

// What one record should hold after reading; every record not listed stays cleared.
struct Want
{
    // File number as written before the first comma; locateFileNumber maps it to a table and row.
    int fileNumber = 0;
    std::u16string label;
    std::optional<std::uint32_t> keyWord; // key code and flag bits; nullopt: key unset
    std::u16string content;
};

struct ReadCase
{
    const char *name;
    std::string bytes;
    std::vector<Want> records;
    // Expected ReadSummary counts of stored contents and labels that were shortened; cases that
    // leave them out expect zero.
    int contentsCut = 0;
    int labelsCut = 0;
};

// Starts from cleared tables, as openMacroFile leaves them, and sets each wanted record. The key
// word is split into five flag bits and a low byte for the key. For example, 0x13A sets Ctrl
// (0x100) and key 0x3A, with the other four flags false. With no key word, the flags and key stay
// as clearing left them.
Document expectedDocument(const std::vector<Want> &records)
{
    Document document;
    document.ClearDataTables();
    for (const Want &want : records) {
        // Every wanted number in the cases lies in a table's range, so the location is used
        // without a check.
        const auto location = locateFileNumber(want.fileNumber);
        RecordTable &table = document.table(location->table);
        const int position = location->position;
        table.setLabel(position, want.label);
        if (want.keyWord) {
            const std::uint32_t word = *want.keyWord;
            table.setFlag(position, Column::Ctrl, (word & 0x100) != 0);
            table.setFlag(position, Column::Alt, (word & 0x200) != 0);
            table.setFlag(position, Column::Shift, (word & 0x1000) != 0);
            table.setFlag(position, Column::Gui, (word & 0x10000) != 0);
            table.setFlag(position, Column::NumLock, (word & 0x100000) != 0);
            table.setKey(position, std::uint8_t(word & 0xFF));
        }
        table.setContent(position, want.content);
    }
    return document;
}

std::string describe(const std::optional<std::u16string> &text)
{
    if (!text)
        return "unset";
    std::string out = "\"";
    for (char16_t c : *text) {
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char escaped[12];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(c));
            out += escaped;
        }
    }
    return out + "\"";
}

// One line per record, with each flag as 1, 0 or - for unset, so a mismatch shows which field
// differs.
std::string describe(const Record &r)
{
    std::ostringstream out;
    const auto flag = [](const std::optional<bool> &f) {
        return f ? (*f ? "1" : "0") : "-";
    };
    out << "label " << describe(r.label) << " flags " << flag(r.ctrl) << flag(r.alt)
        << flag(r.shift) << flag(r.gui) << flag(r.numLock) << " key ";
    if (r.key)
        out << int(*r.key);
    else
        out << "unset";
    out << " content " << describe(r.content);
    return out.str();
}

// Compares record by record so that a failure names the record and shows both sides.
void expectSameRecords(const Document &actual, const Document &expected)
{
    // Walks all rows of both tables so that a failure names the table caption and the 1-based row.
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        for (int position = 0; position < kRecordCount; ++position) {
            EXPECT_EQ(describe(actual.table(id).record(position)),
                      describe(expected.table(id).record(position)))
                << tableCaption(id) << " " << position + 1;
        }
    }
    // The whole-document equality catches any difference that describe does not print.
    EXPECT_TRUE(actual == expected);
}

// Joins pieces into file bytes (operator+ chains on temporaries upset GCC 12's -Wrestrict).
std::string join(std::initializer_list<std::string_view> pieces)
{
    std::string out;
    for (std::string_view piece : pieces)
        out.append(piece);
    return out;
}

// k93 fills a content to exactly the stored length. kDigits is also 93 characters (70 plus 23), so
// one more character makes 94 and the cut point is easy to read.
const std::string k93 = std::string(93, 'x');
const std::string kDigits = "0123456789012345678901234567890123456789012345678901234567890123456789"
                            "01234567890123456789012";

// A record's content is applied only once its line end is read, so a last line without one keeps
// its key but not its content. Where reading stops, records whose lines ended before the stopping
// byte remain. Worked numbers: in "5 ,", the space counts as 0x20 - 0x30, wrapped to 240, so 5*10
// + 240 = 290 and 290 % 256 = 34. In "12-34 G:56789ABCDEF", the last eight hex digits are
// 89ABCDEF; only its flag bits 0x100 and 0x10000 and key 0xEF survive, giving 0x101EF.
const ReadCase kCases[] = {
    // What the writer produces.
    {"WrittenRecordWithLabel",
     "# <LABEL> CQ\r\n3,0000013A,CQ TEST\r\n",
     {{3, u"CQ", 0x13A, u"CQ TEST"}}},
    {"EmptyFile", "", {}},
    {"ZeroByteFirst",
     "\0"
     "1,00000004,a\r\n"s,
     {}},
    {"HighByteFirst",
     "\xE9"
     "1,00000004,a\r\n",
     {}},
    {"HighByteMidLineKeepsWhatCameBefore",
     "# <LABEL> A\r\n1,00000004,one\r\n# <LABEL> B\r\n2,00000105,tw\x80"
     "o\r\n3,00000006,three\r\n",
     {{1, u"A", 0x04, u"one"}, {2, u"B", 0x105, u""}}},
    {"ZeroByteMidLineKeepsWhatCameBefore",
     "1,00000004,one\r\n2,0000\0"
     "0105,two\r\n"s,
     {{1, u"", 0x04, u"one"}}},
    {"LastLineWithoutLineEndLosesItsContent",
     "1,00000004,one\r\n2,00000205,two",
     {{1, u"", 0x04, u"one"}, {2, u"", 0x205, u""}}},
    {"EachCrAndLfIsALineEnd",
     "5,00000004,x\r\r\r\n6,00000005,y\r",
     {{5, u"", 4, u"x"}, {6, u"", 5, u"y"}}},
    // A UTF-8 byte-order mark: skipped at the very start, a stop anywhere else.
    {"ByteOrderMarkAtTheStartIsSkipped",
     "\xEF\xBB\xBF# <LABEL> CQ\r\n3,0000013A,CQ TEST\r\n",
     {{3, u"CQ", 0x13A, u"CQ TEST"}}},
    {"ByteOrderMarkAloneIsAnEmptyFile", "\xEF\xBB\xBF", {}},
    {"ByteOrderMarkTwiceStopsAtTheSecond",
     "\xEF\xBB\xBF\xEF\xBB\xBF"
     "1,00000004,a\r\n",
     {}},
    {"ByteOrderMarkAfterARecordStops",
     "1,00000004,a\r\n\xEF\xBB\xBF"
     "2,00000005,b\r\n",
     {{1, u"", 4, u"a"}}},
    {"HalfAByteOrderMarkStops",
     "\xEF\xBB"
     "1,00000004,a\r\n",
     {}},
    {"BlankLinesAndLeadingZeros",
     "\r\n\r\n05,00000004,x\r\n\n\r\n006,00000005,y\r\n",
     {{5, u"", 4, u"x"}, {6, u"", 5, u"y"}}},

    // Label lines.
    {"SpacesBeforeTheMarkerAreSkipped",
     "#   <LABEL> Hello\r\n5,00000004,x\r\n",
     {{5, u"Hello", 4, u"x"}}},
    {"LabelCutToNineCharacters",
     "# <LABEL> ABCDEFGHIJKL\r\n5,00000004,x\r\n",
     {{5, u"ABCDEFGHI", 4, u"x"}},
     0,
     1},
    {"LabelOfNineCharactersIsWhole",
     "# <LABEL> ABCDEFGHI\r\n5,00000004,x\r\n",
     {{5, u"ABCDEFGHI", 4, u"x"}}},
    {"OnlyStoredLabelsCountAsCut",
     "# <LABEL> LostLabel!\r\n0,00000004,zero\r\n# <LABEL> Replaced!!\r\n# <LABEL> B\r\n"
     "6,00000004,six\r\n# <LABEL> 0123456789\r\n7,00000004,x\r\n# <LABEL> ABCDEFGHIJ\r\n"
     "8,00000004,y\r\n",
     {{6, u"B", 4, u"six"}, {7, u"012345678", 4, u"x"}, {8, u"ABCDEFGHI", 4, u"y"}},
     0,
     2},
    {"ScrambledMarkerIsAnIgnoredLine", "# <LEBAL> X\r\n5,00000004,x\r\n", {{5, u"", 4, u"x"}}},
    {"TabBeforeTheMarkerIsAnIgnoredLine", "#\t<LABEL> X\r\n5,00000004,x\r\n", {{5, u"", 4, u"x"}}},
    {"SpacesAfterTheMarkerBelongToTheLabel",
     "# <LABEL>  X\r\n5,00000004,x\r\n",
     {{5, u" X", 4, u"x"}}},
    {"LaterLabelLineReplacesThePendingLabel",
     "# <LABEL> A\r\n# <LABEL> B\r\n5,00000004,x\r\n",
     {{5, u"B", 4, u"x"}}},
    {"MarkerWithoutLabelEmptiesThePendingLabel",
     "# <LABEL> A\r\n# <LABEL> \r\n5,00000004,x\r\n",
     {{5, u"", 4, u"x"}}},
    {"IncompleteMarkerKeepsThePendingLabel",
     "# <LABEL> A\r\n# <LABEL>\r\n5,00000004,x\r\n",
     {{5, u"A", 4, u"x"}}},
    {"NumberZeroConsumesThePendingLabel",
     "# <LABEL> Lost\r\n0,00000004,zero\r\n6,00000004,six\r\n",
     {{6, u"", 4, u"six"}}},
    {"Number101ConsumesThePendingLabel",
     "# <LABEL> Lost\r\n101,00000004,zero\r\n6,00000004,six\r\n",
     {{6, u"", 4, u"six"}}},
    {"LabelLineInsideTheKeyWordGoesToTheNextRecord",
     "5,0000\r\n# <LABEL> Lab\r\n013A,x\r\n6,00000004,y\r\n",
     {{5, u"", 0x13A, u"x"}, {6, u"Lab", 4, u"y"}}},
    {"RecordNamedTwiceTakesTheLaterValues",
     "# <LABEL> A\r\n5,00000104,first\r\n5,00000205,second\r\n"
     "# <LABEL> C\r\n6,00000004,x\r\n# <LABEL> D\r\n6,00000006,y\r\n",
     {{5, u"A", 0x205, u"second"}, {6, u"D", 6, u"y"}}},

    // Line ends of LF alone.
    {"LfOnlyFileReadsLikeCrLf",
     "# <LABEL> A\n1,00000104,one\n2,00000005,two\n",
     {{1, u"A", 0x104, u"one"}, {2, u"", 5, u"two"}}},
    // The LF of a label line does not start a line, so "#", "7" and "5" are number characters:
    // 0x23 - 0x30 wraps to 243, then 2437 % 256 = 133, then 1335 % 256 = 55.
    {"LfOnlyHashLineAfterALabelLineIsANumber",
     "# <LABEL> A\n#7\n5,00000004,x\n",
     {{55, u"A", 4, u"x"}}},

    // Number and key word.
    {"SpaceAfterTheNumberIsANumberCharacter", "5 ,00000004,x\r\n", {{34, u"", 4, u"x"}}},
    {"NumberWrapsAt256", "257,00000004,x\r\n", {{1, u"", 4, u"x"}}},
    {"NumberCarriesOverALineWithoutCommas", "1\r\n2,00000004,x\r\n", {{12, u"", 4, u"x"}}},
    {"KeyWordBitsOutsideTheFlagsAreDropped", "5,2000C13A,x\r\n", {{5, u"", 0x13A, u"x"}}},
    {"LowerCaseHexDigits", "5,0011123a,x\r\n", {{5, u"", 0x11123A, u"x"}}},
    {"NonHexCharactersIgnoredAndLastEightDigitsKept",
     "5,12-34 G:56789ABCDEF,x\r\n",
     {{5, u"", 0x101EF, u"x"}}},
    {"MissingSecondCommaContinuesTheKeyWordOnTheNextLine",
     "5,0000\r\n013A,Hi\r\n",
     {{5, u"", 0x13A, u"Hi"}}},

    // Content.
    {"NumberSignsAndCommasInARecordLineAreContent",
     "5,00000004,#1 a#b,c\r\n",
     {{5, u"", 4, u"#1 a#b,c"}}},
    {"EmptyContentTakesTheNextLine", "7,00000004,\r\nHello\r\n", {{7, u"", 4, u"Hello"}}},
    {"EmptyContentSwallowsTheNextRecordLine",
     "7,00000004,\r\n# <LABEL> L\r\n8,00000005,next\r\n",
     {{7, u"", 4, u"8,00000005,next"}}},
    {"CommentLinesBeforeContinuationContentAreSkipped",
     "7,00000004,\r\n# one\r\n#two\r\n\r\nHello\r\n",
     {{7, u"", 4, u"Hello"}}},
    {"NumberSignLaterOnAContinuationLineIsContent",
     "7,00000004,\r\nab#cd\r\n",
     {{7, u"", 4, u"ab#cd"}}},
    {"Content93Stored",
     join({"5,00000004,", k93, "\r\n"}),
     {{5, u"", 4, std::u16string(93, u'x')}}},
    {"Content94CutTo93",
     join({"5,00000004,", kDigits, "Z\r\n6,00000004,next\r\n"}),
     {{5, u"", 4, std::u16string(kDigits.begin(), kDigits.end())}, {6, u"", 4, u"next"}},
     1},
    {"Content200CutTo93AndReadingGoesOn",
     join({"5,00000004,", std::string(200, 'y'), "\r\n6,00000004,next\r\n"}),
     {{5, u"", 4, std::u16string(93, u'y')}, {6, u"", 4, u"next"}},
     1},
    {"OnlyStoredContentsCountAsCut",
     join({"0,00000004,", std::string(100, 'y'), "\r\n5,00000004,", std::string(94, 'y'),
           "\r\n6,00000004,", std::string(150, 'y'), "\r\n7,00000004,", std::string(99, 'y')}),
     {{5, u"", 4, std::u16string(93, u'y')},
      {6, u"", 4, std::u16string(93, u'y')},
      {7, u"", 4, u""}},
     2},
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class Reader : public testing::TestWithParam<ReadCase>
{
};

TEST_P(Reader, AppliesExactlyTheRecognisedRecords)
{
    Document document;
    // openMacroFile clears both tables first, so the fresh document's state does not leak into the
    // result.
    const ReadSummary summary = openMacroFile(document, GetParam().bytes);
    const Document expected = expectedDocument(GetParam().records);
    expectSameRecords(document, expected);
    EXPECT_EQ(summary.contentsCut, GetParam().contentsCut);
    EXPECT_EQ(summary.labelsCut, GetParam().labelsCut);
    // Whatever the reader applied shows: a label or content is never empty, a key word sets a key.
    EXPECT_EQ(summary.applied, !(expected == expectedDocument({})));
    // The mark counts as skipped exactly when the bytes begin with it; a mark elsewhere stops
    // reading instead.
    EXPECT_EQ(summary.byteOrderMarkSkipped, GetParam().bytes.starts_with("\xEF\xBB\xBF"));
}

// A chunk boundary anywhere, even between CR and LF, changes nothing.
TEST_P(Reader, ReadsTheSameSplitAtEveryByte)
{
    const std::string &bytes = GetParam().bytes;
    Document whole;
    const ReadSummary wholeSummary = openMacroFile(whole, bytes);
    // The split runs up to bytes.size() inclusive, so an empty first piece and an empty second
    // piece are both tried.
    for (std::size_t split = 0; split <= bytes.size(); ++split) {
        Document document;
        // Cleared to match openMacroFile, which clears both tables before reading (see
        // ClearsBothTablesBeforeReading).
        document.ClearDataTables();
        MacroFileReader reader(document);
        reader.feed(std::string_view(bytes).substr(0, split));
        reader.feed(std::string_view(bytes).substr(split));
        EXPECT_TRUE(document == whole) << "split at " << split;
        EXPECT_EQ(reader.summary(), wholeSummary);
    }
    // One byte at a time splits every CR LF pair and every byte-order mark across feeds.
    Document byteWise;
    byteWise.ClearDataTables();
    MacroFileReader reader(byteWise);
    for (char c : bytes)
        reader.feed(std::string_view(&c, 1));
    EXPECT_TRUE(byteWise == whole);
}

// Each case's name becomes its test name, so names must be unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(Files, Reader, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReaderStop, FeedReportsTheStopAndIgnoresLaterBytes)
{
    Document document;
    document.ClearDataTables();
    MacroFileReader reader(document);
    EXPECT_TRUE(reader.feed("1,00000004,a\r\n"));
    EXPECT_FALSE(reader.stopped());
    // The stopping byte follows record 2's line end, so record 2 is applied even though this feed
    // returns false.
    EXPECT_FALSE(reader.feed("2,00000005,b\r\n\x80"));
    EXPECT_TRUE(reader.stopped());
    // After a stop, feed keeps returning false and applies nothing, not even the complete record 3
    // line.
    EXPECT_FALSE(reader.feed("\r\n3,00000006,c\r\n"));
    expectSameRecords(document, expectedDocument({{1, u"", 4, u"a"}, {2, u"", 5, u"b"}}));
}

TEST(ReaderOpen, ClearsBothTablesBeforeReading)
{
    Document document;
    // Values are set at macro row 0 and text message row 49; reading a file that names only record
    // 2 must leave them cleared.
    document.macrosDataTable.setContent(0, u"old");
    document.macrosDataTable.setKey(0, 9);
    document.textMessagesDataTable.setLabel(49, u"old");
    openMacroFile(document, "2,00000004,new\r\n");
    expectSameRecords(document, expectedDocument({{2, u"", 4, u"new"}}));
}

// Random texts of characters 0x01..0x7F other than CR and LF.
std::u16string randomText(std::mt19937 &random, std::size_t maxLength)
{
    // Length may be 0, so empty texts occur. CR and LF are redrawn because a line break would
    // split the written line.
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<int> character(1, 0x7F);
    std::u16string text(length(random), u'x');
    for (char16_t &c : text) {
        do {
            c = char16_t(character(random));
        } while (c == u'\r' || c == u'\n');
    }
    return text;
}

std::optional<bool> randomFlag(std::mt19937 &random)
{
    // Unset, false and true in about equal share; readBack treats unset as false.
    switch (random() % 3) {
    case 0:
        return std::nullopt;
    case 1:
        return false;
    default:
        return true;
    }
}

// A document whose file reads back exactly: every written record but the last has a non-empty
// content. Records that are not written may still hold labels and flags.
Document randomDocument(std::mt19937 &random)
{
    Document document;
    // Half the documents skip clearing, so their records start in the default state rather than
    // the cleared one.
    if (random() % 2)
        document.ClearDataTables();
    std::vector<RecordLocation> written;
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        RecordTable &table = document.table(id);
        for (int position = 0; position < kRecordCount; ++position) {
            // About a third of the rows are left untouched.
            if (random() % 3 == 0)
                continue;
            if (random() % 2)
                table.setLabel(position, randomText(random, kLabelLimit));
            for (Column c : Testing::kFlagColumns)
                table.setFlag(position, c, randomFlag(random));
            // Three rows in four get a key and a content and so are written. The rest keep only a
            // label and flags, which the writer drops.
            if (random() % 4) {
                table.setKey(position, std::uint8_t(random()));
                std::u16string content = randomText(random, kContentLimit);
                // An empty content would make the reader take the next line as content, so it
                // becomes '#', which a record line keeps as content.
                if (content.empty())
                    content.push_back(u'#');
                table.setContent(position, content);
                written.push_back({id, position});
            }
        }
    }
    // The last written record may have an empty content: no line follows it.
    if (!written.empty() && random() % 2)
        document.table(written.back().table).setContent(written.back().position, u"");
    return document;
}

// What Open gives back for a document: written records with unset fields as cleared ones show
// them, every other record cleared.
Document readBack(const Document &original)
{
    Document expected;
    expected.ClearDataTables();
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        for (int position = 0; position < kRecordCount; ++position) {
            const Record &r = original.table(id).record(position);
            // Only records with both a key and a content are written, so every other record reads
            // back cleared.
            if (!r.key || !r.content)
                continue;
            RecordTable &table = expected.table(id);
            // An unset label and unset flags come back as empty and false.
            table.setLabel(position, r.label.value_or(u""));
            for (Column c : Testing::kFlagColumns)
                table.setFlag(position, c, r.flag(c)->value_or(false));
            table.setKey(position, r.key);
            table.setContent(position, r.content);
        }
    }
    return expected;
}

Document readInRandomChunks(std::mt19937 &random, std::string_view bytes, ReadSummary &summary)
{
    Document document;
    document.ClearDataTables();
    MacroFileReader reader(document);
    // Sizes run from 0 to 40. A draw of 0 feeds an empty piece, which must change nothing.
    std::uniform_int_distribution<std::size_t> chunk(0, 40);
    while (!bytes.empty()) {
        const std::size_t size = std::min(chunk(random), bytes.size());
        reader.feed(bytes.substr(0, size));
        bytes.remove_prefix(size);
    }
    summary = reader.summary();
    return document;
}

TEST(ReaderRoundTrip, WrittenDocumentsReadBackTheSameInAnyChunks)
{
    // A fixed seed makes every round reproducible.
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        const Document original = randomDocument(random);
        const std::string bytes = writeMacroFile(original);
        Document document;
        ReadSummary expectedSummary;
        // Generated texts stay within the limits and hold no byte-order mark, so applied is the
        // only summary field expected set; it is true exactly when something was written.
        expectedSummary.applied = !bytes.empty();
        EXPECT_EQ(openMacroFile(document, bytes), expectedSummary);
        const Document expected = readBack(original);
        ASSERT_TRUE(document == expected) << "round " << round << "\n" << bytes;
        ReadSummary summary;
        // The same generator continues here, so the chunk sizes differ from round to round.
        ASSERT_TRUE(readInRandomChunks(random, bytes, summary) == expected) << "round " << round;
    }
}

// Malformed files too: chunk sizes never change what is read.
TEST(ReaderRoundTrip, AnyBytesReadTheSameInAnyChunks)
{
    // The alphabet favours label markers, commas, line ends and hex digits, so random bytes often
    // form partial records. The sizeof minus 1 below skips the terminating zero.
    static constexpr char kAlphabet[] = "# <LABEL>,,\r\n\r\n0123456789AaFfxyz\t";
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        std::string bytes(random() % 400, ' ');
        for (char &c : bytes)
            c = kAlphabet[random() % (sizeof kAlphabet - 1)];
        // Every fifth round plants one byte of 0x80 or above, which stops the reader.
        if (round % 5 == 0 && !bytes.empty())
            bytes[random() % bytes.size()] = char(0x80 + random() % 0x80);
        // Every third round appends up to 299 'w' characters and a line end, which can pass the
        // content limit and exercise the cut count.
        if (round % 3 == 0)
            bytes.append(random() % 300, 'w').append("\r\n");
        Document whole;
        const ReadSummary wholeSummary = openMacroFile(whole, bytes);
        ReadSummary summary;
        ASSERT_TRUE(readInRandomChunks(random, bytes, summary) == whole) << bytes;
        // Summaries must match too, so cut counts and the stop do not depend on where chunks
        // split.
        EXPECT_EQ(summary, wholeSummary);
    }
}

// Labels come first, then contents, joined by a comma. Each part is singular for 1 and plural
// otherwise, and zero of both gives an empty note.
TEST(ContentsCutNote, CountsTheCutLabelsAndContents)
{
    const struct
    {
        int labels;
        int contents;
        std::u16string_view note;
    } cases[] = {
        {1, 0, u"1 label longer than 9 characters was cut to the first 9"},
        {3, 0, u"3 labels longer than 9 characters were cut to the first 9"},
        {2, 1,
         u"2 labels longer than 9 characters were cut to the first 9, 1 content longer than 93 "
         u"characters was cut to the first 93"},
    };
    for (const auto &c : cases) {
        // The first aggregate member is the content count; the label count is set afterwards.
        ReadSummary summary {c.contents, std::nullopt};
        summary.labelsCut = c.labels;
        EXPECT_EQ(contentsCutNote(summary), c.note);
    }
    EXPECT_EQ(contentsCutNote(ReadSummary {0, std::nullopt}), u"");
    EXPECT_EQ(contentsCutNote(ReadSummary {1, std::nullopt}),
              u"1 content longer than 93 characters was cut to the first 93");
    EXPECT_EQ(contentsCutNote(ReadSummary {12, std::nullopt}),
              u"12 contents longer than 93 characters were cut to the first 93");
}

} // namespace
