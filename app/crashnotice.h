// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>

namespace tallix {

/// The notice after a crash, run by the new process: completes the report, says where it is (and that
/// the unsaved documents were saved beside it) in the language the crashed process spoke (its code,
/// "de"; empty for English), then shows the report in the file manager. Returns the exit code.
int runCrashNotice(const QString &reportPath, const QString &languageCode);

} // namespace tallix
