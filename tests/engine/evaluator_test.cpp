// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/evaluator.h"
#include "support/tapetestutil.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tallix {
namespace {

using test::narrow;
using test::TestTape;

// One definition case: the expression after "x = ", the value x should hold, and the error its
// line should show.
struct ExpressionCase {
    const char16_t *expression; // right of "x = "
    const char *value;          // nullptr: the definition fails
    LineError error;            // error left on the definition line
};

class Expressions : public ::testing::TestWithParam<ExpressionCase>
{
};

TEST_P(Expressions, EvaluateInADefinition)
{
    const ExpressionCase &c = GetParam();
    TestTape tape;
    // "Price" gives the expressions a valid variable. "y" is defined by a division by zero, so it
    // is invalid.
    tape.load({u"Price = 3", u"y = 1 / 0"});
    tape.insertLineWithText(2, std::u16string(u"x = ") + c.expression);
    const Variable *x = tape.findVariable(u"x");
    EXPECT_EQ(tape.lineAt(2)->error(), c.error) << narrow(c.expression);
    if (!x) {
        // Only a definition that has no expression at all defines nothing.
        EXPECT_EQ(c.error, LineError::VariableValueUndefined) << narrow(c.expression);
        return;
    }
    if (c.value) {
        EXPECT_TRUE(x->valid) << narrow(c.expression);
        EXPECT_EQ(x->value.toScientificString(), c.value) << narrow(c.expression);
    } else {
        EXPECT_FALSE(x->valid) << narrow(c.expression);
    }
}

// Commas are decimal separators and ';' separates arguments. "2 ^ 3 ^ 2" giving 64 shows
// left-to-right power. "-2 ^ 2" giving 4 shows the minus binding first. sin(30) * 2 = 1 shows
// degrees. An unclosed "(" is tolerated, but a stray ")" is not. '?' and exp(100000) give NaN
// without an error.
const ExpressionCase expressionCases[] = {
    {u"1 + 2 * 3", "7.00", LineError::None},
    {u"(1 + 2) * 3", "9.00", LineError::None},
    {u"2 ^ 3 ^ 2", "64.00", LineError::None},
    {u"-2 ^ 2", "4.00", LineError::None},
    {u"(1 + 3,5/100) ^ 10", "1.410598760621122182512197265625", LineError::None},
    {u"round(2,345; 2)", "2.35", LineError::None},
    {u"round(2,345)", "2.35", LineError::None},
    {u"sqrt(16) + abs(-3)", "7.00", LineError::None},
    {u"pi()", "3.141592653589793238462643383279503", LineError::None},
    {u"pi", nullptr, LineError::VariableValueUndefined}, // a word, not a call: no expression at all
    {u"5 / 0", nullptr, LineError::InvalidVariableDefinition},
    {u"5 / (2 - 2)", nullptr, LineError::InvalidVariableDefinition},
    {u"(5", "5.00", LineError::None},
    {u"5)", nullptr, LineError::InvalidVariableDefinition},
    {u"5 6", nullptr, LineError::InvalidVariableDefinition},
    {u"2 * -Price", "-6.00", LineError::None},
    {u"Price * 1,5", "4.500", LineError::None},
    {u"y + 1", nullptr, LineError::InvalidVariableDefinition},
    {u"?", "NaN", LineError::None},
    {u"exp(100000)", "NaN", LineError::None},
    {u"ln(0) + 1", nullptr, LineError::InvalidVariableDefinition},
    {u"sin(30) * 2", "1.00000000000000000000000000000000", LineError::None},
    {u"mod(7; 3) + round(1,23456; 3)", "2.235", LineError::None},
    {u"sqrt(sqrt(16))", "2.00", LineError::None},
    {u"1 +", nullptr, LineError::InvalidVariableDefinition},
    {u"((((((((((1))))))))))", "1.00", LineError::None},
};

INSTANTIATE_TEST_SUITE_P(Definitions, Expressions, ::testing::ValuesIn(expressionCases));

TEST(Evaluator, ErrorsLandOnTheLinesTheyConcern)
{
    TestTape tape;
    tape.load({u"+ 5", u"/ 0", u"---------------", u"+ 0"});
    // The division by zero is marked on its own operand line, and the failed total on the result
    // line.
    EXPECT_EQ(tape.lineAt(1)->error(), LineError::DivisionByZero);
    EXPECT_EQ(tape.lineAt(3)->error(), LineError::InvalidCalculation);
}

TEST(Evaluator, OperatorWithoutOperandsLeavesTheResultUntouched)
{
    EngineTablesScope tables;
    TapeLine line(nullptr, u"");
    std::vector<EvalToken> chain(3);
    chain[0].kind = TokenKind::Number;
    chain[0].value = Decimal::fromInt(1);
    chain[1].kind = TokenKind::Number;
    chain[1].value = Decimal::fromInt(2);
    chain[2].kind = TokenKind::Operator;
    chain[2].op = u'*';
    chain[2].line = &line;
    // "1 2 *" in infix order is "1", "2", "*": the '*' ends up with one operand after the leading value.
    std::vector<EvalToken> lonely = {chain[0], chain[2]};
    Decimal out = Decimal::fromInt(42);
    EXPECT_FALSE(evaluate(lonely, true, 2, out));
    EXPECT_EQ(out.toScientificString(), "42");
    EXPECT_EQ(line.error(), LineError::None);

    // Two values without an operator: syntax error on the first token's line, result zero.
    chain[0].line = &line;
    // The first token now has a line, so the syntax error has somewhere to land.
    std::vector<EvalToken> twoValues = {chain[0], chain[1]};
    EXPECT_FALSE(evaluate(twoValues, true, 2, out));
    EXPECT_EQ(out.toScientificString(), "0.00");
    EXPECT_EQ(line.error(), LineError::SyntaxError);

    // An empty chain fails the same way.
    EXPECT_FALSE(evaluate({}, true, 2, out));
}

TEST(Evaluator, PercentOperandChangesItsLineValue)
{
    TestTape tape;
    tape.load({u"+ 100", u"+ 19%", u"---------------", u"+ 0"});
    // 19% of 100 adds 19. The percent line's own value becomes that amount, 19.0000.
    EXPECT_EQ(tape.lineAt(3)->value().toScientificString(), "119.00");
    EXPECT_EQ(tape.lineAt(1)->value().toScientificString(), "19.0000");
}

// A calculation is evaluated while its lines are walked; it must end exactly as evaluating the whole
// chain would: the same result, the same errors and percent changes on the same lines.
TEST(Evaluator, ACalculationWalkedLineByLineEndsAsTheWholeChain)
{
    const char *const values[] = {"0", "1", "2.5", "-3", "100", "0.001", "7", "1E+3"};
    const char16_t operators[] = {u'+', u'-', u'*', u'/', u'^', u'?'};
    std::uint32_t seed = 20261216;
    // A linear congruential step with a fixed seed makes each round repeatable. The shift drops
    // the low bits.
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 3000; ++round) {
        const std::uint32_t operands = 1 + next(8);
        // The same chain twice, each on its own lines, for the two ways of evaluating it.
        std::vector<std::unique_ptr<TapeLine>> linesA;
        std::vector<std::unique_ptr<TapeLine>> linesB;
        std::vector<EvalToken> chainA;
        std::vector<EvalToken> chainB;
        // Each token goes onto its own line in both copies. Errors and percent values written by
        // each evaluation can then be compared line by line.
        auto add = [&](EvalToken t) {
            linesA.push_back(std::make_unique<TapeLine>(nullptr, u"", false));
            linesB.push_back(std::make_unique<TapeLine>(nullptr, u"", false));
            t.line = linesA.back().get();
            chainA.push_back(t);
            t.line = linesB.back().get();
            chainB.push_back(t);
        };
        auto addOperator = [&] {
            EvalToken op;
            op.kind = TokenKind::Operator;
            op.op = operators[next(6)];
            add(op);
        };
        if (next(4) == 0) {
            addOperator(); // a leading operator belongs to the calculation
        }
        for (std::uint32_t k = 0; k < operands; ++k) {
            if (k > 0) {
                addOperator();
            }
            EvalToken number;
            // Only operands after the first may be percent operands.
            number.kind = k > 0 && next(3) == 0 ? TokenKind::PercentOperand : TokenKind::Number;
            number.value = Decimal::fromString(values[next(8)]);
            add(number);
        }
        Decimal outA = Decimal::fromInt(42);
        Decimal outB = Decimal::fromInt(42);
        const bool okA = evaluate(chainA, true, 2, outA);
        ChainEvaluator walked;
        for (const EvalToken &t : chainB) {
            walked.push(t);
        }
        // ChainEvaluator receives the tokens one at a time through push, then finish gives the
        // result. It must match evaluate on the whole chain, exponents included.
        const bool okB = walked.finish(2, outB);
        ASSERT_EQ(okA, okB) << "round " << round;
        ASSERT_TRUE(outA.sameRepresentation(outB))
            << "round " << round << ": " << outA.toScientificString() << " / " << outB.toScientificString();
        for (std::size_t i = 0; i < linesA.size(); ++i) {
            ASSERT_EQ(linesA[i]->error(), linesB[i]->error()) << "round " << round << ", token " << i;
            ASSERT_TRUE(linesA[i]->value().sameRepresentation(linesB[i]->value()))
                << "round " << round << ", token " << i;
        }
    }
}

TEST(Evaluator, DeepBracketsDoNotRecurse)
{
    TestTape tape;
    // 200000 nested brackets would exhaust the stack if brackets were parsed by recursion. The
    // value must still come out as 2 * 3.
    const std::u16string deep = std::u16string(200000, u'(') + u"2" + std::u16string(200000, u')');
    tape.lineAt(0)->setText(u"x = " + deep + u" * 3");
    ASSERT_NE(tape.findVariable(u"x"), nullptr);
    EXPECT_EQ(tape.findVariable(u"x")->value.toScientificString(), "6.00");
}

} // namespace
} // namespace tallix
