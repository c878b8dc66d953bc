/*
 * Builds what a screen reader hears for a grid cell: the entry's name and the column's caption,
 * then the cell's value, all joined by commas. Flags are spoken as checked or not checked, a blank
 * text as "empty" and a missing key as "no key", so the user hears that the cell was read.
 */
#include "CellSpeech.h"

#include "model/KeyTable.h"

namespace OstrelMacroTextMessageUtility::CellSpeech {

namespace {

// A value the grid shows as blank is spoken, so that the user hears the cell was read.
QString spokenValue(const RecordTable &table, int row, Column column)
{
    const Record &record = table.record(row);
    // An unset flag reads as false and is spoken as "not checked".
    if (isFlagColumn(column))
        return record.flag(column)->value_or(false) ? QStringLiteral("checked")
                                                    : QStringLiteral("not checked");
    QString shown;
    switch (column) {
    case Column::Number:
        // A number is never empty, so this column is never spoken as "empty".
        shown = QString::number(record.number);
        break;
    case Column::Label:
        shown = QString::fromStdU16String(record.label.value_or(std::u16string()));
        break;
    case Column::Content:
        shown = QString::fromStdU16String(record.content.value_or(std::u16string()));
        break;
    // Returns early so that a missing or blank key says "no key" instead of "empty".
    case Column::Key:
        if (record.key)
            shown = QString::fromStdU16String(keyDisplayText(*record.key));
        if (shown.isEmpty())
            return QStringLiteral("no key");
        return shown;
    // Any other column leaves shown empty and is spoken as "empty".
    default:
        break;
    }
    return shown.isEmpty() ? QStringLiteral("empty") : shown;
}

} // namespace

QString cellName(const RecordTable &table, int row, Column column)
{
    return QStringLiteral("%1, %2").arg(QString::fromStdU16String(entryName(table.id(), row)),
                                        QString::fromLatin1(columnCaption(table.id(), column)));
}

QString cellText(const RecordTable &table, int row, Column column)
{
    return QStringLiteral("%1, %2").arg(cellName(table, row, column),
                                        spokenValue(table, row, column));
}

} // namespace OstrelMacroTextMessageUtility::CellSpeech
