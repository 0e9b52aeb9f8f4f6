// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Writes one of the benchmark tapes (bench/tapes.h) as a native file, as Tallix saves it, for
// measuring tallix-cli from outside: tallix_tapegen SHAPE LINES PATH (SHAPE a, b or c).
#include "bench/tapes.h"
#include "document/tapecalculator.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    using tallix::bench::Shape;
    const std::string shape = argc == 4 ? argv[1] : "";
    if (shape != "a" && shape != "b" && shape != "c") {
        std::fputs("usage: tallix_tapegen a|b|c LINES PATH\n", stderr);
        return 2;
    }
    const long lines = std::strtol(argv[2], nullptr, 10);
    if (lines < 10) {
        std::fputs("tallix_tapegen: LINES must be at least 10\n", stderr);
        return 2;
    }
    const Shape s = shape == "a" ? Shape::OneCalculation : shape == "b" ? Shape::Blocks : Shape::Variables;
    tallix::TapeCalculator tape(u',', u'.', true, false);
    tape.setText(tallix::bench::makeTape(s, lines));
    if (!tape.save(tallix::newFileIdentifier(), argv[3])) {
        std::fprintf(stderr, "tallix_tapegen: %s\n", tape.file().lastError().c_str());
        return 1;
    }
    return 0;
}
