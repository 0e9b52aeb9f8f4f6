// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/invariants.h"
#include "document/tapecalculator.h"
#include "support/tapetestutil.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace tallix {
namespace {

using test::narrow;

class TapeModel : public ::testing::Test
{
protected:
    TapeCalculator m_tape{u',', u'.', true, false};

    std::vector<std::u16string> lines() const
    {
        std::vector<std::u16string> out;
        for (std::int32_t i = 0; i < m_tape.lineCount(); ++i) {
            out.emplace_back(m_tape.lineAt(i)->text());
        }
        return out;
    }
};

TEST_F(TapeModel, StartsWithOneEmptyLineAndDefaults)
{
    EXPECT_EQ(m_tape.lineCount(), 1);
    EXPECT_TRUE(m_tape.isEmpty());
    EXPECT_EQ(m_tape.caret(), (TapePosition{0, 0}));
    EXPECT_EQ(m_tape.settings().decimals, 2);
    EXPECT_EQ(m_tape.settings().feed, 10);
    EXPECT_EQ(m_tape.settings().textMode, TextMode::Calculator);
    EXPECT_EQ(m_tape.settings().inputStyle, InputStyle::Standard);
    EXPECT_FALSE(m_tape.settings().roundLines);
    EXPECT_TRUE(m_tape.settings().roundResults);
    EXPECT_FALSE(m_tape.hasSelection());
}

TEST(TapeModelConstruction, NoBreakSpacesAsThousandsSeparatorBecomeSpaces)
{
    for (char16_t c : {u'\u00A0', u'\u202F'}) {
        TapeCalculator tape(u',', c, true, false);
        EXPECT_EQ(tape.settings().thousandsSeparator, u' ');
        tape.setThousandsSeparator(c);
        EXPECT_EQ(tape.settings().thousandsSeparator, u' ');
    }
}

TEST(TapeModelConstruction, EngineTablesLiveWhileATapeLives)
{
    EXPECT_EQ(TapeCalculator::liveCount(), 0);
    {
        auto first = std::make_unique<TapeCalculator>(u'.', u',', true, false);
        auto second = std::make_unique<TapeCalculator>(u'.', u',', true, false);
        EXPECT_EQ(TapeCalculator::liveCount(), 2);
        EXPECT_TRUE(EngineTables::built());
        first.reset();
        EXPECT_TRUE(EngineTables::built());
    }
    EXPECT_EQ(TapeCalculator::liveCount(), 0);
    EXPECT_FALSE(EngineTables::built());
}

TEST_F(TapeModel, DecimalsAndDividers)
{
    m_tape.setDecimals(31);
    EXPECT_EQ(m_tape.settings().decimals, 2);
    m_tape.setDecimals(30);
    EXPECT_EQ(m_tape.settings().decimals, 30);
    m_tape.setDecimals(2);
    EXPECT_EQ(m_tape.spacedDividerText(), u" " + std::u16string(15, u'-') + u" ");

    m_tape.setText(u"+ 1\n+ 2\n ---------------\n+ 0\n\n ====================");
    m_tape.restoreDecimals(4);
    EXPECT_EQ(m_tape.lineAt(2)->text(), u" " + std::u16string(17, u'-'));
    EXPECT_EQ(m_tape.spacedDividerText(), u" " + std::u16string(17, u'-') + u" ");
}

TEST_F(TapeModel, SetTextSplitsAtEveryKindOfLineBreak)
{
    m_tape.setText(u"a\r\nb\n\rc\r\rd");
    EXPECT_EQ(lines(), (std::vector<std::u16string>{u"a", u"b", u"c", u"", u"d"}));
    EXPECT_EQ(m_tape.caret(), (TapePosition{0, 0}));
    EXPECT_EQ(m_tape.text(u"\n"), u"a\nb\nc\n\nd");
}

TEST_F(TapeModel, SetTextRecalculates)
{
    m_tape.setText(u"+ 255,50\n- 66,00\n-----------\n+ 0\n");
    EXPECT_EQ(m_tape.lineAt(3)->text(), u" +        189,50");
    EXPECT_EQ(m_tape.grandTotalText(), u"189,50");
}

TEST_F(TapeModel, TabsFillToTheNextStopOfTheInsertedPiece)
{
    m_tape.setCalculating(false);
    m_tape.insertRawText(u"x\ty");
    EXPECT_EQ(m_tape.lineAt(0)->text(), u"x   y");
    m_tape.setText(u"ab");
    m_tape.setCaret(0, 2);
    m_tape.insertRawText(u"x\ty");
    EXPECT_EQ(m_tape.lineAt(0)->text(), u"abx   y");
    EXPECT_EQ(m_tape.caretLineOffset(), 7);
}

TEST_F(TapeModel, RawTextSplitsTheCaretLine)
{
    m_tape.setText(u"hello world");
    m_tape.setCaret(0, 5);
    m_tape.insertRawText(u", big\nnew");
    EXPECT_EQ(lines(), (std::vector<std::u16string>{u"hello, big", u"new world"}));
    EXPECT_EQ(m_tape.caret(), (TapePosition{1, 3}));
}

TEST_F(TapeModel, SetCaretCanGrowTheTape)
{
    m_tape.setText(u"one\ntwo");
    m_tape.setCaret(5, 3, true);
    EXPECT_EQ(m_tape.lineCount(), 6);
    EXPECT_EQ(m_tape.caret(), (TapePosition{5, 0}));
    m_tape.setCaret(99, 2, false);
    EXPECT_EQ(m_tape.caret(), (TapePosition{5, 0}));
    m_tape.setCaret(0, 2147483647);
    EXPECT_EQ(m_tape.caret(), (TapePosition{0, 3}));
}

TEST_F(TapeModel, CaretMovesStopAtTheEnds)
{
    m_tape.setText(u"ab\ncd");
    m_tape.setCaret(0, 0);
    m_tape.moveCaretLeft();
    EXPECT_EQ(m_tape.caret(), (TapePosition{0, 0}));
    m_tape.setCaret(1, 2);
    m_tape.moveCaretRight();
    EXPECT_EQ(m_tape.caret(), (TapePosition{1, 2}));
    m_tape.moveCaretLeft();
    m_tape.moveCaretLeft();
    m_tape.moveCaretLeft();
    EXPECT_EQ(m_tape.caret(), (TapePosition{0, 2}));
    m_tape.moveCaretRight();
    EXPECT_EQ(m_tape.caret(), (TapePosition{1, 0}));
    m_tape.moveCaretUp(5);
    EXPECT_EQ(m_tape.caret(), (TapePosition{0, 0}));
    m_tape.moveCaretDown(5);
    EXPECT_EQ(m_tape.caret(), (TapePosition{1, 0}));
}

TEST_F(TapeModel, WordMovement)
{
    m_tape.setCalculating(false);
    m_tape.setText(u"12,50 + abc");
    m_tape.setCaret(0, 11);
    std::vector<std::int32_t> stops;
    for (int i = 0; i < 5; ++i) {
        m_tape.moveWordLeft();
        stops.push_back(m_tape.caretLineOffset());
    }
    EXPECT_EQ(stops, (std::vector<std::int32_t>{8, 6, 3, 2, 0}));
    stops.clear();
    for (int i = 0; i < 5; ++i) {
        m_tape.moveWordRight();
        stops.push_back(m_tape.caretLineOffset());
    }
    EXPECT_EQ(stops, (std::vector<std::int32_t>{2, 3, 6, 8, 11}));
}

TEST_F(TapeModel, SnapCaretOutOfThePadding)
{
    m_tape.setText(u" +          5,00");
    m_tape.setCaret(0, 4);
    m_tape.snapCaretToToken();
    EXPECT_EQ(m_tape.caretLineOffset(), 2);
    m_tape.setCaret(0, 10);
    m_tape.snapCaretToToken();
    EXPECT_EQ(m_tape.caretLineOffset(), 12);
}

TEST_F(TapeModel, DoubleClickSelectsTheToken)
{
    m_tape.setText(u" +          5,00 apples");
    m_tape.setCaret(0, 13);
    ASSERT_TRUE(m_tape.selectTokenAtCaret());
    EXPECT_EQ(m_tape.selectedText(u"\r\n"), u"5,00");
    EXPECT_EQ(m_tape.caretLineOffset(), 16);
    m_tape.setCaret(0, 4); // in the left half of the padding: the operator
    m_tape.selectTokenAtCaret();
    EXPECT_EQ(m_tape.selectedText(u"\r\n"), u"+");
    m_tape.setCaret(0, 9); // in the right half: the number
    m_tape.selectTokenAtCaret();
    EXPECT_EQ(m_tape.selectedText(u"\r\n"), u"5,00");
    m_tape.setCaret(0, 100); // at the end: the last token
    m_tape.selectTokenAtCaret();
    EXPECT_EQ(m_tape.selectedText(u"\r\n"), u"apples");
}

TEST_F(TapeModel, SelectedTextAcrossLines)
{
    m_tape.setCalculating(false);
    m_tape.setText(u"first\nsecond\nthird");
    m_tape.setSelection({2, 2}, {0, 3});
    EXPECT_EQ(m_tape.selectedText(u"\r\n"), u"st\r\nsecond\r\nth");
    const SelectionRange range = m_tape.selectionRange();
    EXPECT_EQ(range.firstLine, 0);
    EXPECT_EQ(range.firstColumn, 3);
    EXPECT_EQ(range.lastLine, 2);
    m_tape.selectAll();
    EXPECT_EQ(m_tape.selectedText(u"\n"), u"first\nsecond\nthird");
    m_tape.clearSelection();
    EXPECT_FALSE(m_tape.hasSelection());
    EXPECT_EQ(m_tape.selectedText(u"\n"), u"");
}

TEST_F(TapeModel, ProtectionOfDividersAndResults)
{
    m_tape.setText(u"+ 1\n+ 2\n----------\n+ 0\nnote");
    EXPECT_EQ(m_tape.lineAt(3)->text(), u" +          3,00");
    EXPECT_EQ(m_tape.protectedWidth(2), 16);
    EXPECT_EQ(m_tape.protectedWidth(3), 16); // operator, padding and number, plus one
    EXPECT_EQ(m_tape.protectedWidth(4), 0);
    EXPECT_TRUE(m_tape.isProtected(3, 16));
    EXPECT_FALSE(m_tape.isProtected(3, 17));
    EXPECT_TRUE(m_tape.isProtected(2, 0));
    EXPECT_FALSE(m_tape.isProtected(0, 0));
    EXPECT_TRUE(m_tape.belongsToCalculation(0));
    EXPECT_FALSE(m_tape.belongsToCalculation(3));
    EXPECT_FALSE(m_tape.belongsToCalculation(4));
}

TEST_F(TapeModel, ReplaceSeparatorsSwapsOnlyNumbersAndHints)
{
    m_tape.setText(u"+ 1.296,00 a.b,c\n+ 19%\n---------------\n+ 0");
    m_tape.replaceSeparators(u'.', u',');
    EXPECT_EQ(m_tape.lineAt(0)->text(), u" +      1,296.00 a.b,c");
    EXPECT_EQ(m_tape.lineAt(1)->text(), u" +         19.00% | 246.24 ");
    EXPECT_EQ(m_tape.lineAt(3)->text(), u" +      1,542.24");
    EXPECT_EQ(m_tape.settings().decimalSeparator, u'.');
    EXPECT_EQ(m_tape.settings().thousandsSeparator, u',');
}

TEST_F(TapeModel, TextEditorModeDropsTheCalculation)
{
    m_tape.setText(u"a = 1\n+ 5\n+ 5\n-----\n+ 0");
    m_tape.setCalculating(false);
    EXPECT_EQ(m_tape.variables().size(), 0u);
    EXPECT_EQ(m_tape.lineAt(0)->type(), LineType::TextLine);
    EXPECT_EQ(m_tape.lineAt(1)->tokenCount(), 1);
    m_tape.setCalculating(true);
    EXPECT_NE(m_tape.findVariable(u"a"), nullptr);
    EXPECT_EQ(m_tape.lineAt(4)->value().toScientificString(), "10.00");
}

TEST_F(TapeModel, ShortcutSlotsSurviveAReparse)
{
    m_tape.setText(u"a = 1\nb = 2\nc = 3");
    m_tape.findVariable(u"c")->shortcutSlot = 10;
    m_tape.reformatAll();
    ASSERT_NE(m_tape.findVariable(u"c"), nullptr);
    EXPECT_EQ(m_tape.findVariable(u"c")->shortcutSlot, 10);
    EXPECT_EQ(m_tape.findVariable(u"a")->shortcutSlot, 1);
    EXPECT_EQ(m_tape.findVariable(u"b")->shortcutSlot, 2);
}

TEST_F(TapeModel, ShortcutSlotsGoInNameOrderAndRememberedOnesWin)
{
    // Twelve variables for ten shortcuts: the first ten by name get them; a remembered shortcut is
    // given back to its variable and taken from the one that had it.
    m_tape.setText(u"v12 = 12\nv11 = 11\nv10 = 10\nv09 = 9\nv08 = 8\nv07 = 7\nv06 = 6\nv05 = 5\nv04 = 4\n"
                   u"v03 = 3\nv02 = 2\nv01 = 1");
    m_tape.findVariable(u"v03")->shortcutSlot = 1;
    m_tape.findVariable(u"v12")->shortcutSlot = 5;
    m_tape.findVariable(u"v01")->shortcutSlot = 0;
    m_tape.findVariable(u"v05")->shortcutSlot = 0;
    m_tape.reformatAll();
    const struct {
        const char16_t *name;
        std::int32_t slot;
    } expected[] = {{u"v01", 0}, {u"v02", 2}, {u"v03", 1}, {u"v04", 4},  {u"v05", 0}, {u"v06", 6},
                    {u"v07", 7}, {u"v08", 8}, {u"v09", 9}, {u"v10", 10}, {u"v11", 0}, {u"v12", 5}};
    for (const auto &e : expected) {
        const Variable *v = m_tape.findVariable(e.name);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->shortcutSlot, e.slot) << std::string(e.name, e.name + 3);
    }
}

