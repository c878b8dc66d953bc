#pragma once

#include "model/Cell.h"
#include "model/Document.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace OstrelMacroTextMessageUtility::Tool {

// The arguments of the two grid commands:
//   DOC.json --grid macros|textMessages --select R,C [R,C ...] [--clipboard FILE | --no-text]
struct GridArguments
{
    QString documentPath;
    TableId grid = TableId::Macros;
    std::vector<Cell> selection;
    std::optional<QString> clipboardPath; // paste only; unset with --no-text
};

// Parses the arguments after the command's name. The clipboard options are required for paste
// and refused for copy. On bad arguments prints the problem and the usage and returns nullopt.
std::optional<GridArguments> parseGridArguments(const QStringList &args, bool withClipboard);

// Parses the arguments and loads DOC.json. On failure it has said why, and exitStatus is set.
std::optional<GridArguments> loadGridCommand(const QStringList &args, bool withClipboard,
                                             Document &document, int &exitStatus);

} // namespace OstrelMacroTextMessageUtility::Tool
