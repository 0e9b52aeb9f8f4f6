// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// What every key does to the tape: the typing rules of the calculator, the fixed-decimals register,
// the desktop calculator and the text editor, deletion and the memory keys.
#include "document/editingrules.h"
#include "document/tapecalculator.h"

#include "engine/chars.h"

#include <algorithm>

namespace tallix {

using namespace editing;

// ---- Helpers ----

std::int32_t TapeCalculator::numberStart(const TapeLine &line) const
{
    // Without a value token, the number is taken to start after the first significant token and
    // one following whitespace token. For example, " + " gives 3. The result is -1 when the line
    // holds no significant token.
    const std::int32_t v = valueToken(line);
    if (v >= 0) {
        return line.tokenStart(v);
    }
    const std::int32_t first = line.firstSignificant();
    if (first < 0) {
        return -1;
    }
    std::int32_t after = line.token(first).end();
    if (first + 1 < line.tokenCount() && line.tokenKind(first + 1) == TokenKind::Whitespace) {
        after = line.token(first + 1).end();
    }
    return after;
}

std::int32_t TapeCalculator::numberEnd(const TapeLine &line) const
{
    const std::int32_t v = valueToken(line);
    // Without a value token the end equals the start, so an empty entry has zero width.
    return v >= 0 ? line.token(v).end() : numberStart(line);
}

std::int32_t TapeCalculator::definitionNameAt(std::int32_t index, std::int32_t offset) const
{
    const TapeLine *line = lineAt(index);
    if (!line || line->type() != LineType::Definition) {
        return -1;
    }
    for (std::int32_t i = 0; i < line->tokenCount(); ++i) {
        const LineToken &t = line->token(i);
        // Both ends are inclusive, so a caret just after the name still counts as on it.
        if (t.kind == TokenKind::VariableName && offset >= t.start && offset <= t.end()) {
            return i;
        }
    }
    return -1;
}

void TapeCalculator::moveCaretTo(std::int32_t line, std::int32_t offset)
{
    // The tape must hold at least one line, since lineCount() - 1 is the upper bound of the clamp.
    setCaretLineIndex(std::clamp(line, 0, lineCount() - 1));
    m_caretOffset = std::clamp(offset, 0, currentLine()->length());
}

void TapeCalculator::insertCharacter(char16_t c)
{
    // The caret is advanced by one after the insertion, as with each insertAtCaret call in this
    // file.
    insertAtCaret(std::u16string_view(&c, 1));
    ++m_caretOffset;
}

bool TapeCalculator::calculationContinuesBelow(std::int32_t line) const
{
    return isNumberLineAt(line + 1) || isDividerAt(line + 1);
}

std::u16string TapeCalculator::zeroNumberText() const
{
    // With ',' as the separator this gives "0,0"; reformatLine then widens it to the configured
    // decimals.
    std::u16string zero = u"0";
    zero.push_back(m_settings.decimalSeparator);
    zero.push_back(u'0');
    return zero;
}

TapeLine *TapeCalculator::insertZeroEntry(std::int32_t index, char16_t op)
{
    // A new entry of zero in the standard layout: " + 0,00".
    std::u16string text = u" ";
    text.push_back(op);
    text += u" " + zeroNumberText() + u" ";
    TapeLine *line = insertLineWithText(index, text);
    reformatLine(*line, isResultLine(line->index()));
    return line;
}

std::u16string TapeCalculator::memoryText() const
{
    // The memory is shown with result rounding and without the line flag set.
    return formatValue(memoryValue(), m_settings.roundResults, false);
}

// ---- input ----

bool TapeCalculator::operatorReplacementApplies(char16_t c) const
{
    if (!isOperatorCharacter(c)) {
        return false;
    }
    const TapeLine &line = *currentLine();
    const std::int32_t first = line.firstSignificant();
    // Replacement applies only when the line is an operator followed by nothing but whitespace and
    // further operators.
    if (first < 0 || line.tokenKind(first) != TokenKind::Operator) {
        return false;
    }
    for (std::int32_t i = first + 1; i < line.tokenCount(); ++i) {
        const TokenKind k = line.tokenKind(i);
        if (k != TokenKind::Whitespace && k != TokenKind::Operator) {
            return false;
        }
    }
    if (c == u'-') {
        // A '-' typed behind a lone operator becomes the sign of the coming number.
        const std::int32_t next = line.nextSignificant(first);
        // A '-' replaces only when a second operator starting with '-' already follows. For
        // example, on " * " the '-' is not a replacement and becomes a sign, giving " * -". A
        // further '-' on that line replaces the operator.
        return next >= 0 && line.tokenKind(next) == TokenKind::Operator && line.tokenText(next).front() == u'-';
    }
    return true;
}

bool TapeCalculator::input(std::u16string_view text, bool operatorKey, bool raw)
{
    std::u16string rest(text);
    bool deleteOne = false;
    // The keys are read one by one only when a single character is typed and raw is off.
    if (rest.size() == 1 && !raw) {
        const char16_t c = rest.front();
        if (c == Backspace && !hasSelection()) {
            // Backspace at the very start of the tape does nothing. Otherwise it becomes a step
            // left plus a forward delete of one character.
            if (m_caretLine > 0 || m_caretOffset > 0) {
                moveCaretLeft();
                deleteOne = true;
            }
        } else if (c == DeleteKey && !hasSelection()) {
            deleteOne = true;
        } else if (isEnter(c)) {
            setEnterPending(true);
        }
        // Example with '.' as the grouping character: in "1.234", Backspace just after the '.'
        // moves onto it and then one further left, removing "1." to give "234". Delete on the '.'
        // removes it with the following digit, giving "134".
        if (deleteOne && m_settings.inputStyle == InputStyle::FixedDecimals && m_settings.calculating) {
            // In the register a grouping character goes together with the digit next to it.
            const TapeLine &line = *currentLine();
            const std::int32_t t = line.tokenAt(m_caretOffset);
            const bool onGrouping =
                m_caretOffset < line.length() && t >= 0 && line.tokenKind(t) == TokenKind::Number &&
                m_settings.thousandsSeparator != u'\0' &&
                line.text()[static_cast<std::size_t>(m_caretOffset)] == m_settings.thousandsSeparator;
            if (onGrouping && c == Backspace && m_caretOffset > line.tokenStart(t)) {
                --m_caretOffset;
                deleteForward(2);
                deleteOne = false;
            } else if (onGrouping && c == DeleteKey) {
                deleteForward(2);
                deleteOne = false;
            }
        }
    }

    // Order matters: a selection is deleted first, then a single pending delete, and only
    // otherwise can a leading operator replace the line's operator and be consumed.
    if (hasSelection()) {
        deleteSelection(true);
    } else if (deleteOne) {
        deleteForward(1);
    } else if (!rest.empty() && operatorReplacementApplies(rest.front())) {
        setOperator(*currentLine(), rest.front());
        rest.erase(0, 1);
    }

    // The caret line and whether it belonged to a calculation are recorded before typing. That
    // lets the line be recalculated when typing moves it out of a calculation, in which case the
    // work starts from the next line.
    const std::int32_t c = m_caretLine;
    const bool belonged = belongsToCalculation(c);
    if (!rest.empty()) {
        // A single character is typed by the active mode's rules. Longer text goes through
        // insertValue when it comes from an operator key, otherwise it is inserted raw.
        if (rest.size() == 1) {
            if (raw) {
                insertRawText(rest);
            } else {
                typeCharacter(rest.front(), operatorKey);
            }
        } else if (operatorKey) {
            insertValue(rest);
        } else {
            insertRawText(rest);
        }
    }

    bool evaluated = false;
    if (belongsToCalculation(c)) {
        evaluated = recalculateAround(c);
    } else if (belonged) {
        evaluated = recalculateAround(c + 1);
    }
    // The pending-Enter flag is cleared on every call, so it lasts for one input only.
    setEnterPending(false);
    // A recalculation may have laid the caret's line out shorter.
    m_caretOffset = std::min(m_caretOffset, currentLine()->length());
    return evaluated;
}

void TapeCalculator::typeCharacter(char16_t c, bool operatorKey)
{
    switch (m_settings.textMode) {
    case TextMode::TextEditor:
        if (c < 32) {
            controlCharacter(c);
        } else {
            insertCharacter(c);
        }
        break;
    case TextMode::DesktopCalculator:
        typeDesktop(c, operatorKey);
        break;
    case TextMode::Calculator:
        if (m_settings.inputStyle == InputStyle::FixedDecimals) {
            typeFixed(c, operatorKey);
        } else {
            typeStandard(c);
        }
        break;
    }
}

// ---- Standard typing ----

void TapeCalculator::openEntryBelowDivider(char16_t op, bool zeroEntry)
{
    TapeLine &divider = *currentLine();
    normalizeDivider(divider);
    const std::int32_t index = m_caretLine;
    std::int32_t target = 0;
    // If the line below the divider is already a result number or result assignment, the new entry
    // goes after it. Otherwise a recalculation with pending Enter yields the index, which is kept
    // within 0 and lineCount().
    if (isResultLine(index + 1) && (isNumberLineAt(index + 1) || isResultAssignmentAt(index + 1))) {
        target = index + 2;
    } else {
        const bool pending = enterPending();
        setEnterPending(true);
        target = std::max(0, recalculateFrom(index - 1));
        setEnterPending(pending);
    }
    target = std::min(target, lineCount());
    if (zeroEntry) {
        TapeLine *line = insertZeroEntry(target, op);
        moveCaretTo(line->index(), numberEnd(*line));
    } else {
        std::u16string text = u" ";
        text.push_back(op);
        text.push_back(u' ');
        TapeLine *line = insertLineWithText(target, text);
        moveCaretTo(line->index(), line->length());
    }
}

void TapeCalculator::typeStandard(char16_t c)
{
    if (c < 32) {
        controlCharacter(c);
        return;
    }
    TapeLine &line = *currentLine();
    // Only a number line or a result assignment with no error counts as an entry; other lines take
    // the character as text.
    const bool entry = line.type() == LineType::NumberLine || line.isResultAssignment();
    if (!entry || line.error() != LineError::None) {
        if (line.type() == LineType::Divider && isOperatorCharacter(c)) {
            openEntryBelowDivider(c, false);
        } else {
            insertCharacter(c);
        }
        return;
    }
    if (!isOperatorCharacter(c)) {
        insertCharacter(c);
        return;
    }
    const std::u16string_view before =
        std::u16string_view(line.text()).substr(0, static_cast<std::size_t>(std::min(m_caretOffset, line.length())));
    const auto open = std::count(before.begin(), before.end(), u'(');
    const auto close = std::count(before.begin(), before.end(), u')');
    const std::int32_t start = numberStart(line);
    // Inside an open parenthesis before the caret, the operator belongs to the expression and is
    // typed as text.
    if (open > close) {
        insertCharacter(c);
    } else if (c == u'-' && !isResultLine(m_caretLine) && m_caretOffset == start && !numberValue(line).isNegative()) {
        toggleSign();
    } else if (m_caretOffset <= start && !isProtected(m_caretLine, m_caretOffset)) {
        insertCharacter(c);
        recalculateFrom(m_caretLine);
    } else {
        // The entry is finished: like an adding machine, the operator opens the next line.
        reformatLine(line, isResultLine(m_caretLine));
        std::u16string text = u" ";
        text.push_back(c);
        text.push_back(u' ');
        TapeLine *next = insertLineWithText(m_caretLine + 1, text);
        moveCaretTo(next->index(), next->length());
    }
}

// ---- Control characters and Enter ----

void TapeCalculator::controlCharacter(char16_t c)
{
    if (c == Backspace || c == DeleteKey) {
        currentLine()->parse();
        return;
    }
    if (c == Tab) {
        // Tab stops every four columns: from offset 6 two spaces are inserted, from offset 8 four.
        const std::int32_t spaces = 4 - m_caretOffset % 4;
        insertAtCaret(std::u16string(static_cast<std::size_t>(spaces), u' '));
        m_caretOffset += spaces;
        return;
    }
    if (!isEnter(c)) {
        return;
    }
    // Outside the text editor, Enter first tries to complete a calculation. If that added exactly
    // one line, the caret goes to the start of the line below and no split happens.
    if (m_settings.textMode != TextMode::TextEditor) {
        const std::int32_t linesBefore = lineCount();
        const std::int32_t lineBefore = m_caretLine;
        if (enterCompletion()) {
            return;
        }
        if (lineCount() == linesBefore + 1) {
            moveCaretTo(lineBefore + 1, 0);
            return;
        }
    }
    splitLineAtCaret();
}

void TapeCalculator::splitLineAtCaret()
{
    TapeLine &line = *currentLine();
    // When the tail is empty the line stays as it is and an empty line is inserted below.
    const auto cut = static_cast<std::size_t>(std::clamp(m_caretOffset, 0, line.length()));
    const std::u16string tail(line.text().substr(cut));
    const std::u16string head(line.text().substr(0, cut));
    const std::int32_t at = m_caretLine;
    if (!tail.empty()) {
        line.setText(head);
    }
    TapeLine *next = insertLineWithText(at + 1, tail);
    moveCaretTo(next->index(), 0);
    // The new line is recalculated first; if that evaluates nothing, the line after it is tried.
    if (!recalculateAround(m_caretLine) && m_caretLine + 1 < lineCount()) {
        recalculateAround(m_caretLine + 1);
    }
}

bool TapeCalculator::enterCompletion()
{
    TapeLine *line = currentLine();
    if (isProtected(m_caretLine, m_caretOffset) || line->type() == LineType::Divider) {
        // From a protected part the caret steps one line down. From a divider it steps two, over
        // the result below.
        const std::int32_t step = line->type() == LineType::Divider ? 2 : 1;
        setCaret(m_caretLine + step, 0, true);
        return true;
    }
    const std::int32_t pressedOn = m_caretLine;
    const std::u16string_view head = trimmed(
        std::u16string_view(line->text()).substr(0, static_cast<std::size_t>(std::min(m_caretOffset, line->length()))));
    if (head.empty()) {
        // Enter on an empty line below an unfinished calculation finishes it.
        const std::int32_t c = m_caretLine;
        const bool plain = line->type() == LineType::Plain;
        if (plain && c >= 2 && isNumberLineAt(c - 1) && !isResultLine(c - 1) && isNumberLineAt(c - 2)) {
            moveCaretTo(c - 1, lineAt(c - 1)->length());
        } else {
            return false;
        }
    }
    // Enter on the first line or directly under a divider does not complete anything.
    if (pressedOn < 1 || isDividerAt(pressedOn - 1)) {
        return false;
    }
    std::int32_t c = m_caretLine;
    // Outside the desktop calculator, Enter between two number lines inserts an empty line. The
    // lines below it are recalculated with the pending flag off.
    if (isNumberLineAt(c) && isNumberLineAt(c + 1) && m_settings.textMode != TextMode::DesktopCalculator) {
        // Enter inside a calculation splits it; the part below is a calculation of its own.
        insertLineWithText(c + 1, u"");
        const bool pending = enterPending();
        setEnterPending(false);
        recalculateFrom(c + 2);
        setEnterPending(pending);
    }
    line = currentLine();
    const std::u16string_view body = trimmed(line->text());
    // A line holding a single operator under two number lines is a dangling operator.
    if (lineCount() >= 3 && !isNumberLineAt(c) && body.size() == 1 && isOperatorCharacter(body.front()) &&
        isNumberLineAt(c - 1) && isNumberLineAt(c - 2)) {
        if (c == lineCount() - 1 || (!isNumberLineAt(c + 1) && !isDividerAt(c + 1))) {
            // A dangling operator is dropped and the calculation above completed.
            removeLine(c);
            --c;
            moveCaretTo(c, lineAt(c)->length());
        } else if (isDividerAt(c + 1)) {
            // An operator line just above a divider gets a "0" appended so it becomes an entry.
            line->setText(std::u16string(line->text()) + u"0");
        }
    }
    const bool pending = enterPending();
    setEnterPending(true);
    const bool evaluated = recalculateAround(c);
    setEnterPending(pending);
    if (!evaluated) {
        return false;
    }
    // Completion put the divider at c + 1 and the result at c + 2, so the caret goes to the line
    // after the result.
    setCaret(c + 3, 0, true);
    return true;
}

// ---- Deletion ----

void TapeCalculator::undoCalculationAt(std::int32_t divider)
{
    // The divider goes and the result line is emptied; the next Enter completes the calculation again.
    removeLine(divider);
    // After the removal, the result line sits at the divider's index; if there is none, a blank
    // line is inserted there.
    if (TapeLine *result = lineAt(divider)) {
        result->setText(u"");
    } else {
        insertLineWithText(divider, u"");
    }
    moveCaretTo(divider, 0);
}

void TapeCalculator::deleteForward(std::int32_t count)
{
    // Single forward deletes around dividers and lone operators are handled specially. Everything
    // else falls through to the general loop.
    if (count == 1 && !hasSelection() && m_caretOffset <= currentLine()->length()) {
        TapeLine &line = *currentLine();
        const std::int32_t c = m_caretLine;
        const bool atEnd = m_caretOffset == line.length();
        if (line.type() == LineType::Divider || (atEnd && isDividerAt(c + 1))) {
            if (line.type() == LineType::Divider) {
                undoCalculationAt(c);
                return;
            }
            if (isResultLine(c) && m_caretOffset <= protectedWidth(c)) {
                undoCalculationAt(c - 1);
                return;
            }
            // Delete at the end of an entry just above a divider removes the divider and the line
            // after it. This happens only when that line exists.
            if (line.type() == LineType::NumberLine && lineAt(c + 2)) {
                removeLine(c + 1);
                removeLine(c + 1);
                moveCaretTo(c, line.length());
                return;
            }
        } else if (onlyOperator(line)) {
            for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
                if (line.tokenKind(i) == TokenKind::Operator) {
                    const std::int32_t start = line.tokenStart(i);
                    line.deleteText(start, line.token(i).length);
                    moveCaretTo(c, start);
                    return;
                }
            }
        }
    }
    while (count > 0) {
        TapeLine &line = *currentLine();
        // At or past the line's end the next line is joined on. When the caret sits beyond the
        // text, spaces are padded up to it, and each join counts as one deleted character.
        if (m_caretOffset >= line.length()) {
            TapeLine *next = lineAt(m_caretLine + 1);
            if (!next) {
                break;
            }
            std::u16string joined(line.text());
            joined.append(static_cast<std::size_t>(m_caretOffset) - joined.size(), u' ');
            joined += next->text();
            const std::int32_t offset = m_caretOffset;
            removeLine(m_caretLine + 1);
            currentLine()->setText(joined);
            m_caretOffset = offset;
            --count;
        } else {
            const std::int32_t available = line.length() - m_caretOffset;
            const std::int32_t take = std::min(count, available);
            // A single character goes through deleteText; longer runs rebuild the text and set it
            // at once.
            if (take == 1) {
                line.deleteText(m_caretOffset, 1);
            } else {
                std::u16string text(line.text());
                text.erase(static_cast<std::size_t>(m_caretOffset), static_cast<std::size_t>(take));
                line.setText(text);
            }
            count -= take;
        }
    }
    m_caretOffset = std::min(m_caretOffset, currentLine()->length());
}

