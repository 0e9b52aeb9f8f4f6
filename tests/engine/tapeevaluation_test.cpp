// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "support/tapetestutil.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tallix {
namespace {

using test::narrow;
using test::TestTape;

// A tape whose last line receives the block's result, with that result's expected value and error,
// and optionally one other line's expected error.
struct BlockCase {
    const char *name;
    std::vector<std::u16string_view> lines; // the tape; the last line receives the result
    const char *result;                     // value of the last line
    LineError resultError;
    std::int32_t errorLine; // a line whose error is checked, -1 for none
    LineError error;
};

class Blocks : public ::testing::TestWithParam<BlockCase>
{
};

// Each case is loaded whole. Where a case has more than one divider, the last result continues the
// one above it, so in 'chained subtotals' 189.50 + 33.70 = 223.20.
TEST_P(Blocks, ResultBelowTheDivider)
{
    const BlockCase &c = GetParam();
    TestTape tape;
    tape.load(c.lines);
    const TapeLine &last = *tape.lineAt(tape.lineCount() - 1);
    // The value and error of the last line are always checked; when errorLine is set, that line's
    // own error is checked as well.
    EXPECT_EQ(last.value().toScientificString(), c.result) << c.name << ": " << tape.lineText(tape.lineCount() - 1);
    EXPECT_EQ(last.error(), c.resultError) << c.name;
    if (c.errorLine >= 0) {
        EXPECT_EQ(tape.lineAt(c.errorLine)->error(), c.error) << c.name;
    }
}

// Lines combine with precedence: 2 + 3 * 4 = 14, and the eight-line case is 2 + 3 * 4 ^ 2 - 1 / 2
// = 49.50. A percent line after '+' or '-' works on the value so far: 1296 + 19% = 1296 * 1.19 =
// 1542.24, and 100 - 10% = 90. After '*' or '/', the percent is used as a fraction, giving 19 and
// 200. Compound interest is 100 * 1.035^10 = 141.06. A failed calculation leaves 0.00 with
// InvalidCalculation on the result and its own error on the line that caused it.
const BlockCase blockCases[] = {
    {"subtraction", {u"+ 255,50", u"- 66,00", u"-----------", u"+ 0"}, "189.50", LineError::None, -1, {}},
    {"precedence", {u"+ 2", u"+ 3", u"* 4", u"-----------", u"+ 0"}, "14.00", LineError::None, -1, {}},
    {"percent add", {u"+ 1.296,00", u"+ 19,00%", u"-----------", u"+ 0"}, "1542.24", LineError::None, -1, {}},
    {"percent subtract", {u"+ 100", u"- 10%", u"-----------", u"+ 0"}, "90.00", LineError::None, -1, {}},
    {"percent multiply", {u"+ 100", u"* 19%", u"-----------", u"+ 0"}, "19.00", LineError::None, -1, {}},
    {"percent divide", {u"+ 100", u"/ 50%", u"-----------", u"+ 0"}, "200.00", LineError::None, -1, {}},
    {"percent before a stronger operator",
     {u"+ 100", u"+ 19%", u"* 2", u"-----------", u"+ 0"},
     "0.00",
     LineError::InvalidCalculation,
     1,
     LineError::PercentPrecedence},
    {"percent first",
     {u"+ 19%", u"+ 5", u"-----------", u"+ 0"},
     "0.00",
     LineError::InvalidCalculation,
     0,
     LineError::PercentWithoutValue},
    {"starts with times",
     {u"* 5", u"+ 5", u"-----------", u"+ 0"},
     "0.00",
     LineError::InvalidCalculation,
     0,
     LineError::CalculationStart},
    {"times second is fine", {u"+ 5", u"* 5", u"-----------", u"+ 0"}, "25.00", LineError::None, 1, LineError::None},
    {"minus first", {u"- 5", u"+ 1", u"-----------", u"+ 0"}, "-4.00", LineError::None, -1, {}},
    {"negative result", {u"+ 5", u"- 8", u"-----------", u"+ 8"}, "-3.00", LineError::None, -1, {}},
    {"division by zero",
     {u"+ 5", u"/ 0", u"-----------", u"+ 0"},
     "0.00",
     LineError::InvalidCalculation,
     1,
     LineError::DivisionByZero},
    {"chained subtotals",
     {u"+ 255,50", u"- 66,00", u"-----------", u"+ 0", u"+ 33,70 This is an example comment", u"-----------", u"+ 0"},
     "223.20",
     LineError::None,
     -1,
     {}},
    {"subtotal continued with minus",
     {u"+ 4", u"+ 6", u"-----", u"+ 0", u"- 5", u"-----", u"+ 0"},
     "5.00",
     LineError::None,
     -1,
     {}},
    {"compound interest",
     {u"InterestRate = 3,5", u"Years = 10", u"Factor = (1 + InterestRate/100) ^ Years", u"+ 100,00", u"* Factor",
      u"-----------", u"+ 0"},
     "141.06",
     LineError::None,
     -1,
     {}},
    {"named operands",
     {u"Items = 3", u"Price = 2,50", u"+ Items", u"* Price", u"-----", u"+ 0"},
     "7.50",
     LineError::None,
     -1,
     {}},
    {"precedence over many lines",
     {u"+ 2", u"+ 3", u"* 4", u"^ 2", u"- 1", u"/ 2", u"-----", u"+ 0"},
     "49.50",
     LineError::None,
     -1,
     {}},
    {"percent operand before a weaker operator",
     {u"+ 100", u"* 50%", u"+ 1", u"-----", u"+ 0"},
     "51.00",
     LineError::None,
     -1,
     {}},
    {"a calculation failing on one line marks no division by zero on another",
     {u"+ 5", u"/ 0", u"+ 100", u"+ 19%", u"* 2", u"-----", u"+ 0"},
     "0.00",
     LineError::InvalidCalculation,
     1,
     LineError::None},
    {"division by zero stops the calculation",
     {u"+ 5", u"/ 0", u"+ 100", u"+ 10%", u"-----", u"+ 0"},
     "0.00",
     LineError::InvalidCalculation,
     1,
     LineError::DivisionByZero},
};

// gtest names may hold only letters, digits and underscores, so every other character of a case
// name becomes '_'. The cast to unsigned char keeps isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Tapes, Blocks, ::testing::ValuesIn(blockCases), [](const auto &testInfo) {
    std::string name = testInfo.param.name;
    for (char &ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
});

