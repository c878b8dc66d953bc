#pragma once

#include "ReadBackMarks.h"
#include "SaveAsStart.h"
#include "TableArea.h"

#include "clipboard/CellPaste.h"
#include "fileio/FileFingerprint.h"
#include "fileio/MacroFileOpen.h"
#include "model/Document.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QAction;
class QDate;
class QMimeData;

namespace OstrelMacroTextMessageUtility {

class DocumentHistory;
class KeyCard;
class RecordTableModel;
class ShownDocument;
struct KeyCombination;

// The document behind the main window: its two tables, its Undo history, what the read-back and
// combination checks say about it, and its file. Every command that changes the document is an
// operation here and one undo step, so that "changed", the marks and the file always agree with
// what the grids show; the signals say what changed, and the table models and the window listen.
// The document is read-only outside the session and its undo steps: whoever wants another one
// hands it over whole (start, or a file to open). No widgets: tests and benchmarks drive it
// without a window.
class DocumentSession : public QObject
{
    Q_OBJECT

public:
    // What one Paste did: the pieces refused and the block written (none when nothing was),
    // with how many of its cells now show another value.
    struct PasteOutcome
    {
        PasteResult result;
        int changedCells = 0;
    };

    // What one Copy took: the clipboard's new data, or why nothing was copied (the cells are not
    // one block), or neither when the cells hold nothing to copy.
    struct CopyOutcome
    {
        std::unique_ptr<QMimeData> data;
        QString refusal;
    };

    explicit DocumentSession(QObject *parent = nullptr);
    ~DocumentSession() override;

    const Document &document() const;
    // The models the grids show of the two tables; the session tells them what changed.
    RecordTableModel &tableModel(TableId table) const;
    const DocumentHistory &history() const { return *m_history; }
    const ReadBackMarks &readBack() const { return m_readBack; }
    // How often the checks have run (both in one pass): once at start and once per change of the
    // document.
    int readBackCheckCount() const { return m_checkCount; }

    // The Edit menu's Undo and Redo: each names the step it would undo or redo, and is off when
    // there is none.
    QAction *undoAction() const;
    QAction *redoAction() const;

    // The document's file: the one last opened or saved, or none (empty) at start and after New.
    QString filePath() const;
    QString fileName() const;
    // Where Save As starts and the name it proposes; a folder the user cannot write to is never
    // proposed.
    QString saveAsStart() const;
    // Where Export as PDF starts: where Save As would, proposing "<document name>.pdf".
    QString exportStart() const;

    // The document as shown differs from the one at start, last opened or last saved.
    bool isChanged() const;

    // The document's key card as of the date, naming its file, with every entry's warnings.
    KeyCard keyCard(const QDate &date) const;
    // Writes the key card as a PDF file; the empty text on success, else one sentence for the user.
    QString exportKeyCard(const QString &path, const QDate &date) const;
    // The clipboard data of the cells, as Copy takes it.
    CopyOutcome copy(TableId table, const std::vector<Cell> &cells) const;

    // The commands. Each is one undo step, or none when it changes nothing shown.
    // A value typed into one cell: Stored and one step when the table takes it, else the table's
    // refusal and no step.
    SetStatus setField(TableId table, Cell cell, FieldValue value);
    // Starts over with this document, as the program starts with an empty one: shown and checked,
    // with nothing to undo and nothing changed since the start. The file stays the document's.
    void start(Document document);
    void newDocument();
    // Reads the file beside the document, so that Undo can bring back the one it replaces; the
    // document and file change only when the file could be opened. A non-empty file of which
    // nothing could be read replaces the document only when openAnyway, asked with what was read,
    // says so (without one it does).
    using OpenAnyway = std::function<bool(const OpenOutcome &)>;
    OpenOutcome open(const QString &path, const OpenAnyway &openAnyway = {});
    // Save As onto the document's own file that another program changed since this window opened
    // or last saved it asks first: the question, or the empty text when there is none to ask.
    QString replaceChangedFileQuestion(const QString &path) const;
    // Writes the document as it is; the empty text on success, else one sentence for the user.
    QString saveAs(const QString &path);
    // text: the clipboard's text, nullopt when it holds none.
    PasteOutcome paste(TableId table, const std::vector<Cell> &cells,
                       std::optional<std::u16string_view> text);
    // The cells lose their values; false when none of them held one.
    bool clear(TableId table, const std::vector<Cell> &cells);
    // Ctrl, Alt, Shift, GUI and Key of one entry in one step; Num Lock stays as it was.
    void setKey(TableId table, int row, const KeyCombination &combination);
    // The other written entries the device could not tell apart from this one once setKey gave it
    // the combination: "Also used by text message 5"; the empty text for none.
    QString alsoUsedBy(TableId table, int row, const KeyCombination &combination) const;
    bool undo();
    bool redo();

signals:
    // These fields of the table may show other values now.
    void fieldsChanged(TableId table, CellRect cells);
    // The whole document may show other values now (New, Open and their Undo and Redo).
    void documentReplaced();
    // A step was done, undone or redone, and the checks have seen the document it left.
    void edited();
    // The checks' lists of problems changed.
    void readBackChanged();
    // Undo or Redo is about to run: whatever is still being typed becomes a step of its own first.
    void aboutToRevisit();
    // Undo or Redo has just undone or redone a step that changed these cells.
    void stepRevisited(const QList<TableArea> &changed);

private:
    void markSaved(const QString &path);
    void checkReadBack();

    ShownDocument *m_shown;
    DocumentHistory *m_history;
    RecordTableModel *m_macrosModel;
    RecordTableModel *m_textMessagesModel;
    ReadBackMarks m_readBack;
    int m_checkCount = 0;
    // Each file as this window last opened or saved it, and whether it saved it: Undo may bring
    // back a document whose file was another one.
    struct SeenFile
    {
        FileFingerprint fingerprint;
        bool savedHere = false;
    };
    QHash<QString, SeenFile> m_seenFiles;
    SaveAsStart m_saveAsStart;
    // The document as last started, opened or saved: what "changed" compares with.
    Document m_saved;
};

} // namespace OstrelMacroTextMessageUtility
