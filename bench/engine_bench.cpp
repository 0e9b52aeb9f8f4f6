// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Speed of the adding machine on large tapes.
#include "document/keycontroller.h"
#include "document/tapecalculator.h"
#include "document/tapedocument.h"
#include "engine/formatter.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

using tallix::TapeCalculator;

// A tape of `blocks` calculations of ten entries each, every one ending in a divider and a result.
std::u16string blockTape(int blocks)
{
    std::u16string text;
    for (int b = 0; b < blocks; ++b) {
        for (int i = 0; i < 10; ++i) {
            text +=
                (i % 3 == 2 ? u"- " : u"+ ") + std::u16string(1, static_cast<char16_t>(u'1' + i % 9)) + u"23,45 item\n";
        }
        text += u"---------------\n+ 0\n\n";
    }
    return text;
}

void loadTape(benchmark::State &state)
{
    const std::u16string text = blockTape(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TapeCalculator tape(u',', u'.', true, false);
        tape.setText(text);
        benchmark::DoNotOptimize(tape.lineCount());
    }
    state.counters["lines"] = static_cast<double>(state.range(0) * 13);
}
BENCHMARK(loadTape)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void recalculateAll(benchmark::State &state)
{
    TapeCalculator tape(u',', u'.', true, false);
    tape.setText(blockTape(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        tape.recalculateAll();
    }
    state.counters["lines"] = static_cast<double>(tape.lineCount());
}
BENCHMARK(recalculateAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void editOneLine(benchmark::State &state)
{
    TapeCalculator tape(u',', u'.', true, false);
    tape.setText(blockTape(static_cast<int>(state.range(0))));
    const std::int32_t line = tape.lineCount() / 2 / 13 * 13 + 3;
    int n = 0;
    for (auto _ : state) {
        tape.lineAt(line)->setText((n++ % 2) ? u"+ 7,00" : u"+ 8,00");
        tape.recalculateAround(line);
    }
}
BENCHMARK(editOneLine)->Arg(10000)->Unit(benchmark::kMicrosecond);

void variablesTape(benchmark::State &state)
{
    // Many definitions, each used by the calculation below it.
    std::u16string text;
    for (int i = 0; i < state.range(0); ++i) {
        std::u16string name = u"v";
        for (char c : std::to_string(i)) {
            name.push_back(static_cast<char16_t>(c));
        }
        text += name + u" = " + (i == 0 ? u"1" : u"v0 + 1") + u"\n+ " + name + u"\n+ 1\n---------------\n+ 0\n\n";
    }
    for (auto _ : state) {
        TapeCalculator tape(u',', u'.', true, false);
        tape.setText(text);
        benchmark::DoNotOptimize(tape.lineCount());
    }
}
BENCHMARK(variablesTape)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void formatNumbers(benchmark::State &state)
{
    const tallix::Decimal value = tallix::Decimal::fromString("1234567.891");
    for (auto _ : state) {
        benchmark::DoNotOptimize(tallix::formatNumber(value, true, 2, u',', u'.', false, false));
    }
}
BENCHMARK(formatNumbers);

// One key typed at the end of a large tape, as the view types it: undo snapshot, typing rules,
// recalculation of its calculation and the after-change step with the grand total.
void typeKeyAtEnd(benchmark::State &state)
{
    tallix::TapeDocument document;
    document.tape().setText(blockTape(static_cast<int>(state.range(0))));
    document.tape().setCaret(document.tape().lineCount() - 1, 0);
    tallix::KeyController keys(document);
    int n = 0;
    for (auto _ : state) {
        keys.press({}, (n++ % 2) ? u'\b' : u'7');
    }
    state.counters["lines"] = static_cast<double>(document.tape().lineCount());
}
BENCHMARK(typeKeyAtEnd)->Arg(1000)->Arg(7700)->Unit(benchmark::kMicrosecond);

void undoOnLargeTape(benchmark::State &state)
{
    tallix::TapeDocument document;
    document.tape().setText(blockTape(static_cast<int>(state.range(0))));
    document.tape().setCaret(document.tape().lineCount() - 1, 0);
    tallix::KeyController keys(document);
    for (auto _ : state) {
        keys.press({}, u'7');
        document.undo();
    }
}
BENCHMARK(undoOnLargeTape)->Arg(7700)->Unit(benchmark::kMillisecond);

// Opening and saving a native file of blocks.
std::string nativeFile(int blocks)
{
    static std::map<int, std::string> files;
    auto it = files.find(blocks);
    if (it != files.end()) {
        return it->second;
    }
    const std::string path = "/tmp/tallix-bench-" + std::to_string(blocks) + ".tlx";
    TapeCalculator tape(u',', u'.', true, false);
    tape.setText(blockTape(blocks));
    tape.save(tallix::newFileIdentifier(), path);
    files[blocks] = path;
    return path;
}

void openNativeFile(benchmark::State &state)
{
    const std::string path = nativeFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TapeCalculator tape(u',', u'.', true, false);
        benchmark::DoNotOptimize(tape.load(path));
    }
    state.counters["lines"] = static_cast<double>(state.range(0) * 13);
}
BENCHMARK(openNativeFile)->Arg(1000)->Arg(7700)->Unit(benchmark::kMillisecond);

void saveNativeFile(benchmark::State &state)
{
    const std::string path = nativeFile(static_cast<int>(state.range(0)));
    TapeCalculator tape(u',', u'.', true, false);
    tape.load(path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tape.file().saveToCurrentPath());
    }
}
BENCHMARK(saveNativeFile)->Arg(7700)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
