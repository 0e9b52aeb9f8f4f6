// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/outputstream.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace tallix {

namespace {

// A file name that fits, with its prefix and suffix, into the 255 bytes a name may have.
constexpr std::size_t NamePartLimit = 200;

std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The hidden name of a new file for a target, without its six random characters.
std::string temporaryPrefix(const std::string &name)
{
    return "." + name.substr(0, NamePartLimit) + ".tallix-";
}

// Follows symbolic links from path to the file they finally name, which need not exist yet (a link to
// a document not yet written); false with errno set on a loop or an unreadable link.
bool followLinks(const std::string &path, std::string &target)
{
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {
        };
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return true;
        }
        std::string link(256, '\0');
        for (;;) {
            const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
            if (n < 0) {
                return false;
            }
            if (static_cast<std::size_t>(n) < link.size()) {
                link.resize(static_cast<std::size_t>(n));
                break;
            }
            link.resize(link.size() * 2);
        }
        target = !link.empty() && link.front() == '/' ? link : folderOf(target) + "/" + link;
    }
    errno = ELOOP;
    return false;
}

// Removes the new files that saves of this target left behind when they were interrupted. A save
// holds a lock on its new file while it runs, and the system drops the lock when the program ends
// in whatever way, so a file that can be locked belongs to no running save.
void removeStaleTemporaries(const std::string &folder, const std::string &name)
{
    const std::string prefix = temporaryPrefix(name);
    DIR *dir = ::opendir(folder.c_str());
    if (!dir) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    std::vector<std::string> stale;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (candidate.size() != prefix.size() + 6 || candidate.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const int fd = ::openat(dirFd, candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        struct stat info {
        };
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(dirFd, candidate.c_str(), 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

bool writeAllAt(int fd, const char *bytes, std::size_t count, off_t offset)
{
    while (count > 0) {
        const ssize_t written = ::pwrite(fd, bytes, count, offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
        offset += written;
    }
    return true;
}

bool readAll(int fd, std::string &bytes)
{
    bytes.clear();
    char chunk[1 << 16];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, offset);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return true;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
        offset += n;
    }
}

// The value of an extended attribute, from a path or (fd >= 0) an open file; false when it has none.
bool attributeValue(const std::string &path, int fd, const char *name, std::string &value)
{
    for (;;) {
        const ssize_t size = fd >= 0 ? ::fgetxattr(fd, name, nullptr, 0) : ::getxattr(path.c_str(), name, nullptr, 0);
        if (size < 0) {
            return false;
        }
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = fd >= 0 ? ::fgetxattr(fd, name, value.data(), value.size())
                                    : ::getxattr(path.c_str(), name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) {
            return false; // else it grew meanwhile: ask again
        }
    }
}

// Gives the open file every extended attribute of the file at path (user attributes, access control
// lists, security labels); false when one of them cannot be read or set.
bool copyExtendedAttributes(const std::string &path, int fd)
{
    std::string names;
    for (;;) {
        const ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
        if (size < 0) {
            return errno == ENOTSUP || errno == ENOSYS; // a file system without them: nothing to carry
        }
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::listxattr(path.c_str(), names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
    std::string value;
    std::string present;
    for (std::size_t at = 0; at < names.size();) {
        const char *name = names.c_str() + at;
        at += std::strlen(name) + 1;
        if (!attributeValue(path, -1, name, value)) {
            if (errno == ENODATA) {
                continue; // removed since it was listed
            }
            return false;
        }
        // A new file may already carry the same value (a security label given by its folder).
        if (attributeValue({}, fd, name, present) && present == value) {
            continue;
        }
        if (::fsetxattr(fd, name, value.data(), value.size(), 0) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

FileError fileErrorFor(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileError::NotFound;
    case EISDIR:
        return FileError::IsFolder;
    case EACCES:
    case EPERM:
        return FileError::NoPermission;
    case EROFS:
        return FileError::ReadOnly;
    default:
        return FileError::Other;
    }
}

QRBZeruSTLOutputStream::QRBZeruSTLOutputStream(const std::string &path)
{
    if (!followLinks(path, m_target)) {
        failWithErrno("cannot follow the link " + path);
        return;
    }
    m_folder = folderOf(m_target);
    examineTarget();
    if (!m_good) {
        return;
    }
    removeStaleTemporaries(m_folder, fileNameOf(m_target));
    createTemporary();
    if (!m_good || m_inPlace) {
        return;
    }
    if (m_exists) {
        carryOverAttributes();
        return;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(m_fd, 0666 & ~mask) != 0) {
        failWithErrno("cannot set the permissions of " + m_target);
    }
}

QRBZeruSTLOutputStream::~QRBZeruSTLOutputStream()
{
    dropTemporary();
}

void QRBZeruSTLOutputStream::dropTemporary()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

void QRBZeruSTLOutputStream::fail(FileError kind, const std::string &what)
{
    if (m_good) {
        m_error = what;
        m_errorKind = kind;
    }
    m_good = false;
}

void QRBZeruSTLOutputStream::failWithErrno(const std::string &what)
{
    const int error = errno;
    fail(fileErrorFor(error), what + ": " + std::strerror(error));
}

void QRBZeruSTLOutputStream::examineTarget()
{
    struct stat info {
    };
    if (::stat(m_target.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            failWithErrno("cannot write " + m_target);
        }
        return; // a new file
    }
    if (S_ISDIR(info.st_mode)) {
        fail(FileError::IsFolder, m_target + " is a folder, not a file");
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        fail(FileError::Other, m_target + " is not a regular file");
        return;
    }
    m_exists = true;
    m_owner = info.st_uid;
    m_group = info.st_gid;
    m_mode = info.st_mode & 07777;
    // A file nobody may write was made read-only on purpose: not even the administrator, whom the
    // system would let write it, replaces it unasked.
    if ((info.st_mode & 0222) == 0) {
        fail(FileError::ReadOnly, m_target + " is read-only (nobody has permission to write it)");
        return;
    }
    if (::faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        fail(fileErrorFor(error),
             error == EROFS ? m_target + " is on a read-only file system"
                            : "you do not have permission to write " + m_target + " (" + std::strerror(error) + ")");
        return;
    }
    if (info.st_nlink > 1) {
        m_inPlace = true; // replacing it would split it from its other names
    }
}

void QRBZeruSTLOutputStream::createTemporary()
{
    std::string pattern = (m_folder == "/" ? "" : m_folder) + "/" + temporaryPrefix(fileNameOf(m_target)) + "XXXXXX";
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd >= 0) {
        m_temporary = pattern;
        ::flock(m_fd, LOCK_EX | LOCK_NB); // marks it as in use (see removeStaleTemporaries)
        return;
    }
    const int error = errno;
    if (m_exists && (error == EACCES || error == EPERM)) {
        // The folder takes no new file, but the file itself may be written: it is written in place,
        // as editors do.
        m_inPlace = true;
        keepAsideElsewhere();
        return;
    }
    fail(fileErrorFor(error), "cannot create a file in " + m_folder + ": " + std::strerror(error));
}

void QRBZeruSTLOutputStream::keepAsideElsewhere()
{
    std::error_code ec;
    const std::string folder = std::filesystem::temp_directory_path(ec).string();
    if (ec) {
        return; // kept in memory
    }
    std::string pattern = folder + "/tallix-" + fileNameOf(m_target).substr(0, NamePartLimit) + "-XXXXXX";
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd >= 0) {
        m_temporary = pattern;
        ::flock(m_fd, LOCK_EX | LOCK_NB);
    }
}

void QRBZeruSTLOutputStream::carryOverAttributes()
{
    if (m_inPlace) {
        return; // the target keeps its own
    }
    struct stat created {
    };
    if (::fstat(m_fd, &created) != 0) {
        failWithErrno("cannot write " + m_target);
        return;
    }
    // The new file belongs to whoever saves; only when it can be given the target's owner and group
    // may it replace the target. Otherwise the target is written in place and keeps them.
    if ((created.st_uid != m_owner || created.st_gid != m_group) && ::fchown(m_fd, m_owner, m_group) != 0) {
        m_inPlace = true;
        return;
    }
    if (::fchmod(m_fd, m_mode) != 0) {
        failWithErrno("cannot set the permissions of " + m_target);
        return;
    }
    if (!copyExtendedAttributes(m_target, m_fd)) {
        m_inPlace = true;
    }
}

void QRBZeruSTLOutputStream::write(const char *bytes, std::size_t count)
{
    if (m_good && m_fd < 0) {
        m_buffer.append(bytes, count);
        return;
    }
    while (m_good && count > 0) {
        const ssize_t written = ::write(m_fd, bytes, count);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            failWithErrno("cannot write " + m_target);
            return;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

void QRBZeruSTLOutputStream::flush()
{
    if (m_good && m_fd >= 0 && ::fsync(m_fd) != 0) {
        failWithErrno("cannot write " + m_target + " to the disk");
    }
}

bool QRBZeruSTLOutputStream::commit()
{
    if (!m_good || m_committed) {
        return m_good && m_committed;
    }
    return m_inPlace ? commitInPlace() : commitByRename();
}

bool QRBZeruSTLOutputStream::commitByRename()
{
    flush();
    if (!m_good) {
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        failWithErrno("cannot finish writing " + m_target);
        return false;
    }
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        failWithErrno("cannot replace " + m_target);
        return false;
    }
    m_temporary.clear();
    m_committed = true;
    // The rename itself is made durable by syncing the folder.
    const int dir = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool QRBZeruSTLOutputStream::commitInPlace()
{
    flush(); // the new content is safe on the disk before the target is touched
    if (!m_good) {
        return false;
    }
    bool oldKept = true;
    int out = ::open(m_target.c_str(), O_RDWR | O_CLOEXEC);
    if (out < 0 && errno == EACCES) {
        out = ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC); // writable, not readable: no way back
        oldKept = false;
    }
    if (out < 0) {
        failWithErrno("cannot write " + m_target);
        return false;
    }
    // The old content is held to be put back should the write fail (a file far larger than any
    // tape, chosen as the target of Save As, is written without that net rather than fill memory).
    constexpr off_t LargestKept = off_t{256} << 20;
    struct stat info {
    };
    std::string old;
    oldKept = oldKept && ::fstat(out, &info) == 0 && info.st_size <= LargestKept && readAll(out, old);

    // The new bytes go over the old ones from the start; the file is cut to their length at the end.
    bool written = true;
    off_t size = 0;
    if (m_fd >= 0) {
        std::string chunk;
        chunk.resize(1 << 20);
        for (;;) {
            const ssize_t n = ::pread(m_fd, chunk.data(), chunk.size(), size);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                written = n == 0;
                break;
            }
            if (!writeAllAt(out, chunk.data(), static_cast<std::size_t>(n), size)) {
                written = false;
                break;
            }
            size += n;
        }
    } else {
        written = writeAllAt(out, m_buffer.data(), m_buffer.size(), 0);
        size = static_cast<off_t>(m_buffer.size());
    }
    written = written && ::ftruncate(out, size) == 0 && ::fsync(out) == 0;
    if (!written) {
        const int error = errno;
        const bool restored = oldKept && writeAllAt(out, old.data(), old.size(), 0) &&
                              ::ftruncate(out, static_cast<off_t>(old.size())) == 0 && ::fsync(out) == 0;
        ::close(out);
        std::string what = "cannot write " + m_target + ": " + std::strerror(error);
        if (restored) {
            what += "; its previous content was put back";
        } else if (!m_temporary.empty()) {
            what += "; the new content is kept in " + m_temporary;
            ::close(m_fd);
            m_fd = -1;
            m_temporary.clear(); // kept for the user
        }
        fail(fileErrorFor(error), what);
        return false;
    }
    if (::close(out) != 0) {
        failWithErrno("cannot finish writing " + m_target);
        return false;
    }
    m_committed = true;
    dropTemporary();
    return true;
}

} // namespace tallix
