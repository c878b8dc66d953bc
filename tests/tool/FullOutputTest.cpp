/*
 * Runs each of six commands with stdout sent to /dev/full, where any write fails. Each run must
 * exit 1 and report the failure in exactly one stderr line. arguments() builds each command's
 * command line and writes the input files it needs into the scratch folder, so that every command
 * has output to print. The test is skipped where /dev/full is missing.
 */
#include "ScratchFolderTest.h"
#include "ToolRunner.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace {

enum class Command { Check, Copy, Paste, Read, Help, Version };

struct CommandCase
{
    const char *name;
    Command command;
    // Lets gtest show the case's name, not its raw bytes, in failure messages.
    friend void PrintTo(const CommandCase &c, std::ostream *out) { *out << c.name; }
};

const CommandCase kCommands[] = {
    {"Check", Command::Check}, {"Copy", Command::Copy}, {"Paste", Command::Paste},
    {"Read", Command::Read},   {"Help", Command::Help}, {"Version", Command::Version},
};

class FullOutput : public ScratchFolderTest, public testing::WithParamInterface<CommandCase>
{
protected:
    // The command with files of its own that give it something to print.
    QStringList arguments(Command command) const
    {
        const QByteArray document
            = R"({"macros": [null, null, {"label": "CQ", "key": 58, "content": "CQ TEST"}]})";
        // Selects a cell in the macros grid, shared by copy and paste.
        const QStringList cell = {QStringLiteral("--grid"), QStringLiteral("macros"),
                                  QStringLiteral("--select"), QStringLiteral("2,1")};
        switch (command) {
        case Command::Check:
            // check gets a small valid document so that it has something to report.
            return {QStringLiteral("check"),
                    writeFile(QStringLiteral("doc.json"), R"({"macros": [{"content": "x"}]})")};
        case Command::Copy:
            return QStringList {QStringLiteral("copy"),
                                writeFile(QStringLiteral("doc.json"), document)}
            + cell;
        case Command::Paste:
            return QStringList {QStringLiteral("paste"),
                                writeFile(QStringLiteral("doc.json"), document)}
            + cell
                + QStringList {QStringLiteral("--clipboard"),
                               writeFile(QStringLiteral("clip.txt"), "x")};
        case Command::Read:
            return {QStringLiteral("read"),
                    writeFile(QStringLiteral("in.txt"), "1,00000004,a\r\n")};
        case Command::Help:
            return {QStringLiteral("--help")};
        case Command::Version:
            return {QStringLiteral("--version")};
        }
        // Reached only for a value outside the enum's six cases.
        return {};
    }
};

// Whatever the command, a standard output that takes nothing more is an I/O error, told in one
// line.
TEST_P(FullOutput, IsAnIoErrorToldInOneLine)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no full device here";
    const ToolResult result
        = runTool(arguments(GetParam().command), kToolTimeLimit, QStringLiteral("/dev/full"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
}

// The generator names each instance after its case, for example
// Tool/FullOutput.IsAnIoErrorToldInOneLine/Check.
INSTANTIATE_TEST_SUITE_P(Tool, FullOutput, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<CommandCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
