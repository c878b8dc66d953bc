#pragma once

#include "ReadBackMarks.h"

#include "model/RecordTable.h"

#include <QAbstractTableModel>

class QUndoStack;

namespace OstrelMacroTextMessageUtility {

// The grids' live view of one record table: nine columns in field order, fifty rows. The table
// itself decides what may be stored; this adapter only translates between it and the views.
//
// Roles: DisplayRole shows texts, the number and the key's display text; EditRole gives texts
// (an unset one as the empty text), the number and the key code (unset: invalid); CheckStateRole
// gives and takes the flags (unset shows unticked); MaxLengthRole gives the typing limit of
// "Label" and "Content". A cell marked as not reading back gives its sentence as ToolTipRole,
// ReadBackRole and AccessibleDescriptionRole, and a warning tint as BackgroundRole; the other
// cells of its row a lighter one. A "Key" cell marked as one the device cannot tell apart gives
// its sentence as CombinationRole, a tint of its own as BackgroundRole (the read-back tint wins
// where both apply) and a sign as DecorationRole; its ToolTipRole and AccessibleDescriptionRole
// then tell both sentences, the read-back one first. AccessibleTextRole is what a screen reader
// says of the cell
// ("Macro 3, Ctrl, checked"), CellNameRole the name of its editor ("Macro 3, Ctrl").
class RecordTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role { MaxLengthRole = Qt::UserRole + 1, ReadBackRole, CellNameRole, CombinationRole };

    explicit RecordTableModel(RecordTable &table, QObject *parent = nullptr);

    // Edits then go to the stack as steps that Undo can take back; without one they are stored
    // at once.
    void setUndoStack(QUndoStack *stack) { m_undoStack = stack; }

    RecordTable &table() { return m_table; }
    const RecordTable &table() const { return m_table; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // A command changed the table behind the model's back (New, Open, Paste): one update for the
    // rectangle of rows and columns it may have touched.
    void fieldsChanged(int firstRow, int firstColumn, int lastRow, int lastColumn);
    void allFieldsChanged();

    // Marks the cells that would not read back; the views hear of the cells whose mark came, went
    // or changed as a change of their background and tooltip.
    void setReadBackMarks(CellMarks marks);
    // Marks the cells of the entries the device cannot tell apart or send, likewise.
    void setCombinationMarks(CellMarks marks);

signals:
    // An edit the table refused; the text says which cell and why.
    void valueRefused(const QString &message);

private:
    QString markOf(const QModelIndex &index) const;
    bool isMarkedRow(int row) const;
    QString combinationMarkOf(const QModelIndex &index) const;
    QIcon combinationSign() const;

    RecordTable &m_table;
    QUndoStack *m_undoStack = nullptr;
    CellMarks m_marks;
    CellMarks m_combinationMarks;
    // The sign, drawn once for the palette of its base colour.
    mutable QIcon m_sign;
    mutable QColor m_signBase;
};

} // namespace OstrelMacroTextMessageUtility
