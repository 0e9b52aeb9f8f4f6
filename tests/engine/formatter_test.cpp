// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/formatter.h"
#include "support/tapetestutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace tallix {
namespace {

using test::narrow;
using test::TestTape;

// One row of the Formatting table: the decimal text (null selects NaN), the fixed flag, the
// decimal count, whether a minus is dropped, whether Indian grouping is used, and the text
// expected with ',' as decimal separator and '.' as grouping character.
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
    // A null value string stands for NaN, which every formatter path shown here renders as "?".
    const Decimal value = c.value ? Decimal::fromString(c.value) : Decimal::nan();
    EXPECT_EQ(formatNumber(value, c.fixed, c.decimals, u',', u'.', c.omitMinus, c.indian), c.expected)
        << c.value << " fixed=" << c.fixed << " n=" << c.decimals;
}

// Read across rows: "1234.567" without fixed keeps all three decimals ("1.234,567") but with fixed
// rounds to two ("1.234,57"). Indian grouping splits 1234567 as 12.34.567. A negative infinity
// keeps its minus even when omitMinus is set, unlike "-0.5".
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

// Runs WithCommaAndDot once for every row of formatCases.
INSTANTIATE_TEST_SUITE_P(Numbers, Formatting, ::testing::ValuesIn(formatCases));

// The formatter as it reads the library's text of the rounded value: what the shortcut that reads
// the coefficient's digits must give for every value.
std::u16string formatByLibraryText(const Decimal &value, bool fixed, int n, char16_t decimalSeparator,
                                   char16_t thousandsSeparator, bool omitMinus, bool indian)
{
    // Infinities and NaN return before any rounding, so fixed, n, omitMinus and the separators
    // have no effect on them.
    if (value.isInfinite()) {
        return value.isNegative() ? u"-\u221E" : u"\u221E";
    }
    if (value.isNaN()) {
        return u"?";
    }
    // The value shown depends on fixed: roundDecimals to n places when set, padDecimals otherwise;
    // every later step works on the library text of this value.
    const Decimal shown = fixed ? roundDecimals(value, n) : padDecimals(value, n);
    // toScientificString may give exponent notation such as "1.23E-8"; the block below rewrites it
    // as plain positional digits so that grouping and padding can work on one form.
    std::string text = shown.toScientificString();
    if (const auto e = text.find('E'); e != std::string::npos) {
        const bool minus = text.front() == '-';
        std::string digits;
        // Keeps only the digits before 'E', dropping the sign and the point, so "-1.5E+40" yields
        // "15".
        for (std::size_t i = 0; i < e; ++i) {
            if (text[i] >= '0' && text[i] <= '9') {
                digits.push_back(text[i]);
            }
        }
        // The exponent after 'E' is the power of ten of the leading digit, because the mantissa
        // has one digit before its point.
        const long adjusted = std::stol(text.substr(e + 1));
        std::string plain = minus ? "-" : "";
        if (adjusted < 0) {
            // For a negative power p the point is followed by -p-1 zeros and then the digits:
            // "1.23E-8" gives "0." plus seven zeros plus "123", that is 0.0000000123.
            plain += "0." + std::string(static_cast<std::size_t>(-adjusted - 1), '0') + digits;
        } else {
            // whole is the number of integer digits. For "1.5E+40" it is 41, so the two digits
            // "15" are followed by 39 zeros; with more digits than whole, the point goes after the
            // first whole digits.
            const auto whole = static_cast<std::size_t>(adjusted) + 1;
            plain += digits.size() <= whole ? digits + std::string(whole - digits.size(), '0')
                                            : digits.substr(0, whole) + "." + digits.substr(whole);
        }
        text = plain;
    }
    // Trailing zeros are trimmed only in the non-fixed case, for a finite value with a nonzero
    // exponent whose text has a point: "246.2400" becomes "246.24", and "2.00" becomes "2." and
    // then "2" once n is 0.
    if (!fixed && shown.isFinite() && shown.exponent() != 0 && text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        // With n above 0 a bare trailing point is kept, because the padding below fills the
        // decimals after it.
        if (n == 0 && text.back() == '.') {
            text.pop_back();
        }
    }
    // Pads with zeros up to n decimals and adds a point when there is none: "100" with n = 2
    // becomes "100.00", while "1.234567" already has more than 2 and stays as it is.
    if (n > 0) {
        const auto point = text.find('.');
        const std::size_t have = point == std::string::npos ? 0 : text.size() - point - 1;
        if (have < static_cast<std::size_t>(n)) {
            text += (point == std::string::npos ? "." : "") + std::string(static_cast<std::size_t>(n) - have, '0');
        }
    }
    const bool negative = text.front() == '-';
    const std::size_t begin = negative ? 1 : 0;
    // integerEnd is the index of the point, or the text length for a whole number, since min turns
    // npos into the size.
    const std::size_t integerEnd = std::min(text.find('.', begin), text.size());
    // The minus is dropped from the output when omitMinus is set; begin still skips it in the text
    // either way.
    std::u16string result = negative && !omitMinus ? u"-" : u"";
    for (std::size_t i = begin; i < text.size(); ++i) {
        result.push_back(text[i] == '.' ? decimalSeparator : static_cast<char16_t>(text[i]));
        // right counts the integer digits still to the right of index i; it is only used while i
        // is inside the integer part, which the check below requires.
        const std::size_t right = integerEnd - i - 1;
        // Western grouping puts a separator after every digit with a positive multiple of three
        // digits to its right. Indian grouping puts one at 3 and then at 5, 7, 9: 123456789
        // becomes 12.34.56.789.
        const bool group = indian ? right == 3 || (right >= 5 && right % 2 == 1) : right > 0 && right % 3 == 0;
        // A grouping character of '\0' turns grouping off entirely.
        if (thousandsSeparator != u'\0' && i < integerEnd && group) {
            result.push_back(thousandsSeparator);
        }
    }
    return result;
}

