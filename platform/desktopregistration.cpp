// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/desktopregistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace tallix {

namespace {

// These paths are relative to the data folder, and writtenFiles, writeFiles and unregisterShell
// all build their paths from them, so removal looks exactly where registration wrote.
const QString MimePackage = QStringLiteral("mime/packages/tallix.xml");
const QString Launcher = QStringLiteral("applications/tallix.desktop");
const QString AppIconName = QStringLiteral("tallix");
const QString DocumentIconName = QStringLiteral("application-x-tallix");
// A launcher with this line was written by Tallix and may be removed by it.
const QString Marker = QStringLiteral("X-Tallix-Registered=true");
// Sizes a later uninstall looks for, whatever sizes were installed (0: the scalable picture).
const QList<int> KnownIconSizes = {0, 16, 22, 24, 32, 48, 64, 96, 128, 256, 512};
// A database tool that does not finish is left behind rather than holding up the install.
constexpr int ToolTimeoutMs = 30000;

// Size 0 gives the scalable picture: a document icon of size 0 is
// icons/hicolor/scalable/mimetypes/application-x-tallix.svg, and an app icon of size 48 is
// icons/hicolor/48x48/apps/tallix.png.
QString iconPath(int size, bool document)
{
    const QString context = document ? QStringLiteral("mimetypes") : QStringLiteral("apps");
    const QString name = document ? DocumentIconName : AppIconName;
    if (size == 0) {
        return QStringLiteral("icons/hicolor/scalable/%1/%2.svg").arg(context, name);
    }
    // arg(size) fills both %1 markers, so 48 gives 48x48, and the second arg then fills %2 and %3
    // with the context and the name.
    return QStringLiteral("icons/hicolor/%1x%1/%2/%3.png").arg(size).arg(context, name);
}

// A value of type string in a desktop entry: backslashes and line breaks escaped.
QString escapeString(const QString &value)
{
    // Only backslash, newline and tab are rewritten, each as a two-character escape, so a\b
    // becomes a\\b and a line break cannot end the entry's line early.
    QString out;
    for (const QChar c : value) {
        if (c == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\t') {
            out += QStringLiteral("\\t");
        } else {
            out += c;
        }
    }
    return out;
}

// The tool is looked up on the PATH, and all three of its standard streams go to the null device,
// so it can neither wait for input nor block on a full pipe. The result is true only for a normal
// exit with code 0; a missing tool, a crash or a timeout gives false, and every caller here
// ignores it.
bool runTool(const QString &name, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        return false;
    }
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // When the tool does not finish in time, it is killed and given one more second to end before
    // the QProcess goes out of scope.
    if (!process.waitForFinished(ToolTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// The folder is fixed here, so a later change of XDG_DATA_HOME or XDG_DATA_DIRS does not move an
// existing object.
DesktopRegistration::DesktopRegistration(bool systemWide) : m_folder(dataFolder(systemWide)), m_systemWide(systemWide)
{}

DesktopRegistration::DesktopRegistration(const QString &dataFolder, bool systemWide)
    : m_folder(dataFolder), m_systemWide(systemWide)
{}

QString DesktopRegistration::dataFolder(bool systemWide)
{
    if (systemWide) {
        // The administrator's own software goes to the first system folder, /usr/local/share by default;
        // /usr/share belongs to the packages.
        const QStringList folders = qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts);
        // With XDG_DATA_DIRS=/opt/share:/usr/share the result is /opt/share. Empty entries from a
        // leading or doubled colon were skipped, so an unset or empty variable gives
        // /usr/local/share.
        return folders.isEmpty() ? QStringLiteral("/usr/local/share") : folders.first();
    }
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    // An XDG_DATA_HOME that is unset or relative is ignored, and ~/.local/share is used instead.
    return QDir::isAbsolutePath(home) ? home : QDir::homePath() + QStringLiteral("/.local/share");
}

QString DesktopRegistration::quoteExecArgument(const QString &argument)
{
    // The whole argument is wrapped in double quotes as soon as any one of these characters
    // appears in it. For example, /opt/my app/tallix becomes "/opt/my app/tallix" and /a$b becomes
    // "/a\$b".
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString out;
    bool quote = false;
    // This first pass settles whether to quote before anything is written, because the opening
    // quote has to come before the first character.
    for (const QChar c : argument) {
        quote = quote || reserved.contains(c);
    }
    if (quote) {
        out += u'"';
    }
    for (const QChar c : argument) {
        // Inside quotes only double quote, backtick, dollar and backslash take a backslash;
        // unquoted, no character is escaped.
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\')) {
            out += u'\\';
        }
        if (c == u'%') {
            out += u'%'; // a literal percent sign is written twice, or it would name a field code
        }
        out += c;
    }
    if (quote) {
        out += u'"';
    }
    return out;
}

// The executable is used twice. On Exec it is quoted first and then string-escaped, because a
// reader undoes the string escapes before it parses the quotes. On TryExec it is only
// string-escaped, as a plain path. %f is left for the launcher to fill with one file, and the
// marker line is appended only when registered.
QString DesktopRegistration::desktopEntry(const QString &executable, bool registered)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.4\n"
                          "Name=Tallix\n"
                          "GenericName=Adding Machine\n"
                          "Comment=Calculate on a paper tape that stays editable\n"
                          "Exec=%1 %f\n"
                          "TryExec=%2\n"
                          "Icon=tallix\n"
                          "Terminal=false\n"
                          "StartupNotify=true\n"
                          "StartupWMClass=tallix\n"
                          "Categories=Utility;Calculator;\n"
                          "Keywords=calculator;adding machine;tape;sum;\n"
                          "MimeType=%3;\n"
                          "%4")
        .arg(escapeString(quoteExecArgument(executable)), escapeString(executable), MimeType,
             registered ? Marker + u'\n' : QString());
}

