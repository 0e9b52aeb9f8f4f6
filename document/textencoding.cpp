// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/textencoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace tallix {

namespace {

// Windows-1252 bytes 80-9F; the undefined ones stand for themselves.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one code point as UTF-8 in one to four bytes, chosen by its range. The lead byte carries
// the length in its high bits and each continuation byte carries six bits. For U+00E9: 0xC0 |
// (0xE9 >> 6) gives C3, and 0x80 | (0xE9 & 0x3F) gives A9.
void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// How many bytes from i on are ASCII, eight at a time where it can.
std::size_t asciiRun(std::string_view bytes, std::size_t i)
{
    const std::size_t start = i;
    // memcpy reads the eight bytes at any alignment. The mask tests the high bit of each byte, so
    // byte order does not matter. The first word that holds a non-ASCII byte hands over to the
    // byte loop below, which finds where the run ends exactly.
    while (i + 8 <= bytes.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        if ((word & 0x8080808080808080ULL) != 0) {
            break;
        }
        i += 8;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) {
        ++i;
    }
    return i - start;
}

} // namespace

// Reads the sequence starting at bytes[i]: its code point and length, or false when it is malformed.
// Only the shortest form of a code point counts, and only code points of Unicode: an overlong form
// (C0 AF for '/') or an encoded surrogate would otherwise change the text it stands for when it is
// written back.
static bool nextCodePoint(std::string_view bytes, std::size_t i, char32_t &cp, std::size_t &length)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t extra = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        cp = lead;
        length = 1;
        return true;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return false; // a continuation byte, the lead of an overlong pair, or beyond U+10FFFF
    }
    if (lead < 0xE0) {
        extra = 1;
        cp = lead & 0x1F;
        smallest = 0x80;
    } else if (lead < 0xF0) {
        extra = 2;
        cp = lead & 0x0F;
        smallest = 0x800;
    } else {
        extra = 3;
        cp = lead & 0x07;
        smallest = 0x10000;
    }
    // A sequence cut off by the end of the bytes is malformed. The check comes before any
    // continuation byte is read, so nothing past the end is touched.
    if (i + extra >= bytes.size()) {
        return false;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(bytes[i + k]);
        if ((c & 0xC0) != 0x80) {
            return false;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    length = extra + 1;
    // The range checks come after all bytes are combined. E0 80 80 gives 0, below 0x800
    // (overlong); ED A0 80 gives D800 (a surrogate); F4 90 80 80 gives 110000 (beyond Unicode).
    // Each is refused.
    return cp >= smallest && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

std::u16string decodeUtf8(std::string_view bytes, bool &valid)
{
    valid = true;
    std::u16string out;
    // Each byte yields at most one UTF-16 unit, and four bytes yield two. The byte count is
    // therefore an upper bound, and this one reserve covers the whole result.
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Runs of ASCII, nearly all of a tape, are widened at once.
        if (const std::size_t run = asciiRun(bytes, i); run > 0) {
            const std::size_t at = out.size();
            out.resize(at + run);
            for (std::size_t k = 0; k < run; ++k) {
                out[at + k] = static_cast<char16_t>(static_cast<unsigned char>(bytes[i + k]));
            }
            i += run;
            continue;
        }
        char32_t cp = 0;
        std::size_t length = 0;
        // A malformed sequence costs one byte and one U+FFFD, and decoding resumes at the next
        // byte. For example, C3 41 becomes U+FFFD then 'A', because 41 is not a continuation byte.
        if (!nextCodePoint(bytes, i, cp, length)) {
            valid = false;
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        // A code point above U+FFFF becomes a surrogate pair. For U+1F600, subtracting 0x10000
        // leaves F600; its top ten bits 3D and low ten bits 200 give D83D DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += length;
    }
    return out;
}

// Follows the same walk as decodeUtf8, but builds no text and stops at the first malformed
// sequence.
bool isValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t run = asciiRun(bytes, i); run > 0) {
            i += run;
            continue;
        }
        char32_t cp = 0;
        std::size_t length = 0;
        if (!nextCodePoint(bytes, i, cp, length)) {
            return false;
        }
        i += length;
    }
    return true;
}

void appendUtf8(std::string &out, std::u16string_view text)
{
    // ASCII, most of any tape, goes straight across; from the first other character on, one by one.
    std::size_t ascii = 0;
    while (ascii < text.size() && text[ascii] < 0x80) {
        ++ascii;
    }
    const std::size_t at = out.size();
    out.resize(at + ascii);
    for (std::size_t i = 0; i < ascii; ++i) {
        out[at + i] = static_cast<char>(text[i]);
    }
    for (std::size_t i = ascii; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF) {
            // A high surrogate followed by a low one is joined back into one code point, and the
            // low unit is skipped. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600,
            // written as four bytes.
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form, so U+FFFD (EF BF BD) is written
            // in its place. Text read back from these bytes then differs from the text held here.
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, c);
        }
    }
}

std::string encodeUtf8(std::u16string_view text)
{
    std::string out;
    appendUtf8(out, text);
    return out;
}

std::u16string decodeUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string out;
    out.reserve(bytes.size() / 2);
    // Bytes are taken in pairs, and each pair passes through as one unit without surrogate checks.
    // An odd last byte is not read.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        out.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    return out;
}

std::string encodeUtf16(std::u16string_view text, bool bigEndian)
{
    std::string out;
    out.reserve(text.size() * 2);
    // Each unit becomes two bytes, high byte first for big-endian. Surrogates are written as they
    // stand, so decodeUtf16 with the same order gives the text back unchanged.
    for (char16_t c : text) {
        const auto high = static_cast<char>(c >> 8);
        const auto low = static_cast<char>(c & 0xFF);
        out.push_back(bigEndian ? high : low);
        out.push_back(bigEndian ? low : high);
    }
    return out;
}

std::u16string decodeAnsi(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // Only bytes 80-9F go through the table. Every other byte stands for the code point of the
        // same value, so each byte gives exactly one unit.
        out.push_back(b >= 0x80 && b < 0xA0 ? Windows1252High[b - 0x80] : static_cast<char16_t>(b));
    }
    return out;
}

std::string encodeAnsi(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        // The characters decodeAnsi gives for bytes outside 80-9F map straight back to their own
        // byte.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        // Other characters are looked up in the 32-entry table by linear search. A match gives
        // byte 80 plus its position, and a character in no entry is written as '?'. Since
        // decodeAnsi gives only table entries for bytes 80-9F, any bytes decoded and encoded again
        // come back unchanged.
        char byte = '?';
        for (std::size_t k = 0; k < Windows1252High.size(); ++k) {
            if (Windows1252High[k] == c) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        }
        out.push_back(byte);
    }
    return out;
}

// Makes the same tests as encodeAnsi without writing anything. It is false exactly when encodeAnsi
// would put '?' in place of some character other than '?' itself.
bool fitsAnsi(std::u16string_view text)
{
    for (char16_t c : text) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            continue;
        }
        if (std::find(Windows1252High.begin(), Windows1252High.end(), c) == Windows1252High.end()) {
            return false;
        }
    }
    return true;
}

} // namespace tallix
