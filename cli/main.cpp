// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// tallix-cli: a document without a window. It types keys through the same code as the tape view
// and prints the tape, or everything about it as JSON.
#include "document/csvexport.h"
#include "document/htmlexport.h"
#include "document/keycontroller.h"
#include "document/keyscript.h"
#include "document/tapedocument.h"
#include "document/tapefile.h"
#include "document/textencoding.h"
#include "engine/chars.h"
#include "platform/heapsettings.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace tallix;

const char *const Usage = R"(Usage: tallix-cli [OPTIONS] [--] [FILE]

Creates a tape document as the application does (or opens FILE as the application opens a
document: ".tlx" with its header, ".nwd", ".ant", any other file as plain text, in UTF-16, UTF-8 or
Windows-1252), types the given keys into it through the same path as the tape view (each key with
its undo step), and prints the tape, one line per line, as its file would hold it.

FILE "-" reads standard input as a tape (".tlx"): a header it begins with is applied, any other text
is calculated as the lines of a tape. Standard input is read only when FILE is "-". Files of more
than 64 MiB or 4,000,000 lines are refused.

Separators and decimals: the options below set those of the document (default "." "," and 2). A
file's own header (or Numwise config line) is used only to read its numbers, which a calculated
document then shows with the document's separators and decimals; a plain text file, which is not
calculated, keeps its text as it is.

Options (a value follows as the next argument or after "=": --decimals=3):
  --decimal-separator C     decimal separator of the document (default ".")
  --thousands-separator C   thousands separator (default ","); it must differ from the decimal
                            separator, and neither may be a digit, a letter, an operator, a
                            bracket or one of % = ; ? | (the decimal separator not a space either)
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
  --csv                     print the tape as comma-separated values: one row per line with its
                            number, kind, operator, exact value, shown value, variable and comment
  --csv-no-bom              with --csv, leave out the UTF-8 byte order mark in front
  --save PATH               afterwards save the document to PATH as "Save As" does (kind and
                            encoding from the extension, a new identifier; a text saved as ".tlx"
                            is calculated from then on and saved laid out)
  --in-place                afterwards save the document back to FILE as "Save" does
  --force                   save even over a file that had bytes which could not be read as text
                            (shown as U+FFFD, which would replace them); refused without it
  --version                 print the version and stop
  -h, --help                show this help
  --                        what follows is FILE, even when it begins with "-"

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
Otherwise every line with an error is also listed on standard error ("line 2: Division by zero",
lines counted from 1); the tape on standard output stays as the file would hold it.

Exit status: 0 on success (also when lines have errors), 1 when FILE cannot be opened, saving
fails or the output cannot be written (the reason on standard error), 2 for bad options or keys
(named on standard error).
)";

// Standard input is opened as a tape under this name, which gives it its kind.
const std::string StandardInputName = "stdin.tlx";

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "tallix-cli: %s\n", message.c_str());
    std::fputs("Try 'tallix-cli --help' for more information.\n", stderr);
    std::exit(2);
}

std::u16string textOption(const std::string &option, const std::string &value)
{
    if (!isValidUtf8(value)) {
        fail(option + " is not valid UTF-8");
    }
    bool valid = true;
    return decodeUtf8(value, valid);
}

// A separator: one character that a tape can tell from everything else on a line.
char16_t separator(const std::string &option, const std::string &value, bool decimal)
{
    const std::u16string wide = textOption(option, value);
    if (wide.size() != 1) {
        fail(option + " takes exactly one character, not \"" + value + "\"");
    }
    const char16_t c = decimal ? wide.front() : Tape::mapThousandsSeparator(wide.front());
    const bool asciiLetter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    const bool special = std::u16string_view(u"%()=;?|").find(c) != std::u16string_view::npos;
    if (isDigit(c) || asciiLetter || control || special || isOperatorCharacter(c) || (decimal && isWhitespace(c))) {
        fail(option + " cannot be \"" + value + "\": digits, letters, operators (+ - * / ^), brackets, % = ; ? |" +
             (decimal ? ", spaces" : "") + " and control characters have their own meaning on a tape");
    }
    return c;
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
    errno = 0;
    const long n = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || errno != 0 || n < low || n > high) {
        fail(option + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", not \"" +
             value + "\"");
    }
    return static_cast<std::int32_t>(n);
}

