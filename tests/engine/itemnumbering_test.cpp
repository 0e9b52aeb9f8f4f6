// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/itemnumbering.h"
#include "support/tapetestutil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallix {
namespace {

using test::TestTape;

// Lines of every kind that matter to the numbering: entries, dividers with their results, named
// results, text, empty lines and definitions.
const std::vector<std::u16string> Pieces = {
    u"+ 1", u"- 2,5", u"* 3", u"---------------", u"Title", u"", u"x = 4", u"+ 0 = Sum", u"+ x",
};

// Each step of a linear congruential generator picks one piece from bit 8 upward, because the low
// bits of such a generator repeat with short periods. The same seed always gives the same lines.
std::vector<std::u16string> randomLines(std::uint32_t seed, std::size_t count)
{
    std::vector<std::u16string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        lines.push_back(Pieces[(seed >> 8) % Pieces.size()]);
    }
    return lines;
}

// tape.load takes views; they point into lines, which outlives the call.
void load(TestTape &tape, const std::vector<std::u16string> &lines)
{
    std::vector<std::u16string_view> views(lines.begin(), lines.end());
    tape.load(views);
}

// The itemNumber of each line serves as the reference, and one ItemNumbering is reused over both
// passes so that its remembered counts are read as well as built.
TEST(ItemNumbering, GivesWhatEveryLineSaysOnRandomTapes)
{
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        TestTape tape;
        load(tape, randomLines(seed, 300));
        ItemNumbering numbering;
        // From the bottom up, then top down: both orders meet remembered counts on the way.
        for (std::int32_t i = tape.lineCount() - 1; i >= 0; --i) {
            ASSERT_EQ(numbering.itemNumber(tape, i), tape.lineAt(i)->itemNumber()) << "seed " << seed << " line " << i;
        }
        for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
            ASSERT_EQ(numbering.itemNumber(tape, i), tape.lineAt(i)->itemNumber()) << "seed " << seed << " line " << i;
        }
    }
}

TEST(ItemNumbering, ALongCalculationIsCountedFromRememberedCheckpoints)
{
    TestTape tape;
    std::vector<std::u16string> lines(2000, u"+ 1");
    load(tape, lines);
    ItemNumbering numbering;
    EXPECT_EQ(numbering.itemNumber(tape, 1999), 2000);
    EXPECT_EQ(numbering.itemNumber(tape, 1500), 1501);
    EXPECT_EQ(numbering.itemNumber(tape, 700), 701);
}

TEST(ItemNumbering, AChangedTapeIsCountedAgain)
{
    TestTape tape;
    load(tape, {u"+ 1", u"+ 2", u"+ 3", u"+ 4"});
    ItemNumbering numbering;
    EXPECT_EQ(numbering.itemNumber(tape, 3), 4);
    const std::uint64_t before = tape.generation();
    tape.edit(1, u"Text between");
    EXPECT_NE(tape.generation(), before);
    EXPECT_EQ(numbering.itemNumber(tape, 3), 2);
    tape.removeLine(1);
    EXPECT_EQ(numbering.itemNumber(tape, 2), 3);
    tape.insertLineWithText(0, u"Heading");
    EXPECT_EQ(numbering.itemNumber(tape, 3), 3);
    // A heading line has no number, and neither does an index past the end.
    EXPECT_EQ(numbering.itemNumber(tape, 0), 0);
    EXPECT_EQ(numbering.itemNumber(tape, 99), 0);
}

// Edits anywhere, each followed by numbering lines here and there: what is remembered from before an
// edit never outlives it.
TEST(ItemNumbering, StaysRightThroughEdits)
{
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        TestTape tape;
        load(tape, randomLines(seed, 600));
        ItemNumbering numbering;
        // A second generator per seed picks the probes and edits; next(n) gives a value from 0 to
        // n-1.
        std::uint32_t random = seed * 7919u;
        auto next = [&random](std::uint32_t n) {
            random = random * 1664525u + 1013904223u;
            return static_cast<std::int32_t>((random >> 8) % n);
        };
        for (int round = 0; round < 30; ++round) {
            for (int probe = 0; probe < 20; ++probe) {
                const std::int32_t line = next(static_cast<std::uint32_t>(tape.lineCount()));
                ASSERT_EQ(numbering.itemNumber(tape, line), tape.lineAt(line)->itemNumber())
                    << "seed " << seed << " round " << round << " line " << line;
            }
            const std::int32_t at = next(static_cast<std::uint32_t>(tape.lineCount()));
            // Each round edits, inserts or removes one line at a random index, after twenty probes
            // checked against the lines themselves.
            switch (next(3)) {
            case 0:
                tape.edit(at, Pieces[static_cast<std::size_t>(next(static_cast<std::uint32_t>(Pieces.size())))]);
                break;
            case 1:
                tape.insertLineWithText(at, Pieces[static_cast<std::size_t>(next(9))]);
                break;
            default:
                tape.removeLine(at);
                break;
            }
        }
    }
}

