#pragma once

#include "ReadBackMarks.h"

#include "model/CellRect.h"
#include "model/RecordTable.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>

#include <functional>

namespace OstrelMacroTextMessageUtility {

class DocumentSession;

// The grids' live view of one record table of the session's document: nine columns in field order,
// fifty rows. The table itself decides what may be stored; this adapter only translates between it
// and the views. An edit is the session's to make (one undo step), and the model shows what the
// session says changed: the fields, the whole document, the checks' marks. The session makes the
// two models (DocumentSession::tableModel) and alone tells them what changed.
//
// Roles: DisplayRole shows texts, the number and the key's display text; EditRole gives texts
// (an unset one as the empty text), the number and the key code (unset: invalid); a "Key" cell
// also takes typed text as EditRole, storing the first key whose name holds it (a text that none
// holds is refused, naming the key the cell keeps); CheckStateRole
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

    const RecordTable &table() const { return m_table; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // An edit the table refused; the text says which cell and why.
    void valueRefused(const QString &message);

private:
    friend class DocumentSession;
    // Stores a typed value as the session's step; the table's refusal comes back.
    using Edit = std::function<SetStatus(Cell cell, FieldValue value)>;
    // One table of the session's document, whose edits go to `edit`.
    RecordTableModel(const RecordTable &table, Edit edit, QObject *parent = nullptr);

    // The table changed: one update for the rectangle of cells that may show other values.
    void fieldsChanged(CellRect cells);
    void allFieldsChanged();

    // Marks the cells that would not read back; the views hear of the cells whose mark came, went
    // or changed as a change of their background and tooltip.
    void setReadBackMarks(CellMarks marks);
    // Marks the cells of the entries the device cannot tell apart or send, likewise.
    void setCombinationMarks(CellMarks marks);

    QString markOf(const QModelIndex &index) const;
    bool isMarkedRow(int row) const;
    QString combinationMarkOf(const QModelIndex &index) const;
    QIcon combinationSign() const;

    void showMarks(const ReadBackMarks &marks);

    const RecordTable &m_table;
    Edit m_edit;
    CellMarks m_marks;
    CellMarks m_combinationMarks;
    // The sign, drawn once for the palette of its base colour.
    mutable QIcon m_sign;
    mutable QColor m_signBase;
};

} // namespace OstrelMacroTextMessageUtility
