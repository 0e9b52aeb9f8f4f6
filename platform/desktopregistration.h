// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tallix {

/// Makes Tallix known to the desktop, so that ".tlx" files open in it and it can be started by name: the
/// shared-mime-info type "application/x-tallix" for "*.tlx" (and files beginning with the Tallix header),
/// the launcher "tallix.desktop" that opens files of that type, and the icons of both. Installed per user
/// into the user's data folder, or for everyone (as the administrator) into the first system data
/// folder; the desktop's databases are brought up to date with their tools where these are installed.
class DesktopRegistration
{
public:
    /// An icon at one size (square): PNG bytes, or SVG bytes when the size is 0 (scalable).
    struct Icon {
        int size = 0;
        QByteArray bytes;
    };

    /// The MIME type and the launcher's file name.
    static inline const QString MimeType = QStringLiteral("application/x-tallix");
    static inline const QString DesktopFileName = QStringLiteral("tallix.desktop");

    /// Registers with the data folder of the user, or of the system when systemWide.
    explicit DesktopRegistration(bool systemWide);
    /// Registers with this data folder (tests).
    explicit DesktopRegistration(const QString &dataFolder, bool systemWide = false);

    /// The data folder: $XDG_DATA_HOME (~/.local/share) for a user, the first folder of $XDG_DATA_DIRS
    /// (/usr/local/share) for the system.
    static QString dataFolder(bool systemWide);
    QString folder() const { return m_folder; }

    /// Writes the type, the launcher for `executable` and the icons, then updates the databases. False,
    /// with the reason in lastError(), when a file could not be written.
    bool registerShell(const QString &executable, const QList<Icon> &appIcons, const QList<Icon> &documentIcons);
    /// Writes the same files without updating the databases. An installation's launcher names the
    /// program found on the PATH and is not marked as registered (`registered` false).
    bool writeFiles(const QString &executable, const QList<Icon> &appIcons, const QList<Icon> &documentIcons,
                    bool registered);
    /// Removes what registerShell wrote (a launcher not written by Tallix stays) and updates the databases.
    bool unregisterShell();
    QString lastError() const { return m_error; }

    /// The text of the launcher for an executable. A registered launcher is marked as written by Tallix,
    /// so that unregisterShell may remove it; an installed one (a package's) is not.
    static QString desktopEntry(const QString &executable, bool registered = true);
    /// The text of the MIME type definition.
    static QByteArray mimeDefinition();
    /// An argument of a launcher's Exec line, quoted as the desktop entry rules ask.
    static QString quoteExecArgument(const QString &argument);

    /// The files registerShell writes, relative to the data folder.
    static QStringList writtenFiles(const QList<Icon> &appIcons, const QList<Icon> &documentIcons);

private:
    bool writeFile(const QString &relative, const QByteArray &bytes);
    void updateDatabases();
    bool fail(const QString &message);

    QString m_folder;
    bool m_systemWide = false;
    QString m_error;
};

} // namespace tallix
