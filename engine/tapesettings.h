// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <cstdint>

namespace tallix {

/// How typing behaves.
enum class TextMode : std::int32_t { Calculator = 0, TextEditor = 1, DesktopCalculator = 2 };
enum class InputStyle : std::int32_t { Standard = 0, FixedDecimals = 1 };

/// The calculation settings of one tape.
struct TapeSettings {
    char16_t decimalSeparator = u'.';
    char16_t thousandsSeparator = u','; // U+0000 means no grouping character
    std::int32_t feed = 10;             // width of the number column without the decimals
    std::int32_t decimals = 2;          // 0..30
    bool showThousandsSeparator = true;
    bool roundLines = false;  // entered numbers are rounded to `decimals`
    bool roundResults = true; // results are rounded to `decimals`
    bool calculating = true;  // false exactly in text editor mode
    bool angleInDegrees = true;
    TextMode textMode = TextMode::Calculator;
    InputStyle inputStyle = InputStyle::Standard;
    bool indianGrouping = false;

    /// The grouping character to pass to the formatter, U+0000 when grouping is off.
    char16_t groupingCharacter() const { return showThousandsSeparator ? thousandsSeparator : u'\0'; }
};

} // namespace tallix
