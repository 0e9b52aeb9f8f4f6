// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Realistic tapes of any size for the benchmarks, with ',' as the decimal separator.
#pragma once

#include <cstdint>
#include <string>

namespace tallix::bench {

enum class Shape {
    OneCalculation, // (a) every line an entry of one calculation, a divider and the result at the end
    Blocks,         // (b) calculations of ten lines, each ending in a divider whose result starts the next
    Variables,      // (c) definitions, named results, percent lines, comments and text lines
};

inline const char *shapeName(Shape shape)
{
    switch (shape) {
    case Shape::OneCalculation:
        return "a";
    case Shape::Blocks:
        return "b";
    case Shape::Variables:
        return "c";
    }
    return "?";
}

inline std::u16string ascii(const std::string &s)
{
    return std::u16string(s.begin(), s.end());
}

// An amount with two decimals that looks typed: 1 to 6 digits before the separator.
inline std::u16string amount(std::uint32_t &seed)
{
    seed = seed * 1664525u + 1013904223u;
    const std::uint32_t whole = (seed >> 8) % 1000000u >> ((seed >> 4) % 16);
    const std::uint32_t cents = (seed >> 12) % 100u;
    return ascii(std::to_string(whole) + (cents < 10 ? ",0" : ",") + std::to_string(cents));
}

/// A tape of about `lines` lines (exactly, for (a) and (b) when lines is a multiple of ten).
inline std::u16string makeTape(Shape shape, std::int64_t lines)
{
    std::u16string text;
    text.reserve(static_cast<std::size_t>(lines) * 24);
    std::uint32_t seed = 12345;
    const std::u16string divider = u"---------------\n";
    switch (shape) {
    case Shape::OneCalculation:
        for (std::int64_t i = 0; i + 2 < lines; ++i) {
            text += (i > 0 && i % 7 == 3 ? u"- " : u"+ ") + amount(seed) + u"\n";
        }
        text += divider + u"+ 0\n";
        break;
    case Shape::Blocks:
        for (std::int64_t i = 0; i + 1 < lines; ++i) {
            if (i % 10 == 9) {
                text += divider;
            } else if (i % 10 == 0 && i > 0) {
                text += u"+ 0\n"; // receives the result above
            } else {
                text += (i % 10 == 4 ? u"- " : u"+ ") + amount(seed) + (i % 10 == 2 ? u" rent\n" : u"\n");
            }
        }
        text += u"+ 0\n";
        break;
    case Shape::Variables:
        for (std::int64_t k = 0; k * 10 < lines; ++k) {
            const std::u16string n = ascii(std::to_string(k));
            text += u"Quarter " + n + u" figures\n";
            text += u"Rate" + n + u" = 19\n";
            text += u"+ " + amount(seed) + u" rent\n";
            text += k > 0 ? u"+ Total" + ascii(std::to_string(k - 1)) + u"\n" : u"+ " + amount(seed) + u"\n";
            text += u"+ Rate" + n + u"\n";
            text += u"* 19%\n";
            text += u"- 5% discount\n";
            text += divider;
            text += u"+ 0 = Total" + n + u"\n";
            text += u"\n";
        }
        break;
    }
    return text;
}

} // namespace tallix::bench