TEST_F(TapeModel, LongestLineAndClear)
{
    m_tape.setCalculating(false);
    m_tape.setText(u"ab\nabcd\nwxyz\na");
    EXPECT_EQ(m_tape.longestLine(), m_tape.lineAt(1));
    m_tape.clear(true);
    EXPECT_TRUE(m_tape.isEmpty());
    EXPECT_EQ(m_tape.caret(), (TapePosition{0, 0}));
}

TEST_F(TapeModel, RemovingADefinitionLineRemovesItsVariable)
{
    m_tape.setText(u"x = 2\n+ x\n+ 1\n-----\n+ 0");
    ASSERT_NE(m_tape.findVariable(u"x"), nullptr);
    m_tape.removeLine(0);
    EXPECT_EQ(m_tape.findVariable(u"x"), nullptr);
    EXPECT_EQ(m_tape.lineAt(0)->error(), LineError::VariableUndefined);
}

TEST(TapeModelVariables, ANameReusedBelowItsStaleReferenceEndsPropagation)
{
    // x1 goes, then a clash renames the last line to x1, defined below the line that still names it:
    // x1 and x2 fed each other for ever.
    TapeCalculator tape(u'.', u',', false, false);
    tape.setRoundLines(true);
    tape.setDecimals(0);
    tape.setText(u"x=5\nx\u3020=5\nx=x+1\nx=x");
    ASSERT_EQ(tape.lineAt(2)->text(), u"x2=x1+1");
    tape.lineAt(0)->deleteText(0, 1);
    tape.lineAt(1)->deleteText(1, 1);
    EXPECT_EQ(tape.lineAt(3)->text(), u"x1=x2");
    ASSERT_NE(tape.findVariable(u"x2"), nullptr);
    EXPECT_FALSE(tape.findVariable(u"x2")->valid); // x1 below is not its x1
    EXPECT_EQ(tape.findVariable(u"x")->value.toScientificString(), "5");
}