void TapeCalculator::deleteSelection(bool keepCaret)
{
    if (!hasSelection()) {
        clearSelection();
        return;
    }
    const SelectionRange r = selectionRange();
    const TapePosition caretBefore = caret();
    const std::int32_t last = lineCount() - 1;
    // A selection covering the whole tape clears it instead of deleting piece by piece.
    if (r.firstLine == 0 && r.firstColumn == 0 && r.lastLine == last && r.lastColumn >= lineAt(last)->length()) {
        clear(true);
        return;
    }
    TapePosition first{r.firstLine, r.firstColumn};
    TapePosition end{r.lastLine, r.lastColumn};
    // Whole results and names: a selection never cuts a divider, a result's number or a defined name.
    if (isResultLine(first.line) && first.offset <= protectedWidth(first.line)) {
        first = {first.line - 1, 0};
    } else if (isDividerAt(first.line)) {
        first.offset = 0;
    }
    if (isProtected(end.line, end.offset)) {
        // An end inside a divider is pushed to the end of the result line below, so both go
        // together.
        if (isDividerAt(end.line) && lineAt(end.line + 1)) {
            ++end.line;
        }
        end.offset = lineAt(end.line)->length();
    }
    if (const std::int32_t name = definitionNameAt(first.line, first.offset); name >= 0) {
        first.offset = std::min(first.offset, lineAt(first.line)->tokenStart(name));
    }
    if (const std::int32_t name = definitionNameAt(end.line, end.offset); name >= 0) {
        end.offset = std::max(end.offset, lineAt(end.line)->token(name).end());
    }
    first.offset = std::clamp(first.offset, 0, lineAt(first.line)->length());
    end.offset = std::clamp(end.offset, 0, lineAt(end.line)->length());
    clearSelection();

    std::int32_t removedAbove = 0;
    if (first.line == end.line) {
        moveCaretTo(first.line, first.offset);
        if (end.offset > first.offset) {
            deleteForward(end.offset - first.offset);
        }
    } else {
        const std::u16string tail(lineAt(end.line)->text().substr(static_cast<std::size_t>(end.offset)));
        const std::u16string head(lineAt(first.line)->text().substr(0, static_cast<std::size_t>(first.offset)));
        // Lines are removed from the bottom up so the indexes still to be removed stay valid.
        for (std::int32_t k = end.line; k > first.line; --k) {
            removeLine(k);
        }
        removedAbove = end.line - first.line;
        setCaretLineIndex(first.line);
        lineAt(first.line)->setText(head + tail);
        m_caretOffset = first.offset;
    }
    if (keepCaret) {
        moveCaretTo(first.line, first.offset);
    } else {
        std::int32_t line = caretBefore.line;
        if (line > end.line) {
            line -= removedAbove;
        } else if (line > first.line) {
            line = first.line;
        }
        moveCaretTo(line, caretBefore.offset);
    }
}

