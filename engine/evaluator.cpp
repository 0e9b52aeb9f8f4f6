// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/evaluator.h"

#include "engine/mathfunctions.h"
#include "engine/tape.h"

#include "engine/tapeline.h"
#include <algorithm>

namespace tallix {

namespace {

bool isOperatorLike(const EvalToken &t)
{
    return t.kind == TokenKind::Operator || t.kind == TokenKind::FunctionName;
}

// The value of an operand. A variable reference reads its variable now, so that a chain always
// sees current values; a missing or invalid variable marks its line with error 6 and reads as NaN.
Decimal tokenValue(const EvalToken &t)
{
    if (t.kind != TokenKind::VariableRef || t.line == nullptr || t.line->owner() == nullptr) {
        return t.value;
    }
    const Tape &tape = *t.line->owner();
    const Variable *variable = tape.findVariable(t.name);
    // A line uses only variables defined above it. A reference resolved earlier may meanwhile name a
    // variable defined further down (its own went, and a clash gave the name to a line below): that
    // one is not its value, or definitions could feed each other for ever.
    const bool definedAbove = variable != nullptr && variable->definingLine != nullptr &&
                              (t.line->index() < 0 || variable->definingLine->index() < t.line->index());
    if (variable == nullptr || !variable->valid || !definedAbove) {
        t.line->setError(LineError::VariableValueUndefined);
        return Decimal::nan();
    }
    Decimal value = variable->value;
    if (tape.settings().roundLines) {
        value = roundDecimals(value, tape.settings().decimals);
    }
    if (!t.name.empty() && t.name.front() == u'-') {
        value = value.negated();
    }
    return value;
}

// What an operation writes to lines; null writes them at once.
struct LineEffects {
    std::vector<std::pair<TapeLine *, Decimal>> *percentChanges = nullptr;
    TapeLine **divisionByZero = nullptr;
};

EvalToken binaryOperation(const EvalToken &left, const EvalToken &op, const EvalToken &right,
                          const LineEffects &effects = {})
{
    const Decimal l = tokenValue(left);
    const Decimal r = tokenValue(right);
    EvalToken result;
    result.line = left.line;
    if (l.isNaN() || r.isNaN()) {
        result.kind = TokenKind::Error;
        result.value = Decimal::nan();
        return result;
    }
    result.kind = TokenKind::Intermediate;
    const bool percentCase = right.kind == TokenKind::PercentOperand && right.line != nullptr;
    switch (op.op) {
    case u'*':
        result.value = l * r;
        break;
    case u'+':
        result.value = percentCase ? l + percentage(l, r) : l + r;
        break;
    case u'-':
        result.value = percentCase ? l - percentage(l, r) : l - r;
        break;
    case u'/':
        if (r.isZero()) {
            if (right.line != nullptr) {
                if (effects.divisionByZero) {
                    *effects.divisionByZero = right.line;
                } else {
                    right.line->setError(LineError::DivisionByZero);
                }
            }
            result.kind = TokenKind::Error;
            result.value = Decimal();
            return result;
        }
        result.value = l / r;
        break;
    case u'^':
        result.value = Decimal::power(l, r);
        break;
    default:
        result.kind = TokenKind::Error;
        result.value = Decimal::nan();
        return result;
    }
    if (percentCase) {
        // The percent line remembers what the percentage added or took away.
        if (effects.percentChanges) {
            effects.percentChanges->emplace_back(right.line, result.value - l);
        } else {
            right.line->setValue(result.value - l);
        }
    }
    return result;
}

// What an evaluation ends with: after an error zero, else the one value left; more or fewer values
// are a syntax error, marked on the line of the chain's first token.
bool result(bool stoppedOnError, const std::vector<EvalToken> &values, TapeLine *firstLine, int decimals, Decimal &out)
{
    if (stoppedOnError) {
        out = padDecimals(Decimal(), decimals);
        return false;
    }
    if (values.size() == 1) {
        out = padDecimals(tokenValue(values.front()), decimals);
        return true;
    }
    if (firstLine != nullptr) {
        firstLine->setError(LineError::SyntaxError);
    }
    out = padDecimals(Decimal(), decimals);
    return false;
}

} // namespace

int precedence(const EvalToken &token)
{
    switch (token.kind) {
    case TokenKind::FunctionName:
        return 4;
    case TokenKind::OpenBracket:
    case TokenKind::CloseBracket:
        return 5;
    case TokenKind::ArgumentSeparator:
        return 0;
    case TokenKind::Operator:
        switch (token.op) {
        case u'^':
            return 3;
        case u'*':
        case u'/':
            return 2;
        case u'+':
        case u'-':
            return 1;
        default:
            return -1;
        }
    default:
        return -1;
    }
}

void appendLineTokens(std::vector<EvalToken> &chain, TapeLine &line, std::int32_t from)
{
    for (std::int32_t i = from < 0 ? 0 : from; i < line.tokenCount(); ++i) {
        const LineToken &t = line.token(i);
        if (!isSignificant(t.kind)) {
            continue;
        }
        EvalToken e;
        e.kind = t.kind;
        e.value = t.value;
        e.line = &line;
        e.name = line.tokenText(i);
        if (t.kind == TokenKind::Operator && !e.name.empty()) {
            e.op = e.name.front();
        }
        chain.push_back(e);
    }
}

bool evaluate(std::span<const EvalToken> chain, bool angleInDegrees, int decimals, Decimal &out)
{
    // Infix to postfix with an operator stack.
    std::vector<EvalToken> output;
    std::vector<EvalToken> stack;
    output.reserve(chain.size() + 4);
    bool first = true;
    bool conversionFailed = false;
    for (const EvalToken &t : chain) {
        if (!isSignificant(t.kind)) {
            continue;
        }
        if (first) {
            first = false;
            if (t.kind == TokenKind::Operator) {
                continue; // the leading operator of a line is applied by the calculation, not here
            }
        }
        switch (t.kind) {
        case TokenKind::Number:
        case TokenKind::VariableRef:
        case TokenKind::PercentOperand:
            output.push_back(t);
            break;
        case TokenKind::OpenBracket:
            stack.push_back(t);
            break;
        case TokenKind::CloseBracket:
            while (!stack.empty() && stack.back().kind != TokenKind::OpenBracket) {
                output.push_back(stack.back());
                stack.pop_back();
            }
            if (stack.empty()) {
                conversionFailed = true;
            } else {
                stack.pop_back();
            }
            break;
        default: {
            if (t.kind == TokenKind::FunctionName) {
                EvalToken marker;
                marker.kind = TokenKind::ArgumentMarker;
                marker.line = t.line;
                output.push_back(marker);
            }
            const int p = precedence(t);
            while (!stack.empty() && isOperatorLike(stack.back()) && precedence(stack.back()) >= p) {
                output.push_back(stack.back());
                stack.pop_back();
            }
            stack.push_back(t);
            break;
        }
        }
        if (conversionFailed) {
            break;
        }
    }
    if (conversionFailed) {
        output.clear();
    } else {
        while (!stack.empty()) {
            output.push_back(stack.back());
            stack.pop_back();
        }
    }

    // Postfix evaluation with a value stack.
    std::vector<EvalToken> values;
    std::vector<Decimal> arguments;
    bool stoppedOnError = false;
    for (const EvalToken &t : output) {
        switch (t.kind) {
        case TokenKind::Number:
        case TokenKind::VariableRef:
        case TokenKind::Intermediate:
        case TokenKind::ArgumentMarker:
        case TokenKind::PercentOperand:
            values.push_back(t);
            break;
        case TokenKind::Operator: {
            if (values.size() < 2) {
                return false; // an operator without two operands leaves `out` as it was
            }
            const EvalToken right = values.back();
            values.pop_back();
            const EvalToken left = values.back();
            values.pop_back();
            EvalToken result = binaryOperation(left, t, right);
            if (result.kind == TokenKind::Error) {
                stoppedOnError = true;
            } else {
                values.push_back(result);
            }
            break;
        }
        case TokenKind::FunctionName: {
            arguments.clear();
            while (!values.empty()) {
                const EvalToken v = values.back();
                values.pop_back();
                if (v.kind == TokenKind::ArgumentMarker) {
                    break;
                }
                arguments.push_back(tokenValue(v));
            }
            std::reverse(arguments.begin(), arguments.end());
            EvalToken result;
            result.kind = TokenKind::Intermediate;
            result.line = t.line;
            const MathFunction *function = EngineTables::findFunction(t.name);
            result.value = function ? applyFunction(*function, arguments, angleInDegrees, decimals) : Decimal::nan();
            values.push_back(result);
            break;
        }
        default:
            break; // brackets left over and separators mean nothing here
        }
        if (stoppedOnError) {
            break;
        }
    }

    return result(stoppedOnError, values, chain.empty() ? nullptr : chain.front().line, decimals, out);
}

namespace {

// A tape evaluates one calculation after another: the vectors of the last one, emptied, serve the
// next, so that a chain of many small calculations allocates nothing.
struct SpareChainVectors {
    std::vector<EvalToken> values;
    std::vector<EvalToken> operators;
    std::vector<std::pair<TapeLine *, Decimal>> percentChanges;
    bool lent = false;
};
thread_local SpareChainVectors spareChainVectors;

} // namespace

ChainEvaluator::ChainEvaluator()
{
    SpareChainVectors &spare = spareChainVectors;
    if (!spare.lent) {
        spare.lent = true;
        m_heldSpare = true;
        m_values.swap(spare.values);
        m_operators.swap(spare.operators);
        m_percentChanges.swap(spare.percentChanges);
    }
}

ChainEvaluator::~ChainEvaluator()
{
    if (m_heldSpare) {
        // A chain of a million lines leaves large vectors: only modest ones are kept.
        constexpr std::size_t Kept = 1024;
        SpareChainVectors &spare = spareChainVectors;
        m_values.clear();
        m_operators.clear();
        m_percentChanges.clear();
        if (m_values.capacity() <= Kept && m_operators.capacity() <= Kept && m_percentChanges.capacity() <= Kept) {
            m_values.swap(spare.values);
            m_operators.swap(spare.operators);
            m_percentChanges.swap(spare.percentChanges);
        }
        spare.lent = false;
    }
}

void ChainEvaluator::apply(const EvalToken &op)
{
    if (m_values.size() < 2) {
        m_missingOperand = true;
        m_stopped = true;
        return;
    }
    if (EvalToken &sum = m_values[m_values.size() - 2], &term = m_values.back();
        (op.op == u'+' || op.op == u'-') && sum.kind != TokenKind::VariableRef && term.kind != TokenKind::VariableRef &&
        term.kind != TokenKind::PercentOperand) {
        // Most of a calculation is adding and taking away plain values: done in place.
        if (sum.value.isNaN() || term.value.isNaN()) {
            m_values.pop_back();
            m_values.pop_back();
            m_stopped = true;
            return;
        }
        sum.value = op.op == u'+' ? sum.value + term.value : sum.value - term.value;
        sum.kind = TokenKind::Intermediate;
        m_values.pop_back();
        return;
    }
    const EvalToken right = m_values.back();
    m_values.pop_back();
    const EvalToken left = m_values.back();
    m_values.pop_back();
    const EvalToken result = binaryOperation(left, op, right, {&m_percentChanges, &m_divisionByZero});
    if (result.kind == TokenKind::Error) {
        m_stopped = true;
    } else {
        m_values.push_back(result);
    }
}

void ChainEvaluator::push(const EvalToken &t)
{
    if (m_empty) {
        m_firstLine = t.line;
    }
    if (m_stopped || !isSignificant(t.kind)) {
        m_empty = false;
        return;
    }
    if (m_empty) {
        m_empty = false;
        if (t.kind == TokenKind::Operator) {
            return; // as in `evaluate`, a leading operator is the calculation's, not the chain's
        }
    }
    if (t.kind != TokenKind::Operator) {
        m_values.push_back(t);
        return;
    }
    // An operator first applies those waiting with at least its precedence, exactly as converting to
    // postfix and evaluating that would, only at once.
    const int p = precedence(t);
    while (!m_stopped && !m_operators.empty() && precedence(m_operators.back()) >= p) {
        const EvalToken op = m_operators.back();
        m_operators.pop_back();
        apply(op);
    }
    m_operators.push_back(t);
}

void ChainEvaluator::pushAddend(char16_t op, const Decimal &value, TapeLine *line)
{
    // Between two entries a calculation of sums is a running sum and one term waiting behind its + or
    // -; the new + or - applies that one (as push would, equal precedence) and becomes the one waiting.
    if (!m_stopped && m_operators.size() == 1 && m_values.size() == 2) {
        EvalToken &waiting = m_operators.back();
        EvalToken &sum = m_values.front();
        EvalToken &term = m_values.back();
        const auto plain = [](TokenKind kind) { return kind == TokenKind::Number || kind == TokenKind::Intermediate; };
        if ((waiting.op == u'+' || waiting.op == u'-') && plain(sum.kind) && term.kind == TokenKind::Number &&
            !sum.value.isNaN() && !term.value.isNaN()) {
            sum.value = waiting.op == u'+' ? sum.value + term.value : sum.value - term.value;
            sum.kind = TokenKind::Intermediate;
            waiting.op = op;
            waiting.line = line;
            term.value = value;
            term.line = line;
            term.name = {};
            return;
        }
    }
    EvalToken t;
    t.kind = TokenKind::Operator;
    t.op = op;
    t.line = line;
    push(t);
    t.kind = TokenKind::Number;
    t.op = 0;
    t.value = value;
    push(t);
}

bool ChainEvaluator::finish(int decimals, Decimal &out)
{
    while (!m_stopped && !m_operators.empty()) {
        const EvalToken op = m_operators.back();
        m_operators.pop_back();
        apply(op);
    }
    for (const auto &[line, change] : m_percentChanges) {
        line->setValue(change);
    }
    if (m_divisionByZero) {
        m_divisionByZero->setError(LineError::DivisionByZero);
    }
    if (m_missingOperand) {
        return false;
    }
    return result(m_stopped, m_values, m_empty ? nullptr : m_firstLine, decimals, out);
}

} // namespace tallix
