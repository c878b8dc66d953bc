#include "TestDocuments.h"

#include "clipboard/CellCopy.h"
#include "clipboard/CellPaste.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace OstrelMacroTextMessageUtility;

namespace {

void pasteText(benchmark::State &state, const std::u16string &text, Cell anchor = {0, 0})
{
    const std::vector<Cell> selection {anchor};
    for (auto _ : state) {
        RecordTable table(TableId::Macros);
        const PasteResult result = pasteCells(table, selection, text);
        benchmark::DoNotOptimize(result.written);
    }
    // Items are UTF-16 code units: for ASCII text, bytes of the clipboard.
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

// The whole 50 x 9 block: what Copy gives for every cell of a full grid.
void pasteWholeTable(benchmark::State &state)
{
    const Document source = Testing::fullDocument();
    std::vector<Cell> all;
    for (int row = 0; row < kRecordCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column)
            all.push_back({row, column});
    }
    pasteText(state, *copyCells(source.macrosDataTable, all));
}
BENCHMARK(pasteWholeTable)->Unit(benchmark::kMicrosecond);

// Pasting costs at most a pass or two over the text, so time grows with its size.

// Fifty rows, each a long run of short pieces: every row must be searched for its line end,
// but the pieces past the last column are never split.
void pasteWideRows(benchmark::State &state)
{
    const std::size_t size = std::size_t(state.range(0));
    std::u16string text;
    text.reserve(size);
    const std::size_t rowLength = size / kRecordCount;
    for (int row = 0; row < kRecordCount; ++row) {
        const std::size_t end = text.size() + rowLength - 2;
        while (text.size() + 4 < end)
            text += u"abc\t";
        text += u"\r\n";
    }
    pasteText(state, text);
}
BENCHMARK(pasteWideRows)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// One line that is one piece, refused as too long for "Label".
void pasteOneHugePiece(benchmark::State &state)
{
    pasteText(state, std::u16string(std::size_t(state.range(0)), u'x'), {0, 1});
}
BENCHMARK(pasteOneHugePiece)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// A long spreadsheet export: only the first fifty rows are ever looked at.
void pasteTallSheet(benchmark::State &state)
{
    const std::size_t size = std::size_t(state.range(0));
    std::u16string text;
    text.reserve(size);
    while (text.size() + 32 < size)
        text += u"L\tTRUE\tfalse\t1\t0\t\tKeyboard F1\tC\r\n";
    pasteText(state, text);
}
BENCHMARK(pasteTallSheet)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);

} // namespace