// A result line's operator is its sign: 5 - 8 is written as ' -          3,00'. After the entry at
// index 1 becomes '- 1', the same line is rewritten as a '+' line holding 4,00.
TEST(TapeEvaluation, ResultLineShowsSignAsOperator)
{
    TestTape tape;
    tape.load({u"+ 5", u"- 8", u"-----", u"+ 8"});
    EXPECT_EQ(tape.lineAt(3)->text(), u" -          3,00");
    EXPECT_EQ(tape.lineAt(3)->operatorChar(), u'-');
    tape.edit(1, u"- 1");
    EXPECT_EQ(tape.lineAt(3)->text(), u" +          4,00");
    EXPECT_EQ(tape.lineAt(3)->value().toScientificString(), "4.00");
}

// Each text replaces an entry of a two-entry tape. Afterwards the line's value must match a
// default Decimal in representation, not just compare equal. '+ 7 = Seven' has no divider above
// it.
TEST(TapeEvaluation, ALineThatStopsBeingAnEntryKeepsNoValue)
{
    // As the same text read afresh: only entries and results carry a value.
    const char16_t *const texts[] = {u"Notes", u"x = 5", u"----------", u"", u"+ 7 = Seven"};
    for (const char16_t *text : texts) {
        SCOPED_TRACE(std::u16string(text).size());
        TestTape tape;
        tape.load({u"+ 2", u"+ 3"});
        tape.edit(0, text);
        EXPECT_TRUE(tape.lineAt(0)->value().sameRepresentation(Decimal()));
    }
}

