// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

// Small rules shared by the typing code of the editing layer (not part of its interface).

#include "engine/chars.h"
#include "engine/tapeline.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace tallix {
namespace editing {

constexpr char16_t Backspace = 8;
constexpr char16_t Tab = 9;
constexpr char16_t LineFeed = 10;
constexpr char16_t CarriageReturn = 13;
constexpr char16_t DeleteKey = 24;

inline bool isEnter(char16_t c)
{
    return c == LineFeed || c == CarriageReturn;
}

inline bool isBlankText(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return isWhitespace(c); });
}

inline std::u16string_view trimmed(std::u16string_view text)
{
    while (!text.empty() && isWhitespace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isWhitespace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The token that holds the value of a number line: the first significant token after the operator.
inline std::int32_t valueToken(const TapeLine &line)
{
    const std::int32_t first = line.firstSignificant();
    if (first < 0) {
        return -1;
    }
    return line.tokenKind(first) == TokenKind::Operator ? line.nextSignificant(first) : first;
}

inline bool valueIsNumber(const TapeLine &line)
{
    const std::int32_t v = valueToken(line);
    return v >= 0 && line.tokenKind(v) == TokenKind::Number;
}

inline Decimal numberValue(const TapeLine &line)
{
    const std::int32_t v = valueToken(line);
    return v >= 0 ? line.token(v).value : Decimal();
}

// A line holding nothing but one operator and whitespace.
inline bool onlyOperator(const TapeLine &line)
{
    std::int32_t operators = 0;
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        const TokenKind k = line.tokenKind(i);
        if (k == TokenKind::Operator) {
            ++operators;
        } else if (k != TokenKind::Whitespace && line.token(i).length > 0) {
            return false;
        }
    }
    return operators == 1;
}

} // namespace editing

} // namespace tallix
