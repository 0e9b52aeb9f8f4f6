// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/decimal.h"

#include <cstdint>

namespace tallix {

/// What a token of a tape line is. The numbers are stable: they are shown to nobody but are part of
/// the engine's contract with the view and the HTML export.
enum class TokenKind : std::int8_t {
    None = 0,               // a freshly created token; never left in a finished line
    VariableRef = 1,        // a word naming a variable defined on an earlier line
    VariableName = 2,       // the name being defined in a definition line
    Number = 3,             // digits and separators, or a single '?'
    Operator = 4,           // + - * / ^
    PercentSign = 5,        // the first '%' of the line
    PercentHint = 6,        // " | 246,24 " written after a percent sign by the line layout
    FunctionName = 7,       // a word naming a function, inside a definition
    Intermediate = 8,       // evaluation only
    OpenBracket = 9,        // '(' inside a definition
    CloseBracket = 10,      // ')'
    ArgumentSeparator = 12, // ';' after a function name
    ArgumentMarker = 13,    // evaluation only
    Equals = 14,            // the first '=' of the line
    Text = 15,              // a word, a comment, any other text
    LineBreak = 16,         // the line separator token; never produced by parsing
    Whitespace = 17,        // spaces, tabs and no-break spaces
    Error = 18,             // evaluation only
    PercentOperand = 19,    // evaluation only
};

/// Insignificant tokens are skipped by the significant-token queries and never seen by the evaluator.
constexpr bool isSignificant(TokenKind kind)
{
    switch (kind) {
    case TokenKind::None:
    case TokenKind::VariableName:
    case TokenKind::PercentSign:
    case TokenKind::PercentHint:
    case TokenKind::Equals:
    case TokenKind::Text:
    case TokenKind::Whitespace:
        return false;
    default:
        return true;
    }
}

/// One token of a tape line: a span of the line's text with its kind and, for numbers and variable
/// references, its value. The characters live in the line's text, so the tokens always spell it exactly.
struct LineToken {
    Decimal value;
    std::int32_t start = 0;  // offset of the first character in the line text, in UTF-16 code units
    std::int32_t length = 0; // number of UTF-16 code units
    TokenKind kind = TokenKind::None;

    std::int32_t end() const { return start + length; }
};

} // namespace tallix
