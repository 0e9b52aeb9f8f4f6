// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/keycontroller.h"
#include "document/tapedocument.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallix {

/// One step of a key script: a key with the character it produces, a keypad button or a click.
struct KeyAction {
    enum class Kind { Key, Button, Click, DoubleClick } kind = Kind::Key;
    KeyEvent event;
    char16_t produced = 0;   // the character the key types, 0 for none
    std::u16string button;   // AC, CE, MR, MC, M+, M-
    std::int32_t line = 0;   // of a click
    std::int32_t offset = 0; // of a click
};

/// Reads keys written as text: every character types itself; names in braces are keys ({Enter},
/// {Ctrl+Left}, {KP+}, {AC}, {Click 2,5}, {{} for '{'). False with a message naming the bad key.
bool parseKeyScript(std::u16string_view script, std::vector<KeyAction> &actions, std::string &error);

/// Runs one step as the view and the keypad would.
void runKeyAction(const KeyAction &action, TapeDocument &document, KeyController &controller);

} // namespace tallix
