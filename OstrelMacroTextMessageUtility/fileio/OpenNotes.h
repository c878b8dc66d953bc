#pragma once

#include "MacroFileOpen.h"

#include <QString>
#include <QStringList>

namespace OstrelMacroTextMessageUtility {

// What Open tells about a file it took in only in part, one sentence each: where the reading
// stopped early, and how many contents were cut. Empty when there is nothing to tell.
QStringList openNotes(const OpenOutcome &outcome);

// The status bar's text after Open of path: the notes, or that the file was opened. Empty when
// the file could not be opened or read (a message box says why).
QString openStatusMessage(const QString &path, const OpenOutcome &outcome);

} // namespace OstrelMacroTextMessageUtility
