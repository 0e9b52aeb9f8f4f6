// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "support/tapetestutil.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tallix {
namespace {

using test::describeTokens;
using test::narrow;
using test::TestTape;

// One line's expected parse: its tokens, line type, error and, when given, its value.
struct ParseCase {
    const char16_t *text;
    const char *tokens; // as describeTokens writes them
    LineType type;
    LineError error;
    const char *value; // the line's value, nullptr when not checked
};

class LineParsing : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(LineParsing, TokensTypeErrorAndValue)
{
    const ParseCase &c = GetParam();
    TestTape tape;
    TapeLine &line = *tape.lineAt(0);
    line.setText(c.text);
    EXPECT_EQ(describeTokens(line), c.tokens) << narrow(c.text);
    EXPECT_EQ(line.type(), c.type) << narrow(c.text);
    EXPECT_EQ(line.error(), c.error) << narrow(c.text);
    if (c.value) {
        EXPECT_EQ(line.value().toScientificString(), c.value) << narrow(c.text);
    }
    // Whatever the parse did, the tokens spell the line.
    std::u16string joined;
    // Joined in order, the tokens must give back the whole text with no gap or overlap, whether
    // the line has an error or not.
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        joined += line.tokenText(i);
    }
    EXPECT_EQ(joined, line.text());
}

