// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/keyscript.h"

#include "engine/chars.h"

#include <cstdlib>
#include <map>

namespace tallix {

namespace {

// Each non-ASCII character becomes '?', which is enough for error messages and for reading the
// digits of a position.
std::string narrow(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text) {
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return out;
}

// The key a character is typed with on a keyboard.
KeyEvent keyForCharacter(char16_t c)
{
    // Characters other than digits, letters, '+' and '-' keep Key::Other, a key that only produces
    // its character. Letters are stored as capitals, so 'b' gives code 'B'.
    KeyEvent e;
    if (isDigit(c)) {
        e.key = Key::Digit;
        e.code = c;
    } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
        e.key = Key::Letter;
        e.code = static_cast<char16_t>(c >= u'a' ? c - 32 : c);
    } else if (c == u'+') {
        e.key = Key::Plus;
    } else if (c == u'-') {
        e.key = Key::Minus;
    }
    return e;
}

struct NamedKey {
    Key key;
    char16_t produced;
};

// The transparent comparator lets find take a string view without building a string. A produced
// value of zero means the key types no character, so press() skips character().
const std::map<std::u16string, NamedKey, std::less<>> &namedKeys()
{
    static const std::map<std::u16string, NamedKey, std::less<>> keys = {
        {u"Enter", {Key::Enter, u'\r'}},
        {u"Backspace", {Key::Backspace, 8}},
        {u"Delete", {Key::Delete, 0}},
        {u"Tab", {Key::Tab, 9}},
        {u"Esc", {Key::Escape, 27}},
        {u"Left", {Key::Left, 0}},
        {u"Right", {Key::Right, 0}},
        {u"Up", {Key::Up, 0}},
        {u"Down", {Key::Down, 0}},
        {u"Home", {Key::Home, 0}},
        {u"End", {Key::End, 0}},
        {u"PageUp", {Key::PageUp, 0}},
        {u"PageDown", {Key::PageDown, 0}},
        {u"F5", {Key::F5, 0}},
        {u"Insert", {Key::Insert, 0}},
        {u"KP+", {Key::KeypadAdd, u'+'}},
        {u"KP-", {Key::KeypadSubtract, u'-'}},
        {u"KP*", {Key::KeypadMultiply, u'*'}},
        {u"KP/", {Key::KeypadDivide, u'/'}},
        {u"KP.", {Key::KeypadDecimal, u'.'}},
    };
    return keys;
}

bool parsePosition(std::u16string_view text, std::int32_t &line, std::int32_t &offset)
{
    const std::string s = narrow(text);
    const auto comma = s.find(',');
    if (comma == std::string::npos) {
        return false;
    }
    char *end = nullptr;
    const long l = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + comma) {
        return false;
    }
    const long o = std::strtol(s.c_str() + comma + 1, &end, 10);
    if (*end != '\0' || comma + 1 == s.size() || l < 0 || o < 0 || l > 2000000000 || o > 2000000000) {
        return false;
    }
    line = static_cast<std::int32_t>(l);
    offset = static_cast<std::int32_t>(o);
    return true;
}

