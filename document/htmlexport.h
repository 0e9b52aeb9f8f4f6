// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <cstdint>
#include <string>

namespace tallix {

class TapeCalculator;

/// A colour of the tape's text.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

/// The text colours the HTML of a tape uses (the defaults of the settings).
struct HtmlColours {
    Rgb text{0, 0, 0};
    Rgb negative{238, 34, 34};
    Rgb comment{108, 132, 158};
    Rgb variable{8, 53, 98};
};

/// The tape as HTML, one span per token role, with the colour placeholders still in its style.
std::u16string tapeHtml(const TapeCalculator &tape);

/// The tape's HTML with the colours filled in.
std::u16string documentHtml(const TapeCalculator &tape, const HtmlColours &colours = {});

/// Writes documentHtml to htmlPath as UTF-8 with a byte order mark and CR LF line ends. On failure the
/// message to show ("Unable to open file: " and the path) is in error.
bool exportHtml(const TapeCalculator &tape, const std::string &htmlPath, const HtmlColours &colours,
                std::string &error);

/// The file the HTML of a document goes to: its path with ".html" added.
std::string htmlPathFor(const std::string &documentPath);

} // namespace tallix
