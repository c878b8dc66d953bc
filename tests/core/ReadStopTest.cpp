/*
 * Checks where reading stops. Each case gives a file's bytes and the expected ReadStop: the byte's
 * offset in the file, its value and its one-based line. It is empty when every byte was read. The
 * same cases are fed again to a MacroFileReader in two chunks at every split point, and stopNote's
 * wording is checked for separators and plural.
 */
#include "macrofile/MacroFileReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace OstrelMacroTextMessageUtility;
using namespace std::string_literals;

namespace {

// stop is empty when the reader met no stop byte.
struct StopCase
{
    const char *name;
    std::string bytes;
    std::optional<ReadStop> stop;
};

void PrintTo(const StopCase &c, std::ostream *os)
{
    *os << c.name;
}

const StopCase kStopCases[] = {
    {"NoStopByte", "# <LABEL> A\r\n1,4,x\r\n", std::nullopt},
    {"EmptyFile", "", std::nullopt},
    {"ZeroFirst",
     "\0"
     "3,0000013A,x\r\n"s,
     ReadStop {0, 0x00, 1}},
    {"InContent",
     "5,104,ab\xE9"
     "cd\r\n",
     ReadStop {8, 0xE9, 1}},
    {"AfterALabelLine", "# <LABEL> A\r\n5,104,ab\xE9", ReadStop {21, 0xE9, 2}},
    {"InTheNumber", "1,4,x\r\n2\xFF,4,y\r\n", ReadStop {8, 0xFF, 2}},
    {"InTheKeyWord", "1,4,x\n2,0\x80,y\n", ReadStop {9, 0x80, 2}},
    {"InALabel", "\n\n# <LABEL> \xC3\xA9t\xC3\xA9", ReadStop {12, 0xC3, 3}},
    {"InACommentLine", "# comment \x80\r\n", ReadStop {10, 0x80, 1}},
    {"InACommentBeforeContent", "1,4,\r\n# x\0\r\n"s, ReadStop {9, 0x00, 2}},
    // CR LF is one line end; CR and LF alone are one each, also in a row.
    {"LineEndsOfEveryKind", "\r\r\n\n\n\r\xE9", ReadStop {6, 0xE9, 6}},
    {"LfCrIsTwoLineEnds", "1,4,a\n\r2,4,b\xE9", ReadStop {12, 0xE9, 3}},
    {"ContinuationLine", "7,4,\r\nnext line\r\n8,4,\xA0", ReadStop {21, 0xA0, 3}},
    // A byte-order mark at the start is skipped, and what follows keeps its offsets in the file.
    {"AfterAByteOrderMark",
     "\xEF\xBB\xBF"
     "1,4,x\r\n\xE9",
     ReadStop {10, 0xE9, 2}},
    {"ByteOrderMarkAlone", "\xEF\xBB\xBF", std::nullopt},
    {"SecondByteOrderMark", "\xEF\xBB\xBF\xEF\xBB\xBF", ReadStop {3, 0xEF, 1}},
    {"ByteOrderMarkLater", "1,4,x\r\n\xEF\xBB\xBF", ReadStop {7, 0xEF, 2}},
    {"ByteOrderMarkCutShort", "\xEF\xBB", ReadStop {0, 0xEF, 1}},
    {"ByteOrderMarkGoneWrong",
     "\xEF\xBB"
     "A\r\n1,4,x\r\n",
     ReadStop {0, 0xEF, 1}},
    {"OtherUtf8First", "\xC3\xA9", ReadStop {0, 0xC3, 1}},
};

class ReadStopAt : public testing::TestWithParam<StopCase>
{
};

TEST_P(ReadStopAt, NamesTheByteItsValueAndItsLine)
{
    Document document;
    EXPECT_EQ(openMacroFile(document, GetParam().bytes).stop, GetParam().stop);
}

// The chunks a file arrives in never move the stop, even a chunk end between CR and LF.
TEST_P(ReadStopAt, IsTheSameInAnyTwoChunks)
{
    const std::string &bytes = GetParam().bytes;
    // split also takes 0 and bytes.size(), so an empty first or last chunk is covered.
    for (std::size_t split = 0; split <= bytes.size(); ++split) {
        Document document;
        MacroFileReader reader(document);
        reader.feed(std::string_view(bytes).substr(0, split));
        reader.feed(std::string_view(bytes).substr(split));
        EXPECT_EQ(reader.summary().stop, GetParam().stop) << "split at " << split;
    }
}

INSTANTIATE_TEST_SUITE_P(Reader, ReadStopAt, testing::ValuesIn(kStopCases),
                         [](const testing::TestParamInfo<StopCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(ReadStopAt, StopsAtTheFirstStopByteOnly)
{
    Document document;
    MacroFileReader reader(document);
    // The first feed already holds the stop byte and returns false. The later chunk, zero byte
    // included, leaves the stop where it was.
    EXPECT_FALSE(reader.feed("1,4,x\r\n\xE9\x80"));
    // The s suffix keeps the leading zero byte, which a plain char pointer would treat as the end.
    EXPECT_FALSE(reader.feed("\0\r\n"s));
    EXPECT_EQ(reader.summary().stop, (ReadStop {7, 0xE9, 2}));
}

struct NoteCase
{
    ReadStop stop;
    std::uint64_t fileSize;
    std::u16string note;
};

TEST(StopNote, SaysWhereAndHowMuchWasNotRead)
{
    // The rest counts the stop byte and all after it: 6912 - 1234 = 5678, and 1 - 0 = 1 takes the
    // singular "byte". The last case needs offsets beyond 32 bits.
    const NoteCase cases[] = {
        {{1234, 0xE9, 17},
         6912,
         u"Open stopped at byte 1,234 (0xE9) on line 17: the rest of the file (5,678 bytes) was "
         u"not read."},
        {{0, 0x00, 1},
         1,
         u"Open stopped at byte 0 (0x00) on line 1: the rest of the file (1 byte) was not read."},
        {{999, 0x80, 1000},
         1001,
         u"Open stopped at byte 999 (0x80) on line 1,000: the rest of the file (2 bytes) was not "
         u"read."},
        {{4294967309, 0xFF, 123456789},
         4294967309 + 1000000,
         u"Open stopped at byte 4,294,967,309 (0xFF) on line 123,456,789: the rest of the file "
         u"(1,000,000 bytes) was not read."},
    };
    for (const NoteCase &c : cases)
        EXPECT_TRUE(stopNote(c.stop, c.fileSize) == c.note) << c.stop.offset;
}

} // namespace
