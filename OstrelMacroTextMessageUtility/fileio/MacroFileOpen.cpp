#include "MacroFileOpen.h"

#include "FileFailure.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace OstrelMacroTextMessageUtility {

namespace {

// Big enough to keep system calls rare, small enough that a huge file costs no memory.
constexpr qint64 kChunkSize = 64 * 1024;

} // namespace

OpenOutcome openMacroFileAt(const QString &path, Document &document, const AfterChunk &afterChunk,
                            TakeFingerprint takeFingerprint)
{
    OpenOutcome outcome;
    const auto failure = [&path](const QString &what, const QString &reason) {
        return FileFailure::sentence(what, path, reason);
    };
    // A FIFO or a device would keep the reading waiting, or never end it.
    QFile file;
    if (const QString reason = openRegularFile(file, path); !reason.isEmpty()) {
        outcome.error = failure(QStringLiteral("open"), reason);
        return outcome;
    }
    outcome.opened = true;
    const qint64 sizeAtOpen = file.size();
    std::optional<FingerprintTaker> fingerprint;
    if (takeFingerprint == TakeFingerprint::Yes)
        fingerprint.emplace(file);

    document.ClearDataTables();
    MacroFileReader reader(document);
    const auto chunk = std::make_unique<char[]>(std::size_t(kChunkSize));
    qint64 bytesRead = 0;
    // Whether the reader still takes bytes; past where it stopped, only the fingerprint does.
    bool reading = true;
    for (;;) {
        const qint64 count = file.read(chunk.get(), kChunkSize);
        if (count < 0) {
            // What was applied before the error stays; a fingerprint of part of the file is none.
            if (reading)
                outcome.error = failure(QStringLiteral("read"), FileFailure::reasonOf(file));
            fingerprint.reset();
            break;
        }
        if (count == 0) {
            // Another program cut the file short while it was read: its end never came in.
            if (reading && file.size() < sizeAtOpen)
                outcome.error = failure(QStringLiteral("read all of"),
                                        QStringLiteral("it became shorter while it was read."));
            break;
        }
        const std::string_view bytes(chunk.get(), std::size_t(count));
        if (fingerprint)
            fingerprint->add(bytes);
        if (reading) {
            reading = reader.feed(bytes);
            if (reading) {
                bytesRead += count;
                if (afterChunk)
                    afterChunk(bytesRead);
            }
        }
        if (!reading && !fingerprint)
            break;
    }
    outcome.summary = reader.summary();
    if (fingerprint)
        outcome.fingerprint = fingerprint->result();
    outcome.fileSize = std::uint64_t(qMax<qint64>(file.size(), 0));
    return outcome;
}

} // namespace OstrelMacroTextMessageUtility