struct Options {
    DocumentSettings settings;
    std::u16string keys;
    std::optional<std::u16string> clipboard;
    bool json = false;
    bool html = false;
    bool csv = false;
    bool csvNoBom = false;
    bool inPlace = false;
    bool force = false;
    std::string savePath;
    std::optional<std::string> path;
};

Options parseOptions(int argc, char **argv)
{
    CLI::App app("tallix-cli", "tallix-cli");
    app.set_help_flag(); // the help is ours, with the key names
    app.allow_extras();  // reported below in our words
    std::optional<std::string> decimalSeparator, thousandsSeparator, decimals, feed, round, grouping, mode, style, keys,
        clipboard, save;
    bool help = false;
    bool noGrouping = false;
    bool radians = false;
    Options o;
    auto text = [&](const char *name, std::optional<std::string> &value) {
        app.add_option(name, value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    text("--decimal-separator", decimalSeparator);
    text("--thousands-separator", thousandsSeparator);
    text("--decimals", decimals);
    text("--feed", feed);
    text("--round", round);
    text("--grouping", grouping);
    text("--mode", mode);
    text("--style", style);
    text("--keys", keys);
    text("--clipboard", clipboard);
    text("--save", save);
    app.add_flag("-h,--help", help);
    app.add_flag("--no-thousands-separator", noGrouping);
    app.add_flag("--radians", radians);
    app.add_flag("--json", o.json);
    app.add_flag("--html", o.html);
    app.add_flag("--csv", o.csv);
    app.add_flag("--csv-no-bom", o.csvNoBom);
    app.add_flag("--in-place", o.inPlace);
    app.add_flag("--force", o.force);
    app.set_version_flag("--version", "tallix-cli " TALLIX_VERSION);
    app.add_option("FILE", o.path);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForVersion &) {
        std::printf("tallix-cli %s\n", TALLIX_VERSION);
        std::exit(0);
    } catch (const CLI::ParseError &e) {
        fail(e.what());
    }
    if (help) {
        std::fputs(Usage, stdout);
        std::exit(0);
    }
    for (const std::string &extra : app.remaining()) {
        if (extra.size() > 1 && extra.front() == '-' && extra != "--") {
            fail("unknown option " + extra);
        }
    }
    for (const std::string &extra : app.remaining()) {
        if (extra != "--") {
            fail("give at most one FILE");
        }
    }

    DocumentSettings &s = o.settings;
    if (decimalSeparator) {
        s.decimalSeparator = separator("--decimal-separator", *decimalSeparator, true);
    }
    if (thousandsSeparator) {
        s.thousandsSeparator = separator("--thousands-separator", *thousandsSeparator, false);
    }
    if (s.decimalSeparator == s.thousandsSeparator) {
        fail("the decimal and the thousands separator are both \"" + encodeUtf8(std::u16string(1, s.decimalSeparator)) +
             "\"; give them different characters (for example --decimal-separator , --thousands-separator .)");
    }
    if (decimals) {
        s.decimals = number("--decimals", *decimals, 0, 30);
    }
    if (feed) {
        s.feed = number("--feed", *feed, 0, 19);
    }
    if (round) {
        const int r = choice("--round", *round, {"nothing", "results", "all"});
        s.roundLines = r == 2;
        s.roundResults = r >= 1;
    }
    if (grouping) {
        s.indianGrouping = choice("--grouping", *grouping, {"standard", "indian"}) == 1;
    }
    s.showThousandsSeparator = !noGrouping;
    s.angleInDegrees = !radians;
    if (mode) {
        s.mode = static_cast<TextMode>(choice("--mode", *mode, {"calculator", "text", "desktop"}));
    }
    if (style) {
        s.style = static_cast<InputStyle>(choice("--style", *style, {"standard", "fixed"}));
    }
    if (keys) {
        o.keys = textOption("--keys", *keys);
    }
    if (clipboard) {
        o.clipboard = textOption("--clipboard", *clipboard);
    }
    if (save) {
        if (save->empty()) {
            fail("--save needs a path");
        }
        o.savePath = *save;
    }
    if (static_cast<int>(o.json) + static_cast<int>(o.html) + static_cast<int>(o.csv) > 1) {
        fail("only one of --json, --html and --csv can be given");
    }
    if (o.csvNoBom && !o.csv) {
        fail("--csv-no-bom needs --csv");
    }
    if (o.inPlace && !o.savePath.empty()) {
        fail("--save and --in-place cannot be combined");
    }
    if (o.inPlace && (!o.path || *o.path == "-")) {
        fail("--in-place needs a FILE to save back to");
    }
    return o;
}

// A reason that names standard input as the user gave it.
std::string reasonFor(const TapeFile &file, const std::string &path)
{
    std::string reason = file.lastError();
    if (path == "-") {
        for (auto at = reason.find(StandardInputName); at != std::string::npos; at = reason.find(StandardInputName)) {
            reason.replace(at, StandardInputName.size(), "standard input");
        }
    }
    return reason;
}

std::string utf8(std::u16string_view text)
{
    return encodeUtf8(text);
}

using Json = nlohmann::ordered_json;

// A JSON string. Most texts of a tape need no escaping and are quoted as they are; the others are
// escaped by the JSON library (going through it for every line of a large tape takes longer than
// opening the tape).
void appendJsonText(std::string &out, std::u16string_view text)
{
    const std::size_t at = out.size();
    out.push_back('"');
    appendUtf8(out, text);
    const bool plain = std::none_of(out.begin() + static_cast<std::ptrdiff_t>(at) + 1, out.end(), [](char c) {
        return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
    if (plain) {
        out.push_back('"');
        return;
    }
    std::string raw = out.substr(at + 1);
    out.resize(at);
    out += Json(std::move(raw)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void printJson(TapeDocument &document, MemoryClipboard &clipboard)
{
    TapeCalculator &tape = document.tape();
    // The lines are written one by one: a tree of a million lines would take three times the memory
    // and time of the tape itself. Everything else is one object of the JSON library.
    std::string out = "{\"lines\":[";
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        const TapeLine &line = *tape.lineAt(i);
        out += i > 0 ? ",{\"text\":" : "{\"text\":";
        appendJsonText(out, line.text());
        out += ",\"type\":" + std::to_string(static_cast<int>(line.type())) +
               ",\"error\":" + std::to_string(static_cast<int>(line.error())) + ",\"value\":\"" +
               line.value().toScientificString() + "\"}";
    }
    out += "]";
    Json rest;
    const TapePosition caret = tape.caret();
    rest["caret"] = {caret.line, caret.offset};
    if (tape.hasSelection()) {
        const SelectionRange r = tape.selectionRange();
        rest["selection"] = {r.firstLine, r.firstColumn, r.lastLine, r.lastColumn};
    } else {
        rest["selection"] = nullptr;
    }
    rest["grandTotal"] = utf8(tape.grandTotalText());
    rest["result"] = utf8(tape.resultTextAtCaret());
    rest["selectionSum"] = utf8(tape.hasSelection() ? tape.selectionResult() : std::u16string());
    rest["memory"] = utf8(tape.formatValue(memoryValue(), tape.settings().roundResults, false));
    rest["modified"] = document.isModified();
    rest["canUndo"] = document.canUndo();
    rest["canRedo"] = document.canRedo();
    Json variables = Json::array();
    for (const auto &[key, variable] : tape.variables()) {
        variables.push_back(Json{{"name", utf8(variable->name)},
                                 {"value", utf8(tape.variableValueText(*variable))},
                                 {"valid", variable->valid},
                                 {"slot", variable->shortcutSlot},
                                 {"line", variable->definingLine ? variable->definingLine->index() : -1}});
    }
    rest["variables"] = std::move(variables);
    const std::optional<std::u16string> held = clipboard.text();
    rest["clipboard"] = held ? Json(utf8(*held)) : Json(nullptr);
    // The rest of the object follows the lines: its opening brace gives way to a comma.
    out += "," + rest.dump(-1, ' ', false, Json::error_handler_t::replace).substr(1) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// Errors live on their lines, where the window shows them; a printout names them on standard error.
void listLineErrors(const TapeCalculator &tape)
{
    std::string out;
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        const LineError error = tape.lineAt(i)->error();
        if (error == LineError::None) {
            continue;
        }
        std::string message = utf8(lineErrorMessage(error));
        for (char &c : message) {
            c = c == '\n' ? ' ' : c;
        }
        out += "tallix-cli: line " + std::to_string(i + 1) + ": " + message + "\n";
    }
    std::fputs(out.c_str(), stderr);
}

// The tape as its file holds it, one line a line. The lines go out through a buffer of a fixed size,
// so that printing a large tape needs no second copy of it in memory.
void printTape(const TapeCalculator &tape)
{
    constexpr std::size_t Flush = std::size_t{1} << 20;
    std::string out;
    out.reserve(Flush + 4096);
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        appendUtf8(out, tape.lineAt(i)->text());
        out.push_back('\n');
        if (out.size() >= Flush) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

class CliHost final : public KeyHost
{
public:
    explicit CliHost(bool desktopAllowed) : m_desktopAllowed(desktopAllowed) {}
    bool desktopCalculatorAllowed() const override { return m_desktopAllowed; }

private:
    bool m_desktopAllowed;
};

// The CLI's heap also grows by at least 64 MiB at a time (a huge page is only used where its whole
// 2 MiB lie in what the heap has taken, and growing by the default 128 KiB keeps the newest part of
// the heap in small pages), the file's bytes and the output come from the heap too (up to 32 MiB;
// above that glibc would map each block on its own, in small pages), and freed memory stays with the
// tool until it ends instead of being given back and faulted in again. Untouched parts of the
// reservation cost no memory. A tool that ends soon can afford what a running application cannot.
constexpr const char *CliHeap = "glibc.malloc.hugetlb=1:glibc.malloc.top_pad=67108864:"
                                "glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=1073741824";

} // namespace

int main(int argc, char **argv)
{
    startWithHeapSettings(argv, CliHeap);
    const Options options = parseOptions(argc, argv);

    std::vector<KeyAction> actions;
    std::string error;
    if (!parseKeyScript(options.keys, actions, error)) {
        fail(error);
    }

    MemoryClipboard clipboard;
    if (options.clipboard) {
        clipboard.setText(*options.clipboard);
    }
    TapeDocument document(options.settings, &clipboard);
    TapeFile &file = document.tape().file();
    if (options.path) {
        const std::string &path = *options.path;
        bool opened = false;
        if (path == "-") {
            std::string bytes;
            opened = file.readBytes(STDIN_FILENO, StandardInputName, bytes) &&
                     document.tape().loadBytes(bytes, StandardInputName);
            file.setPath({});
        } else {
            // A script may name a pipe ("<(...)") or a device: they are read to their end like stdin.
            file.acceptOnlyFiles(false);
            opened = document.tape().load(path);
        }
        if (!opened) {
            std::fprintf(stderr, "tallix-cli: Failed to open document.\n%s.\n", reasonFor(file, path).c_str());
            return 1;
        }
        document.afterChange();
    }
    CliHost host(options.settings.mode == TextMode::DesktopCalculator);
    KeyController controller(document, &host);
    for (const KeyAction &action : actions) {
        runKeyAction(action, document, controller);
    }

    const bool saved = !options.savePath.empty()
                           ? document.tape().save(newFileIdentifier(), options.savePath, options.force)
                       : options.inPlace ? file.saveToCurrentPath(options.force)
                                         : true;
    if (!saved) {
        std::fprintf(stderr, "tallix-cli: Failed to save document.\n%s.\n", file.lastError().c_str());
        if (file.lastErrorKind() == FileError::LossyText) {
            std::fputs("Use --force to save it anyway.\n", stderr);
        }
        return 1;
    }
    if (options.json) {
        printJson(document, clipboard);
    } else {
        if (options.html) {
            std::string out = encodeUtf8(documentHtml(document.tape()));
            out.push_back('\n');
            std::fwrite(out.data(), 1, out.size(), stdout);
        } else if (options.csv) {
            const std::string out = tapeCsv(document.tape(), !options.csvNoBom);
            std::fwrite(out.data(), 1, out.size(), stdout);
        } else {
            printTape(document.tape());
        }
        listLineErrors(document.tape());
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
