// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Random key sequences, in every mode and style, through the document's key handling. After every
// key the tape's invariants hold; after every undo and redo from a tape that is what its text gives,
// the tape is still what its text restored afresh gives; undo then redo restores the same text.
#include "document/invariants.h"
#include "document/keycontroller.h"
#include "document/tapedocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace tallix;

const char16_t Characters[] = u"0123456789,.+-*/^%=();?xyPrice ab_\u00A0\t|";

void check(TapeDocument &document, const char *what)
{
#ifdef TALLIX_FUZZ_TRACE
    // Replays print every step: build with -DTALLIX_FUZZ_TRACE to see how a finding came about.
    const TapeCalculator &t = document.tape();
    std::fprintf(stderr, "after %s: caret %d,%d selection %d,%d-%d,%d\n", what, t.caret().line, t.caret().offset,
                 t.selectionAnchor().line, t.selectionAnchor().offset, t.selectionEnd().line, t.selectionEnd().offset);
    for (std::int32_t i = 0; i < t.lineCount(); ++i) {
        std::fprintf(stderr, "  %3d|", i);
        for (char16_t c : t.lineAt(i)->text()) {
            std::fputc(c < 128 ? static_cast<char>(c) : '?', stderr);
        }
        std::fputs("|\n", stderr);
    }
#endif
    const std::string broken = checkInvariants(document.tape());
    if (!broken.empty()) {
        std::fprintf(stderr, "after %s: %s\n", what, broken.c_str());
        std::abort();
    }
}

std::size_t characters(const TapeCalculator &tape)
{
    std::size_t n = 0;
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        n += tape.lineAt(i)->text().size();
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2 || size > 600) {
        return 0;
    }
    DocumentSettings settings;
    settings.decimalSeparator = (data[0] & 1) ? u',' : u'.';
    settings.thousandsSeparator = (data[0] & 1) ? u'.' : u',';
    settings.mode = static_cast<TextMode>((data[0] >> 1) % 3);
    settings.style = (data[0] & 8) ? InputStyle::FixedDecimals : InputStyle::Standard;
    settings.roundLines = (data[0] & 16) != 0;
    settings.decimals = (data[0] >> 5) % 4;
    MemoryClipboard clipboard;
    clipboard.setText(u"x = 5\n+ x\n+ 1");
    memoryValue() = Decimal();
    TapeDocument document(settings, &clipboard);
    KeyController keys(document);
    for (std::size_t i = 1; i < size; ++i) {
        if (document.tape().lineCount() > 600 || characters(document.tape()) > 100000) {
            break; // cutting and pasting everything doubles the tape; past this size it only gets slow
        }
        const std::uint8_t b = data[i];
        KeyEvent e;
        char16_t produced = 0;
        if (b < 128) {
            produced = Characters[b % (sizeof Characters / sizeof Characters[0] - 1)];
            if (produced == u'+') {
                e.key = Key::Plus;
            } else if (produced == u'-') {
                e.key = Key::Minus;
            }
        } else {
            static const Key named[] = {Key::Enter,
                                        Key::Backspace,
                                        Key::Delete,
                                        Key::Left,
                                        Key::Right,
                                        Key::Up,
                                        Key::Down,
                                        Key::Home,
                                        Key::End,
                                        Key::KeypadAdd,
                                        Key::KeypadSubtract,
                                        Key::KeypadMultiply,
                                        Key::KeypadDecimal,
                                        Key::Tab,
                                        Key::F5,
                                        Key::PageUp};
            e.key = named[b % 16];
            e.shift = (b & 0x10) != 0;
            e.ctrl = (b & 0x20) != 0 && (b & 0x40) == 0;
            switch (e.key) {
            case Key::Enter:
                produced = u'\r';
                break;
            case Key::Backspace:
                produced = 8;
                break;
            case Key::Tab:
                produced = 9;
                break;
            case Key::KeypadAdd:
                produced = u'+';
                break;
            case Key::KeypadSubtract:
                produced = u'-';
                break;
            case Key::KeypadMultiply:
                produced = u'*';
                break;
            case Key::KeypadDecimal:
                produced = u'.';
                break;
            default:
                break;
            }
            if ((b & 0x60) == 0x60) {
                // Commands and buttons now and then.
                switch (b % 8) {
                case 0:
                case 1: {
                    const bool asRead = compareWithReparse(document.tape()).empty();
                    if (b % 8 == 0) {
                        document.undo();
                    } else {
                        document.redo();
                    }
                    // Undo restores only the lines that differ: the tape must be what its whole text
                    // restored afresh gives whenever it was before (typing may leave a line otherwise
                    // than reading it would, and a restore leaves the lines it does not touch).
                    const std::string differs = asRead ? compareWithReparse(document.tape()) : std::string();
                    if (!differs.empty()) {
                        std::fprintf(stderr, "after %s: %s\n", b % 8 == 0 ? "undo" : "redo", differs.c_str());
                        std::abort();
                    }
                    break;
                }
                case 2:
                    document.pasteClipboard();
                    break;
                case 3:
                    document.tape().selectAll();
                    document.cutSelection();
                    break;
                case 4:
                    document.clearEntry();
                    break;
                case 5:
                    document.memoryRecall();
                    break;
                case 6:
                    document.applyVariableShortcut(1 + b % 10);
                    break;
                default:
                    keys.click(b % 7, b % 19);
                    break;
                }
                check(document, "a command");
                continue;
            }
        }
        keys.press(e, produced);
        check(document, "a key");
    }
    if (const std::string broken = checkUndoRedo(document); !broken.empty()) {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
