// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Any text loaded as a tape, edited and recalculated, must neither crash nor hang.
#include "document/tapecalculator.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 || size > 4096) {
        return 0;
    }
    // The first byte picks settings; the rest is UTF-16 text.
    const std::uint8_t flags = data[0];
    std::u16string text;
    for (std::size_t i = 1; i + 1 < size; i += 2) {
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    tallix::TapeCalculator tape((flags & 1) ? u'.' : u',', (flags & 1) ? u',' : u'.', (flags & 2) != 0,
                                (flags & 4) != 0);
    tape.setRoundLines((flags & 8) != 0);
    tape.setRoundResults((flags & 16) != 0);
    tape.setDecimals((flags >> 5) * 4);
    tape.setText(text);

    // Retype every line as the editing layer would, Enter included.
    for (std::int32_t i = 0; i < tape.lineCount() && i < 64; ++i) {
        const std::u16string line(tape.lineAt(i)->text());
        tape.setCaret(i, 0);
        tape.lineAt(i)->setText(line);
        tape.setEnterPending((i & 1) != 0);
        tape.recalculateAround(i);
        tape.setEnterPending(false);
        if (tape.lineAt(i)) {
            tape.lineAt(i)->deleteText(i % 7, 1);
        }
    }
    tape.selectAll();
    tape.selectionResult();
    tape.grandTotalText();
    tape.resultTextAtCaret();
    tape.reformatAll();
    tape.setCalculating(false);
    tape.setCalculating(true);
    tape.replaceSeparators(u',', u'.');
    if (tape.lineCount() > 0) {
        tape.toggleNumberSign(*tape.lineAt(0));
        tape.removeLine(0);
    }
    return 0;
}
