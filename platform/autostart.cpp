// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/autostart.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tallix::Autostart {

namespace {

// Quoting of the Exec key of desktop entries: the path in double quotes, with '"', '`', '$' and '\'
// escaped, so that any folder name starts exactly this program.
QString quotedExec(const QString &path)
{
    QString quoted;
    for (QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
    }
    // The desktop entry format also reads backslashes in string values: they are doubled again.
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

} // namespace

QString entryPath()
{
    return QDir(Paths::configurationHome()).filePath(QStringLiteral("autostart/tallix.desktop"));
}

bool enable(const QString &executable, QString *error)
{
    const QString path = entryPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Tallix\n"
                                         "Comment=Adding machine with an editable paper tape\n"
                                         "Exec=%1\n"
                                         "Icon=tallix\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(quotedExec(executable));
    file.write(entry.toUtf8());
    if (!file.commit()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}

bool disable()
{
    QFile file(entryPath());
    return !file.exists() || file.remove();
}

bool isEnabled()
{
    return QFile::exists(entryPath());
}

} // namespace tallix::Autostart
