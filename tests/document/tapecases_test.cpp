// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Runs the tape case files in tests/data: each gives settings, the lines loaded, optional edits,
// and the tape expected after recalculation (see tests/data/README.md).
#include "document/invariants.h"
#include "document/keycontroller.h"
#include "document/keyscript.h"
#include "document/tapedocument.h"
#include "document/textencoding.h"
#include "support/tapetestutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tallix {
namespace {

namespace fs = std::filesystem;

// Converts one line of a case file from UTF-8 to the UTF-16 text the tape works with; the validity
// flag that decodeUtf8 sets is not read here.
std::u16string utf8ToUtf16(std::string_view text)
{
    bool valid = true;
    return decodeUtf8(text, valid);
}

// One parsed case file. Edits pair a line index with its new text, and errors pair a line index
// with its expected error code. hasClipboard and hasTotal tell an absent section apart from one
// that is present but empty.
struct TapeCase {
    std::map<std::string, std::string> settings;
    std::vector<std::u16string> input;
    std::vector<std::pair<std::int32_t, std::u16string>> edits;
    std::u16string keys;
    std::u16string clipboard;
    bool hasClipboard = false;
    std::string caret;
    std::string memory;
    std::vector<std::u16string> expected;
    std::vector<std::pair<std::int32_t, std::int32_t>> errors;
    std::string total;
    bool hasTotal = false;
};

// Strips spaces, tabs and carriage returns from both ends, so "  a b \r" gives "a b". A line
// holding only those characters gives an empty string.
std::string trim(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) {
        return {};
    }
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A tape line is written up to a closing '|' so that its spaces stay visible.
std::u16string tapeLine(std::string line)
{
    // The carriage return of a CRLF file is dropped first, so that the '|' check below sees the
    // real last character.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    // With a closing '|' the line keeps all of its inner and leading spaces, so "  12 +   |" gives
    // "  12 +   ". Without one, the line is trimmed.
    if (!line.empty() && line.back() == '|') {
        line.pop_back();
    } else {
        line = trim(line);
    }
    return utf8ToUtf16(line);
}

// Reads the file line by line, switching section at each "[name]" header. A line is skipped as a
// comment only when '#' is its very first character. In input and expected, blank lines are kept,
// and the trailing run of them is cut off after the loop.
TapeCase readCase(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    TapeCase c;
    std::string section;
    std::string line;
    std::size_t inputLayout = 0;
    std::size_t expectedLayout = 0;
    while (std::getline(file, line)) {
        if (!line.empty() && line[0] == '#') {
            continue;
        }
        const std::string t = trim(line);
        if (t.size() > 2 && t.front() == '[' && t.back() == ']') {
            section = t.substr(1, t.size() - 2);
            continue;
        }
        if (section == "input" || section == "expected") {
            auto &lines = section == "input" ? c.input : c.expected;
            auto &layout = section == "input" ? inputLayout : expectedLayout;
            lines.push_back(tapeLine(line));
            // A blank line without the closing '|' is spacing of the file, if nothing follows it.
            layout = t.empty() ? layout + 1 : 0;
        } else if (t.empty()) {
            continue;
        } else if (section == "settings") {
            // A setting is written as "key = value". A line without '=' stores the whole line as
            // the key with an empty value.
            const auto eq = t.find('=');
            c.settings[trim(t.substr(0, eq))] = eq == std::string::npos ? "" : trim(t.substr(eq + 1));
        } else if (section == "edit") {
            const auto colon = line.find(':');
            const std::string rest = colon + 2 <= line.size() ? line.substr(colon + 2) : "";
            c.edits.emplace_back(std::stoi(line.substr(0, colon)), tapeLine(rest));
        } else if (section == "errors") {
            // An error is written as "line=code", and both parts must parse as integers.
            const auto eq = t.find('=');
            c.errors.emplace_back(std::stoi(t.substr(0, eq)), std::stoi(t.substr(eq + 1)));
        } else if (section == "total") {
            // Total, caret, memory and clipboard each keep only the last non-blank line of their
            // section.
            c.total = t;
            c.hasTotal = true;
        } else if (section == "keys") {
            c.keys += utf8ToUtf16(t); // keys may run over several lines; the line ends are not keys
        } else if (section == "clipboard") {
            c.clipboard = tapeLine(line);
            c.hasClipboard = true;
        } else if (section == "caret") {
            c.caret = t;
        } else if (section == "memory") {
            c.memory = t;
        }
    }
    // Removes the trailing blank lines that were counted. For example, three lines followed by two
    // blank ones leave three lines.
    c.input.resize(c.input.size() - inputLayout);
    c.expected.resize(c.expected.size() - expectedLayout);
    return c;
}

// A missing key or an empty value gives the fallback. The word "space" stands for ' ', and any
// other value gives its first UTF-16 unit.
char16_t settingCharacter(const std::map<std::string, std::string> &s, const std::string &key, char16_t fallback)
{
    auto it = s.find(key);
    if (it == s.end()) {
        return fallback;
    }
    if (it->second == "space") {
        return u' ';
    }
    const std::u16string v = utf8ToUtf16(it->second);
    return v.empty() ? fallback : v.front();
}

// When the key is present, only "true" or "1" count as true, and every other value is false.
bool settingFlag(const std::map<std::string, std::string> &s, const std::string &key, bool fallback)
{
    auto it = s.find(key);
    return it == s.end() ? fallback : (it->second == "true" || it->second == "1");
}

// Collects every .tape file in the data directory. The files are sorted because directory order is
// unspecified, and sorting keeps the test order and names stable.
std::vector<fs::path> caseFiles()
{
    std::vector<fs::path> files;
    for (const auto &entry : fs::directory_iterator(TALLIX_TEST_DATA)) {
        if (entry.path().extension() == ".tape") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class TapeCaseFiles : public ::testing::TestWithParam<fs::path>
{
};

TEST_P(TapeCaseFiles, TapeAfterRecalculation)
{
    const TapeCase c = readCase(GetParam());
    const auto &s = c.settings;
    // A thousandsSeparator of "none" turns grouping off. The separator then stays '.', but it is
    // not shown.
    const bool grouping = !(s.count("thousandsSeparator") && s.at("thousandsSeparator") == "none");
    DocumentSettings settings;
    settings.decimalSeparator = settingCharacter(s, "decimalSeparator", u',');
    settings.thousandsSeparator = grouping ? settingCharacter(s, "thousandsSeparator", u'.') : u'.';
    settings.showThousandsSeparator = grouping;
    settings.angleInDegrees = settingFlag(s, "angleInDegrees", true);
    settings.indianGrouping = settingFlag(s, "indianGrouping", false);
    settings.decimals = s.count("decimals") ? std::stoi(s.at("decimals")) : 2;
    settings.feed = s.count("feed") ? std::stoi(s.at("feed")) : 10;
    settings.roundLines = settingFlag(s, "roundLines", false);
    settings.roundResults = settingFlag(s, "roundResults", true);
    const std::string mode = s.count("mode") ? s.at("mode") : "calculator";
    // Any mode other than "text" or "desktop" runs as the plain calculator.
    settings.mode = mode == "text"      ? TextMode::TextEditor
                    : mode == "desktop" ? TextMode::DesktopCalculator
                                        : TextMode::Calculator;
    settings.style = s.count("style") && s.at("style") == "fixed" ? InputStyle::FixedDecimals : InputStyle::Standard;

    MemoryClipboard clipboard;
    if (c.hasClipboard) {
        clipboard.setText(c.clipboard);
    }
    // The memory value is shared beyond the document, so it is cleared before and after each case
    // to keep one file's memory out of the next.
    memoryValue() = Decimal();
    TapeDocument document(settings, &clipboard);
    TapeCalculator &tape = document.tape();
    // The input lines are joined with '\n' and loaded in a single setText call.
    if (!c.input.empty()) {
        std::u16string text;
        for (std::size_t i = 0; i < c.input.size(); ++i) {
            text += (i > 0 ? u"\n" : u"") + c.input[i];
        }
        tape.setText(text);
    }
    // Edits apply in file order, and each is followed by a recalculation around its line. An index
    // with no line stops the test.
    for (const auto &[index, newText] : c.edits) {
        ASSERT_NE(tape.lineAt(index), nullptr) << "edit of line " << index;
        tape.lineAt(index)->setText(newText);
        tape.recalculateAround(index);
    }
    std::vector<KeyAction> actions;
    std::string error;
    ASSERT_TRUE(parseKeyScript(c.keys, actions, error)) << error;
    KeyController controller(document);
    // Invariants are checked after every key, so a failure names the 1-based key that broke them.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        runKeyAction(actions[i], document, controller);
        ASSERT_EQ(checkInvariants(tape), "") << "after key " << i + 1;
    }

    std::string actual;
    std::string expected;
    // Each line on both sides ends with '|', so trailing spaces show up in the failure output, and
    // the whole tape is compared as one string.
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        actual += test::narrow(tape.lineAt(i)->text()) + "|\n";
    }
    for (const std::u16string &line : c.expected) {
        expected += test::narrow(line) + "|\n";
    }
    EXPECT_EQ(actual, expected);
    for (const auto &[index, code] : c.errors) {
        ASSERT_NE(tape.lineAt(index), nullptr) << "error of line " << index;
        EXPECT_EQ(static_cast<int>(tape.lineAt(index)->error()), code) << "error of line " << index;
    }
    if (c.hasTotal) {
        EXPECT_EQ(test::narrow(tape.grandTotalText()), c.total);
    }
    if (!c.caret.empty()) {
        // The caret is compared as "line,offset", for example "2,5".
        EXPECT_EQ(std::to_string(tape.caretLine()) + "," + std::to_string(tape.caretLineOffset()), c.caret);
    }
    if (!c.memory.empty()) {
        EXPECT_EQ(test::narrow(tape.formatValue(memoryValue(), tape.settings().roundResults, false)), c.memory);
    }
    // Last, as it changes the document: the last step undone and redone gives the same tape.
    EXPECT_EQ(checkUndoRedo(document), "");
    memoryValue() = Decimal();
}

// Test names may hold only letters, digits and underscores, so every other character of the file
// stem becomes '_'. For example, "sum-basic" becomes "sum_basic".
INSTANTIATE_TEST_SUITE_P(Data, TapeCaseFiles, ::testing::ValuesIn(caseFiles()), [](const auto &testInfo) {
    std::string name = testInfo.param.stem().string();
    for (char &ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
});

} // namespace
} // namespace tallix