// Compares formatNumber with formatByLibraryText on random values, so both must agree on every
// combination of flags drawn.
TEST(Formatting, DigitsOfTheCoefficientGiveTheLibrarysText)
{
    // A fixed seed makes every run draw the same 60000 cases, so a failure can be reproduced.
    std::mt19937_64 random(19);
    for (int i = 0; i < 60000; ++i) {
        std::string digits;
        // Coefficients of 1 to 34 digits.
        const int length = 1 + static_cast<int>(random() % 34);
        for (int k = 0; k < length; ++k) {
            digits.push_back(static_cast<char>('0' + random() % 10));
        }
        // About one draw in ten replaces the digits with "0" or 34 nines, to reach a zero value
        // and a coefficient that rounding carries into a new digit.
        if (random() % 10 == 0) {
            digits = random() % 2 ? "0" : "9999999999999999999999999999999999";
        }
        // Exponents from -85 to 34, so values range from far below the decimals shown to well past
        // 34 integer digits.
        const int exponent = static_cast<int>(random() % 120) - 85;
        const Decimal value =
            Decimal::fromString(((random() % 2) ? "-" : "") + digits + "E" + std::to_string(exponent));
        const bool fixed = random() % 2 != 0;
        const int n = static_cast<int>(random() % 31);
        const bool omitMinus = random() % 2 != 0;
        // Indian grouping on about one draw in three, and no grouping character on about one draw
        // in four.
        const bool indian = random() % 3 == 0;
        const char16_t grouping = random() % 4 == 0 ? u'\0' : u'.';
        ASSERT_EQ(formatNumber(value, fixed, n, u',', grouping, omitMinus, indian),
                  formatByLibraryText(value, fixed, n, u',', grouping, omitMinus, indian))
            << value.toScientificString() << " fixed=" << fixed << " n=" << n;
    }
}