bool parseNamed(std::u16string_view name, KeyAction &action)
{
    // The name "{" comes from "{{}" in the script and types a literal brace with its own key.
    if (name == u"{") {
        action.event = keyForCharacter(u'{');
        action.produced = u'{';
        return true;
    }
    // These names become button actions that runKeyAction sends straight to the document.
    for (const char16_t *button : {u"AC", u"CE", u"MR", u"MC", u"M+", u"M-"}) {
        if (name == button) {
            action.kind = KeyAction::Kind::Button;
            action.button = button;
            return true;
        }
    }
    for (const auto &[prefix, kind] : {std::pair{std::u16string_view(u"Click "), KeyAction::Kind::Click},
                                       std::pair{std::u16string_view(u"DoubleClick "), KeyAction::Kind::DoubleClick}}) {
        // The text after "Click " or "DoubleClick " must be a position; a malformed one makes the
        // whole name unknown.
        if (name.substr(0, prefix.size()) == prefix) {
            action.kind = kind;
            return parsePosition(name.substr(prefix.size()), action.line, action.offset);
        }
    }
    KeyEvent &e = action.event;
    std::u16string_view rest = name;
    // Only one modifier prefix is read. "Ctrl+Shift+" is tested before "Ctrl+", which is its own
    // prefix.
    if (rest.substr(0, 11) == u"Ctrl+Shift+") {
        e.ctrl = e.shift = true;
        rest.remove_prefix(11);
    } else if (rest.substr(0, 5) == u"Ctrl+") {
        e.ctrl = true;
        rest.remove_prefix(5);
    } else if (rest.substr(0, 6) == u"Shift+") {
        e.shift = true;
        rest.remove_prefix(6);
    }
    if (rest.empty()) {
        return false;
    }
    if (auto it = namedKeys().find(rest); it != namedKeys().end()) {
        e.key = it->second.key;
        // With Ctrl a key types no character, except Enter, which types a line feed.
        action.produced = e.ctrl ? (e.key == Key::Enter ? u'\n' : char16_t{0}) : it->second.produced;
        return true;
    }
    if (rest.size() == 3 && rest.substr(0, 2) == u"KP" && isDigit(rest[2])) {
        e.key = Key::KeypadDigit;
        e.code = rest[2];
        action.produced = e.ctrl ? 0 : rest[2];
        return true;
    }
    // A single character needs a modifier inside braces, since plain characters are written
    // outside them. Ctrl with a letter produces its control code, for example 'B' gives 2. Shift
    // produces the character as written.
    if (rest.size() == 1 && (e.ctrl || e.shift)) {
        const KeyEvent base = keyForCharacter(rest.front());
        if (base.key == Key::Other) {
            return false;
        }
        e.key = base.key;
        e.code = base.code;
        if (e.key == Key::Letter && e.ctrl) {
            action.produced = static_cast<char16_t>(e.code & 0x1F); // a control character, which the view drops
        } else if (!e.ctrl) {
            action.produced = rest.front();
        }
        return true;
    }
    return false;
}

} // namespace

bool parseKeyScript(std::u16string_view script, std::vector<KeyAction> &actions, std::string &error)
{
    for (std::size_t i = 0; i < script.size(); ++i) {
        KeyAction action;
        // A character outside braces becomes a key press that produces that same character.
        if (script[i] != u'{') {
            action.event = keyForCharacter(script[i]);
            action.produced = script[i];
            actions.push_back(action);
            continue;
        }
        // "{{}" is a literal brace; otherwise the name runs to the next '}'.
        std::size_t close = script.find(u'}', i + 1);
        // "{{}" always ends at its third character, so the name between the braces is "{".
        if (script.substr(i, 3) == u"{{}") {
            close = i + 2;
        }
        // On an error the message is set and false is returned. Actions parsed before the error
        // stay in the vector.
        if (close == std::u16string_view::npos) {
            error = "unclosed key name \"" + narrow(script.substr(i)) + "\"";
            return false;
        }
        const std::u16string_view name = script.substr(i + 1, close - i - 1);
        if (!parseNamed(name, action)) {
            error = "unknown key {" + narrow(name) + "}";
            return false;
        }
        actions.push_back(action);
        // The loop's increment then moves past the closing brace.
        i = close;
    }
    return true;
}

void runKeyAction(const KeyAction &action, TapeDocument &document, KeyController &controller)
{
    // Keys and clicks go through the controller, so the key-down rules and flags apply. Buttons
    // call the document or tape directly and bypass the controller.
    switch (action.kind) {
    case KeyAction::Kind::Key:
        controller.press(action.event, action.produced);
        break;
    case KeyAction::Kind::Click:
        controller.click(action.line, action.offset);
        break;
    case KeyAction::Kind::DoubleClick:
        controller.doubleClick(action.line, action.offset);
        break;
    case KeyAction::Kind::Button:
        if (action.button == u"AC") {
            document.allClear();
        } else if (action.button == u"CE") {
            document.clearEntry();
        } else if (action.button == u"MR") {
            document.memoryRecall();
        } else if (action.button == u"MC") {
            document.memoryClear();
        } else if (action.button == u"M+") {
            document.tape().memoryAdd();
        } else if (action.button == u"M-") {
            document.tape().memorySubtract();
        }
        break;
    }
}

} // namespace tallix
