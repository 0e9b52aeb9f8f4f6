// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/formatter.h"

#include <cstdlib>
#include <string>

namespace tallix {

namespace {

// Rewrites the library's scientific form ("1.23E-8") in plain notation ("0.0000000123").
std::string plainNotation(const std::string &scientific)
{
    const auto e = scientific.find('E');
    if (e == std::string::npos) {
        return scientific;
    }
    std::string sign;
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        const char c = scientific[i];
        if (c == '-') {
            sign = "-";
        } else if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    // The scientific form has one digit before its point: the exponent applies to that digit.
    const long adjusted = std::strtol(scientific.c_str() + e + 1, nullptr, 10);
    std::string plain = sign;
    if (adjusted < 0) {
        plain.append("0.");
        plain.append(static_cast<std::size_t>(-adjusted - 1), '0');
        plain.append(digits);
    } else {
        const auto integerDigits = static_cast<std::size_t>(adjusted) + 1;
        if (digits.size() <= integerDigits) {
            plain.append(digits);
            plain.append(integerDigits - digits.size(), '0');
        } else {
            plain.append(digits, 0, integerDigits);
            plain.push_back('.');
            plain.append(digits, integerDigits, std::string::npos);
        }
    }
    return plain;
}

bool groupAfter(std::size_t digitsToTheRight, bool indian)
{
    if (indian) {
        return digitsToTheRight == 3 || (digitsToTheRight >= 5 && digitsToTheRight % 2 == 1);
    }
    return digitsToTheRight > 0 && digitsToTheRight % 3 == 0;
}

// The plain text of the rounded value ("-1234.50"), trimmed and padded to the decimals as shown, in
// ASCII with '.' for the point.
std::string plainText(const Decimal &shown, bool fixed, int n)
{
    std::string text = plainNotation(shown.toScientificString());
    if (!fixed && shown.isFinite() && shown.exponent() != 0 && text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        if (n == 0 && !text.empty() && text.back() == '.') {
            text.pop_back();
        }
    }
    // Up to n decimals are written; a value too long to carry them (34 digits in all) has zeros
    // written for those that did not fit, so that its decimal separator stays in the column.
    if (n > 0) {
        const auto point = text.find('.');
        const std::size_t have = point == std::string::npos ? 0 : text.size() - point - 1;
        if (have < static_cast<std::size_t>(n)) {
            if (point == std::string::npos) {
                text.push_back('.');
            }
            text.append(static_cast<std::size_t>(n) - have, '0');
        }
    }
    return text;
}

// Most values have an exponent between 0 and -64 once rounded: their plain text is built from the
// coefficient's digits directly, into a buffer of fixed size. Returns the length, or 0 for a value
// the general way must print.
constexpr int MaxPlainDecimals = 64;
constexpr int PlainBuffer = Decimal::Digits + MaxPlainDecimals + 4;

int fastPlainText(const Decimal &shown, bool fixed, int n, char (&out)[PlainBuffer])
{
    const int exponent = shown.exponent();
    if (!shown.isFinite() || exponent > 0 || exponent < -MaxPlainDecimals || n > MaxPlainDecimals) {
        return 0;
    }
    char digits[Decimal::Digits];
    const int count = shown.coefficientDigits(digits);
    const int decimals = -exponent;
    int length = 0;
    if (shown.isNegative()) {
        out[length++] = '-';
    }
    int fraction = decimals; // digits after the point, before trimming and padding
    if (count > decimals) {
        for (int i = 0; i < count - decimals; ++i) {
            out[length++] = digits[i];
        }
    } else {
        out[length++] = '0';
    }
    if (decimals > 0) {
        out[length++] = '.';
        for (int i = count; i < decimals; ++i) {
            out[length++] = '0';
        }
        for (int i = count > decimals ? count - decimals : 0; i < count; ++i) {
            out[length++] = digits[i];
        }
        if (!fixed) {
            while (fraction > 0 && out[length - 1] == '0') {
                --length;
                --fraction;
            }
            if (fraction == 0 && n == 0) {
                --length; // the point
            }
        }
    }
    if (n > fraction) {
        if (decimals == 0) {
            out[length++] = '.';
        }
        for (int i = fraction; i < n; ++i) {
            out[length++] = '0';
        }
    }
    return length;
}

} // namespace

void appendFormattedNumber(std::u16string &out, const Decimal &value, bool fixed, int n, char16_t decimalSeparator,
                           char16_t thousandsSeparator, bool omitMinus, bool indianGrouping)
{
    if (value.isInfinite()) {
        out += value.isNegative() ? u"-\u221E" : u"\u221E";
        return;
    }
    if (value.isNaN()) {
        out.push_back(u'?');
        return;
    }
    const Decimal shown = fixed ? roundDecimals(value, n) : padDecimals(value, n);
    char fast[PlainBuffer];
    const int fastLength = fastPlainText(shown, fixed, n, fast);
    std::string general;
    if (fastLength == 0) {
        general = plainText(shown, fixed, n);
    }
    const std::string_view text =
        fastLength > 0 ? std::string_view(fast, static_cast<std::size_t>(fastLength)) : std::string_view(general);

    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t begin = negative ? 1 : 0;
    std::size_t integerEnd = text.find('.', begin);
    if (integerEnd == std::string_view::npos) {
        integerEnd = text.size();
    }
    const std::size_t at = out.size();
    out.resize(at + text.size() + (integerEnd - begin) / 2 + 1);
    char16_t *write = out.data() + at;
    if (negative && !omitMinus) {
        *write++ = u'-';
    }
    // Standard groups of three are counted down; Indian grouping asks at every digit.
    std::size_t untilGroup = (integerEnd - begin + 2) % 3;
    for (std::size_t i = begin; i < integerEnd; ++i) {
        *write++ = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
        if (thousandsSeparator == u'\0' || i + 1 == integerEnd) {
            continue;
        }
        if (indianGrouping ? groupAfter(integerEnd - i - 1, true) : untilGroup == 0) {
            *write++ = thousandsSeparator;
        }
        untilGroup = untilGroup == 0 ? 2 : untilGroup - 1;
    }
    if (integerEnd < text.size()) {
        *write++ = decimalSeparator;
        for (std::size_t i = integerEnd + 1; i < text.size(); ++i) {
            *write++ = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
        }
    }
    out.resize(static_cast<std::size_t>(write - out.data()));
}

std::u16string formatNumber(const Decimal &value, bool fixed, int n, char16_t decimalSeparator,
                            char16_t thousandsSeparator, bool omitMinus, bool indianGrouping)
{
    std::u16string result;
    appendFormattedNumber(result, value, fixed, n, decimalSeparator, thousandsSeparator, omitMinus, indianGrouping);
    return result;
}

} // namespace tallix
