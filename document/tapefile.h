// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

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

/// Where a document's bytes go: written, flushed, and checked.
class QRBZeruAbstractOutputStream
{
public:
    virtual ~QRBZeruAbstractOutputStream() = default;
    virtual void write(const char *bytes, std::size_t count) = 0;
    virtual void flush() = 0;
    virtual bool good() const = 0;
};

/// Writes a file safely: the bytes go to a new file in the same folder, which replaces the target only
/// when everything was written and synced (commit). Until then, and when anything fails, the previous
/// file stays whole. The target keeps its permissions; a symbolic link keeps pointing at its file.
class QRBZeruSTLOutputStream final : public QRBZeruAbstractOutputStream
{
public:
    explicit QRBZeruSTLOutputStream(const std::string &path);
    ~QRBZeruSTLOutputStream() override;
    QRBZeruSTLOutputStream(const QRBZeruSTLOutputStream &) = delete;
    QRBZeruSTLOutputStream &operator=(const QRBZeruSTLOutputStream &) = delete;

    void write(const char *bytes, std::size_t count) override;
    void flush() override;
    bool good() const override { return m_good; }
    /// Syncs the new file and puts it in place of the target; false (and the target untouched) on failure.
    bool commit();
    /// Why the stream failed, for messages.
    const std::string &error() const { return m_error; }

private:
    void fail(const std::string &what);

    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    bool m_good = true;
    bool m_committed = false;
    std::string m_error;
};

/// The file of a document: its path, header, encoding, kind and line separator, so that saving writes
/// it back in the form in which it was read.
class TapeFile
{
public:
    using Header = std::map<std::u16string, std::u16string>;

    explicit TapeFile(TapeCalculator &owner) : m_owner(owner) {}

    /// Reads and decodes a file into text, detecting encoding, line separator and kind; takes a native
    /// header or Numwise config line off and applies its settings to the owner. False when the file
    /// cannot be read.
    bool read(const std::string &path, std::u16string &text);
    /// As read, for bytes already in memory; the path only names them (kind by extension).
    void decode(std::string_view bytes, const std::string &path, std::u16string &text);
    /// Writes the owner's document to path in the current kind and encoding (the UUID is set when the
    /// header has none and uuid is not empty). False when it could not be written; the old file stays.
    bool write(std::u16string_view uuid, const std::string &path);
    /// Kind and encoding from the new path, the UUID renewed; remembers the path on success.
    bool saveAs(std::u16string_view uuid, const std::string &path);
    bool saveToCurrentPath();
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
    /// The last file read had bytes that could not be decoded exactly (invalid UTF-8 after a UTF-8
    /// byte order mark); saving it would replace them, so only a save the user asks for should.
    bool lossy() const { return m_lossy; }
    /// Why the last write failed.
    const std::string &lastError() const { return m_lastError; }

    /// The kind a path's extension stands for.
    static FileKind kindForPath(const std::string &path);
    /// The encoding a new file of a kind is written in.
    static TextEncoding encodingForKind(FileKind kind);
    /// A header value read as an integer: low bytes, leading blanks, a sign, digits; 0 without digits.
    static std::int32_t integerValue(std::u16string_view value);

private:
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
    std::string m_lastError;
};

/// A new file identifier: 32 upper-case hexadecimal digits.
std::u16string newFileIdentifier();

} // namespace tallix
