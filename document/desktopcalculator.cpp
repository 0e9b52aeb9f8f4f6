// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The desktop calculator: the operator is typed after the number, as on a pocket calculator.
#include "document/editingrules.h"
#include "document/tapecalculator.h"

#include "engine/chars.h"

#include <algorithm>

namespace tallix {

using namespace editing;

// ---- Desktop calculator ----

void TapeCalculator::typeDesktop(char16_t c, bool operatorKey)
{
    const bool fixed = m_settings.inputStyle == InputStyle::FixedDecimals;
    TapeLine &line = *currentLine();
    if (c < 32) {
        if (isEnter(c) && line.type() == LineType::NumberLine) {
            // In the register, Enter on a zero entry without a comment empties that line and puts
            // the caret at column 0. The Enter is then handled as usual.
            if (fixed && numberValue(line).isZero() && !line.hasComment()) {
                line.setText(u"");
                moveCaretTo(m_caretLine, 0);
                controlCharacter(c);
                return;
            }
            // When the calculation goes on below, Enter opens a line straight under the caret
            // instead of running ordinary Enter handling. The new line holds "0" in the register
            // and a space otherwise, and the caret goes to its end.
            if (calculationContinuesBelow(m_caretLine)) {
                TapeLine *next = insertLineWithText(m_caretLine + 1, fixed ? u"0" : u" ");
                moveCaretTo(next->index(), next->length());
                return;
            }
        }
        controlCharacter(c);
        // After Backspace or Delete, the register's digits are laid out again around the fixed
        // decimals.
        if (fixed && (c == Backspace || c == DeleteKey)) {
            realignFixed();
        }
        return;
    }
    // A divider takes typed characters as text. The caret is first moved out of the protected part
    // so that the divider itself stays whole.
    if (line.type() == LineType::Divider) {
        if (isProtected(m_caretLine, m_caretOffset)) {
            leaveProtectedZone();
        }
        insertCharacter(c);
        return;
    }
    if (isOperatorCharacter(c)) {
        if (fixed) {
            typeDesktopFixedOperator(c, operatorKey);
        } else {
            typeDesktopOperator(c);
        }
        return;
    }
    // Digits and the decimal separator go to the register's own handlers. Other digits go through
    // standard typing, and anything else is inserted as text.
    if (fixed && isDigit(c)) {
        typeFixedDigit(c);
    } else if (fixed && c == m_settings.decimalSeparator) {
        typeFixedSeparator(c);
    } else if (isDigit(c)) {
        typeStandard(c);
    } else {
        insertCharacter(c);
    }
}

void TapeCalculator::typeDesktopOperator(char16_t c)
{
    TapeLine &line = *currentLine();
    const std::int32_t here = m_caretLine;
    if (line.type() == LineType::NumberLine) {
        // On a pocket calculator the operator follows the number it applies to.
        const char16_t op = line.operatorChar();
        const bool negative = numberValue(line).isNegative();
        // The mapping depends on the line's current operator. With + or -, the typed operator
        // simply replaces it. With any other operator, '-' makes a positive value negative. A '-'
        // on a negative value turns it positive and sets the operator to '-', while '+' just makes
        // a negative value positive. Any other key sets the operator.
        if (op == u'+' || op == u'-') {
            setOperator(line, c);
        } else if (c == u'-' && !negative) {
            toggleNumberSign(line);
        } else if (c == u'-' && negative) {
            toggleNumberSign(line);
            setOperator(*lineAt(here), u'-');
        } else if (c == u'+' && negative) {
            toggleNumberSign(line);
        } else {
            setOperator(line, c);
        }
        TapeLine &changed = *lineAt(here);
        reformatLine(changed, isResultLine(here));
        // If nothing follows, a line holding a space opens below for the next number. Otherwise
        // the caret returns to the end of this line's number.
        if (!calculationContinuesBelow(here)) {
            TapeLine *next = insertLineWithText(here + 1, u" ");
            moveCaretTo(next->index(), next->length());
        } else {
            moveCaretTo(here, numberEnd(changed));
        }
        return;
    }
    const std::int32_t first = line.firstSignificant();
    // True when the line begins with an operator other than + or -, such as * or /; such a line is
    // not treated as plain here.
    const bool startsWithOtherOperator = first >= 0 && line.tokenKind(first) == TokenKind::Operator &&
                                         line.operatorChar() != u'+' && line.operatorChar() != u'-';
    const bool plain = line.type() == LineType::Plain && !startsWithOtherOperator;
    // Example: the line above has the value 12 and '+' is typed. A line " + 12" (formatted with
    // result rounding) is inserted at the caret's index. The caret goes to the end of the line
    // that was pushed down beneath it.
    if (plain && here > 0 && (c == u'+' || c == u'-')) {
        // The value above is taken again with the typed operator.
        std::u16string text = u" ";
        text.push_back(c);
        text += u" " + formatValue(lineAt(here - 1)->value(), m_settings.roundResults, false);
        insertLineWithText(here, text);
        moveCaretTo(here + 1, lineAt(here + 1)->length());
        return;
    }
    // This needs a blank plain line with two number lines above it, where the nearer one is not a
    // result, and the key must be *, / or ^.
    if (plain && isBlankText(line.text()) && here >= 2 && isNumberLineAt(here - 1) && !isResultLine(here - 1) &&
        isNumberLineAt(here - 2) && (c == u'*' || c == u'/' || c == u'^')) {
        // The calculation so far is completed, and the new entry follows its result.
        insertDividerLine(here);
        // The recalculation runs with the pending-Enter flag set, and the flag's earlier value is
        // put back afterwards.
        const bool pending = enterPending();
        setEnterPending(true);
        recalculateFrom(here - 1);
        setEnterPending(pending);
        // The divider now sits at here, so the result line is taken to be the one right below it.
        const std::int32_t result = here + 1;
        std::u16string text = u" ";
        text.push_back(c);
        text.push_back(u' ');
        TapeLine *entry = nullptr;
        // A blank line after the result is reused for the new entry; otherwise one is inserted
        // there.
        if (lineAt(result + 1) && isBlankText(lineAt(result + 1)->text())) {
            entry = lineAt(result + 1);
            entry->setText(text);
        } else {
            entry = insertLineWithText(result + 1, text);
        }
        moveCaretTo(entry->index(), entry->length());
        return;
    }
    insertCharacter(c);
}

void TapeCalculator::typeDesktopFixedOperator(char16_t c, bool operatorKey)
{
    TapeLine &line = *currentLine();
    const std::int32_t here = m_caretLine;
    if (line.type() != LineType::NumberLine) {
        // On a plain line directly below a result that is not a divider, "+0" is inserted and then
        // given the typed operator. Other plain lines ignore the key, and non-plain lines take it
        // as text.
        if (line.type() == LineType::Plain && isResultLine(here - 1) && !isDividerAt(here - 1)) {
            // A new entry continuing from the result above.
            insertAtCaret(u"+0");
            TapeLine &changed = *lineAt(here);
            setOperator(changed, c);
            reformatLine(changed, false);
            moveCaretTo(here, numberEnd(changed));
        } else if (line.type() != LineType::Plain) {
            insertCharacter(c);
        }
        return;
    }
    // A number line not yet laid out takes the character as text unless it came from an operator
    // key.
    if (!isFormatted(line) && !operatorKey) {
        insertCharacter(c);
        return;
    }
    // Inside a calculation only the operator of this line changes; no new entry is opened.
    if (calculationContinuesBelow(here)) {
        setOperator(line, c);
        return;
    }
    const Decimal value = numberValue(line);
    auto newEntryBelow = [&](std::int32_t after, char16_t op) {
        TapeLine *entry = insertLineWithText(after + 1, u"+0");
        setOperator(*entry, op);
        reformatLine(*entry, false);
        moveCaretTo(entry->index(), numberEnd(*entry));
    };
    if (c == u'+' || c == u'-') {
        const bool negative = value.isNegative();
        // When the line's operator is not '+', a '+' on a negative value or a '-' on a positive
        // value only flips the sign.
        if (line.operatorChar() != u'+' && ((c == u'+' && negative) || (c == u'-' && !negative))) {
            toggleNumberSign(line);
            return;
        }
        // A zero entry right after a number line takes that line's value first. For example, above
        // 7 and here 0, '+' makes this entry 7 with '+'. A new "+0" entry follows below.
        if (value.isZero() && isNumberLineAt(here - 1)) {
            writeResult(line, lineAt(here - 1)->value());
        }
        setOperator(*lineAt(here), c);
        reformatLine(*lineAt(here), isResultLine(here));
        newEntryBelow(here, u'+');
        return;
    }
    // *, / and ^ act only on a zero entry; on any other value they are ignored.
    if (!value.isZero()) {
        return;
    }
    // After two number lines whose nearer one is not a result, the calculation is closed with a
    // divider and recalculated. The new entry, with the typed operator, goes after the result line
    // at here + 2.
    if (isNumberLineAt(here - 1) && isNumberLineAt(here - 2) && !isResultLine(here - 1)) {
        insertDividerLine(here);
        recalculateFrom(here - 1);
        newEntryBelow(here + 1, c);
    } else {
        setOperator(line, c);
    }
}

} // namespace tallix
