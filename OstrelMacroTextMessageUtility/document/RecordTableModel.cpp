/*
 * Adapts one RecordTable to Qt's table-model roles and sends edits through the session's Edit
 * callback. data answers the marking roles first, from the two mark arrays the session hands over
 * through showMarks. It then answers the field values by column. setData turns each role's value
 * into a FieldValue, and it emits valueRefused whenever a value cannot be made or the edit does
 * not come back Stored. The mark setters compare the new marks with the old ones and send a single
 * dataChanged that covers the changed cells. fieldsChanged and allFieldsChanged do the same for
 * changed values.
 */
#include "RecordTableModel.h"

#include "CellSpeech.h"
#include "MarkTints.h"

#include "model/KeyTable.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>
#include <QSize>

#include <algorithm>
#include <optional>

namespace OstrelMacroTextMessageUtility {

namespace {

QString toQString(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

// An index of this model's cells; invalid indexes are quietly not ours.
bool isCell(const QAbstractItemModel &model, const QModelIndex &index)
{
    // isValid is tested first because checkIndex accepts an invalid index unless told otherwise.
    // For a valid index, checkIndex also checks that this model owns it and that its row and
    // column are in range.
    return index.isValid()
        && model.checkIndex(index, QAbstractItemModel::CheckIndexOption::ParentIsInvalid);
}

Column columnOf(const QModelIndex &index)
{
    // The cast relies on grid column numbers matching Column's values.
    return static_cast<Column>(index.column());
}

} // namespace

RecordTableModel::RecordTableModel(const RecordTable &table, Edit edit, QObject *parent)
    : QAbstractTableModel(parent), m_table(table), m_edit(std::move(edit))
{ }

int RecordTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kRecordCount;
}

int RecordTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant RecordTableModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(*this, index))
        return {};
    const Column column = columnOf(index);
    switch (role) {
    case Qt::BackgroundRole:
        // The combination tint is used only where the cell has no read-back mark, so the read-back
        // tint wins where both apply.
        if (markOf(index).isEmpty() && !combinationMarkOf(index).isEmpty())
            return QBrush(combinationTint(QGuiApplication::palette()));
        // A marked entry reads as one: its row lightly tinted, its marked cells more strongly.
        if (!isMarkedRow(index.row()))
            return {};
        // In a marked row, the marked cells take the stronger amber and the rest of the row the
        // lighter one.
        return QBrush(markOf(index).isEmpty() ? readBackRowTint(QGuiApplication::palette())
                                              : readBackTint(QGuiApplication::palette()));
    case Qt::DecorationRole:
        if (!combinationMarkOf(index).isEmpty())
            return combinationSign();
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        // The read-back sentence comes first. removeAll drops the empty ones, so a cell with one
        // mark tells only that mark and an unmarked cell tells nothing.
        QStringList sentences {markOf(index), combinationMarkOf(index)};
        sentences.removeAll(QString());
        if (!sentences.isEmpty())
            return sentences.join(u'\n');
        return {};
    }
    case ReadBackRole:
        if (const QString mark = markOf(index); !mark.isEmpty())
            return mark;
        return {};
    case CombinationRole:
        if (const QString mark = combinationMarkOf(index); !mark.isEmpty())
            return mark;
        return {};
    case Qt::AccessibleTextRole:
        // The spoken text and the editor's name are answered for every column before the record is
        // even read.
        return CellSpeech::cellText(m_table, index.row(), column);
    case CellNameRole:
        return CellSpeech::cellName(m_table, index.row(), column);
    default:
        break;
    }
    // Roles not answered above fall through to the values of the cell's column.
    const Record &record = m_table.record(index.row());

    if (isFlagColumn(column)) {
        if (role != Qt::CheckStateRole)
            return {};
        const std::optional<bool> &flag = *record.flag(column);
        // An unset flag reads as unticked, returned as an int as the check-state role expects.
        return int(flag.value_or(false) ? Qt::Checked : Qt::Unchecked);
    }

    switch (column) {
    case Column::Number:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return record.number;
        return {};
    case Column::Label:
    case Column::Content: {
        const std::optional<std::u16string> &text
            = column == Column::Label ? record.label : record.content;
        // The limit is given whether or not the text is set.
        if (role == MaxLengthRole)
            return int(textLimit(column));
        // An editor gets the empty text for an unset field, while DisplayRole then gives nothing,
        // so the cell shows blank.
        if (role == Qt::EditRole)
            return text ? toQString(*text) : QString();
        if (role == Qt::DisplayRole && text)
            return toQString(*text);
        return {};
    }
    case Column::Key:
        // An unset key gives nothing in every role, so its EditRole is invalid.
        if (!record.key)
            return {};
        if (role == Qt::DisplayRole)
            return toQString(keyDisplayText(*record.key));
        if (role == Qt::EditRole)
            return int(*record.key);
        return {};
    default:
        return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row titles are blank: they need no room of their own (the grids fix their rows' and row
    // header's sizes), and saying so spares the row header measuring every blank title whenever
    // it lays itself out.
    if (orientation == Qt::Vertical && role == Qt::SizeHintRole && section >= 0
        && section < kRecordCount)
        return QSize(0, 0);
    // Only horizontal display captions within the nine columns are named; everything else is
    // empty.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= kColumnCount)
        return {};
    return QString::fromLatin1(columnCaption(m_table.id(), static_cast<Column>(section)));
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex &index) const
{
    if (!isCell(*this, index))
        return Qt::NoItemFlags;
    const Column column = columnOf(index);
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The number is read-only, flags are ticked rather than edited, and every other column is
    // editable.
    if (column == Column::Number)
        return base;
    if (isFlagColumn(column))
        return base | Qt::ItemIsUserCheckable;
    return base | Qt::ItemIsEditable;
}

bool RecordTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isCell(*this, index))
        return false;
    const int position = index.row();
    const Column column = columnOf(index);
    std::optional<FieldValue> field;

    if (isFlagColumn(column)) {
        if (role != Qt::CheckStateRole)
            return false;
        // Any check state other than Checked, PartiallyChecked included, stores false.
        field = FieldValue(value.toInt() == Qt::Checked);
    } else if (role != Qt::EditRole) {
        return false;
    } else if (column == Column::Label || column == Column::Content) {
        const QString text = value.toString();
        // Closing an editor without typing must not turn an unset text into a set empty one.
        if (text == data(index, Qt::EditRole).toString())
            return true;
        field = FieldValue(text.toStdU16String());
    } else if (column == Column::Key) {
        if (!value.isValid()) {
            // An invalid value is passed on as a default-built FieldValue.
            field = FieldValue();
        } else if (value.typeId() == QMetaType::QString) {
            // Typed text names a key that holds it, or changes nothing and says so.
            const std::u16string typed = value.toString().toStdU16String();
            // The result indexes keyCodeDropDown, whose code is stored below.
            const std::optional<std::size_t> found = keyIndexByTyping(typed);
            if (!found) {
                // The message names the key the cell keeps, and the edit is not attempted.
                emit valueRefused(QString::fromStdU16String(
                    describeUnnamedKey(FieldRef {m_table.id(), position, column}, typed,
                                       m_table.record(position).key)));
                return false;
            }
            field = FieldValue(KeyCode {keyCodeDropDown[*found].code});
        } else {
            bool isNumber = false;
            const int code = value.toInt(&isNumber);
            // A value that is not a number, or lies outside 0 to 255 (256, say), leaves field
            // empty, and the edit is refused below as WrongKind.
            if (isNumber && code >= 0 && code <= 0xFF)
                field = FieldValue(KeyCode {std::uint8_t(code)});
        }
    } else {
        // Every other column takes the value as an int.
        field = FieldValue(value.toInt());
    }

    const Cell cell {position, index.column()};
    // WrongKind stands when no value could be made; m_edit is then not called at all.
    SetStatus status = SetStatus::WrongKind;
    if (field)
        status = m_edit(cell, std::move(*field));
    // Every status but Stored, the WrongKind above included, is reported through valueRefused and
    // returns false.
    if (status != SetStatus::Stored) {
        emit valueRefused(QString::fromStdU16String(
            describeEditRefusal(FieldRef {m_table.id(), position, column}, status)));
        return false;
    }
    return true;
}