TEST(TapeEvaluation, SeparateCalculationsStayApart)
{
    TestTape tape;
    // The empty line splits the tape. The entries below it form a separate open calculation, which
    // an edit above must neither rewrite nor mark with an error, while the first block becomes 10
    // + 2 = 12.
    tape.load({u"+ 1", u"+ 2", u"-----", u"+ 0", u"", u"- 5", u"* 2"});
    const std::u16string before(tape.lineAt(5)->text());
    tape.edit(0, u"+ 10");
    EXPECT_EQ(tape.lineAt(3)->value().toScientificString(), "12.00");
    EXPECT_EQ(tape.lineAt(5)->text(), before);
    EXPECT_EQ(tape.lineAt(5)->error(), LineError::None);
}

TEST(TapeEvaluation, FixedErrorsClearOnTheNextCalculation)
{
    TestTape tape;
    tape.load({u"+ 100", u"+ 19%", u"* 2", u"-----", u"+ 0"});
    ASSERT_EQ(tape.lineAt(1)->error(), LineError::PercentPrecedence);
    // Once '* 2' becomes '+ 2', the precedence error goes: 100 + 19% = 119, plus 2 is 121.
    tape.edit(2, u"+ 2");
    EXPECT_EQ(tape.lineAt(1)->error(), LineError::None);
    EXPECT_EQ(tape.lineAt(4)->error(), LineError::None);
    EXPECT_EQ(tape.lineAt(4)->value().toScientificString(), "121.00");

    tape.load({u"+ 5", u"/ 0", u"-----", u"+ 0"});
    ASSERT_EQ(tape.lineAt(1)->error(), LineError::DivisionByZero);
    // The division by zero clears the same way once the divisor changes: 5 / 2 = 2.50.
    tape.edit(1, u"/ 2");
    EXPECT_EQ(tape.lineAt(3)->value().toScientificString(), "2.50");
    EXPECT_EQ(tape.lineAt(3)->error(), LineError::None);
}

TEST(TapeEvaluation, RemovingAnEntryWritesZeroBelowTheDivider)
{
    TestTape tape;
    // With its only entry turned into a note, the block has nothing to add, and the result line is
    // written as zero rather than left at 7.
    tape.load({u"+ 7", u"-----", u"+ 7"});
    tape.lineAt(0)->setText(u"note");
    EXPECT_EQ(tape.lineAt(2)->value().toScientificString(), "0.00");
}

TEST(TapeEvaluation, EnterCompletesTheCalculation)
{
    TestTape tape;
    tape.load({u"+ 2", u"+ 3"});
    // The pending flag is set around recalculateAround, which then appends a divider and a result
    // line after the last entry: 2 + 3 gives 5,00 under ' --------------- '.
    tape.setEnterPending(true);
    tape.recalculateAround(1);
    tape.setEnterPending(false);
    ASSERT_EQ(tape.lineCount(), 4);
    EXPECT_EQ(tape.lineAt(2)->text(), u" --------------- ");
    EXPECT_EQ(tape.lineAt(3)->text(), u" +          5,00");
    EXPECT_EQ(tape.lineAt(3)->type(), LineType::NumberLine);
}

TEST(TapeEvaluation, EnterInTheMiddleLeavesRoomForTheNextCalculation)
{
    TestTape tape;
    tape.load({u"+ 2", u"+ 3", u"", u"Notes", u"More notes"});
    // With text following, the divider and result go in after the second entry and one more empty
    // line is added, so the original empty line and 'Notes' move down by three.
    tape.setEnterPending(true);
    tape.recalculateAround(1);
    tape.setEnterPending(false);
    // divider, result, and one empty line before what followed
    EXPECT_EQ(tape.lineAt(2)->type(), LineType::Divider);
    EXPECT_EQ(tape.lineAt(3)->value().toScientificString(), "5.00");
    EXPECT_EQ(tape.lineAt(4)->text(), u"");
    EXPECT_EQ(tape.lineAt(5)->text(), u"");
    EXPECT_EQ(tape.lineAt(6)->text(), u"Notes");
}

TEST(TapeEvaluation, RecalculateAllLeavesSingleLineBlocksAlone)
{
    TestTape tape;
    // A block with a single entry above the divider is left alone: the line below keeps its own
    // text '+ 99' and its value, rather than becoming 5,00.
    tape.load({u"+ 5", u"-----", u"+ 99"});
    EXPECT_EQ(tape.lineAt(2)->value().toScientificString(), "99.00");
    EXPECT_EQ(tape.lineAt(2)->text(), u"+ 99");
}

