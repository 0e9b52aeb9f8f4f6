// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Speed and memory of the adding machine on tapes of 1,000 to 1,000,000 lines. Whole-tape work runs on
// three shapes of tape (bench/tapes.h): a, one long calculation; b, calculations of ten lines with
// dividers and results; c, variables, percent lines and comments.
#include "bench/tapes.h"
#include "document/keycontroller.h"
#include "document/tapecalculator.h"
#include "document/tapedocument.h"
#include "engine/formatter.h"
#include "platform/heapsettings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <malloc.h>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

// Every allocation is counted, so that a benchmark can tell the memory a tape holds and the most it
// needed on the way.
namespace {
std::size_t g_allocated = 0;
std::size_t g_peak = 0;

void *counted(std::size_t size)
{
    void *p = std::malloc(size ? size : 1);
    if (!p) {
        throw std::bad_alloc();
    }
    g_allocated += malloc_usable_size(p);
    g_peak = std::max(g_peak, g_allocated);
    return p;
}

void released(void *p) noexcept
{
    if (p) {
        g_allocated -= malloc_usable_size(p);
        std::free(p);
    }
}
} // namespace

void *operator new(std::size_t size)
{
    return counted(size);
}
void *operator new[](std::size_t size)
{
    return counted(size);
}
void operator delete(void *p) noexcept
{
    released(p);
}
void operator delete[](void *p) noexcept
{
    released(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    released(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    released(p);
}

namespace {

using tallix::TapeCalculator;
using tallix::TapeDocument;
using tallix::bench::Shape;

constexpr std::int64_t Sizes[] = {1000, 10000, 100000, 1000000};

const std::u16string &tapeText(Shape shape, std::int64_t lines)
{
    static std::map<std::pair<Shape, std::int64_t>, std::u16string> texts;
    auto [it, made] = texts.try_emplace({shape, lines});
    if (made) {
        it->second = tallix::bench::makeTape(shape, lines);
    }
    return it->second;
}

std::unique_ptr<TapeCalculator> newTape()
{
    return std::make_unique<TapeCalculator>(u',', u'.', true, false);
}

// The tape saved once as a native file in the temporary folder.
const std::string &nativeFile(Shape shape, std::int64_t lines)
{
    static std::map<std::pair<Shape, std::int64_t>, std::string> files;
    auto [it, made] = files.try_emplace({shape, lines});
    if (made) {
        const char *tmp = std::getenv("TMPDIR");
        it->second = std::string(tmp && *tmp ? tmp : "/tmp") + "/tallix-bench-" + std::to_string(::getpid()) + "-" +
                     tallix::bench::shapeName(shape) + std::to_string(lines) + ".tlx";
        auto tape = newTape();
        tape->setText(tapeText(shape, lines));
        if (!tape->save(tallix::newFileIdentifier(), it->second)) {
            std::abort();
        }
    }
    return it->second;
}

void countLines(benchmark::State &state, std::int64_t lines)
{
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate);
}

void wholeTapeSizes(benchmark::internal::Benchmark *b)
{
    for (std::int64_t lines : Sizes) {
        b->Arg(lines);
    }
    b->ArgName("lines")->Unit(benchmark::kMillisecond);
}

// Whole-tape work on each shape: name/a/lines:N, name/b/lines:N, name/c/lines:N.
#define WHOLE_TAPE_BENCHMARK(function)                                                                                 \
    BENCHMARK_CAPTURE(function, a, Shape::OneCalculation)->Apply(wholeTapeSizes);                                      \
    BENCHMARK_CAPTURE(function, b, Shape::Blocks)->Apply(wholeTapeSizes);                                              \
    BENCHMARK_CAPTURE(function, c, Shape::Variables)->Apply(wholeTapeSizes)

// Read, parse, recalculate and lay out; also what the open tape holds in memory, and the peak.
void openNativeFile(benchmark::State &state, Shape shape)
{
    const std::string &path = nativeFile(shape, state.range(0));
    std::size_t held = 0;
    std::size_t peak = 0;
    std::int32_t lines = 0;
    for (auto _ : state) {
        const std::size_t before = g_allocated;
        g_peak = g_allocated;
        auto tape = newTape();
        if (!tape->load(path)) {
            state.SkipWithError("the file did not open");
            return;
        }
        held = g_allocated - before;
        peak = g_peak - before;
        lines = tape->lineCount();
        state.PauseTiming();
        tape.reset();
        state.ResumeTiming();
    }
    countLines(state, lines);
    state.counters["bytes_per_line"] = static_cast<double>(held) / lines;
    state.counters["peak_bytes_per_line"] = static_cast<double>(peak) / lines;
}
WHOLE_TAPE_BENCHMARK(openNativeFile);

void recalculateAll(benchmark::State &state, Shape shape)
{
    auto tape = newTape();
    tape->setText(tapeText(shape, state.range(0)));
    for (auto _ : state) {
        tape->recalculateAll();
    }
    countLines(state, tape->lineCount());
}
WHOLE_TAPE_BENCHMARK(recalculateAll);

void saveNativeFile(benchmark::State &state, Shape shape)
{
    auto tape = newTape();
    tape->load(nativeFile(shape, state.range(0)));
    for (auto _ : state) {
        if (!tape->file().saveToCurrentPath()) {
            state.SkipWithError("the file was not saved");
            return;
        }
    }
    countLines(state, tape->lineCount());
}
WHOLE_TAPE_BENCHMARK(saveNativeFile);

// Documents of shape (b) for the typing benchmarks, kept between them: every benchmark leaves the
// text as it found it.
struct TypedDocument {
    TapeDocument document;
    tallix::KeyController keys;
    explicit TypedDocument(std::int64_t lines, Shape shape = Shape::Blocks) : document(settings()), keys(document)
    {
        // A blank line at the end, where a new calculation can be typed.
        document.tape().setText(tapeText(shape, lines) + u"\n");
    }
    static tallix::DocumentSettings settings()
    {
        tallix::DocumentSettings s;
        s.decimalSeparator = u',';
        s.thousandsSeparator = u'.';
        return s;
    }
    void press(tallix::Key key, char16_t produced)
    {
        tallix::KeyEvent e;
        e.key = key;
        keys.press(e, produced);
    }
    void type(char16_t c) { keys.press({}, c); }
    void caretAtEndOf(std::int32_t line)
    {
        document.tape().setCaret(line, static_cast<std::int32_t>(document.tape().lineAt(line)->text().size()));
    }
};

TypedDocument &typedDocument(std::int64_t lines)
{
    static std::map<std::int64_t, std::unique_ptr<TypedDocument>> documents;
    auto &d = documents[lines];
    if (!d) {
        d = std::make_unique<TypedDocument>(lines);
    }
    return *d;
}

void typingSizes(benchmark::internal::Benchmark *b)
{
    for (std::int64_t lines : Sizes) {
        b->Arg(lines);
    }
    b->ArgName("lines")->Unit(benchmark::kMicrosecond);
}

// One key (a digit, then its Backspace) typed at the end of an entry at the start, in the middle and
// at the end of the tape, as the view types it: undo snapshot, typing rules, recalculation of what
// depends on the line, and the after-change step with the grand total. A change near the start moves
// every subtotal below it.
void typeKey(benchmark::State &state, double where)
{
    TypedDocument &d = typedDocument(state.range(0));
    const std::int32_t count = d.document.tape().lineCount();
    // An entry line: within a block of ten, lines 1 to 8 hold entries.
    std::int32_t line = static_cast<std::int32_t>(where * (count - 12)) / 10 * 10 + 3;
    d.caretAtEndOf(line);
    int n = 0;
    for (auto _ : state) {
        if (n++ % 2) {
            d.press(tallix::Key::Backspace, u'\b');
        } else {
            d.type(u'7');
        }
    }
    if (n % 2) {
        d.press(tallix::Key::Backspace, u'\b');
    }
}
BENCHMARK_CAPTURE(typeKey, start, 0.0)->Apply(typingSizes);
BENCHMARK_CAPTURE(typeKey, middle, 0.5)->Apply(typingSizes);
BENCHMARK_CAPTURE(typeKey, end, 1.0)->Apply(typingSizes);

// Enter after the second entry of a new calculation at the end of the tape: the divider and the
// result appear below it.
void enterCompletesCalculation(benchmark::State &state)
{
    TypedDocument &d = typedDocument(state.range(0));
    const std::int32_t count = d.document.tape().lineCount();
    for (auto _ : state) {
        state.PauseTiming();
        d.caretAtEndOf(count - 1);
        d.type(u'2');
        d.press(tallix::Key::Enter, u'\r');
        d.type(u'3');
        state.ResumeTiming();
        d.press(tallix::Key::Enter, u'\r');
        state.PauseTiming();
        // Back to the blank last line (undo would restore the whole text: far slower than the Enter).
        auto &tape = d.document.tape();
        while (tape.lineCount() > count) {
            tape.removeLine(count);
        }
        tape.lineAt(count - 1)->setText(u"");
        state.ResumeTiming();
    }
}
BENCHMARK(enterCompletesCalculation)->Apply(typingSizes);

// One digit typed at the caret, then its undo (or its redo after an undo) timed again and again;
// the document is left as it was.
void timeUndoOfKey(benchmark::State &state, TypedDocument &d, bool redo)
{
    d.type(u'7');
    if (redo) {
        d.document.undo();
    }
    for (auto _ : state) {
        redo ? d.document.redo() : d.document.undo();
        state.PauseTiming();
        redo ? d.document.undo() : d.document.redo();
        state.ResumeTiming();
    }
    if (!redo) {
        d.document.undo();
    }
}

// Undo of one typed key at the end of the tape, and redo of it.
void undoRedo(benchmark::State &state, bool redo)
{
    TypedDocument &d = typedDocument(state.range(0));
    d.caretAtEndOf(d.document.tape().lineCount() - 3);
    timeUndoOfKey(state, d, redo);
}
BENCHMARK_CAPTURE(undoRedo, undo, false)->Apply(typingSizes);
BENCHMARK_CAPTURE(undoRedo, redo, true)->Apply(typingSizes);

// Documents of shape (c), kept between the benchmarks as those of shape (b).
TypedDocument &typedVariablesDocument(std::int64_t lines)
{
    static std::map<std::int64_t, std::unique_ptr<TypedDocument>> documents;
    auto &d = documents[lines];
    if (!d) {
        d = std::make_unique<TypedDocument>(lines, Shape::Variables);
    }
    return *d;
}

// Undo (or redo) of one digit typed at the end of the number of a line near the start, in the middle or
// at the end of a tape of shape (b) or (c): the cost should follow the change, not the size of the tape. Line 2 of
// a block of ten holds an amount in both shapes ("+ 1.234,56 rent"), line 1 of shape (c) a definition
// ("Rate0 = 19") that the block uses.
void undoKey(benchmark::State &state, Shape shape, double where, std::int32_t lineInBlock, bool redo)
{
    TypedDocument &d = shape == Shape::Blocks ? typedDocument(state.range(0)) : typedVariablesDocument(state.range(0));
    auto &tape = d.document.tape();
    const std::int32_t line = static_cast<std::int32_t>(where * (tape.lineCount() - 12)) / 10 * 10 + lineInBlock;
    if (tape.isNumberLineAt(line)) {
        tape.setCaret(line, tape.numberEnd(*tape.lineAt(line)));
    } else {
        d.caretAtEndOf(line);
    }
    timeUndoOfKey(state, d, redo);
}
BENCHMARK_CAPTURE(undoKey, b_start_undo, Shape::Blocks, 0.0, 2, false)->Apply(typingSizes);
BENCHMARK_CAPTURE(undoKey, b_start_redo, Shape::Blocks, 0.0, 2, true)->Apply(typingSizes);
BENCHMARK_CAPTURE(undoKey, b_end_undo, Shape::Blocks, 1.0, 2, false)->Apply(typingSizes);
BENCHMARK_CAPTURE(undoKey, c_start_undo, Shape::Variables, 0.0, 2, false)->Apply(typingSizes);
BENCHMARK_CAPTURE(undoKey, c_start_redo, Shape::Variables, 0.0, 2, true)->Apply(typingSizes);
BENCHMARK_CAPTURE(undoKey, c_end_undo, Shape::Variables, 1.0, 2, false)->Apply(typingSizes);
BENCHMARK_CAPTURE(undoKey, c_end_redo, Shape::Variables, 1.0, 2, true)->Apply(typingSizes);
BENCHMARK_CAPTURE(undoKey, c_definition_undo, Shape::Variables, 0.5, 1, false)->Apply(typingSizes);
BENCHMARK_CAPTURE(undoKey, c_definition_redo, Shape::Variables, 0.5, 1, true)->Apply(typingSizes);

void formatNumber(benchmark::State &state)
{
    const tallix::Decimal values[] = {tallix::Decimal::fromString("1234567.891"), tallix::Decimal::fromString("-0.5"),
                                      tallix::Decimal::fromString("12"),
                                      tallix::Decimal::fromString("98765432109876543.21")};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tallix::formatNumber(values[i++ % 4], true, 2, u',', u'.', false, false));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(formatNumber);

// Parsing one line of text into tokens, a type and a value, for lines of every kind.
void parseLine(benchmark::State &state)
{
    static const std::u16string lines[] = {
        u"+ 1.234,56", u"- 66,00 rent",    u"* 19%", u"+ 141,06 = Balance",    u"Price = 10,50", u"Quarter figures",
        u"+ Price",    u"---------------", u"/ 4",   u"x = (1 + 3,5/100) ^ 10"};
    auto tape = newTape();
    tape->setText(u"+ 1\n\n\n");
    std::size_t i = 0;
    for (auto _ : state) {
        tape->lineAt(1)->setText(lines[i++ % 10]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(parseLine);

} // namespace

// The engine is measured with the heap the application gives it.
int main(int argc, char **argv)
{
    tallix::startWithHeapSettings(argv, tallix::HugePageHeap);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
