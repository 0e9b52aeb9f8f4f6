// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Speed of printing on the offscreen platform, for A4 paper at 1,200 dots per inch (what a PDF gets):
// laying out every page of a tape, what the print page's preview does before it shows the first page,
// drawing one page, and, for comparison, Qt's print preview widget, which draws every page first.
#include "session/tallixdoc.h"
#include "bench/qtbench.h"
#include "bench/tapes.h"
#include "view/tallixviewprint.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <map>
#include <memory>
#include <utility>

namespace {

using namespace tallix;

// One document per shape and size, made once.
std::map<std::pair<int, std::int64_t>, std::unique_ptr<CTallixDoc>> g_tapes;

CTallixDoc &tape(bench::Shape shape, std::int64_t lines)
{
    std::unique_ptr<CTallixDoc> &doc = g_tapes[{static_cast<int>(shape), lines}];
    if (!doc) {
        doc = std::make_unique<CTallixDoc>();
        doc->tape().setText(bench::makeTape(shape, lines));
        doc->core().afterChange();
    }
    return *doc;
}

std::unique_ptr<QPrinter> a4()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    return printer;
}

void layoutPages(benchmark::State &state, bench::Shape shape)
{
    CTallixDoc &doc = tape(shape, state.range(0));
    CTallixViewPrint renderer(&doc);
    auto printer = a4();
    int pages = 0;
    for (auto _ : state) {
        pages = renderer.layoutPages(*printer);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.SetLabel(bench::shapeName(shape));
}

void BM_layoutPages_blocks(benchmark::State &state)
{
    layoutPages(state, bench::Shape::Blocks);
}
void BM_layoutPages_oneCalculation(benchmark::State &state)
{
    layoutPages(state, bench::Shape::OneCalculation);
}
void BM_layoutPages_variables(benchmark::State &state)
{
    layoutPages(state, bench::Shape::Variables);
}

// The preview before it shows anything: the metrics, the first page laid out and drawn at 60 %.
void BM_previewFirstPage(benchmark::State &state)
{
    CTallixDoc &doc = tape(bench::Shape::Blocks, state.range(0));
    CTallixViewPrint renderer(&doc);
    auto printer = a4();
    QImage image(476, 673, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        renderer.beginLayout(*printer);
        renderer.layoutThroughPage(1);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(static_cast<double>(image.width()) / printer->width(),
                      static_cast<double>(image.height()) / printer->height());
        renderer.printPage(painter, 1, -1);
    }
}

// One page of the middle of the tape drawn into a PDF page's worth of an image at preview size.
void BM_drawPage(benchmark::State &state)
{
    CTallixDoc &doc = tape(bench::Shape::Blocks, state.range(0));
    CTallixViewPrint renderer(&doc);
    auto printer = a4();
    const int pages = renderer.layoutPages(*printer);
    QImage image(476, 673, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(static_cast<double>(image.width()) / printer->width(),
                      static_cast<double>(image.height()) / printer->height());
        renderer.printPage(painter, pages / 2, pages);
    }
}

// Qt's preview widget asks for every page before it shows one: the time to the first page there.
void BM_qtPrintPreviewWidget(benchmark::State &state)
{
    CTallixDoc &doc = tape(bench::Shape::Blocks, state.range(0));
    CTallixViewPrint renderer(&doc);
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QPrintPreviewWidget preview(&printer);
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter *device) {
            device->setFullPage(true);
            const int count = renderer.layoutPages(*device);
            QPainter painter(device);
            for (int page = 1; page <= count; ++page) {
                if (page > 1) {
                    device->newPage();
                }
                renderer.printPage(painter, page, count);
            }
        });
        preview.resize(600, 800);
        preview.updatePreview();
        benchmark::DoNotOptimize(preview.pageCount());
    }
}

BENCHMARK(BM_layoutPages_blocks)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_layoutPages_oneCalculation)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_layoutPages_variables)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_previewFirstPage)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_drawPage)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_qtPrintPreviewWidget)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tallix::bench::runQtBenchmarks(argc, argv, "tallix-print-bench", tallix::bench::BenchSettings::Defaults,
                                          [] { g_tapes.clear(); });
}
