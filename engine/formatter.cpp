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

} // namespace

std::u16string formatNumber(const Decimal &value, bool fixed, int n, char16_t decimalSeparator,
                            char16_t thousandsSeparator, bool omitMinus, bool indianGrouping)
{
    if (value.isInfinite()) {
        return value.isNegative() ? u"-\u221E" : u"\u221E";
    }
    if (value.isNaN()) {
        return u"?";
    }
    const Decimal shown = fixed ? roundDecimals(value, n) : padDecimals(value, n);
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

    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t begin = negative ? 1 : 0;
    std::size_t integerEnd = text.find('.', begin);
    if (integerEnd == std::string::npos) {
        integerEnd = text.size();
    }
    std::u16string result;
    result.reserve(text.size() + text.size() / 3 + 2);
    if (negative && !omitMinus) {
        result.push_back(u'-');
    }
    for (std::size_t i = begin; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            result.push_back(decimalSeparator);
            continue;
        }
        result.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
        if (thousandsSeparator != u'\0' && i < integerEnd && c >= '0' && c <= '9' &&
            groupAfter(integerEnd - i - 1, indianGrouping)) {
            result.push_back(thousandsSeparator);
        }
    }
    return result;
}

} // namespace tallix
