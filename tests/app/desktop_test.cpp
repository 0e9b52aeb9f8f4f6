// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// Registering Tallix with the desktop in a data folder of the test's own: the launcher's text, the
// files written and removed, and what the desktop's own tools make of them.
#include "platform/desktopregistration.h"
#include "resources/icons.h"
#include "tests/app/apptestutil.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tallix {
namespace {

// The same list serves as both the application's icons and the document type's icons in every call
// below. An entry of size 0 is the scalable picture, as the icon test further down reads it. The
// bytes only need to differ from one another, so that each written file can be matched to the icon
// it came from.
const QList<DesktopRegistration::Icon> Icons = {
    {16, QByteArray("png16")}, {48, QByteArray("png48")}, {0, QByteArray("<svg/>")}};

// Runs a tool with the data folder as the user's; its output, or nothing when it is not installed.
std::optional<QString> tool(const QString &program, const QStringList &args, const QString &dataHome)
{
    // When the program is not on the PATH, the function returns no value at all rather than an
    // empty string, so each caller skips its check instead of failing it.
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        return std::nullopt;
    }
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tools must read the launcher and MIME files this test wrote, so the user's data folder
    // is the test folder and the system folders are cut down to /usr/share.
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
    // xdg-mime asks gio for a file's type on this desktop (elsewhere "file", which knows no .tlx).
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    process.setProcessEnvironment(env);
    // Messages on stderr are merged into the returned text, so a validator's complaints show up in
    // it. An empty result therefore means the tool had nothing to say.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    // The wait is at most a minute. Whatever output has arrived by then is returned, whether or
    // not the tool has finished.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAll()).trimmed();
}

class DesktopTest : public ::testing::Test
{
protected:
    // Each test gets a fresh folder below the test home, and QTemporaryDir deletes it when the
    // fixture is destroyed.
    QTemporaryDir folder{test::homeFolder() + QStringLiteral("/data-XXXXXX")};
    QString path(const QString &relative) const { return folder.path() + u'/' + relative; }
};

TEST(DesktopEntry, ExecArgumentsAreQuotedAsTheDesktopEntryRulesSay)
{
    const struct {
        const char *argument;
        const char *quoted;
    } cases[] = {
        {"/usr/bin/tallix", "/usr/bin/tallix"},
        {"/opt/My Apps/tallix", "\"/opt/My Apps/tallix\""},
        {"/opt/it's/tallix", "\"/opt/it's/tallix\""},
        {"/opt/\"x\"/tallix", "\"/opt/\\\"x\\\"/tallix\""},
        {"/opt/$HOME/tallix", "\"/opt/\\$HOME/tallix\""},
        {"/opt/a`b`/tallix", "\"/opt/a\\`b\\`/tallix\""},
        {"/opt/back\\slash", "\"/opt/back\\\\slash\""},
        {"/opt/100%/tallix", "/opt/100%%/tallix"},
        {"/opt/a;b&c|d", "\"/opt/a;b&c|d\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(DesktopRegistration::quoteExecArgument(QString::fromUtf8(c.argument)), QString::fromUtf8(c.quoted));
    }
    // In the file the value's own backslashes are escaped once more.
    EXPECT_TRUE(DesktopRegistration::desktopEntry(QStringLiteral("/opt/back\\slash"))
                    .contains(QStringLiteral("Exec=\"/opt/back\\\\\\\\slash\" %f\n")));
}

TEST_F(DesktopTest, RegisteringWritesTheTypeTheLauncherAndTheIcons)
{
    // The space in "bin dir" forces the Exec line to quote the path, which the launcher check
    // below relies on.
    const QString executable = path(QStringLiteral("bin dir/tallix"));
    DesktopRegistration registration(folder.path());
    // The reason from lastError is printed only when registration fails.
    ASSERT_TRUE(registration.registerShell(executable, Icons, Icons)) << registration.lastError().toStdString();
    // writtenFiles gives paths relative to the data folder, and each one must exist after
    // registering.
    for (const QString &file : DesktopRegistration::writtenFiles(Icons, Icons)) {
        EXPECT_TRUE(QFileInfo::exists(path(file))) << file.toStdString();
    }
    // The application's icons go under apps/ as tallix.png. The document type's icons go under
    // mimetypes/, named after the MIME type with its slash replaced by a dash.
    EXPECT_EQ(test::readFile(path(QStringLiteral("icons/hicolor/48x48/apps/tallix.png"))), QByteArray("png48"));
    EXPECT_EQ(test::readFile(path(QStringLiteral("icons/hicolor/16x16/mimetypes/application-x-tallix.png"))),
              QByteArray("png16"));
    EXPECT_EQ(test::readFile(path(QStringLiteral("icons/hicolor/scalable/apps/tallix.svg"))), QByteArray("<svg/>"));
    const QString launcher = QString::fromUtf8(test::readFile(path(QStringLiteral("applications/tallix.desktop"))));
    EXPECT_TRUE(launcher.contains(QStringLiteral("\nMimeType=application/x-tallix;\n")));
    EXPECT_TRUE(launcher.contains(QStringLiteral("\nExec=\"%1\" %f\n").arg(executable)));

    // The validator prints nothing for a launcher that passes. Where desktop-file-validate is not
    // installed, this check is skipped.
    if (const auto report = tool(QStringLiteral("desktop-file-validate"),
                                 {path(QStringLiteral("applications/tallix.desktop"))}, folder.path())) {
        EXPECT_EQ(*report, QString());
    }
    // The desktop's database knows the type: a .tlx file is a Tallix document.
    const QString tape = path(QStringLiteral("Budget 2026.tlx"));
    // The document begins with a UTF-8 byte order mark and the header block a saved tape starts
    // with, so the file type can be judged from its content as well as from its .tlx ending.
    test::writeFile(tape, "\xEF\xBB\xBF<QRBCalculatorHeader>\nCFGVER=1\n</QRBCalculatorHeader>\n+ 1\n");
    // The checks below need a MIME database built by update-mime-database. Without that tool, the
    // test ends here rather than failing.
    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        GTEST_SKIP() << "shared-mime-info is not installed";
    }
    // This XML file appears only once update-mime-database has processed the registered type
    // package.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("mime/application/x-tallix.xml"))));
    if (const auto type = tool(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), tape},
                               folder.path())) {
        EXPECT_EQ(*type, QStringLiteral("application/x-tallix"));
    }
    // Asking for the default handler of the type must name the launcher that was just written.
    if (const auto handler =
            tool(QStringLiteral("xdg-mime"),
                 {QStringLiteral("query"), QStringLiteral("default"), DesktopRegistration::MimeType}, folder.path())) {
        EXPECT_EQ(*handler, DesktopRegistration::DesktopFileName);
    }
}

