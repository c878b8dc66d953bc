#include "OpenNotes.h"

#include <QFileInfo>

namespace OstrelMacroTextMessageUtility {

namespace {

QString contentsCutSentence(const OpenOutcome &outcome)
{
    const std::u16string cut = contentsCutNote(outcome.summary);
    return cut.empty() ? QString() : QString::fromStdU16String(cut) + u'.';
}

} // namespace

QStringList openNotes(const OpenOutcome &outcome)
{
    QStringList notes;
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
    if (outcome.summary.stop)
        shown << QString::fromStdU16String(stopNote(*outcome.summary.stop, outcome.fileSize));
    if (const QString cut = contentsCutSentence(outcome); !cut.isEmpty())
        shown << QStringLiteral("%1: %2").arg(name, cut);
    if (!shown.isEmpty())
        return shown.join(u' ');
    return outcome.error.isEmpty() ? QStringLiteral("Opened %1.").arg(name) : QString();
}

} // namespace OstrelMacroTextMessageUtility
