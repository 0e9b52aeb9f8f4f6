// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/tapecalculator.h"

#include <string>

namespace tallix {

/// Checks what must hold after every edit: at least one line; the caret and the selection inside the
/// document; every line's tokens spell its text; the variable registry and the defining lines point
/// at each other. Returns a description of the first broken rule, or an empty string.
std::string checkInvariants(TapeCalculator &tape);

} // namespace tallix