// The type is recognised by the *.tlx glob or, for any other name, by the string
// <QRBCalculatorHeader> starting anywhere from byte 0 to byte 3.
QByteArray DesktopRegistration::mimeDefinition()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"application/x-tallix\">\n"
                             "    <comment>Tallix document</comment>\n"
                             "    <sub-class-of type=\"text/plain\"/>\n"
                             "    <icon name=\"application-x-tallix\"/>\n"
                             "    <glob pattern=\"*.tlx\"/>\n"
                             "    <magic priority=\"60\">\n"
                             "      <match type=\"string\" value=\"&lt;QRBCalculatorHeader&gt;\" offset=\"0:3\"/>\n"
                             "    </magic>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n");
}

// This follows writeFiles in both content and order: the MIME package, the launcher, then one path
// per app icon and per document icon. Only the icons' sizes matter here, not their bytes.
QStringList DesktopRegistration::writtenFiles(const QList<Icon> &appIcons, const QList<Icon> &documentIcons)
{
    QStringList files{MimePackage, Launcher};
    for (const Icon &icon : appIcons) {
        files << iconPath(icon.size, false);
    }
    for (const Icon &icon : documentIcons) {
        files << iconPath(icon.size, true);
    }
    return files;
}

// The message is kept for lastError and false is returned, so callers can end with return
// fail(...).
bool DesktopRegistration::fail(const QString &message)
{
    m_error = message;
    return false;
}

// Missing parent folders are created first. QSaveFile writes to a temporary file and renames it
// over the target on commit, so a reader never sees half a launcher or icon. With the direct-write
// fallback off, a folder that cannot hold the temporary file makes the write fail rather than
// overwrite the target in place.
bool DesktopRegistration::writeFile(const QString &relative, const QByteArray &bytes)
{
    const QString path = QDir(m_folder).filePath(relative);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return fail(QStringLiteral("Tallix could not create the folder %1. Check that you may write to %2.")
                        .arg(QFileInfo(path).absolutePath(), m_folder));
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // A short write counts as a failure, just like a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return fail(QStringLiteral("Tallix could not write %1: %2.").arg(path, file.errorString()));
    }
    // After the commit the file gets 0644 whatever the umask, so the desktop and, for a
    // system-wide install, other users can read it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

