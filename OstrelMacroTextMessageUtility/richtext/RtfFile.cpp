/*
 * Checks an RTF file and reads it into a QTextDocument. Each failure becomes the tail of a
 * sentence for the user: the file is missing, is a folder, is over the size cap, cannot be opened,
 * cannot be read, or is not RTF. Existence and size are checked first from the file info. The
 * bytes are then read and their count checked again before readRtf parses them. An empty result
 * means the document now holds the file.
 */
#include "RtfFile.h"

#include "RtfReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace OstrelMacroTextMessageUtility {

QString readRtfFile(const QString &path, qint64 maxSize, QTextDocument &document)
{
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    const auto tooLarge = [&] {
        // The limit is shown in whole MB by integer division, so a limit of 1.5 MB reads as "1
        // MB".
        return QStringLiteral("the file \"%1\" is larger than %2 MB.")
            .arg(shown, QString::number(maxSize / (1024 * 1024)));
    };
    if (!info.exists())
        return QStringLiteral("the file \"%1\" was not found.").arg(shown);
    if (info.isDir())
        return QStringLiteral("\"%1\" is a folder, not a file.").arg(shown);
    if (info.size() > maxSize)
        return tooLarge();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the file \"%1\" could not be opened (%2).")
            .arg(shown, file.errorString());
    // Read at most one byte past the limit, so a file that grew since it was checked stays small.
    const QByteArray bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("the file \"%1\" could not be read (%2).")
            .arg(shown, file.errorString());
    if (bytes.size() > maxSize)
        return tooLarge();
    if (readRtf(bytes, document) != RtfStatus::Read)
        return QStringLiteral("the file \"%1\" is not an RTF document.").arg(shown);
    return {};
}

} // namespace OstrelMacroTextMessageUtility
