// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/tapeline.h"

#include "engine/chars.h"
#include "engine/itemnumbering.h"
#include "engine/lineblocks.h"
#include "engine/tape.h"
#include "engine/variable.h"

#include <algorithm>

namespace tallix {

// Maps each LineError to the text shown to the user. A value outside the listed cases falls
// through to the empty string at the end.
std::u16string_view lineErrorMessage(LineError error)
{
    switch (error) {
    case LineError::None:
        return u"No error";
    case LineError::SyntaxError:
        return u"Syntax error";
    case LineError::InvalidVariableName:
        return u"Invalid variable name";
    case LineError::InvalidCalculation:
        return u"Invalid calculation";
    case LineError::UnknownFunction:
        return u"Unknown function";
    case LineError::VariableUndefined:
        return u"Variable undefined";
    case LineError::VariableValueUndefined:
        return u"Value of variable is undefined";
    case LineError::VariableNameInUse:
        return u"Variable name is already in use";
    case LineError::InvalidVariableDefinition:
        return u"Invalid variable definition";
    case LineError::PercentWithoutValue:
        return u"Percent used without a value";
    case LineError::PercentAfterOperator:
        return u"Percent operations can only be used with a single value. The percentage symbol can only follow a "
               u"number";
    case LineError::TooManyOperators:
        return u"Too many operators";
    case LineError::CalculationStart:
        return u"Calculations must begin with + or - operator";
    case LineError::DivisionByZero:
        return u"Division by zero";
    case LineError::ResultDefinitionOutsideSum:
        return u"This kind of variable definition can only be used in sum lines. In all other lines variable names "
               u"must be on the left side of the equals sign.";
    case LineError::PercentPrecedence:
        return u"Insert an intermediate result after the percent value to fix this problem.\nReason: The operator "
               u"that follows a percent value may not have a higher precendence than the percent value operator.";
    case LineError::LineTooLong:
        // The build fails if MaxTokens changes while the message below still spells out the old
        // figure.
        static_assert(TapeLine::MaxTokens == 4'194'304, "the message names the limit");
        return u"This line is too long to calculate (more than 4,194,304 numbers, operators, words and spaces). "
               u"It is kept as text; split it into several lines to calculate it.";
    }
    return u"";
}

namespace {
// What TapeLine's operator new last handed out on this thread when it was a piece of a slab, else
// null: the line constructed next on the thread is made there (lines are made only by new or on the
// stack), and a constructor that throws gives it back.
thread_local const void *t_linePiece = nullptr;
} // namespace

// Tries a slab piece first and falls back to the global allocator when LineBlocks gives none.
// Recording the piece, or null on fallback, lets madeInSlab and the sized-less delete below
// recognise the line that is constructed next.
void *TapeLine::operator new(std::size_t size)
{
    void *piece = LineBlocks::allocate(size);
    t_linePiece = piece;
    return piece ? piece : ::operator new(size);
}

// Answers only for the line built straight after the last operator new on this thread. A later
// allocation on the thread overwrites t_linePiece, and a heap-built line never matches, because
// the fallback stored null.
bool TapeLine::madeInSlab(const TapeLine *line)
{
    return line == t_linePiece;
}

// m_inSlab is read before the destructor runs, because the member cannot be read once the object
// is destroyed. The flag then decides whether the memory goes back to LineBlocks or to the global
// allocator.
void TapeLine::operator delete(TapeLine *line, std::destroying_delete_t)
{
    const bool inSlab = line->m_inSlab;
    line->~TapeLine();
    if (inSlab) {
        LineBlocks::free(line);
    } else {
        ::operator delete(static_cast<void *>(line));
    }
}

// This form receives raw memory, as after a throwing constructor, so it cannot read m_inSlab.
// Matching t_linePiece identifies a slab piece, and clearing the pointer keeps the piece from
// being freed a second time.
void TapeLine::operator delete(void *memory) noexcept
{
    if (t_linePiece == memory) {
        t_linePiece = nullptr;
        LineBlocks::free(memory);
    } else {
        ::operator delete(memory);
    }
}

// Whatever the text, tokens start as one Text token covering it. An empty line only reserves room
// for four, and parsing is skipped when parseNow is false or the text is empty.
TapeLine::TapeLine(Tape *owner, std::u16string_view text, bool parseNow) : m_owner(owner), m_text(text)
{
    // A new empty line is mostly about to receive an entry: a space, an operator, padding and a number.
    constexpr std::uint32_t EntryTokens = 4;
    resetTokens(m_text.empty() ? EntryTokens : 0);
    if (parseNow && !m_text.empty()) {
        parse();
    }
}

// The capacity sizes the text storage. The line is left unparsed, as a single whole-text token.
TapeLine::TapeLine(Tape *owner, std::u16string_view text, std::size_t capacity) : m_owner(owner), m_text(text, capacity)
{
    resetTokens();
}

TapeLine::~TapeLine()
{
    // A tape removes the variable of a line it destroys before the line goes; what is left here is the
    // variable of a line torn down with its tape, or of a line without a tape.
    if (m_variable && m_owner) {
        m_owner->eraseFromMap(*m_variable);
    }
}

// Copies the parsed state field by field but leaves out the variable. Destroying the copy
// therefore never erases anything from the owner's variable map. The constructor with empty text
// and parseNow false builds the shell, and each field is then overwritten.
std::unique_ptr<TapeLine> TapeLine::detachedCopy() const
{
    auto copy = std::make_unique<TapeLine>(m_owner, std::u16string_view(), false);
    copy->m_text = m_text;
    copy->m_tokens = m_tokens;
    copy->m_value = m_value;
    copy->m_percentValueToken = m_percentValueToken;
    copy->m_type = m_type;
    copy->m_error = m_error;
    copy->m_operator = m_operator;
    return copy;
}

// Zeroing m_laidOut makes evaluateBlock's stamp comparison fail, so the line is laid out again.
// Lines not yet placed in a tape (m_index below 0) notify no one.
void TapeLine::textChanged()
{
    m_laidOut = 0;
    if (m_owner && m_index >= 0) {
        m_owner->noteTextChanged(*this);
    }
}

void TapeLine::setType(LineType type)
{
    if (type != m_type) {
        m_type = type;
        if (m_owner && m_index >= 0) {
            m_owner->noteTypeChanged(*this);
        }
    }
}

// Only a real change reaches the owner, which recounts at this index. grandTotalRecounted skips
// lines that carry any error, so an error change can move the total.
void TapeLine::setError(LineError error)
{
    if (error != m_error) {
        m_error = error;
        if (m_owner && m_index >= 0) {
            m_owner->recount(m_index);
        }
    }
}

// The owner sees the old value before it is overwritten, so a counted line's previous and new
// value can both be applied. Swapping the two steps would pass the new value twice.
void TapeLine::setValue(const Decimal &value)
{
    if (m_counted) {
        m_owner->countedValueChanges(m_value, value);
    }
    m_value = value;
}

// Leaves exactly one Text token spanning the whole text and forgets the percent token and the
// operator. Any parsed structure is gone until parse runs again.
void TapeLine::resetTokens(std::uint32_t capacity)
{
    m_laidOut = 0;
    m_tokens.assignWholeText(static_cast<std::int32_t>(m_text.size()), capacity);
    m_percentValueToken = -1;
    m_operator = u' '; // one text token
}

// definingLine is cleared before ownership leaves, so the variable no longer points at a line that
// may be destroyed.
std::unique_ptr<Variable> TapeLine::takeVariable()
{
    if (m_variable) {
        m_variable->definingLine = nullptr;
    }
    return std::move(m_variable);
}

void TapeLine::setVariable(std::unique_ptr<Variable> variable)
{
    m_variable = std::move(variable);
    if (m_variable) {
        m_variable->definingLine = this;
    }
}

// On a live tape the owner's removeVariableRecord handles the removal. While the tape is tearing
// down, or without an owner, the map entry is erased here and the variable destroyed directly.
void TapeLine::removeOwnVariable()
{
    if (!m_variable) {
        return;
    }
    if (m_owner && !m_owner->tearingDown()) {
        m_owner->removeVariableRecord(*m_variable);
    } else {
        if (m_owner) {
            m_owner->eraseFromMap(*m_variable);
        }
        m_variable.reset();
    }
}

void TapeLine::setText(std::u16string_view text)
{
    m_text.assign(text);
    textChanged();
    resetTokens();
    parse();
}

// Unlike setText, this does not parse. The line stays one Text token until a caller parses it. The
// position is clamped to 0..length.
void TapeLine::insertTextRaw(std::int32_t position, std::u16string_view text)
{
    const auto at = static_cast<std::size_t>(std::clamp(position, 0, length()));
    m_text.insert(at, text);
    textChanged();
    resetTokens();
}

// Returns how many characters were really removed. That count can be more than requested: when the
// sign is followed by a hint, deleting one character on the sign or hint removes the whole span
// from the sign's start to the hint's end. For example, with a sign at 5..6 and a hint at 6..10, a
// delete at 7 returns 5.
std::int32_t TapeLine::deleteText(std::int32_t position, std::int32_t count)
{
    position = std::clamp(position, 0, length());
    count = std::clamp(count, 0, length() - position);
    std::int32_t from = position;
    std::int32_t to = position + count;
    // Bulk operations delete exactly what they ask for, without the sign-and-hint widening.
    if (count == 1 && m_percentValueToken >= 0 && !(m_owner && m_owner->bulkOperation())) {
        const std::int32_t sign = m_percentValueToken + 1;
        if (sign < tokenCount() && tokenKind(sign) == TokenKind::PercentSign) {
            const std::int32_t hint =
                sign + 1 < tokenCount() && tokenKind(sign + 1) == TokenKind::PercentHint ? sign + 1 : -1;
            const LineToken &signToken = token(sign);
            const bool onSign = position >= signToken.start && position < signToken.end();
            const bool onHint = hint >= 0 && position >= token(hint).start && position < token(hint).end();
            // The percent sign and its hint go together: the hint is only ever written by the layout.
            if ((onSign && hint >= 0) || onHint) {
                from = signToken.start;
                to = token(hint).end();
                if (m_owner) {
                    m_owner->markModified();
                }
            }
        }
    }
    m_text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    textChanged();
    resetTokens();
    parse();
    return to - from;
}

// The view points into m_text, so any later edit of the text can leave it dangling.
std::u16string_view TapeLine::tokenText(std::int32_t i) const
{
    return m_text.view().substr(static_cast<std::size_t>(m_tokens.start(i)),
                                static_cast<std::size_t>(m_tokens.length(i)));
}

// Whitespace and other non-significant kinds are skipped. All three scans return -1 when nothing
// qualifies, and the next and previous forms exclude i itself.
std::int32_t TapeLine::firstSignificant() const
{
    for (std::int32_t i = 0; i < tokenCount(); ++i) {
        if (isSignificant(tokenKind(i))) {
            return i;
        }
    }
    return -1;
}

std::int32_t TapeLine::nextSignificant(std::int32_t i) const
{
    for (++i; i < tokenCount(); ++i) {
        if (isSignificant(tokenKind(i))) {
            return i;
        }
    }
    return -1;
}

std::int32_t TapeLine::previousSignificant(std::int32_t i) const
{
    for (--i; i >= 0; --i) {
        if (isSignificant(tokenKind(i))) {
            return i;
        }
    }
    return -1;
}

// Returns the first token ending beyond the column. A column past the end maps to the last token,
// and -1 comes back only when there are no tokens.
std::int32_t TapeLine::tokenAt(std::int32_t column) const
{
    if (m_tokens.size() == 0) {
        return -1;
    }
    for (std::int32_t i = 0; i < tokenCount(); ++i) {
        if (column < m_tokens.start(i) + m_tokens.length(i)) {
            return i;
        }
    }
    return tokenCount() - 1;
}

std::int32_t TapeLine::previousOfKind(std::int32_t i, TokenKind kind) const
{
    for (--i; i >= 0; --i) {
        if (tokenKind(i) == kind) {
            return i;
        }
    }
    return -1;
}

// Reads the first character of the first significant token if it is a non-empty operator.
// Otherwise it yields a space, the same value resetTokens stores for an unparsed line.
char16_t TapeLine::operatorFromTokens() const
{
    const std::int32_t count = m_tokens.size();
    for (std::int32_t i = 0; i < count; ++i) {
        const TokenKind kind = m_tokens.kind(i);
        if (isSignificant(kind)) {
            return kind == TokenKind::Operator && m_tokens.length(i) > 0
                       ? m_text.view()[static_cast<std::size_t>(m_tokens.start(i))]
                       : u' ';
        }
    }
    return u' ';
}

// Only a token starting with at least five hyphens counts, so "----" is no divider.
std::int32_t TapeLine::dividerToken() const
{
    for (std::int32_t i = 0; i < tokenCount(); ++i) {
        const std::u16string_view t = tokenText(i);
        if (t.size() >= 5 && t.substr(0, 5) == u"-----") {
            return i;
        }
    }
    return -1;
}

// Depends on the line's place in its owner. A line outside a tape, or on the first row, follows no
// divider.
bool TapeLine::followsDivider() const
{
    return m_owner && m_index > 0 && m_owner->isDividerAt(m_index - 1);
}

bool TapeLine::followsDivider(const TapeLine *previous)
{
    return previous && previous->type() == LineType::Divider;
}

// Matches "+ or -, a number, optional whitespace, =, optional whitespace, a variable name". For
// example "+ 12 = total" passes, while "+ 12 x = total" fails at the x. Anything may follow the
// name.
bool TapeLine::isResultAssignment() const
{
    const std::int32_t op = firstSignificant();
    if (op < 0 || tokenKind(op) != TokenKind::Operator || (tokenText(op) != u"+" && tokenText(op) != u"-")) {
        return false;
    }
    const std::int32_t number = nextSignificant(op);
    if (number < 0 || tokenKind(number) != TokenKind::Number) {
        return false;
    }
    std::int32_t i = number + 1;
    while (i < tokenCount() && tokenKind(i) == TokenKind::Whitespace) {
        ++i;
    }
    if (i >= tokenCount() || tokenKind(i) != TokenKind::Equals) {
        return false;
    }
    ++i;
    while (i < tokenCount() && tokenKind(i) == TokenKind::Whitespace) {
        ++i;
    }
    return i < tokenCount() && tokenKind(i) == TokenKind::VariableName;
}

// Text lines are all text, so only a non-empty Text token inside a calculated line counts as a
// comment.
bool TapeLine::hasComment() const
{
    if (m_type == LineType::TextLine) {
        return false;
    }
    for (std::int32_t i = 0; i < tokenCount(); ++i) {
        if (m_tokens.kind(i) == TokenKind::Text && m_tokens.length(i) > 0) {
            return true;
        }
    }
    return false;
}

// True only for a text line untouched since resetTokens: one Text token covering the whole text,
// with no error, percent, variable or indexed references.
bool TapeLine::isUncalculatedText() const
{
    return m_type == LineType::TextLine && m_error == LineError::None && m_tokens.size() == 1 &&
           m_tokens.kind(0) == TokenKind::Text && m_tokens.start(0) == 0 && m_tokens.length(0) == length() &&
           m_percentValueToken < 0 && !m_variable && !m_referencesIndexed;
}

// hasReferences gives a fast no. Otherwise names are compared with a leading minus removed on both
// sides.
bool TapeLine::refersTo(std::u16string_view name) const
{
    if (!m_tokens.hasReferences()) {
        return false;
    }
    const std::u16string_view target = withoutMinus(name);
    for (std::int32_t i = 0; i < tokenCount(); ++i) {
        if (tokenKind(i) == TokenKind::VariableRef && namesEqual(withoutMinus(tokenText(i)), target)) {
            return true;
        }
    }
    return false;
}

bool TapeLine::containsVariableRef() const
{
    return m_tokens.hasReferences();
}

// Outside a tape a number line is item 1 and anything else 0. Inside, walkItemNumbers gets a
// lookup that always answers -1 and a callback that records nothing.
std::int32_t TapeLine::itemNumber() const
{
    if (!m_owner || m_index < 0) {
        return m_type == LineType::NumberLine ? 1 : 0;
    }
    return walkItemNumbers(
        *m_owner, m_index, [](std::int32_t) { return -1; }, [](std::int32_t, std::int32_t) {});
}

// Outside DesktopCalculator mode every number line continues the numbering. In that mode it
// continues only when the next non-result number line below starts with + or -, or when there is
// none.
bool TapeLine::continuesItemNumbers() const
{
    if (m_type != LineType::NumberLine) {
        return false;
    }
    if (!m_owner || m_owner->settings().textMode != TextMode::DesktopCalculator) {
        return true;
    }
    for (std::int32_t i = m_index + 1; i < m_owner->lineCount(); ++i) {
        const TapeLine &line = *m_owner->lineAt(i);
        if (line.type() == LineType::NumberLine && !m_owner->isResultLine(i)) {
            const char16_t op = line.operatorChar();
            return op == u'+' || op == u'-';
        }
    }
    return true;
}

// Later tokens shift by the length difference. For example, replacing "5" at start 2 with "5.00"
// moves every following start right by 3.
void TapeLine::setTokenText(std::int32_t i, std::u16string_view text)
{
    const std::int32_t start = m_tokens.start(i);
    const std::int32_t length = m_tokens.length(i);
    const auto newLength = static_cast<std::int32_t>(text.size());
    if (m_text.view().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)) == text) {
        return; // laying out a line already laid out changes nothing, and copies nothing
    }
    m_text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text);
    textChanged();
    m_tokens.setSpan(i, start, newLength);
    m_tokens.shiftStarts(i + 1, newLength - length);
    tokensChanged();
}

