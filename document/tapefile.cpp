// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/tapefile.h"

#include "document/tapecalculator.h"
#include "engine/chars.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tallix {

namespace {

constexpr std::u16string_view HeaderStart = u"<QRBCalculatorHeader>";
constexpr std::u16string_view HeaderEnd = u"</QRBCalculatorHeader>";
constexpr std::u16string_view ConfigLinePrefix = u"# Numwise Config Line. Do not edit! Config: ";

std::u16string ascii(std::string_view text)
{
    return std::u16string(text.begin(), text.end());
}

// Bytes that a reader would take for UTF-8 although they are something else.
bool readsAsUtf8(std::string_view bytes)
{
    const bool high = std::any_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) != 0; });
    return high && isValidUtf8(bytes);
}

std::u16string decimalText(std::int32_t value)
{
    return ascii(std::to_string(value));
}

std::string lowerExtension(const std::string &path)
{
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string::npos || dot == 0 || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    std::string ext = path.substr(dot);
    for (char &c : ext) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32);
        }
    }
    return ext;
}

// 4000000 as "4,000,000".
std::string grouped(std::int64_t n)
{
    std::string digits = std::to_string(n);
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<std::size_t>(i), 1, ',');
    }
    return digits;
}

// A size for people: "70.2 MiB".
std::string sizeText(std::int64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1 << 20));
    return text;
}

std::string tooLargeMessage(const std::string &name, const std::string &measure)
{
    return name + " is too large to open (" + measure + "); files of up to " +
           std::to_string(TapeFile::MaxFileBytes >> 20) + " MiB and " + grouped(TapeFile::MaxLines) +
           " lines can be opened";
}

// The number of lines of a text as the tape splits it: at CR, LF, CR LF and LF CR.
std::int64_t lineCount(std::u16string_view text)
{
    std::int64_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        ++lines;
        if (i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c) {
            ++i;
        }
    }
    return lines;
}

// The end of the line starting at pos: the first CR or LF, or the end of the text.
std::size_t lineEnd(std::u16string_view text, std::size_t pos)
{
    const auto end = text.find_first_of(u"\r\n", pos);
    return end == std::u16string_view::npos ? text.size() : end;
}

} // namespace

// ---- TapeFile ----

FileKind TapeFile::kindForPath(const std::string &path)
{
    const std::string ext = lowerExtension(path);
    if (ext == ".tlx") {
        return FileKind::Native;
    }
    if (ext == ".nwd") {
        return FileKind::Sibling;
    }
    if (ext == ".ant") {
        return FileKind::Ant;
    }
    return FileKind::PlainText;
}

TextEncoding TapeFile::encodingForKind(FileKind kind)
{
    switch (kind) {
    case FileKind::Native:
        return TextEncoding::Utf8WithMark;
    case FileKind::Sibling:
        return TextEncoding::Utf8;
    default:
        return TextEncoding::Ansi;
    }
}

