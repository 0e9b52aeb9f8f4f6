// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Any tape, with random settings, exported as HTML. The tape's text can never become markup: outside
// the export's own tags ('<br>', '</span>' and spans of the known classes) there is no '<', '>' or
// bare '&', and with the entities read back the body spells the tape's text exactly. The colours fill
// their placeholders, and the file written is well-formed UTF-8.
//
// Input: two bytes of settings (see fuzzsupport.h), one byte of flags, then the text: UTF-8, or
// UTF-16 little-endian when flag 1 is set (so that lone surrogates reach the export).
#include "document/htmlexport.h"
#include "document/textencoding.h"
#include "fuzz/fuzzsupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using namespace tallix;
using namespace tallix::fuzz;

// The fixed frame every export must have: bodyText requires the HTML to begin with Head and end
// with End, and reads everything between BodyStart and End as the body. The coloured document is
// compared with the plain export from BodyStart on.
constexpr std::u16string_view Head = u"<html>\n<head>\n<meta charset=\"UTF-8\"><style>";
constexpr std::u16string_view BodyStart = u"</head>\n<body>";
constexpr std::u16string_view End = u"</body></html>";

// Each entry is compared as a whole class attribute, so "number sum" is one entry; any other
// combination or order of these words is rejected.
bool knownClass(std::u16string_view name)
{
    static constexpr std::u16string_view classes[] = {u"variable",
                                                      u"number",
                                                      u"number sum",
                                                      u"number negative",
                                                      u"number negative sum",
                                                      u"operator",
                                                      u"operator negative",
                                                      u"percent-hint",
                                                      u"indent",
                                                      u"divider",
                                                      u"comment"};
    return std::find(std::begin(classes), std::end(classes), name) != std::end(classes);
}

// Reads the body of the tape's HTML back into text, failing on anything the tape could have smuggled in.
std::u16string bodyText(std::u16string_view html)
{
    if (html.substr(0, Head.size()) != Head) {
        fail("the HTML does not start with its head");
    }
    const std::size_t body = html.find(BodyStart);
    if (body == std::u16string_view::npos || html.size() < End.size() || html.substr(html.size() - End.size()) != End) {
        fail("the HTML has no body");
    }
    // The body runs from just after BodyStart up to End, excluded; for Head + style + BodyStart +
    // "a" + End its length is 1.
    const std::u16string_view in =
        html.substr(body + BodyStart.size(), html.size() - End.size() - body - BodyStart.size());
    std::u16string text;
    // At most one span is open at a time. Spans may not nest or run across a '<br>\n', so every
    // span on a line closes before that line ends.
    bool inSpan = false;
    std::size_t i = 0;
    // Tests whether s starts at position i; substr stops at the body's end, so a tag cut short at
    // the end simply does not match.
    auto at = [&](std::u16string_view s) { return in.substr(i, s.size()) == s; };
    while (i < in.size()) {
        const char16_t c = in[i];
        if (c == u'<') {
            // A line end is '<br>' plus a newline, five units, and reads back as a single '\n' to
            // match tape->text(u"\n").
            if (at(u"<br>\n")) {
                if (inSpan) {
                    fail("a span runs across a line end");
                }
                text += u'\n';
                i += 5;
            } else if (at(u"</span>")) {
                if (!inSpan) {
                    fail("a span is closed that was never opened");
                }
                inSpan = false;
                i += 7;
            } else if (at(u"<span class=\"")) {
                // 13 is the length of '<span class="'. The class name runs to the next '">', and i
                // then moves past those two characters.
                const std::size_t from = i + 13;
                const std::size_t close = in.find(u"\">", from);
                if (close == std::u16string_view::npos || !knownClass(in.substr(from, close - from))) {
                    fail("a span of an unknown class", printable(in.substr(i, 60)));
                }
                if (inSpan) {
                    fail("spans are nested");
                }
                inSpan = true;
                i = close + 2;
            } else {
                fail("markup that is not the export's own", printable(in.substr(i, 60)));
            }
        } else if (c == u'&') {
            // Only these four entities are decoded. Any other '&', a numeric reference included,
            // counts as unescaped tape text.
            if (at(u"&amp;")) {
                text += u'&';
                i += 5;
            } else if (at(u"&lt;") || at(u"&gt;")) {
                text += at(u"&lt;") ? u'<' : u'>';
                i += 4;
            } else if (at(u"&quot;")) {
                text += u'"';
                i += 6;
            } else {
                fail("a raw '&' from the tape", printable(in.substr(i, 60)));
            }
        } else if (c == u'>') {
            // A '>' outside a tag can only come from the tape; the excerpt starts up to 30 units
            // before it, to show what led up to it.
            fail("a raw '>' from the tape", printable(in.substr(i > 30 ? i - 30 : 0, 60)));
        } else {
            // Every other unit, surrogates included, is tape text and is copied as it is.
            text += c;
            ++i;
        }
    }
    // A span still open at the end of the body was never closed on the last line.
    if (inSpan) {
        fail("a span is never closed");
    }
    return text;
}

// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF. Decodes into out.
bool wellFormedUtf8(std::string_view bytes, std::u16string &out)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        char32_t least = 0;
        // Leads 0x80–0xC1 fall through to the else: these are continuation bytes and 0xC0/0xC1,
        // which could only give overlong two-byte forms. Leads 0xF5 and above would exceed
        // U+10FFFF.
        if (lead < 0x80) {
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            cp = lead & 0x1Fu;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            cp = lead & 0x0Fu;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            cp = lead & 0x07u;
            least = 0x10000;
        } else {
            return false;
        }
        // All continuation bytes must be present; with i + extra equal to the size, the last one
        // would lie past the end.
        if (i + extra >= bytes.size() && extra > 0) {
            return false; // cut short
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0u) != 0x80u) {
                return false;
            }
            cp = (cp << 6) | (next & 0x3Fu);
        }
        // least rejects overlong forms that the lead ranges let through, e.g. E0 80 80 decodes to
        // 0, below 0x800. Surrogates are rejected too, e.g. ED A0 80 gives 0xD800.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        // Code points above the BMP become a surrogate pair, so that out can be compared with
        // UTF-16 text. U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    return true;
}

// What a UTF-8 file of the HTML must hold: CR LF line ends, and U+FFFD for each unpaired surrogate.
std::u16string expectedFileText(std::u16string_view html)
{
    std::u16string out;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const char16_t c = html[i];
        // A high surrogate followed by a low one is a valid pair and is kept as both units; i
        // skips the low half.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < html.size() && html[i + 1] >= 0xDC00 && html[i + 1] <= 0xDFFF) {
            out.push_back(c);
            out.push_back(html[++i]);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            out.push_back(u'\uFFFD');
        } else {
            // Every '\n' must appear in the file as CR LF, so '<br>\n' becomes '<br>\r\n'.
            if (c == u'\n') {
                out.push_back(u'\r');
            }
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The three header bytes are required; inputs over 8192 bytes are ignored.
    if (size < 3 || size > 8192) {
        return 0;
    }
    const Settings s = settingsFrom(data[0], data[1]);
    const std::uint8_t flags = data[2];
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 3, size - 3);
    std::u16string text;
    if (flags & 1) {
        text = decodeUtf16(bytes, false);
    } else {
        bool valid = true;
        text = decodeUtf8(bytes, valid);
    }

    auto tape = makeTape(s);
    // Bit 2 puts the tape in text-editor mode; bit 4 lays out every line, the caret's included,
    // before the export.
    if (flags & 2) {
        tape->setTextMode(TextMode::TextEditor);
    }
    tape->setText(text);
    requireInvariants(*tape, "after loading");
    if (flags & 4) {
        tape->setReformatCaretLine(true);
        tape->reformatAll();
        requireInvariants(*tape, "after the layout");
    }

    const std::u16string html = tapeHtml(*tape);
    // The body read back must equal the tape's text joined with '\n', the same unit bodyText
    // produces for each '<br>\n'.
    if (const std::u16string back = bodyText(html); back != tape->text(u"\n")) {
        fail("the HTML spells another text than the tape's", printable(back));
    }

    HtmlColours colours;
    // The colours are built from the input bytes, so they vary with the settings and flags; the
    // same three bytes in another order give the negative colour.
    colours.text = {data[0], data[1], flags};
    colours.negative = {flags, data[0], data[1]};
    const std::u16string document = documentHtml(*tape, colours);
    const std::size_t body = document.find(BodyStart);
    // Everything before BodyStart is the head and its style, and a '{{' there is an unfilled
    // placeholder. A document without BodyStart fails here as well.
    if (body == std::u16string::npos || document.substr(0, body).find(u"{{") != std::u16string::npos) {
        fail("a colour placeholder is left in the style");
    }
    // The colours may change only the head: from BodyStart on, the document must match tapeHtml's
    // output exactly.
    if (document.substr(body) != std::u16string_view(html).substr(html.find(BodyStart))) {
        fail("filling in the colours changed the body");
    }

    const std::string path = scratchFolder() + "/tape.html";
    std::string error;
    if (!exportHtml(*tape, path, colours, error)) {
        fail("exporting failed", error);
    }
    // The file is read back as raw bytes. After the byte order mark, it must decode strictly and
    // equal the document with the file's line ends and replacements applied.
    std::ifstream file(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (written.compare(0, 3, "\xEF\xBB\xBF") != 0) {
        fail("the HTML file has no byte order mark");
    }
    std::u16string decoded;
    if (!wellFormedUtf8(std::string_view(written).substr(3), decoded)) {
        fail("the HTML file is not well-formed UTF-8");
    }
    if (decoded != expectedFileText(document)) {
        fail("the HTML file holds another text than the document's HTML");
    }
    return 0;
}