TEST(TapeEvaluation, GrandTotalAddsTheFinalResultOfEachChain)
{
    TestTape tape;
    tape.load({u"+ 1", u"+ 2", u"-----", u"+ 0",        // 3, continued below: not counted
               u"+ 4", u"-----", u"+ 0",                // 7
               u"", u"+ 10", u"+ 10", u"-----", u"+ 0", // 20
               u"", u"+ 5", u"/ 0", u"-----", u"+ 0"}); // failed: not counted
    // Only the last result of each chain counts: 7, which already includes the 3 above it, plus
    // 20. The failed block adds nothing, so the total is 27.
    EXPECT_EQ(tape.grandTotal().toScientificString(), "27.00");
    EXPECT_EQ(tape.grandTotalText(), u"27,00");
}

// The grand total is kept as lines change: after any edit it is the sum a walk over the tape gives.
TEST(TapeEvaluation, GrandTotalKeptIsTheSumOverTheTape)
{
    // A fixed seed gives 300 tapes of 12 random lines, each then put through 30 random edits,
    // inserts, removals or full recalculations.
    std::mt19937 random(31);
    const char16_t *lines[] = {u"+ 1,25", u"- 3",     u"-----", u"+ 0",     u"",
                               u"* 2",    u"x = 4",   u"+ x",   u"+ 2 = y", u"/ 0",
                               u"text",   u"+ 0,5%",  u"+ 1E5", u"+ 7,125", u"?",
                               u"+ -2",   u"-------", u"- 0,1", u"^ 3",     u"+ 999999999999999999999999999"};
    constexpr std::size_t choices = sizeof lines / sizeof lines[0];
    for (int round = 0; round < 300; ++round) {
        TestTape tape;
        std::vector<std::u16string_view> start;
        for (int k = 0; k < 12; ++k) {
            start.push_back(lines[random() % choices]);
        }
        tape.load(start);
        for (int step = 0; step < 30; ++step) {
            // The line count is read from the tape at each step, because inserts and removals
            // change it.
            const auto at = static_cast<std::int32_t>(random() % static_cast<unsigned>(tape.lineCount()));
            switch (random() % 4) {
            case 0:
                tape.edit(at, lines[random() % choices]);
                break;
            case 1:
                tape.insertLineWithText(at, lines[random() % choices]);
                // Each change is followed by the recalculation the test pairs with it: around an
                // inserted line, and below the line above a removed one.
                tape.recalculateAround(at);
                break;
            case 2:
                tape.removeLine(at);
                tape.recalculateBelow(at - 1);
                break;
            default:
                tape.recalculateAll();
                break;
            }
            const Decimal kept = tape.grandTotal();
            const Decimal summed = tape.grandTotalRecounted();
            // NaN never equals NaN, so two NaN totals are accepted explicitly.
            ASSERT_TRUE(kept == summed || (kept.isNaN() && summed.isNaN()))
                << kept.toScientificString() << " kept, " << summed.toScientificString() << " summed";
            // The formatted texts must match too, so totals that compare equal but print
            // differently are caught.
            ASSERT_EQ(narrow(tape.formatValue(kept, false, false)), narrow(tape.formatValue(summed, false, false)));
        }
    }
}

// Within the first calculation, every caret position shows the result 3,00. The reported line is
// the caret's own line for entries, and the result at index 3 for the divider and for the empty
// line below it. For the open second calculation, the text line after it reports its last entry at
// index 6, with 5 + 6 = 11,00.
TEST(TapeEvaluation, CurrentResultFollowsTheCaret)
{
    TestTape tape;
    tape.load({u"+ 1", u"+ 2", u"-----", u"+ 0", u"", u"+ 5", u"+ 6", u"text"});
    const struct {
        std::int32_t caret;
        std::int32_t resultLine;
        const char16_t *text;
    } cases[] = {
        {0, 0, u"3,00"}, {1, 1, u"3,00"},  {2, 3, u"3,00"},  {3, 3, u"3,00"},
        {4, 3, u"3,00"}, {6, 6, u"11,00"}, {7, 6, u"11,00"},
    };
    for (const auto &c : cases) {
        tape.setCaretLine(c.caret);
        EXPECT_EQ(tape.currentResultLine(), c.resultLine) << c.caret;
        EXPECT_EQ(tape.resultTextAtCaret(), c.text) << c.caret;
    }
}

