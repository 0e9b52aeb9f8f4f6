// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/tapecalculator.h"
#include "document/textimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tallix {
namespace {

// Widens each char of std::to_string into a UTF-16 code unit. This works because the text holds
// only ASCII digits and a leading '-', so number(-1) gives u"-1".
std::u16string number(int i)
{
    const std::string s = std::to_string(i);
    return std::u16string(s.begin(), s.end());
}

// Two thousand lines cover more than one chunk. The inserts, erase and set below therefore check
// that the line order holds across chunk boundaries.
TEST(TextImage, KeepsLinesInOrderAcrossChunks)
{
    TextImage image;
    std::u16string expected;
    for (int i = 0; i < 2000; ++i) {
        image.insert(i, SharedText(number(i)));
    }
    // From here on, line k holds number(k - 1), because "first" shifts every line down by one.
    image.insert(0, SharedText(u"first"));
    image.insert(1000, SharedText(u"middle"));
    image.erase(1500);
    // The new text is 42 code units long, longer than any number, so this line becomes the
    // longest.
    image.set(1999, SharedText(u"a rather long line that is now the longest"));
    EXPECT_EQ(image.lineCount(), 2001);
    EXPECT_EQ(image.line(0), u"first");
    EXPECT_EQ(image.line(1), u"0");
    EXPECT_EQ(image.line(1000), u"middle");
    EXPECT_EQ(image.line(1001), u"999");
    EXPECT_EQ(image.line(1500), u"1499"); // 1498's successor moved up after the erase
    EXPECT_EQ(image.longestLine(), 1999);
    EXPECT_EQ(image.longestWidth(), 42);
    const std::u16string all = image.text(u"\n");
    // Joining 2001 lines with "\n" puts 2000 separators between them. Each adds one code unit
    // beyond characters().
    EXPECT_EQ(all.size(), image.characters() + 2000);
}

// The widest line is measured in cells of the tape's grid, where a wide character takes two: the
// view's scroll width must reach the end of a line of Japanese text with few code units.
TEST(TextImage, TheWidestLineCountsCells)
{
    TextImage image;
    for (int i = 0; i < 600; ++i) {
        image.append(SharedText(u"+ 1.000,00 twelve"));
    }
    // "+ 1.000,00 twelve" has 17 code units and 17 cells. Every line is the same, so the width is
    // 17.
    EXPECT_EQ(image.longestWidth(), 17);
    image.set(300, SharedText(u"\u65E5\u672C\u8A9E\u65E5\u672C\u8A9E\u65E5\u672C\u8A9E")); // 9 units, 18 cells
    EXPECT_EQ(image.longestWidth(), 18);
    EXPECT_EQ(image.longestLine(), 300);
    image.insert(
        10,
        SharedText(u"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301")); // 20 units, 10 cells
    EXPECT_EQ(image.longestLine(), 301);
    // Overwriting the widest line forces a new search for the maximum, which falls back to 17.
    image.set(301, SharedText(u"short"));
    EXPECT_EQ(image.longestWidth(), 17);
    // Nine surrogate pairs take 18 code units and, at two cells each, 18 cells.
    image.append(
        SharedText(u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"));
    EXPECT_EQ(image.longestWidth(), 18);
    image.erase(image.lineCount() - 1);
    EXPECT_EQ(image.longestWidth(), 17);
    // Every remaining line is 17 cells wide. The expected index 0 shows that the lowest index wins
    // among equal widths.
    EXPECT_EQ(image.longestLine(), 0);
}

TEST(TextImage, CopiesAreIndependent)
{
    TextImage image;
    for (int i = 0; i < 1000; ++i) {
        image.insert(i, SharedText(number(i)));
    }
    // The copy is taken before the changes below. None of them may show through in it.
    const TextImage copy = image;
    image.set(500, SharedText(u"changed"));
    image.erase(0);
    EXPECT_EQ(copy.line(500), u"500");
    EXPECT_EQ(copy.line(0), u"0");
    EXPECT_EQ(image.line(499), u"changed");
    EXPECT_EQ(copy.lineCount(), 1000);
}

TEST(TextImage, FindsTheLinesTwoImagesHaveInCommon)
{
    TextImage base;
    for (int i = 0; i < 2000; ++i) {
        base.append(SharedText(number(i)));
    }
    struct Case {
        const char *what;
        void (*change)(TextImage &);
        std::int32_t prefix;
        std::int32_t suffix;
    };
    const Case cases[] = {
        {"nothing changed", [](TextImage &) {}, 2000, 0},
        {"one line changed", [](TextImage &i) { i.set(700, SharedText(u"x")); }, 700, 1299},
        {"the same text again", [](TextImage &i) { i.set(700, SharedText(u"700")); }, 2000, 0},
        {"a line inserted", [](TextImage &i) { i.insert(300, SharedText(u"new")); }, 300, 1700},
        {"a line erased", [](TextImage &i) { i.erase(1999); }, 1999, 0},
        {"first and last changed",
         [](TextImage &i) {
             i.set(0, SharedText(u"a"));
             i.set(1999, SharedText(u"b"));
         },
         0, 0},
        {"many lines inserted in one chunk",
         [](TextImage &i) {
             for (int k = 0; k < 600; ++k) {
                 i.insert(10, SharedText(u"n"));
             }
         },
         10, 1990},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TextImage changed = base;
        c.change(changed);
        // Both helpers are also called with their arguments swapped, and each must give the same
        // count either way.
        const std::int32_t prefix = TextImage::commonPrefix(base, changed);
        EXPECT_EQ(prefix, c.prefix);
        EXPECT_EQ(TextImage::commonPrefix(changed, base), prefix);
        // The limit keeps the suffix from reaching into the prefix. With nothing changed, the
        // prefix is 2000 and the limit is 0, so the suffix is 0. For one line set at 700, the
        // limit is 1300 and the suffix is the 1299 lines after it.
        const std::int32_t limit = std::min(base.lineCount(), changed.lineCount()) - prefix;
        EXPECT_EQ(TextImage::commonSuffix(base, changed, limit), c.suffix);
        EXPECT_EQ(TextImage::commonSuffix(changed, base, limit), c.suffix);
    }
    // Images built apart compare by their texts.
    TextImage apart;
    for (int i = 0; i < 2000; ++i) {
        apart.append(SharedText(number(i == 1500 ? -1 : i)));
    }
    EXPECT_EQ(TextImage::commonPrefix(base, apart), 1500);
    EXPECT_EQ(TextImage::commonSuffix(base, apart, 500), 499);
}

TEST(TextImage, FollowsTheTape)
{
    TapeCalculator tape(u',', u'.', true, false);
    tape.setText(u"+ 1\n+ 2\n---------------\n+ 0\nsome text");
    tape.lineAt(1)->setText(u"+ 22");
    tape.recalculateAround(1);
    tape.removeLine(4);
    tape.insertLineWithText(0, u"Title");
    // After these edits the image is compared with the tape's own line texts one by one.
    const TextImage &image = tape.image();
    ASSERT_EQ(image.lineCount(), tape.lineCount());
    for (std::int32_t k = 0; k < tape.lineCount(); ++k) {
        EXPECT_EQ(image.line(k), tape.lineAt(k)->text()) << k;
    }
    EXPECT_EQ(tape.longestLine(), tape.lineAt(1));
}

} // namespace
} // namespace tallix
