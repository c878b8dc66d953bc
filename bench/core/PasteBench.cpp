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

// The whole table: what Copy gives for every cell of a filled grid.
void pasteWholeTable(benchmark::State &state)
{
    RecordTable source(TableId::Macros);
    std::vector<Cell> all;
    for (int row = 0; row < kRecordCount; ++row) {
        source.setLabel(row, u"LABEL1234");
        for (Column c : {Column::Ctrl, Column::Alt, Column::Shift, Column::Gui, Column::NumLock})
            source.setFlag(row, c, row % 2 == 0);
        source.setKey(row, std::uint8_t(0x04 + row));
        source.setContent(row, std::u16string(kContentLimit, u'x'));
        for (int column = 0; column < kColumnCount; ++column)
            all.push_back({row, column});
    }
    pasteText(state, *copyCells(source, all));
}
BENCHMARK(pasteWholeTable);

// Pasting costs at most a pass or two over the text, so time grows with its size. Measured on
// the shared 2-core build machine (RelWithDebInfo): 1 MB in 0.3-0.5 ms and 10 MB in 3-4.5 ms as
// wide rows, 0.6-1.1 ms and 6.5-10 ms as one huge refused piece; a tall sheet 12-18 us whatever
// its length; the whole 50 x 9 table 17-30 us.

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