// In Desktop Calculator mode a product, quotient or power belongs to the item of the entry above it;
// a line's number is the same whether it is counted from the top or worked out on its own.
TEST(ItemNumbering, DesktopCalculatorCountsOnlyNewItems)
{
    // Each case pairs the lines with the number expected on each one; lines with 0 are skipped.
    const struct {
        std::vector<std::u16string> lines;
        std::vector<std::int32_t> numbers; // per line, 0 where no number is shown
    } cases[] = {
        {{u"+ 5", u"* 2", u"+ 3", u"/ 4", u"- 1"}, {1, 1, 2, 2, 3}},
        {{u"* 2", u"+ 3", u"* 4"}, {1, 2, 2}},
        {{u"^ 2", u"* 3", u"- 4"}, {1, 1, 2}},
        {{u"+ 1", u"* 2", u"---------------", u"+ 2", u"* 3", u"+ 4"}, {1, 1, 0, 0, 1, 2}},
        {{u"Title", u"* 2", u"+ 3", u"", u"+ 1", u"* 2"}, {0, 1, 2, 0, 1, 1}},
    };
    for (const auto &c : cases) {
        TestTape tape;
        load(tape, c.lines);
        tape.setTextMode(TextMode::DesktopCalculator);
        ItemNumbering numbering;
        // Counted bottom-up, so the lowest line is worked out before anything is remembered for
        // the lines above it.
        for (std::int32_t i = tape.lineCount() - 1; i >= 0; --i) {
            if (c.numbers[static_cast<std::size_t>(i)] == 0) {
                continue;
            }
            EXPECT_EQ(numbering.itemNumber(tape, i), c.numbers[static_cast<std::size_t>(i)])
                << test::narrow(c.lines.front()) << " line " << i;
            EXPECT_EQ(tape.lineAt(i)->itemNumber(), c.numbers[static_cast<std::size_t>(i)])
                << test::narrow(c.lines.front()) << " line " << i;
        }
    }
}

// A long calculation whose first entry multiplies: the remembered counts carry the first entry's one.
TEST(ItemNumbering, ALongDesktopCalculationIsCountedFromRememberedCheckpoints)
{
    TestTape tape;
    std::vector<std::u16string> lines;
    for (int i = 0; i < 2000; ++i) {
        lines.push_back(i % 2 == 0 ? u"* 2" : u"+ 1");
    }
    load(tape, lines);
    tape.setTextMode(TextMode::DesktopCalculator);
    ItemNumbering numbering;
    // The lines are asked in mixed order so that later answers start from counts remembered at
    // other lines.
    for (const std::int32_t line : {1500, 1999, 700, 512, 0}) {
        EXPECT_EQ(numbering.itemNumber(tape, line), (line + 1) / 2 + 1) << line;
    }
}

// The numbers follow the mode: what was remembered in one mode is not given in the other.
TEST(ItemNumbering, FollowsAChangeOfMode)
{
    TestTape tape;
    load(tape, {u"+ 5", u"* 2", u"+ 3", u"/ 4"});
    ItemNumbering numbering;
    EXPECT_EQ(numbering.itemNumber(tape, 3), 4);
    const std::uint64_t before = tape.generation();
    tape.setTextMode(TextMode::DesktopCalculator);
    EXPECT_EQ(tape.firstChangeSince(before), 0);
    EXPECT_EQ(numbering.itemNumber(tape, 3), 2);
    EXPECT_EQ(numbering.itemNumber(tape, 1), 1);
    tape.setTextMode(TextMode::Calculator);
    EXPECT_EQ(numbering.itemNumber(tape, 3), 4);
}

TEST(ItemNumbering, GivesWhatEveryLineSaysInDesktopCalculatorMode)
{
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        TestTape tape;
        load(tape, randomLines(seed, 600));
        tape.setTextMode(TextMode::DesktopCalculator);
        ItemNumbering numbering;
        for (std::int32_t i = tape.lineCount() - 1; i >= 0; --i) {
            ASSERT_EQ(numbering.itemNumber(tape, i), tape.lineAt(i)->itemNumber()) << "seed " << seed << " line " << i;
        }
        for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
            ASSERT_EQ(numbering.itemNumber(tape, i), tape.lineAt(i)->itemNumber()) << "seed " << seed << " line " << i;
        }
    }
}

TEST(TapeGeneration, TellsTheFirstChangedLine)
{
    TestTape tape;
    load(tape, {u"Title", u"+ 1", u"+ 2", u"Notes", u"More notes", u"+ 3"});
    const std::uint64_t start = tape.generation();
    // With no change since a generation the answer is INT32_MAX.
    EXPECT_EQ(tape.firstChangeSince(start), INT32_MAX);
    tape.edit(4, u"Other notes");
    EXPECT_EQ(tape.firstChangeSince(start), 4);
    const std::uint64_t afterEdit = tape.generation();
    tape.insertLineWithText(2, u"Inserted");
    EXPECT_EQ(tape.firstChangeSince(afterEdit), 2);
    // Since start both the edit at 4 and the insert at 2 happened; the earlier line, 2, is
    // reported.
    EXPECT_EQ(tape.firstChangeSince(start), 2);
    const std::uint64_t afterInsert = tape.generation();
    tape.removeLine(5);
    EXPECT_EQ(tape.firstChangeSince(afterInsert), 5);
    // Too many changes to remember: everything may have changed.
    const std::uint64_t before = tape.generation();
    for (int i = 0; i < 100; ++i) {
        tape.edit(4, i % 2 == 0 ? u"even" : u"odd");
    }
    EXPECT_EQ(tape.firstChangeSince(before), 0);
}

TEST(ItemNumbering, ReadingTheTapeLeavesItsGenerationAlone)
{
    TestTape tape;
    load(tape, {u"+ 1", u"+ 2", u"---------------", u"+ 0"});
    const std::uint64_t before = tape.generation();
    ItemNumbering numbering;
    // Numbering a line and reading its own itemNumber must both leave the generation unchanged.
    numbering.itemNumber(tape, 3);
    (void)tape.lineAt(3)->itemNumber();
    EXPECT_EQ(tape.generation(), before);
}

} // namespace
} // namespace tallix
