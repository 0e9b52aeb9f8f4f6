// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/mathfunctions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tallix {
namespace {

Decimal dec(const char *text)
{
    return Decimal::fromString(text);
}

class MathFunctions : public ::testing::Test
{
protected:
    // Looks the function up by name and applies it. A failed lookup is recorded by EXPECT_NE and
    // gives NaN, so the remaining checks still run. The round cases below use decimals as the
    // number of places when no second argument is given, and atan with degrees false answers in
    // radians.
    Decimal call(const char16_t *name, std::vector<Decimal> args, bool degrees = true, int decimals = 2)
    {
        const MathFunction *f = EngineTables::findFunction(name);
        EXPECT_NE(f, nullptr);
        return f ? applyFunction(*f, args, degrees, decimals) : Decimal::nan();
    }
    // Holding the tables for the fixture's whole lifetime keeps them built throughout each test.
    EngineTablesScope m_tables;
};

TEST_F(MathFunctions, TableHoldsEveryFunctionWithItsCode)
{
    // Compared index by index, so the table's order is fixed as listed even where codes do not
    // ascend: sqrt with 10 comes before abs with 15 and acos with 11.
    const struct {
        const char16_t *name;
        int code;
        std::size_t parameters;
    } expected[] = {
        {u"cos", 1, 1},   {u"sin", 2, 1},  {u"tan", 3, 1},   {u"cosh", 4, 1},   {u"sinh", 5, 1},  {u"tanh", 6, 1},
        {u"log", 7, 1},   {u"ln", 8, 1},   {u"sqrt", 10, 1}, {u"abs", 15, 1},   {u"acos", 11, 1}, {u"asin", 12, 1},
        {u"atan", 13, 1}, {u"exp", 14, 1}, {u"pi", 18, 1},   {u"round", 17, 2}, {u"mod", 16, 2},
    };
    const auto &functions = EngineTables::functions();
    ASSERT_EQ(functions.size(), std::size(expected));
    for (std::size_t i = 0; i < functions.size(); ++i) {
        EXPECT_EQ(functions[i].name, expected[i].name);
        EXPECT_EQ(functions[i].code, expected[i].code);
        EXPECT_EQ(functions[i].parameters.size(), expected[i].parameters);
    }
    // Lookup ignores letter case but needs the whole name: 'modulo' is not taken as mod.
    EXPECT_EQ(EngineTables::findFunction(u"SQRT"), EngineTables::findFunction(u"sqrt"));
    EXPECT_EQ(EngineTables::findFunction(u"modulo"), nullptr);
    EXPECT_EQ(EngineTables::findFunction(u"foo"), nullptr);
}

TEST_F(MathFunctions, Constants)
{
    const EngineConstants &c = EngineTables::constants();
    EXPECT_TRUE(c.undefined.isNaN());
    EXPECT_EQ(c.twoPi.toScientificString(), "6.283185307179586476925286766559006");
    EXPECT_EQ(c.degreesPerRadian.toScientificString(), "57.29577951308232087679815481410517");
    EXPECT_EQ(c.hundred.toScientificString(), "100");
}

TEST_F(MathFunctions, DoublePathCarriesExactlyFifteenDecimals)
{
    EXPECT_EQ(call(u"ln", {dec("2")}).toScientificString(), "0.693147180559945");
    EXPECT_EQ(call(u"log", {dec("1000")}).toScientificString(), "3.000000000000000");
    const Decimal tan45 = call(u"tan", {dec("45")});
    // Even a result of one keeps all fifteen decimals, with exponent -15 rather than a shorter 1.
    EXPECT_EQ(tan45.exponent(), -15);
    EXPECT_EQ(tan45.toScientificString(), "1.000000000000000");
    // With degrees true, the radian answer is converted: atan 1 gives 45 degrees, and with false
    // it gives 0.785398163397448, pi/4 to fifteen decimals.
    EXPECT_EQ(call(u"atan", {dec("1")}).toScientificString(), "45.000000000000000");
    EXPECT_EQ(call(u"atan", {dec("1")}, false).toScientificString(), "0.785398163397448");
    // Tiny results become zero with exponent -15; huge ones are rounded to 34 digits.
    const Decimal tiny = call(u"sinh", {dec("1E-20")});
    EXPECT_TRUE(tiny.isZero());
    EXPECT_EQ(tiny.exponent(), -15);
    EXPECT_EQ(call(u"cosh", {dec("700")}).exponent(), 270); // 304 integer digits kept to 34
}

TEST_F(MathFunctions, DomainErrorsGiveNaN)
{
    EXPECT_TRUE(call(u"ln", {dec("0")}).isNaN());
    EXPECT_TRUE(call(u"log", {dec("-1")}).isNaN());
    EXPECT_TRUE(call(u"sqrt", {dec("-4")}).isNaN());
    EXPECT_TRUE(call(u"asin", {dec("2")}).isNaN());
    // cosh and exp differ on overflow: cosh of 100000 is NaN, while exp of the same argument is
    // infinite.
    EXPECT_TRUE(call(u"cosh", {dec("100000")}).isNaN());
    EXPECT_TRUE(call(u"exp", {dec("100000")}).isInfinite());
    EXPECT_TRUE(call(u"ln", {Decimal::nan()}).isNaN());
    EXPECT_TRUE(call(u"cos", {Decimal::nan()}).isNaN());
    EXPECT_TRUE(call(u"sin", {Decimal::nan()}).isNaN());
    EXPECT_TRUE(call(u"cos", {dec("1E+100")}, false).isNaN()); // too large to reduce
}

TEST_F(MathFunctions, SineAndCosineBySeries)
{
    // Unlike the double path, these results carry 32 decimals. 390 degrees reduces by 360 to 30,
    // and sin of twoPi in radians comes out as an exact zero.
    EXPECT_EQ(call(u"sin", {dec("30")}).toScientificString(), "0.50000000000000000000000000000000");
    EXPECT_EQ(call(u"cos", {dec("60")}).toScientificString(), "0.50000000000000000000000000000000");
    EXPECT_EQ(call(u"sin", {dec("390")}).toScientificString(), "0.50000000000000000000000000000000");
    EXPECT_TRUE(call(u"sin", {EngineTables::constants().twoPi}, false).isZero());
    EXPECT_EQ(call(u"cos", {dec("0")}).toScientificString(), "1.00000000000000000000000000000000");
    EXPECT_EQ(call(u"sin", {dec("-90")}).toScientificString(), "-1.00000000000000000000000000000000");
}

TEST_F(MathFunctions, RoundModAbsPi)
{
    // With one argument, round uses the decimals passed to call: 2.5 to none gives 3, and 2.345 to
    // one place gives 2.3. A second argument overrides this, and a negative count leaves 5 as 5.
    EXPECT_EQ(call(u"round", {dec("2.5")}, true, 0).toScientificString(), "3");
    EXPECT_EQ(call(u"round", {dec("1.23456"), dec("3")}).toScientificString(), "1.235");
    EXPECT_EQ(call(u"round", {dec("5"), dec("-1")}).toScientificString(), "5");
    EXPECT_EQ(call(u"round", {dec("2.345")}, true, 1).toScientificString(), "2.3");
    EXPECT_EQ(call(u"mod", {dec("7"), dec("3")}).toScientificString(), "1");
    // The remainder takes the sign of the dividend, so -7 mod 3 is -1, not 2. Mod with only one
    // argument is NaN.
    EXPECT_EQ(call(u"mod", {dec("-7"), dec("3")}).toScientificString(), "-1");
    EXPECT_TRUE(call(u"mod", {dec("7")}).isNaN());
    EXPECT_EQ(call(u"abs", {dec("-3")}).toScientificString(), "3");
    // pi ignores its argument and returns the constant to 34 digits.
    EXPECT_EQ(call(u"pi", {dec("99")}).toScientificString(), "3.141592653589793238462643383279503");
    EXPECT_EQ(call(u"sqrt", {}).toScientificString(), "0"); // a missing argument is zero
}

// The tables are built while any EngineTablesScope exists. When an inner holder ends they stay
// built, and only the last holder ending frees them.
TEST(EngineTablesLifetime, BuiltForTheFirstHolderAndFreedAfterTheLast)
{

    {
        EngineTablesScope first;
        EXPECT_TRUE(EngineTables::built());
        {
            EngineTablesScope second;
        }
        EXPECT_TRUE(EngineTables::built());
    }
    EXPECT_FALSE(EngineTables::built());
    // A lookup without holders still works.
    EXPECT_NE(EngineTables::findFunction(u"sin"), nullptr);
}

TEST(EngineTablesLifetimeDeathTest, AHolderInStaticStorageReleasesTheTablesAtExit)
{
    // The threadsafe style runs the child by re-executing the test program. Its statics therefore
    // start unbuilt, and the holder below is the first to build the tables.
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, where this holder comes first
    // The static unique_ptr is constructed before the tables are built, so at exit it is destroyed
    // after any static they create. Its destructor exits with 3 if the tables are gone by then,
    // and the test expects 0.
    EXPECT_EXIT(
        {
            // Set up before the tables are built, so destroyed after every static built later (as a
            // tape kept in a static would be); while it holds them, the tables are there.
            struct LateHolder {
                EngineTablesScope scope;
                ~LateHolder()
                {
                    if (!EngineTables::built()) {
                        // _Exit ends the process at once without running further exit handlers, so
                        // the code 3 reaches the parent unchanged.
                        std::_Exit(3);
                    }
                }
            };
            static std::unique_ptr<LateHolder> holder;
            holder = std::make_unique<LateHolder>();
            EXPECT_NE(EngineTables::findFunction(u"sin"), nullptr);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tallix
