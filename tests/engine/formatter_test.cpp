// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/formatter.h"
#include "support/tapetestutil.h"

#include <gtest/gtest.h>

namespace tallix {
namespace {

using test::narrow;
using test::TestTape;

struct FormatCase {
    const char *value;
    bool fixed;
    int decimals;
    bool omitMinus;
    bool indian;
    const char16_t *expected;
};

class Formatting : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(Formatting, WithCommaAndDot)
{
    const FormatCase &c = GetParam();
    const Decimal value = c.value ? Decimal::fromString(c.value) : Decimal::nan();
    EXPECT_EQ(formatNumber(value, c.fixed, c.decimals, u',', u'.', c.omitMinus, c.indian), c.expected)
        << c.value << " fixed=" << c.fixed << " n=" << c.decimals;
}

const FormatCase formatCases[] = {
    {"1234.5", false, 2, false, false, u"1.234,50"},
    {"1234.567", false, 2, false, false, u"1.234,567"},
    {"1234.567", true, 2, false, false, u"1.234,57"},
    {"1234567", false, 2, false, true, u"12.34.567,00"},
    {"123456789", false, 2, false, true, u"12.34.56.789,00"},
    {"123456789", false, 2, false, false, u"123.456.789,00"},
    {"-0.5", false, 2, false, false, u"-0,50"},
    {"-0.5", false, 2, true, false, u"0,50"},
    {"-0.00000012", false, 2, false, false, u"-0,00000012"},
    {"-0.00000012", false, 2, true, false, u"0,00000012"},
    {"1.23E-8", false, 2, false, false, u"0,0000000123"},
    {nullptr, false, 2, false, false, u"?"},
    {"Infinity", false, 2, false, false, u"\u221E"},
    {"-Infinity", false, 2, true, false, u"-\u221E"},
    // A value too long for the decimals keeps every digit, the decimals that fit and zeros for the rest.
    {"1E+33", false, 2, false, false, u"1.000.000.000.000.000.000.000.000.000.000.000,00"},
    {"1E+33", true, 2, false, false, u"1.000.000.000.000.000.000.000.000.000.000.000,00"},
    {"111111111111111111111111111111111", false, 2, false, false, u"111.111.111.111.111.111.111.111.111.111.111,00"},
    {"-111111111111111111111111111111111.5", true, 2, true, false, u"111.111.111.111.111.111.111.111.111.111.111,50"},
    {"1.5E+40", false, 2, false, false, u"15.000.000.000.000.000.000.000.000.000.000.000.000.000,00"},
    {"1E+34", false, 0, false, false, u"10.000.000.000.000.000.000.000.000.000.000.000"},
    {"5", false, 0, false, false, u"5"},
    {"1.50", false, 0, false, false, u"1,5"},
    {"2.00", false, 0, false, false, u"2"},
    {"1000", false, 0, false, false, u"1.000"},
    {"1E+3", false, 0, false, false, u"1.000"},
    {"999.999", true, 2, false, false, u"1.000,00"},
    {"0.125", true, 2, false, false, u"0,13"},
    {"100", false, 2, false, false, u"100,00"},
    {"246.2400", false, 2, false, false, u"246,24"},
    {"12.3000", false, 3, false, false, u"12,300"},
};

INSTANTIATE_TEST_SUITE_P(Numbers, Formatting, ::testing::ValuesIn(formatCases));

TEST(Formatting, WithoutGroupingCharacter)
{
    EXPECT_EQ(formatNumber(Decimal::fromString("1234567.5"), false, 2, u'.', u'\0', false, false), u"1234567.50");
    EXPECT_EQ(formatNumber(Decimal::fromString("1234567.5"), false, 2, u'.', u' ', false, false), u"1 234 567.50");
}

struct LayoutCase {
    const char16_t *text;
    bool followsDivider;
    bool roundLines;
    const char16_t *expected;
};

TEST(LineLayout, NumbersEndInTheirColumn)
{
    const LayoutCase cases[] = {
        {u"5", false, false, u" +          5,00"},
        {u"+1234,5678", false, false, u" +      1.234,5678"},
        {u"+1234,5678", false, true, u" +      1.234,57"},
        {u"- 7 groceries", false, false, u" -          7,00 groceries"},
        {u"- 7groceries", false, false, u" -          7,00 groceries"},
        {u"+ 123456789012345678901234", false, false, u" +123.456.789.012.345.678.901.234,00"},
        {u"+ -5", true, false, u" +          5,00"},
        {u"* -5", false, false, u" *         -5,00"},
        {u"+ ?", false, false, u" +             ?"},
        {u"111111111111111111111111111111111", false, false, u" +111.111.111.111.111.111.111.111.111.111.111,00"},
        {u"111111111111111111111111111111111", false, true, u" +111.111.111.111.111.111.111.111.111.111.111,00"},
    };
    for (const LayoutCase &c : cases) {
        TestTape tape;
        tape.setRoundLines(c.roundLines);
        TapeLine &line = *tape.lineAt(0);
        line.setText(c.text);
        tape.reformatLine(line, c.followsDivider);
        EXPECT_EQ(line.text(), c.expected) << narrow(c.text);
    }
}

TEST(LineLayout, PaddingIsCappedAtTwenty)
{
    TestTape tape;
    tape.setFeed(30);
    TapeLine &line = *tape.lineAt(0);
    line.setText(u"5");
    tape.reformatLine(line, false);
    EXPECT_EQ(line.text(), u" +" + std::u16string(20, u' ') + u"5,00");
}

TEST(LineLayout, PercentLineGetsItsHint)
{
    TestTape tape;
    tape.load({u"+ 1.296,00", u"+ 19,00%", u"---------------", u"+ 0"});
    EXPECT_EQ(tape.lineAt(0)->text(), u" +      1.296,00");
    EXPECT_EQ(tape.lineAt(1)->text(), u" +         19,00% | 246,24 ");
    EXPECT_EQ(tape.lineAt(2)->text(), u" ---------------");
    EXPECT_EQ(tape.lineAt(3)->text(), u" +      1.542,24");
    EXPECT_EQ(tape.percentHintText(*tape.lineAt(1)), u"246,24");
    // The divider ends exactly under the numbers.
    EXPECT_EQ(tape.lineAt(2)->length(), tape.lineAt(3)->length());
    EXPECT_EQ(tape.lineAt(2)->length(), tape.lineAt(0)->length());
}

TEST(LineLayout, MultiplyingPercentHintShowsTheFactor)
{
    TestTape tape;
    tape.load({u"+ 100", u"* 19%", u"-----", u"+ 0"});
    EXPECT_EQ(tape.lineAt(1)->text(), u" *         19,00% | *0,19 ");
    EXPECT_EQ(tape.lineAt(3)->text(), u" +         19,00");
}

TEST(LineLayout, DividersTakeTheStandardLength)
{
    TestTape tape;
    // Typed at column 0 a divider gives its first character to the leading space, so "-----" keeps
    // only four dashes and is too short to be touched.
    tape.load({u"+ 1", u"+ 2", u"------", u"+ 0", u"", u"---------- Total", u"-----"});
    EXPECT_EQ(tape.lineAt(6)->text(), u" ----");
    EXPECT_EQ(tape.lineAt(2)->text(), u" ---------------");
    EXPECT_EQ(tape.dividerDashes(), std::u16string(15, u'-'));
    EXPECT_EQ(tape.spacedDividerText(), u" " + std::u16string(15, u'-') + u" ");
    tape.normalizeDivider(*tape.lineAt(5));
    EXPECT_EQ(tape.lineAt(5)->text(), u" --------------- Total");
    tape.setDecimals(4);
    EXPECT_EQ(tape.dividerDashes().size(), 17u);
}

TEST(LineLayout, ToggleNumberSign)
{
    TestTape tape;
    TapeLine &line = *tape.lineAt(0);
    line.setText(u" +          5,00");
    EXPECT_EQ(tape.toggleNumberSign(line), 1);
    // The sign goes in front of the number and the line is laid out again.
    EXPECT_EQ(line.text(), u" +         -5,00");
    EXPECT_EQ(line.value().toScientificString(), "-5.00");
    EXPECT_EQ(tape.toggleNumberSign(line), -1);
    EXPECT_EQ(line.text(), u" +          5,00");
    EXPECT_EQ(line.value().toScientificString(), "5.00");
    line.setText(u" +          0,00");
    EXPECT_EQ(tape.toggleNumberSign(line), 0);
    EXPECT_EQ(line.text(), u" +          0,00");
    line.setText(u" 5");
    EXPECT_EQ(tape.toggleNumberSign(line), 1);
    EXPECT_EQ(line.text(), u" -          5,00");
}

} // namespace
} // namespace tallix
