#pragma once

#include "MacroFileOpen.h"

#include <QString>
#include <QStringList>

namespace OstrelMacroTextMessageUtility {

// What Open tells about how it read a file, one sentence each: that it skipped a byte-order mark,
// where the reading stopped early, and how many contents were cut. Empty when there is nothing to
// tell.
QStringList openNotes(const OpenOutcome &outcome);

// Open asks before a file of which nothing could be read replaces the document.
bool asksBeforeOpening(const OpenOutcome &outcome);
// The question: "x.png" holds nothing this program can read, ... Open it anyway?
QString openAnywayQuestion(const QString &path, const OpenOutcome &outcome);

// The status bar's text after Open of path: the notes, or that the file was opened. Empty when
// the file could not be opened or read (a message box says why).
QString openStatusMessage(const QString &path, const OpenOutcome &outcome);

} // namespace OstrelMacroTextMessageUtility
