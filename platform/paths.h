// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>

namespace tallix {

/// The folders the program uses, from the desktop's conventions.
namespace Paths {
/// The temporary folder: $TMPDIR when it names a folder the user may write into, else /tmp, else the
/// user's runtime folder. Always an absolute path; empty only when none of them can be used.
QString temporaryFolder();
/// The user's data folder (XDG_DATA_HOME, ~/.local/share), where the scratchpad lives.
QString applicationDataFolder();
/// The user's Documents folder; empty when there is none.
QString documentsFolder();
/// A folder for sockets and locks that only the user can enter: XDG_RUNTIME_DIR when it is a private
/// folder of the user, otherwise "tallix-runtime" in the user's cache folder, created with mode 0700.
/// Empty when neither can be had; never the working folder or the shared temporary folder.
QString runtimeFolder();
/// The user's configuration folder (XDG_CONFIG_HOME, ~/.config).
QString configurationHome();
} // namespace Paths

} // namespace tallix
