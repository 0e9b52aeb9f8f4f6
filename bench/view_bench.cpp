// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Speed of the tape view on the offscreen platform: one window of tape painted at 1,000 and 1,000,000
// lines, a page scrolled and repainted, and one key typed at the end of a long tape through to the
// repainted window. Painting must not depend on the length of the tape.
#include "session/tallixdoc.h"
#include "bench/qtbench.h"
#include "bench/tapes.h"
#include "document/textimage.h"
#include "view/tallixview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>

#include <map>
#include <memory>
#include <utility>

namespace {

using namespace tallix;

const QSize WindowSize(800, 1000);

// One document and its view per shape and size, made once and kept for every benchmark that needs it.
struct Shown {
    std::unique_ptr<CTallixDoc> document;
    std::unique_ptr<CTallixView> view;
};

// Emptied before the application object goes.
std::map<std::pair<int, std::int64_t>, Shown> g_tapes;

Shown &shownTape(bench::Shape shape, std::int64_t lines)
{
    Shown &shown = g_tapes[{static_cast<int>(shape), lines}];
    if (!shown.document) {
        shown.document = std::make_unique<CTallixDoc>();
        shown.document->tape().setText(bench::makeTape(shape, lines));
        shown.document->tape().setCaret(0, 0);
        shown.document->core().afterChange();
        shown.view = std::make_unique<CTallixView>(shown.document.get());
        shown.view->resize(WindowSize);
        shown.view->show();
        QApplication::processEvents();
    }
    return shown;
}

// The window as it stands, drawn into an image.
void paint(CTallixView &view, QImage &image)
{
    view.viewport()->render(&image);
}

void paintWindow(benchmark::State &state, bench::Shape shape)
{
    Shown &shown = shownTape(shape, state.range(0));
    CTallixView &view = *shown.view;
    // Halfway down the tape: the item numbers of a long calculation count back a long way.
    QScrollBar *vertical = view.verticalScrollBar();
    vertical->setValue(vertical->maximum() / 2);
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        paint(view, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(bench::shapeName(shape));
}

void BM_paintWindow_blocks(benchmark::State &state)
{
    paintWindow(state, bench::Shape::Blocks);
}
void BM_paintWindow_oneCalculation(benchmark::State &state)
{
    paintWindow(state, bench::Shape::OneCalculation);
}
void BM_paintWindow_variables(benchmark::State &state)
{
    paintWindow(state, bench::Shape::Variables);
}

void BM_scrollPage(benchmark::State &state)
{
    Shown &shown = shownTape(bench::Shape::Blocks, state.range(0));
    CTallixView &view = *shown.view;
    QScrollBar *vertical = view.verticalScrollBar();
    vertical->setValue(vertical->maximum() / 2);
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    int direction = 1;
    for (auto _ : state) {
        // Down a page, then up again once the end comes near.
        if (vertical->value() + 2 * vertical->pageStep() > vertical->maximum()) {
            direction = -1;
        } else if (vertical->value() < 2 * vertical->pageStep()) {
            direction = 1;
        }
        vertical->setValue(vertical->value() + direction * vertical->pageStep());
        paint(view, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Alternately a digit and the Backspace that takes it away, typed at the end of the tape's last entry,
// each through to the repainted window; with viewOnly the key's work in the document is not timed.
void typeKeysAtEnd(benchmark::State &state, bool viewOnly)
{
    Shown &shown = shownTape(bench::Shape::Blocks, state.range(0));
    CTallixView &view = *shown.view;
    TapeCalculator &tape = shown.document->tape();
    tape.setCaret(tape.lineCount() - 2, tape.lineAt(tape.lineCount() - 2)->length());
    shown.document->core().onCaretLineChanged();
    view.setScrollCaretIntoView();
    view.updateCaret();
    QApplication::processEvents();
    bool digit = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, digit ? Qt::Key_5 : Qt::Key_Backspace, Qt::NoModifier,
                        digit ? QStringLiteral("5") : QStringLiteral("\b"));
        if (viewOnly) {
            state.PauseTiming();
        }
        QApplication::sendEvent(&view, &press);
        if (viewOnly) {
            state.ResumeTiming();
        }
        // The repaint the key asked for, into the window's backing store.
        QApplication::processEvents();
        digit = !digit;
    }
}

void BM_typeKeyAtEnd(benchmark::State &state)
{
    typeKeysAtEnd(state, false);
}

void BM_repaintAfterKeyAtEnd(benchmark::State &state)
{
    typeKeysAtEnd(state, true);
}

// What journaling for crash recovery costs the window thread after a key: the snapshot of the texts it
// hands to the writing thread (the text itself is turned into bytes there).
void BM_journalSnapshotAfterKey(benchmark::State &state)
{
    Shown &shown = shownTape(bench::Shape::Blocks, state.range(0));
    TapeCalculator &tape = shown.document->tape();
    tape.setCaret(tape.lineCount() - 1, 0);
    bool digit = false;
    for (auto _ : state) {
        state.PauseTiming();
        shown.document->core().typeText(digit ? u"1" : u"\b", false);
        digit = !digit;
        state.ResumeTiming();
        auto snapshot = std::make_unique<TextImage>(shown.document->core().tape().image());
        benchmark::DoNotOptimize(snapshot);
        state.PauseTiming();
        snapshot.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_paintWindow_blocks)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_journalSnapshotAfterKey)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_paintWindow_oneCalculation)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_paintWindow_variables)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_scrollPage)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_typeKeyAtEnd)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_repaintAfterKeyAtEnd)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return tallix::bench::runQtBenchmarks(argc, argv, "tallix-view-bench", tallix::bench::BenchSettings::Defaults,
                                          [] { g_tapes.clear(); });
}