void TapeCalculator::clearEntry()
{
    clearSelection(); // the entry goes, and with it whatever was selected in it
    TapeLine &line = *currentLine();
    // A divider or result line undoes its calculation. A line with text is emptied, and an empty
    // line is removed when it is not the only one.
    if (line.type() == LineType::Divider) {
        undoCalculationAt(m_caretLine);
    } else if (isResultLine(m_caretLine)) {
        undoCalculationAt(m_caretLine - 1);
    } else if (line.length() > 0) {
        line.setText(u"");
    } else if (lineCount() > 1) {
        const std::int32_t at = m_caretLine;
        removeLine(at);
        setCaretLineIndex(std::min(at, lineCount() - 1));
        recalculateFrom(m_caretLine);
    }
    moveCaretTo(m_caretLine, 0);
}

bool TapeCalculator::canInputAt(std::u16string_view text) const
{
    // In a protected part only single control characters other than Tab, or an operator, may be
    // typed.
    if (!isProtected(m_caretLine, m_caretOffset)) {
        return true;
    }
    if (text.size() != 1) {
        return false;
    }
    const char16_t c = text.front();
    return (c < 32 && c != Tab) || isOperatorCharacter(c);
}

void TapeCalculator::leaveProtectedZone()
{
    std::int32_t offset = m_caretOffset;
    // The caret walks right until it leaves the protected part. The line is padded with spaces if
    // that point lies beyond its text.
    while (isProtected(m_caretLine, offset)) {
        ++offset;
    }
    TapeLine &line = *currentLine();
    if (line.length() < offset) {
        line.setText(std::u16string(line.text()) +
                     std::u16string(static_cast<std::size_t>(offset - line.length()), u' '));
    }
    m_caretOffset = offset;
}