// writeFiles with false writes the same set of files as registering. However, as the checks below
// show, it leaves the registration mark out of the launcher and builds neither the MIME database
// nor mimeinfo.cache.
TEST_F(DesktopTest, AnInstallationsLauncherStartsTallixFromThePathAndIsNotMarkedAsRegistered)
{
    DesktopRegistration files(folder.path());
    ASSERT_TRUE(files.writeFiles(QStringLiteral("tallix"), Icons, Icons, false)) << files.lastError().toStdString();
    for (const QString &file : DesktopRegistration::writtenFiles(Icons, Icons)) {
        EXPECT_TRUE(QFileInfo::exists(path(file))) << file.toStdString();
    }
    const QString launcher = QString::fromUtf8(test::readFile(path(QStringLiteral("applications/tallix.desktop"))));
    // The command name is left bare for the PATH to resolve. TryExec lets the desktop hide the
    // launcher when no tallix is found on the PATH.
    EXPECT_TRUE(launcher.contains(QStringLiteral("\nExec=tallix %f\nTryExec=tallix\n")));
    EXPECT_FALSE(launcher.contains(QStringLiteral("X-Tallix-Registered")));
    // The MimeType line must be the launcher's last line.
    EXPECT_TRUE(launcher.endsWith(QStringLiteral("\nMimeType=application/x-tallix;\n")));
    // The package manager's triggers build the desktop's databases of an installation, not Tallix.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("mime/application"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("applications/mimeinfo.cache"))));

    // A later "-uninstall" leaves a launcher it did not register alone.
    ASSERT_TRUE(files.unregisterShell());
    // Unregistering still reports success even though it removes nothing here.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("applications/tallix.desktop"))));
}

