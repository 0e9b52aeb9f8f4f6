// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/cellwidth.h"
#include "engine/cellwidth_table.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace tallix {
namespace {

TEST(CellWidth, CharactersTakeTheCellsTerminalsGiveThem)
{
    const struct {
        char32_t c;
        int cells;
    } cases[] = {
        {U'a', 1},          {U'\t', 1},         {U'\u00F6', 1}, {U'\u00DF', 1}, {U'\u20AC', 1}, // a, tab, ö, ß, €
        {U'\u00A0', 1},     {U'\u2500', 1},     {U'\uFF71', 1},                 // no-break space, ─, halfwidth ｱ
        {U'\u65E5', 2},     {U'\u672C', 2},     {U'\u8A9E', 2},                 // 日本語
        {U'\u3042', 2},     {U'\uAC00', 2},     {U'\u3000', 2}, {U'\uFF21', 2}, // あ, 가, ideographic space, Ａ
        {U'\U0001F600', 2}, {U'\U00020000', 2},                                 // 😀, an ideograph beyond the BMP
        {U'\u0301', 0},     {U'\u200B', 0},     {U'\u3099', 0}, // combining acute, zero-width space, kana voicing mark
        {U'\u1100', 2},     {U'\u1160', 0},                     // Hangul initial (wide), medial (joins)
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cellWidth(c.c), c.cells) << std::hex << static_cast<unsigned>(c.c);
    }
}

TEST(CellWidth, TablesAreOrderedAndApart)
{
    auto check = [](const auto &ranges, const char *name) {
        char32_t previousLast = 0;
        bool first = true;
        for (const CodePointRange &r : ranges) {
            EXPECT_LE(r.first, r.last) << name;
            if (!first) {
                EXPECT_GT(r.first, previousLast + 1) << name << ": ranges side by side are one range";
            }
            previousLast = r.last;
            first = false;
        }
    };
    check(cellwidth_table::Wide, "wide");
    check(cellwidth_table::ZeroWidth, "zero width");
}

TEST(CellWidth, TextCountsCellsNotCodeUnits)
{
    const struct {
        std::u16string text;
        std::int32_t cells;
    } cases[] = {
        {u"", 0},
        {u"+ 1.234,56", 10},
        {u"Notiz: \u65E5\u672C\u8A9E Gr\u00F6\u00DFe \u20AC ok", 24},
        {u"a\U0001F600b", 4}, // a pair is one character of two cells
        {u"e\u0301", 1},      // a mark sits on its letter
        {u"\xD800x", 2},      // a lone surrogate takes a cell
        {u"\uFF76\uFF9E", 2}, // halfwidth katakana with its halfwidth voicing mark
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cellsOf(c.text), c.cells);
    }
}

// However a text is cut, the cells of the two pieces add up to the whole: the caret's x and a
// selection's width never disagree with the glyphs after them.
TEST(CellWidth, PiecesAddUpWhereverTheTextIsCut)
{
    const std::u16string text = u"a\u65E5\U0001F600\u0301b\u00F6\xDC00"
                                u"c";
    const auto n = static_cast<std::int32_t>(text.size());
    for (std::int32_t a = 0; a <= n; ++a) {
        for (std::int32_t b = a; b <= n; ++b) {
            EXPECT_EQ(cellsOf(text, 0, a) + cellsOf(text, a, b) + cellsOf(text, b, n), cellsOf(text)) << a << " " << b;
        }
    }
    EXPECT_EQ(cellsOf(text, -5, 100), cellsOf(text));
    EXPECT_EQ(cellsOf(text, 4, 2), 0);
}

TEST(CellWidth, PointingIntoAWideCharacterLandsOnTheNearerSide)
{
    // a | 日 日 | b    (cells 0, 1-2, 3)
    const std::u16string text = u"a\u65E5b";
    const std::int32_t offsets[] = {0, 1, 1, 2, 3, 3};
    for (std::int32_t cell = 0; cell < 6; ++cell) {
        EXPECT_EQ(offsetAtCell(text, cell), offsets[cell]) << "cell " << cell;
    }
    const std::int32_t under[] = {0, 1, 1, 2, -1};
    for (std::int32_t cell = 0; cell < 5; ++cell) {
        EXPECT_EQ(characterAtCell(text, cell), under[cell]) << "cell " << cell;
    }
    EXPECT_EQ(characterAtCell(text, -1), -1);
    EXPECT_EQ(offsetAtCell(text, -3), 0);
}

TEST(CellWidth, ACaretNeverLandsInsideACharacter)
{
    // A pair, and a letter with its mark: the caret goes before or after each whole.
    const std::u16string pair = u"x\U0001F600y";
    EXPECT_EQ(offsetAtCell(pair, 2), 1);
    EXPECT_EQ(offsetAtCell(pair, 3), 3);
    EXPECT_EQ(characterAtCell(pair, 2), 1);
    const std::u16string marked = u"e\u0301x";
    EXPECT_EQ(offsetAtCell(marked, 1), 2);
    EXPECT_EQ(characterAtCell(marked, 1), 2);
}

} // namespace
} // namespace tallix