TEST(Formatting, WithoutGroupingCharacter)
{
    // '\0' as grouping character gives no separators at all, while a space groups the same value
    // as "1 234 567.50".
    EXPECT_EQ(formatNumber(Decimal::fromString("1234567.5"), false, 2, u'.', u'\0', false, false), u"1234567.50");
    EXPECT_EQ(formatNumber(Decimal::fromString("1234567.5"), false, 2, u'.', u' ', false, false), u"1 234 567.50");
}

// One layout case: the typed text, whether the line follows a divider, whether round-lines is on,
// and the text expected after reformatLine.
struct LayoutCase {
    const char16_t *text;
    bool followsDivider;
    bool roundLines;
    const char16_t *expected;
};

TEST(LineLayout, NumbersEndInTheirColumn)
{
    // The default tape shows two decimals, and ten spaces after "+" put a four-character "5,00" in
    // the column. "- 7groceries" gets a space before its text, and after a divider "+ -5" loses
    // its minus while "* -5" elsewhere keeps it.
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
        // Each case gets a fresh tape so that settings and earlier lines cannot leak between
        // cases.
        TestTape tape;
        tape.setRoundLines(c.roundLines);
        TapeLine &line = *tape.lineAt(0);
        line.setText(c.text);
        tape.reformatLine(line, c.followsDivider);
        EXPECT_EQ(line.text(), c.expected) << narrow(c.text);
    }
}

