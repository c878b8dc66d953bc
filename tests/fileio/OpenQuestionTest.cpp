/*
 * Runs openMacroFileAt on files at the edges of what it reads and checks whether Open would ask
 * before replacing the document, and with what words. Each QuestionCase gives the file's bytes and
 * the expected question, with %1 standing for the file's name. An empty question means Open asks
 * nothing. The file is named by markupFileName, so the test also shows that the name is quoted
 * unchanged.
 */
#include "TestFiles.h"

#include "fileio/MacroFileOpen.h"
#include "fileio/OpenNotes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace OstrelMacroTextMessageUtility;
using namespace std::string_literals;

namespace {

struct QuestionCase
{
    const char *name;
    std::string bytes;
    QString question; // with %1 for the file's name; empty: Open asks nothing
    // Lets gtest print a failing case by its name rather than by its bytes.
    friend void PrintTo(const QuestionCase &c, std::ostream *out) { *out << c.name; }
};

class OpenQuestion : public testing::TestWithParam<QuestionCase>
{
};

// Open asks before a non-empty file of which nothing could be read replaces the document.
TEST_P(OpenQuestion, AsksOnlyWhenNothingCouldBeRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(markupFileName());
    ASSERT_TRUE(writeFile(path, GetParam().bytes));
    Document document;
    const OpenOutcome outcome = openMacroFileAt(path, document);
    // Open succeeds in every case; the question depends on what it could read, not on whether the
    // file opened.
    ASSERT_TRUE(outcome.opened);
    EXPECT_EQ(asksBeforeOpening(outcome), !GetParam().question.isEmpty());
    if (asksBeforeOpening(outcome)) {
        // The name is quoted as it stands, markup and all.
        EXPECT_EQ(openAnywayQuestion(path, outcome), GetParam().question.arg(markupFileName()));
    }
}

// The common ending appended to every question after its reason.
const QString kAnyway
    = QStringLiteral("\n\nOpen it anyway? Both grids would be emptied (Undo brings them back).");

// The two cases that stop at byte 5 differ in what came first. After "15,4," something was read,
// so Open asks nothing; inside a label line nothing was, so it asks. The s suffix keeps the zero
// bytes of the Png string, so the file holds all 16 bytes the question counts.
INSTANTIATE_TEST_SUITE_P(
    FileEdges, OpenQuestion,
    testing::Values(
        QuestionCase {"Png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s,
                      QStringLiteral("\"%1\" holds nothing this program can read: no label, "
                                     "record or content of a macro file. Open stopped at byte 0 "
                                     "(0x89) on line 1: the rest of the file (16 bytes) was not "
                                     "read.")
                          + kAnyway},
        QuestionCase {"MacroFileWithAByteOrderMark",
                      "\xEF\xBB\xBF"
                      "3,0000013A,CQ TEST\r\n",
                      QString()},
        QuestionCase {"EmptyFile", "", QString()},
        QuestionCase {"OneLabelOnly", "# <LABEL> Lonely\r\n",
                      QStringLiteral("\"%1\" holds nothing this program can read: no label, "
                                     "record or content of a macro file.")
                          + kAnyway},
        QuestionCase {"StopsAtByte5AfterAKeyWord", "15,4,\x80", QString()},
        QuestionCase {"StopsAtByte5InALabelLine", "# <LA\xFF",
                      QStringLiteral("\"%1\" holds nothing this program can read: no label, "
                                     "record or content of a macro file. Open stopped at byte 5 "
                                     "(0xFF) on line 1: the rest of the file (1 byte) was not "
                                     "read.")
                          + kAnyway}),
    [](const testing::TestParamInfo<QuestionCase> &info) { return std::string(info.param.name); });

} // namespace
