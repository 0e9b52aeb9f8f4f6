// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/keycontroller.h"

#include "engine/chars.h"

#include <algorithm>
#include <string>

namespace tallix {

namespace {

// The code the Delete key types at key-down; character() lets it through alongside the printable
// characters and Backspace, Tab, line feed and carriage return.
constexpr char16_t DeleteCharacter = 24;

bool ctrlOnly(const KeyEvent &e)
{
    return e.ctrl && !e.shift && !e.alt;
}

bool noModifier(const KeyEvent &e)
{
    return !e.ctrl && !e.shift && !e.alt;
}

bool isKeypadOperator(Key key)
{
    return key == Key::KeypadAdd || key == Key::KeypadSubtract || key == Key::KeypadMultiply ||
           key == Key::KeypadDivide;
}

bool isCaretKey(Key key)
{
    switch (key) {
    case Key::PageUp:
    case Key::PageDown:
    case Key::End:
    case Key::Home:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
        return true;
    default:
        return false;
    }
}

// Case is folded by lowerCaseName so that both searches compare needle and line text without
// regard to case.
std::u16string lowered(std::u16string_view text)
{
    return lowerCaseName(text);
}

} // namespace

// A null host is replaced by m_silent, whose default methods do nothing or answer false, so m_host
// can be called without null checks.
KeyController::KeyController(TapeDocument &document, KeyHost *host)
    : m_document(document), m_host(host ? host : &m_silent)
{}

// A zero produced character means the key typed nothing, so only key-down runs. The flags set by
// keyDown decide how character() then treats the produced character.
void KeyController::press(const KeyEvent &event, char16_t produced)
{
    keyDown(event);
    if (produced != 0) {
        character(produced);
    }
}

void KeyController::keyDown(const KeyEvent &e)
{
    // Both flags describe only this key-down and are read by the character() call that may follow,
    // so they are reset first.
    m_operatorKey = false;
    m_characterHandled = false;
    TapeCalculator &tape = m_document.tape();

    // Accelerators of the edit commands come first; their keys produce no character.
    const bool letter = e.key == Key::Letter;
    // Marking the character handled stops a character message from the same keystroke from being
    // typed after the command has run.
    auto accelerator = [&](ViewCommand command) {
        m_characterHandled = true;
        this->command(command, e.ctrl);
    };
    if ((ctrlOnly(e) && letter && e.code == u'C') || (ctrlOnly(e) && e.key == Key::Insert)) {
        return accelerator(ViewCommand::Copy);
    }
    if ((ctrlOnly(e) && letter && e.code == u'X') || (e.shift && !e.ctrl && !e.alt && e.key == Key::Delete)) {
        return accelerator(ViewCommand::Cut);
    }
    if ((ctrlOnly(e) && letter && e.code == u'V') || (e.shift && !e.ctrl && !e.alt && e.key == Key::Insert)) {
        return accelerator(ViewCommand::Paste);
    }
    if (e.ctrl && e.shift && !e.alt && letter && e.code == u'Z') {
        return accelerator(ViewCommand::Redo);
    }
    if (ctrlOnly(e) && letter && e.code == u'Z') {
        return accelerator(ViewCommand::Undo);
    }
    if (ctrlOnly(e) && letter && e.code == u'A') {
        return accelerator(ViewCommand::SelectAll);
    }

    // The flags depend on the modifiers. With Ctrl+Shift the operator is inserted below as a text
    // block and its character is dropped. Otherwise the character that follows is typed as an
    // operator key.
    if (isKeypadOperator(e.key)) {
        m_operatorKey = !(e.ctrl && e.shift);
        m_characterHandled = e.ctrl && e.shift;
    }
    // A custom button's Ctrl+Shift shortcut takes precedence over the caret keys and the built-in
    // Ctrl+Shift actions below. The accelerators above still come before it.
    if (e.ctrl && e.shift && m_host->runCustomButtonShortcut(e)) {
        return;
    }
    if (isCaretKey(e.key)) {
        caretKey(e);
        return;
    }
    switch (e.key) {
    case Key::Backspace:
        if (e.ctrl && e.shift) {
            m_document.allClear();
        }
        break;
    case Key::Digit:
    case Key::KeypadDigit:
        if (ctrlOnly(e) && isDigit(e.code)) {
            // Ctrl+1 to Ctrl+9 apply shortcuts 1 to 9, and Ctrl+0 applies shortcut 10.
            const std::int32_t digit = e.code - u'0';
            m_document.applyVariableShortcut(digit == 0 ? 10 : digit);
        }
        break;
    case Key::Escape:
        m_host->hideMessagePanel();
        break;
    case Key::KeypadMultiply:
        if (e.ctrl && e.shift) {
            m_document.insertTextBlock(u"*", true);
        }
        break;
    case Key::KeypadDivide:
        if (e.ctrl && e.shift) {
            m_document.insertTextBlock(u"/", true);
        }
        break;
    case Key::Plus:
    case Key::KeypadAdd:
        if (e.ctrl && e.shift) {
            m_document.insertTextBlock(u"+", true);
        } else if (e.ctrl) {
            // Ctrl alone with plus or minus changes the memory register instead of typing. The
            // host is then told so that its memory display can follow.
            tape.memoryAdd();
            m_host->memoryChanged();
        }
        break;
    case Key::Minus:
    case Key::KeypadSubtract:
        if (e.ctrl && e.shift) {
            m_document.insertTextBlock(u"-", true);
        } else if (e.ctrl) {
            tape.memorySubtract();
            m_host->memoryChanged();
        }
        break;
    case Key::Delete:
        m_document.typeText(std::u16string(1, DeleteCharacter), false);
        break;
    case Key::Letter:
        if (ctrlOnly(e) && e.code == u'B') {
            m_document.memoryClear();
            m_host->memoryChanged();
        } else if (ctrlOnly(e) && e.code == u'M') {
            m_document.memoryRecall();
        }
        break;
    case Key::KeypadDecimal:
        if (noModifier(e)) {
            // The keypad's decimal key always types the document's separator.
            m_document.typeText(std::u16string(1, tape.settings().decimalSeparator), false);
            m_characterHandled = true;
        }
        break;
    case Key::F5:
        if (!e.ctrl && !e.alt) {
            // F5 steps through the modes: text editor to calculator, then calculator to desktop
            // calculator when the host allows it. From the desktop calculator, or from the
            // calculator when it is not allowed, F5 goes back to the text editor.
            const TextMode mode = tape.settings().textMode;
            if (mode == TextMode::TextEditor) {
                command(ViewCommand::CalculatorMode);
            } else if (m_host->desktopCalculatorAllowed() && mode != TextMode::DesktopCalculator) {
                command(ViewCommand::DesktopCalculatorMode);
            } else {
                command(ViewCommand::TextEditorMode);
            }
        }
        break;
    default:
        break;
    }
}

void KeyController::caretKey(const KeyEvent &e)
{
    TapeCalculator &tape = m_document.tape();
    // Ctrl+Shift+Up and Ctrl+Shift+Down do nothing, and Ctrl+Up and Ctrl+Down only scroll the
    // view, leaving the caret and selection as they are.
    if (e.ctrl && e.shift && (e.key == Key::Up || e.key == Key::Down)) {
        return;
    }
    if (e.ctrl && !e.shift && (e.key == Key::Up || e.key == Key::Down)) {
        m_host->scrollLines(e.key == Key::Up ? -1 : 1);
        return;
    }
    const TapePosition before = tape.caret();
    // Shift with no selection anchors an empty selection at the caret before it moves. Moving
    // without Shift drops an existing selection.
    if (e.shift && !tape.hasSelection()) {
        tape.setSelection(before, before);
    } else if (tape.hasSelection() && !e.shift) {
        tape.clearSelection();
        m_document.observer().update(UpdateHint::CaretChanged);
    }
    switch (e.key) {
    case Key::PageUp:
        // Page keys move the caret and scroll the view by the same count, so the caret keeps its
        // place on screen.
        tape.moveCaretUp(m_pageLines);
        m_host->scrollLines(-m_pageLines);
        break;
    case Key::PageDown:
        tape.moveCaretDown(m_pageLines);
        m_host->scrollLines(m_pageLines);
        break;
    case Key::End:
        if (e.ctrl) {
            // Ctrl+End goes to the end of the last line; End alone goes to the end of the caret's
            // line.
            tape.setCaret(tape.lineCount() - 1, tape.lineAt(tape.lineCount() - 1)->length());
        } else {
            tape.setCaret(tape.caretLine(), tape.currentLine()->length());
        }
        break;
    case Key::Home:
        tape.setCaret(e.ctrl ? 0 : tape.caretLine(), 0);
        break;
    case Key::Left:
        e.ctrl ? tape.moveWordLeft() : tape.moveCaretLeft();
        break;
    case Key::Right:
        e.ctrl ? tape.moveWordRight() : tape.moveCaretRight();
        break;
    case Key::Up:
        tape.moveCaretUp(1);
        break;
    case Key::Down:
        tape.moveCaretDown(1);
        break;
    default:
        break;
    }
    // After the move a Shift selection runs from its anchor to the new caret. The anchor exists
    // only when its line is not negative.
    if (e.shift && tape.selectionAnchor().line >= 0) {
        tape.setSelection(tape.selectionAnchor(), tape.caret());
        m_document.observer().update(UpdateHint::CaretChanged);
    }
    // The document hears of the caret only when it actually moved, so a key against the document's
    // edge causes no follow-up work.
    if (tape.caret() != before) {
        m_document.onCaretLineChanged();
    }
}

void KeyController::character(char16_t c)
{
    // Control characters other than Backspace, Tab, line feed, carriage return and the Delete code
    // are logged and dropped. For example, Ctrl+B's code 2 is dropped, and it marks this
    // keystroke's character as handled.
    const bool passes = c >= 32 || c == 8 || c == 9 || c == 10 || c == 13 || c == DeleteCharacter;
    if (!passes) {
        const std::string code = std::to_string(static_cast<int>(c));
        m_host->log(u"CTallixView::OnChar", u"Ignoring WM_CHAR " + std::u16string(code.begin(), code.end()));
        m_characterHandled = true;
        return;
    }
    // A character whose key-down already acted is skipped, except '^', which is typed even then.
    if (m_characterHandled && c != u'^') {
        return;
    }
    // The operator-key flag counts only while the tape is calculating; otherwise an operator is
    // typed as plain text.
    const bool operatorKey = m_operatorKey && m_document.tape().settings().calculating;
    m_document.typeText(std::u16string(1, c), operatorKey);
}

void KeyController::sendKey(char16_t c)
{
    // A button is a fresh keystroke: nothing of the last key-down applies to it.
    m_characterHandled = false;
    // The operator flag comes from the character itself, since no key-down precedes a button.
    m_operatorKey = isOperatorCharacter(c);
    character(c);
}

void KeyController::sendKeys(std::u16string_view text)
{
    TapeCalculator &tape = m_document.tape();
    const InputStyle style = tape.settings().inputStyle;
    // Buttons are typed in standard style. Any other style is switched off for the duration and
    // restored afterwards, with the same false argument both times.
    if (style != InputStyle::Standard) {
        tape.setInputStyle(InputStyle::Standard, false);
    }
    for (char16_t c : text) {
        // Buttons are written with ',' and '.', which are mapped to the tape's own separators. For
        // example, with '.' for thousands and ',' for decimals, "1,000.5" is typed as "1.000,5".
        if (c == u',') {
            c = tape.settings().thousandsSeparator;
        } else if (c == u'.') {
            c = tape.settings().decimalSeparator;
        }
        sendKey(c);
    }
    if (style != InputStyle::Standard) {
        tape.setInputStyle(style, false);
    }
}

void KeyController::command(ViewCommand command, bool ctrlHeld)
{
    TapeCalculator &tape = m_document.tape();
    // A mode switch reapplies the current input style with true, records the mode as the default
    // for new documents, and then lets the document react through afterChange.
    auto switchMode = [&](TextMode mode) {
        tape.setTextMode(mode);
        tape.setInputStyle(tape.settings().inputStyle, true);
        m_host->rememberMode(mode);
        m_document.afterChange();
    };
    // Styles change only while calculating. A style that is already set is not reapplied, but it
    // is still remembered and followed by afterChange.
    auto switchStyle = [&](InputStyle style) {
        if (!tape.settings().calculating) {
            return;
        }
        if (tape.settings().inputStyle != style) {
            tape.setInputStyle(style, false);
        }
        m_host->rememberStyle(style);
        m_document.afterChange();
    };
    switch (command) {
    case ViewCommand::Copy:
        m_document.copySelectionOrResult(ctrlHeld);
        break;
    case ViewCommand::Cut:
        m_document.cutSelection();
        break;
    case ViewCommand::Paste:
        m_document.pasteClipboard();
        break;
    case ViewCommand::SelectAll:
        // An empty tape has nothing to select, so no selection or update is made.
        if (!tape.isEmpty()) {
            tape.selectAll();
            m_document.observer().update(UpdateHint::CaretChanged);
        }
        break;
    case ViewCommand::Undo:
        if (m_document.canUndo()) {
            m_document.undo();
        }
        break;
    case ViewCommand::Redo:
        if (m_document.canRedo()) {
            m_document.redo();
        }
        break;
    case ViewCommand::CalculatorMode:
        switchMode(TextMode::Calculator);
        break;
    case ViewCommand::TextEditorMode:
        switchMode(TextMode::TextEditor);
        break;
    case ViewCommand::DesktopCalculatorMode:
        switchMode(TextMode::DesktopCalculator);
        break;
    case ViewCommand::StandardStyle:
        switchStyle(InputStyle::Standard);
        break;
    case ViewCommand::FixedDecimalsStyle:
        switchStyle(InputStyle::FixedDecimals);
        break;
    case ViewCommand::CopyResult:
        m_document.copyResultAtCaret(ctrlHeld);
        break;
    case ViewCommand::CopyGrandTotal:
        m_document.copyGrandTotal(ctrlHeld);
        break;
    }
}

void KeyController::click(std::int32_t line, std::int32_t offset, bool shift)
{
    TapeCalculator &tape = m_document.tape();
    line = std::clamp(line, 0, tape.lineCount() - 1);
    offset = std::max(offset, 0);
    const TapePosition pressed{line, std::min(offset, tape.lineAt(line)->length())};
    const bool hadSelection = tape.hasSelection();
    // Shift without a selection anchors one at the current caret, so the click extends from where
    // the caret was.
    if (!hadSelection) {
        if (shift) {
            tape.setSelection(tape.caret(), tape.caret());
        }
    } else {
        const SelectionRange r = tape.selectionRange();
        // Inside means between the selection's first and last positions, with both ends included.
        const bool inside =
            (pressed.line > r.firstLine || (pressed.line == r.firstLine && pressed.offset >= r.firstColumn)) &&
            (pressed.line < r.lastLine || (pressed.line == r.lastLine && pressed.offset <= r.lastColumn));
        if (!inside && !shift) {
            tape.clearSelection();
        }
    }
    if (shift && tape.selectionAnchor().line >= 0) {
        tape.setSelection(tape.selectionAnchor(), pressed);
    }
    // The caret is set before the selection is settled, then snapped to a token. An empty
    // selection left after snapping is removed.
    tape.setCaret(pressed.line, pressed.offset, false);
    m_document.onCaretLineChanged();
    // Release at the same place: a plain click.
    if (hadSelection && !shift) {
        tape.clearSelection();
    }
    tape.snapCaretToToken();
    if (tape.selectionAnchor() == tape.selectionEnd()) {
        tape.clearSelection();
    }
    m_document.observer().update(UpdateHint::CaretChanged);
}

void KeyController::doubleClick(std::int32_t line, std::int32_t offset)
{
    click(line, offset, false);
    // The second click first acts as a plain click, then the token at the caret is selected. An
    // update is sent only when a token was selected.
    if (m_document.tape().selectTokenAtCaret()) {
        m_document.observer().update(UpdateHint::CaretChanged);
    }
}

void KeyController::selectFound(std::int32_t line, std::int32_t start, std::size_t length)
{
    TapeCalculator &tape = m_document.tape();
    // The caret goes to the match's start, and the selection covers the match's length on that
    // line.
    tape.setCaret(line, start, false);
    tape.setSelection({line, start}, {line, start + static_cast<std::int32_t>(length)});
    m_document.observer().update(UpdateHint::CaretChanged);
}

bool KeyController::findNext(std::u16string_view text)
{
    TapeCalculator &tape = m_document.tape();
    if (text.empty()) {
        return false;
    }
    const std::u16string needle = lowered(text);
    const TapePosition caret = tape.caret();
    for (std::int32_t k = caret.line; k < tape.lineCount(); ++k) {
        const std::u16string hay = lowered(tape.lineAt(k)->text());
        // On the caret line the search starts one past the caret. Because a found match leaves the
        // caret at its start, repeating the search moves on. For example, with the caret at 3, a
        // match at 3 is skipped and the search starts at 4.
        const std::size_t from = k == caret.line ? static_cast<std::size_t>(caret.offset) + 1 : 0;
        if (from <= hay.size()) {
            if (const auto at = hay.find(needle, from); at != std::u16string::npos) {
                selectFound(k, static_cast<std::int32_t>(at), needle.size());
                return true;
            }
        }
    }
    // Wrapping around searches whole lines from the first up to the caret line. That line is
    // searched from its start, so a match at or before the caret is found last.
    for (std::int32_t k = 0; k <= caret.line && k < tape.lineCount(); ++k) {
        const std::u16string hay = lowered(tape.lineAt(k)->text());
        if (const auto at = hay.find(needle); at != std::u16string::npos) {
            selectFound(k, static_cast<std::int32_t>(at), needle.size());
            return true;
        }
    }
    return false;
}

bool KeyController::findPrevious(std::u16string_view text)
{
    TapeCalculator &tape = m_document.tape();
    if (text.empty()) {
        return false;
    }
    const std::u16string needle = lowered(text);
    const TapePosition caret = tape.caret();
    // The backward search runs from the caret line up to the first line, taking the last match on
    // each line.
    for (std::int32_t k = caret.line; k >= 0; --k) {
        const std::u16string hay = lowered(tape.lineAt(k)->text());
        std::size_t at = hay.rfind(needle);
        if (k == caret.line) {
            // On the caret line only matches that start before the caret count.
            while (at != std::u16string::npos && at >= static_cast<std::size_t>(caret.offset)) {
                // Each step looks for an earlier start. For "a+a+a" with the caret at 4, rfind
                // finds 4, which is rejected, then finds 2, which is taken.
                at = at == 0 ? std::u16string::npos : hay.rfind(needle, at - 1);
            }
        }
        if (at != std::u16string::npos) {
            selectFound(k, static_cast<std::int32_t>(at), needle.size());
            return true;
        }
    }
    // Wrapping goes from the last line back down to the caret line, which is searched again in
    // full.
    for (std::int32_t k = tape.lineCount() - 1; k >= caret.line && k >= 0; --k) {
        const std::u16string hay = lowered(tape.lineAt(k)->text());
        if (const auto at = hay.rfind(needle); at != std::u16string::npos) {
            selectFound(k, static_cast<std::int32_t>(at), needle.size());
            return true;
        }
    }
    return false;
}

} // namespace tallix
