// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The standard layout of number lines and dividers.
#include "engine/tape.h"

#include "engine/chars.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace tallix {

namespace {

constexpr std::int32_t MaxPadding = 20;

const std::u16string &paddingSpaces(std::int32_t count)
{
    static const std::vector<std::u16string> spaces = [] {
        std::vector<std::u16string> v;
        for (std::int32_t i = 0; i <= MaxPadding; ++i) {
            v.emplace_back(static_cast<std::size_t>(i), u' ');
        }
        return v;
    }();
    return spaces[static_cast<std::size_t>(std::clamp(count, 0, MaxPadding))];
}

std::size_t leadingDashes(std::u16string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && text[n] == u'-') {
        ++n;
    }
    return n;
}

} // namespace

std::uint32_t Tape::layoutStamp()
{
    const TapeSettings &now = m_settings;
    TapeSettings &then = m_layoutSettings;
    if (m_layoutStamp == 0 || now.decimals != then.decimals || now.feed != then.feed ||
        now.roundLines != then.roundLines || now.decimalSeparator != then.decimalSeparator ||
        now.groupingCharacter() != then.groupingCharacter() || now.indianGrouping != then.indianGrouping) {
        then = now;
        m_layoutStamp += 2;
    }
    return m_layoutStamp;
}

std::int32_t Tape::paddingBefore(std::u16string_view shown) const
{
    // The width of the decimals shown sets the column the number is right-aligned in.
    std::int32_t width = m_settings.decimals;
    const auto separator = shown.rfind(m_settings.decimalSeparator);
    const auto decimalsShown =
        separator == std::u16string_view::npos ? 0 : static_cast<std::int32_t>(shown.size() - separator - 1);
    if (decimalsShown > width) {
        width = m_settings.decimals == 0 ? decimalsShown + 1 : decimalsShown;
    }
    const auto numberLength = static_cast<std::int32_t>(shown.size());
    return std::clamp(m_settings.feed + width - numberLength + 2, 0, MaxPadding);
}

bool Tape::writeLaidOutResult(TapeLine &line, const Decimal &v)
{
    // A result line laid out as an entry (space, operator, padding, number, then anything else) whose
    // operator already shows the sign: writeResult followed by the layout would put the value in as a
    // result is written (rounded when results are) and lay it out again as an entry is shown. Here the
    // number and its padding are written at once, as the layout leaves them.
    if (line.type() != LineType::NumberLine || line.m_laidOut != (layoutStamp() | 1U) ||
        line.m_percentValueToken >= 0 || line.tokenCount() < 4 || line.tokenKind(0) != TokenKind::Whitespace ||
        line.tokenKind(1) != TokenKind::Operator || line.tokenKind(2) != TokenKind::Whitespace ||
        line.tokenKind(3) != TokenKind::Number) {
        return false;
    }
    Decimal value = resultValue(v);
    const std::u16string_view op = line.tokenText(1);
    if (op.size() != 1 || op.front() != (value.isNegative() ? u'-' : u'+')) {
        return false; // the operator changes: the line is parsed again on the way
    }
    static thread_local std::u16string text;
    text.clear();
    appendValue(text, value, m_settings.roundLines, true);
    const std::uint32_t stamp = line.m_laidOut;
    line.setValue(value);
    if (text == line.tokenText(3)) {
        // The text stays; writeResult would still have changed it on the way when the result as
        // written differs from the number as shown.
        if (m_settings.roundResults != m_settings.roundLines &&
            formatValue(value, m_settings.roundResults, true) != line.tokenText(3)) {
            line.textChanged();
            markModified();
        }
    } else {
        const std::int32_t padding = paddingBefore(text);
        const std::int32_t start = line.tokenStart(2);
        const std::int32_t oldLength = line.m_tokens.length(2) + line.m_tokens.length(3);
        const auto newLength = static_cast<std::int32_t>(text.size()) + padding;
        text.insert(0, paddingSpaces(padding));
        line.m_text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(oldLength), text);
        line.m_tokens.setSpan(2, start, padding);
        line.m_tokens.setSpan(3, start + padding, newLength - padding);
        line.m_tokens.shiftStarts(4, newLength - oldLength);
        line.textChanged(); // the operator before the padding stays as it is
        markModified();
    }
    line.m_tokens.setValue(3, value);
    line.m_laidOut = stamp;
    return true;
}

