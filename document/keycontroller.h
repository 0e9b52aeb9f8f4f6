// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/tapedocument.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tallix {

/// The keys the tape reacts to, independent of any window system.
enum class Key {
    Other, // a key that only produces its character
    Backspace,
    Tab,
    Enter,
    Escape,
    PageUp,
    PageDown,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
    Insert,
    Delete,
    F5,
    Digit,       // a digit of the main keyboard (KeyEvent::code '0'..'9')
    Letter,      // a letter (KeyEvent::code 'A'..'Z')
    Plus,        // the main keyboard's plus key
    Minus,       // the main keyboard's minus key
    KeypadDigit, // KeyEvent::code '0'..'9'
    KeypadAdd,
    KeypadSubtract,
    KeypadMultiply,
    KeypadDivide,
    KeypadDecimal,
};

struct KeyEvent {
    Key key = Key::Other;
    char16_t code = 0; // the digit or capital letter of Digit, KeypadDigit and Letter keys
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

/// Commands of the tape view.
enum class ViewCommand : std::int32_t {
    Copy = 57634,
    Cut = 57635,
    Paste = 57637,
    SelectAll = 57642,
    Undo = 57643,
    Redo = 57644,
    CalculatorMode = 40211,
    TextEditorMode = 40212,
    DesktopCalculatorMode = 40210,
    StandardStyle = 40200,
    FixedDecimalsStyle = 40201,
    CopyResult = 32908,
    CopyGrandTotal = 33041,
};

/// What the key handling needs from around it: scrolling, the panes, the log and the settings.
class KeyHost
{
public:
    virtual ~KeyHost() = default;
    /// Scroll the view by lines (negative: up) without moving the caret.
    virtual void scrollLines(std::int32_t /*lines*/) {}
    /// A Ctrl+Shift shortcut of a custom button; true when one ran.
    virtual bool runCustomButtonShortcut(const KeyEvent & /*event*/) { return false; }
    virtual void hideMessagePanel() {}
    /// The memory register changed (the keypad shows it).
    virtual void memoryChanged() {}
    virtual void log(std::u16string_view /*function*/, std::u16string_view /*message*/) {}
    /// The desktop calculator may be chosen (the experimental-features switch).
    virtual bool desktopCalculatorAllowed() const { return false; }
    /// The chosen mode or style becomes the default of new documents.
    virtual void rememberMode(TextMode /*mode*/) {}
    virtual void rememberStyle(InputStyle /*style*/) {}
};

/// The keyboard and mouse rules of the tape view that need no pixels: the key-down table, the caret
/// keys with Shift selection, characters with the operator-key and handled flags, button keys, clicks
/// at a line and offset, the view's commands and searching. The view feeds it its events.
class KeyController
{
public:
    explicit KeyController(TapeDocument &document, KeyHost *host = nullptr);

    void keyDown(const KeyEvent &event);
    /// A character message; control characters other than Backspace, Tab, Enter and Delete are dropped.
    void character(char16_t c);
    /// A key and the character it produces, as typing it on a keyboard would.
    void press(const KeyEvent &event, char16_t produced);
    /// A button's text typed as keys ('.' and ',' become the tape's separators), always in standard style.
    void sendKeys(std::u16string_view text);
    /// A button's character; operators count as operator keys.
    void sendKey(char16_t c);
    /// A command of the view; ctrlHeld is the Ctrl key's state (copying values without grouping).
    void command(ViewCommand command, bool ctrlHeld = false);
    /// A click without movement at a line and offset, and a double click there.
    void click(std::int32_t line, std::int32_t offset, bool shift = false);
    void doubleClick(std::int32_t line, std::int32_t offset);
    /// Finds text (case ignored), wrapping around; selects it. False when there is none.
    bool findNext(std::u16string_view text);
    bool findPrevious(std::u16string_view text);

    /// Lines of one page for Page Up and Page Down.
    void setPageLines(std::int32_t lines) { m_pageLines = lines < 1 ? 1 : lines; }
    std::int32_t pageLines() const { return m_pageLines; }
    bool operatorKeyFlag() const { return m_operatorKey; }

private:
    void caretKey(const KeyEvent &event);
    void selectFound(std::int32_t line, std::int32_t start, std::size_t length);

    TapeDocument &m_document;
    KeyHost m_silent;
    KeyHost *m_host;
    std::int32_t m_pageLines = 20;
    bool m_operatorKey = false;
    bool m_characterHandled = false;
};

} // namespace tallix
