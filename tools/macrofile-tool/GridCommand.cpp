/*
 * Parses the argument list shared by copy and paste into GridArguments, and through
 * loadGridCommand also loads the document they work on. parseGridArguments walks the list once,
 * taking each option at most once and in any order after the document path. cellOf and smallNumber
 * turn each R,C token into a Cell that isValidCell then checks. Each parse failure prints through
 * usageError before returning nullopt, so loadGridCommand has only to set the exit status.
 */
#include "GridCommand.h"

#include "Commands.h"
#include "documentjson/DocumentJson.h"

namespace OstrelMacroTextMessageUtility::Tool {

namespace {

// A whole number of at most two decimal digits, or -1.
int smallNumber(QStringView text)
{
    // Capping the length at two digits keeps the value at 99 or below. Signs and spaces are
    // refused, so "-1" and " 3" give -1, while "07" gives 7.
    if (text.isEmpty() || text.size() > 2)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// "R,C" with R in 0..49 and C in 0..8.
std::optional<Cell> cellOf(const QString &text)
{
    // Only the first comma splits the token: "3,4,5" leaves "4,5" for the column, which is three
    // characters long and so gives -1.
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    const Cell cell {smallNumber(QStringView(text).left(comma)),
                     smallNumber(QStringView(text).mid(comma + 1))};
    // The range rule lives in isValidCell; smallNumber only limits the input to two digits.
    if (!isValidCell(cell))
        return std::nullopt;
    return cell;
}

} // namespace

std::optional<GridArguments> parseGridArguments(const QStringList &args, bool withClipboard)
{
    // The lambda returns nullopt_t, which converts to an empty optional<GridArguments> at each
    // return. usageError's status is dropped here because loadGridCommand sets the status itself.
    const auto fail = [](const QString &problem) {
        usageError(problem);
        return std::nullopt;
    };
    // The path must come first and must not start with "--", so a leading option is reported as a
    // missing path.
    if (args.isEmpty() || args.first().startsWith(u"--"))
        return fail(QStringLiteral("DOC.json must come first"));
    GridArguments result;
    result.documentPath = args.first();
    bool gridSeen = false;
    bool selectSeen = false;
    bool noText = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // hasValue is computed before any ++i, so a trailing "--grid" or "--clipboard" is refused
        // instead of reading past the end of the list.
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--grid") {
            if (gridSeen || !hasValue)
                return fail(QStringLiteral("--grid takes one value, once"));
            const QString &grid = args.at(++i);
            if (const std::optional<TableId> id = tableOfMember(grid))
                result.grid = *id;
            else
                return fail(
                    QStringLiteral("unknown grid \"%1\": use macros or textMessages").arg(grid));
            gridSeen = true;
        } else if (arg == u"--select") {
            if (selectSeen)
                return fail(QStringLiteral("--select given twice"));
            selectSeen = true;
            // Takes tokens until the next one starting with "--" or the end of the list. "--select
            // 0,0 1,2 --grid macros" yields two cells, and repeated cells are kept as given.
            while (i + 1 < args.size() && !args.at(i + 1).startsWith(u"--")) {
                const QString &token = args.at(++i);
                const std::optional<Cell> cell = cellOf(token);
                if (!cell)
                    return fail(QStringLiteral("\"%1\" is not a cell R,C with R 0..49 and C 0..8")
                                    .arg(token));
                result.selection.push_back(*cell);
            }
            // Catches "--select" followed directly by another option or by nothing.
            if (result.selection.empty())
                return fail(QStringLiteral("--select needs at least one cell R,C"));
        } else if (withClipboard && arg == u"--clipboard") {
            // Outside paste these two options fall through to "unexpected argument". Inside paste
            // they exclude each other, and each may appear only once.
            if (result.clipboardPath || noText || !hasValue)
                return fail(QStringLiteral("give either --clipboard FILE or --no-text, once"));
            result.clipboardPath = args.at(++i);
        } else if (withClipboard && arg == u"--no-text") {
            if (result.clipboardPath || noText)
                return fail(QStringLiteral("give either --clipboard FILE or --no-text, once"));
            noText = true;
        } else {
            return fail(QStringLiteral("unexpected argument \"%1\"").arg(arg));
        }
    }
    if (!gridSeen)
        return fail(QStringLiteral("--grid macros|textMessages is missing"));
    if (!selectSeen)
        return fail(QStringLiteral("--select R,C [R,C ...] is missing"));
    // Paste needs one of the two options to say where its text comes from.
    if (withClipboard && !result.clipboardPath && !noText)
        return fail(QStringLiteral("--clipboard FILE or --no-text is missing"));
    return result;
}

std::optional<GridArguments> loadGridCommand(const QStringList &args, bool withClipboard,
                                             Document &document, int &exitStatus)
{
    std::optional<GridArguments> arguments = parseGridArguments(args, withClipboard);
    if (!arguments) {
        // parseGridArguments has already printed the problem and the usage, so only the status is
        // set here. loadDocument sets its own status.
        exitStatus = kExitUsage;
        return std::nullopt;
    }
    if (!loadDocument(arguments->documentPath, document, exitStatus))
        return std::nullopt;
    return arguments;
}

} // namespace OstrelMacroTextMessageUtility::Tool