QString RecordTableModel::markOf(const QModelIndex &index) const
{
    // Row-major: row 2, column 3 is cell 2 * kColumnCount + 3. A cell past the end of m_marks, as
    // with every cell before the first setReadBackMarks, reads as unmarked.
    const std::size_t cell = std::size_t(index.row() * kColumnCount + index.column());
    return cell < m_marks.size() ? m_marks[cell] : QString();
}

bool RecordTableModel::isMarkedRow(int row) const
{
    for (int column = 0; column < kColumnCount; ++column) {
        const std::size_t cell = std::size_t(row * kColumnCount + column);
        if (cell < m_marks.size() && !m_marks[cell].isEmpty())
            return true;
    }
    return false;
}

void RecordTableModel::setReadBackMarks(CellMarks marks)
{
    // Both arrays are brought to the grid's size: short input is padded with unmarked cells, and a
    // first call grows the empty m_marks. Only then can the row comparisons below index them
    // safely.
    marks.resize(std::size_t(kRecordCount * kColumnCount));
    m_marks.resize(marks.size());
    // A marked entry's whole row is tinted: where a row gains or loses its last mark, every cell of
    // it changes its background, not only the marked ones.
    std::optional<CellRect> changed;
    // changed grows to the bounding rectangle of every changed cell, so one dataChanged covers
    // them all. For example, changes at (2,1) and (5,4) give (2,1)-(5,4).
    const auto include = [&changed](Cell at) {
        if (changed)
            changed->include(at);
        else
            changed = CellRect {at, at};
    };
    for (int row = 0; row < kRecordCount; ++row) {
        const std::size_t first = std::size_t(row * kColumnCount);
        const auto rowStart = marks.cbegin() + std::ptrdiff_t(first);
        const auto wasStart = m_marks.cbegin() + std::ptrdiff_t(first);
        if (std::equal(rowStart, rowStart + kColumnCount, wasStart))
            continue;
        const auto marked = [](auto begin) {
            return std::any_of(begin, begin + kColumnCount,
                               [](const QString &mark) { return !mark.isEmpty(); });
        };
        // A row that gains its first mark or loses its last changes the tint of every cell, so the
        // whole row's span is included.
        if (marked(rowStart) != marked(wasStart)) {
            include({row, 0});
            include({row, kColumnCount - 1});
            continue;
        }
        // Otherwise the row tint stays as it was, and only the differing cells change.
        for (int column = 0; column < kColumnCount; ++column) {
            if (marks[first + std::size_t(column)] != m_marks[first + std::size_t(column)])
                include({row, column});
        }
    }
    // When nothing changed, no signal is sent and m_marks already equals the new marks.
    if (!changed)
        return;
    m_marks = std::move(marks);
    // The rectangle may hold unchanged cells between the changed ones; the listed roles tell views
    // which data to fetch again.
    emit dataChanged(
        index(changed->topLeft.row, changed->topLeft.column),
        index(changed->bottomRight.row, changed->bottomRight.column),
        {Qt::BackgroundRole, Qt::ToolTipRole, ReadBackRole, Qt::AccessibleDescriptionRole});
}