void Tape::reformatLine(TapeLine &line, bool followsDivider)
{
    const std::uint32_t stamp = layoutStamp() | (followsDivider ? 1U : 0U);
    if (line.m_laidOut == stamp && line.type() != LineType::Divider) {
        return; // laid out with these settings, and untouched since (a divider's stamp is its dashes')
    }
    if (layOutEntry(line, followsDivider)) {
        line.m_laidOut = stamp;
        return;
    }
    // Not stamped: a percent line's hint follows the lines above it, and the operator laid out in
    // front of an unusual line can make it read as a named result the next time.
    layOutTokenByToken(line, followsDivider);
}

bool Tape::layOutEntry(TapeLine &line, bool followsDivider)
{
    // The common entry: [space] [operator] [space] number [space] [comment ...], nothing else before
    // the comment and nothing significant in it. Anything else is laid out token by token.
    if (line.m_percentValueToken >= 0) {
        return false;
    }
    std::int32_t op = -1;
    std::int32_t number = -1;
    std::int32_t comment = line.tokenCount();
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        const TokenKind kind = line.tokenKind(i);
        if (kind == TokenKind::Text) {
            comment = i;
            break;
        }
        if (kind == TokenKind::Whitespace) {
            continue;
        }
        if (kind == TokenKind::Operator && op < 0 && number < 0) {
            op = i;
        } else if (kind == TokenKind::Number && number < 0) {
            number = i;
        } else {
            return false;
        }
    }
    if (number < 0) {
        return false;
    }
    const std::int32_t afterNumber = number + 1;
    for (std::int32_t i = 0; i < number; ++i) {
        // Between the line start, the operator and the number only single runs of whitespace.
        if (line.tokenKind(i) == TokenKind::Whitespace && i + 1 < number &&
            line.tokenKind(i + 1) == TokenKind::Whitespace) {
            return false;
        }
    }
    if (afterNumber + 1 < comment) {
        return false; // more than one whitespace token before the comment
    }
    for (std::int32_t i = comment; i < line.tokenCount(); ++i) {
        if (isSignificant(line.tokenKind(i))) {
            return false;
        }
    }

    static thread_local std::u16string text;
    static thread_local std::vector<LineToken> tokens;
    text.clear();
    tokens.clear();
    auto add = [&](TokenKind kind, std::u16string_view piece, const Decimal &value) {
        LineToken t;
        t.kind = kind;
        t.start = static_cast<std::int32_t>(text.size());
        t.length = static_cast<std::int32_t>(piece.size());
        t.value = value;
        text += piece;
        tokens.push_back(t);
    };
    add(TokenKind::Whitespace, u" ", line.tokenKind(0) == TokenKind::Whitespace ? line.token(0).value : Decimal());
    if (op >= 0) {
        const LineToken t = line.token(op);
        add(TokenKind::Operator, line.tokenText(op), t.value);
    } else {
        add(TokenKind::Operator, u"+", Decimal());
    }
    add(TokenKind::Whitespace, u"", Decimal()); // the padding, once the number's width is known

    // The number, and the width of its decimals, which sets the column.
    const LineToken numberToken = line.token(number);
    const std::size_t numberStart = text.size();
    appendValue(text, numberToken.value, m_settings.roundLines, followsDivider);
    if (followsDivider && text.size() > numberStart && text[numberStart] == u'-') {
        text[numberStart] = u' '; // a result shows its sign as the operator
    }
    const std::u16string_view shown = std::u16string_view(text).substr(numberStart);
    const auto numberLength = static_cast<std::int32_t>(shown.size());
    const std::int32_t padding = paddingBefore(shown);
    text.insert(numberStart, paddingSpaces(padding));
    tokens[2].length = padding;
    LineToken laidNumber = numberToken;
    laidNumber.start = static_cast<std::int32_t>(numberStart) + padding;
    laidNumber.length = numberLength;
    tokens.push_back(laidNumber);

    // A comment written straight after the number is moved off by one space.
    if (comment == afterNumber && comment < line.tokenCount() && !line.tokenText(comment).empty() &&
        !isWhitespace(line.tokenText(comment).front())) {
        add(TokenKind::Whitespace, u" ", Decimal());
    }
    for (std::int32_t i = afterNumber; i < line.tokenCount(); ++i) {
        const LineToken t = line.token(i);
        add(t.kind, line.tokenText(i), t.value);
    }

    if (text == line.text()) {
        // Same text: only token boundaries can differ (an empty padding is a token of its own).
        bool same = tokens.size() == static_cast<std::size_t>(line.tokenCount());
        for (std::size_t i = 0; same && i < tokens.size(); ++i) {
            const auto k = static_cast<std::int32_t>(i);
            same = line.tokenKind(k) == tokens[i].kind && line.tokenStart(k) == tokens[i].start &&
                   line.token(k).length == tokens[i].length;
        }
        if (same) {
            return true;
        }
    }
    line.m_tokens.assign(tokens);
    if (text != line.text()) {
        line.m_text.assign(text);
        line.textChanged();
        markModified();
    }
    line.tokensChanged();
    return true;
}

