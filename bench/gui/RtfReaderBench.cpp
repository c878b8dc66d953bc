// How fast the Release Notes window's RTF reader turns RTF into a document: a realistic document,
// and the two shapes that cost Qt the most per byte (a format change every character, a
// paragraph every few bytes). Each grows linearly with its size; compare the two sizes.

#include "richtext/RtfReader.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

QByteArray repeated(const QByteArray &head, const QByteArray &piece, qsizetype size)
{
    QByteArray rtf = head;
    rtf.reserve(size + piece.size() + 1);
    while (rtf.size() < size)
        rtf += piece;
    return rtf + '}';
}

QByteArray realistic(qsizetype size)
{
    return repeated(
        R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}})"
        R"({\colortbl ;\red31\green78\blue121;}\viewkind4\uc1)",
        R"(\pard\sa120\b\fs24 What is new\b0\fs20\par\pard\li360\fi-130\sa60\bullet  The )"
        R"({\b Macros} grid takes a label, five modifiers, a key and a content of up to 93 )"
        R"(characters \endash  caf\'e9 \u8364? included.\par)",
        size);
}

void readInto(benchmark::State &state, const QByteArray &rtf)
{
    for (auto _ : state) {
        QTextDocument document;
        benchmark::DoNotOptimize(readRtf(rtf, document));
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

void BM_RtfRealistic(benchmark::State &state)
{
    readInto(state, realistic(state.range(0)));
}
BENCHMARK(BM_RtfRealistic)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_RtfFormatEveryCharacter(benchmark::State &state)
{
    readInto(state, repeated("{\\rtf1 ", R"({\b a}{\i b})", state.range(0)));
}
BENCHMARK(BM_RtfFormatEveryCharacter)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_RtfParagraphEveryFewBytes(benchmark::State &state)
{
    readInto(state, repeated("{\\rtf1 ", "\\par ", state.range(0)));
}
BENCHMARK(BM_RtfParagraphEveryFewBytes)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace
