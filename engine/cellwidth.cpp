// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/cellwidth.h"

#include "engine/cellwidth_table.h"

#include <algorithm>
#include <iterator>

namespace tallix {

namespace {

// Below the first combining mark every code unit is one character of one cell.
constexpr char16_t FirstSpecial = 0x0300;

template <std::size_t N> bool inRanges(const CodePointRange (&ranges)[N], char32_t c)
{
    const auto *end = std::end(ranges);
    const auto *found = std::upper_bound(
        std::begin(ranges), end, c, [](char32_t value, const CodePointRange &range) { return value < range.first; });
    return found != std::begin(ranges) && c <= std::prev(found)->last;
}

} // namespace

int cellWidth(char32_t c)
{
    if (c < FirstSpecial) {
        return 1;
    }
    if (inRanges(cellwidth_table::Wide, c)) {
        return 2;
    }
    return inRanges(cellwidth_table::ZeroWidth, c) ? 0 : 1;
}

CodePointAt codePointAt(std::u16string_view text, std::size_t offset)
{
    const char16_t c = text[offset];
    if (c >= 0xD800 && c < 0xDC00 && offset + 1 < text.size()) {
        const char16_t low = text[offset + 1];
        if (low >= 0xDC00 && low < 0xE000) {
            return {0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (low - 0xDC00), 2};
        }
    }
    return {c, 1};
}

std::int32_t cellsOf(std::u16string_view text, std::int32_t from, std::int32_t to)
{
    const auto size = static_cast<std::int32_t>(text.size());
    from = std::clamp(from, 0, size);
    to = std::clamp(to, from, size);
    // Counted code unit by code unit, a pair's cells with its first half, so that the cells of two
    // ranges side by side add up to those of both together wherever they meet.
    std::int32_t cells = 0;
    for (std::int32_t i = from; i < to; ++i) {
        const char16_t c = text[static_cast<std::size_t>(i)];
        if (c < FirstSpecial) {
            ++cells;
        } else if (c >= 0xDC00 && c < 0xE000 && i > 0 && text[static_cast<std::size_t>(i) - 1] >= 0xD800 &&
                   text[static_cast<std::size_t>(i) - 1] < 0xDC00) {
            // The second half of a pair: counted with the first.
        } else {
            cells += cellWidth(codePointAt(text, static_cast<std::size_t>(i)).codePoint);
        }
    }
    return cells;
}

std::int32_t offsetAtCell(std::u16string_view text, std::int32_t cell)
{
    if (cell <= 0) {
        return 0;
    }
    std::int32_t cells = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const CodePointAt at = codePointAt(text, i);
        const int width = cellWidth(at.codePoint);
        // A wide character is entered from its left half as from the boundary before it.
        if (width > 0 && cell <= cells + (width - 1)) {
            return static_cast<std::int32_t>(i);
        }
        cells += width;
        i += static_cast<std::size_t>(at.units);
    }
    return static_cast<std::int32_t>(text.size());
}

std::int32_t characterAtCell(std::u16string_view text, std::int32_t cell)
{
    if (cell < 0) {
        return -1;
    }
    std::int32_t cells = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const CodePointAt at = codePointAt(text, i);
        cells += cellWidth(at.codePoint);
        if (cell < cells) {
            return static_cast<std::int32_t>(i);
        }
        i += static_cast<std::size_t>(at.units);
    }
    return -1;
}

} // namespace tallix
