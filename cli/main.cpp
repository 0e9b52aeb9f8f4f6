// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// tallix-cli: recalculates a tape without a window and prints it.
#include "document/tapecalculator.h"
#include "engine/tape.h"
#include "textcodec.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

const char *const Usage = R"(Usage: tallix-cli [OPTIONS] [FILE]

Reads a tape (a UTF-8 text file, or standard input when FILE is missing or "-"),
recalculates it like the adding machine does and prints the tape.

Options:
  --decimal-separator C     decimal separator of the numbers (default ",")
  --thousands-separator C   thousands separator (default "."; "none" for no grouping)
  --decimals N              decimals shown, 0..30 (default 2)
  --total                   print only the grand total
  -h, --help                show this help
)";

bool singleCharacter(const std::string &value, char16_t &out)
{
    const std::u16string wide = tallix::utf8ToUtf16(value);
    if (wide.size() != 1) {
        return false;
    }
    out = wide.front();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    char16_t decimalSeparator = u',';
    char16_t thousandsSeparator = u'.';
    bool grouping = true;
    int decimals = 2;
    bool totalOnly = false;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char *name) -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tallix-cli: %s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "-h" || arg == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--decimal-separator") {
            if (!singleCharacter(value("--decimal-separator"), decimalSeparator)) {
                std::fputs("tallix-cli: the decimal separator must be one character\n", stderr);
                return 2;
            }
        } else if (arg == "--thousands-separator") {
            const std::string v = value("--thousands-separator");
            if (v == "none") {
                grouping = false;
            } else if (!singleCharacter(v, thousandsSeparator)) {
                std::fputs("tallix-cli: the thousands separator must be one character or \"none\"\n", stderr);
                return 2;
            }
        } else if (arg == "--decimals") {
            const std::string v = value("--decimals");
            char *end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || n < 0 || n > 30) {
                std::fputs("tallix-cli: --decimals takes a whole number from 0 to 30\n", stderr);
                return 2;
            }
            decimals = static_cast<int>(n);
        } else if (arg == "--total") {
            totalOnly = true;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            std::fprintf(stderr, "tallix-cli: unknown option %s (see --help)\n", arg.c_str());
            return 2;
        } else if (path.empty()) {
            path = arg;
        } else {
            std::fputs("tallix-cli: give at most one file\n", stderr);
            return 2;
        }
    }

    std::string input;
    if (path.empty() || path == "-") {
        input.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "tallix-cli: cannot open %s: %s\n", path.c_str(), std::strerror(errno));
            return 1;
        }
        input.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    tallix::TapeCalculator tape(decimalSeparator, thousandsSeparator, true, false);
    tape.setShowThousandsSeparator(grouping);
    tape.setDecimals(decimals);
    tape.setText(tallix::utf8ToUtf16(input));
    if (totalOnly) {
        std::cout << tallix::utf16ToUtf8(tape.grandTotalText()) << '\n';
    } else {
        std::cout << tallix::utf16ToUtf8(tape.text(u"\n")) << '\n';
    }
    return 0;
}
