// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/decimal.h"

#include <string>

namespace tallix {

/// The one formatter for every number the program shows.
/// fixed: exactly n decimals (rounded half-up); otherwise at least n decimals and every further decimal
/// the value carries. thousandsSeparator U+0000 means no grouping; Indian grouping puts groups of two
/// above the last three digits. NaN shows as "?", infinities as "∞" or "-∞" (even with omitMinus);
/// a value too long to carry n decimals within 34 digits shows all its digits, the decimals that fit
/// and zeros for the others.
std::u16string formatNumber(const Decimal &value, bool fixed, int n, char16_t decimalSeparator,
                            char16_t thousandsSeparator, bool omitMinus, bool indianGrouping);

/// formatNumber, appended to `out` (no text of its own is allocated).
void appendFormattedNumber(std::u16string &out, const Decimal &value, bool fixed, int n, char16_t decimalSeparator,
                           char16_t thousandsSeparator, bool omitMinus, bool indianGrouping);

} // namespace tallix
