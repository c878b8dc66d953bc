#include "DocumentSession.h"

#include "DocumentHistory.h"
#include "FieldBlockCommand.h"
#include "RecordTableModel.h"
#include "ReplaceDocumentCommand.h"

#include "clipboard/CellClear.h"
#include "fileio/AtomicSave.h"
#include "fileio/OpenNotes.h"
#include "macrofile/MacroFileWriter.h"
#include "model/KeyCombination.h"

#include <QFileInfo>
#include <QUndoStack>

#include <memory>

namespace OstrelMacroTextMessageUtility {

DocumentSession::DocumentSession(QObject *parent)
    : QObject(parent), m_macros(new RecordTableModel(m_document.macrosDataTable, this)),
      m_textMessages(new RecordTableModel(m_document.textMessagesDataTable, this)),
      m_history(new DocumentHistory(this))
{
    m_document.InitializeMacrosDataTable();
    m_document.InitializeTextMessagesDataTable();
    m_saved = m_document;
    m_macros->setObjectName(QStringLiteral("macrosDataTable"));
    m_textMessages->setObjectName(QStringLiteral("textMessagesDataTable"));
    m_macros->setUndoStack(m_history->stack());
    m_textMessages->setUndoStack(m_history->stack());
    // Every step done, undone or redone, whichever command made it, is checked once.
    connect(m_history->stack(), &QUndoStack::indexChanged, this, &DocumentSession::checkReadBack);
    checkReadBack();
}

DocumentSession::~DocumentSession() = default;

RecordTableModel *DocumentSession::model(TableId table) const
{
    return table == TableId::Macros ? m_macros : m_textMessages;
}

QString DocumentSession::fileName() const
{
    return m_filePath.isEmpty() ? QString() : QFileInfo(m_filePath).fileName();
}

QString DocumentSession::saveAsStart() const
{
    return m_saveAsStart.path(m_filePath);
}

QString DocumentSession::exportStart() const
{
    return m_saveAsStart.pdfPath(m_filePath);
}

bool DocumentSession::isChanged() const
{
    return !m_history->isSaved() && !sameAsShown(m_document, m_saved);
}

void DocumentSession::newDocument()
{
    Document cleared = m_document;
    cleared.ClearDataTables();
    m_history->push(std::make_unique<ReplaceDocumentCommand>(*m_macros, *m_textMessages, m_filePath,
                                                             std::move(cleared), QString(),
                                                             QStringLiteral("New")));
}

OpenOutcome DocumentSession::open(const QString &path, const OpenAnyway &openAnyway)
{
    // Taken before the reading: a change made while it reads is one this window has not seen.
    const std::optional<FileFingerprint> seen = fingerprintOf(path);
    Document opened = m_document;
    const OpenOutcome outcome = openMacroFileAt(path, opened);
    if (!outcome.opened)
        return outcome;
    if (asksBeforeOpening(outcome) && openAnyway && !openAnyway(outcome))
        return outcome;
    if (seen)
        m_seenFiles.insert(path, {*seen, false});
    else
        m_seenFiles.remove(path);
    m_history->push(std::make_unique<ReplaceDocumentCommand>(
        *m_macros, *m_textMessages, m_filePath, std::move(opened), path, QStringLiteral("Open")));
    // A file that shows what is shown already is no step, but it is the document's file now.
    m_filePath = path;
    markSaved(path);
    return outcome;
}

QString DocumentSession::replaceChangedFileQuestion(const QString &path) const
{
    if (!isSameFile(path, m_filePath))
        return {};
    const auto seen = m_seenFiles.constFind(m_filePath);
    const std::optional<FileFingerprint> now = fingerprintOf(path);
    // A file that is gone, or that this window never read, holds no work of another's to lose.
    if (seen == m_seenFiles.cend() || !now || *now == seen->fingerprint)
        return {};
    return QStringLiteral("\"%1\" was changed by another program since this window %2 it. "
                          "Replace it?\n\nYes replaces it with what the grids show, and the other "
                          "program's changes are lost. No saves nothing.")
        .arg(QFileInfo(path).fileName(),
             seen->savedHere ? QStringLiteral("last saved") : QStringLiteral("opened"));
}

QString DocumentSession::saveAs(const QString &path)
{
    const QString error = saveFileAtomically(path, writeMacroFile(m_document));
    if (!error.isEmpty())
        return error;
    if (const std::optional<FileFingerprint> saved = fingerprintOf(path))
        m_seenFiles.insert(path, {*saved, true});
    else
        m_seenFiles.remove(path);
    m_filePath = path;
    markSaved(path);
    return {};
}

DocumentSession::PasteOutcome DocumentSession::paste(TableId table, const std::vector<Cell> &cells,
                                                     std::optional<std::u16string_view> text)
{
    RecordTableModel *target = model(table);
    // Pasted beside the table first: the step holds the written block before and after.
    RecordTable pasted = target->table();
    PasteOutcome outcome {pasteCells(pasted, cells, text), 0};
    if (const std::optional<CellRect> written = outcome.result.written) {
        outcome.changedCells = changedFieldCount(target->table(), pasted, *written);
        m_history->push(std::make_unique<FieldBlockCommand>(
            *target, takeFields(target->table(), *written), takeFields(pasted, *written),
            QStringLiteral("Paste")));
    }
    return outcome;
}

bool DocumentSession::clear(TableId table, const std::vector<Cell> &cells)
{
    RecordTableModel *target = model(table);
    RecordTable cleared = target->table();
    const std::optional<CellRect> area = clearCells(cleared, cells);
    if (!area)
        return false;
    m_history->push(std::make_unique<FieldBlockCommand>(*target, takeFields(target->table(), *area),
                                                        takeFields(cleared, *area),
                                                        QStringLiteral("Clear")));
    return true;
}

void DocumentSession::setKey(TableId table, int row, const KeyCombination &combination)
{
    RecordTableModel *target = model(table);
    RecordTable changed = target->table();
    changed.setFlag(row, Column::Ctrl, combination.ctrl);
    changed.setFlag(row, Column::Alt, combination.alt);
    changed.setFlag(row, Column::Shift, combination.shift);
    changed.setFlag(row, Column::Gui, combination.gui);
    changed.setKey(row, combination.key);
    const CellRect area {{row, int(Column::Ctrl)}, {row, int(Column::Key)}};
    m_history->push(std::make_unique<FieldBlockCommand>(*target, takeFields(target->table(), area),
                                                        takeFields(changed, area),
                                                        QStringLiteral("Set Key by Pressing")));
}

QString DocumentSession::alsoUsedBy(TableId table, int row, const KeyCombination &combination) const
{
    KeyCombination kept = combination;
    kept.numLock = m_document.table(table).record(row).numLock.value_or(false);
    return QString::fromStdU16String(alsoUsedByNote(m_document, {table, row}, kept));
}

bool DocumentSession::undo()
{
    return m_history->undo();
}

bool DocumentSession::redo()
{
    return m_history->redo();
}

void DocumentSession::markSaved(const QString &path)
{
    m_history->markSaved();
    m_saveAsStart.fileUsed(path);
    m_saved = m_document;
}

void DocumentSession::checkReadBack()
{
    ++m_checkCount;
    if (!m_readBack.update(m_document))
        return;
    m_macros->setReadBackMarks(m_readBack.cellMarks(TableId::Macros));
    m_textMessages->setReadBackMarks(m_readBack.cellMarks(TableId::TextMessages));
    m_macros->setCombinationMarks(m_readBack.combinationMarks(TableId::Macros));
    m_textMessages->setCombinationMarks(m_readBack.combinationMarks(TableId::TextMessages));
    emit readBackChanged();
}

} // namespace OstrelMacroTextMessageUtility
