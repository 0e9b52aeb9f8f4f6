// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Speed of the main window on the offscreen platform: switching between the tabs of two documents, a
// format setting toggled through the command table on a long tape and every window redrawn, and the
// variables pane following a typed key on a tape of 10,000 variables.
#include "app/commands.h"
#include "app/mainframe.h"
#include "bench/qtbench.h"
#include "bench/tapes.h"
#include "panes/variables.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "view/tallixview.h"

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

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

// Counts the paints of a widget: a benchmark that ends at the repainted frame waits for the next one.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override
    {
        if (m_widget) {
            m_widget->removeEventFilter(this);
        }
    }
    PaintCounter(const PaintCounter &) = delete;
    PaintCounter &operator=(const PaintCounter &) = delete;
    std::uint64_t paints() const { return m_paints; }
    /// Handles events until the widget has painted once more than `before`; false if it never does.
    bool waitForPaintAfter(std::uint64_t before) const
    {
        for (int turn = 0; turn < 100000 && m_paints == before; ++turn) {
            QApplication::processEvents();
            if (m_paints == before) {
                QApplication::sendPostedEvents();
            }
        }
        return m_paints != before;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint) {
            ++m_paints;
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    std::uint64_t m_paints = 0;
};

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

// Counts the paints of every widget: to show that an iteration ends with the window drawn.
class AllPaints : public QObject
{
public:
    AllPaints() { qApp->installEventFilter(this); }
    ~AllPaints() override { qApp->removeEventFilter(this); }
    AllPaints(const AllPaints &) = delete;
    AllPaints &operator=(const AllPaints &) = delete;
    std::uint64_t count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        return false;
    }
};

void BM_switchTabs(benchmark::State &state)
{
    Window window;
    CTallixDoc *first = window.open(bench::makeTape(bench::Shape::Blocks, state.range(0)));
    CTallixDoc *second = window.open(bench::makeTape(bench::Shape::Variables, state.range(0)));
    const AllPaints paints;
    bool toFirst = true;
    for (auto _ : state) {
        window.frame().activateDocument(toFirst ? first : second);
        settle();
        toFirst = !toFirst;
    }
    state.counters["paints_per_switch"] = static_cast<double>(paints.count) / static_cast<double>(state.iterations());
}

// Two decimals or three, then Thousandseparator yes or no, run through the command table on a tape
// of `range(0)` lines: timed from the command to the tape view's next painted frame. Lines laid out
// after that frame (a new grouping lays out what is shown first and the rest in slices between frames)
// are finished outside the timing, so that each toggle starts from a tape laid out whole; with
// `untilLaidOut` the timing runs on until the last slice is done and the views have taken the new
// widths. Counters: how often the tape was laid out as a whole per toggle, and the paints of the tape
// view per toggle.
void toggleFormat(benchmark::State &state, int commandA, int commandB, bool untilLaidOut)
{
    Window window;
    CTallixDoc *doc = window.openInFront(bench::makeTape(bench::Shape::Blocks, state.range(0)));
    const PaintCounter counter(window.frame().activeView()->viewport());
    const std::uint64_t layoutsBefore = doc->tape().layoutPasses();
    const std::uint64_t paintsBefore = counter.paints();
    bool a = true;
    for (auto _ : state) {
        const std::uint64_t paints = counter.paints();
        window.frame().commands().run(a ? commandA : commandB);
        if (!counter.waitForPaintAfter(paints)) {
            state.SkipWithError("the tape view was not repainted");
            return;
        }
        if (!untilLaidOut) {
            state.PauseTiming();
        }
        while (doc->tape().relayoutPending()) {
            QApplication::processEvents();
        }
        settle();
        if (!untilLaidOut) {
            state.ResumeTiming();
        }
        a = !a;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["layouts_per_toggle"] = static_cast<double>(doc->tape().layoutPasses() - layoutsBefore) / iterations;
    state.counters["paints_per_toggle"] = static_cast<double>(counter.paints() - paintsBefore) / iterations;
}

void BM_toggleDecimals(benchmark::State &state)
{
    toggleFormat(state, Cmd::DecimalsFirst + 3, Cmd::DecimalsFirst + 2, false);
}

void BM_toggleThousandsSeparator(benchmark::State &state)
{
    toggleFormat(state, Cmd::ThousandsSeparator, Cmd::ThousandsSeparator, false);
}

void BM_toggleThousandsSeparatorUntilLaidOut(benchmark::State &state)
{
    toggleFormat(state, Cmd::ThousandsSeparator, Cmd::ThousandsSeparator, true);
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
    const AllPaints paints;
    bool digit = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, digit ? Qt::Key_5 : Qt::Key_Backspace, Qt::NoModifier,
                        digit ? QStringLiteral("5") : QStringLiteral("\b"));
        QApplication::sendEvent(view, &press);
        settle();
        digit = !digit;
    }
    state.counters["paints_per_key"] = static_cast<double>(paints.count) / static_cast<double>(state.iterations());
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
BENCHMARK(BM_toggleThousandsSeparatorUntilLaidOut)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_variablesPaneAfterKey)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_variablesPaneRefresh)->Arg(10000)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // As Tallix runs: glibc's heap settings as the environment gives them (GLIBC_TUNABLES=
    // glibc.malloc.hugetlb=1 measures with the heap in huge pages).
    return tallix::bench::runQtBenchmarks(argc, argv, "tallix-ui-bench", tallix::bench::BenchSettings::FreshProfile);
}
