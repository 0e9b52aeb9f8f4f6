// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

// Internal to the engine: the bridge between Decimal and the decNumber library.

#define DECNUMDIGITS 34
#include <decContext.h>
#include <decNumber.h>

#include "engine/decimal.h"

namespace tallix {

/// A decNumber with room for 34 digits.
struct DecNumber34 {
    decNumber number;
};

/// The one arithmetic context of the engine: 34 digits, emax 6144, emin -6143, clamping on,
/// rounding half-up, no traps. Status flags accumulate and are never read.
decContext &engineContext();

void toDecNumber(const Decimal &value, DecNumber34 &out);
Decimal fromDecNumber(const decNumber &value);

} // namespace tallix
