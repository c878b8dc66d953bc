#include "AtomicSave.h"

#include "ExchangeSave.h"
#include "FileFailure.h"
#include "RegularFile.h"

#include <QSaveFile>

namespace OstrelMacroTextMessageUtility {

QString saveFileAtomically(const QString &path, std::string_view bytes)
{
    const auto failure = [&path](const QString &reason) {
        return FileFailure::sentence(QStringLiteral("save"), path, reason);
    };
    // Writing failed for the system's reason: it may lie in the folder (one that cannot hold
    // files says "No such file or directory"), so the sentence names it. A refusal of the node
    // at the name concerns the file alone.
    const auto writeFailure = [&path, &failure](const QString &reason) {
        if (reason == FileFailure::notARegularFile() || reason == FileFailure::isAFolder())
            return failure(reason);
        return FileFailure::sentenceInFolder(QStringLiteral("save"), path, reason);
    };
    if (path.isEmpty())
        return failure(QStringLiteral("the file name is empty."));
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return failure(FileFailure::noSuchFolder(path));
    // Refused before anything is written, in the words the user understands; the final step
    // keeps a node swapped in later from being replaced where the system allows it.
    if (const QString reason = notARegularFile(path); !reason.isEmpty())
        return failure(reason);
    // A rename would replace it all the same; the user said it must not change.
    if (const QFileInfo target(path); target.exists() && !target.isWritable())
        return failure(FileFailure::notWritable());
#ifdef Q_OS_LINUX
    if (const QString reason = saveByExchange(path, bytes); !reason.isEmpty())
        return writeFailure(reason);
    return {};
#else
    // The rename at the end (MoveFileEx on Windows) replaces what is there by then: a node swapped
    // in after the check above would be replaced.
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows in write() instead of vanishing in a
    // buffered flush that reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeFailure(FileFailure::reasonOf(file));
    const qint64 written = file.write(bytes.data(), qint64(bytes.size()));
    if (written != qint64(bytes.size())) {
        // A short write sets no error of its own: the disk is full.
        const QString reason = written < 0 || file.error() != QFileDevice::NoError
            ? FileFailure::reasonOf(file)
            : QStringLiteral("only %1 of %2 bytes could be written; the disk may be full.")
                  .arg(qMax<qint64>(written, 0))
                  .arg(bytes.size());
        file.cancelWriting();
        return writeFailure(reason);
    }
    if (!file.commit())
        return writeFailure(FileFailure::reasonOf(file));
    return {};
#endif
}

} // namespace OstrelMacroTextMessageUtility