QString RecordTableModel::combinationMarkOf(const QModelIndex &index) const
{
    const std::size_t cell = std::size_t(index.row() * kColumnCount + index.column());
    return cell < m_combinationMarks.size() ? m_combinationMarks[cell] : QString();
}

QIcon RecordTableModel::combinationSign() const
{
    const QPalette palette = QGuiApplication::palette();
    // The icon is drawn on first use and again whenever the palette's base colour changes, as
    // between light and dark. Otherwise the cached icon is returned, which the mutable members
    // allow in this const method.
    if (m_sign.isNull() || m_signBase != palette.color(QPalette::Active, QPalette::Base)) {
        m_sign = combinationIcon(palette);
        m_signBase = palette.color(QPalette::Active, QPalette::Base);
    }
    return m_sign;
}

void RecordTableModel::setCombinationMarks(CellMarks marks)
{
    marks.resize(std::size_t(kRecordCount * kColumnCount));
    m_combinationMarks.resize(marks.size());
    std::optional<CellRect> changed;
    // A combination mark tints only its own cell, so only the differing cells enter the rectangle,
    // with no spreading to the row.
    for (std::size_t cell = 0; cell < marks.size(); ++cell) {
        if (marks[cell] == m_combinationMarks[cell])
            continue;
        // The flat index splits back into row and column: with nine columns, cell 22 is row 2,
        // column 4.
        const Cell at {int(cell) / kColumnCount, int(cell) % kColumnCount};
        if (changed)
            changed->include(at);
        else
            changed = CellRect {at, at};
    }
    if (!changed)
        return;
    m_combinationMarks = std::move(marks);
    emit dataChanged(index(changed->topLeft.row, changed->topLeft.column),
                     index(changed->bottomRight.row, changed->bottomRight.column),
                     {Qt::BackgroundRole, Qt::DecorationRole, Qt::ToolTipRole, CombinationRole});
}

void RecordTableModel::showMarks(const ReadBackMarks &marks)
{
    // Read-back marks go first, then combination marks; each setter sends its own update, and only
    // if something changed.
    setReadBackMarks(marks.cellMarks(m_table.id()));
    setCombinationMarks(marks.combinationMarks(m_table.id()));
}

void RecordTableModel::fieldsChanged(CellRect cells)
{
    // No roles are listed, so views refetch every role of those cells.
    emit dataChanged(index(cells.topLeft.row, cells.topLeft.column),
                     index(cells.bottomRight.row, cells.bottomRight.column));
}

void RecordTableModel::allFieldsChanged()
{
    // The whole grid, from the first cell to the last.
    fieldsChanged({{0, 0}, {kRecordCount - 1, kColumnCount - 1}});
}

} // namespace OstrelMacroTextMessageUtility
