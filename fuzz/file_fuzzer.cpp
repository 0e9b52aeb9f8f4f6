// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Arbitrary bytes written to a file of every kind and opened from it (the tape reads it as a user's
// file), rendered as HTML, saved and opened again. Opening the file and opening the same bytes from
// memory give the same document.
#include "document/htmlexport.h"
#include "document/textencoding.h"
#include "fuzz/fuzzsupport.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tallix;
    using namespace tallix::fuzz;
    if (size < 1 || size > 20000) {
        return 0;
    }
    static const char *const names[] = {"in.tlx", "in.nwd", "in.ant", "in.txt"};
    const char *name = names[data[0] % 4];
    const std::string bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::string source = scratchFolder() + "/" + name;
    {
        std::ofstream out(source, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            fail("cannot write the input file", source);
        }
    }
    const char16_t decimal = (data[0] & 4) ? u',' : u'.';
    const char16_t thousands = (data[0] & 4) ? u'.' : u',';
    TapeCalculator tape(decimal, thousands, true, false);
    TapeCalculator fromMemory(decimal, thousands, true, false);
    const bool loaded = tape.load(source);
    if (loaded != fromMemory.loadBytes(bytes, source)) {
        fail("the file and its bytes in memory were not both opened or both refused");
    }
    if (!loaded) {
        return 0; // a newer format, refused
    }
    requireInvariants(tape, "after loading");
    if (tape.text(u"\n") != fromMemory.text(u"\n") || tape.file().kind() != fromMemory.file().kind() ||
        tape.file().encoding() != fromMemory.file().encoding()) {
        fail("the file opened differently from its bytes in memory");
    }
    tapeHtml(tape);
    const std::string path = scratchFolder() + "/saved-" + names[(data[0] >> 3) % 4];
    if (!tape.save(u"0123456789ABCDEF0123456789ABCDEF", path)) {
        fail("saving failed", tape.file().lastError());
    }
    std::u16string saved = tape.text(u"\n");
    const TextEncoding written = tape.file().encoding();
    if (written == TextEncoding::Utf8 || written == TextEncoding::Utf8WithMark) {
        // UTF-8 cannot hold an unpaired surrogate: it is written as U+FFFD.
        bool valid = true;
        saved = decodeUtf8(encodeUtf8(saved), valid);
    }
    TapeCalculator again(decimal, thousands, true, false);
    if (!again.load(path)) {
        fail("a saved file did not open");
    }
    requireInvariants(again, "after reloading");
    if (tape.file().kind() == FileKind::PlainText) {
        // A text that begins with the native header is a native file by its content, and opens as one.
        const bool nativeByContent = saved.starts_with(u"<QRBCalculatorHeader>");
        if (nativeByContent ? again.file().kind() != FileKind::Native : again.text(u"\n") != saved) {
            fail("plain text changed on its way through a file");
        }
    }
    return 0;
}
