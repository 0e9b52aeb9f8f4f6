// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/decimal.h"
#include "engine/linetoken.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace tallix {

class TapeLine;

/// One element of a chain handed to the evaluator: a token of a line, or one built for a whole block
/// or selection. `line` is the line the token stands for (errors and percent changes are written
/// there); `name` is the text of a variable reference or function name and must outlive the call.
struct EvalToken {
    TokenKind kind = TokenKind::None;
    char16_t op = 0; // the operator character of an Operator token
    Decimal value;
    TapeLine *line = nullptr; // not owned
    std::u16string_view name;
};

/// Copies the tokens of a line from index `from` on into an evaluation chain.
void appendLineTokens(std::vector<EvalToken> &chain, TapeLine &line, std::int32_t from = 0);

/// Evaluates an infix chain with precedence, brackets, functions, powers and percent operands.
/// A leading operator is skipped; insignificant tokens are ignored. On success `out` holds the result
/// padded to `decimals` decimals. On failure `out` is zero, except when an operator lacks an operand,
/// where `out` is left as it was. Errors are written to the lines: 1 (syntax) on the first token's line,
/// 13 on the divisor's line, 6 on the line of an undefined variable.
bool evaluate(std::span<const EvalToken> chain, bool angleInDegrees, int decimals, Decimal &out);

/// Evaluates a flat chain (numbers, percent operands and binary operators: a calculation of a tape) as
/// it is handed over, with the precedence and results of `evaluate`, holding only the operands still
/// waiting for an operator of higher precedence, so that a calculation of a million lines needs no
/// chain of a million tokens. What the evaluation writes to lines (a percent line's change, error 13)
/// is kept until `finish`, so that a calculation found failing by its caller leaves its lines alone.
class ChainEvaluator
{
public:
    ChainEvaluator();
    ~ChainEvaluator();
    ChainEvaluator(const ChainEvaluator &) = delete;
    ChainEvaluator &operator=(const ChainEvaluator &) = delete;

    void push(const EvalToken &token);
    /// The same as pushing the operator `op` ('+' or '-') and then a number of that value, both of
    /// `line`: a tape's usual entry, added without building tokens.
    void pushAddend(char16_t op, const Decimal &value, TapeLine *line);

    /// Writes what the evaluation found to the lines and returns what `evaluate` returns for the
    /// chain handed over, with `out` set as `evaluate` sets it.
    bool finish(int decimals, Decimal &out);

private:
    void apply(const EvalToken &op);

    std::vector<EvalToken> m_values;
    std::vector<EvalToken> m_operators;
    std::vector<std::pair<TapeLine *, Decimal>> m_percentChanges;
    TapeLine *m_divisionByZero = nullptr;
    TapeLine *m_firstLine = nullptr;
    bool m_empty = true;
    bool m_stopped = false;
    bool m_missingOperand = false;
    bool m_heldSpare = false; // the vectors are the thread's spare ones, handed back at the end
};

/// Operator precedence of a token: function 4, brackets 5, ';' 0, '^' 3, '*' '/' 2, '+' '-' 1, else -1.
int precedence(const EvalToken &token);

} // namespace tallix