// Line layout step by step through the line's token operations: what laying out an entry in one go
// must give, text, tokens and values alike.
void layOutStepByStep(Tape &tape, TapeLine &line, bool followsDivider)
{
    // The modified flag and the text are captured first, so the tape is marked modified only when
    // the layout really changed the line.
    const bool wasModified = tape.isModified();
    const std::u16string before(line.text());
    const bool resultAssignment = line.isResultAssignment();
    const TapeSettings &s = tape.settings();
    // width is the decimal column width; it starts at the tape's decimals and grows when the
    // formatted number shows more.
    std::int32_t width = s.decimals;
    std::int32_t numberToken = -1;
    std::int32_t lastSignificant = -1;
    bool onlyOperatorsBefore = true;
    std::int32_t numbers = 0;
    // Counts numbers, remembers the first one, and clears onlyOperatorsBefore on any token that is
    // neither number nor operator, or on any token after the first number.
    for (std::int32_t i = line.firstSignificant(); i >= 0; i = line.nextSignificant(i)) {
        const TokenKind kind = line.tokenKind(i);
        if (kind == TokenKind::Number) {
            numberToken = ++numbers == 1 ? i : numberToken;
        } else if (kind != TokenKind::Operator || numbers > 0) {
            onlyOperatorsBefore = false;
        }
        lastSignificant = i;
    }
    // Only a line holding exactly one number, with nothing but operators before it and nothing
    // significant after it, has its number reformatted. A result assignment's first number is
    // reformatted in any case.
    if (!((numbers == 1 && onlyOperatorsBefore && lastSignificant == numberToken) ||
          (resultAssignment && numberToken >= 0))) {
        numberToken = -1;
    }
    if (numberToken >= 0) {
        const std::u16string text = tape.formatValue(line.token(numberToken).value, s.roundLines, followsDivider);
        line.setTokenText(numberToken, text);
        // shown is the number of digits after the last decimal separator: "1.234,5678" shows 4 and
        // widens the column from 2 to 4. With zero decimals one more is added, so "1,5" gets width
        // 2.
        const auto separator = text.rfind(s.decimalSeparator);
        const auto shown =
            separator == std::u16string::npos ? 0 : static_cast<std::int32_t>(text.size() - separator - 1);
        if (shown > width) {
            width = s.decimals == 0 ? shown + 1 : shown;
        }
    }
    // Token 0 becomes exactly one space and token 1 must be an operator, so a bare "5" starts as "
    // +".
    if (line.tokenKind(0) == TokenKind::Whitespace) {
        line.setTokenText(0, u" ");
    } else {
        line.insertToken(0, TokenKind::Whitespace, u" ");
    }
    if (line.tokenCount() < 2 || line.tokenKind(1) != TokenKind::Operator) {
        line.insertToken(1, TokenKind::Operator, u"+");
    }
    // A result assignment measures only the first significant token after the operator; any other
    // line sums the lengths of all significant tokens after it.
    std::int32_t valueLength = 0;
    if (resultAssignment) {
        const std::int32_t n = line.nextSignificant(1);
        valueLength = n >= 0 ? line.token(n).length : 0;
    } else {
        for (std::int32_t i = line.nextSignificant(1); i >= 0; i = line.nextSignificant(i)) {
            valueLength += line.token(i).length;
        }
    }
    // padding = feed + width - valueLength + 2, kept within 0 to 20. With the default tape, "5,00"
    // gets 10 spaces; "1.234,5678" of length 10 at width 4 gets 6, so both end in the same column.
    const std::u16string padding(static_cast<std::size_t>(std::clamp(s.feed + width - valueLength + 2, 0, 20)), u' ');
    if (line.tokenCount() > 2 && line.tokenKind(2) == TokenKind::Whitespace) {
        line.setTokenText(2, padding);
    } else {
        line.insertToken(2, TokenKind::Whitespace, padding);
    }
    std::int32_t i = 0;
    // Walks the tokens up to the first text token. On a result line a leading minus of a number
    // becomes a space, which keeps the text length and the column.
    for (; i < line.tokenCount() && line.tokenKind(i) != TokenKind::Text; ++i) {
        if (followsDivider && line.tokenKind(i) == TokenKind::Number && !line.tokenText(i).empty() &&
            line.tokenText(i).front() == u'-') {
            std::u16string text(line.tokenText(i));
            text[0] = u' ';
            line.setTokenText(i, text);
        }
        // A percent sign right after the line's percent value token gets a " | hint " token,
        // updated when one is already there. i then skips over the hint so it is not visited as a
        // token.
        if (line.tokenKind(i) == TokenKind::PercentSign && line.percentValueToken() >= 0 &&
            line.percentValueToken() + 1 == i) {
            const std::u16string hint = u" | " + tape.percentHintText(line) + u" ";
            if (i + 1 < line.tokenCount() && line.tokenKind(i + 1) == TokenKind::PercentHint) {
                line.setTokenText(i + 1, hint);
            } else {
                line.insertToken(i + 1, TokenKind::PercentHint, hint);
            }
            ++i;
        }
    }
    // When a text token follows a significant token without leading space, tab or no-break space,
    // one space is inserted: "7groceries" becomes "7,00 groceries".
    if (i < line.tokenCount() && i > 0 && isSignificant(line.tokenKind(i - 1)) && !line.tokenText(i).empty() &&
        !(line.tokenText(i).front() == u' ' || line.tokenText(i).front() == u'\t' ||
          line.tokenText(i).front() == u'\u00A0')) {
        line.insertToken(i, TokenKind::Whitespace, u" ");
    }
    if (!wasModified && line.text() != before) {
        tape.markModified();
    }
}

// Describes the tokens together with every token's value and the percent value index, so a
// comparison covers values and the percent link, not only text.
std::string describeLine(const TapeLine &line)
{
    std::string out = test::describeTokens(line) + " values";
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        out += ' ' + line.token(i).value.toScientificString();
    }
    return out + " percent " + std::to_string(line.percentValueToken());
}

