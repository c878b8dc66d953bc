/*
 * Turns an OpenOutcome into what Open shows: a list of notes, a status-bar line, and the question
 * asked before an unreadable file replaces the document. All three draw on the same sources in the
 * same order: the byte-order-mark note, the stop note (where the reader stopped, measured against
 * the file's size) and the sentence for cut contents.
 */
#include "OpenNotes.h"

#include <QFileInfo>

namespace OstrelMacroTextMessageUtility {

namespace {

// The cut note as one sentence ending in a full stop, or empty when nothing was cut, so callers
// only test isEmpty.
QString contentsCutSentence(const OpenOutcome &outcome)
{
    const std::u16string cut = contentsCutNote(outcome.summary);
    return cut.empty() ? QString() : QString::fromStdU16String(cut) + u'.';
}

} // namespace

QStringList openNotes(const OpenOutcome &outcome)
{
    QStringList notes;
    if (outcome.summary.byteOrderMarkSkipped)
        notes << QString::fromStdU16String(byteOrderMarkNote());
    if (outcome.summary.stop)
        notes << QString::fromStdU16String(stopNote(*outcome.summary.stop, outcome.fileSize));
    if (const QString cut = contentsCutSentence(outcome); !cut.isEmpty())
        notes << cut;
    return notes;
}

QString openStatusMessage(const QString &path, const OpenOutcome &outcome)
{
    if (!outcome.opened)
        return {};
    const QString name = QFileInfo(path).fileName();
    QStringList shown;
    // "Opened x." is said only ahead of the byte-order-mark note; a stop note stands alone, and
    // the cut sentence gets the file name as its prefix.
    if (outcome.summary.byteOrderMarkSkipped)
        shown << QStringLiteral("Opened %1.").arg(name)
              << QString::fromStdU16String(byteOrderMarkNote());
    if (outcome.summary.stop)
        shown << QString::fromStdU16String(stopNote(*outcome.summary.stop, outcome.fileSize));
    if (const QString cut = contentsCutSentence(outcome); !cut.isEmpty())
        shown << QStringLiteral("%1: %2").arg(name, cut);
    if (!shown.isEmpty())
        return shown.join(u' ');
    // With no notes, a failed read leaves the status bar empty; otherwise the plain "Opened x." is
    // shown.
    return outcome.error.isEmpty() ? QStringLiteral("Opened %1.").arg(name) : QString();
}

bool asksBeforeOpening(const OpenOutcome &outcome)
{
    // A file that could not be opened, or failed part-way, is told of in a message box instead.
    return outcome.opened && outcome.error.isEmpty()
        && holdsNothingReadable(outcome.summary, outcome.fileSize);
}

QString openAnywayQuestion(const QString &path, const OpenOutcome &outcome)
{
    QString question = QStringLiteral("\"%1\" holds nothing this program can read: no label, "
                                      "record or content of a macro file.")
                           .arg(QFileInfo(path).fileName());
    // The stop note, when there is one, tells where the reading ended before nothing readable was
    // found.
    if (outcome.summary.stop)
        question
            += u' ' + QString::fromStdU16String(stopNote(*outcome.summary.stop, outcome.fileSize));
    return question
        + QStringLiteral(
               "\n\nOpen it anyway? Both grids would be emptied (Undo brings them back).");
}

} // namespace OstrelMacroTextMessageUtility
