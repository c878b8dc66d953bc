#include "TestDocuments.h"

#include "macrofile/MacroFileWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace OstrelMacroTextMessageUtility;

namespace {

struct WriterCase
{
    const char *name;
    std::function<void(Document &)> edit;
    std::string bytes;
};

void macroThreeExample(Document &d)
{
    d.macrosDataTable.setLabel(2, u"CQ");
    d.macrosDataTable.setFlag(2, Column::Ctrl, true);
    d.macrosDataTable.setKey(2, 0x3A);
    d.macrosDataTable.setContent(2, u"CQ TEST");
}

const WriterCase kCases[] = {
    {"FreshDocumentIsEmpty", [](Document &) {}, ""},
    {"ClearedDocumentWithoutKeysIsEmpty", [](Document &d) { d.ClearDataTables(); }, ""},
    {"ExampleRecordWithLabelAndCtrl", macroThreeExample, "# <LABEL> CQ\r\n3,0000013A,CQ TEST\r\n"},
    {"LastTextMessageIsFileNumber100",
     [](Document &d) {
         d.textMessagesDataTable.setKey(49, 0x04);
         d.textMessagesDataTable.setContent(49, u"hi");
     },
     "100,00000004,hi\r\n"},
    {"NineCharacterLabelInFull",
     [](Document &d) {
         d.macrosDataTable.setLabel(0, u"ABCDEFGHI");
         d.macrosDataTable.setKey(0, 0x05);
         d.macrosDataTable.setContent(0, u"x");
     },
     "# <LABEL> ABCDEFGHI\r\n1,00000005,x\r\n"},
    {"EmptyLabelWritesNoLabelLine",
     [](Document &d) {
         d.macrosDataTable.setLabel(0, u"");
         d.macrosDataTable.setKey(0, 0x05);
         d.macrosDataTable.setContent(0, u"x");
     },
     "1,00000005,x\r\n"},
    {"AllFlagsAndKeyFFUpperCase",
     [](Document &d) {
         for (Column c : Testing::kFlagColumns)
             d.macrosDataTable.setFlag(9, c, true);
         d.macrosDataTable.setKey(9, 0xFF);
         d.macrosDataTable.setContent(9, u"a");
     },
     "10,001113FF,a\r\n"},
    {"FalseAndUnsetFlagsLeaveTheKeyCode",
     [](Document &d) {
         d.macrosDataTable.setFlag(1, Column::Alt, false);
         d.macrosDataTable.setKey(1, 0x2C);
         d.macrosDataTable.setContent(1, u"b");
     },
     "2,0000002C,b\r\n"},
    {"KeyWithoutContentOrContentWithoutKeyIsSkipped",
     [](Document &d) {
         d.macrosDataTable.setKey(0, 0x05);
         d.macrosDataTable.setLabel(1, u"lost");
         d.macrosDataTable.setContent(1, u"no key");
     },
     ""},
    {"AfterClearAKeyAloneWritesEmptyContentThenTheNextRecord",
     [](Document &d) {
         d.ClearDataTables();
         d.macrosDataTable.setKey(6, 0x04);
         d.macrosDataTable.setLabel(7, u"L");
         d.macrosDataTable.setKey(7, 0x05);
         d.macrosDataTable.setContent(7, u"next");
     },
     "7,00000004,\r\n# <LABEL> L\r\n8,00000005,next\r\n"},
    {"KeyCodeZeroCountsAsSet",
     [](Document &d) {
         d.textMessagesDataTable.setKey(0, 0x00);
         d.textMessagesDataTable.setContent(0, u"");
     },
     "51,00000000,\r\n"},
    {"TrailingCarriageReturnAndCommasAreKept",
     [](Document &d) {
         d.macrosDataTable.setKey(0, 0x04);
         d.macrosDataTable.setContent(0, u"a,#b\r");
     },
     "1,00000004,a,#b\r\r\n"},
    {"CharactersAboveByteRangeKeepTheirLowByte",
     [](Document &d) {
         d.macrosDataTable.setLabel(0, u"\u0141");
         d.macrosDataTable.setKey(0, 0x04);
         d.macrosDataTable.setContent(0, u"\u00E9\u20AC");
     },
     "# <LABEL> \x41\r\n1,00000004,\xE9\xAC\r\n"},
    {"MacrosBeforeTextMessagesInFileNumberOrder",
     [](Document &d) {
         d.textMessagesDataTable.setKey(0, 0x04);
         d.textMessagesDataTable.setContent(0, u"t");
         d.macrosDataTable.setKey(49, 0x04);
         d.macrosDataTable.setContent(49, u"m");
     },
     "50,00000004,m\r\n51,00000004,t\r\n"},
};

void PrintTo(const WriterCase &c, std::ostream *os)
{
    *os << c.name;
}

class Writer : public testing::TestWithParam<WriterCase>
{
};

TEST_P(Writer, WritesExactBytes)
{
    Document document;
    GetParam().edit(document);
    EXPECT_EQ(writeMacroFile(document), GetParam().bytes);
}

// The list of written records names exactly the records whose lines the file holds, in order.
TEST_P(Writer, ListsTheRecordsItWrites)
{
    Document document;
    GetParam().edit(document);
    const std::string bytes = writeMacroFile(document);
    std::vector<int> inFile;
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
    EXPECT_EQ(listed, inFile);
}

INSTANTIATE_TEST_SUITE_P(Documents, Writer, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