void Tape::layOutTokenByToken(TapeLine &line, bool followsDivider)
{
    const bool wasModified = m_modified;
    const SharedText before = line.sharedText(); // a shared copy: kept as it is while the line changes
    const bool resultAssignment = line.isResultAssignment();

    // The number: formatted, and the width of its decimals sets the column.
    std::int32_t width = m_settings.decimals;
    std::int32_t numberToken = -1;
    {
        std::int32_t lastSignificant = -1;
        bool onlyOperatorsBefore = true;
        std::int32_t numbers = 0;
        for (std::int32_t i = line.firstSignificant(); i >= 0; i = line.nextSignificant(i)) {
            const TokenKind kind = line.tokenKind(i);
            if (kind == TokenKind::Number) {
                ++numbers;
                if (numberToken < 0) {
                    numberToken = i;
                }
            } else if (kind != TokenKind::Operator || numbers > 0) {
                onlyOperatorsBefore = false;
            }
            lastSignificant = i;
        }
        const bool plainNumber = numbers == 1 && onlyOperatorsBefore && lastSignificant == numberToken;
        if (!(plainNumber || (resultAssignment && numberToken >= 0))) {
            numberToken = -1;
        }
    }
    if (numberToken >= 0) {
        const std::u16string text = formatValue(line.token(numberToken).value, m_settings.roundLines, followsDivider);
        line.setTokenText(numberToken, text);
        const auto separator = text.rfind(m_settings.decimalSeparator);
        const auto decimalsShown =
            separator == std::u16string::npos ? 0 : static_cast<std::int32_t>(text.size() - separator - 1);
        if (decimalsShown > width) {
            width = m_settings.decimals == 0 ? decimalsShown + 1 : decimalsShown;
        }
    }

    // One space, then the operator ('+' when the line has none).
    if (line.tokenKind(0) == TokenKind::Whitespace) {
        line.setTokenText(0, u" ");
    } else {
        line.insertToken(0, TokenKind::Whitespace, u" ");
    }
    if (line.tokenCount() < 2 || line.tokenKind(1) != TokenKind::Operator) {
        line.insertToken(1, TokenKind::Operator, u"+");
    }

    // Padding that right-aligns the number in the column.
    std::int32_t valueLength = 0;
    if (resultAssignment) {
        const std::int32_t n = line.nextSignificant(1);
        valueLength = n >= 0 ? line.token(n).length : 0;
    } else {
        for (std::int32_t i = line.nextSignificant(1); i >= 0; i = line.nextSignificant(i)) {
            valueLength += line.token(i).length;
        }
    }
    const std::int32_t padding = std::clamp(m_settings.feed + width - valueLength + 2, 0, MaxPadding);
    if (line.tokenCount() > 2 && line.tokenKind(2) == TokenKind::Whitespace) {
        line.setTokenText(2, paddingSpaces(padding));
    } else {
        line.insertToken(2, TokenKind::Whitespace, paddingSpaces(padding));
    }

    // Up to the comment: result lines show no minus on their number, percent lines get their hint.
    std::int32_t i = 0;
    for (; i < line.tokenCount() && line.tokenKind(i) != TokenKind::Text; ++i) {
        const TokenKind kind = line.tokenKind(i);
        if (followsDivider && kind == TokenKind::Number && !line.tokenText(i).empty() &&
            line.tokenText(i).front() == u'-') {
            std::u16string text(line.tokenText(i));
            text[0] = u' ';
            line.setTokenText(i, text);
        }
        if (kind == TokenKind::PercentSign && line.percentValueToken() >= 0 && line.percentValueToken() + 1 == i) {
            const std::u16string hint = u" | " + percentHintText(line) + u" ";
            if (i + 1 < line.tokenCount() && line.tokenKind(i + 1) == TokenKind::PercentHint) {
                line.setTokenText(i + 1, hint);
            } else {
                line.insertToken(i + 1, TokenKind::PercentHint, hint);
            }
            ++i;
        }
    }
    // A comment written straight after the number is moved off by one space.
    if (i < line.tokenCount() && i > 0 && isSignificant(line.tokenKind(i - 1)) && !line.tokenText(i).empty() &&
        !isWhitespace(line.tokenText(i).front())) {
        line.insertToken(i, TokenKind::Whitespace, u" ");
    }

    if (!wasModified && line.text() != before.view()) {
        markModified();
    }
}

