#pragma once

#include "model/Document.h"

#include <QByteArray>
#include <QStringList>

namespace OstrelMacroTextMessageUtility::Tool {

// Exit statuses of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitIoError = 1;
inline constexpr int kExitUsage = 2; // bad arguments or a rejected document
inline constexpr int kExitNotReadBack = 3; // check: an entry would not read back as shown

// Each command gets the arguments after its name and returns the exit status.
int runRead(const QStringList &args);
int runWrite(const QStringList &args);
int runPaste(const QStringList &args);
int runCopy(const QStringList &args);
int runCheck(const QStringList &args);

// Shared by the commands.
void printUsage(bool toStderr);
int usageError(const QString &problem);
void printError(const QString &message);
// Writes a command's output to the standard output; when not all of it could be written, prints one
// line and returns kExitIoError, else kExitOk.
int writeOutput(const QByteArray &bytes);
// Reads a whole input file (DOC.json, a clipboard file); on failure prints one line and returns
// false.
bool readInputFile(const QString &path, QByteArray &bytes);
// Loads DOC.json into a fresh document; on failure prints one line and returns the exit status.
bool loadDocument(const QString &path, Document &document, int &exitStatus);

} // namespace OstrelMacroTextMessageUtility::Tool