void TapeCalculator::toggleSign()
{
    TapeLine &line = *currentLine();
    if (line.type() != LineType::NumberLine || isResultLine(m_caretLine)) {
        return;
    }
    const std::int32_t here = m_caretLine;
    toggleNumberSign(line);
    TapeLine &changed = *lineAt(here);
    const bool negative = numberValue(changed).isNegative();
    // On a negative value the caret lands just after the minus sign.
    moveCaretTo(here, numberStart(changed) + (negative ? 1 : 0));
}

// ---- Values, memory and names ----

void TapeCalculator::insertValue(std::u16string_view text)
{
    TapeLine &line = *currentLine();
    // The value is placed beside the number only in the register or the desktop calculator, and
    // only on a line already laid out; otherwise it is inserted raw.
    const bool register_ =
        m_settings.inputStyle == InputStyle::FixedDecimals || m_settings.textMode == TextMode::DesktopCalculator;
    if (!register_ || !isFormatted(line)) {
        insertRawText(text);
        return;
    }
    const std::int32_t start = numberStart(line);
    // A zero entry's number is emptied and the value is inserted with a leading space at column 2
    // or later. A non-zero entry gets the value and a space in front of its number.
    if (numberValue(line).isZero() && valueIsNumber(line)) {
        // The entry's zero gives way to the value.
        const std::int32_t v = valueToken(line);
        line.setTokenText(v, u"");
        line.parse();
        m_caretOffset = std::max(start, 2);
        insertAtCaret(std::u16string(u" ") + std::u16string(text));
        m_caretOffset += static_cast<std::int32_t>(text.size()) + 1;
    } else {
        m_caretOffset = start;
        insertAtCaret(std::u16string(text) + u" ");
        m_caretOffset += static_cast<std::int32_t>(text.size());
    }
}

