/*
 * Owns the shown document, its Undo history and the checks' marks, and turns each command into one
 * step pushed on the history. setField, paste, clear and setKey build a FieldBlockCommand from a
 * table's fields before and after the change, while New and Open build a ReplaceDocumentCommand.
 * Every push, undo and redo makes the history emit moved, which reruns the checks and then emits
 * edited. The ShownDocument's own signals become fieldsChanged and documentReplaced, which the two
 * table models hear. m_saved holds the document as last started, opened or saved, and m_seenFiles
 * holds a fingerprint per file read or written here; isChanged and the replace question compare
 * against these.
 */
#include "DocumentSession.h"

#include "CopiedCells.h"
#include "DocumentHistory.h"
#include "DocumentStep.h"
#include "FieldBlockCommand.h"
#include "KeyCard.h"
#include "RecordTableModel.h"
#include "ReplaceDocumentCommand.h"
#include "ShownDocument.h"

#include "clipboard/CellClear.h"
#include "clipboard/CellCopy.h"
#include "fileio/AtomicSave.h"
#include "fileio/OpenNotes.h"
#include "macrofile/MacroFileWriter.h"
#include "model/KeyCombination.h"

#include <QDate>
#include <QFileInfo>
#include <QMimeData>

#include <memory>

namespace OstrelMacroTextMessageUtility {

// m_saved copies the document m_shown starts with, which works only because m_shown is declared
// before m_saved in the header: members are built in declaration order, not in the order written
// here.
DocumentSession::DocumentSession(QObject *parent)
    : QObject(parent), m_shown(new ShownDocument(this)), m_history(new DocumentHistory(this)),
      m_saved(m_shown->document())
{
    connect(m_shown, &ShownDocument::fieldsChanged, this, &DocumentSession::fieldsChanged);
    connect(m_shown, &ShownDocument::replaced, this, &DocumentSession::documentReplaced);
    // Every step done, undone or redone, whichever command made it, is checked once.
    connect(m_history, &DocumentHistory::moved, this, [this] {
        checkReadBack();
        emit edited();
    });
    connect(m_history, &DocumentHistory::aboutToRevisit, this, &DocumentSession::aboutToRevisit);
    connect(m_history, &DocumentHistory::stepRevisited, this,
            [this](const DocumentStep &step) { emit stepRevisited(step.changedAreas()); });
    // This first run happens before either model exists or is connected, so a readBackChanged
    // emitted here reaches no model.
    checkReadBack();
    // The models show the tables, send typed values here as steps and hear from here alone what
    // changed: the fields, the whole document, the checks' marks.
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        // Each model's setter goes through setField, so a value typed into a grid becomes a step
        // only when the table's checkField returns Stored. The lambda holds table by value, so
        // each model writes only to its own table.
        auto *model = new RecordTableModel(
            document().table(table),
            [this, table](Cell cell, FieldValue value) {
                return setField(table, cell, std::move(value));
            },
            this);
        // fieldsChanged names its table and each model keeps only its own, so a paste into Macros
        // refreshes only the macros model.
        connect(this, &DocumentSession::fieldsChanged, model,
                [model, table](TableId changed, CellRect cells) {
                    if (changed == table)
                        model->fieldsChanged(cells);
                });
        connect(this, &DocumentSession::documentReplaced, model,
                &RecordTableModel::allFieldsChanged);
        // The lambda reads m_readBack when the signal fires, not a copy taken while connecting.
        connect(this, &DocumentSession::readBackChanged, model,
                [this, model] { model->showMarks(m_readBack); });
        (table == TableId::Macros ? m_macrosModel : m_textMessagesModel) = model;
    }
    m_macrosModel->setObjectName(QStringLiteral("macrosDataTable"));
    m_textMessagesModel->setObjectName(QStringLiteral("textMessagesDataTable"));
    // Made after the checks' first run: the marks they found, if any, are shown at once.
    if (!m_readBack.problems().empty() || !m_readBack.combinationProblems().empty()) {
        m_macrosModel->showMarks(m_readBack);
        m_textMessagesModel->showMarks(m_readBack);
    }
}

DocumentSession::~DocumentSession() = default;

// Any TableId other than Macros gives the text messages model.
RecordTableModel &DocumentSession::tableModel(TableId table) const
{
    return table == TableId::Macros ? *m_macrosModel : *m_textMessagesModel;
}

const Document &DocumentSession::document() const
{
    return m_shown->document();
}

QAction *DocumentSession::undoAction() const
{
    return m_history->undoAction();
}

QAction *DocumentSession::redoAction() const
{
    return m_history->redoAction();
}

QString DocumentSession::filePath() const
{
    return m_shown->filePath();
}