// The databases are updated only after every file was written. If a write fails, the files written
// before it stay and the tools are not run.
bool DesktopRegistration::registerShell(const QString &executable, const QList<Icon> &appIcons,
                                        const QList<Icon> &documentIcons)
{
    if (!writeFiles(executable, appIcons, documentIcons, true)) {
        return false;
    }
    updateDatabases();
    if (!m_systemWide) {
        // Tallix becomes the user's program for its documents (the system's choice stays the system's).
        runTool(QStringLiteral("xdg-mime"), {QStringLiteral("default"), DesktopFileName, MimeType});
    }
    return true;
}

// The previous error is cleared first. A path with any character below 0x20 is refused before a
// single file is written. After that, the files are written in the order of writtenFiles, and the
// first failure stops the rest.
bool DesktopRegistration::writeFiles(const QString &executable, const QList<Icon> &appIcons,
                                     const QList<Icon> &documentIcons, bool registered)
{
    m_error.clear();
    for (const QChar c : executable) {
        if (c.unicode() < 0x20) {
            return fail(QStringLiteral("The program's path %1 holds a control character; a launcher cannot name it.")
                            .arg(executable));
        }
    }
    if (!writeFile(MimePackage, mimeDefinition()) ||
        !writeFile(Launcher, desktopEntry(executable, registered).toUtf8())) {
        return false;
    }
    for (const Icon &icon : appIcons) {
        if (!writeFile(iconPath(icon.size, false), icon.bytes)) {
            return false;
        }
    }
    for (const Icon &icon : documentIcons) {
        if (!writeFile(iconPath(icon.size, true), icon.bytes)) {
            return false;
        }
    }
    return true;
}

// Every removal is attempted even after one fails, and a file that is already gone is not an
// error. ok stays false once any removal failed, and lastError holds the message of the last
// failure.
bool DesktopRegistration::unregisterShell()
{
    m_error.clear();
    const QDir folder(m_folder);
    bool ok = true;
    auto remove = [&](const QString &relative) {
        const QString path = folder.filePath(relative);
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            ok = fail(QStringLiteral("Tallix could not remove %1.").arg(path));
        }
    };
    remove(MimePackage);
    // The launcher is removed only when it can be read and contains the marker. One written with
    // registered false, or one that cannot be read, stays.
    QFile launcher(folder.filePath(Launcher));
    if (launcher.open(QIODevice::ReadOnly)) {
        const bool ours = QString::fromUtf8(launcher.readAll()).contains(Marker);
        launcher.close();
        if (ours) {
            remove(Launcher);
        }
    }
    // The installed sizes are not recorded, so both the app icon and the document icon are looked
    // for at every known size.
    for (const int size : KnownIconSizes) {
        remove(iconPath(size, false));
        remove(iconPath(size, true));
    }
    // The databases are updated even when some removal failed, so they match what is left on disk.
    updateDatabases();
    return ok;
}

// Each tool runs only when its folder exists in the data folder, so no tool is started for a tree
// that is absent. Results are ignored, so a missing tool leaves that database as it was without an
// error.
void DesktopRegistration::updateDatabases()
{
    const QDir folder(m_folder);
    if (folder.exists(QStringLiteral("mime/packages"))) {
        runTool(QStringLiteral("update-mime-database"), {folder.filePath(QStringLiteral("mime"))});
    }
    if (folder.exists(QStringLiteral("applications"))) {
        runTool(QStringLiteral("update-desktop-database"),
                {QStringLiteral("-q"), folder.filePath(QStringLiteral("applications"))});
    }
    if (folder.exists(QStringLiteral("icons/hicolor"))) {
        runTool(QStringLiteral("gtk-update-icon-cache"),
                {QStringLiteral("-f"), QStringLiteral("-t"), QStringLiteral("-q"),
                 folder.filePath(QStringLiteral("icons/hicolor"))});
    }
}

} // namespace tallix
