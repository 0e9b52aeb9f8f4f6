// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// What the fuzz targets share: tape settings drawn from two input bytes, and checks that stop the run
// with a message when a rule is broken.
#pragma once

#include "document/invariants.h"
#include "document/tapecalculator.h"
#include "engine/chars.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace tallix::fuzz {

/// Stops the run: the input that got here is kept by libFuzzer as a finding.
[[noreturn]] inline void fail(const char *what, const std::string &detail = {})
{
    std::fprintf(stderr, "%s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    std::abort();
}

/// Stops the run when the tape breaks one of its invariants.
inline void requireInvariants(TapeCalculator &tape, const char *when)
{
    if (const std::string broken = checkInvariants(tape); !broken.empty()) {
        fail(when, broken);
    }
}

/// The settings a tape is made with, drawn from two bytes so that every combination a user can choose
/// (and a few that only a file header can give) is reached.
struct Settings {
    char16_t decimalSeparator = u'.';
    char16_t thousandsSeparator = u',';
    bool showThousandsSeparator = true;
    bool indianGrouping = false;
    bool roundLines = false;
    bool roundResults = true; // both rounding flags off: "floating", every decimal the value has
    bool angleInDegrees = true;
    std::int32_t decimals = 2;
    std::int32_t feed = 10;
    InputStyle style = InputStyle::Standard;

    /// With a blank thousands separator a laid-out text need not read back as it was written: a grouped
    /// number falls apart at its blanks, and a percent hint takes in the digits of a comment behind it.
    bool textReadsBack() const { return thousandsSeparator == u'\0' || !isWhitespace(thousandsSeparator); }
};

inline Settings settingsFrom(std::uint8_t a, std::uint8_t b)
{
    Settings s;
    s.decimalSeparator = (a & 1) ? u',' : u'.';
    switch ((a >> 1) & 3) {
    case 0:
        s.thousandsSeparator = (a & 1) ? u'.' : u',';
        break;
    case 1:
        s.thousandsSeparator = u' ';
        break;
    case 2:
        s.thousandsSeparator = u'\'';
        break;
    default:
        s.thousandsSeparator = u'\0';
        break;
    }
    s.showThousandsSeparator = (a & 8) == 0;
    s.indianGrouping = (a & 16) != 0;
    s.roundLines = (a & 32) != 0;
    s.roundResults = (a & 64) == 0;
    s.angleInDegrees = (a & 128) == 0;
    // Two decimals most of the time, as users have them; the rest spread over 0..30.
    s.decimals = (b & 1) ? (b >> 1) % 31 : 2;
    static const std::int32_t feeds[] = {10, 6, 16, 0};
    s.feed = feeds[(b >> 6) & 3];
    s.style = (b & 32) ? InputStyle::FixedDecimals : InputStyle::Standard;
    return s;
}

/// A new tape with the settings (the input style is left to the caller: setting it lays out the caret line).
inline std::unique_ptr<TapeCalculator> makeTape(const Settings &s)
{
    auto tape =
        std::make_unique<TapeCalculator>(s.decimalSeparator, s.thousandsSeparator, s.angleInDegrees, s.indianGrouping);
    tape->setDecimals(s.decimals);
    tape->setFeed(s.feed);
    tape->setShowThousandsSeparator(s.showThousandsSeparator);
    tape->setRoundLines(s.roundLines);
    tape->setRoundResults(s.roundResults);
    return tape;
}

/// A folder of this process for the files a target writes, in memory when the system has /dev/shm (saving
/// syncs every file); removed when the process ends normally.
inline const std::string &scratchFolder()
{
    static std::string folder;
    if (folder.empty()) {
        std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        pattern += "/tallix-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            fail("no scratch folder", pattern);
        }
        folder = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
    }
    return folder;
}

/// Printable form of a text for messages: ASCII as it is, everything else as \uXXXX.
inline std::string printable(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out;
}

} // namespace tallix::fuzz
