/*
 * Wraps a QUndoStack for the document. Steps are pushed onto it, it makes the Undo and Redo
 * actions with their shortcuts, and its clean state stands for "saved". After each undo or redo
 * the step just touched is emitted through stepRevisited.
 */
#include "DocumentHistory.h"

#include "DocumentStep.h"

#include <QAction>
#include <QUndoStack>

namespace OstrelMacroTextMessageUtility {

DocumentHistory::DocumentHistory(QObject *parent) : QObject(parent), m_stack(new QUndoStack(this))
{
    // QUndoStack takes a limit only while it is empty, so the limit must be set here, before any
    // push. Beyond the limit the oldest steps are dropped.
    m_stack->setUndoLimit(stepLimit);
    m_undo = m_stack->createUndoAction(this, tr("&Undo"));
    m_undo->setObjectName(QStringLiteral("undoToolStripMenuItem"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = m_stack->createRedoAction(this, tr("&Redo"));
    m_redo->setObjectName(QStringLiteral("redoToolStripMenuItem"));
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The stack's own connections run first, so the step has been undone or redone here.
    connect(m_undo, &QAction::triggered, this, [this] { revisited(m_stack->index()); });
    connect(m_redo, &QAction::triggered, this, [this] { revisited(m_stack->index() - 1); });
}

void DocumentHistory::push(std::unique_ptr<DocumentStep> step)
{
    // The stack owns the step from here on.
    m_stack->push(step.release());
}

bool DocumentHistory::isSaved() const
{
    return m_stack->isClean();
}

void DocumentHistory::markSaved()
{
    m_stack->setClean();
}

void DocumentHistory::revisited(int stepIndex)
{
    // An index out of range, or a command that is not a DocumentStep, gives null, and nothing is
    // emitted.
    if (const auto *step = dynamic_cast<const DocumentStep *>(m_stack->command(stepIndex)))
        emit stepRevisited(*step);
}

} // namespace OstrelMacroTextMessageUtility