std::int32_t TapeFile::integerValue(std::u16string_view value)
{
    std::size_t i = 0;
    auto low = [&](std::size_t k) { return static_cast<unsigned char>(value[k] & 0xFF); };
    while (i < value.size() && (low(i) == ' ' || (low(i) >= '\t' && low(i) <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < value.size() && (low(i) == '-' || low(i) == '+')) {
        negative = low(i) == '-';
        ++i;
    }
    std::int64_t n = 0;
    while (i < value.size() && low(i) >= '0' && low(i) <= '9') {
        n = std::min<std::int64_t>(n * 10 + (low(i) - '0'), std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1);
        ++i;
    }
    n = negative ? -n : n;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void TapeFile::reset()
{
    m_path.clear();
    m_header.clear();
}

bool TapeFile::hasValue(const std::u16string &key) const
{
    const auto it = m_header.find(key);
    return it != m_header.end() && !it->second.empty();
}

std::u16string TapeFile::value(const std::u16string &key)
{
    return m_header[key];
}

bool TapeFile::setError(FileError kind, std::string message)
{
    m_lastErrorKind = kind;
    m_lastError = std::move(message);
    return kind == FileError::None;
}

bool TapeFile::read(const std::string &path, std::u16string &text)
{
    setError(FileError::None, {});
    auto openFailed = [&](int error) {
        switch (fileErrorFor(error)) {
        case FileError::NotFound:
            return setError(FileError::NotFound, path + " does not exist");
        case FileError::NoPermission:
            return setError(FileError::NoPermission, "you do not have permission to read " + path);
        default:
            return setError(fileErrorFor(error), "cannot open " + path + ": " + std::strerror(error));
        }
    };
    // Only a regular file is a document: opening a pipe waits for a writer, and a device may never end.
    auto notAFile = [&](const struct stat &info) {
        if (S_ISDIR(info.st_mode)) {
            return setError(FileError::IsFolder, path + " is a folder, not a document");
        }
        return setError(FileError::Other,
                        path + " is not a file but a pipe, a device or a socket; only files can be opened");
    };
    // Looked at before it is opened (through a link to what it names), and once more after, without
    // waiting, in case something else was put there meanwhile.
    struct stat info {
    };
    if (::stat(path.c_str(), &info) != 0) {
        return openFailed(errno);
    }
    if (S_ISDIR(info.st_mode) || (m_filesOnly && !S_ISREG(info.st_mode))) {
        return notAFile(info);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (m_filesOnly ? O_NONBLOCK : 0));
    if (fd < 0) {
        return openFailed(errno);
    }
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) || (m_filesOnly && !S_ISREG(info.st_mode))) {
        ::close(fd);
        return notAFile(info);
    }
    std::string bytes;
    const bool complete = readBytes(fd, path, bytes);
    ::close(fd);
    if (!complete || !decode(bytes, path, text)) {
        return false;
    }
    m_readDevice = static_cast<std::uint64_t>(info.st_dev);
    m_readInode = static_cast<std::uint64_t>(info.st_ino);
    return true;
}

bool TapeFile::readBytes(int fd, const std::string &name, std::string &bytes)
{
    setError(FileError::None, {});
    constexpr auto limit = static_cast<std::size_t>(MaxFileBytes);
    struct stat info {
    };
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (regular && info.st_size > MaxFileBytes) {
        return setError(FileError::TooLarge, tooLargeMessage(name, sizeText(info.st_size)));
    }
    // A file is read into room for its size and one byte more (to see it grow); a pipe or a device
    // tells no size and is read in growing steps, never beyond the limit.
    bytes.resize(regular ? static_cast<std::size_t>(info.st_size) + 1 : std::size_t{1} << 16);
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            bytes.resize(std::min(size * 2, limit + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            bytes.clear();
            if (error == EISDIR) {
                return setError(FileError::IsFolder, name + " is a folder, not a document");
            }
            return setError(fileErrorFor(error), "cannot read " + name + ": " + std::strerror(error));
        }
        if (n == 0) {
            break;
        }
        size += static_cast<std::size_t>(n);
        if (size > limit) {
            bytes.clear();
            return setError(FileError::TooLarge, tooLargeMessage(name, "more than " + sizeText(MaxFileBytes)));
        }
    }
    bytes.resize(size);
    return true;
}

bool TapeFile::decode(std::string_view bytes, const std::string &path, std::u16string &text)
{
    if (bytes.size() > static_cast<std::size_t>(MaxFileBytes)) {
        return setError(FileError::TooLarge, tooLargeMessage(path, sizeText(static_cast<std::int64_t>(bytes.size()))));
    }
    auto startsWith = [&](std::initializer_list<unsigned char> mark) {
        return bytes.size() >= mark.size() &&
               std::equal(mark.begin(), mark.end(), bytes.begin(),
                          [](unsigned char m, char b) { return m == static_cast<unsigned char>(b); });
    };
    TextEncoding encoding = TextEncoding::Ansi;
    bool lossy = false;
    std::u16string decoded;
    if (startsWith({0xFF, 0xFE})) {
        encoding = TextEncoding::Utf16LittleEndian;
        decoded = decodeUtf16(bytes.substr(2), false);
    } else if (startsWith({0xFE, 0xFF})) {
        encoding = TextEncoding::Utf16BigEndian;
        decoded = decodeUtf16(bytes.substr(2), true);
    } else if (startsWith({0xEF, 0xBB, 0xBF})) {
        encoding = TextEncoding::Utf8WithMark;
        bool valid = true;
        // What cannot be decoded stays visible as U+FFFD; the file is then marked as read with losses.
        decoded = decodeUtf8(bytes.substr(3), valid);
        lossy = !valid;
    } else if (isValidUtf8(bytes)) {
        encoding = TextEncoding::Utf8;
        bool valid = true;
        decoded = decodeUtf8(bytes, valid);
    } else {
        decoded = decodeAnsi(bytes);
    }
    const std::int64_t lines = lineCount(decoded);
    if (lines > MaxLines) {
        return setError(FileError::TooLarge, tooLargeMessage(path, grouped(lines) + " lines"));
    }

    setError(FileError::None, {});
    m_header.clear();
    m_path = path;
    m_readDevice = 0;
    m_readInode = 0;
    m_encoding = encoding;
    m_lossy = lossy;
    text = std::move(decoded);

    const auto br = text.find_first_of(u"\r\n");
    if (br == std::u16string::npos) {
        m_lineSeparator = u"\n";
    } else {
        m_lineSeparator = text.substr(br, 1);
        if (br + 1 < text.size() && (text[br + 1] == u'\r' || text[br + 1] == u'\n') && text[br + 1] != text[br]) {
            m_lineSeparator.push_back(text[br + 1]);
        }
    }

    m_kind =
        std::u16string_view(text).substr(0, HeaderStart.size()) == HeaderStart ? FileKind::Native : kindForPath(path);
    if (m_kind == FileKind::Native || m_kind == FileKind::Sibling) {
        takeHeaderOff(text);
    }
    if (bytes.empty()) {
        m_encoding = encodingForKind(m_kind);
    }
    return true;
}

void TapeFile::takeHeaderOff(std::u16string &text)
{
    const std::u16string_view all(text);
    if (all.substr(0, lineEnd(all, 0)) != HeaderStart) {
        takeConfigLineOff(text);
        return;
    }
    // Lines come off the front one by one, each with its line break.
    std::size_t pos = 0;
    auto takeLine = [&]() {
        const std::size_t end = lineEnd(all, pos);
        const std::u16string_view line = all.substr(pos, end - pos);
        pos = std::min(all.size(), end + m_lineSeparator.size());
        return line;
    };
    takeLine();
    while (pos < all.size()) {
        const std::u16string_view line = takeLine();
        if (line == HeaderEnd || line.empty()) {
            break;
        }
        const auto eq = line.find(u'=');
        if (eq != std::u16string_view::npos && eq > 0 && eq + 1 < line.size()) {
            m_header[std::u16string(line.substr(0, eq))] = std::u16string(line.substr(eq + 1));
        }
    }
    text.erase(0, pos);
    applyHeader(true);
}

void TapeFile::takeConfigLineOff(std::u16string &text)
{
    if (std::u16string_view(text).substr(0, ConfigLinePrefix.size()) != ConfigLinePrefix) {
        return;
    }
    const std::size_t base = ConfigLinePrefix.size();
    const std::size_t end = lineEnd(text, 0);
    if (base + 1 < end) {
        m_owner.setDecimalSeparator(text[base + 1]);
    }
    if (base + 2 < end) {
        m_owner.setThousandsSeparator(text[base + 2]);
    }
    if (base + 3 < end && isDigit(text[base + 3])) {
        m_owner.setDecimals(text[base + 3] - u'0');
    }
    // The line goes with its line break; CR LF and LF CR count as one break.
    std::size_t cut = end;
    if (cut < text.size()) {
        const char16_t first = text[cut++];
        if (cut < text.size() && (text[cut] == u'\r' || text[cut] == u'\n') && text[cut] != first) {
            ++cut;
        }
    }
    text.erase(0, cut);
}

void TapeFile::applyHeader(bool hasHeader)
{
    if (hasValue(u"DECSEP")) {
        m_owner.setDecimalSeparator(m_header[u"DECSEP"].front());
    }
    if (hasValue(u"THOUSEP")) {
        m_owner.setThousandsSeparator(m_header[u"THOUSEP"].front());
    }
    if (hasValue(u"DECIMALS")) {
        const std::int32_t decimals = integerValue(m_header[u"DECIMALS"]);
        if (decimals >= 0) {
            m_owner.setDecimals(decimals);
        }
    }
    if (hasHeader) {
        const auto number = [this](const std::u16string &key) {
            const auto it = m_header.find(key);
            return it == m_header.end() ? 0 : integerValue(it->second);
        };
        m_owner.setInputStyle(number(u"TXTSTYLE") == 1 ? InputStyle::FixedDecimals : InputStyle::Standard, false);
        const std::int32_t mode = number(u"TXTMODE");
        m_owner.setTextMode(mode == 1   ? TextMode::TextEditor
                            : mode == 2 ? TextMode::DesktopCalculator
                                        : TextMode::Calculator);
    }
}

std::u16string TapeFile::variableInfo() const
{
    std::u16string info;
    for (const auto &[key, variable] : m_owner.variables()) {
        info += variable->name + u"(" + decimalText(variable->shortcutSlot) + u"," + std::u16string(variable->operatorText()) + u")";
    }
    return info;
}

bool TapeFile::isFileRead(const std::string &path) const
{
    if (m_readInode == 0) {
        return !m_path.empty() && path == m_path;
    }
    struct stat info {
    };
    return ::stat(path.c_str(), &info) == 0 && static_cast<std::uint64_t>(info.st_dev) == m_readDevice &&
           static_cast<std::uint64_t>(info.st_ino) == m_readInode;
}

bool TapeFile::write(std::u16string_view uuid, const std::string &path, bool replaceLossy)
{
    setError(FileError::None, {});
    if (m_lossy && !replaceLossy && isFileRead(path)) {
        return setError(FileError::LossyText,
                        path + " holds bytes that are not valid text (they are shown as \xEF\xBF\xBD); saving over it "
                               "would replace them for good. Save it under another name, or save anyway if that "
                               "is what you want");
    }
    QRBZeruSTLOutputStream stream(path);
    if (!stream.good()) {
        return setError(stream.errorKind(), stream.error());
    }
    if (m_kind == FileKind::Native) {
        m_lineSeparator = u"\n";
    }
    // The header, then the lines, in one string: a large tape is copied as few times as possible.
    std::u16string all;
    if (m_kind == FileKind::Native) {
        const TapeSettings &s = m_owner.settings();
        m_header[u"CFGVER"] = u"1";
        if (!hasValue(u"UUID") && !uuid.empty()) {
            m_header[u"UUID"] = std::u16string(uuid);
        }
        m_header[u"DECSEP"] = std::u16string(1, s.decimalSeparator);
        m_header[u"THOUSEP"] = std::u16string(1, s.thousandsSeparator);
        m_header[u"EXTSYN"] = m_owner.variables().empty() ? u"0" : u"1";
        m_header[u"TXTMODE"] = decimalText(static_cast<std::int32_t>(s.textMode));
        m_header[u"TXTSTYLE"] = decimalText(static_cast<std::int32_t>(s.inputStyle));
        m_header[u"CARETLINE"] = decimalText(m_owner.caretLine());
        m_header[u"CARETLINEOFFSET"] = decimalText(m_owner.caretLineOffset());
        m_header[u"VARINFO"] = variableInfo();
        m_header[u"DECIMALS"] = decimalText(s.decimals);
        all += HeaderStart;
        all += u'\n';
        for (const auto &[key, value] : m_header) {
            all += key;
            all += u'=';
            all += value;
            all += u'\n';
        }
        all += HeaderEnd;
        all += u'\n';
    }
    m_owner.appendText(all, m_lineSeparator);
    // A file must read back as the text it was written from.
    if (m_encoding == TextEncoding::Ansi && (!fitsAnsi(all) || readsAsUtf8(encodeAnsi(all)))) {
        // Rather than '?' for what the code page cannot hold, or bytes that would be taken for UTF-8,
        // the file becomes UTF-8.
        m_encoding = TextEncoding::Utf8;
    }
    if (m_encoding == TextEncoding::Utf8 && !all.empty() && all.front() == u'\uFEFF') {
        m_encoding = TextEncoding::Utf8WithMark; // else the text's first character would pass for a mark
    }
    std::string bytes;
    switch (m_encoding) {
    case TextEncoding::Utf16LittleEndian:
        bytes = "\xFF\xFE" + encodeUtf16(all, false);
        break;
    case TextEncoding::Utf16BigEndian:
        bytes = "\xFE\xFF" + encodeUtf16(all, true);
        break;
    case TextEncoding::Utf8WithMark:
        bytes = "\xEF\xBB\xBF";
        appendUtf8(bytes, all);
        break;
    case TextEncoding::Utf8:
        appendUtf8(bytes, all);
        break;
    case TextEncoding::Ansi:
        bytes = encodeAnsi(all);
        break;
    }
    stream.write(bytes.data(), bytes.size());
    if (!stream.commit()) {
        return setError(stream.errorKind(), stream.error());
    }
    m_lossy = false;
    return true;
}

bool TapeFile::saveAs(std::u16string_view uuid, const std::string &path, bool replaceLossy)
{
    // A save that fails leaves the file object as it was, so the next save still goes to the old file
    // in its old form.
    const FileKind oldKind = m_kind;
    const TextEncoding oldEncoding = m_encoding;
    const Header oldHeader = m_header;
    const FileKind kind = kindForPath(path);
    if (kind != m_kind) {
        m_kind = kind;
        m_encoding = encodingForKind(kind);
        if (kind != FileKind::Native) {
            m_header.clear();
        }
    }
    m_header.erase(u"UUID");
    if (!write(uuid, path, replaceLossy)) {
        m_kind = oldKind;
        m_encoding = oldEncoding;
        m_header = oldHeader;
        return false;
    }
    m_path = path;
    return true;
}

bool TapeFile::saveToCurrentPath(bool replaceLossy)
{
    if (m_path.empty()) {
        return setError(FileError::NotFound, "the document has no file yet");
    }
    return write(u"", m_path, replaceLossy);
}

std::u16string newFileIdentifier()
{
    static std::random_device device;
    static std::mt19937_64 generator(
        (std::uint64_t{device()} << 32) ^ device() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::u16string id;
    for (int half = 0; half < 2; ++half) {
        std::uint64_t bits = generator();
        if (half == 0) {
            bits = (bits & ~0xF000ULL) | 0x4000ULL; // a version 4 (random) identifier
        } else {
            bits = (bits & ~(0xC000000000000000ULL)) | 0x8000000000000000ULL;
        }
        for (int i = 15; i >= 0; --i) {
            id.push_back(u"0123456789ABCDEF"[(bits >> (i * 4)) & 0xF]);
        }
    }
    return id;
}

} // namespace tallix
