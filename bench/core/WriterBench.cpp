#include "macrofile/MacroFileWriter.h"

#include <benchmark/benchmark.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Every one of the 100 records with a label, all flags, a key and a full content.
Document fullDocument()
{
    Document document;
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        RecordTable &table = document.table(id);
        for (int position = 0; position < kRecordCount; ++position) {
            table.setLabel(position, u"LABEL1234");
            for (Column c :
                 {Column::Ctrl, Column::Alt, Column::Shift, Column::Gui, Column::NumLock})
                table.setFlag(position, c, true);
            table.setKey(position, std::uint8_t(0x04 + position));
            table.setContent(position, std::u16string(kContentLimit, u'x'));
        }
    }
    return document;
}

void writerFullDocument(benchmark::State &state)
{
    const Document document = fullDocument();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = writeMacroFile(document);
        bytes += file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(std::int64_t(bytes));
}
BENCHMARK(writerFullDocument);

} // namespace
