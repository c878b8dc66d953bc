#include "Commands.h"
#include "documentjson/DocumentJson.h"

#include <QFile>

#include <cstdio>

namespace OstrelMacroTextMessageUtility::Tool {

void printUsage(bool toStderr)
{
    std::fputs("Usage:\n"
               "  macrofile-tool read FILE\n"
               "      Open FILE as the desktop program does and print the document JSON.\n"
               "  macrofile-tool write DOC.json OUT\n"
               "      Save the document in DOC.json as the macro file OUT.\n"
               "  macrofile-tool paste DOC.json --grid macros|textMessages --select R,C [R,C ...]\n"
               "                 (--clipboard FILE | --no-text)\n"
               "      Paste FILE's text (UTF-8) into the selected cells; print the document JSON.\n"
               "  macrofile-tool copy DOC.json --grid macros|textMessages --select R,C [R,C ...]\n"
               "      Print the text that Copy puts on the clipboard for the selection.\n"
               "  macrofile-tool check DOC.json\n"
               "      Print one line per entry that would not read back as shown from the file\n"
               "      that write makes: <table> <number> <fields>: <sentence>. Exit 3 if any.\n"
               "  macrofile-tool --help\n"
               "Rows R are 0..49, columns C are 0..8.\n",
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

bool readInputFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        // A read error part-way must not pass for a shorter file.
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    printError(QStringLiteral("cannot read \"%1\": %2").arg(path, file.errorString()));
    return false;
}

bool loadDocument(const QString &path, Document &document, int &exitStatus)
{
    QByteArray json;
    if (!readInputFile(path, json)) {
        exitStatus = kExitIoError;
        return false;
    }
    QString error;
    if (!documentFromJson(json, document, error)) {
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
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const QString command = args.takeFirst();
    if (command == u"--help" || command == u"-h") {
        printUsage(false);
        return kExitOk;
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
    return usageError(QStringLiteral("unknown command \"%1\"").arg(command));
}
