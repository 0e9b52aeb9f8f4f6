// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallix {

/// How a tape file's bytes hold its text.
enum class TextEncoding : std::int32_t {
    Utf16LittleEndian = 1, // byte order mark FF FE
    Utf16BigEndian = 2,    // byte order mark FE FF
    Utf8WithMark = 3,      // byte order mark EF BB BF
    Utf8 = 4,              // no mark
    Ansi = 5,              // Windows-1252, no mark
};

/// Decodes UTF-8 strictly: 1- to 4-byte sequences in their shortest form, continuation bytes 80-BF,
/// code points up to U+10FFFF without surrogates; those above U+FFFF become surrogate pairs. Each
/// malformed byte becomes U+FFFD; `valid` tells whether there were none.
std::u16string decodeUtf8(std::string_view bytes, bool &valid);
/// Whether bytes are UTF-8 by the rules of decodeUtf8.
bool isValidUtf8(std::string_view bytes);
/// Encodes UTF-16 as UTF-8; an unpaired surrogate is written as U+FFFD.
std::string encodeUtf8(std::u16string_view text);
/// encodeUtf8, appended to `out`.
void appendUtf8(std::string &out, std::u16string_view text);

std::u16string decodeUtf16(std::string_view bytes, bool bigEndian);
std::string encodeUtf16(std::u16string_view text, bool bigEndian);

/// Windows-1252, the ANSI code page of tape files. Every byte reads as one character (the five bytes
/// the code page leaves undefined as the C1 controls of the same value), so any file reads and writes
/// back unchanged; characters the code page cannot hold are written as '?'.
std::u16string decodeAnsi(std::string_view bytes);
std::string encodeAnsi(std::u16string_view text);
/// Every character of the text has a byte in the code page.
bool fitsAnsi(std::u16string_view text);

} // namespace tallix