// Empty when there is no file; otherwise only the last path component, which is how the key card
// names it.
QString DocumentSession::fileName() const
{
    return filePath().isEmpty() ? QString() : QFileInfo(filePath()).fileName();
}

QString DocumentSession::saveAsStart() const
{
    return m_saveAsStart.path(filePath());
}

QString DocumentSession::exportStart() const
{
    return m_saveAsStart.pdfPath(filePath());
}

// Both tests must say changed. A stack away from its clean index is not enough: for example,
// editing a cell from A to B and then back to A leaves two steps done but the same document, and
// the comparison with m_saved catches that. The stack test comes first, so the whole-document
// comparison runs only when the stack is not clean.
bool DocumentSession::isChanged() const
{
    return !m_history->isSaved() && !sameAsShown(document(), m_saved);
}

KeyCard DocumentSession::keyCard(const QDate &date) const
{
    // The card copies its entries now. A warning for a row the card does not list finds no entry
    // in addWarning and is dropped.
    KeyCard card(document(), fileName(), date);
    // Every entry that would not read back, or that the device cannot tell apart, carries its
    // sentences on the card.
    for (const ReadBackProblem &problem : m_readBack.problems())
        card.addWarning({problem.table, problem.position},
                        QString::fromStdU16String(problem.sentence));
    for (const CombinationProblem &problem : m_readBack.combinationProblems())
        card.addWarning({problem.table, problem.position},
                        QString::fromStdU16String(problem.sentence));
    return card;
}

QString DocumentSession::exportKeyCard(const QString &path, const QDate &date) const
{
    // The whole PDF is built in memory on the locale's page size, then written in one call.
    const QByteArray pdf = keyCard(date).toPdf(KeyCard::defaultPageSize());
    return saveFileAtomically(path, std::string_view(pdf.constData(), std::size_t(pdf.size())));
}

DocumentSession::CopyOutcome DocumentSession::copy(TableId table,
                                                   const std::vector<Cell> &cells) const
{
    // Copy takes one block: the clipboard keeps what it held, and the refusal says why.
    if (const std::optional<std::u16string> refusal = copyRefusal(table, cells))
        return {nullptr, QString::fromStdU16String(*refusal)};
    return {copiedCells(document().table(table), cells), QString()};
}

SetStatus DocumentSession::setField(TableId table, Cell cell, FieldValue value)
{
    // The shown table judges the value first, so a refused value never reaches the history. A
    // Stored value equal to the one shown still builds a step, which FieldBlockCommand marks
    // obsolete.
    const SetStatus status = document().table(table).checkField(cell.row, cell.column, value);
    if (status == SetStatus::Stored)
        m_history->push(FieldBlockCommand::fieldEdit(*m_shown, table, cell, std::move(value)));
    return status;
}

void DocumentSession::start(Document document)
{
    // The current path goes to swap together with the new document, so the file stays the
    // document's.
    QString file = filePath();
    m_shown->swap(document, file);
    // The history is cleared and m_saved copied only after the swap, so the clean state is the
    // started document. No step is pushed, so the checks run here directly.
    m_history->clear();
    m_saved = this->document();
    checkReadBack();
}

void DocumentSession::newDocument()
{
    // Starts from a copy of the shown document and clears only its data tables, so whatever else
    // it holds carries over. The empty path makes New an undoable step that also drops the file.
    Document cleared = document();
    cleared.ClearDataTables();
    m_history->push(std::make_unique<ReplaceDocumentCommand>(*m_shown, std::move(cleared),
                                                             QString(), QStringLiteral("New")));
}

OpenOutcome DocumentSession::open(const QString &path, const OpenAnyway &openAnyway)
{
    // The file is read into a copy, so the shown document stays as it was when reading fails or
    // the user declines.
    Document opened = document();
    // Its size and time are taken before the reading: a change made while it reads is one this
    // window has not seen.
    const OpenOutcome outcome = openMacroFileAt(path, opened, {}, TakeFingerprint::Yes);
    // A failed read returns here with the document, its file and m_seenFiles all unchanged.
    if (!outcome.opened)
        return outcome;
    // An empty openAnyway counts as yes, because the && stops before calling it. m_seenFiles
    // changes only after this point.
    if (asksBeforeOpening(outcome) && openAnyway && !openAnyway(outcome))
        return outcome;
    // A file whose fingerprint could not be taken is forgotten, so replaceChangedFileQuestion
    // never asks about it.
    if (const std::optional<FileFingerprint> &seen = outcome.fingerprint)
        m_seenFiles.insert(path, {*seen, false});
    else
        m_seenFiles.remove(path);
    m_history->push(std::make_unique<ReplaceDocumentCommand>(*m_shown, std::move(opened), path,
                                                             QStringLiteral("Open")));
    // A file that shows what is shown already is no step, but it is the document's file now.
    m_shown->setFilePath(path);
    // Runs after the push, so the clean state and m_saved are the opened document even when the
    // push was dropped as no change.
    markSaved(path);
    return outcome;
}

