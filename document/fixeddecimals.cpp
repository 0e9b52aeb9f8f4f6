// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The fixed-decimals input style: digits enter from the right like on a cash register.
#include "document/editingrules.h"
#include "document/tapecalculator.h"

#include "engine/chars.h"

#include <algorithm>

namespace tallix {

using namespace editing;

// ---- Fixed decimals ----

void TapeCalculator::typeFixed(char16_t c, bool operatorKey)
{
    // Control characters go to controlCharacter first. After Backspace or DeleteKey the edited
    // line is realigned, so its number again keeps its decimal places counted from the right.
    if (c < 32) {
        controlCharacter(c);
        if (c == Backspace || c == DeleteKey) {
            realignFixed();
        }
        return;
    }
    // Operator characters are tested before digits and the decimal separator, so a character that
    // counts as an operator never reaches the digit path.
    if (isOperatorCharacter(c)) {
        typeFixedOperator(c, operatorKey);
    } else if (isDigit(c)) {
        typeFixedDigit(c);
    } else if (c == m_settings.decimalSeparator) {
        typeFixedSeparator(c);
    } else {
        TapeLine &line = *currentLine();
        // A percent sign typed at or after the end of a number line's value is put directly behind
        // the number, whatever the caret had moved past.
        if (c == u'%' && line.type() == LineType::NumberLine && valueIsNumber(line) &&
            m_caretOffset >= numberEnd(line)) {
            // The percent sign belongs right behind the number.
            m_caretOffset = numberEnd(line);
            insertCharacter(c);
            TapeLine &changed = *currentLine();
            reformatLine(changed, isResultLine(m_caretLine));
            // After reformatting, the caret lands one past the number's end, which is behind the
            // percent sign.
            moveCaretTo(m_caretLine, numberEnd(changed) + 1);
        } else {
            insertCharacter(c);
        }
    }
}

void TapeCalculator::typeFixedOperator(char16_t c, bool operatorKey)
{
    TapeLine &line = *currentLine();
    const bool numberLine = line.type() == LineType::NumberLine;
    const std::u16string_view before =
        std::u16string_view(line.text()).substr(0, static_cast<std::size_t>(std::min(m_caretOffset, line.length())));
    // A power sign on a line that is not a number line: a blank plain line becomes a whole entry
    // of " ^ " plus the zero number. A line with text before the caret takes the sign as text. A
    // blank start of a non-blank line gets "^0" inserted, so the operator has an operand.
    if (c == u'^' && !numberLine) {
        if (line.type() == LineType::Plain && !line.containsVariableRef()) {
            if (isBlankText(line.text())) {
                std::u16string text = u" ";
                text.push_back(c);
                line.setText(text + u" " + zeroNumberText() + u" ");
                TapeLine &entry = *currentLine();
                reformatLine(entry, isResultLine(m_caretLine));
                moveCaretTo(m_caretLine, numberEnd(entry));
            } else if (!isBlankText(before)) {
                insertCharacter(c);
            } else {
                std::u16string piece(1, c);
                piece += u"0";
                insertAtCaret(piece);
                TapeLine &changed = *currentLine();
                reformatLine(changed, isResultLine(m_caretLine));
                moveCaretTo(m_caretLine, numberEnd(changed));
            }
        } else {
            insertCharacter(c);
        }
        return;
    }
    // Entry rules apply when operatorKey is set. Without it they apply on a number line only if
    // the line is formatted, and on other lines only when everything before the caret is blank.
    // Otherwise the operator is inserted as plain text.
    const bool entryRules = operatorKey || (numberLine ? isFormatted(line) : isBlankText(before));
    if (!entryRules) {
        insertCharacter(c);
        return;
    }
    if (line.type() == LineType::Divider) {
        openEntryBelowDivider(c, true);
        return;
    }
    // Division by zero is the only error that still lets the operator be edited in place. Any
    // other error sends the operator to a new zero entry, as on a non-number line.
    const bool badError = line.error() != LineError::None && line.error() != LineError::DivisionByZero;
    if (!numberLine || badError) {
        // With operatorKey set on a non-empty line, the new entry goes below it. Otherwise it
        // takes the caret's line index, or the next index when the line holds a comment.
        if (operatorKey && line.length() > 0) {
            TapeLine *entry = insertZeroEntry(m_caretLine + 1, c);
            moveCaretTo(entry->index(), numberEnd(*entry));
        } else {
            const std::int32_t at = line.hasComment() ? m_caretLine + 1 : m_caretLine;
            TapeLine *entry = insertZeroEntry(at, c);
            moveCaretTo(entry->index(), numberEnd(*entry));
        }
        return;
    }
    const std::int32_t start = numberStart(line);
    const bool formatted = isFormatted(line);
    // On a formatted line, a caret at or before the number's start changes the operator itself,
    // unless that caret position is protected.
    if (formatted && !operatorKey && !isProtected(m_caretLine, m_caretOffset) && m_caretOffset <= start) {
        const char16_t op = line.operatorChar();
        // A minus on a line whose operator is *, / or ^ keeps that operator and toggles the sign
        // of the amount instead.
        if (c == u'-' && (op == u'*' || op == u'/' || op == u'^')) {
            toggleSign();
        } else {
            setOperator(line, c);
        }
        return;
    }
    // A minus typed inside or after a zero amount toggles its sign rather than starting a new
    // entry.
    if (formatted && !operatorKey && c == u'-' && numberValue(line).isZero() && m_caretOffset > start) {
        toggleSign();
        return;
    }
    // Any other operator opens a fresh zero entry on the next line with that operator, with the
    // caret at its number's end.
    TapeLine *entry = insertZeroEntry(m_caretLine + 1, c);
    moveCaretTo(entry->index(), numberEnd(*entry));
}

void TapeCalculator::typeFixedDigit(char16_t c)
{
    TapeLine &line = *currentLine();
    const std::int32_t decimals = m_settings.decimals;
    const std::u16string_view before =
        std::u16string_view(line.text()).substr(0, static_cast<std::size_t>(std::min(m_caretOffset, line.length())));
    // This is also true for an empty prefix, so a caret at offset 0 counts as having only
    // operators before it.
    const bool operatorsOnlyBefore = std::all_of(
        before.begin(), before.end(), [](char16_t ch) { return isWhitespace(ch) || isOperatorCharacter(ch); });
    const bool holdsValue = valueToken(line) >= 0;
    // Builds the first number of an entry with the typed digit in the last decimal place. With 2
    // decimals and digit 5 it gives "0", the separator, then "05"; with 0 decimals it gives just
    // "5".
    auto newNumber = [&](char16_t digit) {
        std::u16string number;
        if (decimals > 0) {
            number = u"0";
            number.push_back(m_settings.decimalSeparator);
            number.append(static_cast<std::size_t>(decimals - 1), u'0');
        }
        number.push_back(digit);
        return number;
    };

    // A line with no value yet, and only operators or blanks before the caret, starts its number
    // here. Dividers are excluded.
    if (!holdsValue && operatorsOnlyBefore && line.type() != LineType::Divider) {
        insertAtCaret(newNumber(c));
        TapeLine &changed = *currentLine();
        // The line is reformatted only if the insertion made it a number line. The caret goes to
        // numberEnd of the line as it now is.
        if (changed.type() == LineType::NumberLine) {
            reformatLine(changed, isResultLine(m_caretLine));
        }
        moveCaretTo(m_caretLine, numberEnd(changed));
        return;
    }
    if (line.type() == LineType::NumberLine && line.containsVariableRef() && m_caretOffset <= numberStart(line)) {
        // A digit in front of a variable starts a number there; the variable becomes a comment.
        const std::int32_t v = valueToken(line);
        std::u16string text(1, u' ');
        // A line without an operator gets '+', so the new number is added.
        text.push_back(line.operatorChar() == u' ' ? u'+' : line.operatorChar());
        text += u" " + newNumber(c) + u" ";
        text += line.text().substr(static_cast<std::size_t>(line.token(v).start));
        line.setText(text);
        reformatLine(line, isResultLine(m_caretLine));
        moveCaretTo(m_caretLine, numberEnd(line));
        return;
    }
    // Definitions, non-number lines, values that are not numbers and unformatted lines take the
    // digit as ordinary text.
    if (line.type() == LineType::Definition || line.type() != LineType::NumberLine || !valueIsNumber(line) ||
        !isFormatted(line)) {
        insertCharacter(c);
        return;
    }

    // A formatted number: the digit enters and the decimal separator keeps its place from the right.
    const std::int32_t v = valueToken(line);
    const LineToken token = line.token(v);
    std::int32_t caret = m_caretOffset;
    // A caret before the number counts as being at its end, and one past the end is clamped to it.
    // The digit therefore goes in at the right-hand side.
    if (caret < token.start) {
        caret = token.end();
    }
    caret = std::min(caret, token.end());
    // fromEnd keeps the caret's distance from the right edge, so it can be restored after the
    // number is rewritten at a different length.
    const std::int32_t fromEnd = token.end() - caret;
    const std::u16string_view text = line.tokenText(v);
    const auto separator = text.rfind(m_settings.decimalSeparator);
    // shown is the count of characters after the last separator, the decimal places the token
    // displays now; it is 0 when there is no separator.
    const std::int32_t shown =
        separator == std::u16string_view::npos ? 0 : static_cast<std::int32_t>(text.size() - separator - 1);
    std::u16string digits;
    std::int32_t digitsBeforeCaret = 0;
    // Collects only the digits and counts how many lie before the caret, so the new digit goes in
    // at the same place among them.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            if (static_cast<std::int32_t>(i) < caret - token.start) {
                ++digitsBeforeCaret;
            }
            digits.push_back(text[i]);
        }
    }
    // With 2 decimals, token "0,05" plus digit 7 at the end gives digits "0057". The integer part
    // "00" is trimmed to "0" and the fraction is "57", so the token becomes "0,57".
    digits.insert(static_cast<std::size_t>(digitsBeforeCaret), 1, c);
    const std::int32_t keep = shown > 0 ? shown : 0;
    std::u16string integer = digits.substr(0, digits.size() - static_cast<std::size_t>(keep));
    const std::u16string fraction = digits.substr(digits.size() - static_cast<std::size_t>(keep));
    // Leading zeros are stripped but one digit always remains, and an empty integer part becomes
    // "0".
    while (integer.size() > 1 && integer.front() == u'0') {
        integer.erase(0, 1);
    }
    if (integer.empty()) {
        integer = u"0";
    }
    // A leading minus on the old token is carried over. Other non-digit characters of the token
    // are not copied into the new text.
    std::u16string number = text.front() == u'-' ? u"-" + integer : integer;
    if (keep > 0) {
        number.push_back(m_settings.decimalSeparator);
        number += fraction;
    }
    line.setTokenText(v, number);
    // The token text is set first, then the line is reparsed and reformatted. The caret is placed
    // fromEnd characters left of the new end, but never before the number's start.
    line.parse();
    TapeLine &changed = *currentLine();
    reformatLine(changed, isResultLine(m_caretLine));
    moveCaretTo(m_caretLine, std::max(numberStart(changed), numberEnd(changed) - fromEnd));
}