TEST(DesktopIcons, EveryThemeSizeIsAPictureOfThatSizeAndTheScalableOneRenders)
{
    // Both icon sets are checked the same way: the program's own and the document type's.
    for (const IconId id : {IconId::Application, IconId::CalculatorDocument}) {
        SCOPED_TRACE(static_cast<unsigned>(id));
        QList<int> sizes;
        int scalable = 0;
        for (const DesktopRegistration::Icon &icon : desktopIcons(id)) {
            // Size 0 is the scalable SVG. It must parse and declare a 128 by 128 view box.
            if (icon.size == 0) {
                ++scalable;
                QSvgRenderer svg(icon.bytes);
                EXPECT_TRUE(svg.isValid());
                EXPECT_EQ(svg.viewBox().size(), QSize(128, 128));
                continue;
            }
            sizes << icon.size;
            // Bytes that are not a valid PNG give a null image of size 0 by 0, which fails the
            // size check.
            const QImage image = QImage::fromData(icon.bytes, "PNG");
            EXPECT_EQ(image.size(), QSize(icon.size, icon.size));
            // Drawn, not empty: the middle of every size is opaque.
            EXPECT_EQ(qAlpha(image.pixel(icon.size / 2, icon.size / 2)), 255) << icon.size;
        }
        // There must be exactly one scalable icon, and the fixed sizes must come in this ascending
        // order.
        EXPECT_EQ(scalable, 1);
        EXPECT_EQ(sizes, (QList<int>{16, 22, 24, 32, 48, 64, 128, 256}));
    }
}

TEST_F(DesktopTest, UnregisteringRemovesWhatWasWrittenAndNothingElse)
{
    DesktopRegistration registration(folder.path());
    ASSERT_TRUE(registration.registerShell(QStringLiteral("/usr/bin/tallix"), Icons, Icons));
    // A launcher belonging to some other program sits in the same folder, to show that
    // unregistering removes only Tallix's own files.
    test::writeFile(path(QStringLiteral("applications/other.desktop")), "[Desktop Entry]\n");
    ASSERT_TRUE(registration.unregisterShell());
    for (const QString &file : DesktopRegistration::writtenFiles(Icons, Icons)) {
        EXPECT_FALSE(QFileInfo::exists(path(file))) << file.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("applications/other.desktop"))));
    // A launcher of that name that Tallix did not write is not Tallix's to remove.
    test::writeFile(path(QStringLiteral("applications/tallix.desktop")), "[Desktop Entry]\nName=Packaged\n");
    // Unregistering a second time, after the written files are already gone, still succeeds.
    ASSERT_TRUE(registration.unregisterShell());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("applications/tallix.desktop"))));
    // The mime folder can survive if other types live in it. Only Tallix's package must be gone
    // from it.
    if (QFileInfo::exists(path(QStringLiteral("mime")))) {
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("mime/application/x-tallix.xml"))));
    }
}

TEST_F(DesktopTest, AFolderThatCannotBeWrittenIsNamedInTheReason)
{
    // A file where the data folder should be: no user, not even the administrator, can write below it.
    test::writeFile(path(QStringLiteral("blocked")), "a file");
    // Creating folders below a regular file fails for every user, so registration must fail and
    // name the folder it could not write.
    DesktopRegistration registration(path(QStringLiteral("blocked/share")));
    EXPECT_FALSE(registration.registerShell(QStringLiteral("/usr/bin/tallix"), Icons, Icons));
    EXPECT_TRUE(registration.lastError().contains(path(QStringLiteral("blocked/share"))))
        << registration.lastError().toStdString();
}

TEST(DesktopFolders, TheUserRegistersInTheDataHomeTheAdministratorInTheFirstSystemFolder)
{
    // The real variables are saved first so they can be put back at the end.
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", "/home/ada/.data");
    qputenv("XDG_DATA_DIRS", "/opt/share:/usr/share");
    EXPECT_EQ(DesktopRegistration::dataFolder(false), QStringLiteral("/home/ada/.data"));
    // The administrator's folder is the first entry of XDG_DATA_DIRS.
    EXPECT_EQ(DesktopRegistration::dataFolder(true), QStringLiteral("/opt/share"));
    qunsetenv("XDG_DATA_DIRS");
    // With XDG_DATA_DIRS unset, the answer is the first folder of the XDG default list
    // "/usr/local/share:/usr/share".
    EXPECT_EQ(DesktopRegistration::dataFolder(true), QStringLiteral("/usr/local/share"));
    qputenv("XDG_DATA_HOME", home);
    qputenv("XDG_DATA_DIRS", dirs);
    // qputenv with an empty value leaves the variable set but empty. A variable that was
    // originally absent, or empty, is therefore unset again.
    if (dirs.isEmpty()) {
        qunsetenv("XDG_DATA_DIRS");
    }
}

} // namespace
} // namespace tallix
