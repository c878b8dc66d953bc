#include "BinaryOutput.h"
#include "Commands.h"
#include "documentjson/DocumentJson.h"

#include "fileio/FileFailure.h"
#include "fileio/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <optional>

namespace OstrelMacroTextMessageUtility::Tool {

namespace {

#ifndef Q_OS_WIN
// Bytes as printable ASCII, any other byte as \xHH: a name that is not valid text shown as it is.
QString escapedBytes(const QByteArray &bytes)
{
    QString shown;
    for (const char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\')
            shown += QLatin1Char(c);
        else
            shown += QStringLiteral("\\x")
                + QString::number(uchar(c), 16).rightJustified(2, u'0').toUpper();
    }
    return shown;
}
#endif

// The arguments after the program's name as file names, or nullopt (having said why) when one
// cannot be carried exactly: a name that is not valid in the system's file-name encoding would
// turn into another name, and so open or create another file than the one meant.
std::optional<QStringList> argumentsOf(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Windows keeps the arguments as UTF-16; argv holds them in the code page, with "?" for
    // anything it lacks. QCoreApplication takes them from the UTF-16 command line.
    const QCoreApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return args;
#else
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const QString name = QFile::decodeName(raw);
        if (QFile::encodeName(name) != raw) {
            usageError(QStringLiteral("the argument \"%1\" is not valid in this system's file-name "
                                      "encoding (UTF-8): rename the file")
                           .arg(escapedBytes(raw)));
            return std::nullopt;
        }
        args << name;
    }
    return args;
#endif
}

} // namespace

void printUsage(bool toStderr)
{
    std::fputs("Usage:\n"
               "  macrofile-tool read FILE\n"
               "      Open FILE as the desktop program does and print the document JSON.\n"
               "      A UTF-8 byte-order mark at its start is skipped, with a note on stderr.\n"
               "  macrofile-tool write DOC.json OUT\n"
               "      Save the document in DOC.json as the macro file OUT.\n"
               "  macrofile-tool paste DOC.json --grid macros|textMessages --select R,C [R,C ...]\n"
               "                 (--clipboard FILE | --no-text)\n"
               "      Paste FILE's text (UTF-8) into the selected cells; print the document JSON.\n"
               "  macrofile-tool copy DOC.json --grid macros|textMessages --select R,C [R,C ...]\n"
               "      Print the text that Copy puts on the clipboard for the selection, which\n"
               "      must be one block of cells: every cell of one rectangle (else exit 2).\n"
               "  macrofile-tool check DOC.json\n"
               "      Print one line per entry that would not read back as shown from the file\n"
               "      that write makes: <table> <number> <fields>: <sentence>. Then one line per\n"
               "      entry the device cannot tell apart from another or cannot be made to send:\n"
               "      <table> <number> combination: <sentence>. Exit 3 if any entry would not\n"
               "      read back, else 4 if any combination line, else 0.\n"
               "  macrofile-tool find DOC.json (--text TEXT | --combination COMBO)\n"
               "      --text: print one line per Label, Key (its shown name) or Content cell\n"
               "      holding TEXT, letter case ignored: <table> <number> <field>, macros 1-50\n"
               "      then text messages 1-50. --combination: COMBO is any of Ctrl+, Alt+,\n"
               "      Shift+, GUI+, NumLock+ and a key name as the Key list shows it\n"
               "      (Ctrl+Shift+Keyboard F1, Keypad +); print <table> <number> for each entry\n"
               "      that write writes with that combination. Exit 0 if a line was printed,\n"
               "      5 if none; a name not in the key list: exit 2.\n"
               "  macrofile-tool --version\n"
               "      Print the tool's version, as \"macrofile-tool " OMTMU_VERSION "\".\n"
               "  macrofile-tool --help\n"
               "Rows R are 0..49, columns C are 0..8. In DOC.json a record's \"number\" may be\n"
               "left out or null; given, it must be the record's position in its array (1..50),\n"
               "else the document is refused (exit 2).\n",
               toStderr ? stderr : stdout);
}

void printError(const QString &message)
{
    std::fprintf(stderr, "macrofile-tool: %s\n", message.toLocal8Bit().constData());
}

int writeOutput(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        printError(QStringLiteral("could not write to the standard output."));
        return kExitIoError;
    }
    return kExitOk;
}

int usageError(const QString &problem)
{
    printError(problem);
    printUsage(true);
    return kExitUsage;
}

bool checkFileName(const QString &path)
{
    if (!path.isEmpty())
        return true;
    usageError(QStringLiteral("a file name is empty"));
    return false;
}

std::optional<QByteArray> readInputFile(const QString &path, int &exitStatus)
{
    if (!checkFileName(path)) {
        exitStatus = kExitUsage;
        return std::nullopt;
    }
    const auto fail = [&](const QString &reason, int status) {
        printError(FileFailure::sentence(QStringLiteral("read"), path, reason));
        exitStatus = status;
        return std::nullopt;
    };
    const QString tooBig
        = QStringLiteral("it holds more than 64 MiB, the most an input file may hold.");
    QFile file;
    if (const QString reason = openRegularFile(file, path); !reason.isEmpty())
        return fail(reason, kExitIoError);
    if (file.size() > kInputFileLimit)
        return fail(tooBig, kExitUsage);
    // Read up to one byte over the limit, so that a file that grows while it is read is caught
    // too. Its size at the start is enough for one read in the usual case.
    QByteArray bytes;
    const qint64 chunkSize = qMax<qint64>(file.size() + 1, 1 << 20);
    for (;;) {
        const QByteArray chunk = file.read(qMin(chunkSize, kInputFileLimit + 1 - bytes.size()));
        // A read error part-way must not pass for a shorter file.
        if (file.error() != QFileDevice::NoError)
            return fail(FileFailure::reasonOf(file), kExitIoError);
        if (chunk.isEmpty())
            return bytes;
        bytes += chunk;
        if (bytes.size() > kInputFileLimit)
            return fail(tooBig, kExitUsage);
    }
}

bool loadDocument(const QString &path, Document &document, int &exitStatus)
{
    const std::optional<QByteArray> json = readInputFile(path, exitStatus);
    if (!json)
        return false;
    QString error;
    if (!documentFromJson(*json, document, error)) {
        printError(QStringLiteral("%1: %2").arg(path, error));
        exitStatus = kExitUsage;
        return false;
    }
    return true;
}

} // namespace OstrelMacroTextMessageUtility::Tool

int main(int argc, char *argv[])
{
    using namespace OstrelMacroTextMessageUtility::Tool;
    useBinaryOutput();
    std::optional<QStringList> arguments = argumentsOf(argc, argv);
    if (!arguments)
        return kExitUsage;
    QStringList &args = *arguments;
    if (args.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const QString command = args.takeFirst();
    if (command == u"--help" || command == u"-h") {
        printUsage(false);
        return writeOutput({}); // the usage must have reached the standard output too
    }
    if (command == u"--version") {
        std::fputs("macrofile-tool " OMTMU_VERSION "\n", stdout);
        return writeOutput({});
    }
    if (command == u"read")
        return runRead(args);
    if (command == u"write")
        return runWrite(args);
    if (command == u"paste")
        return runPaste(args);
    if (command == u"copy")
        return runCopy(args);
    if (command == u"check")
        return runCheck(args);
    if (command == u"find")
        return runFind(args);
    return usageError(QStringLiteral("unknown command \"%1\"").arg(command));
}