// Numbers use the comma as the decimal mark, and values show two places: '255,50' gives 255.50.
// Only the first number after the operator is read, so '5 6' and '+ 5 * 3' both give 5. A '%'
// counts only when it touches its number. A divider of four or more dashes or equals signs that
// starts at column 0 gets a space as its first character, so '====' becomes ' ---'. No-break
// spaces are written as spaces, and an empty line still has one empty text token.
const ParseCase parseCases[] = {
    {u" + 255,50", "W' ' O'+' W' ' N'255,50'", LineType::NumberLine, LineError::None, "255.50"},
    {u" + 33,70 This is an example comment",
     "W' ' O'+' W' ' N'33,70' W' ' T'This' W' ' T'is' W' ' T'an' W' ' T'example' W' ' T'comment'", LineType::NumberLine,
     LineError::None, "33.70"},
    {u"5", "N'5'", LineType::NumberLine, LineError::None, "5.00"},
    {u"+ 5 * 3", "O'+' W' ' N'5' W' ' T'*' W' ' T'3'", LineType::NumberLine, LineError::None, "5.00"},
    {u"5 6", "N'5' W' ' T'6'", LineType::NumberLine, LineError::None, "5.00"},
    {u"++5", "O'+' O'+' N'5'", LineType::Plain, LineError::TooManyOperators, nullptr},
    {u"+ * 5", "O'+' W' ' O'*' W' ' N'5'", LineType::Plain, LineError::TooManyOperators, nullptr},
    {u"+ -5", "O'+' W' ' N'-5'", LineType::NumberLine, LineError::None, "-5.00"},
    {u"+ -", "O'+' W' ' O'-'", LineType::NumberLine, LineError::None, nullptr},
    {u"+ 19,00%", "O'+' W' ' N'19,00' %'%'", LineType::NumberLine, LineError::None, "19.00"},
    {u"+ 19,00 %", "O'+' W' ' N'19,00' W' ' T'%'", LineType::NumberLine, LineError::None, "19.00"},
    {u"+ %", "O'+' W' ' T'%'", LineType::Plain, LineError::PercentAfterOperator, nullptr},
    {u"+ 5 *%", "O'+' W' ' N'5' W' ' T'*' T'%'", LineType::NumberLine, LineError::None, "5.00"},
    {u"+ 19,00% | 246,24 net", "O'+' W' ' N'19,00' %'%' H' | 246,24 ' T'net'", LineType::NumberLine, LineError::None,
     "19.00"},
    {u"+ 19%xyz", "O'+' W' ' N'19' %'%' T'xyz'", LineType::NumberLine, LineError::None, "19.00"},
    {u"+ 1%2%", "O'+' W' ' N'1' %'%' T'2%'", LineType::NumberLine, LineError::None, "1.00"},
    {u"abc + 5", "T'abc' W' ' T'+' W' ' T'5'", LineType::Plain, LineError::None, nullptr},
    {u"-----------", "W' ' T'----------'", LineType::Divider, LineError::None, nullptr},
    {u"====", "W' ' T'---'", LineType::Divider, LineError::None, nullptr},
    {u"---", "O'-' O'-' O'-'", LineType::Plain, LineError::TooManyOperators, nullptr},
    {u"  ----- Total 5", "W'  ' T'-----' T' Total' W' ' T'5'", LineType::Divider, LineError::None, nullptr},
    {u"-----x", "W' ' T'----x'", LineType::Divider, LineError::None, nullptr},
    {u"x = 5 apples", "V'x' W' ' ='=' W' ' N'5' W' ' T'apples'", LineType::Definition, LineError::None, nullptr},
    {u"x = foo(2)", "T'x' W' ' ='=' W' ' T'foo' T'(' T'2' T')'", LineType::Definition,
     LineError::VariableValueUndefined, nullptr},
    {u"x =", "T'x' W' ' ='='", LineType::Definition, LineError::VariableValueUndefined, nullptr},
    {u"$x = 5", "T'$x' W' ' ='=' W' ' N'5'", LineType::Definition, LineError::InvalidVariableName, nullptr},
    {u"+ 5 = Total", "O'+' W' ' N'5' W' ' ='=' W' ' T'Total'", LineType::Definition,
     LineError::ResultDefinitionOutsideSum, nullptr},
    {u"y = sqrt(16; 2)", "V'y' W' ' ='=' W' ' F'sqrt' ('(' N'16' ;';' W' ' N'2' )')'", LineType::Definition,
     LineError::None, nullptr},
    {u"z = (1 - -2)", "V'z' W' ' ='=' W' ' ('(' N'1' W' ' O'-' W' ' N'-2' )')'", LineType::Definition, LineError::None,
     nullptr},
    {u"?", "N'?'", LineType::NumberLine, LineError::None, "NaN"},
    {u"\u00A0+\u00A05", "W' ' O'+' W' ' N'5'", LineType::NumberLine, LineError::None, "5.00"},
    {u"\t+ 5", "W'\t' O'+' W' ' N'5'", LineType::NumberLine, LineError::None, "5.00"},
    {u"\u00D7 5", "T'×' W' ' T'5'", LineType::Plain, LineError::None, nullptr},
    {u"\u00C7 5", "T'Ç' W' ' T'5'", LineType::Plain, LineError::None, nullptr},
    {u"", "T''", LineType::Plain, LineError::None, nullptr},
    {u"   ", "W'   '", LineType::Plain, LineError::None, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Lines, LineParsing, ::testing::ValuesIn(parseCases));

// Names resolve only from definitions above them: 'price' at index 3 stays text, and '+ Later' is
// plain because Later is defined below it. Matching ignores case, and a match is rewritten in the
// defined spelling.
TEST(LineParsingWithVariables, ResolvesReferencesDefinedAbove)
{
    TestTape tape;
    tape.load({u"InterestRate = 3,5", u"Years = 10", u"Factor = (1 + InterestRate/100) ^ Years", u"price", u"Price = 2",
               u"+ price * 2", u"+ Later", u"Later = 1"});
    EXPECT_EQ(
        describeTokens(*tape.lineAt(2)),
        "V'Factor' W' ' ='=' W' ' ('(' N'1' W' ' O'+' W' ' R'InterestRate' O'/' N'100' )')' W' ' O'^' W' ' R'Years'");
    EXPECT_EQ(tape.lineAt(2)->type(), LineType::Definition);
    // Above its definition a name is plain text.
    EXPECT_EQ(describeTokens(*tape.lineAt(3)), "T'price'");
    // Below it, a word of the same name in other case takes the defined spelling.
    EXPECT_EQ(tape.lineText(5), "+ Price * 2");
    // The first 28 characters cover the tokens up to the '*', which stays text. Only one operand
    // is read, so the value is Price, 2.00.
    EXPECT_EQ(describeTokens(*tape.lineAt(5)).substr(0, 28), "O'+' W' ' R'Price' W' ' T'*'");
    EXPECT_EQ(tape.lineAt(5)->value().toScientificString(), "2.00");
    EXPECT_EQ(describeTokens(*tape.lineAt(6)), "O'+' W' ' T'Later'");
    EXPECT_EQ(tape.lineAt(6)->type(), LineType::Plain);
}

TEST(LineParsingWithVariables, UnaryMinusMergesIntoReferences)
{
    TestTape tape;
    tape.load({u"Price = 3", u"x = 2 * -Price"});
    // The '-' before a name joins the reference token, so x is 2 times -3, which is -6.00.
    EXPECT_EQ(describeTokens(*tape.lineAt(1)), "V'x' W' ' ='=' W' ' N'2' W' ' O'*' W' ' R'-Price'");
    EXPECT_EQ(tape.findVariable(u"x")->value.toScientificString(), "-6.00");
}

TEST(LineParsingWithVariables, ResultFormNeedsADividerAbove)
{
    TestTape tape;
    // '+ 10 = Total' under the divider defines a result. Lookup by 'total' finds it, so variable
    // names match regardless of case, and the plain definition after it gets no error.
    tape.load({u"+ 5", u"+ 5", u"-----", u"+ 10 = Total", u"x = 5"});
    EXPECT_EQ(tape.lineAt(3)->type(), LineType::Definition);
    EXPECT_EQ(tape.lineAt(3)->error(), LineError::None);
    EXPECT_TRUE(tape.lineAt(3)->isResultAssignment());
    ASSERT_NE(tape.findVariable(u"total"), nullptr);
    EXPECT_EQ(tape.findVariable(u"total")->value.toScientificString(), "10.00");
    EXPECT_EQ(tape.lineAt(4)->error(), LineError::None);
}

TEST(LineParsing, TextEditorModeMakesOneTextToken)
{
    // Without calculation every line is text as typed: nothing is recognised, laid out or defined.
    TestTape tape;
    // Calculation is turned off before loading, so every line is read in text mode from the start.
    tape.setCalculating(false);
    const std::u16string_view texts[] = {u"+ 5 = x", u"Price = (2 + 3) * 4%", u"  +   1.234,50 comment", u"----", u"5",
                                         u"+ 19%"};
    tape.load(texts);
    ASSERT_EQ(tape.lineCount(), 6);
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        const TapeLine &line = *tape.lineAt(i);
        // The single token holds the text exactly as typed, spaces included.
        EXPECT_EQ(describeTokens(line), "T'" + narrow(texts[i]) + "'");
        EXPECT_EQ(line.text(), texts[i]);
        EXPECT_EQ(line.type(), LineType::TextLine) << narrow(texts[i]);
        EXPECT_EQ(line.error(), LineError::None) << narrow(texts[i]);
        EXPECT_EQ(line.variable(), nullptr) << narrow(texts[i]);
    }
    EXPECT_TRUE(tape.variables().empty());
}

