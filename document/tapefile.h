// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/outputstream.h"
#include "document/textencoding.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tallix {

class TapeCalculator;

/// What kind of file a document is stored in.
enum class FileKind : std::int32_t {
    Native = 0,    // ".tlx", or any file beginning with the header: header written and read, calculated
    Sibling = 1,   // ".nwd": a Numwise config line is read, nothing is written; calculated
    Ant = 2,       // ".ant": no header; calculated
    PlainText = 3, // anything else: no header, not calculated
};

/// The file of a document: its path, header, encoding, kind and line separator, so that saving writes
/// it back in the form in which it was read.
class TapeFile
{
public:
    using Header = std::map<std::u16string, std::u16string>;

    /// The largest file that is opened: 64 MiB. An open tape holds about 250 bytes a line (up to 460
    /// with variables; bench/README.md), so that typical tapes of up to 64 MiB open in about 1 GB.
    static constexpr std::int64_t MaxFileBytes = std::int64_t{64} << 20;
    /// The most lines a file opened may have: four million, about 1 to 1.8 GB once open, however short
    /// its lines are (a file of 64 MiB of empty lines would otherwise need some 14 GB).
    static constexpr std::int32_t MaxLines = 4'000'000;

    explicit TapeFile(TapeCalculator &owner) : m_owner(owner) {}

    /// Reads and decodes a file into text, detecting encoding, line separator and kind; takes a native
    /// header or Numwise config line off and applies its settings to the owner. False, with the reason
    /// in lastError() and lastErrorKind(), when the file cannot be read (missing, a folder, not readable,
    /// not a regular file unless acceptOnlyFiles(false)) or is larger than MaxFileBytes or MaxLines;
    /// then nothing else changes. It never waits for a pipe or a device unless told to read those.
    bool read(const std::string &path, std::u16string &text);
    /// With false, read() also reads what a pipe, a device or a socket gives (the command-line tool);
    /// by default only regular files (or links to them) are read.
    void acceptOnlyFiles(bool on) { m_filesOnly = on; }
    /// Reads everything an open descriptor gives (a file, a pipe, a terminal), at most MaxFileBytes;
    /// `name` names it in messages. False with lastError() set when it cannot be read or holds more.
    bool readBytes(int fd, const std::string &name, std::string &bytes);
    /// As read, for bytes already in memory; the path only names them (kind by extension). False when
    /// they are more than MaxFileBytes or MaxLines (then nothing changes).
    bool decode(std::string_view bytes, const std::string &path, std::u16string &text);
    /// Writes the owner's document to path in the current kind and encoding (the UUID is set when the
    /// header has none and uuid is not empty). False when it could not be written; the old file stays.
    /// The file a lossy read came from is only replaced with replaceLossy (the user agreed).
    bool write(std::u16string_view uuid, const std::string &path, bool replaceLossy = false);
    /// Kind and encoding from the new path, the UUID renewed; remembers the path on success.
    bool saveAs(std::u16string_view uuid, const std::string &path, bool replaceLossy = false);
    /// Writes to the remembered path; refused with FileError::LossyText after a lossy read unless
    /// replaceLossy (ask the user first).
    bool saveToCurrentPath(bool replaceLossy = false);
    /// Forgets path and header.
    void reset();
    bool hasValue(const std::u16string &key) const;
    /// The header's value; an absent key is created empty.
    std::u16string value(const std::u16string &key);

    const Header &header() const { return m_header; }
    const std::string &path() const { return m_path; }
    void setPath(const std::string &path) { m_path = path; }
    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(TextEncoding encoding) { m_encoding = encoding; }
    FileKind kind() const { return m_kind; }
    void setKind(FileKind kind) { m_kind = kind; }
    const std::u16string &lineSeparator() const { return m_lineSeparator; }
    /// The line break written between lines: "\n", "\r\n", "\r" or "\n\r" (anything else is ignored).
    void setLineSeparator(std::u16string_view separator)
    {
        if (separator == u"\n" || separator == u"\r\n" || separator == u"\r" || separator == u"\n\r") {
            m_lineSeparator = separator;
        }
    }
    /// The last file read had bytes that could not be decoded exactly (invalid UTF-8 after a UTF-8
    /// byte order mark, shown as U+FFFD); saving over it would replace them, so only a save the user
    /// asks for does (replaceLossy).
    bool lossy() const { return m_lossy; }
    /// Why the last read or write failed, in words that name the file; empty after a success.
    const std::string &lastError() const { return m_lastError; }
    /// The kind of the last failure, for the application to choose what to offer (FileError::LossyText:
    /// ask whether to save anyway).
    FileError lastErrorKind() const { return m_lastErrorKind; }

    /// The kind a path's extension stands for.
    static FileKind kindForPath(const std::string &path);
    /// The encoding a new file of a kind is written in.
    static TextEncoding encodingForKind(FileKind kind);
    /// A header value read as an integer: low bytes, leading blanks, a sign, digits; 0 without digits.
    static std::int32_t integerValue(std::u16string_view value);

private:
    friend class TapeCalculator;
    bool setError(FileError kind, std::string message);
    bool isFileRead(const std::string &path) const;
    void takeHeaderOff(std::u16string &text);
    void takeConfigLineOff(std::u16string &text);
    void applyHeader(bool hasHeader);
    std::u16string variableInfo() const;

    TapeCalculator &m_owner; // not owned: the document whose settings and lines are read and written
    Header m_header;
    std::string m_path;
    TextEncoding m_encoding = TextEncoding::Utf8WithMark;
    FileKind m_kind = FileKind::Native;
    std::u16string m_lineSeparator = u"\n";
    bool m_lossy = false;
    bool m_filesOnly = true;
    // The file last read, to know it again behind another name (device and inode; 0 when none).
    std::uint64_t m_readDevice = 0;
    std::uint64_t m_readInode = 0;
    std::string m_lastError;
    FileError m_lastErrorKind = FileError::None;
};

/// A new file identifier: 32 upper-case hexadecimal digits.
std::u16string newFileIdentifier();

} // namespace tallix
