// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

namespace tallix {

/// Makes CMsgBox show real message boxes (owned by the main window) and beep with the desktop's bell.
void installMessageBoxDialogs();

} // namespace tallix
