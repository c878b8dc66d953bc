#pragma once

#include <QString>

class QMimeData;

namespace OstrelMacroTextMessageUtility {

// What a drop on the main window asks to open: the path of the one local file dropped, or the
// sentence that tells the user why nothing is opened (several files, a folder, a web address,
// text). Whether the path can be read is Open's to tell.
struct DroppedFile
{
    QString path;
    QString refusal;
};

DroppedFile droppedFileOf(const QMimeData *data);

} // namespace OstrelMacroTextMessageUtility
