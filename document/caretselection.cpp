// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The caret, the selection and the protected start of dividers and results.
#include "document/tapecalculator.h"

#include "engine/chars.h"

#include <algorithm>

namespace tallix {

namespace {

// Tab, space and no-break space are the gaps that word movement skips.
bool isBlank(char16_t c)
{
    return c == u'\t' || c == u' ' || c == u'\u00A0';
}

bool isPunctuation(char16_t c)
{
    // Anything that is neither blank nor a word character, so every character falls into exactly
    // one of the three classes used by word movement.
    return !isBlank(c) && !isWordCharacter(c);
}

} // namespace

// ---- Caret and selection ----

void TapeCalculator::setCaret(std::int32_t line, std::int32_t offset, bool createLines)
{
    // Negative lines go to the first line; lines past the end either get empty lines appended
    // until the index exists or fall back to the last line, and the offset is then clamped to that
    // line's length.
    line = std::max(line, 0);
    if (line < lineCount()) {
        setCaretLineIndex(line);
    } else {
        if (createLines) {
            while (line >= lineCount()) {
                insertLineWithText(lineCount(), u"");
            }
        }
        setCaretLineIndex(lineCount() - 1);
    }
    m_caretOffset = std::clamp(offset, 0, currentLine()->length());
}

void TapeCalculator::moveCaretLeft()
{
    if (m_caretOffset > 0) {
        --m_caretOffset;
    } else if (m_caretLine > 0) {
        setCaretLineIndex(m_caretLine - 1);
        m_caretOffset = currentLine()->length();
    }
}

void TapeCalculator::moveCaretRight()
{
    if (m_caretOffset < currentLine()->length()) {
        ++m_caretOffset;
    } else if (m_caretLine + 1 < lineCount()) {
        setCaretLineIndex(m_caretLine + 1);
        m_caretOffset = 0;
    } else {
        // On the last line this pulls an offset that was past the text back to the line's end.
        m_caretOffset = currentLine()->length();
    }
}

void TapeCalculator::moveCaretUp(std::int32_t n)
{
    // Keeps the column where the target line is long enough, otherwise clamps it to that line's
    // length.
    setCaretLineIndex(std::max(0, m_caretLine - n));
    m_caretOffset = std::min(m_caretOffset, currentLine()->length());
}

void TapeCalculator::moveCaretDown(std::int32_t n)
{
    setCaretLineIndex(std::min(lineCount() - 1, m_caretLine + n));
    m_caretOffset = std::min(m_caretOffset, currentLine()->length());
}

// Skips blanks backwards, then goes to the start of the run of word characters or punctuation.
// Example on "12 + 34": from 7 the caret goes to 5, and from 5 it goes to 3, before the "+".
void TapeCalculator::moveWordLeft()
{
    if (m_caretOffset == 0) {
        if (m_caretLine > 0) {
            setCaretLineIndex(m_caretLine - 1);
            m_caretOffset = currentLine()->length();
        }
        return;
    }
    const std::u16string_view text = currentLine()->text();
    // The minimum keeps a caret offset that is past the text from indexing outside it.
    std::int32_t off = std::min(m_caretOffset, static_cast<std::int32_t>(text.size())) - 1;
    auto at = [&](std::int32_t i) { return text[static_cast<std::size_t>(i)]; };
    if (off >= 0 && isBlank(at(off))) {
        while (off > 0 && isBlank(at(off))) {
            --off;
        }
    }
    if (off > 0 && isWordCharacter(at(off))) {
        while (off > 0 && isWordCharacter(at(off - 1))) {
            --off;
        }
    } else if (off > 0 && !isBlank(at(off))) {
        while (off > 0 && isPunctuation(at(off - 1))) {
            --off;
        }
    }
    m_caretOffset = std::max(off, 0);
}

// Crosses the current run of one class, then steps past it and any blanks. Example on "12 + 34":
// from 0 the caret goes to 3, and from 3 it goes to 5; at the line's end it moves to the start of
// the next line.
void TapeCalculator::moveWordRight()
{
    const std::u16string_view text = currentLine()->text();
    const auto length = static_cast<std::int32_t>(text.size());
    if (m_caretOffset >= length) {
        if (m_caretLine + 1 < lineCount()) {
            setCaretLineIndex(m_caretLine + 1);
            m_caretOffset = 0;
        }
        return;
    }
    auto at = [&](std::int32_t i) { return text[static_cast<std::size_t>(i)]; };
    std::int32_t off = m_caretOffset;
    if (isWordCharacter(at(off))) {
        while (off + 1 < length && isWordCharacter(at(off + 1))) {
            ++off;
        }
    } else if (isPunctuation(at(off))) {
        while (off + 1 < length && isPunctuation(at(off + 1))) {
            ++off;
        }
    }
    if (off < length) {
        ++off;
        while (off < length && isBlank(at(off))) {
            ++off;
        }
    }
    m_caretOffset = off;
}

// Acts only on a number line made of exactly an operator and then a number. A caret strictly
// between their starts moves to the nearer side: just after the operator's first character, or to
// the number's start. On "+   5", offset 1 stays at 1, while offsets 2 and 3 go to 4, so ties go
// to the number.
void TapeCalculator::snapCaretToToken()
{
    const TapeLine &line = *currentLine();
    if (line.type() != LineType::NumberLine) {
        return;
    }
    const std::int32_t first = line.firstSignificant();
    if (first < 0) {
        return;
    }
    std::int32_t op = -1;
    std::int32_t number = first;
    if (line.tokenKind(first) == TokenKind::Operator) {
        op = first;
        number = line.nextSignificant(first);
    }
    if (number < 0 || line.tokenKind(number) != TokenKind::Number || line.nextSignificant(number) >= 0 || op < 0) {
        return;
    }
    const std::int32_t a = line.tokenStart(op);
    const std::int32_t b = line.tokenStart(number);
    if (a < m_caretOffset && m_caretOffset < b) {
        m_caretOffset = (m_caretOffset - a < b - m_caretOffset) ? a + 1 : b;
    }
}

bool TapeCalculator::hasSelection() const
{
    return m_anchor.line >= 0 && m_anchor != m_selectionEnd;
}

// Spans from the start of the first line to the end of the last; the caret itself is not moved.
void TapeCalculator::selectAll()
{
    m_anchor = {0, 0};
    m_selectionEnd = {lineCount() - 1, lineAt(lineCount() - 1)->length()};
}

void TapeCalculator::clearSelection()
{
    m_anchor = {};
    m_selectionEnd = {};
    m_selectedText.clear();
}

void TapeCalculator::setSelection(TapePosition anchor, TapePosition end)
{
    m_anchor = anchor;
    m_selectionEnd = end;
}

// If either end's line no longer exists the whole selection is dropped; otherwise both offsets are
// clamped into their lines.
void TapeCalculator::validateSelection()
{
    if (m_anchor.line < 0) {
        return;
    }
    // A line laid out anew may have become shorter than a selection end on it.
    for (TapePosition *p : {&m_anchor, &m_selectionEnd}) {
        if (p->line < 0 || p->line >= lineCount()) {
            clearSelection();
            return;
        }
        p->offset = std::clamp(p->offset, 0, lineAt(p->line)->length());
    }
}

SelectionRange TapeCalculator::selectionRange() const
{
    SelectionRange range;
    if (!hasSelection()) {
        return range;
    }
    TapePosition first = m_anchor;
    TapePosition last = m_selectionEnd;
    // The anchor may come after the end when selecting backwards, so the two are put into document
    // order.
    if (last.line < first.line || (last.line == first.line && last.offset < first.offset)) {
        std::swap(first, last);
    }
    range.firstLine = first.line;
    range.firstColumn = first.offset;
    range.lastLine = last.line;
    range.lastColumn = last.offset;
    return range;
}

std::u16string TapeCalculator::selectionResult()
{
    // Caches the ordered range before summing it.
    m_selectionRange = selectionRange();
    return selectionSum(m_selectionRange);
}

bool TapeCalculator::selectTokenAtCaret()
{
    const TapeLine &line = *currentLine();
    std::int32_t offset = m_caretOffset;
    // A caret at the end of the line looks at the last character instead.
    if (offset > 0 && offset >= line.length()) {
        --offset;
    }
    std::int32_t i = line.tokenAt(offset);
    if (i < 0) {
        return true;
    }
    if (line.tokenKind(i) == TokenKind::Whitespace) {
        const LineToken &t = line.token(i);
        // Whitespace is replaced by a neighbouring token: the next one when the caret lies past
        // the middle, else the previous one. Example: whitespace from 2 with length 3 and offset 4
        // gives 4 - 2 = 2 > 1, so the next token is chosen. Whitespace that is the only token
        // stays selected.
        if (offset - t.start > t.length / 2 && i + 1 < line.tokenCount()) {
            ++i;
        } else if (i > 0) {
            --i;
        }
    }
    const LineToken &t = line.token(i);
    m_anchor = {m_caretLine, t.start};
    m_selectionEnd = {m_caretLine, t.end()};
    m_caretOffset = t.end();
    return true;
}

// Joins each line's part of the ordered range, putting the separator between lines even when a
// part is empty. Columns are clamped to each line's length, and the result is also stored in
// m_selectedText.
std::u16string TapeCalculator::selectedText(std::u16string_view separator) const
{
    m_selectedText.clear();
    if (!hasSelection()) {
        return {};
    }
    const SelectionRange r = selectionRange();
    auto clampOffset = [](const TapeLine &line, std::int32_t offset) {
        return static_cast<std::size_t>(std::clamp(offset, 0, line.length()));
    };
    std::u16string result;
    for (std::int32_t k = r.firstLine; k <= r.lastLine && k < lineCount(); ++k) {
        const TapeLine &line = *lineAt(k);
        const std::size_t from = k == r.firstLine ? clampOffset(line, r.firstColumn) : 0;
        const std::size_t to = k == r.lastLine ? clampOffset(line, r.lastColumn) : line.text().size();
        if (k > r.firstLine) {
            result += separator;
        }
        if (to > from) {
            result += line.text().substr(from, to - from);
        }
    }
    m_selectedText = result;
    return result;
}

// ---- Protection ----

std::int32_t TapeCalculator::protectedWidth(std::int32_t index) const
{
    const TapeLine *line = lineAt(index);
    if (!line) {
        return 0;
    }
    if (line->type() == LineType::Divider) {
        // A divider's width comes from the feed and decimals settings plus four.
        return m_settings.feed + m_settings.decimals + 4;
    }
    const std::int32_t first = line->firstSignificant();
    if (first < 0) {
        return 0;
    }
    // Other lines count the first significant token, one optional whitespace token and one
    // optional number, plus one. Example: "+ 12" gives 1 + 1 + 2 + 1 = 5.
    std::int32_t width = line->token(first).length;
    std::int32_t next = first + 1;
    if (next < line->tokenCount() && line->tokenKind(next) == TokenKind::Whitespace) {
        width += line->token(next).length;
        ++next;
    }
    if (next < line->tokenCount() && line->tokenKind(next) == TokenKind::Number) {
        width += line->token(next).length;
    }
    return width + 1;
}

bool TapeCalculator::isProtected(std::int32_t index, std::int32_t offset) const
{
    const TapeLine *line = lineAt(index);
    if (!line || offset < 0) {
        return false;
    }
    if (line->type() != LineType::Divider && !isResultLine(index)) {
        return false;
    }
    // Only dividers and result lines are protected, and the bound is inclusive: a width of 5
    // protects offsets 0 to 5.
    return offset <= protectedWidth(index);
}

bool TapeCalculator::belongsToCalculation(std::int32_t index) const
{
    if (!lineAt(index)) {
        return false;
    }
    // A result line starts the search on the following line; the line counts as part of a
    // calculation when the run of number lines from there ends on a divider.
    std::int32_t k = isResultLine(index) ? index + 1 : index;
    while (isNumberLineAt(k)) {
        ++k;
    }
    return isDividerAt(k);
}

} // namespace tallix
