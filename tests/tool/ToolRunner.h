#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// Runs the built macrofile-tool as a user's script would and captures what it says.
struct ToolResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// With an outputFile, the standard output goes there (e.g. /dev/full) instead of into `out`.
inline ToolResult runTool(const QStringList &args, const QByteArray &stdinBytes = {},
                          const QString &outputFile = {})
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(MACROFILE_TOOL_PATH), args);
    process.write(stdinBytes);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    ToolResult result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
