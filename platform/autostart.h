// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>

namespace tallix {

/// Starting the program when the user logs on: an XDG autostart entry "tallix.desktop".
namespace Autostart {
/// The entry's path: the user's configuration folder, "autostart/tallix.desktop".
QString entryPath();
/// Writes the entry that starts `executable`; false (with the reason) when it cannot be written.
bool enable(const QString &executable, QString *error = nullptr);
/// Removes the entry; true when it is gone.
bool disable();
bool isEnabled();
} // namespace Autostart

} // namespace tallix