Decimal TapeCalculator::valueAtCaret()
{
    const TapeLine &line = *currentLine();
    const std::int32_t v = valueToken(line);
    // A number line whose value token is a bare number gives its own value. Otherwise the value of
    // the current result line is used, or a default Decimal when there is none.
    const bool plainNumberLine = line.type() == LineType::NumberLine && v >= 0 &&
                                 line.tokenKind(v) == TokenKind::Number && line.nextSignificant(v) < 0;
    if (plainNumberLine) {
        return line.value();
    }
    const std::int32_t result = currentResultLine();
    return result >= 0 ? lineAt(result)->value() : Decimal();
}

void TapeCalculator::memoryAdd()
{
    memoryValue() = memoryValue() + valueAtCaret();
}

void TapeCalculator::memorySubtract()
{
    const Decimal value = valueAtCaret();
    // A NaN value is added as it is rather than negated.
    memoryValue() = memoryValue() + (value.isNaN() ? value : value.negated());
}

void TapeCalculator::memoryRecall()
{
    const std::u16string text = memoryText();
    TapeLine &line = *currentLine();
    const std::int32_t here = m_caretLine;
    const bool numberLine = line.type() == LineType::NumberLine && valueIsNumber(line);
    auto replaceZero = [&](TapeLine &target) {
        const std::int32_t v = valueToken(target);
        target.setTokenText(v, text);
        target.parse();
        reformatLine(*lineAt(here), isResultLine(here));
        moveCaretTo(here, numberEnd(*lineAt(here)));
    };
    auto newLineBelow = [&] {
        TapeLine *next = insertLineWithText(here + 1, u" + " + text);
        reformatLine(*next, false);
        moveCaretTo(next->index(), numberEnd(*next));
    };
    // On a blank line the memory text is typed in and laid out only if the line then parses as a
    // number line.
    if (isBlankText(line.text())) {
        insertAtCaret(text);
        TapeLine &changed = *currentLine();
        if (changed.type() == LineType::NumberLine) {
            reformatLine(changed, isResultLine(here));
        }
        moveCaretTo(here, numberEnd(changed));
    } else {
        // In the register only a line already laid out takes the value; a typed line is laid out first.
        const bool fixed = m_settings.inputStyle == InputStyle::FixedDecimals;
        if (numberLine && !fixed) {
            reformatLine(line, isResultLine(here));
        }
        // In the register only a line already laid out takes the value. Its zero is replaced, a
        // non-zero value gets a new " + value" line below, and other lines receive the text as
        // typed input.
        if (numberLine && (!fixed || isFormatted(line))) {
            if (numberValue(line).isZero()) {
                replaceZero(line);
            } else {
                newLineBelow();
            }
        } else {
            input(text, false, false);
        }
    }
    recalculateAround(m_caretLine);
    if (currentLine()->type() == LineType::NumberLine) {
        moveCaretTo(m_caretLine, numberEnd(*currentLine()));
    }
}

