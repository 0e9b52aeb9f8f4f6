// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// tallix-cli: a document without a window. It types keys through the same code as the tape view
// and prints the tape, or everything about it as JSON.
#include "document/htmlexport.h"
#include "document/keycontroller.h"
#include "document/keyscript.h"
#include "document/tapedocument.h"
#include "document/tapefile.h"
#include "document/textencoding.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using namespace tallix;

const char *const Usage = R"(Usage: tallix-cli [OPTIONS] [FILE]

Creates a tape document as the application does (or opens FILE as the application opens a
document: ".tlx" with its header, ".nwd", ".ant", any other file as plain text, in UTF-16, UTF-8 or
Windows-1252), types the given keys into it through the same path as the tape view (each key with
its undo step), and prints the tape, one line per line. FILE "-" reads standard input as the body
of a tape without header.

Options:
  --decimal-separator C     decimal separator of the document (default ".")
  --thousands-separator C   thousands separator (default ",")
  --decimals N              decimals, 0 to 30 (default 2)
  --feed N                  width of the number column, 0 to 19 (default 10)
  --round nothing|results|all
                            what is rounded to the decimals (default results)
  --grouping standard|indian
                            digit grouping (default standard)
  --no-thousands-separator  show numbers without grouping
  --radians                 angles in radians (default degrees)
  --mode calculator|text|desktop
                            mode of the new document (default calculator)
  --style standard|fixed    input style of the new document (default standard)
  --keys KEYS               keys typed one by one (see below)
  --clipboard TEXT          what the clipboard holds at the start
  --json                    print a JSON object instead of the tape
  --html                    print the document as HTML instead of the tape
  --save PATH               afterwards save the document to PATH as "Save As" does (kind and
                            encoding from the extension, a new identifier)
  --in-place                afterwards save the document back to FILE as "Save" does
  -h, --help                show this help

KEYS: every character is typed as that character, except names in braces:
  {Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End}
  {PageUp} {PageDown} {F5}, each also with Ctrl+, Shift+ or Ctrl+Shift+ in front;
  {Ctrl+1} .. {Ctrl+0} variable shortcuts, {Ctrl+B} memory clear, {Ctrl+M} memory recall,
  {Ctrl++} memory add, {Ctrl+-} memory subtract, {Ctrl+Z} undo, {Ctrl+Shift+Z} redo,
  {Ctrl+A} select all, {Ctrl+C} copy, {Ctrl+X} cut, {Ctrl+V} paste,
  {Ctrl+Shift+Backspace} clear all;
  the numeric keypad {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9};
  the keypad buttons {AC} {CE} {MR} {MC} {M+} {M-};
  {Click L,O} and {DoubleClick L,O} at line L, offset O (counted from 0);
  {{} for a literal '{'. A page is 20 lines.

With --json the output is one object: lines (text, type, error, value), caret, selection,
grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard.

Exit status: 0 on success, 1 when FILE cannot be opened or saving fails, 2 for bad options or keys
(named on standard error).
)";

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "tallix-cli: %s\n", message.c_str());
    std::fputs("Try 'tallix-cli --help' for more information.\n", stderr);
    std::exit(2);
}

char16_t singleCharacter(const std::string &option, const std::string &value)
{
    bool valid = true;
    const std::u16string wide = decodeUtf8(value, valid);
    if (wide.size() != 1) {
        fail(option + " takes exactly one character, not \"" + value + "\"");
    }
    return wide.front();
}

// The index of value among the words an option takes.
int choice(const std::string &option, const std::string &value, std::initializer_list<const char *> words)
{
    std::string list;
    int index = 0;
    for (const char *word : words) {
        if (value == word) {
            return index;
        }
        list += (index == 0 ? "" : index + 1 == static_cast<int>(words.size()) ? " or " : ", ") + std::string(word);
        ++index;
    }
    fail(option + " takes " + list + ", not \"" + value + "\"");
}

std::int32_t number(const std::string &option, const std::string &value, std::int32_t low, std::int32_t high)
{
    char *end = nullptr;
    const long n = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || n < low || n > high) {
        fail(option + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", not \"" +
             value + "\"");
    }
    return static_cast<std::int32_t>(n);
}

std::string jsonString(std::u16string_view text)
{
    std::string out = "\"";
    for (const char c : encodeUtf8(text)) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out.push_back(c);
            }
        }
    }
    return out + "\"";
}

