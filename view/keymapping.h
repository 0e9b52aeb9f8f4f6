// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/keycontroller.h"

#include <QString>

class QKeyEvent;

namespace tallix {

/// The tape's key for a key press: numeric-keypad keys are told apart from the main keyboard's by
/// the keypad modifier, and Ctrl, Shift and Alt are taken as the event reports them.
KeyEvent toKeyEvent(const QKeyEvent &event);

/// The characters a key press types, as the tape expects them: nothing for keys that only move or
/// command (Delete included), control characters for Ctrl with a letter, nothing printable while Ctrl
/// or Alt alone is held (Ctrl with Alt, as AltGr, types).
QString typedText(const QKeyEvent &event);

/// Whether the tape view handles the key itself, ahead of the window's shortcuts.
bool viewHandlesShortcut(const QKeyEvent &event);

/// The name of the Ctrl key as the keyboard calls it in shortcuts ("Ctrl"), for hints.
QString ctrlKeyName();

/// 112 .. 123 for F1 .. F12 (the custom buttons' shortcut codes), 0 for every other key.
int functionKeyCode(const QKeyEvent &event);

} // namespace tallix
