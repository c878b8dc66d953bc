/*
 * Checks the exact bytes writeMacroFile produces for small documents, and that writtenRecords
 * lists the records whose lines the file holds, in file order. Each WriterCase builds its document
 * through Testing::documentWith, either fresh or cleared. The two parametrised tests compare the
 * output with the expected bytes and with the file numbers parsed back from the record lines.
 */
#include "TestDocuments.h"

#include "macrofile/MacroFileWriter.h"
#include "model/RecordLocation.h"

#include <gtest/gtest.h>

#include <vector>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Short names keep each case on one line.
constexpr TableId M = TableId::Macros;
constexpr TableId T = TableId::TextMessages;

// Every flag column ticked, for the case that ORs all five flag bits into the key word.
const std::vector<std::pair<Column, bool>> kAllTicked = [] {
    std::vector<std::pair<Column, bool>> flags;
    for (const Column c : Testing::kFlagColumns)
        flags.emplace_back(c, true);
    return flags;
}();

// A document as it starts (fresh, or cleared by New), the records a row then sets, and the
// exact bytes Save As writes for it.
struct WriterCase
{
    const char *name;
    bool cleared;
    std::vector<Testing::RecordFields> records;
    std::string bytes;
};

// clang-format off
const WriterCase kCases[] = {
    {"FreshDocumentIsEmpty", false, {}, ""},
    {"ClearedDocumentWithoutKeysIsEmpty", true, {}, ""},
    {"ExampleRecordWithLabelAndCtrl", false, {{M, 2, u"CQ", {{Column::Ctrl, true}}, 0x3A, u"CQ TEST"}}, "# <LABEL> CQ\r\n3,0000013A,CQ TEST\r\n"},
    {"LastTextMessageIsFileNumber100", false, {{T, 49, {}, {}, 0x04, u"hi"}}, "100,00000004,hi\r\n"},
    {"NineCharacterLabelInFull", false, {{M, 0, u"ABCDEFGHI", {}, 0x05, u"x"}}, "# <LABEL> ABCDEFGHI\r\n1,00000005,x\r\n"},
    {"EmptyLabelWritesNoLabelLine", false, {{M, 0, u"", {}, 0x05, u"x"}}, "1,00000005,x\r\n"},
    {"AllFlagsAndKeyFFUpperCase", false, {{M, 9, {}, kAllTicked, 0xFF, u"a"}}, "10,001113FF,a\r\n"},
    {"FalseAndUnsetFlagsLeaveTheKeyCode", false, {{M, 1, {}, {{Column::Alt, false}}, 0x2C, u"b"}}, "2,0000002C,b\r\n"},
    {"KeyWithoutContentOrContentWithoutKeyIsSkipped", false, {{M, 0, {}, {}, 0x05, {}}, {M, 1, u"lost", {}, {}, u"no key"}}, ""},
    {"AfterClearAKeyAloneWritesEmptyContentThenTheNextRecord", true, {{M, 6, {}, {}, 0x04, {}}, {M, 7, u"L", {}, 0x05, u"next"}}, "7,00000004,\r\n# <LABEL> L\r\n8,00000005,next\r\n"},
    {"KeyCodeZeroCountsAsSet", false, {{T, 0, {}, {}, 0x00, u""}}, "51,00000000,\r\n"},
    {"TrailingCarriageReturnAndCommasAreKept", false, {{M, 0, {}, {}, 0x04, u"a,#b\r"}}, "1,00000004,a,#b\r\r\n"},
    {"CharactersAboveByteRangeKeepTheirLowByte", false, {{M, 0, u"\u0141", {}, 0x04, u"\u00E9\u20AC"}}, "# <LABEL> \x41\r\n1,00000004,\xE9\xAC\r\n"},
    {"MacrosBeforeTextMessagesInFileNumberOrder", false, {{T, 0, {}, {}, 0x04, u"t"}, {M, 49, {}, {}, 0x04, u"m"}}, "50,00000004,m\r\n51,00000004,t\r\n"},
};
// clang-format on

Document documentOf(const WriterCase &c)
{
    // Every case's document is built the same way, so both tests see identical input.
    return Testing::documentWith(c.records, c.cleared);
}

void PrintTo(const WriterCase &c, std::ostream *os)
{
    *os << c.name;
}

class Writer : public testing::TestWithParam<WriterCase>
{
};

TEST_P(Writer, WritesExactBytes)
{
    // Worked examples from the cases: macro row 2 with Ctrl and key 0x3A writes file number 3 and
    // key word 0x13A. Text message row 49 is file number 100. All flags with key 0xFF give
    // 0x001113FF. U+0141 is written as its low byte 0x41.
    EXPECT_EQ(writeMacroFile(documentOf(GetParam())), GetParam().bytes);
}

// The list of written records names exactly the records whose lines the file holds, in order.
TEST_P(Writer, ListsTheRecordsItWrites)
{
    const Document document = documentOf(GetParam());
    const std::string bytes = writeMacroFile(document);
    std::vector<int> inFile;
    // Splits on CR LF only, so a lone CR kept from a content stays inside its line. Label lines
    // are skipped, and the text before the first comma is read as the file number.
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        const std::string line = bytes.substr(start, end - start);
        if (line.rfind("# <LABEL> ", 0) != 0)
            inFile.push_back(std::stoi(line.substr(0, line.find(','))));
        start = end + 2;
    }
    std::vector<int> listed;
    for (const RecordLocation &location : writtenRecords(document))
        listed.push_back(fileNumberOf(location));
    // An empty file gives two empty lists.
    EXPECT_EQ(listed, inFile);
}

INSTANTIATE_TEST_SUITE_P(Documents, Writer, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