TEST(LineParsing, ALineOfMillionsOfPartsStaysTextWithAnError)
{
    // Up to the limit a line is cut into its parts; beyond it, it is kept as text with an error (an
    // entry of millions of additions once ended the program), and the calculations around it go on.
    std::u16string atLimit;
    // Each 'a ' gives a text token and a whitespace token, so this line reaches exactly MaxTokens
    // tokens.
    for (std::int32_t i = 0; i < TapeLine::MaxTokens / 2; ++i) {
        atLimit += u"a ";
    }
    std::u16string tooLong;
    // Each '1+' gives two tokens and the final '1' one more, for MaxTokens + 1 tokens, just past
    // the limit.
    for (std::int32_t i = 0; i < TapeLine::MaxTokens / 2; ++i) {
        tooLong += u"1+";
    }
    tooLong += u"1";
    TestTape tape;
    tape.load({atLimit, u"+ 2", u"+ 3", u"------", u"+ 0", tooLong, u"+ 7", u"+ 1", u"------", u"+ 0"});
    const TapeLine &words = *tape.lineAt(0);
    EXPECT_EQ(words.tokenCount(), TapeLine::MaxTokens);
    EXPECT_EQ(words.type(), LineType::Plain);
    EXPECT_EQ(words.error(), LineError::None);
    // The plain line at the limit adds nothing, so the result is 2 + 3. It is laid out with the
    // operator in column 1 and the amount padded to its column.
    EXPECT_EQ(tape.lineText(4), " +          5,00");
    const TapeLine &entry = *tape.lineAt(5);
    EXPECT_TRUE(entry.text() == tooLong); // (not printed: four million characters)
    EXPECT_EQ(entry.tokenCount(), 1);
    EXPECT_EQ(entry.type(), LineType::Plain);
    EXPECT_EQ(entry.error(), LineError::LineTooLong);
    // 7 + 1 gives 8,00, not 13,00, because the plain line over the limit ends the chain from the
    // result 5 above.
    EXPECT_EQ(tape.lineText(9), " +          8,00");
}

