/*
 * Runs the find command. It parses the combination before loading DOC.json, then prints either one
 * "table number field" line per matching cell or one "table number" line per sending entry. The
 * exit status reports whether any line was printed.
 */
#include "Commands.h"
#include "documentjson/DocumentJson.h"

#include "macrofile/EntryFind.h"

namespace OstrelMacroTextMessageUtility::Tool {

namespace {

// Writes the "<table> <number>" prefix with the number 1-based; both kinds of result line start
// with it.
void appendEntry(QByteArray &out, TableId table, int position)
{
    out += tableMember(table);
    out += ' ';
    out += QByteArray::number(position + 1);
}

} // namespace

int runFind(const QStringList &args)
{
    // Exactly three arguments, with the option second: "doc.json --text foo" is accepted, but
    // "--text foo doc.json" is refused.
    const bool byText = args.size() == 3 && args.at(1) == u"--text";
    const bool byCombination = args.size() == 3 && args.at(1) == u"--combination";
    if (!byText && !byCombination)
        return usageError(QStringLiteral("find takes DOC.json and --text TEXT or --combination "
                                         "COMBO"));
    if (args.at(2).isEmpty())
        return usageError(QStringLiteral("find needs a text or combination to look for"));
    // The combination is read before the document: a wrong key name is the script's own mistake.
    std::optional<KeyCombination> combination;
    if (byCombination) {
        combination = parseCombination(args.at(2).toStdU16String());
        if (!combination) {
            printError(QStringLiteral("\"%1\" does not end in a key name of the Key list, such as "
                                      "\"Keyboard F1\" or \"Keypad +\".")
                           .arg(args.at(2)));
            return kExitUsage;
        }
    }
    Document document;
    int status = kExitOk;
    if (!loadDocument(args.at(0), document, status))
        return status;
    QByteArray out;
    if (byText) {
        for (const FoundCell &cell : findText(document, args.at(2).toStdU16String())) {
            appendEntry(out, cell.table, cell.position);
            out += ' ';
            out += fieldMember(cell.field);
            out += '\n';
        }
    } else {
        for (const RecordLocation &sender : findCombination(document, *combination).senders) {
            appendEntry(out, sender.table, sender.position);
            out += '\n';
        }
    }
    status = writeOutput(out);
    if (status != kExitOk)
        return status;
    // Output stays empty only when nothing matched, and that case returns 5 only after the empty
    // write has succeeded.
    return out.isEmpty() ? kExitNothingFound : kExitOk;
}

} // namespace OstrelMacroTextMessageUtility::Tool