void TapeCalculator::typeFixedSeparator(char16_t c)
{
    TapeLine &line = *currentLine();
    // On a formatted number line the separator fixes the decimals; with 0 decimals the key does
    // nothing.
    if (line.type() == LineType::NumberLine && valueIsNumber(line) && isFormatted(line)) {
        if (m_settings.decimals == 0) {
            return;
        }
        // The digits typed so far become the integer part: 5 then the separator shows 5,00.
        const std::int32_t v = valueToken(line);
        std::u16string digits;
        for (char16_t ch : line.tokenText(v)) {
            if (isDigit(ch)) {
                digits.push_back(ch);
            }
        }
        // With 2 decimals, "0,05" gives digits "005", which trim to "5", so the token becomes
        // "5,00". "0,00" trims to "0" and stays "0,00".
        while (digits.size() > 1 && digits.front() == u'0') {
            digits.erase(0, 1);
        }
        std::u16string number = line.tokenText(v).front() == u'-' ? u"-" + digits : digits;
        number.push_back(m_settings.decimalSeparator);
        number.append(static_cast<std::size_t>(m_settings.decimals), u'0');
        line.setTokenText(v, number);
        line.parse();
        TapeLine &changed = *currentLine();
        reformatLine(changed, isResultLine(m_caretLine));
        moveCaretTo(m_caretLine, numberEnd(changed));
        return;
    }
    // On a result line, a separator outside a formatted number is ignored.
    if (isResultLine(m_caretLine)) {
        return;
    }
    const bool wasNumberLine = line.type() == LineType::NumberLine;
    insertCharacter(c);
    TapeLine &changed = *currentLine();
    // When the separator is what turned the line into a number line, a "0" is appended to the
    // value token before reformatting.
    if (!wasNumberLine && changed.type() == LineType::NumberLine) {
        const std::int32_t v = valueToken(changed);
        changed.setTokenText(v, std::u16string(changed.tokenText(v)) + u"0");
        changed.parse();
        reformatLine(changed, false);
        moveCaretTo(m_caretLine, numberEnd(changed));
    }
}