TEST(LineParsing, StandaloneLinesUseDefaultSettings)
{
    EngineTablesScope tables;
    // With no tape, the line uses default settings, in which '.' is the decimal mark and ','
    // groups thousands: the reverse of TestTape's comma decimal.
    TapeLine line(nullptr, u"+ 1,234.5");
    EXPECT_EQ(line.type(), LineType::NumberLine);
    EXPECT_EQ(line.value().toScientificString(), "1234.50");
    // Definitions evaluate without a tape too: 2 ^ 10 is 1024.00.
    TapeLine definition(nullptr, u"x = 2 ^ 10");
    ASSERT_NE(definition.variable(), nullptr);
    EXPECT_EQ(definition.variable()->value.toScientificString(), "1024.00");
}

TEST(LineParsing, SurvivesHostileText)
{
    TestTape tape;
    std::u16string nasty;
    // Covers every code unit below U+0300, including controls and the no-break space, then lone
    // and reversed surrogates and runs of brackets, percent signs and semicolons.
    for (char16_t c = 0; c < 0x300; ++c) {
        nasty.push_back(c);
    }
    nasty += u"\xD800\xDFFF\xDC00 ((((((( %%% ;;; === ---- ";
    // Very deep brackets, long minus runs, a long number before '%', unmatched closing brackets
    // and embedded nulls. The only check is that each text still yields a token, so a pass means
    // the parse completed.
    for (const std::u16string &text :
         {nasty, std::u16string(100000, u'('), u"x = " + std::u16string(50000, u'(') + u"1",
          u"x = " + std::u16string(20000, u'-') + u"1", std::u16string(3000, u'9') + u"%",
          u"x = 1" + std::u16string(5000, u')'), std::u16string(u"\0\0+\0", 4)}) {
        tape.lineAt(0)->setText(text);
        EXPECT_GE(tape.lineAt(0)->tokenCount(), 1);
    }
}

// Deletes count characters at position, then compares the whole resulting line.
struct DeleteCase {
    const char16_t *text;
    std::int32_t position;
    std::int32_t count;
    const char16_t *expected;
};

TEST(LineParsing, DeletingThePercentSignTakesItsHint)
{
    // In ' +  19,00% | 246,24 net', the '%' is at position 9 and the hint ' | 246,24 ' runs from
    // 10 to 19. Deleting the '%' or any hint character removes both, leaving 'net' right after the
    // number. Deleting digits at position 4 leaves the hint in place.
    const DeleteCase cases[] = {
        {u" +  19,00% | 246,24 net", 9, 1, u" +  19,00net"},  // the '%'
        {u" +  19,00% | 246,24 net", 13, 1, u" +  19,00net"}, // a digit of the hint
        {u" +  19,00% | 246,24 net", 4, 1, u" +  9,00% | 246,24 net"},
        {u" +  19,00% | 246,24 net", 4, 2, u" +  ,00% | 246,24 net"},
    };
    for (const DeleteCase &c : cases) {
        TestTape tape;
        tape.lineAt(0)->setText(c.text);
        tape.setModified(false);
        tape.lineAt(0)->deleteText(c.position, c.count);
        EXPECT_EQ(tape.lineAt(0)->text(), c.expected) << narrow(c.text) << " at " << c.position;
    }
}