bool TapeCalculator::assignResultToVariable(std::u16string_view name, std::int32_t slot)
{
    // A name already in use makes the call return false without changing anything.
    if (findVariable(name)) {
        return false;
    }
    auto resultEndsLine = [&](std::int32_t index) {
        const TapeLine *line = lineAt(index);
        if (!line || !isResultLine(index) || line->type() != LineType::NumberLine) {
            return false;
        }
        const std::int32_t v = valueToken(*line);
        return v >= 0 && line->tokenKind(v) == TokenKind::Number && line->nextSignificant(v) < 0 &&
               v == line->tokenCount() - 1;
    };
    std::int32_t target = -1;
    // The target is the result number line under the caret, or a result above it that ends in a
    // bare number. In the second case the caret moves to the end of that result.
    if (isResultLine(m_caretLine) && isNumberLineAt(m_caretLine)) {
        target = m_caretLine;
    } else if (resultEndsLine(m_caretLine - 1)) {
        target = m_caretLine - 1;
        moveCaretTo(target, lineAt(target)->length());
    } else {
        return false;
    }
    const bool last = target == lineCount() - 1;
    const TapeLine &result = *lineAt(target);
    // The text is "= name" after whitespace and " = name" otherwise. On the last line a line break
    // is added so a line follows the definition.
    const bool spaced = m_caretOffset > 0 && m_caretOffset <= result.length() &&
                        isWhitespace(result.text()[static_cast<std::size_t>(m_caretOffset - 1)]);
    std::u16string text = (spaced ? u"= " : u" = ") + std::u16string(name);
    if (last) {
        text += u"\n";
    }
    insertRawText(text);
    Variable *created = findVariable(name);
    if (!created) {
        return false;
    }
    // The shortcut slot is taken from the variable that held it and given to the new one.
    if (Variable *holder = findVariableBySlot(slot)) {
        holder->shortcutSlot = 0;
    }
    created->shortcutSlot = slot;
    return true;
}

