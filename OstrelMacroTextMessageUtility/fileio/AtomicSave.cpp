#include "AtomicSave.h"

#include <QFileInfo>
#include <QSaveFile>

namespace OstrelMacroTextMessageUtility {

QString saveFileAtomically(const QString &path, std::string_view bytes)
{
    const auto failure = [&path](const QString &reason) {
        return QStringLiteral("Could not save \"%1\": %2").arg(QFileInfo(path).fileName(), reason);
    };
    if (QFileInfo(path).isDir())
        return failure(QStringLiteral("it is a folder."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.errorString() + u'.');
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(reason + u'.');
    }
    if (!file.commit())
        return failure(file.errorString() + u'.');
    return {};
}

} // namespace OstrelMacroTextMessageUtility
