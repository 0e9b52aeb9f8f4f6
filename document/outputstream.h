// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace tallix {

/// Why reading or writing a file failed; the message that goes with it says it in words.
enum class FileError : std::int32_t {
    None = 0,
    NotFound = 1,     // the file, or a folder on its path, does not exist
    IsFolder = 2,     // the path names a folder
    NoPermission = 3, // the user may not read or write it
    TooLarge = 4,     // more than TapeFile::MaxFileBytes bytes or TapeFile::MaxLines lines
    NewerVersion = 5, // a native file written by a newer version (CFGVER 2 or more)
    LossyText = 6,    // saving would replace bytes that could not be read as text (TapeFile::lossy)
    ReadOnly = 7,     // the file has no write permission for anybody, or is on a read-only file system
    Other = 8,        // anything else the system reports (a full disk, an input/output error, ...)
};

/// The kind of failure an errno value stands for.
FileError fileErrorFor(int error);

/// Where a document's bytes go: written, flushed, and checked.
class QRBZeruAbstractOutputStream
{
public:
    virtual ~QRBZeruAbstractOutputStream() = default;
    virtual void write(const char *bytes, std::size_t count) = 0;
    virtual void flush() = 0;
    virtual bool good() const = 0;
};

/// Writes a file safely. A symbolic link (even one whose file does not exist yet) is followed to its
/// file; a file the user may not write, or that has no write permission for anybody, is refused. The
/// bytes go to a new file in the same folder, which replaces the target only when everything was
/// written and synced (commit), carrying the target's owner, group, permissions and extended
/// attributes. When the new file cannot carry them, the target has several hard links, or the folder
/// takes no new file, the bytes are first kept aside (a synced file in the folder or the system's
/// temporary folder, else memory) and then written over the target in place; if that fails, the old
/// content is put back. Leftovers of an interrupted save of the same target are removed.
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
    /// Syncs the new content and puts it in place of the target; false (and the target as it was)
    /// on failure.
    bool commit();
    /// Why the stream failed, in words that name the file.
    const std::string &error() const { return m_error; }
    FileError errorKind() const { return m_errorKind; }
    /// The file the bytes go to, symbolic links followed.
    const std::string &target() const { return m_target; }
    /// The target is rewritten in place instead of replaced by a new file.
    bool inPlace() const { return m_inPlace; }

private:
    void fail(FileError kind, const std::string &what);
    void failWithErrno(const std::string &what);
    void examineTarget();
    void createTemporary();
    void carryOverAttributes();
    void keepAsideElsewhere();
    void dropTemporary();
    bool commitByRename();
    bool commitInPlace();

    std::string m_target;
    std::string m_folder;
    std::string m_temporary; // the new content, until it replaces the target or is copied over it
    std::string m_buffer;    // the new content when no file could hold it
    int m_fd = -1;
    bool m_exists = false;
    bool m_inPlace = false;
    bool m_good = true;
    bool m_committed = false;
    uid_t m_owner = 0;
    gid_t m_group = 0;
    mode_t m_mode = 0;
    std::string m_error;
    FileError m_errorKind = FileError::None;
};

} // namespace tallix