std::u16string Tape::formattedText(const TapeLine &line, bool followsDivider)
{
    const bool wasModified = m_modified;
    std::unique_ptr<TapeLine> copy = line.detachedCopy();
    reformatLine(*copy, followsDivider);
    m_modified = wasModified;
    return std::u16string(copy->text());
}

bool Tape::isFormatted(const TapeLine &line)
{
    return line.type() == LineType::NumberLine &&
           line.text() == formattedText(line, line.index() >= 0 && isResultLine(line.index()));
}

std::u16string Tape::percentHintText(TapeLine &line)
{
    const std::int32_t percent = line.percentValueToken();
    if (percent < 0) {
        return {};
    }
    const char16_t op = line.operatorChar();
    switch (op) {
    case u'+':
    case u'-':
        // A dry run of the block leaves in the line the amount its percentage made.
        if (line.index() >= 0) {
            evaluateBlock(line.index(), true);
        }
        return formatValue(line.value(), m_settings.roundResults, false);
    case u'*':
    case u'/':
    case u'^':
        return std::u16string(1, op) +
               formatValue(line.token(percent).value / Decimal::fromInt(100), m_settings.roundResults, false);
    default:
        return {};
    }
}

void Tape::normalizeDivider(TapeLine &line)
{
    // A divider carries the layout stamp (without the follows-divider bit) once its dashes have the
    // length of these settings; any change to its text takes the stamp away.
    const std::uint32_t stamp = layoutStamp();
    const bool divider = line.type() == LineType::Divider;
    if (divider && line.m_laidOut == stamp) {
        return;
    }
    const std::u16string &dashes = dividerDashes();
    spacedDividerText();
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        const std::u16string_view text = line.tokenText(i);
        const std::size_t run = leadingDashes(text);
        if (run >= 5 && run != dashes.size()) {
            // Only the dashes take the standard length; a word written onto them stays.
            line.setTokenText(i, dashes + std::u16string(text.substr(run)));
            break;
        }
    }
    if (divider) {
        line.m_laidOut = stamp;
    }
}

void Tape::deferRelayout()
{
    m_relayoutPending = lineCount() > 0;
    m_relayoutNext = 0;
    m_relayoutDone.assign(static_cast<std::size_t>(lineCount()), false);
    // The line being typed in keeps its layout, as a recalculation now would leave it; the caret may
    // have moved on by the time the line is laid out.
    m_relayoutTypedIn = m_reformatCaretLine ? -1 : m_caretLine;
}

