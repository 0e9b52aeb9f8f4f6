// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <cstdint>
#include <string_view>

namespace tallix {

/// Code points from first to last, both included.
struct CodePointRange {
    char32_t first;
    char32_t last;
};

/// The cells of the tape's grid a character takes, as terminals count them: 2 for the wide and
/// fullwidth characters of East Asian scripts (and wide symbols such as most emoji), 0 for combining
/// marks and zero-width characters (they sit in the cell of the character before them), 1 for every
/// other, control characters such as the tab included.
int cellWidth(char32_t c);

/// The cells that text[from, to) takes (UTF-16; a surrogate pair counts as its one character, with
/// its first half, a lone surrogate as one cell). from and to are clamped to the text; the cells of
/// [a, b) and [b, c) add up to those of [a, c).
std::int32_t cellsOf(std::u16string_view text, std::int32_t from, std::int32_t to);
inline std::int32_t cellsOf(std::u16string_view text)
{
    return cellsOf(text, 0, static_cast<std::int32_t>(text.size()));
}

/// Where a caret placed at cell boundary `cell` (counted from the start of the text) stands: the
/// offset before the first character that ends after that boundary, so that pointing into the left
/// half of a wide character lands before it and into its right half after it. Never inside a surrogate
/// pair or before a zero-width character; the text's length past its end, 0 for cell <= 0.
std::int32_t offsetAtCell(std::u16string_view text, std::int32_t cell);

/// The offset of the character that covers cell `cell` (0 is the first cell); -1 past the text's end.
std::int32_t characterAtCell(std::u16string_view text, std::int32_t cell);

/// The code point at text[offset] and how many code units it takes (1, or 2 for a surrogate pair).
struct CodePointAt {
    char32_t codePoint;
    std::int32_t units;
};
CodePointAt codePointAt(std::u16string_view text, std::size_t offset);

} // namespace tallix
