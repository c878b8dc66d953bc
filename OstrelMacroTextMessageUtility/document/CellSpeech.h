#pragma once

#include "model/RecordTable.h"

#include <QString>

// What a grid cell says to a screen reader: the entry, the column and what the cell shows.
namespace OstrelMacroTextMessageUtility::CellSpeech {

// "Macro 3, Ctrl": the entry and the column's caption, also the name of the cell's editor.
QString cellName(const RecordTable &table, int row, Column column);

// "Macro 3, Ctrl, checked", "Macro 3, Key, Keyboard F1", "Macro 3, Label, empty".
QString cellText(const RecordTable &table, int row, Column column);

} // namespace OstrelMacroTextMessageUtility::CellSpeech
