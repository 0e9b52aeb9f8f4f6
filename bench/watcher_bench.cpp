// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The folder watcher under a sync client's burst: how long the window's thread is kept from other
// work while thousands of files change, how soon the last change is reported, and what folding and
// the main window's handling cost a change.
#include "session/config.h"
#include "session/docmanager.h"
#include "app/mainframe.h"
#include "session/tallixdoc.h"
#include "services/shellitemchangewatcher.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace tallix;

QString g_folder;

// What a sync client does to n files: a hidden copy written, then renamed over the file.
QList<ShellChange> syncClientChanges(std::int64_t files)
{
    QList<ShellChange> changes;
    for (std::int64_t i = 0; i < files; ++i) {
        const QString part = QStringLiteral("/sync/.file%1.part").arg(i);
        changes.append({ShellChange::Create, part, {}});
        changes.append({ShellChange::UpdateItem, part, {}});
        changes.append({ShellChange::UpdateItem, part, {}});
        changes.append({ShellChange::RenameItem, part, QStringLiteral("/sync/file%1").arg(i)});
    }
    return changes;
}

// Folding the changes of a burst.
void coalesce(benchmark::State &state)
{
    const QList<ShellChange> changes = syncClientChanges(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(coalesceChanges(changes));
    }
    state.SetItemsProcessed(state.iterations() * changes.size());
}
BENCHMARK(coalesce)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The main window with twenty open documents handles the folded changes of a burst in which one of
// its documents is among thousands of other files.
void frameHandlesChanges(benchmark::State &state)
{
    CDocManagerEx documents(nullptr);
    CMainFrame frame(documents);
    documents.setHost(&frame);
    for (int i = 0; i < 20; ++i) {
        const QString path = g_folder + QStringLiteral("/doc%1.txt").arg(i);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("1\n+2\n");
        file.close();
        documents.openDocumentFile(path, false);
    }
    const QList<ShellChange> changes = coalesceChanges(syncClientChanges(state.range(0)));
    for (auto _ : state) {
        frame.onShellChanges(changes);
    }
    state.SetItemsProcessed(state.iterations() * changes.size());
    documents.closeAllDocuments();
}
BENCHMARK(frameHandlesChanges)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Another process writes n files and renames them over their names while the watcher reads the
// folder. Timed: from the start of the burst until its last change was handed over. Counters: the
// longest time the window's thread was busy without running a 1 ms timer (stall_ms), the hand-overs,
// and the changes handed over.
void burst(benchmark::State &state)
{
    const std::int64_t files = state.range(0);
    for (auto _ : state) {
        const QString folder = g_folder + QStringLiteral("/burst");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        CShellItemChangeWatcher watcher;
        watcher.watch(folder + QStringLiteral("/tape.tlx"));
        watcher.start();
        qint64 changes = 0;
        qint64 deliveries = 0;
        bool last = false;
        const QString lastName = folder + QStringLiteral("/last");
        QObject::connect(&watcher, &CShellItemChangeWatcher::changesArrived, [&](const QList<ShellChange> &list) {
            ++deliveries;
            changes += list.size();
            for (const ShellChange &change : list) {
                last = last || change.path1 == lastName;
            }
        });
        QElapsedTimer clock;
        qint64 previousTick = 0;
        qint64 longestGap = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestGap = std::max(longestGap, now - previousTick);
            previousTick = now;
        });
        QProcess writer;
        writer.setWorkingDirectory(folder);
        clock.start();
        ticker.start(1);
        writer.start(QStringLiteral("python3"),
                     {QStringLiteral("-S"), QStringLiteral("-c"),
                      QStringLiteral("import os\nfor i in range(%1):\n    open('.f%d' % i, 'w').write('x')\n"
                                     "    os.replace('.f%d' % i, 'f%d' % i)\nopen('last', 'w').close()")
                          .arg(files)});
        while (!last) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        writer.waitForFinished();
        state.counters["stall_ms"] = static_cast<double>(longestGap) / 1e6;
        state.counters["handovers"] = static_cast<double>(deliveries);
        state.counters["changes"] = static_cast<double>(changes);
    }
}
BENCHMARK(burst)->Arg(1000)->Arg(10000)->Arg(50000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

std::string privateFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tallix-watcher-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    return pattern;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string folder = privateFolder();
    g_folder = QString::fromStdString(folder);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("TALLIX_CONFIG_DIR", folder.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    QApplication app(argc, argv);
    CConfig config;
    config.documentsFolder = g_folder;
    setConfig(&config);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setConfig(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