TEST(TapeEvaluation, SelectionSum)
{
    TestTape tape;
    tape.load({u"+ 10", u"- 4", u"* 2", u"+ 19%", u"-----", u"+ 0", u"text"});
    // Columns matter only on the last selected line; column 100 reaches past the end of each line
    // here.
    auto sum = [&](std::int32_t firstLine, std::int32_t firstColumn, std::int32_t lastLine, std::int32_t lastColumn) {
        SelectionRange range{firstLine, firstColumn, lastLine, lastColumn, {}};
        return tape.selectionSum(range);
    };
    // The sum reads the selected lines as one calculation: 10 - 4 = 6,00.
    EXPECT_EQ(sum(0, 0, 1, 100), u"6,00");
    EXPECT_EQ(sum(0, 0, 2, 100), u"2,00");  // one expression: 10 - 4 * 2
    EXPECT_EQ(sum(1, 0, 1, 100), u"-4,00"); // a '-' line alone
    EXPECT_EQ(sum(2, 0, 2, 100), u"");      // must start with + or -
    EXPECT_EQ(sum(3, 0, 3, 100), u"");      // a percent line needs something before it
    EXPECT_EQ(sum(0, 0, 6, 4), u"");        // a result line in the selection
    EXPECT_EQ(sum(0, 0, 2, 0), u"6,00");    // the last line at column 0 does not count
}

// The result at the caret and the sum of a selection are worked out by evaluating the lines as a
// calculation would; what that finds on the way (errors, the amounts of percent lines) must not stay
// on the lines, or a line shows an error that the same text read afresh does not have.
TEST(TapeEvaluation, QuestionsLeaveTheLinesAsTheyWere)
{
    // The tapes cover a bad start, a percent without a value, division by zero, percent
    // precedence, a start with '^' after text, an undefined name, and entries after a result.
    const std::vector<std::vector<std::u16string_view>> tapes = {
        {u"* 2"},
        {u"+ 19%"},
        {u"+ 5", u"/ 0"},
        {u"+ 100", u"+ 19%", u"* 2"},
        {u"Text", u"^ 2", u"+ 3"},
        {u"x = 4", u"+ x", u"/ 0", u"+ y"},
        {u"+ 1", u"+ 2", u"-----", u"+ 3,00", u"* 0", u"/ 0", u"- 10%"},
    };
    auto state = [](TestTape &tape) {
        std::vector<std::string> lines;
        for (std::int32_t k = 0; k < tape.lineCount(); ++k) {
            const TapeLine &line = *tape.lineAt(k);
            lines.push_back(narrow(line.text()) + " error " + std::to_string(static_cast<int>(line.error())) +
                            " value " + line.value().toScientificString());
        }
        return lines;
    };
    for (const auto &lines : tapes) {
        TestTape tape;
        tape.load(std::span(lines.data(), lines.size()));
        const std::vector<std::string> before = state(tape);
        // Kept to check that the questions also leave the grand total unchanged, down to its
        // representation.
        const Decimal total = tape.grandTotal();
        const auto n = tape.lineCount();
        // Every caret line, and every selection from first to last, is tried, each followed by a
        // full comparison of every line's text, error and value.
        for (std::int32_t caret = 0; caret < n; ++caret) {
            tape.setCaretLine(caret);
            (void)tape.resultTextAtCaret();
            EXPECT_EQ(state(tape), before) << "result at line " << caret << " of " << before.front();
        }
        for (std::int32_t first = 0; first < n; ++first) {
            for (std::int32_t last = first; last < n; ++last) {
                SelectionRange range{first, 0, last, 100, {}};
                (void)tape.selectionSum(range);
                EXPECT_EQ(state(tape), before)
                    << "sum of lines " << first << " to " << last << " of " << before.front();
            }
        }
        EXPECT_TRUE(tape.grandTotal().sameRepresentation(total));
    }
}

