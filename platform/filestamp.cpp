// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/filestamp.h"

#include <QFile>

#include <sys/stat.h>

namespace tallix {

FileStamp FileStamp::of(const QString &path)
{
    FileStamp stamp;
    struct stat info {
    };
    // An empty path or any stat failure (missing file, no permission, broken link) returns the
    // default stamp with exists false and every number zero, so two missing files compare equal.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return stamp;
    }
    stamp.exists = true;
    stamp.isFile = S_ISREG(info.st_mode);
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    // For example, a time 1.5 seconds after 1970 gives 1'500'000'000.
    stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return stamp;
}

} // namespace tallix
