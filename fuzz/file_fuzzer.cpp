// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Arbitrary bytes opened as a document of every kind, rendered as HTML, saved and opened again.
#include "document/htmlexport.h"
#include "document/invariants.h"
#include "document/tapecalculator.h"
#include "document/textencoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tallix;
    if (size < 1 || size > 20000) {
        return 0;
    }
    static const char *const names[] = {"in.tlx", "in.nwd", "in.ant", "in.txt"};
    const char *name = names[data[0] % 4];
    const std::string bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    TapeCalculator tape((data[0] & 4) ? u',' : u'.', (data[0] & 4) ? u'.' : u',', true, false);
    if (!tape.loadBytes(bytes, name)) {
        return 0; // a newer format, refused
    }
    if (const std::string broken = checkInvariants(tape); !broken.empty()) {
        std::fprintf(stderr, "after loading: %s\n", broken.c_str());
        std::abort();
    }
    tapeHtml(tape);
    static const std::string folder = [] {
        char pattern[] = "/tmp/tallix-file-fuzz-XXXXXX";
        const char *made = ::mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    const std::string path = folder + "/" + names[(data[0] >> 3) % 4];
    if (!tape.save(u"0123456789ABCDEF0123456789ABCDEF", path)) {
        std::fprintf(stderr, "saving failed: %s\n", tape.file().lastError().c_str());
        std::abort();
    }
    std::u16string saved = tape.text(u"\n");
    const TextEncoding written = tape.file().encoding();
    if (written == TextEncoding::Utf8 || written == TextEncoding::Utf8WithMark) {
        // UTF-8 cannot hold an unpaired surrogate: it is written as U+FFFD.
        bool valid = true;
        saved = decodeUtf8(encodeUtf8(saved), valid);
    }
    TapeCalculator again((data[0] & 4) ? u',' : u'.', (data[0] & 4) ? u'.' : u',', true, false);
    if (!again.load(path)) {
        std::fprintf(stderr, "a saved file did not open\n");
        std::abort();
    }
    if (const std::string broken = checkInvariants(again); !broken.empty()) {
        std::fprintf(stderr, "after reloading: %s\n", broken.c_str());
        std::abort();
    }
    if (tape.file().kind() == FileKind::PlainText && again.text(u"\n") != saved) {
        std::fprintf(stderr, "plain text changed on its way through a file\n");
        std::abort();
    }
    return 0;
}
