// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/decimal.h"
#include "engine/linetoken.h"
#include "engine/sharedtext.h"
#include "engine/tapesettings.h"
#include "engine/tokenlist.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace tallix {

class Tape;
class TapeLine;
struct Variable;

/// What a line is to the adding machine.
enum class LineType : std::int8_t {
    Plain = 0,      // empty, text and comment lines: they separate calculations
    NumberLine = 1, // an entry: operator and one value
    Divider = 2,    // a row of dashes that ends a calculation
    TextLine = 3,   // every line while the document is a plain text editor
    Definition = 6, // "Name = expression", or a result that names itself ("+ 141,06 = Balance")
};

/// Why a line failed; the message shown for a code is string 2100 + code.
enum class LineError : std::int8_t {
    None = 0,
    SyntaxError = 1,
    InvalidVariableName = 2,
    InvalidCalculation = 3,
    UnknownFunction = 4,
    VariableUndefined = 5,
    VariableValueUndefined = 6,
    VariableNameInUse = 7,
    InvalidVariableDefinition = 8,
    PercentWithoutValue = 9,
    PercentAfterOperator = 10,
    TooManyOperators = 11,
    CalculationStart = 12,
    DivisionByZero = 13,
    ResultDefinitionOutsideSum = 14,
    PercentPrecedence = 15,
    LineTooLong = 16, // more than TapeLine::MaxTokens tokens: the line is kept as text, not calculated
};

/// The settings a line is parsed and evaluated with: its tape's, or the defaults for a line alone.
const TapeSettings &settingsOf(const TapeLine &line);

/// The value of one number line: evaluated with the line's settings; on success the error is cleared
/// (a '-' result line gets a negative value), on failure the value is zero and the error stays.
bool evaluateLineValue(TapeLine &line);

/// Evaluates a definition line into its variable's value and valid flag; the line gets error 0 or 8.
void evaluateDefinition(TapeLine &line, Variable &variable);

/// The English message of an error code ("Syntax error", ...).
std::u16string_view lineErrorMessage(LineError error);

/// One line of a tape: its text cut into tokens, its type, error and value. A line belongs to a
/// tape (which it never owns) or lives alone with a null owner; alone it uses the default settings
/// and knows no variables. Token indices are valid until the line is parsed or edited again.
class TapeLine
{
public:
    /// The most tokens a line is cut into (about four million: far beyond any line a person writes,
    /// well inside what a token list holds). A longer line stays one text token with LineTooLong.
    static constexpr std::int32_t MaxTokens = 1 << 22;

    /// Stores the text and parses it at once unless `parseNow` is false (a tape parses a new line
    /// only once it stands at its place).
    explicit TapeLine(Tape *owner, std::u16string_view text = {}, bool parseNow = true);
    /// An unparsed line whose text has room for `capacity` characters (an entry laid out grows).
    TapeLine(Tape *owner, std::u16string_view text, std::size_t capacity);
    ~TapeLine();
    TapeLine(const TapeLine &) = delete;
    // Lines made while a LineBlocks lives on the thread are pieces of its slabs.
    static void *operator new(std::size_t size);
    static void operator delete(TapeLine *line, std::destroying_delete_t);
    static void operator delete(void *memory) noexcept; // a constructor that threw
    TapeLine &operator=(const TapeLine &) = delete;

    Tape *owner() const { return m_owner; }
    /// Index of the line in its tape, -1 when it is in none.
    std::int32_t index() const { return m_index; }

    std::u16string_view text() const { return m_text.view(); }
    /// The text as a shared block (a copy costs nothing until the line changes).
    const SharedText &sharedText() const { return m_text; }
    std::int32_t length() const { return static_cast<std::int32_t>(m_text.size()); }
    LineType type() const { return m_type; }
    LineError error() const { return m_error; }
    const Decimal &value() const { return m_value; }
    Variable *variable() const { return m_variable.get(); }

    void setType(LineType type);
    void setError(LineError error);
    void setValue(const Decimal &value);

    /// Replaces the text and parses it.
    void setText(std::u16string_view text);
    /// Rebuilds the tokens, type, error and values from the text; registers, updates or removes the
    /// variable the line defines and recalculates what depends on the line (see the tape).
    void parse();
    /// Inserts text at an offset (clamped to the line) without parsing.
    void insertTextRaw(std::int32_t position, std::u16string_view text);
    /// Removes characters and parses. Deleting the '%' of a percent line (one character, outside bulk
    /// operations) also deletes its hint, and deleting a character of the hint deletes the hint and the
    /// '%'. Returns by how many characters the text shrank.
    std::int32_t deleteText(std::int32_t position, std::int32_t count);

    // Tokens.
    std::int32_t tokenCount() const { return m_tokens.size(); }
    /// A copy of token i (its value, span and kind).
    LineToken token(std::int32_t i) const { return m_tokens.at(i); }
    std::u16string_view tokenText(std::int32_t i) const;
    TokenKind tokenKind(std::int32_t i) const { return m_tokens.kind(i); }
    /// Index of the percent value token (the number or variable before the '%'), -1 when none.
    std::int32_t percentValueToken() const { return m_percentValueToken; }