TEST(TapeModelVariables, ADefinitionUndoneWhileItsReferencesAreRenamed)
{
    // Each line typed again and its first character deleted, as an editor would: renaming the references
    // of a clash parsed this definition again and took its variable away under it.
    TapeCalculator tape(u',', u'.', false, false);
    tape.setDecimals(0);
    tape.setText(u"\nx=0\nx=x\nx=x2");
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        const std::u16string text(tape.lineAt(i)->text());
        tape.setCaret(i, 0);
        tape.lineAt(i)->setText(text);
        tape.setEnterPending((i & 1) != 0);
        tape.recalculateAround(i);
        tape.setEnterPending(false);
        tape.lineAt(i)->deleteText(i % 7, 1);
        const std::string broken = checkInvariants(tape);
        ASSERT_TRUE(broken.empty()) << "after line " << i << ": " << broken;
    }
}

TEST_F(TapeModel, RemovingTheLastLineLeavesAnEmptyTape)
{
    m_tape.setText(u"+ 5");
    m_tape.removeLine(0);
    m_tape.removeLine(7);
    EXPECT_TRUE(m_tape.isEmpty());
    EXPECT_EQ(m_tape.caret(), (TapePosition{0, 0}));
    m_tape.moveCaretRight();
    m_tape.moveWordLeft();
    EXPECT_EQ(m_tape.caret(), (TapePosition{0, 0}));
}

