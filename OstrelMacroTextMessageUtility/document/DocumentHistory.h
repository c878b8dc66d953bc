#pragma once

#include <QObject>

#include <memory>

class QAction;
class QUndoStack;

namespace OstrelMacroTextMessageUtility {

class DocumentStep;

// The document's Undo and Redo: every change is one step on a bounded stack, and the Edit menu's
// Undo and Redo items name the step they would undo or redo. The stack's clean state is the
// document as last started, opened or saved.
class DocumentHistory : public QObject
{
    Q_OBJECT

public:
    // A step holds at most one whole document (some tens of kilobytes), so the whole history
    // stays within a few megabytes.
    static constexpr int stepLimit = 50;

    explicit DocumentHistory(QObject *parent = nullptr);

    // Does the step and keeps it for Undo; a step that changes nothing is not kept.
    void push(std::unique_ptr<DocumentStep> step);
    // How many steps are kept, and how many of them are done (the others Redo can do again).
    int count() const;
    int index() const;

    // The document is as it was last started, opened or saved.
    bool isSaved() const;
    void markSaved();
    // Forgets every step: the document shown now is the one started, with nothing to undo.
    void clear();

    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }

    // Undoes or redoes the next step, as the Edit menu's items do; false when there is none.
    bool undo();
    bool redo();

signals:
    // A step was done, undone or redone.
    void moved();
    // Undo or Redo is about to run: whatever is still being typed becomes a step of its own first.
    void aboutToRevisit();
    // Undo or Redo has just undone or redone this step.
    void stepRevisited(const DocumentStep &step);

private:
    void revisited(int stepIndex);

    QUndoStack *m_stack;
    QAction *m_undo;
    QAction *m_redo;
};

} // namespace OstrelMacroTextMessageUtility
