// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/mathfunctions.h"
#include "engine/tape.h"
#include "engine/tapeline.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tallix::test {

/// UTF-16 text as UTF-8 for failure messages (tests only use Latin-1 and a few symbols).
inline std::string narrow(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

inline char kindLetter(TokenKind kind)
{
    switch (kind) {
    case TokenKind::None:
        return '?';
    case TokenKind::VariableRef:
        return 'R';
    case TokenKind::VariableName:
        return 'V';
    case TokenKind::Number:
        return 'N';
    case TokenKind::Operator:
        return 'O';
    case TokenKind::PercentSign:
        return '%';
    case TokenKind::PercentHint:
        return 'H';
    case TokenKind::FunctionName:
        return 'F';
    case TokenKind::OpenBracket:
        return '(';
    case TokenKind::CloseBracket:
        return ')';
    case TokenKind::ArgumentSeparator:
        return ';';
    case TokenKind::Equals:
        return '=';
    case TokenKind::Text:
        return 'T';
    case TokenKind::Whitespace:
        return 'W';
    default:
        return '!';
    }
}

/// The tokens of a line as `K'text'` pairs, e.g. `W' ' O'+' W' ' N'255,50'`.
inline std::string describeTokens(const TapeLine &line)
{
    std::string out;
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        if (i > 0) {
            out += ' ';
        }
        out += kindLetter(line.tokenKind(i));
        out += '\'' + narrow(line.tokenText(i)) + '\'';
    }
    return out;
}

/// A tape with ',' as decimal and '.' as thousands separator, degrees, standard grouping.
class TestTape : public Tape
{
public:
    TestTape() : Tape(u',', u'.', true, false) { setReformatCaretLine(true); }

    /// Replaces the tape by these lines, each parsed in its place, then recalculates everything.
    void load(std::initializer_list<std::u16string_view> lines) { load(std::span(lines.begin(), lines.size())); }
    void load(std::span<const std::u16string_view> lines)
    {
        destroyAllLines();
        for (std::u16string_view text : lines) {
            insertLineWithText(lineCount(), text);
        }
        if (lineCount() == 0) {
            appendLine();
        }
        setCaretLineIndex(0);
        recalculateAll();
    }
    void setCaretLine(std::int32_t line) { setCaretLineIndex(line); }
    /// Calculation on or off (off is the text editor mode); lines loaded afterwards are parsed so.
    void setCalculating(bool on) { m_settings.calculating = on; }
    /// The mode only, as switching it does (no line is laid out again).
    void setTextMode(TextMode mode)
    {
        m_settings.textMode = mode;
        noteModeChanged();
    }
    std::string lineText(std::int32_t i) const { return narrow(lineAt(i)->text()); }
    /// Changes one line as typing would: new text, then the calculation around it.
    void edit(std::int32_t i, std::u16string_view text)
    {
        lineAt(i)->setText(text);
        recalculateAround(i);
    }

private:
    EngineTablesScope m_tables;
};

} // namespace tallix::test