// Asks only when all of these hold: path is the document's own file, this window holds a
// fingerprint for it, the file still exists, and its fingerprint now differs. For example, a file
// opened here and then rewritten by another program asks, and savedHere picks "opened" or "last
// saved".
QString DocumentSession::replaceChangedFileQuestion(const QString &path) const
{
    if (!isSameFile(path, filePath()))
        return {};
    const auto seen = m_seenFiles.constFind(filePath());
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
    const std::string bytes = writeMacroFile(document());
    // The bytes come from the shown document. After a failed write the session keeps its file,
    // fingerprint and clean state, so the document still counts as changed.
    const QString error = saveFileAtomically(path, bytes);
    if (!error.isEmpty())
        return error;
    // The fingerprint comes from the path and the bytes just written. savedHere true makes a later
    // question say "last saved".
    if (const std::optional<FileFingerprint> saved = fingerprintOfWritten(path, bytes))
        m_seenFiles.insert(path, {*saved, true});
    else
        m_seenFiles.remove(path);
    m_shown->setFilePath(path);
    markSaved(path);
    return {};
}

DocumentSession::PasteOutcome DocumentSession::paste(TableId table, const std::vector<Cell> &cells,
                                                     std::optional<std::u16string_view> text)
{
    // The paste goes into a copy of the shown table. When a block was written, the step stores
    // that block from the shown table and from the copy, and changedCells counts how many of its
    // cells differ. If nothing was written, no step is pushed.
    const RecordTable &shown = document().table(table);
    // Pasted beside the table first: the step holds the written block before and after.
    RecordTable pasted = shown;
    PasteOutcome outcome {pasteCells(pasted, cells, text), 0};
    if (const std::optional<CellRect> written = outcome.result.written) {
        outcome.changedCells = changedFieldCount(shown, pasted, *written);
        m_history->push(std::make_unique<FieldBlockCommand>(
            *m_shown, table, takeFields(shown, *written), takeFields(pasted, *written),
            QStringLiteral("Paste")));
    }
    return outcome;
}

bool DocumentSession::clear(TableId table, const std::vector<Cell> &cells)
{
    const RecordTable &shown = document().table(table);
    RecordTable cleared = shown;
    // Same copy-then-step shape as paste. When clearCells returns no area, nothing held a value,
    // so no step is pushed and the result is false.
    const std::optional<CellRect> area = clearCells(cleared, cells);
    if (!area)
        return false;
    m_history->push(std::make_unique<FieldBlockCommand>(*m_shown, table, takeFields(shown, *area),
                                                        takeFields(cleared, *area),
                                                        QStringLiteral("Clear")));
    return true;
}

void DocumentSession::setKey(TableId table, int row, const KeyCombination &combination)
{
    const RecordTable &shown = document().table(table);
    RecordTable changed = shown;
    changed.setFlag(row, Column::Ctrl, combination.ctrl);
    changed.setFlag(row, Column::Alt, combination.alt);
    changed.setFlag(row, Column::Shift, combination.shift);
    changed.setFlag(row, Column::Gui, combination.gui);
    changed.setKey(row, combination.key);
    // The block spans the row from Ctrl to Key, so one step undoes all five fields. Pressing the
    // combination the row already has leaves every cell as it was, so the step is obsolete and
    // dropped.
    const CellRect area {{row, int(Column::Ctrl)}, {row, int(Column::Key)}};
    m_history->push(std::make_unique<FieldBlockCommand>(*m_shown, table, takeFields(shown, area),
                                                        takeFields(changed, area),
                                                        QStringLiteral("Set Key by Pressing")));
}

QString DocumentSession::alsoUsedBy(TableId table, int row, const KeyCombination &combination) const
{
    KeyCombination kept = combination;
    // setKey never sets Num Lock, so the row's own Num Lock (false when it has none) goes into the
    // combination before looking for entries the device could not tell apart.
    kept.numLock = document().table(table).record(row).numLock.value_or(false);
    return QString::fromStdU16String(alsoUsedByNote(document(), {table, row}, kept));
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
    // The clean index, the Save As start and m_saved move together, so isChanged and the next Save
    // As both see this file.
    m_history->markSaved();
    m_saveAsStart.fileUsed(path);
    m_saved = document();
}

void DocumentSession::checkReadBack()
{
    // Every run is counted, even one that finds nothing new. readBackChanged fires only when
    // update returns true.
    ++m_checkCount;
    if (m_readBack.update(document()))
        emit readBackChanged();
}

} // namespace OstrelMacroTextMessageUtility
