// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace tallix::Paths {

namespace {

// An absolute path of a folder that exists and that this user may write into.
bool usableFolder(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !QFileInfo(path).isDir()) {
        return false;
    }
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

// A real folder (not a link to one) that belongs to this user and is closed to everybody else.
bool isPrivateFolder(const QByteArray &native)
{
    struct stat info {
    };
    return ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 077) == 0;
}

// Creates the folder with mode 0700 when it is missing and closes a folder of this user that others
// could enter; false when it cannot be made private (it belongs to somebody else, or is no folder).
bool makePrivateFolder(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info {
    };
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        return false;
    }
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        return false;
    }
    return isPrivateFolder(native);
}

} // namespace

QString temporaryFolder()
{
    // $TMPDIR may name a folder that is gone or a relative path: then /tmp, and failing that the
    // user's own runtime folder. Never a relative path, which would put files where the program was
    // started, or an empty one, which would put them at the root.
    const QString fromEnvironment = QFile::decodeName(qgetenv("TMPDIR"));
    if (usableFolder(fromEnvironment)) {
        return QDir::cleanPath(fromEnvironment);
    }
    const QString shared = QStringLiteral("/tmp");
    if (usableFolder(shared)) {
        return shared;
    }
    const QString own = runtimeFolder();
    return usableFolder(own) ? QDir::cleanPath(own) : QString();
}

QString applicationDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString runtimeFolder()
{
    const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!given.isEmpty() && QDir::isAbsolutePath(given) && isPrivateFolder(QFile::encodeName(given))) {
        return QDir::cleanPath(given);
    }
    // No runtime folder, or one that others could enter or that belongs to somebody else: a folder of
    // this user's own in the cache folder stands in, never the working folder or the shared /tmp.
    const QString fallback = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                                 .filePath(QStringLiteral("tallix-runtime"));
    return QDir::isAbsolutePath(fallback) && makePrivateFolder(fallback) ? fallback : QString();
}

QString configurationHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace tallix::Paths