void TapeCalculator::setInputStyle(InputStyle style, bool force)
{
    // force lays the current line out again even when the style is unchanged.
    if (style == m_settings.inputStyle && !force) {
        return;
    }
    m_settings.inputStyle = style;
    TapeLine &line = *currentLine();
    if (line.type() != LineType::NumberLine) {
        return;
    }
    // In the register, the caret goes to the number's end when it was beyond the text or the line
    // is laid out. In every case it is kept within the line.
    const bool beyondEnd = m_caretOffset > line.length();
    reformatLine(line, isResultLine(m_caretLine));
    if (style == InputStyle::FixedDecimals && (beyondEnd || isFormatted(line))) {
        m_caretOffset = numberEnd(line);
    }
    m_caretOffset = std::min(m_caretOffset, line.length());
}

void TapeCalculator::setTextMode(TextMode mode)
{
    if (mode == m_settings.textMode) {
        return;
    }
    m_settings.textMode = mode;
    noteModeChanged();
    TapeLine &line = *currentLine();
    if (line.type() == LineType::NumberLine) {
        const bool beyondEnd = m_caretOffset > line.length();
        reformatLine(line, isResultLine(m_caretLine));
        if (m_settings.inputStyle == InputStyle::FixedDecimals && (beyondEnd || isFormatted(line))) {
            m_caretOffset = numberEnd(line);
        }
        m_caretOffset = std::min(m_caretOffset, line.length());
    }
    // Calculating is switched off only in text editor mode.
    setCalculating(mode != TextMode::TextEditor);
}

} // namespace tallix
