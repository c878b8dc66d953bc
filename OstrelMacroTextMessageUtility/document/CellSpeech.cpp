#include "CellSpeech.h"

#include "clipboard/CellCopy.h"

namespace OstrelMacroTextMessageUtility::CellSpeech {

namespace {

// A value the grid shows as blank is spoken, so that the user hears the cell was read.
QString spokenValue(const RecordTable &table, int row, Column column)
{
    const Record &record = table.record(row);
    if (isFlagColumn(column))
        return record.flag(column)->value_or(false) ? QStringLiteral("checked")
                                                    : QStringLiteral("not checked");
    // What the cell shows is what Copy takes from it.
    const QString shown = QString::fromStdU16String(cellClipboardText(record, column));
    if (shown.isEmpty())
        return column == Column::Key ? QStringLiteral("no key") : QStringLiteral("empty");
    return shown;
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
