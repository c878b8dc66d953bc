#include "MacroFileOpen.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace OstrelMacroTextMessageUtility {

namespace {

// Big enough to keep system calls rare, small enough that a huge file costs no memory.
constexpr qint64 kChunkSize = 64 * 1024;

} // namespace

OpenOutcome openMacroFileAt(const QString &path, Document &document)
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

    document.ClearDataTables();
    MacroFileReader reader(document);
    const auto chunk = std::make_unique<char[]>(std::size_t(kChunkSize));
    for (;;) {
        const qint64 count = file.read(chunk.get(), kChunkSize);
        if (count < 0) {
            // What was applied before the error stays.
            outcome.error = failure(QStringLiteral("read"), file.errorString() + u'.');
            break;
        }
        if (count == 0 || !reader.feed(std::string_view(chunk.get(), std::size_t(count))))
            break;
    }
    outcome.summary = reader.summary();
    return outcome;
}

} // namespace OstrelMacroTextMessageUtility
