// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// One line of text, with random settings, parsed, evaluated and laid out: alone on a tape and inside a
// small calculation with a variable above and a divider below. After each step the tape's invariants
// hold; laying the text out again, or reading the laid-out text into a new tape, changes nothing.
//
// Input: two bytes of settings (see fuzzsupport.h), then the line as UTF-8.
#include "document/textencoding.h"
#include "fuzz/fuzzsupport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tallix;
using namespace tallix::fuzz;

// Lays out every line, the caret's included, as a finished tape shows it.
void layOut(TapeCalculator &tape)
{
    tape.setReformatCaretLine(true);
    tape.reformatAll();
}

// Lines that legitimately lay out differently the second time:
// - a number the formatter cannot show with the decimals is written as "NaN", which reads back as a word;
// - a divider gives the first run of five or more dashes that is not of the standard length the standard
//   length, so once its own dashes have it, a run of dashes in its comment is next.
bool laysOutInSteps(const TapeCalculator &tape)
{
    for (std::int32_t k = 0; k < tape.lineCount(); ++k) {
        const TapeLine &line = *tape.lineAt(k);
        if (line.text().find(u"NaN") != std::u16string_view::npos) {
            return true;
        }
        std::int32_t runs = 0;
        for (std::int32_t i = 0; line.type() == LineType::Divider && i < line.tokenCount(); ++i) {
            if (line.tokenText(i).substr(0, 5) == u"-----") {
                ++runs;
            }
        }
        if (runs > 1) {
            return true;
        }
    }
    return false;
}

std::u16string loadAndLayOut(TapeCalculator &tape, const Settings &s, std::u16string_view text,
                             std::int32_t expectedLines, const char *where)
{
    tape.setText(text);
    if (tape.lineCount() != expectedLines) {
        fail(where, "loading gave " + std::to_string(tape.lineCount()) + " lines");
    }
    requireInvariants(tape, where);
    tape.setInputStyle(s.style);
    requireInvariants(tape, where);
    layOut(tape);
    requireInvariants(tape, where);
    if (tape.lineCount() != expectedLines) {
        fail(where, "the layout left " + std::to_string(tape.lineCount()) + " lines");
    }
    return tape.text(u"\n");
}

void check(const Settings &s, const std::vector<std::u16string> &lines, const char *where)
{
    std::u16string text;
    for (const std::u16string &line : lines) {
        text += line;
        text += u'\n';
    }
    text.pop_back();
    const auto count = static_cast<std::int32_t>(lines.size());

    auto tape = makeTape(s);
    const std::u16string first = loadAndLayOut(*tape, s, text, count, where);

    // What the status bar and the memory keys read must not break anything either.
    tape->grandTotalText();
    tape->resultTextAtCaret();
    tape->valueAtCaret();
    tape->selectAll();
    tape->selectionResult();
    tape->clearSelection();
    requireInvariants(*tape, where);

    if (!s.textReadsBack() || laysOutInSteps(*tape)) {
        return;
    }
    layOut(*tape);
    if (const std::u16string second = tape->text(u"\n"); second != first) {
        fail(where, "a second layout changed\n  " + printable(first) + "\ninto\n  " + printable(second));
    }
    auto fresh = makeTape(s);
    if (const std::u16string again = loadAndLayOut(*fresh, s, first, count, where); again != first) {
        fail(where, "the laid-out text read back as\n  " + printable(again) + "\ninstead of\n  " + printable(first));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2 || size > 512) {
        return 0;
    }
    const Settings s = settingsFrom(data[0], data[1]);
    bool valid = true;
    std::u16string line = decodeUtf8(std::string_view(reinterpret_cast<const char *>(data) + 2, size - 2), valid);
    for (char16_t &c : line) {
        if (c == u'\r' || c == u'\n') {
            c = u' '; // one line
        }
    }

    check(s, {line}, "alone");

    const std::u16string amount = std::u16string(u"+ 12") + s.decimalSeparator + u"50";
    check(s, {u"x = 5", amount, line, u"---------------", u"+ 0", u"* x"}, "in a calculation");
    return 0;
}
