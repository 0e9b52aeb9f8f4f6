// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "view/keymapping.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace tallix {

namespace {

// X11 and Wayland number the keys of the digit row 10 ('1') to 19 ('0'), whatever the layout, so Ctrl
// with a digit key works on layouts that need Shift for digits.
char16_t digitRowDigit(quint32 scanCode)
{
    if (scanCode >= 10 && scanCode <= 19) {
        return scanCode == 19 ? u'0' : static_cast<char16_t>(u'1' + (scanCode - 10));
    }
    return 0;
}

} // namespace

KeyEvent toKeyEvent(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    KeyEvent e;
    e.ctrl = modifiers.testFlag(Qt::ControlModifier);
    e.shift = modifiers.testFlag(Qt::ShiftModifier);
    e.alt = modifiers.testFlag(Qt::AltModifier);
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        e.key = Key::Backspace;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        e.key = Key::Tab;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e.key = Key::Enter;
        break;
    case Qt::Key_Escape:
        e.key = Key::Escape;
        break;
    case Qt::Key_PageUp:
        e.key = Key::PageUp;
        break;
    case Qt::Key_PageDown:
        e.key = Key::PageDown;
        break;
    case Qt::Key_End:
        e.key = Key::End;
        break;
    case Qt::Key_Home:
        e.key = Key::Home;
        break;
    case Qt::Key_Left:
        e.key = Key::Left;
        break;
    case Qt::Key_Up:
        e.key = Key::Up;
        break;
    case Qt::Key_Right:
        e.key = Key::Right;
        break;
    case Qt::Key_Down:
        e.key = Key::Down;
        break;
    case Qt::Key_Insert:
        e.key = Key::Insert;
        break;
    case Qt::Key_Delete:
        e.key = Key::Delete;
        break;
    case Qt::Key_F5:
        e.key = Key::F5;
        break;
    case Qt::Key_Plus:
        e.key = keypad ? Key::KeypadAdd : Key::Plus;
        break;
    case Qt::Key_Minus:
        e.key = keypad ? Key::KeypadSubtract : Key::Minus;
        break;
    case Qt::Key_Asterisk:
        e.key = keypad ? Key::KeypadMultiply : Key::Other;
        break;
    case Qt::Key_Slash:
        e.key = keypad ? Key::KeypadDivide : Key::Other;
        break;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        e.key = keypad ? Key::KeypadDecimal : Key::Other;
        break;
    case Qt::Key_Equal:
        // Where plus is the shifted '=' key (US layouts), Ctrl with that key is Ctrl with plus.
        e.key = e.ctrl && !e.shift && !e.alt && !keypad ? Key::Plus : Key::Other;
        break;
    case Qt::Key_Underscore:
        // Ctrl+Shift with the minus key reports the shifted character.
        e.key = e.ctrl && e.shift && !keypad ? Key::Minus : Key::Other;
        break;
    default:
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            e.key = keypad ? Key::KeypadDigit : Key::Digit;
            e.code = static_cast<char16_t>(u'0' + (key - Qt::Key_0));
        } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            e.key = Key::Letter;
            e.code = static_cast<char16_t>(u'A' + (key - Qt::Key_A));
        } else if (e.ctrl && !keypad) {
            if (const char16_t digit = digitRowDigit(event.nativeScanCode())) {
                e.key = Key::Digit;
                e.code = digit;
            }
        }
        break;
    }
    return e;
}

QString typedText(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (event.key() == Qt::Key_Delete || modifiers.testFlag(Qt::MetaModifier) || (alt && !ctrl)) {
        return {};
    }
    QString text = event.text();
    text.remove(QChar(0x7F)); // Delete and Ctrl+Backspace report DEL; neither types anything
    if (ctrl && !alt) {
        // Ctrl with a key types only control characters (Ctrl+A is 1); Ctrl+1 types no '1'.
        QString control;
        for (const QChar c : std::as_const(text)) {
            if (c.unicode() < 32) {
                control += c;
            }
        }
        return control;
    }
    return text;
}

bool viewHandlesShortcut(const QKeyEvent &event)
{
    const KeyEvent e = toKeyEvent(event);
    if (e.alt || event.modifiers().testFlag(Qt::MetaModifier)) {
        return false;
    }
    if (!e.ctrl) {
        // Typing and the keys that move the caret; other function keys belong to the window.
        return e.key != Key::Other || !event.text().isEmpty();
    }
    switch (e.key) {
    case Key::Letter:
        return e.shift ? e.code == u'Z'
                       : (e.code == u'A' || e.code == u'B' || e.code == u'C' || e.code == u'M' || e.code == u'V' ||
                          e.code == u'X' || e.code == u'Z');
    case Key::Digit:
    case Key::KeypadDigit:
    case Key::Insert:
        return !e.shift;
    case Key::KeypadMultiply:
    case Key::KeypadDivide:
    case Key::Backspace:
        return e.shift;
    case Key::PageUp:
    case Key::PageDown:
        // Ctrl+Page Up and Ctrl+Page Down switch the window's tabs; with Shift they select a page.
        return e.shift;
    case Key::Plus:
    case Key::Minus:
    case Key::KeypadAdd:
    case Key::KeypadSubtract:
    case Key::End:
    case Key::Home:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Delete:
    case Key::Enter:
        return true;
    default:
        return false;
    }
}

int functionKeyCode(const QKeyEvent &event)
{
    const int key = event.key();
    return key >= Qt::Key_F1 && key <= Qt::Key_F12 ? 112 + (key - Qt::Key_F1) : 0;
}

QString ctrlKeyName()
{
    // The modifier as the keyboard names it in shortcuts ("Ctrl").
    const QString combination = QKeySequence(Qt::CTRL | Qt::Key_A).toString(QKeySequence::NativeText);
    return combination.left(combination.indexOf(u'+'));
}

} // namespace tallix
