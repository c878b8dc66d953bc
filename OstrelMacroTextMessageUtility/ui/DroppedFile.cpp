/*
 * Turns a drop on the main window into one local file path or a sentence that refuses it. The
 * checks run in order: no URLs, several, not local, a folder. The path is filled only when refusal
 * is empty.
 */
#include "DroppedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace OstrelMacroTextMessageUtility {

DroppedFile droppedFileOf(const QMimeData *data)
{
    // A null drop and a text-only drop both end in the first refusal.
    const QList<QUrl> urls = data && data->hasUrls() ? data->urls() : QList<QUrl>();
    if (urls.isEmpty())
        return {{}, QStringLiteral("Only a macro file can be dropped here.")};
    if (urls.size() > 1) {
        return {{},
                QStringLiteral("%1 files were dropped: drop one macro file at a time.")
                    .arg(urls.size())};
    }
    const QUrl &url = urls.constFirst();
    if (!url.isLocalFile()) {
        return {{},
                QStringLiteral("%1 is not a file on this computer: only a local file can be "
                               "opened.")
                    .arg(url.toDisplayString())};
    }
    const QString path = url.toLocalFile();
    // A path that does not exist is not a folder, so it passes here and Open reports it.
    if (QFileInfo(path).isDir()) {
        return {{},
                QStringLiteral("%1 is a folder: drop a macro file to open it.")
                    .arg(QDir::toNativeSeparators(path))};
    }
    return {path, {}};
}

} // namespace OstrelMacroTextMessageUtility
