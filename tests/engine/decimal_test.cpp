// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

// decNumber sizes its digit storage from DECNUMDIGITS, so this must come before the include. 34
// digits match the decimal128 context used below.
#define DECNUMDIGITS 34
#include <decNumber.h>

namespace tallix {
namespace {

Decimal dec(const char *text)
{
    return Decimal::fromString(text);
}

TEST(Decimal, AddsMoneyExactly)
{
    // Decimal digits hold 0.1 and 0.2 exactly, so the sum is exactly 0.3.
    EXPECT_EQ((dec("0.1") + dec("0.2")).toScientificString(), "0.3");
    EXPECT_TRUE(dec("0.1") + dec("0.2") == dec("0.3"));
}

TEST(Decimal, DividesToThirtyFourDigitsRoundingHalfUp)
{
    EXPECT_EQ((dec("1") / dec("3")).toScientificString(), "0.3333333333333333333333333333333333");
    // 2/3 continues with sixes. The 35th digit is 6, so the 34th rounds up to 7.
    EXPECT_EQ((dec("2") / dec("3")).toScientificString(), "0.6666666666666666666666666666666667");
    // A discarded part of exactly one half rounds away from zero.
    EXPECT_EQ(dec("12345678901234567890123456789012345").toScientificString(),
              "1.234567890123456789012345678901235E+34");
    // The input has 35 digits, so its last digit 5 is dropped. The 4 before it rounds up to 5 for
    // either sign, since half-up rounds away from zero.
    EXPECT_EQ(dec("-12345678901234567890123456789012345").toScientificString(),
              "-1.234567890123456789012345678901235E+34");
}

// Each case gives the text as written, its scientific form and the exponent it keeps. Trailing
// zeros are not removed.
TEST(Decimal, KeepsExponentAndRepresentation)
{
    const struct {
        const char *text;
        const char *shown;
        int exponent;
    } cases[] = {
        {"1.50", "1.50", -2},
        {"1.5", "1.5", -1},
        {"-0.00", "-0.00", -2},
        {"123.4500", "123.4500", -4},
        {"9999999999999999999999999999999999", "9999999999999999999999999999999999", 0},
        {"1E+6111", "1E+6111", 6111},
        {"1E-6176", "1E-6176", -6176},
        {"0.000000123", "1.23E-7", -9},
        {"5192296858534827628530496329220095", "5192296858534827628530496329220095", 0}, // near 2^112
    };
    for (const auto &c : cases) {
        const Decimal d = dec(c.text);
        EXPECT_EQ(d.toScientificString(), c.shown) << c.text;
        EXPECT_EQ(d.exponent(), c.exponent) << c.text;
    }
    // == compares values, so 1.50 equals 1.5. sameRepresentation also compares exponents, -2
    // against -1.
    EXPECT_TRUE(dec("1.50") == dec("1.5"));
    EXPECT_FALSE(dec("1.50").sameRepresentation(dec("1.5")));
}

TEST(Decimal, SpecialValues)
{
    EXPECT_TRUE(Decimal::nan().isNaN());
    // A NaN is unequal even to itself.
    EXPECT_FALSE(Decimal::nan() == Decimal::nan());
    EXPECT_TRUE(dec("not a number").isNaN());
    // An exponent of 7000 is past the decimal128 range, so it overflows to infinity. At -7000 it
    // underflows to zero.
    EXPECT_TRUE(dec("1E+7000").isInfinite()); // beyond the exponent range
    EXPECT_TRUE(dec("1E-7000").isZero());
    EXPECT_TRUE(dec("-Infinity").isNegative());
    // Zero times -1 is zero with the sign bit set. Both isZero and isNegative report it.
    const Decimal negativeZero = Decimal() * Decimal::fromInt(-1);
    EXPECT_TRUE(negativeZero.isZero());
    EXPECT_TRUE(negativeZero.isNegative());
    EXPECT_TRUE(Decimal::nan().abs().isNaN());
    EXPECT_FALSE(Decimal::nan().isNegative());
}

TEST(Decimal, Operations)
{
    // The remainder takes the dividend's sign: -7 = -2 * 3 - 1.
    EXPECT_EQ(Decimal::remainder(dec("-7"), dec("3")).toScientificString(), "-1");
    EXPECT_TRUE(Decimal::remainder(dec("7"), dec("0")).isNaN());
    EXPECT_EQ(Decimal::power(dec("2"), dec("10")).toScientificString(), "1024");
    // Both 0^0 and a non-integer power of a negative base give NaN rather than a number.
    EXPECT_TRUE(Decimal::power(dec("0"), dec("0")).isNaN());
    EXPECT_TRUE(Decimal::power(dec("-8"), dec("0.5")).isNaN());
    EXPECT_EQ(Decimal::squareRoot(dec("16")).toScientificString(), "4");
    EXPECT_TRUE(Decimal::squareRoot(dec("-4")).isNaN());
    EXPECT_TRUE(Decimal::exp(dec("100000")).isInfinite());
    // Multiplying by an integer keeps the exponent -2, so the two trailing zeros stay.
    EXPECT_EQ((dec("5.00") * Decimal::fromInt(-1)).toScientificString(), "-5.00");
    EXPECT_TRUE(dec("2") < dec("10"));
    // Ordering against a NaN is false.
    EXPECT_FALSE(Decimal::nan() < dec("1"));
}

// When a value does not fit in int32, or is NaN or infinite, the result is 0. For example,
// 2147483648 is one more than the int32 maximum and gives 0.
TEST(Decimal, ToInt32RoundsHalfUpAndRefusesWhatDoesNotFit)
{
    const struct {
        const char *text;
        int expected;
    } cases[] = {
        {"2.5", 3},        {"-2.5", -3}, {"2.49", 2}, {"1E+3", 1000},  {"2147483647", 2147483647},
        {"2147483648", 0}, {"1E+10", 0}, {"NaN", 0},  {"Infinity", 0}, {"-0.4", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(dec(c.text).toInt32(), c.expected) << c.text;
    }
}

// Only the first separator character is the decimal point, and any other non-digit is skipped. So
// "1,234.5" read with ',' gives 1.2345, and "0,1,2" gives 0.12. A '?' anywhere, or no digit at
// all, gives NaN.
TEST(Decimal, ParseNumberText)
{
    const struct {
        const char16_t *text;
        char16_t separator;
        const char *expected; // nullptr for NaN
    } cases[] = {
        {u"1,234.5", u'.', "1234.5"}, {u"1,234.5", u',', "1.2345"}, {u"1.234.567", u',', "1234567"},
        {u"255,50", u',', "255.50"},  {u"?", u',', nullptr},        {u"12?", u',', nullptr},
        {u",", u',', nullptr},        {u"", u',', nullptr},         {u"1 000,5", u',', "1000.5"},
        {u"0,1,2", u',', "0.12"},
    };
    for (const auto &c : cases) {
        const Decimal d = parseNumberText(c.text, c.separator);
        if (c.expected == nullptr) {
            EXPECT_TRUE(d.isNaN());
        } else {
            EXPECT_EQ(d.toScientificString(), c.expected);
        }
    }
    // Thousands of digits round to 34; an exponent out of range overflows to infinity.
    const std::u16string longNumber(5000, u'9');
    // 5000 nines round at 34 digits to 1 followed by 33 zeros, which carries the exponent up to
    // 5000.
    EXPECT_EQ(parseNumberText(longNumber, u',').toScientificString(), "1.000000000000000000000000000000000E+5000");
    // 7000 ones need an exponent near 6999, beyond the range, so the value overflows.
    EXPECT_TRUE(parseNumberText(std::u16string(7000, u'1'), u',').isInfinite());
    // A 1 after 7000 zeros lies below the smallest exponent, -6176, so it underflows to zero.
    EXPECT_TRUE(parseNumberText(u"0," + std::u16string(7000, u'0') + u"1", u',').isZero());
}

// padDecimals only ever adds trailing zeros, so 1.2345 keeps its four places at n = 2.
// roundDecimals sets exactly n places, rounding half up. A negative n leaves the value as it is.
// With n = 31, rounding gives 30 places, while padding leaves 5 unchanged.
TEST(Decimal, PadAndRoundDecimals)
{
    const struct {
        const char *value;
        int n;
        const char *padded;  // nullptr: NaN
        const char *rounded; // nullptr: NaN
    } cases[] = {
        {"1.5", 2, "1.50", "1.50"},
        {"1.2345", 2, "1.2345", "1.23"},
        {"1.235", 2, "1.235", "1.24"},
        {"-1.235", 2, "-1.235", "-1.24"},
        {"1E+3", 0, "1000", "1000"},
        {"5", 31, "5", "5.000000000000000000000000000000"},
        {"5", -1, "5", "5"},
        {"NaN", 2, nullptr, nullptr},
        {"Infinity", 2, nullptr, nullptr},
        // Too long for the decimals: as many as fit, and the value's digits all stay.
        {"1E+33", 2, "1000000000000000000000000000000000", "1000000000000000000000000000000000"},
        {"111111111111111111111111111111111", 2, "111111111111111111111111111111111.0",
         "111111111111111111111111111111111.0"},
        {"99999999999999999999999999999999.99", 3, "99999999999999999999999999999999.99",
         "99999999999999999999999999999999.99"},
        {"1E+34", 2, "1E+34", "1E+34"},
    };
    // In the "too long" cases, 33 integer digits with 2 places would need 35 digits. Only one
    // place fits, giving ".0". 1E+34 needs 35 digits even at zero places, so it stays as it is.
    for (const auto &c : cases) {
        const Decimal padded = padDecimals(dec(c.value), c.n);
        const Decimal rounded = roundDecimals(dec(c.value), c.n);
        if (c.padded) {
            EXPECT_EQ(padded.toScientificString(), c.padded) << c.value << " " << c.n;
        } else {
            EXPECT_TRUE(padded.isNaN()) << c.value;
        }
        if (c.rounded) {
            EXPECT_EQ(rounded.toScientificString(), c.rounded) << c.value << " " << c.n;
        } else {
            EXPECT_TRUE(rounded.isNaN()) << c.value;
        }
    }
    EXPECT_EQ(padDecimals(dec("1.2345"), 2).toScientificString(), "1.2345");
}

TEST(Decimal, Percentage)
{
    // The result carries four places: the two of 1296.00 plus the two of 19.00.
    EXPECT_EQ(percentage(dec("1296.00"), dec("19.00")).toScientificString(), "246.2400");
}

} // namespace
} // namespace tallix

namespace tallix {
namespace {

// The shortcuts for exact sums and products must give exactly what the library gives.

std::string libraryResult(const Decimal &a, const Decimal &b, bool multiply)
{
    // A decimal128 context gives 34 digits. Half-up rounding matches Decimal, and no traps means
    // overflow and invalid results come back as infinities and NaNs.
    decContext context;
    decContextDefault(&context, DEC_INIT_DECIMAL128);
    context.round = DEC_ROUND_HALF_UP;
    context.traps = 0;
    decNumber x, y, r;
    // The operands pass through toScientificString. The comparison is exact only because that
    // string reproduces each value, exponent included.
    decNumberFromString(&x, a.toScientificString().c_str(), &context);
    decNumberFromString(&y, b.toScientificString().c_str(), &context);
    if (multiply) {
        decNumberMultiply(&r, &x, &y, &context);
    } else {
        decNumberAdd(&r, &x, &y, &context);
    }
    char buffer[64];
    decNumberToString(&r, buffer);
    return buffer;
}

TEST(DecimalShortcuts, AgreeWithTheLibrary)
{
    // A fixed seed makes any failing case repeat on the next run.
    std::mt19937_64 random(20261216);
    auto randomDecimal = [&]() {
        std::string digits;
        // Coefficients of 1 to 34 digits with exponents from -40 to 39 exercise both exact sums
        // and those needing rounding.
        const int length = 1 + static_cast<int>(random() % 34);
        for (int i = 0; i < length; ++i) {
            digits.push_back(static_cast<char>('0' + random() % 10));
        }
        const int exponent = static_cast<int>(random() % 80) - 40;
        // One pick in ten is zero and one is the largest 34-digit coefficient. The latter forces
        // carries past 34 digits.
        const int pick = static_cast<int>(random() % 10);
        if (pick == 0) {
            digits = "0";
        } else if (pick == 1) {
            digits = "9999999999999999999999999999999999";
        }
        const std::string text = (random() % 2 ? "-" : "") + digits + "E" + std::to_string(exponent);
        return Decimal::fromString(text);
    };
    for (int i = 0; i < 20000; ++i) {
        const Decimal a = randomDecimal();
        const Decimal b = randomDecimal();
        // ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ((a + b).toScientificString(), libraryResult(a, b, false))
            << a.toScientificString() << " + " << b.toScientificString();
        ASSERT_EQ((a * b).toScientificString(), libraryResult(a, b, true))
            << a.toScientificString() << " * " << b.toScientificString();
    }
    // Signs of zero.
    const Decimal zero = Decimal::fromString("0.00");
    const Decimal negativeZero = Decimal::fromString("-0.0");
    EXPECT_EQ((zero + negativeZero).toScientificString(), libraryResult(zero, negativeZero, false));
    EXPECT_EQ((negativeZero + negativeZero).toScientificString(), libraryResult(negativeZero, negativeZero, false));
    EXPECT_EQ((Decimal::fromString("5") - Decimal::fromString("5.0")).toScientificString(), "0.0");
}

} // namespace
} // namespace tallix

namespace tallix {
namespace {

// Reading numbers, padding and rounding read digits and coefficients directly for the values that
// need no rounding by the library; every result must be exactly what the library gives.

decContext libraryContext()
{
    decContext context;
    decContextDefault(&context, DEC_INIT_DECIMAL128);
    context.round = DEC_ROUND_HALF_UP;
    context.traps = 0;
    return context;
}

std::string libraryString(const decNumber &n)
{
    // Besides 34 digits, the buffer must hold a sign, a point, an exponent and the terminator.
    char buffer[DECNUMDIGITS + 16];
    decNumberToString(&n, buffer);
    return buffer;
}

// A number token's text as the library reads it: digits, the first separator as the point.
std::string libraryParse(std::u16string_view text, char16_t separator)
{
    // This follows parseNumberText's rules: digits are kept, '?' means NaN, the first separator
    // becomes the point, and every other character is dropped.
    std::string buffer;
    bool point = false;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            buffer.push_back(static_cast<char>(c));
        } else if (c == u'?') {
            return "NaN";
        } else if (c == separator && !point) {
            buffer.push_back('.');
            point = true;
        }
    }
    // No digits, or a lone point, reads as NaN.
    if (buffer.empty() || buffer == ".") {
        return "NaN";
    }
    decContext context = libraryContext();
    decNumber n;
    decNumberFromString(&n, buffer.c_str(), &context);
    return libraryString(n);
}

// The library's rescale to n places, or to as many as fit; the value itself when none fit.
std::string libraryRescale(const Decimal &value, int n, bool round)
{
    decContext context = libraryContext();
    decNumber x;
    decNumberFromString(&x, value.toScientificString().c_str(), &context);
    if (n < 0 || (!round && n > 30)) {
        return libraryString(x);
    }
    n = std::min(n, 30);
    // Rounding already at exactly n places, or padding that has n or more places, needs no
    // rescale. Padding never removes places.
    if (decNumberIsFinite(&x) && (round ? x.exponent == -n : -x.exponent >= n)) {
        return libraryString(x);
    }
    // A rescale that would need more than 34 digits gives NaN, so fewer places are tried. For
    // example, 33 integer digits fail at 2 places and succeed at 1. Infinities return at the first
    // attempt.
    for (int places = n; places >= 0; --places) {
        decNumber target, r;
        decNumberFromInt32(&target, -places);
        decNumberRescale(&r, &x, &target, &context);
        if (!decNumberIsNaN(&r) || !decNumberIsFinite(&x)) {
            return libraryString(r);
        }
    }
    // No place count fits, as for 1E+34, so the value stays as it is.
    return libraryString(x);
}

std::string randomDigits(std::mt19937_64 &random, int maxLength)
{
    std::string digits;
    const int length = 1 + static_cast<int>(random() % static_cast<unsigned>(maxLength));
    for (int i = 0; i < length; ++i) {
        digits.push_back(static_cast<char>('0' + random() % 10));
    }
    return digits;
}

TEST(DecimalShortcuts, ReadingNumbersAgreesWithTheLibrary)
{
    std::mt19937_64 random(17);
    // Extra zeros and repeated separators weight the draw. Spaces, apostrophes and 'x' stand for
    // characters that are skipped. The -1 when indexing drops the string's terminator.
    const char16_t pieces[] = u"0123456789000,,..  ?'x";
    for (int i = 0; i < 50000; ++i) {
        std::u16string text;
        // Every tenth text may be up to 59 characters long, and the others up to 15.
        const int length = static_cast<int>(random() % (i % 10 == 0 ? 60 : 16));
        for (int k = 0; k < length; ++k) {
            text.push_back(pieces[random() % (sizeof pieces / sizeof pieces[0] - 1)]);
        }
        const char16_t separator = random() % 2 ? u',' : u'.';
        ASSERT_EQ(parseNumberText(text, separator).toScientificString(), libraryParse(text, separator))
            << std::string(text.begin(), text.end());
    }
}

TEST(DecimalShortcuts, PaddingAndRoundingAgreeWithTheLibrary)
{
    std::mt19937_64 random(18);
    for (int i = 0; i < 50000; ++i) {
        std::string text = randomDigits(random, 34);
        switch (random() % 8) {
        case 0:
            text = "0";
            break;
        case 1:
            text = "9999999999999999999999999999999999";
            break;
        case 2:
            // An appended 5 makes the rounding land on exactly half at some n.
            text += "5"; // halves
            break;
        default:
            break;
        }
        const int exponent = static_cast<int>(random() % 90) - 60;
        const Decimal value = dec((((random() % 2) ? "-" : "") + text + "E" + std::to_string(exponent)).c_str());
        // n runs from -1 to 32, covering the negative case and the cap at 30.
        const int n = static_cast<int>(random() % 34) - 1;
        ASSERT_EQ(padDecimals(value, n).toScientificString(), libraryRescale(value, n, false))
            << value.toScientificString() << " padded to " << n;
        ASSERT_EQ(roundDecimals(value, n).toScientificString(), libraryRescale(value, n, true))
            << value.toScientificString() << " rounded to " << n;
    }
}

TEST(DecimalShortcuts, CoefficientDigits)
{
    const struct {
        const char *value;
        const char *digits;
    } cases[] = {
        {"0", "0"},
        {"-0.00", "0"},
        {"1234.50", "123450"},
        {"18446744073709551615", "18446744073709551615"},
        {"18446744073709551616", "18446744073709551616"},
        {"9999999999999999999999999999999999E-40", "9999999999999999999999999999999999"},
        {"1000000000000000000000", "1000000000000000000000"},
        {"NaN", ""},
        {"-Infinity", ""},
    };
    for (const auto &c : cases) {
        // Digits are written without sign, point or exponent, and the count is returned. NaN and
        // infinities write none.
        char out[Decimal::Digits];
        const int n = dec(c.value).coefficientDigits(out);
        EXPECT_EQ(std::string(out, static_cast<std::size_t>(n)), c.digits) << c.value;
    }
}

} // namespace
} // namespace tallix
