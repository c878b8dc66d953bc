// Feeds any bytes to the document JSON reader of macrofile-tool: an accepted document holds the
// table limits, prints as JSON that reads back as the same document, either reads back from the
// macro file Save As writes or has every entry that does not reported, and has every entry the
// device cannot tell apart reported; a rejected one is told in one line.
#include "FuzzChecks.h"
#include "documentjson/DocumentJson.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace OstrelMacroTextMessageUtility;
using Fuzz::check;
using Fuzz::checkLimits;

namespace { } // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Document document;
    QString error;
    if (!documentFromJson(json, document, error)) {
        check(!error.isEmpty(), "a rejected document comes with an error");
        check(!error.contains(u'\n') && !error.contains(u'\r'), "the error is one line");
        return 0;
    }
    check(error.isEmpty(), "an accepted document comes without an error");
    checkLimits(document);
    Fuzz::checkReadBackIsReported(document);
    Fuzz::checkCombinationsAreReported(document);

    const QByteArray printed = documentToJson(document);
    Document again;
    QString againError;
    check(documentFromJson(printed, again, againError), "printed JSON is accepted");
    check(again == document, "printed JSON reads back as the same document");
    check(documentToJson(again) == printed, "printing is stable");
    return 0;
}
