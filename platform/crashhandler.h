// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <string>

namespace tallix {

/// The crash report of a dying process: when a fatal signal arrives (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
/// SIGABRT, and an uncaught C++ exception, which ends in SIGABRT), a report named
/// "TallixMiniDump-<version>-<milliseconds since boot>.dmp" is written to a folder with the signal,
/// the stack, the loaded modules and the version; the documents registered for recovery (the recovery
/// journal's latest texts) are put beside it; a notice program may be started with the report's path; then the process ends by the same signal.
/// The copies and the report are new files of the user's alone (0600), never links to other files.
/// Everything done after the signal uses async-signal-safe calls only (open, read, write, clone, execve).
namespace CrashHandler {

/// The most documents that can be recovered.
constexpr int MaxRecoverySlots = 256;

/// Installs the handlers once. folder is where reports go; version is written into names and reports;
/// noticeProgram (may be empty) is started as "noticeProgram --crash-notice REPORT". False when the
/// handlers could not be installed.
bool install(const std::string &folder, const std::string &version, const std::string &noticeProgram);
/// Whether install succeeded in this process.
bool installed();

/// The interface language the notice program speaks ("de"; empty for English): it is started as
/// "noticeProgram --crash-notice REPORT LANGUAGE" then. Set whenever the interface language is loaded,
/// before or after install.
void setNoticeLanguage(const std::string &code);

/// The folder the recovery copies lie in (the recovery journal of this session).
void setRecoveryFolder(const std::string &folder);
/// Registers the document whose current copy is the file `file` of the recovery folder, put beside the
/// report with `extension`, and its name (a path, or "SCRATCHPAD") for the recovery manifest. Slots are
/// 0 .. MaxRecoverySlots-1.
void setRecovery(int slot, const std::string &file, const std::string &extension, const std::string &originalName);
/// The slot holds no document any more.
void clearRecovery(int slot);

/// Called inside the handler after the report is written and before the documents are recovered; tests
/// make it fail to see that a crash inside the handler ends the process instead of looping.
void setFaultHookForTesting(void (*hook)());

} // namespace CrashHandler

} // namespace tallix
