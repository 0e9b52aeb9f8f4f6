// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "view/tokenstyle.h"

#include "session/config.h"
#include "engine/tape.h"

namespace tallix {

// Converts the seven settings as they are, with no dark counterparts; the values follow the field
// order of TapeColors, so changing either order swaps colours.
TapeColors TapeColors::fromConfig(const ConfigValues &config)
{
    return {toQColor(config.textColorText),           toQColor(config.textColorPositiveNumber),
            toQColor(config.textColorNegativeNumber), toQColor(config.textColorComment),
            toQColor(config.textColorVariable),       toQColor(config.textColorFunction),
            toQColor(config.textColorSymbols)};
}

TokenStyle TokenStyleTable::style(const Tape &tape, const TapeLine &line, std::int32_t token, bool resultLine,
                                  bool earlierText) const
{
    // Most kinds map to a fixed font and colour; any kind not listed here falls back to the normal
    // font in the text colour.
    switch (line.tokenKind(token)) {
    case TokenKind::VariableRef: {
        // Known means the tape finds a variable under exactly this token text; otherwise the
        // reference takes the separate undefined colour, which setUndefinedReferenceColor may
        // replace.
        const bool known = tape.findVariable(line.tokenText(token)) != nullptr;
        return {TapeFont::Bold, known ? m_colors.variable : m_undefined};
    }
    case TokenKind::VariableName:
        return {TapeFont::Bold, m_colors.variable};
    // For example, a number line entered with '-' and the value 5 has no negative value, yet its
    // operator gives it the negative colour; on result lines the number is bold.
    case TokenKind::Number: {
        // A '-' entry counts against the total whatever its digits say, and so does a negative number.
        const bool negative = line.token(token).value.isNegative() ||
                              (line.type() == LineType::NumberLine && line.operatorChar() == u'-');
        return {resultLine ? TapeFont::Bold : TapeFont::Normal,
                negative ? m_colors.negativeNumber : m_colors.positiveNumber};
    }
    case TokenKind::Operator: {
        const std::u16string_view text = line.tokenText(token);
        // Only the first character counts: an operator text starting with '-' takes the negative
        // colour, and an empty one takes the symbols colour.
        return {TapeFont::Bold, !text.empty() && text.front() == u'-' ? m_colors.negativeNumber : m_colors.symbols};
    }
    case TokenKind::PercentHint:
        return {TapeFont::Normal, m_colors.comment};
    case TokenKind::FunctionName:
        return {TapeFont::Bold, m_colors.function};
    case TokenKind::OpenBracket:
    case TokenKind::CloseBracket:
    case TokenKind::ArgumentSeparator:
    case TokenKind::Equals:
        return {TapeFont::Normal, m_colors.symbols};
    // Text is a comment on number and definition lines and plain text on lines of any other type.
    case TokenKind::Text:
        switch (line.type()) {
        case LineType::NumberLine:
        case LineType::Definition:
            return {TapeFont::Normal, m_colors.comment};
        case LineType::Divider:
            // The dashes are the divider's first text; words written after them are a comment.
            return {TapeFont::Normal, earlierText ? m_colors.comment : m_colors.text};
        default:
            return {TapeFont::Normal, m_colors.text};
        }
    default:
        return {TapeFont::Normal, m_colors.text};
    }
}

} // namespace tallix
