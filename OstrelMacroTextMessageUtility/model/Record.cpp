#include "Record.h"

namespace OstrelMacroTextMessageUtility {

const char *columnName(Column column)
{
    switch (column) {
    case Column::Number:
        return "Number";
    case Column::Label:
        return "Label";
    case Column::Ctrl:
        return "Ctrl";
    case Column::Alt:
        return "Alt";
    case Column::Shift:
        return "Shift";
    case Column::Gui:
        return "GUI";
    case Column::NumLock:
        return "NumLock";
    case Column::Key:
        return "Key";
    case Column::Content:
        return "Content";
    }
    return "";
}

bool isFlagColumn(Column column)
{
    return column >= Column::Ctrl && column <= Column::NumLock;
}

bool isTextColumn(Column column)
{
    return column == Column::Label || column == Column::Content;
}

} // namespace OstrelMacroTextMessageUtility
