#include "MacroFileOpen.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace OstrelMacroTextMessageUtility {

namespace {

// Big enough to keep system calls rare, small enough that a huge file costs no memory.
constexpr qint64 kChunkSize = 64 * 1024;

} // namespace

OpenOutcome openMacroFileAt(const QString &path, Document &document, const AfterChunk &afterChunk)
{
    OpenOutcome outcome;
    const QString name = QFileInfo(path).fileName();
    const auto failure = [&name](const QString &what, const QString &reason) {
        return QStringLiteral("Could not %1 \"%2\": %3").arg(what, name, reason);
    };
    // QFile opens a folder on some systems and only fails at the first read.
    if (QFileInfo(path).isDir()) {
        outcome.error = failure(QStringLiteral("open"), QStringLiteral("it is a folder."));
        return outcome;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.error = failure(QStringLiteral("open"), file.errorString() + u'.');
        return outcome;
    }
    outcome.opened = true;
    // A pipe or a device has no size to compare with.
    const qint64 sizeAtOpen = file.isSequential() ? -1 : file.size();

    document.ClearDataTables();
    MacroFileReader reader(document);
    const auto chunk = std::make_unique<char[]>(std::size_t(kChunkSize));
    qint64 bytesRead = 0;
    for (;;) {
        const qint64 count = file.read(chunk.get(), kChunkSize);
        if (count < 0) {
            // What was applied before the error stays.
            outcome.error = failure(QStringLiteral("read"), file.errorString() + u'.');
            break;
        }
        if (count == 0) {
            // Another program cut the file short while it was read: its end never came in.
            if (file.size() < sizeAtOpen)
                outcome.error = failure(QStringLiteral("read all of"),
                                        QStringLiteral("it became shorter while it was read."));
            break;
        }
        if (!reader.feed(std::string_view(chunk.get(), std::size_t(count))))
            break;
        bytesRead += count;
        if (afterChunk)
            afterChunk(bytesRead);
    }
    outcome.summary = reader.summary();
    return outcome;
}

} // namespace OstrelMacroTextMessageUtility