TEST(LineLayout, InOneGoAsStepByStep)
{
    std::mt19937 random(23);
    // Pieces mix operators, numbers in several forms, words, separators, tabs and a no-break
    // space, so random joins make malformed entries too.
    const char16_t *pieces[] = {u" ",  u"  ", u"+",    u"-",     u"*",  u"/",      u"^", u"5",  u"12,5",  u"1.234",
                                u"-7", u"0",  u"rent", u"x",     u"%",  u"=",      u"(", u"\t", u"?",     u"99999999",
                                u",",  u"|",  u"Tax",  u" | 3 ", u"1e", u"12,345", u"-", u"a1", u"\u00A0"};
    for (int round = 0; round < 40000; ++round) {
        std::u16string text;
        const int count = 1 + static_cast<int>(random() % 7);
        for (int k = 0; k < count; ++k) {
            text += pieces[random() % (sizeof pieces / sizeof pieces[0])];
        }
        // About one line in three is laid out as a result, with a divider above it; otherwise the
        // line above is the entry "+ 3".
        const bool result = random() % 3 == 0;
        TestTape one;
        TestTape two;
        for (TestTape *tape : {&one, &two}) {
            tape->setRoundLines(random() % 2 == 0);
            tape->setDecimals(static_cast<std::int32_t>(random() % 4));
            tape->setFeed(static_cast<std::int32_t>(random() % 12));
            tape->setIndianGrouping(random() % 4 == 0);
            tape->setShowThousandsSeparator(random() % 4 != 0);
        }
        // Both tapes were given the same settings: the random draws repeat for the second.
        two.setRoundLines(one.settings().roundLines);
        two.setDecimals(one.settings().decimals);
        two.setFeed(one.settings().feed);
        two.setIndianGrouping(one.settings().indianGrouping);
        two.setShowThousandsSeparator(one.settings().showThousandsSeparator);
        const std::u16string above = result ? u"---------------" : u"+ 3";
        // "x = 2" defines x, so the "x" piece can read as a variable.
        one.load({u"x = 2", above, text});
        two.load({u"x = 2", above, text});
        // The flag is cleared after loading, so isModified afterwards reports only what the layout
        // did.
        one.setModified(false);
        two.setModified(false);
        TapeLine &a = *one.lineAt(2);
        TapeLine &b = *two.lineAt(2);
        one.reformatLine(a, result);
        layOutStepByStep(two, b, result);
        // Both text and token details must match, then the modified flags, before the second
        // layout is tried.
        ASSERT_EQ(narrow(a.text()), narrow(b.text())) << narrow(text) << " result=" << result;
        ASSERT_EQ(describeLine(a), describeLine(b)) << narrow(text);
        ASSERT_EQ(one.isModified(), two.isModified()) << narrow(text);
        // Laid out once more, nothing changes.
        one.reformatLine(a, result);
        layOutStepByStep(two, b, result);
        ASSERT_EQ(describeLine(a), describeLine(b)) << narrow(text);
    }
}

TEST(LineLayout, PaddingIsCappedAtTwenty)
{
    TestTape tape;
    // Feed 30 would give 30 + 2 - 4 + 2 = 30 spaces before "5,00"; the limit keeps 20.
    tape.setFeed(30);
    TapeLine &line = *tape.lineAt(0);
    line.setText(u"5");
    tape.reformatLine(line, false);
    EXPECT_EQ(line.text(), u" +" + std::u16string(20, u' ') + u"5,00");
}

TEST(LineLayout, PercentLineGetsItsHint)
{
    TestTape tape;
    // The hint is 19% of 1296, 246,24; the result under the divider adds it to give 1.542,24.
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
    // For a multiplying percent the hint shows the factor 0,19, and the result is 100 × 0,19 =
    // 19,00.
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
    // At two decimals a divider has 15 dashes; after setDecimals(4) it has 17.
    EXPECT_EQ(tape.dividerDashes(), std::u16string(15, u'-'));
    EXPECT_EQ(tape.spacedDividerText(), u" " + std::u16string(15, u'-') + u" ");
    tape.normalizeDivider(*tape.lineAt(5));
    EXPECT_EQ(tape.lineAt(5)->text(), u" --------------- Total");
    tape.setDecimals(4);
    EXPECT_EQ(tape.dividerDashes().size(), 17u);
}

// toggleNumberSign returns 1 when a value became negative, -1 when it became positive, and 0 for
// zero, which stays unchanged.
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
    // On " 5", which has no operator, the toggle puts "-" in the operator column instead of in
    // front of the number.
    line.setText(u" 5");
    EXPECT_EQ(tape.toggleNumberSign(line), 1);
    EXPECT_EQ(line.text(), u" -          5,00");
}

} // namespace
} // namespace tallix