TEST(TapeEvaluation, SelectionOfMoreThanAHundredLinesHasNoSum)
{
    TestTape tape;
    std::vector<std::u16string> texts(101, u"+ 1");
    tape.load({});
    for (std::size_t i = 0; i < texts.size(); ++i) {
        tape.insertLineWithText(static_cast<std::int32_t>(i), texts[i]);
    }
    SelectionRange hundredAndOne{0, 0, 100, 3, {}};
    EXPECT_EQ(tape.selectionSum(hundredAndOne), u"");
    SelectionRange hundred{0, 0, 100, 0, {}};
    EXPECT_EQ(tape.selectionSum(hundred), u"100,00");
}

TEST(TapeEvaluation, LinePrecedence)
{
    TestTape tape;
    tape.load({u"+ 1", u"* 1", u"^ 1", u"5", u"x = 1", u"text"});
    // Line precedence follows the operator: '+' is 1, '*' is 2 and '^' is 3. A bare number and a
    // definition count as 1, and a text line has none, -1.
    EXPECT_EQ(tape.linePrecedence(*tape.lineAt(0)), 1);
    EXPECT_EQ(tape.linePrecedence(*tape.lineAt(1)), 2);
    EXPECT_EQ(tape.linePrecedence(*tape.lineAt(2)), 3);
    EXPECT_EQ(tape.linePrecedence(*tape.lineAt(3)), 1);
    EXPECT_EQ(tape.linePrecedence(*tape.lineAt(4)), 1);
    EXPECT_EQ(tape.linePrecedence(*tape.lineAt(5)), -1);
}

// An edit near the start of chained subtotals rewrites every result below it: each is laid out in
// its column, shows its sign as the operator and keeps its comment, whatever the rounding settings.
struct ChainCase {
    const char *name;
    std::vector<std::u16string_view> lines;
    bool roundLines;
    bool roundResults;
    // Index of the line that editText replaces.
    std::int32_t editLine;
    std::u16string_view editText;
    std::vector<std::u16string_view> expected; // the tape after the edit
    bool modified;                             // the edit left the tape modified
};

class ChainedResults : public ::testing::TestWithParam<ChainCase>
{
};

TEST_P(ChainedResults, FollowAnEdit)
{
    const ChainCase &c = GetParam();
    TestTape tape;
    tape.setRoundLines(c.roundLines);
    tape.setRoundResults(c.roundResults);
    tape.load(c.lines);
    // Cleared after loading, so isModified reports only what the edit did.
    tape.setModified(false);
    tape.edit(c.editLine, c.editText);
    ASSERT_EQ(tape.lineCount(), static_cast<std::int32_t>(c.expected.size())) << c.name;
    for (std::int32_t k = 0; k < tape.lineCount(); ++k) {
        const TapeLine &line = *tape.lineAt(k);
        EXPECT_EQ(line.text(), c.expected[static_cast<std::size_t>(k)]) << c.name << ", line " << k;
        // Every result line is parsed afresh in a tape with the same rounding settings. Matching
        // token kinds and starts show that the rewritten text is laid out exactly as parsing it
        // would lay it out.
        if (tape.isResultLine(k)) {
            // What a result line holds is what parsing its text again gives.
            TestTape fresh;
            fresh.setRoundLines(c.roundLines);
            fresh.setRoundResults(c.roundResults);
            fresh.load({line.text()});
            const TapeLine &parsed = *fresh.lineAt(0);
            ASSERT_EQ(line.tokenCount(), parsed.tokenCount()) << c.name << ", line " << k;
            for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
                EXPECT_EQ(line.tokenKind(i), parsed.tokenKind(i)) << c.name << ", line " << k << ", token " << i;
                EXPECT_EQ(line.tokenStart(i), parsed.tokenStart(i)) << c.name << ", line " << k << ", token " << i;
            }
            EXPECT_EQ(line.operatorChar(), line.value().isNegative() ? u'-' : u'+') << c.name << ", line " << k;
            // Formatting the line again must give back its current text unchanged.
            EXPECT_EQ(tape.formattedText(line, true), line.text()) << c.name << ", line " << k;
        }
    }
    EXPECT_EQ(tape.isModified(), c.modified) << c.name;
    // Compared as printed, so totals with the same value but a different representation also fail.
    EXPECT_EQ(tape.grandTotal().toScientificString(), tape.grandTotalRecounted().toScientificString()) << c.name;
}

