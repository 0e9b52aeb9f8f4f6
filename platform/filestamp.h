// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>

#include <cstdint>

namespace tallix {

/// What identifies one state of a file on the disk: which file it is (device and inode), its size
/// and its modification time to the nanosecond. Any write or replacement changes it; a change of its
/// permissions does not.
struct FileStamp {
    bool exists = false; // something is there (a file, a folder, ...)
    bool isFile = false; // it is a regular file (links are followed)
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // nanoseconds since 1970

    /// The stamp of what the path names now (links followed); exists is false when nothing is there.
    static FileStamp of(const QString &path);
    bool operator==(const FileStamp &) const = default;
};

} // namespace tallix