TEST(LineQueries, ResultAssignmentAndOperator)
{
    TestTape tape;
    // The dashed line parses as a leading whitespace token followed by the dashes, so dividerToken
    // is 1. Only the line directly under the divider follows it and is a result assignment.
    tape.load({u"+ 1", u"+ 2", u"---------------", u"- 141,06 = Balance", u"* 3"});
    EXPECT_TRUE(tape.lineAt(3)->isResultAssignment());
    EXPECT_FALSE(tape.lineAt(4)->isResultAssignment());
    EXPECT_EQ(tape.lineAt(4)->operatorChar(), u'*');
    EXPECT_EQ(tape.lineAt(2)->dividerToken(), 1);
    EXPECT_TRUE(tape.lineAt(3)->followsDivider());
    EXPECT_FALSE(tape.lineAt(4)->followsDivider());
}

TEST(LineQueries, ItemNumbersSkipResultsAndTheirDividers)
{
    TestTape tape;
    // Item numbers count entries from 1. The divider and the result '+ 3' under it are skipped, so
    // '+ 4' is item 3, and the empty line restarts the count at '+ 5'. The title before the first
    // entry continues nothing.
    tape.load({u"Title", u"+ 1", u"+ 2", u"-----", u"+ 3", u"+ 4", u"", u"+ 5"});
    EXPECT_EQ(tape.lineAt(1)->itemNumber(), 1);
    EXPECT_EQ(tape.lineAt(2)->itemNumber(), 2);
    EXPECT_EQ(tape.lineAt(5)->itemNumber(), 3);
    EXPECT_EQ(tape.lineAt(7)->itemNumber(), 1);
    EXPECT_TRUE(tape.lineAt(5)->continuesItemNumbers());
    EXPECT_FALSE(tape.lineAt(0)->continuesItemNumbers());
}

} // namespace
} // namespace tallix

namespace tallix {
namespace {

// A no-break space in leading whitespace is written as a space and always sends a line the general way
// through the parser; the same line after a plain space may take the short way for common entries.
// Both must end with the same text, tokens, type, error and value.
std::string parsedState(const TapeLine &line)
{
    // Per-token values and the percent token index are included, so the two ways must also agree
    // on those, not only on text and tokens.
    std::string out = test::narrow(line.text()) + " | " + test::describeTokens(line);
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        out += ' ' + line.token(i).value.toScientificString();
    }
    return out + " | type " + std::to_string(static_cast<int>(line.type())) + " error " +
           std::to_string(static_cast<int>(line.error())) + " value " + line.value().toScientificString() +
           " percent " + std::to_string(line.percentValueToken());
}

TEST(LineParsing, CommonEntriesParseAsTheGeneralWay)
{
    // A fixed seed keeps the 40000 texts the same on every run.
    std::mt19937 random(29);
    const char16_t *pieces[] = {
        u"+", u"-", u"*",   u"/",    u"^",    u" ",      u"\t", u"12", u"1.234,5",
        u",", u".", u"007", u"rent", u"Rate", u"x",      u"a1", u"%",  u"=",
        u"?", u"(", u"!",   u"5",    u"---",  u"\u00D7", u"x1", u"  ", u"9999999999999999999999999999999999999"};
    for (int round = 0; round < 40000; ++round) {
        std::u16string text;
        // Each text has 1 to 7 pieces, mixing operators, numbers in both mark styles, names
        // defined above, brackets and a 37-digit number.
        const int count = 1 + static_cast<int>(random() % 7);
        for (int k = 0; k < count; ++k) {
            text += pieces[random() % (sizeof pieces / sizeof pieces[0])];
        }
        const bool roundLines = random() % 3 == 0;
        const bool belowDivider = random() % 4 == 0;
        std::string states[2];
        for (int way = 0; way < 2; ++way) {
            test::TestTape tape;
            tape.setRoundLines(roundLines);
            // Rate and x are defined above, so references resolve. One time in four, the line at
            // index 2 is a divider, which puts the tested line directly under it.
            tape.load({u"Rate = 3", u"x = 2", belowDivider ? u"-----" : u"", u""});
            TapeLine &line = *tape.lineAt(3);
            // The only difference between the two ways is the leading space: plain for way 0,
            // no-break for way 1.
            line.setText((way == 0 ? u" " : u"\u00A0") + text);
            states[way] = parsedState(line);
        }
        // ASSERT stops at the first text where the two ways differ and prints that text.
        ASSERT_EQ(states[0], states[1]) << test::narrow(text);
    }
}

} // namespace
} // namespace tallix