void Tape::relayoutLine(std::int32_t k)
{
    // What recalculating the whole tape lays out: dividers, the line receiving a calculation's result,
    // and every line of a calculation but the one being typed in, unless asked to. A calculation is
    // two entries or more in a row (with a definition just below a divider that starts them), or one
    // entry under a result assignment or above a divider and a result assignment (a named result is
    // worked out from the lines above it).
    TapeLine &line = *m_lines[static_cast<std::size_t>(k)];
    if (line.type() == LineType::Divider) {
        normalizeDivider(line);
        return;
    }
    auto entry = [&](std::int32_t i) { return isNumberLineAt(i); };
    const bool receiving =
        isDividerAt(k - 1) && entry(k - 2) && (entry(k - 3) || isResultAssignmentAt(k - 3) || isResultAssignmentAt(k));
    const bool typedIn = k == m_relayoutTypedIn;
    if (line.type() == LineType::NumberLine) {
        const bool inCalculation = entry(k - 1) || entry(k + 1) || isResultAssignmentAt(k - 1) ||
                                   (isDividerAt(k + 1) && isResultAssignmentAt(k + 2));
        if (receiving || (!typedIn && inCalculation)) {
            reformatLine(line, isResultLine(k));
        }
    } else if (receiving && isResultAssignmentAt(k)) {
        reformatLine(line, true);
    } else if (!typedIn && line.type() == LineType::Definition && isDividerAt(k - 1) && entry(k + 1) && entry(k + 2)) {
        reformatLine(line, true);
    }
}

void Tape::relayoutLines(std::int32_t first, std::int32_t last)
{
    if (!m_relayoutPending) {
        return;
    }
    first = std::max(first, m_relayoutNext);
    last = std::min(last, lineCount() - 1);
    const PeekScope peek(*this);
    const bool wasModified = m_modified; // a new format is no edit
    for (std::int32_t k = first; k <= last; ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (!m_relayoutDone[at]) {
            m_relayoutDone[at] = true;
            relayoutLine(k);
        }
    }
    m_modified = wasModified;
}

bool Tape::relayoutSlice(std::int32_t count)
{
    if (!m_relayoutPending) {
        return true;
    }
    const PeekScope peek(*this);
    const bool wasModified = m_modified;
    const std::int32_t end = lineCount();
    for (; m_relayoutNext < end && count > 0; ++m_relayoutNext) {
        if (!m_relayoutDone[static_cast<std::size_t>(m_relayoutNext)]) {
            relayoutLine(m_relayoutNext);
            --count;
        }
    }
    m_modified = wasModified;
    if (m_relayoutNext < end) {
        return false;
    }
    m_relayoutPending = false;
    m_relayoutDone.clear();
    m_relayoutDone.shrink_to_fit();
    return true;
}

void Tape::finishRelayout() const
{
    auto &self = const_cast<Tape &>(*this);
    while (!self.relayoutSlice(std::numeric_limits<std::int32_t>::max())) {
    }
}

std::int32_t Tape::toggleNumberSign(TapeLine &line)
{
    std::int32_t result = 0;
    const std::int32_t f = line.firstSignificant();
    if (f >= 0 && line.tokenKind(f) == TokenKind::Operator) {
        const std::int32_t n = line.nextSignificant(f);
        if (n < 0 || line.tokenKind(n) != TokenKind::Number) {
            return 0;
        }
        const Decimal value = line.token(n).value;
        if (value.isNegative()) {
            const std::u16string_view text = line.tokenText(n);
            if (!text.empty() && text.front() == u'-') {
                line.setTokenText(n, std::u16string(text.substr(1)));
            }
            line.setTokenValue(n, value.negated());
            result = -1;
        } else if (value.isZero() || value.isNaN()) {
            return 0;
        } else {
            line.setTokenText(n, u"-" + std::u16string(line.tokenText(n)));
            line.setTokenValue(n, value.negated());
            result = 1;
        }
    } else if (line.tokenCount() > 0 && line.tokenKind(0) == TokenKind::Whitespace) {
        line.insertToken(1, TokenKind::Operator, u"-");
        result = 1;
    } else {
        return 0;
    }
    line.parse();
    markModified();
    if (line.index() >= 0) {
        recalculateFrom(line.index());
    }
    return result;
}

} // namespace tallix
