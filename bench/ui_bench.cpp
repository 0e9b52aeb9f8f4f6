// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Speed of the main window on the offscreen platform: switching between the tabs of two documents, a
// format setting toggled through the command table on a long tape and every window redrawn, and the
// variables pane following a typed key on a tape of 10,000 variables.
#include "app/commands.h"
#include "session/docmanager.h"
#include "app/mainframe.h"
#include "session/tallixdoc.h"
#include "bench/qtbench.h"
#include "bench/tapes.h"
#include "panes/variables.h"
#include "view/tallixview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <memory>
#include <string>

namespace {

using namespace tallix;

// Every pending event handled, every pending paint done.
void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The main window with a document of each given tape; made once per benchmark.
class Window
{
public:
    Window()
    {
        m_documents.setHost(m_frame.get());
        m_frame->resize(1100, 760);
        m_frame->show();
        QApplication::processEvents();
    }
    ~Window()
    {
        m_documents.closeAllDocuments();
        m_frame.reset();
        QApplication::processEvents();
    }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    CTallixDoc *open(const std::u16string &text)
    {
        CTallixDoc *doc = m_documents.newDocument();
        doc->tape().setText(text);
        doc->tape().setCaret(0, 0);
        doc->core().afterChange();
        QApplication::processEvents();
        return doc;
    }
    /// open, then the tape brought forward and drawn.
    CTallixDoc *openInFront(const std::u16string &text)
    {
        CTallixDoc *doc = open(text);
        m_frame->activateDocument(doc);
        settle();
        return doc;
    }
    CMainFrame &frame() { return *m_frame; }

private:
    CDocManagerEx m_documents{nullptr};
    std::unique_ptr<CMainFrame> m_frame = std::make_unique<CMainFrame>(m_documents);
};

void BM_switchTabs(benchmark::State &state)
{
    Window window;
    CTallixDoc *first = window.open(bench::makeTape(bench::Shape::Blocks, state.range(0)));
    CTallixDoc *second = window.open(bench::makeTape(bench::Shape::Variables, state.range(0)));
    bool toFirst = true;
    for (auto _ : state) {
        window.frame().activateDocument(toFirst ? first : second);
        settle();
        toFirst = !toFirst;
    }
}

// Two decimals or three, then Thousandseparator yes or no: each run re-lays every open tape and
// redraws its window. The counter says how often the tape was laid out per toggle.
void toggleFormat(benchmark::State &state, int commandA, int commandB)
{
    Window window;
    CTallixDoc *doc = window.openInFront(bench::makeTape(bench::Shape::Blocks, state.range(0)));
    const std::uint64_t layoutsBefore = doc->tape().layoutPasses();
    bool a = true;
    for (auto _ : state) {
        window.frame().commands().run(a ? commandA : commandB);
        settle();
        a = !a;
    }
    state.counters["layouts_per_toggle"] =
        static_cast<double>(doc->tape().layoutPasses() - layoutsBefore) / static_cast<double>(state.iterations());
}

void BM_toggleDecimals(benchmark::State &state)
{
    toggleFormat(state, Cmd::DecimalsFirst + 3, Cmd::DecimalsFirst + 2);
}

void BM_toggleThousandsSeparator(benchmark::State &state)
{
    toggleFormat(state, Cmd::ThousandsSeparator, Cmd::ThousandsSeparator);
}

// A digit and the Backspace that takes it away, typed at the end of a tape of `range(0)` variables,
// through to the repainted window, the variables pane brought up to date on the way.
void BM_variablesPaneAfterKey(benchmark::State &state)
{
    Window window;
    // Two variables in every ten lines.
    CTallixDoc *doc = window.openInFront(bench::makeTape(bench::Shape::Variables, state.range(0) * 5));
    CTallixView *view = window.frame().activeView();
    TapeCalculator &tape = doc->tape();
    tape.setCaret(tape.lineCount() - 1, 0);
    doc->core().onCaretLineChanged();
    view->setScrollCaretIntoView();
    view->updateCaret();
    settle();
    if (window.frame().variables()->list()->entries().size() < state.range(0)) {
        state.SkipWithError("the tape has too few variables");
        return;
    }
    bool digit = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, digit ? Qt::Key_5 : Qt::Key_Backspace, Qt::NoModifier,
                        digit ? QStringLiteral("5") : QStringLiteral("\b"));
        QApplication::sendEvent(view, &press);
        settle();
        digit = !digit;
    }
}

// The pane alone: what it does when told that the tape changed, here without any change to a variable;
// only the pane's own work is timed, not the event handling after it.
void BM_variablesPaneRefresh(benchmark::State &state)
{
    Window window;
    window.openInFront(bench::makeTape(bench::Shape::Variables, state.range(0) * 5));
    CVariableListDockWindow *pane = window.frame().variables();
    for (auto _ : state) {
        pane->refreshVariables(false);
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_switchTabs)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_toggleDecimals)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_toggleThousandsSeparator)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_variablesPaneAfterKey)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_variablesPaneRefresh)->Arg(10000)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tallix::bench::runQtBenchmarks(argc, argv, "tallix-ui-bench", tallix::bench::BenchSettings::FreshProfile);
}
