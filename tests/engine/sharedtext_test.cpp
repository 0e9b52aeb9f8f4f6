// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/sharedtext.h"

#include <gtest/gtest.h>

#include <string>

namespace tallix {
namespace {

TEST(SharedText, CopiesShareUntilOneChanges)
{
    SharedText a(u"hello");
    SharedText b = a;
    EXPECT_TRUE(a.sharesWith(b));
    b.insert(5, u" world");
    EXPECT_FALSE(a.sharesWith(b));
    EXPECT_EQ(a.view(), u"hello");
    EXPECT_EQ(b.view(), u"hello world");
    a = b;
    EXPECT_TRUE(a.sharesWith(b));
    a.erase(0, 6);
    EXPECT_EQ(a.view(), u"world");
    EXPECT_EQ(b.view(), u"hello world");
}

TEST(SharedText, EditsInPlaceAndFromItself)
{
    SharedText t(u"abcdef");
    t.replace(1, 2, u"XYZ");
    EXPECT_EQ(t.view(), u"aXYZdef");
    t.replace(0, 100, u"");
    EXPECT_TRUE(t.empty());
    t.assign(u"abc");
    const std::u16string_view own = t.view();
    t.insert(3, own); // the text inserted into itself
    EXPECT_EQ(t.view(), u"abcabc");
    t.replace(100, 5, u"!"); // positions beyond the end append
    EXPECT_EQ(t.view(), u"abcabc!");
    SharedText moved = std::move(t);
    EXPECT_EQ(moved.view(), u"abcabc!");
    EXPECT_TRUE(t.empty()); // NOLINT(bugprone-use-after-move): a moved-from text is empty
}

} // namespace
} // namespace tallix
