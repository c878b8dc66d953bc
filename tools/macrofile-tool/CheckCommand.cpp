#include "Commands.h"
#include "documentjson/DocumentJson.h"

#include "macrofile/ReadBackCheck.h"

namespace OstrelMacroTextMessageUtility::Tool {

int runCheck(const QStringList &args)
{
    if (args.size() != 1)
        return usageError(QStringLiteral("check takes DOC.json"));
    Document document;
    int status = kExitOk;
    if (!loadDocument(args.at(0), document, status))
        return status;
    const std::vector<ReadBackProblem> problems = checkReadBack(document);
    QByteArray out;
    for (const ReadBackProblem &problem : problems) {
        out += tableMember(problem.table);
        out += ' ';
        out += QByteArray::number(problem.position + 1);
        out += ' ';
        for (std::size_t i = 0; i < problem.fields.size(); ++i) {
            if (i > 0)
                out += ',';
            out += fieldMember(problem.fields[i]);
        }
        out += ": ";
        out += QString::fromStdU16String(problem.sentence).toUtf8();
        out += '\n';
    }
    status = writeOutput(out);
    if (status != kExitOk)
        return status;
    return problems.empty() ? kExitOk : kExitNotReadBack;
}

} // namespace OstrelMacroTextMessageUtility::Tool