TEST(MemoryRegister, SharedAndStartsAtZero)
{
    EXPECT_TRUE(memoryValue().isZero());
    memoryValue() = Decimal::fromInt(5);
    EXPECT_EQ(memoryValue().toScientificString(), "5");
    memoryValue() = Decimal();
}

// A new grouping lays each line out when it is first read. Whatever is read first (a window's lines,
// a slice from the top, the whole text), the tape must end as laying out the whole tape at once
// leaves it: texts, tokens, errors and caret, and the same values (a value read again from its
// laid-out text may carry more trailing zeros, which nothing shows).
std::string describeTape(TapeCalculator &tape)
{
    std::string out = "caret " + std::to_string(tape.caret().line) + ":" + std::to_string(tape.caret().offset) + "\n";
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        const TapeLine &line = *tape.lineAt(i);
        out += narrow(line.text()) + " |";
        for (std::int32_t t = 0; t < line.tokenCount(); ++t) {
            if (!line.tokenText(t).empty()) { // an empty padding token or none: the same
                out +=
                    ' ' + std::string(1, test::kindLetter(line.tokenKind(t))) + "'" + narrow(line.tokenText(t)) + "'";
            }
        }
        out += " e" + std::to_string(static_cast<int>(line.error())) + "\n";
    }
    return out;
}

