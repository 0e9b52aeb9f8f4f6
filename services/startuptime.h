// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QtGlobal>

namespace tallix {

/// Milliseconds since the kernel started this process (exec and loading the libraries included),
/// to a hundredth of a second; -1 when the system does not say.
qint64 millisecondsSinceProcessStart();

} // namespace tallix