std::string jsonString(const std::string &ascii)
{
    return jsonString(std::u16string(ascii.begin(), ascii.end()));
}

std::u16string fromUtf8(const std::string &text)
{
    bool valid = true;
    return decodeUtf8(text, valid);
}

[[noreturn]] void failedToOpen(const std::string &path)
{
    std::fprintf(stderr, "tallix-cli: Failed to open document.\n%s\n", path.c_str());
    std::exit(1);
}

class CliHost final : public KeyHost
{
public:
    explicit CliHost(bool desktopAllowed) : m_desktopAllowed(desktopAllowed) {}
    bool desktopCalculatorAllowed() const override { return m_desktopAllowed; }

private:
    bool m_desktopAllowed;
};

void printJson(TapeDocument &document, MemoryClipboard &clipboard)
{
    TapeCalculator &tape = document.tape();
    std::string out = "{\"lines\":[";
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        const TapeLine &line = *tape.lineAt(i);
        out += i > 0 ? "," : "";
        out += "{\"text\":" + jsonString(line.text()) + ",\"type\":" + std::to_string(static_cast<int>(line.type())) +
               ",\"error\":" + std::to_string(static_cast<int>(line.error())) +
               ",\"value\":" + jsonString(line.value().toScientificString()) + "}";
    }
    const TapePosition caret = tape.caret();
    out += "],\"caret\":[" + std::to_string(caret.line) + "," + std::to_string(caret.offset) + "]";
    if (tape.hasSelection()) {
        const SelectionRange r = tape.selectionRange();
        out += ",\"selection\":[" + std::to_string(r.firstLine) + "," + std::to_string(r.firstColumn) + "," +
               std::to_string(r.lastLine) + "," + std::to_string(r.lastColumn) + "]";
    } else {
        out += ",\"selection\":null";
    }
    out += ",\"grandTotal\":" + jsonString(tape.grandTotalText());
    out += ",\"result\":" + jsonString(tape.resultTextAtCaret());
    out += ",\"selectionSum\":" + jsonString(tape.hasSelection() ? tape.selectionResult() : std::u16string());
    out += ",\"memory\":" + jsonString(tape.formatValue(memoryValue(), tape.settings().roundResults, false));
    out += std::string(",\"modified\":") + (document.isModified() ? "true" : "false");
    out += std::string(",\"canUndo\":") + (document.canUndo() ? "true" : "false");
    out += std::string(",\"canRedo\":") + (document.canRedo() ? "true" : "false");
    out += ",\"variables\":[";
    bool first = true;
    for (const auto &[key, variable] : tape.variables()) {
        out += first ? "" : ",";
        first = false;
        out += "{\"name\":" + jsonString(variable->name) + ",\"value\":" + jsonString(variable->valueText) +
               ",\"valid\":" + (variable->valid ? "true" : "false") +
               ",\"slot\":" + std::to_string(variable->shortcutSlot) +
               ",\"line\":" + std::to_string(variable->definingLine ? variable->definingLine->index() : -1) + "}";
    }
    out += "]";
    const std::optional<std::u16string> held = clipboard.text();
    out += ",\"clipboard\":" + (held ? jsonString(*held) : std::string("null"));
    out += "}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
}

} // namespace

namespace {

// A tape of a million lines is millions of small blocks; with the heap in transparent huge pages the
// kernel maps it in 2 MiB steps instead of 4 KiB ones, which halves the time to open a large tape on a
// virtual machine. glibc reads the switch from the environment at start only, so the tool starts
// itself once more with it set. Whoever sets GLIBC_TUNABLES keeps their choice.
void useHugePagesForTheHeap(char **argv)
{
#ifdef __GLIBC__
    if (std::getenv("GLIBC_TUNABLES") != nullptr) {
        return;
    }
    if (::setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1) != 0) {
        return;
    }
    ::execv("/proc/self/exe", argv);
    ::unsetenv("GLIBC_TUNABLES"); // not started again: go on as we are
#else
    (void)argv;
#endif
}

} // namespace