std::string differentValues(TapeCalculator &one, TapeCalculator &two)
{
    for (std::int32_t i = 0; i < one.lineCount() && i < two.lineCount(); ++i) {
        const TapeLine &a = *one.lineAt(i);
        const TapeLine &b = *two.lineAt(i);
        const bool bothUndefined = a.value().isNaN() && b.value().isNaN();
        if (!bothUndefined && a.value() != b.value()) {
            return "line " + std::to_string(i) + ": " + a.value().toScientificString() + " against " +
                   b.value().toScientificString();
        }
        // The numbers in order (their places are compared with the texts).
        std::vector<Decimal> numbers[2];
        for (int side = 0; side < 2; ++side) {
            const TapeLine &line = side == 0 ? a : b;
            for (std::int32_t t = 0; t < line.tokenCount(); ++t) {
                if (line.tokenKind(t) == TokenKind::Number) {
                    // A result's number may hold its sign or leave it to the operator (both are read
                    // back alike): the text shows which.
                    numbers[side].push_back(line.token(t).value.abs());
                }
            }
        }
        for (std::size_t t = 0; t < numbers[0].size() && t < numbers[1].size(); ++t) {
            const Decimal x = numbers[0][t];
            const Decimal y = numbers[1][t];
            if (!(x.isNaN() && y.isNaN()) && x != y) {
                return "line " + std::to_string(i) + " token " + std::to_string(t) + ": " + x.toScientificString() +
                       " against " + y.toScientificString();
            }
        }
    }
    return {};
}

// Two tapes of the same text, both given a new grouping.
struct RegroupedPair {
    TapeCalculator whole{u',', u'.', true, false};
    TapeCalculator later{u',', u'.', true, false};

