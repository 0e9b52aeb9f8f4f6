// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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
    // Qt makes sure the folder exists, belongs to the user and is closed to others (0700).
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString configurationHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace tallix::Paths
