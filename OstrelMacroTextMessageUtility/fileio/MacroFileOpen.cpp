#include "MacroFileOpen.h"

#include "FileFailure.h"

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
    const auto failure = [&path](const QString &what, const QString &reason) {
        return FileFailure::sentence(what, path, reason);
    };
    // QFile opens a folder on some systems and only fails at the first read.
    if (QFileInfo(path).isDir()) {
        outcome.error = failure(QStringLiteral("open"), FileFailure::isAFolder());
        return outcome;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.error = failure(QStringLiteral("open"), FileFailure::reasonOf(file));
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
            outcome.error = failure(QStringLiteral("read"), FileFailure::reasonOf(file));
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
