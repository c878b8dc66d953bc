#pragma once

#include "model/Document.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace OstrelMacroTextMessageUtility::Tool {

// Exit statuses of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitIoError = 1;
inline constexpr int kExitUsage = 2; // bad arguments or a rejected document
inline constexpr int kExitNotReadBack = 3; // check: an entry would not read back as shown
// check: every entry reads back, but the device cannot tell some apart or send them
inline constexpr int kExitCombination = 4;
inline constexpr int kExitNothingFound = 5; // find: no entry matched

// Each command gets the arguments after its name and returns the exit status.
int runRead(const QStringList &args);
int runWrite(const QStringList &args);
int runPaste(const QStringList &args);
int runCopy(const QStringList &args);
int runCheck(const QStringList &args);
int runFind(const QStringList &args);

// Shared by the commands.
void printUsage(bool toStderr);
int usageError(const QString &problem);
void printError(const QString &message);
// Writes a command's output to the standard output; when not all of it could be written, prints one
// line and returns kExitIoError, else kExitOk.
int writeOutput(const QByteArray &bytes);
// The most DOC.json or a clipboard file may hold: far more than any real one, and little enough to
// hold in memory.
inline constexpr qint64 kInputFileLimit = 64 * 1024 * 1024;
// An empty file name is a bad argument: says so with the usage and returns false.
bool checkFileName(const QString &path);
// Reads a whole input file (DOC.json, a clipboard file), a regular file of at most kInputFileLimit
// bytes. On failure prints one line and returns nullopt with exitStatus set: kExitUsage for an
// empty name or a file too big, kExitIoError when it cannot be read.
std::optional<QByteArray> readInputFile(const QString &path, int &exitStatus);
// Loads DOC.json into a fresh document; on failure prints one line and returns the exit status.
bool loadDocument(const QString &path, Document &document, int &exitStatus);

} // namespace OstrelMacroTextMessageUtility::Tool
