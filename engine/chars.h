// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <string>
#include <string_view>

namespace tallix {

/// Space, tab and no-break space.
constexpr bool isWhitespace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\u00A0';
}

constexpr bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

/// A letter of a word or name: A-Z, a-z, '_' and every code unit from U+00C0 upward except U+00C7 and U+00F7
/// (so the multiplication sign U+00D7 and the infinity sign count as letters).
constexpr bool isLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' ||
           (c >= 0x00C0 && c != 0x00C7 && c != 0x00F7);
}

/// A character of a word for caret movement: a letter or a digit.
constexpr bool isWordCharacter(char16_t c)
{
    return isLetter(c) || isDigit(c);
}

/// The operators of a line: + - * / ^.
constexpr bool isOperatorCharacter(char16_t c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^';
}

/// A variable reference may carry one leading '-' (a merged unary minus); names are compared without it.
constexpr std::u16string_view withoutMinus(std::u16string_view name)
{
    return !name.empty() && name.front() == u'-' ? name.substr(1) : name;
}

/// Lower-casing used for every name comparison: A-Z and the Latin-1 capitals U+00C0-U+00D6 and
/// U+00D8-U+00DE become small letters; nothing else changes.
constexpr char16_t toLowerName(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x00D6) || (c >= 0x00D8 && c <= 0x00DE)) {
        return static_cast<char16_t>(c + 32);
    }
    return c;
}

inline std::u16string lowerCaseName(std::u16string_view name)
{
    std::u16string result(name);
    for (char16_t &c : result) {
        c = toLowerName(c);
    }
    return result;
}

/// Names are equal when they are equal after lower-casing.
inline bool namesEqual(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (toLowerName(a[i]) != toLowerName(b[i])) {
            return false;
        }
    }
    return true;
}

/// A valid variable name: not empty, a letter first, then letters and digits.
inline bool isValidVariableName(std::u16string_view name)
{
    if (name.empty() || !isLetter(name.front())) {
        return false;
    }
    for (char16_t c : name.substr(1)) {
        if (!isWordCharacter(c)) {
            return false;
        }
    }
    return true;
}

} // namespace tallix
