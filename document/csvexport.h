// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <string>

namespace tallix {

class TapeCalculator;

/// The tape as comma-separated values (RFC 4180): a header row naming the columns, then one row per
/// line with its number (from 1), kind (entry, divider, result, definition, comment, text), operator,
/// exact value (digits with '.', whatever the tape's separators), the value as the tape shows it, the
/// variable it defines and its comment. UTF-8 with CR LF line ends; withByteOrderMark puts EF BB BF in
/// front so that spreadsheets read the UTF-8.
std::string tapeCsv(const TapeCalculator &tape, bool withByteOrderMark);

/// Writes tapeCsv to a file safely (the old file stays whole on failure); false with the reason in
/// error.
bool exportCsv(const TapeCalculator &tape, const std::string &path, bool withByteOrderMark, std::string &error);

} // namespace tallix
