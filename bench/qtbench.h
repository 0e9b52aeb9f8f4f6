// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "session/config.h"
#include "platform/localefacts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace tallix::bench {

/// How a benchmark program sets up its settings object.
enum class BenchSettings {
    Defaults,    // the settings object as constructed
    FreshProfile // loaded from the empty folder of the run, as the program starts for a new user
};

/// The main of a benchmark program of the window layer: runs the registered benchmarks in an offscreen
/// application whose settings, files and home folder lie in a temporary folder named after `name`,
/// removed at the end, never in the user's profile. `beforeQuit` runs while the application still
/// stands (to free the windows and documents the benchmarks kept). Returns the exit code.
inline int runQtBenchmarks(int argc, char **argv, const char *name, BenchSettings settings,
                           const std::function<void()> &beforeQuit = {})
{
    std::string folder = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (::mkdtemp(folder.data()) == nullptr) {
        std::abort();
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("TALLIX_CONFIG_DIR", folder.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    ::setenv("HOME", folder.c_str(), 1);
    int status = 0;
    {
        QApplication app(argc, argv);
        // The generated tapes write amounts with a decimal comma.
        setUserLocaleForTesting(LocaleFacts{u',', u'.', 2, true, 9});
        CConfig config;
        if (settings == BenchSettings::FreshProfile) {
            config.load(false, false, QString::fromStdString(folder));
        }
        setConfig(&config);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            status = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
        }
        benchmark::Shutdown();
        if (beforeQuit) {
            beforeQuit();
        }
        setConfig(nullptr);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return status;
}

} // namespace tallix::bench
