#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>

// Runs the built macrofile-tool as a user's script would and captures what it says.
struct ToolResult
{
    int exitCode = -1; // -1 when the tool crashed or was stopped at its time limit
    QByteArray out;
    QByteArray err;
};

// Long enough for any command on a slow, busy machine.
inline constexpr std::chrono::milliseconds kToolTimeLimit {60000};

// Waits for a started tool. One still running at timeLimit is killed and reported as hanging
// (exit code -1), so that a tool waiting on a FIFO fails its test instead of stalling the run.
inline ToolResult finishToolRun(QProcess &process, std::chrono::milliseconds timeLimit)
{
    process.closeWriteChannel();
    ToolResult result;
    if (!process.waitForStarted(int(kToolTimeLimit.count()))) {
        result.err = "the tool did not start: " + process.errorString().toUtf8();
        return result;
    }
    if (!process.waitForFinished(int(timeLimit.count()))) {
        process.kill();
        process.waitForFinished(int(kToolTimeLimit.count()));
        result.err = "the tool hung";
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// With an outputFile, the standard output goes there (e.g. /dev/full) instead of into `out`.
inline ToolResult runTool(const QStringList &args,
                          std::chrono::milliseconds timeLimit = kToolTimeLimit,
                          const QString &outputFile = {})
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(MACROFILE_TOOL_PATH), args);
    return finishToolRun(process, timeLimit);
}

// Runs the tool in folder with arguments given as raw bytes: a name that is not valid UTF-8
// cannot travel in a QStringList. The shell rebuilds each one from octal escapes.
inline ToolResult runToolWithBytes(const QString &folder, const QList<QByteArray> &args,
                                   std::chrono::milliseconds timeLimit = kToolTimeLimit)
{
    QString script = QStringLiteral("cd \"$1\" && exec \"$0\"");
    for (const QByteArray &arg : args) {
        QString escaped;
        for (const char c : arg)
            escaped += QStringLiteral("\\%1").arg(uchar(c), 3, 8, QLatin1Char('0'));
        script += QStringLiteral(" \"$(printf '%1')\"").arg(escaped);
    }
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), script, QStringLiteral(MACROFILE_TOOL_PATH), folder});
    return finishToolRun(process, timeLimit);
}