// Results are rewritten in their column: 95 + 4 = 99 and 99 + 1 = 100 stay padded as they gain a
// digit, dividers become ' ----', and comments stay after the amount. With both rounding settings
// off, 2 / 3 prints 34 significant digits and 1 + 2 / 3 gives 1,666666666666666666666666666666667.
// With roundLines on, results show two places, 0,67 and 1,67. Editing a line to its own laid-out
// text leaves the tape unmodified.
const ChainCase chainCases[] = {
    {"results grow a digit",
     {u"+ 5", u"+ 4", u"-----", u"+ 0", u"+ 1", u"-----", u"+ 0"},
     false,
     true,
     0,
     u"+ 95",
     {u" +         95,00", u" +          4,00", u" ----", u" +         99,00", u" +          1,00", u" ----",
      u" +        100,00"},
     true},
    {"results shrink",
     {u"+ 995", u"+ 4", u"-----", u"+ 0", u"+ 1", u"-----", u"+ 0"},
     false,
     true,
     0,
     u"+ 5",
     {u" +          5,00", u" +          4,00", u" ----", u" +          9,00", u" +          1,00", u" ----",
      u" +         10,00"},
     true},
    {"result turns negative and back",
     {u"+ 5", u"- 4", u"-----", u"+ 0", u"+ 10", u"-----", u"+ 0", u"- 30", u"-----", u"+ 0"},
     false,
     true,
     1,
     u"- 6",
     {u" +          5,00", u" -          6,00", u" ----", u" -          1,00", u" +         10,00", u" ----",
      u" +          9,00", u" -         30,00", u" ----", u" -         21,00"},
     true},
    {"comment after a result",
     {u"+ 1", u"+ 2", u"-----", u"+ 0 subtotal", u"+ 4", u"-----", u"+ 0 total"},
     false,
     true,
     0,
     u"+ 1000",
     {u" +      1.000,00", u" +          2,00", u" ----", u" +      1.002,00 subtotal", u" +          4,00", u" ----",
      u" +      1.006,00 total"},
     true},
    {"results as exact as they come",
     {u"+ 1", u"/ 3", u"-----", u"+ 0", u"+ 1", u"-----", u"+ 0"},
     false,
     false,
     0,
     u"+ 2",
     {u" +          2,00", u" /          3,00", u" ----", u" +          0,6666666666666666666666666666666667",
      u" +          1,00", u" ----", u" +          1,666666666666666666666666666666667"},
     true},
    {"entries and results rounded",
     {u"+ 1", u"/ 3", u"-----", u"+ 0", u"+ 1", u"-----", u"+ 0"},
     true,
     true,
     0,
     u"+ 2",
     {u" +          2,00", u" /          3,00", u" ----", u" +          0,67", u" +          1,00", u" ----",
      u" +          1,67"},
     true},
    {"result shown rounded, written exact",
     {u"+ 1", u"/ 3", u"-----", u"+ 0", u"+ 1", u"-----", u"+ 0"},
     true,
     false,
     0,
     u" +          1,00",
     {u" +          1,00", u" /          3,00", u" ----", u" +          0,33", u" +          1,00", u" ----",
      u" +          1,33"},
     true},
    {"results that stay",
     {u"+ 5", u"+ 4", u"-----", u"+ 0", u"+ 1", u"-----", u"+ 0"},
     false,
     true,
     0,
     u" +          5,00",
     {u" +          5,00", u" +          4,00", u" ----", u" +          9,00", u" +          1,00", u" ----",
      u" +         10,00"},
     false},
};

// Case names are cleaned the same way as for Blocks.
INSTANTIATE_TEST_SUITE_P(Tapes, ChainedResults, ::testing::ValuesIn(chainCases), [](const auto &testInfo) {
    std::string name = testInfo.param.name;
    for (char &ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
});

} // namespace
} // namespace tallix