    RegroupedPair(const std::u16string &text, std::mt19937 &random)
    {
        const bool indian = random() % 5 == 0;
        const bool shown = random() % 3 != 0;
        const bool toIndian = random() % 4 == 0 ? !indian : indian;
        const bool toShown = toIndian == indian || random() % 2 ? !shown : shown;
        const bool reformatCaretLine = random() % 3 == 0;
        for (TapeCalculator *tape : {&whole, &later}) {
            tape->setIndianGrouping(indian);
            tape->setShowThousandsSeparator(shown);
            tape->setText(text);
            tape->reformatAll(); // every line as reading its text gives it
        }
        const auto caretLine = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(whole.lineCount()));
        const auto caretOffset = static_cast<std::int32_t>(random() % 12);
        for (TapeCalculator *tape : {&whole, &later}) {
            tape->setReformatCaretLine(reformatCaretLine);
            tape->setCaret(caretLine, caretOffset);
            tape->setShowThousandsSeparator(toShown);
            tape->setIndianGrouping(toIndian);
        }
    }

    /// The later tape read first in a few of its lines and a slice from the top, as a window would.
    void readLaterAsAWindowWould(std::mt19937 &random)
    {
        later.relayoutLater();
        const auto first = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(later.lineCount()));
        later.relayoutLines(first, first + static_cast<std::int32_t>(random() % 8));
        later.relayoutSlice(static_cast<std::int32_t>(random() % 10));
    }
};

std::u16string randomText(std::mt19937 &random, std::span<const char16_t *const> pieces, int most)
{
    std::u16string text;
    const int lines = 1 + static_cast<int>(random() % static_cast<std::uint32_t>(most));
    for (int k = 0; k < lines; ++k) {
        text += (k ? u"\n" : u"") + std::u16string(pieces[random() % pieces.size()]);
    }
    return text;
}

// Calculations as a tape holds them (entries, percentages, references, a divider, the result line,
// a named result, comments between): laid out later, line by line, they end exactly as laying the
// whole tape out at once leaves them.
TEST(LaterLayout, EndsAsTheWholeTapeLaidOutAtOnce)
{
    std::mt19937 random(28);
    const char16_t *const entries[] = {u"+ 1.234,56",    u"- 12.345.678,9", u"+ 99,5 rent", u"* 19%",
                                       u"- 5% discount", u"+ Rate",         u"/ 4",         u"+ 0,001",
                                       u"-1.000.000",    u"+ 12345,678",    u"  +   77  ",  u"+ 2.000.000"};
    const char16_t *const between[] = {u"", u"Notes 1.000", u"Rate = 19", u"Rate = 1.234,5"};
    for (int round = 0; round < 400; ++round) {
        std::u16string text = u"Rate = 2.500\n";
        const int blocks = 1 + static_cast<int>(random() % 6);
        for (int b = 0; b < blocks; ++b) {
            text += randomText(random, between, 2) + u"\n";
            text += randomText(random, entries, 6);
            text += u"\n+ 3"; // at least two entries
            text += random() % 4 == 0 ? std::u16string(u"\n+ 7") : std::u16string(u"\n+ 1.000");
            text += u"\n---------------\n+ 0";
            if (random() % 3 == 0) {
                text += u" = Total" + std::u16string(1, static_cast<char16_t>(u'0' + b));
            }
            text += u"\n";
        }
        RegroupedPair pair(text, random);
        pair.whole.reformatAll();
        pair.readLaterAsAWindowWould(random);
        ASSERT_EQ(describeTape(pair.whole), describeTape(pair.later)) << narrow(text);
        ASSERT_EQ(differentValues(pair.whole, pair.later), "") << narrow(text);
        ASSERT_EQ(checkInvariants(pair.later), "") << narrow(text);
    }
}

