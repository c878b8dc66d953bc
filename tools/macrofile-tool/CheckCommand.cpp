/*
 * Runs the check command. It loads DOC.json, runs checkDocument, and prints one line per read-back
 * problem and then one per combination problem, each starting with the table member and the
 * 1-based position.
 */
#include "Commands.h"
#include "documentjson/DocumentJson.h"

#include "macrofile/DocumentCheck.h"

namespace OstrelMacroTextMessageUtility::Tool {

int runCheck(const QStringList &args)
{
    if (args.size() != 1)
        return usageError(QStringLiteral("check takes DOC.json"));
    Document document;
    int status = kExitOk;
    if (!loadDocument(args.at(0), document, status))
        return status;
    const DocumentProblems problems = checkDocument(document);
    QByteArray out;
    for (const ReadBackProblem &problem : problems.readBack) {
        out += tableMember(problem.table);
        out += ' ';
        // Positions are zero-based, so position 0 prints as 1.
        out += QByteArray::number(problem.position + 1);
        out += ' ';
        // Several fields are joined by commas with no spaces.
        for (std::size_t i = 0; i < problem.fields.size(); ++i) {
            if (i > 0)
                out += ',';
            out += fieldMember(problem.fields[i]);
        }
        out += ": ";
        out += QString::fromStdU16String(problem.sentence).toUtf8();
        out += '\n';
    }
    // Then the entries the device cannot tell apart or send: the word "combination" stands where
    // the fields would.
    for (const CombinationProblem &problem : problems.combinations) {
        out += tableMember(problem.table);
        out += ' ';
        out += QByteArray::number(problem.position + 1);
        out += " combination: ";
        out += QString::fromStdU16String(problem.sentence).toUtf8();
        out += '\n';
    }
    // All lines are written first. A failed write then returns kExitIoError whatever was found,
    // and a read-back problem (3) outranks a combination problem (4).
    status = writeOutput(out);
    if (status != kExitOk)
        return status;
    if (!problems.readBack.empty())
        return kExitNotReadBack;
    return problems.combinations.empty() ? kExitOk : kExitCombination;
}

} // namespace OstrelMacroTextMessageUtility::Tool
