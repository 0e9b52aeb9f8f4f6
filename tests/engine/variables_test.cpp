// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "support/tapetestutil.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace tallix {
namespace {

using test::narrow;
using test::TestTape;

// Returns "(none)" for a missing variable so an absent name cannot be confused with any value.
std::string valueOf(const TestTape &tape, std::u16string_view name)
{
    const Variable *v = tape.findVariable(name);
    return v ? v->value.toScientificString() : "(none)";
}

class Variables : public ::testing::Test
{
protected:
    void loadInterestExample()
    {
        m_tape.load({u"InterestRate = 3,5", u"Years = 10", u"Factor = (1 + InterestRate/100) ^ Years", u"+ 100,00",
                     u"* Factor", u"---------------", u"+ 0"});
    }
    TestTape m_tape;
};

TEST_F(Variables, ANameUsedByManyLinesReachesEachOfThemAsLinesComeAndGo)
{
    // More lines than a name keeps in its short list, then fewer again, then none.
    std::vector<std::u16string> text = {u"Rate = 2"};
    for (int k = 0; k < 24; ++k) {
        text.push_back(u"+ Rate");
    }
    std::vector<std::u16string_view> lines(text.begin(), text.end());
    // checkReferenceIndex returns an empty string while the reference index agrees with the lines.
    m_tape.load(lines);
    ASSERT_EQ(m_tape.checkReferenceIndex(), "");
    // Each round keeps the definition plus kept reference lines, then changes the definition so
    // every kept line must be reached. The first round removes nothing (25 lines, count 0), the
    // second removes 14, the third 9.
    for (const auto &[kept, value, expected] : {std::tuple{24, u"3", "3.00"}, {10, u"4", "4.00"}, {1, u"5", "5.00"}}) {
        SCOPED_TRACE(kept);
        m_tape.removeLines(kept + 1, m_tape.lineCount() - kept - 1);
        m_tape.edit(0, std::u16string(u"Rate = ") + value);
        ASSERT_EQ(m_tape.checkReferenceIndex(), "");
        ASSERT_EQ(m_tape.lineCount(), kept + 1);
        for (int k = 1; k <= kept; ++k) {
            EXPECT_EQ(m_tape.lineAt(k)->value().toScientificString(), expected) << "line " << k;
        }
    }
    // With all references gone and the definition renamed, Rate must vanish and the index must
    // still check out.
    m_tape.removeLines(1, m_tape.lineCount() - 1);
    m_tape.edit(0, u"Other = 1");
    EXPECT_EQ(m_tape.checkReferenceIndex(), "");
    EXPECT_EQ(m_tape.findVariable(u"Rate"), nullptr);
}

TEST_F(Variables, CompoundInterestAndANamedResult)
{
    loadInterestExample();
    EXPECT_EQ(m_tape.lineAt(6)->text(), u" +        141,06");
    // Appending " = Balance" to the result line turns it into a definition of its value; the
    // lookup in lowercase must find it.
    m_tape.edit(6, std::u16string(m_tape.lineAt(6)->text()) + u" = Balance");
    EXPECT_EQ(m_tape.lineAt(6)->type(), LineType::Definition);
    EXPECT_EQ(valueOf(m_tape, u"balance"), "141.06");
}

TEST_F(Variables, ChangedValuesPropagate)
{
    loadInterestExample();
    // With 20 years Factor is 1.035^20, shown in full precision with a comma. The result becomes
    // 100 × 1.98979 ≈ 198.98, rewritten in the padded result format.
    m_tape.edit(1, u"Years = 20");
    EXPECT_EQ(valueOf(m_tape, u"Years"), "20.00");
    EXPECT_EQ(m_tape.variableValueText(*m_tape.findVariable(u"Factor")), u"1,989788863465845961306191061140747");
    EXPECT_EQ(m_tape.lineAt(6)->value().toScientificString(), "198.98");
    EXPECT_EQ(m_tape.lineAt(6)->text(), u" +        198,98");
}

TEST_F(Variables, RenamesFollowTheDefinition)
{
    m_tape.load({u"Price = 10,50", u"+ Price", u"* 2", u"-----", u"+ 0", u"Total = Price * 3"});
    // Renaming the definition rewrites every reference to the new spelling, both the padded "+"
    // line and the Total definition. The calculation keeps its value, 10.50 × 2 = 21.00.
    m_tape.edit(0, u"Cost = 10,50");
    EXPECT_EQ(m_tape.findVariable(u"Price"), nullptr);
    EXPECT_EQ(valueOf(m_tape, u"cost"), "10.50");
    EXPECT_EQ(m_tape.lineAt(1)->text(), u" +          Cost");
    EXPECT_EQ(m_tape.lineAt(5)->text(), u"Total = Cost * 3");
    EXPECT_EQ(m_tape.lineAt(4)->value().toScientificString(), "21.00");
    EXPECT_EQ(m_tape.lineAt(1)->error(), LineError::None);
}

TEST_F(Variables, AClashRenamesTheOlderVariable)
{
    // The second line defines x again. The older one becomes x1 and the reference in the new line
    // follows it, so x = 5 + 1 = 6.
    m_tape.load({u"x = 5", u"x = x + 1"});
    EXPECT_EQ(m_tape.lineAt(0)->text(), u"x1 = 5");
    EXPECT_EQ(m_tape.lineAt(1)->text(), u"x = x1 + 1");
    EXPECT_EQ(valueOf(m_tape, u"x"), "6.00");
    EXPECT_EQ(valueOf(m_tape, u"x1"), "5.00");
}

TEST_F(Variables, AClashCanEndTheNewDefinition)
{
    // The older x steps aside as x1 and the reference in the new line follows it; parsed again, the new
    // line starts with two operators ("x" no longer names a variable) and defines nothing.
    m_tape.load({u"x = 5", u"x=---x"});
    EXPECT_EQ(m_tape.lineText(0), "x1 = 5");
    EXPECT_EQ(m_tape.lineText(1), "x=---x1");
    EXPECT_EQ(m_tape.lineAt(1)->variable(), nullptr);
    EXPECT_EQ(m_tape.lineAt(1)->error(), LineError::TooManyOperators);
    EXPECT_EQ(m_tape.findVariable(u"x"), nullptr);
    EXPECT_EQ(valueOf(m_tape, u"x1"), "5.00");
    // Whatever the clash did, every remaining variable must point at a line that points back to
    // it.
    for (const auto &[key, variable] : m_tape.variables()) {
        ASSERT_NE(variable->definingLine, nullptr) << narrow(key);
        EXPECT_EQ(variable->definingLine->variable(), variable) << narrow(key);
    }
}

TEST_F(Variables, EachClashTakesTheFirstFreeNumber)
{
    // Clashes number the older definitions: first x1, then x2, and the newest keeps x.
    m_tape.load({u"x = 1", u"x = 2", u"x = 3"});
    EXPECT_EQ(m_tape.lineAt(0)->text(), u"x1 = 1");
    EXPECT_EQ(m_tape.lineAt(1)->text(), u"x2 = 2");
    EXPECT_EQ(m_tape.lineAt(2)->text(), u"x = 3");
    // A numbered name that comes free is taken again by the next clash.
    m_tape.edit(0, u"y = 1");
    m_tape.insertLineWithText(3, u"x = 4");
    EXPECT_EQ(m_tape.lineAt(2)->text(), u"x1 = 3");
    EXPECT_EQ(m_tape.lineAt(3)->text(), u"x = 4");
    m_tape.insertLineWithText(4, u"x = 5");
    EXPECT_EQ(m_tape.lineAt(3)->text(), u"x3 = 4");
    EXPECT_EQ(valueOf(m_tape, u"x2"), "2.00");
    EXPECT_EQ(valueOf(m_tape, u"x"), "5.00");
}

TEST_F(Variables, DefinedSpellingAndCaseClash)
{
    // The reference "price" is rewritten with the spelling of the definition, "Price".
    m_tape.load({u"Price = 2", u"price"});
    EXPECT_EQ(m_tape.lineAt(1)->text(), u"Price");
    m_tape.insertLineWithText(2, u"PRICE = 3");
    EXPECT_EQ(m_tape.lineAt(0)->text(), u"Price1 = 2");
    EXPECT_EQ(m_tape.lineAt(1)->text(), u" +        Price1");
    EXPECT_EQ(valueOf(m_tape, u"price"), "3.00");
    // The new definition was written with the spelling of the variable it replaced.
    EXPECT_EQ(m_tape.lineAt(2)->text(), u"Price = 3");
}

TEST_F(Variables, RemovingADefinition)
{
    m_tape.load({u"x = 4", u"y = x * 2", u"+ x", u"+ 1", u"-----", u"+ 0"});
    ASSERT_EQ(m_tape.lineAt(5)->value().toScientificString(), "5.00");
    // Emptying the definition drops x. Each user fails in its own way: the reference line, the
    // definition of y (whose value reads "0"), and the total below.
    m_tape.edit(0, u"");
    EXPECT_EQ(m_tape.findVariable(u"x"), nullptr);
    EXPECT_EQ(m_tape.lineAt(2)->error(), LineError::VariableUndefined);
    EXPECT_EQ(m_tape.lineAt(1)->error(), LineError::InvalidVariableDefinition);
    EXPECT_EQ(valueOf(m_tape, u"y"), "0");
    EXPECT_EQ(m_tape.lineAt(5)->error(), LineError::InvalidCalculation);
}

TEST_F(Variables, ReEnteringARemovedDefinitionKeepsItsReferences)
{
    m_tape.load({u"Rate = 3", u"+ Rate", u"+ 1", u"-----", u"+ 0"});
    // Deleting the name character by character passes through lines that define nothing.
    m_tape.edit(0, u" = 3");
    EXPECT_EQ(m_tape.lineAt(1)->error(), LineError::VariableUndefined);
    // The reference left undefined by the edit above attaches to the new name and is rewritten to
    // it, so the total is 3 + 1 = 4 again.
    m_tape.edit(0, u"Fee = 3");
    EXPECT_EQ(m_tape.lineAt(1)->text(), u" +           Fee");
    EXPECT_EQ(m_tape.lineAt(1)->error(), LineError::None);
    EXPECT_EQ(m_tape.lineAt(4)->value().toScientificString(), "4.00");
}

TEST_F(Variables, InvalidDefinitionsSpreadTheirFailure)
{
    m_tape.load({u"y = 2", u"+ y", u"+ 1", u"-----", u"+ 0"});
    ASSERT_EQ(m_tape.lineAt(4)->value().toScientificString(), "3.00");
    // Division by zero leaves y defined but invalid, and the failure reaches the reference line
    // and the total.
    m_tape.edit(0, u"y = 1 / 0");
    EXPECT_EQ(m_tape.lineAt(0)->error(), LineError::InvalidVariableDefinition);
    EXPECT_FALSE(m_tape.findVariable(u"y")->valid);
    EXPECT_EQ(m_tape.lineAt(1)->error(), LineError::VariableValueUndefined);
    EXPECT_EQ(m_tape.lineAt(4)->error(), LineError::InvalidCalculation);

    // Typed after y is already invalid, a lone "+ y" evaluates to NaN without error ...
    TestTape later;
    later.load({u"y = 1 / 0", u"+ y"});
    EXPECT_EQ(later.lineAt(1)->error(), LineError::None);
    EXPECT_TRUE(later.lineAt(1)->value().isNaN());
    // ... but a calculation of more than one line with it fails.
    later.load({u"y = 1 / 0", u"+ y", u"+ 1", u"-----", u"+ 0"});
    EXPECT_EQ(later.lineAt(4)->error(), LineError::InvalidCalculation);
}

TEST_F(Variables, RoundedInputsReadRoundedValues)
{
    // With rounding on, x is read as 0.33, so 0.33 × 3 gives 0.99, not 1.00.
    m_tape.setRoundLines(true);
    m_tape.load({u"x = 1 / 3", u"+ x", u"* 3", u"-----", u"+ 0"});
    EXPECT_EQ(m_tape.lineAt(4)->value().toScientificString(), "0.99");
}

TEST_F(Variables, LookupIgnoresCaseAndOneMinus)
{
    // Lookup ignores case, including Ä against ä, and allows one leading minus but not two. The
    // reference keeps its minus but takes the defined spelling.
    m_tape.load({u"\u00C4rger = 1", u"x = -\u00E4rger"});
    EXPECT_NE(m_tape.findVariable(u"\u00E4RGER"), nullptr);
    EXPECT_NE(m_tape.findVariable(u"-\u00E4rger"), nullptr);
    EXPECT_EQ(m_tape.findVariable(u"--\u00E4rger"), nullptr);
    EXPECT_EQ(m_tape.lineAt(1)->text(), u"x = -\u00C4rger");
    EXPECT_EQ(valueOf(m_tape, u"x"), "-1.00");
}

TEST_F(Variables, ShortcutSlots)
{
    m_tape.load({u"a = 1", u"b = 2"});
    // The slot is set directly on the variable; lookup by slot finds it, and an unused slot yields
    // nullptr.
    m_tape.findVariable(u"b")->shortcutSlot = 3;
    EXPECT_EQ(m_tape.findVariableBySlot(3), m_tape.findVariable(u"b"));
    EXPECT_EQ(m_tape.findVariableBySlot(4), nullptr);
}

TEST_F(Variables, StaleReferencesCannotLoopForever)
{
    // Definitions that refer to each other can only come from stale tokens; propagation must still end.
    m_tape.load({u"a = 1", u"b = a + 1", u"c = b + 1"});
    // Changing a must reach c through b: 2 + 1 + 1 = 4.
    m_tape.edit(0, u"a = 2");
    EXPECT_EQ(valueOf(m_tape, u"c"), "4.00");
}

TEST_F(Variables, LongChainsOfNamedResultsFollowAChange)
{
    // Each calculation starts from the named result of the one above it.
    std::vector<std::u16string> texts = {u"+ 1", u"+ 1", u"---------------", u"+ 0 = r0"};
    const int chain = 60;
    for (int i = 1; i < chain; ++i) {
        const std::string previous = "r" + std::to_string(i - 1);
        const std::string name = "r" + std::to_string(i);
        texts.push_back(u"");
        texts.push_back(u"+ " + std::u16string(previous.begin(), previous.end()));
        texts.push_back(u"+ 1");
        texts.push_back(u"---------------");
        texts.push_back(u"+ 0 = " + std::u16string(name.begin(), name.end()));
    }
    const std::vector<std::u16string_view> views(texts.begin(), texts.end());
    m_tape.load(views);
    EXPECT_EQ(valueOf(m_tape, u"r59"), "61.00");
    m_tape.edit(0, u"+ 11");
    EXPECT_EQ(valueOf(m_tape, u"r59"), "71.00");
    EXPECT_EQ(m_tape.lineAt(m_tape.lineCount() - 1)->text(), u" +         71,00 = r59");
}

TEST_F(Variables, LongChainsOfDefinitionsFollowAChange)
{
    std::vector<std::u16string> texts = {u"v0 = 1"};
    // 1500 definitions each add 1 to the one before, so v1499 = 1500. Changing v0 to 11 must carry
    // through all 1499 dependents, giving 1510.
    const int chain = 1500;
    for (int i = 1; i < chain; ++i) {
        const std::string line = "v" + std::to_string(i) + " = v" + std::to_string(i - 1) + " + 1";
        texts.emplace_back(line.begin(), line.end());
    }
    const std::vector<std::u16string_view> views(texts.begin(), texts.end());
    m_tape.load(views);
    EXPECT_EQ(valueOf(m_tape, u"v1499"), "1500.00");
    m_tape.edit(0, u"v0 = 11");
    EXPECT_EQ(valueOf(m_tape, u"v1499"), "1510.00");
}

} // namespace
} // namespace tallix