int main(int argc, char **argv)
{
    useHugePagesForTheHeap(argv);
    DocumentSettings settings;
    std::u16string keys;
    std::optional<std::u16string> clipboardText;
    bool json = false;
    bool html = false;
    bool inPlace = false;
    std::string savePath;
    std::string path;
    bool havePath = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                fail(arg + " needs a value");
            }
            return argv[++i];
        };
        if (arg == "-h" || arg == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--decimal-separator") {
            settings.decimalSeparator = singleCharacter(arg, value());
        } else if (arg == "--thousands-separator") {
            settings.thousandsSeparator = singleCharacter(arg, value());
        } else if (arg == "--decimals") {
            settings.decimals = number(arg, value(), 0, 30);
        } else if (arg == "--feed") {
            settings.feed = number(arg, value(), 0, 19);
        } else if (arg == "--round") {
            const int round = choice(arg, value(), {"nothing", "results", "all"});
            settings.roundLines = round == 2;
            settings.roundResults = round >= 1;
        } else if (arg == "--grouping") {
            settings.indianGrouping = choice(arg, value(), {"standard", "indian"}) == 1;
        } else if (arg == "--no-thousands-separator") {
            settings.showThousandsSeparator = false;
        } else if (arg == "--radians") {
            settings.angleInDegrees = false;
        } else if (arg == "--mode") {
            settings.mode = static_cast<TextMode>(choice(arg, value(), {"calculator", "text", "desktop"}));
        } else if (arg == "--style") {
            settings.style = static_cast<InputStyle>(choice(arg, value(), {"standard", "fixed"}));
        } else if (arg == "--keys") {
            keys = fromUtf8(value());
        } else if (arg == "--clipboard") {
            clipboardText = fromUtf8(value());
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--html") {
            html = true;
        } else if (arg == "--save") {
            savePath = value();
            if (savePath.empty()) {
                fail("--save needs a path");
            }
        } else if (arg == "--in-place") {
            inPlace = true;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            fail("unknown option " + arg);
        } else if (havePath) {
            fail("give at most one FILE");
        } else {
            path = arg;
            havePath = true;
        }
    }
    if (json && html) {
        fail("--json and --html cannot be combined");
    }
    if (inPlace && !savePath.empty()) {
        fail("--save and --in-place cannot be combined");
    }
    if (inPlace && (!havePath || path == "-")) {
        fail("--in-place needs a FILE to save back to");
    }

    std::vector<KeyAction> actions;
    std::string error;
    if (!parseKeyScript(keys, actions, error)) {
        fail(error);
    }

    MemoryClipboard clipboard;
    if (clipboardText) {
        clipboard.setText(*clipboardText);
    }
    TapeDocument document(settings, &clipboard);
    if (havePath) {
        bool opened = false;
        if (path == "-") {
            // Standard input is the body of a tape without header, calculated.
            const std::string bytes((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
            opened = document.tape().loadBytes(bytes, "stdin.tlx");
            document.tape().file().setPath({});
        } else {
            opened = document.tape().load(path);
        }
        if (!opened) {
            failedToOpen(path);
        }
        document.afterChange();
    }
    CliHost host(settings.mode == TextMode::DesktopCalculator);
    KeyController controller(document, &host);
    for (const KeyAction &action : actions) {
        runKeyAction(action, document, controller);
    }

    auto failedToSave = [&](const std::string &where) {
        std::fprintf(stderr, "tallix-cli: Failed to save document.\n%s\n%s\n", where.c_str(),
                     document.tape().file().lastError().c_str());
        return 1;
    };
    if (!savePath.empty() && !document.tape().save(newFileIdentifier(), savePath)) {
        return failedToSave(savePath);
    }
    if (inPlace && !document.tape().file().saveToCurrentPath()) {
        return failedToSave(path);
    }
    if (json) {
        printJson(document, clipboard);
    } else if (html) {
        const std::string text = encodeUtf8(documentHtml(document.tape()));
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
    } else {
        std::string out;
        for (std::int32_t i = 0; i < document.tape().lineCount(); ++i) {
            appendUtf8(out, document.tape().lineAt(i)->text());
            out.push_back('\n');
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "tallix-cli: Failed to write the output: %s\n", std::strerror(errno));
        return 1;
    }
#ifndef __SANITIZE_ADDRESS__
    // Everything is written: the system takes back the memory of a large tape at once, far faster than
    // the tape would give back its lines one by one. (Sanitizer builds go the long way, to find leaks.)
    std::_Exit(0);
#endif
    return 0;
}
