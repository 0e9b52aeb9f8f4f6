// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/textencoding.h"
#include "support/tapetestutil.h"

#include <gtest/gtest.h>

namespace tallix {
namespace {

using test::narrow;

TEST(Utf8, OnlyTheShortestFormOfAUnicodeCodePointIsValid)
{
    const struct {
        std::string bytes;
        std::u16string text; // as decoded
        bool valid;
    } cases[] = {
        {"caf\xC3\xA9", u"caf\u00E9", true},
        {"\xE2\x82\xAC", u"\u20AC", true},
        {"\xF0\x9F\x98\x80", u"\U0001F600", true},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF", true},
        {"\xEF\xBF\xBD", u"\uFFFD", true},
        // Overlong forms of '/', of NUL and of U+07FF and U+FFFF.
        {"\xC0\xAF", u"\uFFFD\uFFFD", false},
        {"\xC1\xBF", u"\uFFFD\uFFFD", false},
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD", false},
        {"\xE0\x9F\xBF", u"\uFFFD\uFFFD\uFFFD", false},
        {"\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD", false},
        // Encoded surrogates, code points beyond U+10FFFF, five-byte leads.
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false},
        {"\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD", false},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", false},
        {"\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", false},
        {"\xF8\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", false},
        {"\xFF", u"\uFFFD", false},
        // Cut off, or a continuation byte alone.
        {"a\xC3", u"a\uFFFD", false},
        {"\x80z", u"\uFFFDz", false},
    };
    for (const auto &c : cases) {
        bool valid = true;
        EXPECT_EQ(narrow(decodeUtf8(c.bytes, valid)), narrow(c.text)) << c.bytes;
        EXPECT_EQ(valid, c.valid) << c.bytes;
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
        if (c.valid) {
            EXPECT_EQ(encodeUtf8(c.text), c.bytes);
        }
    }
}

} // namespace
} // namespace tallix
