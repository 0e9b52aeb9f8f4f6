// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// A process that crashes on purpose for the crash report tests:
//   tallix-crash-child MODE SETTINGS-FOLDER [minidump]
// It opens a document with unsaved text, switches crash reports on (with "minidump"), then crashes the
// way MODE says inside crashOnPurpose. Started as "tallix-crash-child --crash-notice REPORT" (as a
// crashed process starts its notice program) it writes the report's path to $CRASH_NOTICE_LOG and the
// notice's text, in the language named after the report, to $CRASH_NOTICE_TEXT.
#include "platform/crashhandler.h"
#include "platform/textconvert.h"
#include "resources/languages.h"
#include "services/crashreport.h"
#include "services/recoveryjournal.h"
#include "session/config.h"
#include "session/tallixdoc.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace crashtest {

volatile int g_depth = 0;
// Read at run time, so that the optimiser cannot see the writes through it fall outside every object.
volatile std::uintptr_t g_unmapped = 64;
volatile bool g_deeper = true; // never false: the recursion has no end the compiler can see

[[gnu::noinline]] int overflow(int n)
{
    volatile char frame[4096];
    frame[0] = static_cast<char>(n);
    g_depth = n;
    return g_deeper ? overflow(n + 1) + frame[0] : 0;
}

// Every way of dying the tests check; the report names this function in its stack.
[[gnu::noinline]] void crashOnPurpose(const char *mode)
{
    if (std::strcmp(mode, "segv") == 0 || std::strcmp(mode, "nested") == 0) {
        // A real fault at an address that is never mapped (not null, so no sanitizer steps in first).
        *reinterpret_cast<volatile int *>(g_unmapped) = 1;
    } else if (std::strcmp(mode, "abort") == 0) {
        std::abort();
    } else if (std::strcmp(mode, "fpe") == 0) {
        std::raise(SIGFPE);
    } else if (std::strcmp(mode, "bus") == 0) {
        std::raise(SIGBUS);
    } else if (std::strcmp(mode, "ill") == 0) {
        __builtin_trap();
    } else if (std::strcmp(mode, "exception") == 0) {
        throw std::runtime_error("the ledger is out of balance");
    } else if (std::strcmp(mode, "overflow") == 0) {
        overflow(0);
    } else if (std::strcmp(mode, "thread") == 0) {
        std::thread worker([] { crashOnPurpose("segv"); });
        worker.join();
    }
}

void faultInHandler()
{
    *reinterpret_cast<volatile int *>(g_unmapped + 64) = 2;
}

} // namespace crashtest

int main(int argc, char **argv)
{
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--crash-notice") == 0) {
        QFile log(qEnvironmentVariable("CRASH_NOTICE_LOG"));
        if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
            log.write(QByteArray(argv[2]) + '\n');
        }
        if (qEnvironmentVariableIsSet("CRASH_NOTICE_TEXT")) {
            QCoreApplication core(argc, argv);
            tallix::loadCrashNoticeLanguage(argc == 4 ? QString::fromLatin1(argv[3]) : QString());
            QFile text(qEnvironmentVariable("CRASH_NOTICE_TEXT"));
            if (text.open(QIODevice::WriteOnly)) {
                text.write(tallix::crashNoticeText(QString::fromLocal8Bit(argv[2])).toUtf8());
            }
        }
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: tallix-crash-child MODE SETTINGS-FOLDER [minidump]\n");
        return 2;
    }
    QApplication app(argc, argv);
    tallix::CConfig settings;
    settings.load(false, false, QString::fromLocal8Bit(argv[2]));
    tallix::setConfig(&settings);
    // The interface language of the settings, loaded as the program loads it.
    if (settings.effectiveLanguage != 9) {
        tallix::loadInterfaceLanguage(settings.effectiveLanguage);
    }

    tallix::CTallixDoc unsaved;
    unsaved.tape().setText(u"+ 12.50 unsaved rent\n+ 7.25 water");
    unsaved.core().afterChange();
    unsaved.setPathName(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/Budget.tlx"));
    unsaved.setModifiedFlag(true);
    tallix::CTallixDoc saved;
    saved.tape().setText(u"+ 1");
    saved.setPathName(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/Saved.tlx"));

    // The unsaved work is journaled as in the program; the report takes it from the journal.
    tallix::RecoveryJournal journal(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/Recovery"));
    if (argc > 3 && std::strcmp(argv[3], "minidump") == 0 && !tallix::enableCrashDumps(6, 0, 7)) {
        return 3;
    }
    journal.track(&unsaved);
    journal.track(&saved);
    journal.flush();
    if (std::strcmp(argv[1], "nested") == 0) {
        tallix::CrashHandler::setFaultHookForTesting(crashtest::faultInHandler);
    }
    crashtest::crashOnPurpose(argv[1]);
    tallix::setConfig(nullptr);
    return 0;
}