void TapeCalculator::realignFixed()
{
    TapeLine &line = *currentLine();
    // A number line that lost its operator gets '+' in front if it has a comment, and the caret
    // goes to the number's start. Without a comment the whole line is emptied. Lines with the
    // TooManyOperators error skip this.
    if (line.type() == LineType::NumberLine && line.error() != LineError::TooManyOperators &&
        line.operatorChar() == u' ') {
        if (line.hasComment()) {
            line.setText(u"+" + std::u16string(line.text()));
            reformatLine(line, isResultLine(m_caretLine));
            moveCaretTo(m_caretLine, numberStart(line));
        } else {
            line.setText(u"");
            moveCaretTo(m_caretLine, 0);
        }
        return;
    }
    // Lines that refer to a variable are not realigned.
    if (line.containsVariableRef()) {
        return;
    }
    if (line.type() == LineType::NumberLine && valueIsNumber(line)) {
        // Removing a digit shifts the number to the right: 1,23 becomes 0,12.
        const std::int32_t v = valueToken(line);
        const LineToken token = line.token(v);
        // The caret's distance from the number's right end, kept for placing the caret afterwards;
        // a caret past the end counts as 0.
        const std::int32_t fromEnd = std::max(0, token.end() - m_caretOffset);
        const std::u16string_view text = line.tokenText(v);
        std::u16string digits;
        for (char16_t ch : text) {
            if (isDigit(ch)) {
                digits.push_back(ch);
            }
        }
        // Unlike digit typing, the decimals here come from the settings, not from the token.
        // Digits are padded with leading zeros to at least decimals plus one: "5" with 2 decimals
        // becomes "005", giving "0,05".
        const auto decimals = static_cast<std::size_t>(m_settings.decimals);
        if (digits.size() < decimals + 1) {
            digits.insert(0, decimals + 1 - digits.size(), u'0');
        }
        std::u16string integer = digits.substr(0, digits.size() - decimals);
        while (integer.size() > 1 && integer.front() == u'0') {
            integer.erase(0, 1);
        }
        std::u16string number = !text.empty() && text.front() == u'-' ? u"-" + integer : integer;
        if (decimals > 0) {
            number.push_back(m_settings.decimalSeparator);
            number += digits.substr(digits.size() - decimals);
        }
        line.setTokenText(v, number);
        line.parse();
        TapeLine &changed = *currentLine();
        reformatLine(changed, isResultLine(m_caretLine));
        moveCaretTo(m_caretLine, std::max(numberStart(changed), numberEnd(changed) - fromEnd));
        return;
    }
    // A line left with one operator and whitespace gets the zero number inserted at the caret.
    if (onlyOperator(line)) {
        // An operator left alone becomes an entry of zero.
        insertAtCaret(zeroNumberText());
        TapeLine &changed = *currentLine();
        reformatLine(changed, isResultLine(m_caretLine));
        moveCaretTo(m_caretLine, numberEnd(changed));
    }
}

} // namespace tallix
