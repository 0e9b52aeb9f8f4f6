// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>

namespace tallix {

/// Switches crash reports on (the "minidump" start option): a fatal signal or an uncaught exception
/// writes "TallixMiniDump-<major.minor.build>-<ms since boot>.dmp" to the temporary folder, then this
/// program is started again as "tallix --crash-notice REPORT" to tell the user and show the file.
/// The unsaved documents are taken from the recovery journal and put beside the report. False when the
/// handlers could not be installed.
bool enableCrashDumps(int major, int minor, int build);

/// Adds the readable names of the program's functions to a report's stack trace (once).
void completeCrashReport(const QString &reportPath);
/// What the notice after a crash says: where the report is, and that the unsaved documents were saved
/// beside it when they were.
QString crashNoticeText(const QString &reportPath);
/// The notice process speaks the language the crashed process spoke, named by its code ("de"); an
/// empty or unknown code leaves English.
void loadCrashNoticeLanguage(const QString &code);
/// Shows the report in the file manager, selected; without one, opens its folder.
void showCrashReportFile(const QString &reportPath);

} // namespace tallix
