// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace tallix::Paths {

QString temporaryFolder()
{
    return QDir::tempPath();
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
