// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "session/docmanager.h"

namespace tallix {

/// The desktop's file dialogs for opening and saving, over the active window, and the notice shown while
/// a large file is read.
FileDialogs standardFileDialogs();

} // namespace tallix