// The index is clamped to 0..tokenCount, and inserting at the end places the text at the line's
// end. The percent token index moves up when it sits at or after i.
void TapeLine::insertToken(std::int32_t i, TokenKind kind, std::u16string_view text, const Decimal &value)
{
    i = std::clamp(i, 0, tokenCount());
    const std::int32_t start = i < tokenCount() ? m_tokens.start(i) : length();
    const auto size = static_cast<std::int32_t>(text.size());
    m_text.insert(static_cast<std::size_t>(start), text);
    textChanged();
    LineToken t;
    t.kind = kind;
    t.start = start;
    t.length = size;
    t.value = value;
    m_tokens.insert(i, t);
    m_tokens.shiftStarts(i + 1, size);
    if (m_percentValueToken >= i) {
        ++m_percentValueToken;
    }
    tokensChanged();
}

// A removed percent token is forgotten, and a later one shifts down. Removing the last token falls
// back to resetTokens, so the line always keeps at least one token.
void TapeLine::removeToken(std::int32_t i)
{
    const std::int32_t start = m_tokens.start(i);
    const std::int32_t length = m_tokens.length(i);
    m_text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    textChanged();
    m_tokens.erase(i);
    m_tokens.shiftStarts(i, -length);
    if (m_percentValueToken == i) {
        m_percentValueToken = -1;
    } else if (m_percentValueToken > i) {
        --m_percentValueToken;
    }
    if (tokenCount() == 0) {
        resetTokens();
    }
    tokensChanged();
}

} // namespace tallix