// Any text at all: whichever lines are read first, the tape ends as laying every line out at once
// for the new grouping leaves it, so no line is ever shown in a form it will not keep.
TEST(LaterLayout, EndsTheSameWhicheverLinesAreReadFirst)
{
    std::mt19937 random(29);
    const char16_t *const pieces[] = {u"+ 1.234,56",
                                      u"- 12.345.678,9",
                                      u"1234567",
                                      u"+ 99,5 rent",
                                      u"* 19%",
                                      u"- 5% discount",
                                      u"----------",
                                      u"---",
                                      u"",
                                      u"Rate = 19",
                                      u"+ Rate",
                                      u"= Total",
                                      u"Total * 2",
                                      u"Notes 1.000",
                                      u"/ 4",
                                      u"+ 0,001",
                                      u"-1.000.000",
                                      u"+ 12345,678",
                                      u"x = 1.500",
                                      u"+ x * 3",
                                      u"  +   77  ",
                                      u"+ (1.000 + 2)",
                                      u"+ 1,5 | 3",
                                      u"round(1.234,5)",
                                      u"+ 1.000 = Sum",
                                      u"= Sum",
                                      u"Sum * 1.000"};
    for (int round = 0; round < 600; ++round) {
        const std::u16string text = randomText(random, pieces, 30);
        RegroupedPair pair(text, random);
        pair.whole.relayoutLater();
        pair.whole.finishRelayout();
        pair.readLaterAsAWindowWould(random);
        ASSERT_EQ(describeTape(pair.whole), describeTape(pair.later)) << narrow(text);
        ASSERT_EQ(differentValues(pair.whole, pair.later), "") << narrow(text);
        ASSERT_EQ(checkInvariants(pair.later), "") << narrow(text);
    }
}

TEST(LaterLayout, NoLineIsReadInTheOldGrouping)
{
    // Every way of reading the tape sees the new grouping, even of lines not yet laid out.
    TapeCalculator tape(u',', u'.', true, false);
    std::u16string text;
    for (int k = 0; k < 50; ++k) {
        text += u"+ 1.234,56\n+ 2.000\n----------\n+ 3.234,56\n\n";
    }
    tape.setText(text);
    tape.setCaret(tape.lineCount() - 1, 0); // the caret's line is laid out once it is left
    tape.setShowThousandsSeparator(false);
    const struct {
        const char *what;
        std::function<std::u16string(TapeCalculator &)> read;
    } readers[] = {
        {"text", [](TapeCalculator &t) { return t.text(u"\n"); }},
        {"image", [](TapeCalculator &t) { return t.image().text(u"\n"); }},
        {"line", [](TapeCalculator &t) { return std::u16string(t.lineAt(200)->text()); }},
    };
    for (const auto &reader : readers) {
        tape.setShowThousandsSeparator(!tape.settings().showThousandsSeparator);
        tape.relayoutLater();
        tape.relayoutLines(0, 3);
        ASSERT_TRUE(tape.relayoutPending());
        const std::u16string seen = reader.read(tape);
        EXPECT_FALSE(tape.relayoutPending()) << reader.what;
        const bool grouped = tape.settings().showThousandsSeparator;
        EXPECT_EQ(seen.find(grouped ? u"1234,56" : u"1.234,56"), std::u16string::npos) << reader.what;
        EXPECT_NE(seen.find(grouped ? u"1.234,56" : u"1234,56"), std::u16string::npos) << reader.what;
    }
}

// The caret moved before the waiting lines are laid out (Ctrl+Home, select all): the line it lands
// on is laid out in the new grouping like every other, and the line that was being typed in when the
// grouping changed keeps its layout, as laying the whole tape out at that moment leaves them.
TEST(LaterLayout, TheCaretMovedMeanwhileChangesNoLinesLayout)
{
    const std::u16string text = u"+ 1.234,56\n+ 2.000\n----------\n+ 3.234,56\n\n+ 1.234,56\n+ 5";
    const struct {
        std::int32_t from, to; // the caret's line at the toggle and after it
    } moves[] = {{6, 0}, {6, 3}, {0, 6}, {5, 1}};
    for (const auto &move : moves) {
        SCOPED_TRACE(testing::Message() << "caret from line " << move.from << " to " << move.to);
        TapeCalculator whole(u',', u'.', true, false);
        TapeCalculator later(u',', u'.', true, false);
        for (TapeCalculator *tape : {&whole, &later}) {
            tape->setText(text);
            tape->setCaret(move.from, 0);
            tape->setShowThousandsSeparator(false);
        }
        whole.reformatAll();
        later.relayoutLater();
        later.setCaret(move.to, 0);
        whole.setCaret(move.to, 0);
        EXPECT_EQ(narrow(whole.text(u"\n")), narrow(later.text(u"\n")));
        EXPECT_EQ(narrow(later.lineAt(move.to)->text()).find("1.234"), std::string::npos) << "line " << move.to;
    }
}

} // namespace
} // namespace tallix