    /// First, next and previous significant token; -1 when there is none.
    std::int32_t firstSignificant() const;
    std::int32_t nextSignificant(std::int32_t i) const;
    std::int32_t previousSignificant(std::int32_t i) const;
    /// The token containing a column (the last token for a column beyond the text); -1 for no tokens.
    std::int32_t tokenAt(std::int32_t column) const;
    std::int32_t tokenStart(std::int32_t i) const { return m_tokens.start(i); }
    /// The nearest token before i (i excluded) of that kind, -1 when none.
    std::int32_t previousOfKind(std::int32_t i, TokenKind kind) const;
    /// The line's operator: the first significant token's text when it is an operator, else ' '.
    char16_t operatorChar() const
    {
        if (m_operator == 0) {
            m_operator = operatorFromTokens();
        }
        return m_operator;
    }
    /// The operator read from the tokens and the text (what operatorChar keeps; for checks).
    char16_t operatorFromTokens() const;
    /// The first token whose text begins with at least five '-', -1 when none.
    std::int32_t dividerToken() const;
    /// The previous line of the tape is a divider.
    bool followsDivider() const;
    /// The given line (the one above this) is a divider.
    static bool followsDivider(const TapeLine *previous);
    /// "+ 141,06 = Balance": operator + or -, a number, then '=' and the name being defined.
    bool isResultAssignment() const;
    /// The line carries text besides its entry.
    bool hasComment() const;
    /// The line is text as a tape that does not calculate leaves it: one text token over all of it,
    /// no error, no variable, listed under no variable name.
    bool isUncalculatedText() const;
    /// Some token is a reference to the named variable (case ignored, one leading '-' ignored).
    bool refersTo(std::u16string_view name) const;
    bool containsVariableRef() const;
    /// The item number shown left of a number line: the entries from the start of its calculation up
    /// to this one, where in Desktop Calculator mode only entries with '+' or '-' start a new item.
    std::int32_t itemNumber() const;
    /// Whether the entry after this one (the next entry below that is no result) begins a new item.
    bool continuesItemNumbers() const;

    // Token editing; the text always stays the concatenation of the tokens.
    void setTokenText(std::int32_t i, std::u16string_view text);
    void setTokenKind(std::int32_t i, TokenKind kind)
    {
        m_laidOut = 0;
        m_tokens.setKind(i, kind);
        tokensChanged();
    }
    void setTokenValue(std::int32_t i, const Decimal &value)
    {
        m_laidOut = 0;
        m_tokens.setValue(i, value);
    }
    /// Inserts a token before index i (i == tokenCount() appends).
    void insertToken(std::int32_t i, TokenKind kind, std::u16string_view text, const Decimal &value = {});
    void removeToken(std::int32_t i);

private:
    friend class Tape;
    friend class LineParser;
    friend void evaluateDefinition(TapeLine &line, Variable &variable);

    void setIndex(std::int32_t index) { m_index = index; }
    void textChanged();
    /// The operator is to be read from the tokens again; called whenever they change.
    void tokensChanged() { m_operator = 0; }
    void parseLine();
    /// A copy of text, tokens, type, error and value that belongs to no tape position and defines nothing.
    std::unique_ptr<TapeLine> detachedCopy() const;
    /// One text token over the whole text, in room for `capacity` tokens.
    void resetTokens(std::uint32_t capacity = 0);
    std::unique_ptr<Variable> takeVariable();
    void setVariable(std::unique_ptr<Variable> variable);
    void removeOwnVariable();

    Tape *m_owner; // not owned
    SharedText m_text;
    TokenList m_tokens;
    std::unique_ptr<Variable> m_variable; // the variable this line defines, listed in the tape's registry
    Decimal m_value;
    std::int32_t m_index = -1;
    std::int32_t m_percentValueToken = -1;
    LineType m_type = LineType::Plain;
    LineError m_error = LineError::None;
    // Every calculation asks each of its lines for its operator: kept here, beside the type, rather
    // than looked for in the tokens and the text (two more places in memory) on every evaluation.
    // 0 until read from the tokens after they last changed.
    mutable char16_t m_operator = u' ';
    // The tape's layout stamp when the line was last laid out (with the follows-divider flag in the
    // lowest bit), 0 when its text or tokens changed since: laying it out again would change nothing.
    std::uint32_t m_laidOut = 0;
    bool m_namesChanged = false;
    bool m_counted = false;                 // its value is in the tape's grand total
    bool m_textDirty = false;               // listed among the tape's changed lines
    bool m_referencesIndexed = false;       // listed in the tape's index of references
    std::int8_t m_definitionAction = 0;     // 0 none, 1 register or update the variable, 2 remove it
    const bool m_inSlab = madeInSlab(this); // a piece of LineBlocks, not a heap block of its own
    static bool madeInSlab(const TapeLine *line);
};

// A tape holds a line object for every line: at 72 bytes it takes one 80-byte heap chunk, not 96.
static_assert(sizeof(void *) != 8 || sizeof(TapeLine) <= 72);

} // namespace tallix
