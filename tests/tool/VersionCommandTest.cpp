#include "ToolRunner.h"

#include <gtest/gtest.h>

namespace {

// Scripts and bug reports take the version from this one line; it is the project's version.
TEST(VersionCommand, PrintsTheToolsNameAndTheProjectsVersion)
{
    const ToolResult result = runTool({QStringLiteral("--version")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QByteArray("macrofile-tool " OMTMU_PROJECT_VERSION "\n"));
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
}

TEST(VersionCommand, IsListedInTheUsage)
{
    const QByteArray usage = runTool({QStringLiteral("--help")}).out;
    EXPECT_TRUE(usage.contains("\n  macrofile-tool --version\n")) << usage.toStdString();
}

} // namespace
