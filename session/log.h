// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>

namespace tallix {

/// Switches the diagnostic log on for the rest of the process (the "logging" start option).
void enableLogging();
/// Switches the log off again; only tests do, to leave the state they found.
void disableLogging();
bool loggingEnabled();
/// The log file: "TallixLog.txt" in the user's temporary folder.
QString logFilePath();

/// Appends one line to the log when logging is on: local time to the millisecond, the process tag,
/// the function, the message, and the source file name and line. Lines of several processes never
/// interleave; a line that cannot be written after a few tries is dropped.
void logMessage(const char *source, int line, const char *function, const QString &message);

} // namespace tallix

/// Logs a message with the caller's source file and line.
#define TALLIX_LOG(function, message) ::tallix::logMessage(__FILE__, __LINE__, function, message)
