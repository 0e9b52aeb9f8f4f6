// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "resources/strings.h"
#include "tests/app/apptestutil.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tallix {
namespace {

TEST(Strings, TextsAreFoundByNumber)
{
    const struct {
        unsigned id;
        const char16_t *text;
    } cases[] = {
        {1010, u"Text not found."}, {1051, u"Scratchpad"}, {2003, u"Save"},           {2113, u"Division by zero"},
        {40106, u"MR = "},          {57603, u"&Save"},     {12345, u"??? 12345 ???"}, {0, u"??? 0 ???"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(resourceString(c.id), QString::fromUtf16(c.text)) << c.id;
    }
}

TEST(Strings, PrintfStyleTextsAreFilledInOrder)
{
    EXPECT_EQ(substitute(resourceString(1019), {QStringLiteral("12")}), QStringLiteral("Font Size: 12pt"));
    // substitute fills %s and %d in order from the list, turns %% into one %, and leaves a
    // placeholder with no value left, here %u, empty.
    EXPECT_EQ(substitute(QStringLiteral("%s of %d is 100%%, %u"), {QStringLiteral("a"), QStringLiteral("7")}),
              QStringLiteral("a of 7 is 100%, "));
    EXPECT_EQ(substitute(resourceString(1052), {QStringLiteral("/x.tlx")}).left(40),
              QStringLiteral("Cannot save the document to »/x.tlx«, be"));
}

TEST(Strings, TheBuiltInTextsCarryTheirPlaceholdersAndWindowsLineEnds)
{
    // The built-in text keeps its separator placeholders unreplaced. The regex finds any \n not
    // preceded by \r, and there must be none.
    const QString welcome = textResource(343);
    EXPECT_TRUE(welcome.contains(QStringLiteral(" + 255<DECIMALSEPARATOR>50\r\n")));
    EXPECT_TRUE(welcome.contains(QStringLiteral(" + 1<THOUSANDSEPARATOR>296<DECIMALSEPARATOR>00\r\n")));
    EXPECT_FALSE(welcome.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    EXPECT_TRUE(textResource(344).contains(QStringLiteral("Factor = (1 + InterestRate/100) ^ Years")));
    EXPECT_TRUE(textResource(1).isEmpty());
}

} // namespace
} // namespace tallix
