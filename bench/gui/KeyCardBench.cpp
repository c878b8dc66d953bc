// How long Export as PDF takes to lay out and write the key card of the biggest document.
#include "TestDocuments.h"
#include "document/KeyCard.h"

#include <benchmark/benchmark.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

void BM_ExportKeyCardOfFullDocument(benchmark::State &state)
{
    const Document document = Testing::fullDocument();
    qint64 bytes = 0;
    for (auto _ : state) {
        const KeyCard card(document, QStringLiteral("full.txt"), QDate(2026, 6, 27));
        const QByteArray pdf = card.toPdf(QPageSize(QPageSize::A4));
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pdfBytes"] = double(bytes);
}
BENCHMARK(BM_ExportKeyCardOfFullDocument)->Unit(benchmark::kMillisecond);

} // namespace
