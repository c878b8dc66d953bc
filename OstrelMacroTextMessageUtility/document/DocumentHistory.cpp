/*
 * Wraps a QUndoStack of DocumentStep objects as Undo and Redo menu items whose texts and enabled
 * states follow the stack's signals. push passes ownership of each step to the stack. undo and
 * redo first emit aboutToRevisit, then move the stack and report the step they applied through
 * stepRevisited. isSaved and markSaved map to the stack's clean state.
 */
#include "DocumentHistory.h"

#include "DocumentStep.h"

#include <QAction>
#include <QUndoStack>

namespace OstrelMacroTextMessageUtility {

DocumentHistory::DocumentHistory(QObject *parent) : QObject(parent), m_stack(new QUndoStack(this))
{
    // The limit is set while the stack is still empty, and the oldest steps are dropped beyond it.
    m_stack->setUndoLimit(stepLimit);
    m_undo = new QAction(QStringLiteral("&Undo"), this);
    m_undo->setObjectName(QStringLiteral("undoToolStripMenuItem"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = new QAction(QStringLiteral("&Redo"), this);
    m_redo->setObjectName(QStringLiteral("redoToolStripMenuItem"));
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Each item names the step it would undo or redo, and is off when there is none. The stack
    // still speaks while it is destroyed after this object: the items alone are spoken to.
    const auto name = [](QAction *action, const QString &verb, const QString &step) {
        action->setText(step.isEmpty() ? verb : QStringLiteral("%1 %2").arg(verb, step));
    };
    connect(
        m_stack, &QUndoStack::undoTextChanged, m_undo,
        [undo = m_undo, name](const QString &step) { name(undo, QStringLiteral("&Undo"), step); });
    connect(
        m_stack, &QUndoStack::redoTextChanged, m_redo,
        [redo = m_redo, name](const QString &step) { name(redo, QStringLiteral("&Redo"), step); });
    connect(m_stack, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(m_stack, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    // Both items start off because the new stack is empty; the can*Changed connections keep them
    // current after that.
    m_undo->setEnabled(false);
    m_redo->setEnabled(false);
    connect(m_undo, &QAction::triggered, this, &DocumentHistory::undo);
    connect(m_redo, &QAction::triggered, this, &DocumentHistory::redo);
    connect(m_stack, &QUndoStack::indexChanged, this, &DocumentHistory::moved);
}

void DocumentHistory::push(std::unique_ptr<DocumentStep> step)
{
    m_stack->push(step.release());
}

int DocumentHistory::count() const
{
    return m_stack->count();
}

int DocumentHistory::index() const
{
    return m_stack->index();
}

void DocumentHistory::clear()
{
    m_stack->clear();
}

bool DocumentHistory::isSaved() const
{
    return m_stack->isClean();
}

void DocumentHistory::markSaved()
{
    m_stack->setClean();
}

bool DocumentHistory::undo()
{
    // aboutToRevisit fires even when there is nothing to undo, and always before the stack moves.
    emit aboutToRevisit();
    if (!m_stack->canUndo())
        return false;
    m_stack->undo();
    revisited(m_stack->index());
    return true;
}

bool DocumentHistory::redo()
{
    emit aboutToRevisit();
    if (!m_stack->canRedo())
        return false;
    m_stack->redo();
    // After redo, the index sits one past the step just redone, while after undo it is the undone
    // step itself. Example: redo from index 3 moves to 4 and reports step 3.
    revisited(m_stack->index() - 1);
    return true;
}

void DocumentHistory::revisited(int stepIndex)
{
    // A null command or one that is not a DocumentStep emits nothing.
    if (const auto *step = dynamic_cast<const DocumentStep *>(m_stack->command(stepIndex)))
        emit stepRevisited(*step);
}

} // namespace OstrelMacroTextMessageUtility
