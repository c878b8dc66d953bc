/*
 * Checks when openMacroFile's summary counts as holding nothing readable. For a non-empty file of
 * which no record took a value, the summary should say so, so that Open can ask before replacing
 * the document. An empty file, a lone byte-order mark, or a file where any record was applied
 * should not. Each case also checks that the document equals a cleared one exactly when nothing
 * was applied.
 */
#include "macrofile/MacroFileReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace OstrelMacroTextMessageUtility;
using namespace std::string_literals;

namespace {

// Whether Open asks before replacing the document: the file holds bytes, and nothing of them
// reached a record.
struct NothingCase
{
    const char *name;
    std::string bytes;
    bool asks;
};

// Prints only the case name, so failure messages never dump the raw bytes.
void PrintTo(const NothingCase &c, std::ostream *os)
{
    *os << c.name;
}

// Literals are split after a hex escape that a hex digit follows, since "\xFFBEL" would read as
// one escape. The s suffix keeps embedded zero bytes that a plain literal would end at.
const NothingCase kNothingCases[] = {
    {"Png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, true},
    {"MacroFileWithAByteOrderMark", "\xEF\xBB\xBF# <LABEL> CQ\r\n3,0000013A,CQ TEST\r\n", false},
    {"EmptyFile", "", false},
    {"ByteOrderMarkOnly", "\xEF\xBB\xBF", false},
    {"OneLabelOnly", "# <LABEL> Lonely\r\n", true},
    {"StopsAtByte5AfterAKeyWord", "15,4,\x80rest\r\n", false},
    {"StopsAtByte5InALabelLine",
     "# <LA\xFF"
     "BEL> X\r\n1,4,x\r\n",
     true},
    {"BlankAndCommentLines", "\r\n# a comment\r\n\r\n", true},
    {"RecordOfANumberThatNamesNone", "0,00000004,zero\r\n", true},
    {"ContentOfALineWithoutItsEnd", "1,00000004,x", false}, // the key word was applied
};

class OpenOfNothing : public testing::TestWithParam<NothingCase>
{
};

TEST_P(OpenOfNothing, AsksOnlyForANonEmptyFileOfWhichNothingWasApplied)
{
    Document document;
    const ReadSummary summary = openMacroFile(document, GetParam().bytes);
    EXPECT_EQ(holdsNothingReadable(summary, GetParam().bytes.size()), GetParam().asks);
    // Nothing applied: the document is the cleared one.
    Document cleared;
    // ClearDataTables sets empty texts and false flags where a fresh Document leaves them unset,
    // so the reference is built by clearing rather than taken fresh.
    cleared.ClearDataTables();
    EXPECT_EQ(document == cleared, !summary.applied);
}

// Test names come from the case names, which are unique and use only letters and digits as gtest
// requires.
INSTANTIATE_TEST_SUITE_P(Reader, OpenOfNothing, testing::ValuesIn(kNothingCases),
                         [](const testing::TestParamInfo<NothingCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(ByteOrderMarkNote, SaysTheMarkWasSkipped)
{
    EXPECT_EQ(byteOrderMarkNote(),
              u"The UTF-8 byte-order mark at the start of the file was skipped.");
}

} // namespace
