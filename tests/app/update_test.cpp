// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The update check against a web server of the test's own on 127.0.0.1: release descriptions that
// are newer, the same, older, damaged, enormous or never sent; installers signed, unsigned, wrongly
// signed and cut off; the bar, the dialog and the installer that runs after the end.
#include "app/commands.h"
#include "app/downloadupdatedialog.h"
#include "app/mainframe.h"
#include "app/messagebar.h"
#include "app/tallixapp.h"
#include "resources/strings.h"
#include "services/installerdownload.h"
#include "services/rtftext.h"
#include "services/safedownload.h"
#include "services/updatecheck.h"
#include "services/updatesignature.h"
#include "session/config.h"
#include "session/docmanager.h"
#include "tests/app/apptestutil.h"
#include "tests/app/localhttpserver.h"

#include <QApplication>
#include <QDateTime>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <sodium.h>

namespace tallix {
namespace {

// The program's own version for every evaluation below: newer and older releases are measured
// against 6.0.8.
const ProgramVersion Own{6, 0, 8};

// Builds a release description by splicing the version, installer address and notes address in as
// raw bytes. Tests can therefore place markup, quotes or entities in a field unescaped. The
// defaults give an https installer and a notes address ending in "-xx".
QByteArray pad(const QByteArray &version, const QByteArray &download = "https://example.org/TallixSetup.run",
               const QByteArray &notes = "https://example.org/notes-xx.rtf")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>\n<Program_Info>\n<Program_Name>Tallix"
           "</Program_Name>\n<Program_Version>" +
           version + "</Program_Version>\n</Program_Info>\n<Web_Info>\n<Download_URLs>\n<Primary_Download_URL>" +
           download + "</Primary_Download_URL>\n<Additional_Download_URL_2>" + notes +
           "</Additional_Download_URL_2>\n</Download_URLs>\n</Web_Info>\n</XML_DIZ_INFO>\n";
}

// A key pair of the test's own, and signatures made with it as the release process makes them.
struct SigningKey {
    // Both buffers are sized by libsodium's constants and filled in by crypto_sign_keypair in the
    // constructor.
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');

    SigningKey()
    {
        // sodium_init returns 0 on its first call and 1 once already initialised, so any
        // non-negative value is success; every SigningKey calls it.
        EXPECT_GE(sodium_init(), 0);
        // Each instance gets a fresh random pair, so a second SigningKey signs validly but with a
        // key the fixture does not trust.
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                            reinterpret_cast<unsigned char *>(secretKey.data()));
    }
    QByteArray sign(const QByteArray &bytes) const
    {
        QByteArray signature(crypto_sign_BYTES, '\0');
        // A detached Ed25519 signature is exactly crypto_sign_BYTES raw bytes, so the length
        // out-parameter may be null.
        crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(bytes.constData()),
                             static_cast<unsigned long long>(bytes.size()),
                             reinterpret_cast<const unsigned char *>(secretKey.constData()));
        return signature;
    }
};

// Pad::field returns the text from the first opening tag of exactly that name up to the next
// closing tag of any name, trimmed and with entities decoded once. So "&amp;lt;" becomes "&lt;",
// and "<b>6.2.0</b>" yields "<b>6.2.0" because the inner "</b>" ends it. An empty element gives an
// empty string, not nullopt. A missing or unfinished close, an attribute on the tag or different
// letter case all give nullopt.
TEST(UpdatePad, AFieldIsTheTextUpToTheNextClosingTag)
{
    const struct {
        QByteArray pad;
        std::optional<QString> expected;
    } cases[] = {
        {"<Program_Version>6.1.0</Program_Version>", QStringLiteral("6.1.0")},
        {"<a><Program_Version>\n  6.1.0 \r\n</Program_Version></a>", QStringLiteral("6.1.0")},
        {"<Program_Version>x &amp; y &lt;b&gt; &amp;lt;</Program_Version>", QStringLiteral("x & y <b> &lt;")},
        {"<Program_Version><b>6.2.0</b></Program_Version>", QStringLiteral("<b>6.2.0")},
        {"<Program_Version></Program_Version>", QString()},
        {"<Program_Version>6.1.0", std::nullopt},
        {"<Program_Version>6.1.0</", std::nullopt},
        {"<Program_Version attr=\"1\">6.1.0</Program_Version>", std::nullopt},
        {"<program_version>6.1.0</program_version>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Pad::field(c.pad, "Program_Version"), c.expected) << c.pad.toStdString();
    }
}

// Only the first three dot-separated numbers count: "6.0.8.1234" reads as 6.0.8, and text after
// them is ignored. "6-1.0." is also expected as 6.1.0. The result is nullopt for fewer than three
// numbers, a non-digit where a number belongs, a leading dot, a first number as large as
// 1234567890, or empty text.
TEST(UpdatePad, AVersionNeedsTwoDotsAndThreeNumbers)
{
    const struct {
        const char *text;
        std::optional<ProgramVersion> expected;
    } cases[] = {
        {"6.1.0", ProgramVersion{6, 1, 0}},
        {"6.0.8.1234", ProgramVersion{6, 0, 8}},
        {"10.20.30 beta", ProgramVersion{10, 20, 30}},
        {"6-1.0.", ProgramVersion{6, 1, 0}},
        {"7", std::nullopt},
        {"7.1", std::nullopt},
        {"7..x", std::nullopt},
        {"7.x.1", std::nullopt},
        {".1.2", std::nullopt},
        {"1234567890.1.1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Pad::parseVersion(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
}

TEST(UpdatePad, OnlyANewerVersionWithAnInstallerThatMayBeFetchedIsOffered)
{
    // The expected text for an unusable description is the resource string with this number,
    // compared as it stands.
    const QString damaged = resourceString(1145);
    const struct {
        const char *name;
        QByteArray pad;
        bool newer;
        QString error;
        QString download;
        QString notes;
    } cases[] = {
        {"newer minor",
         pad("6.1.0"),
         true,
         {},
         "https://example.org/TallixSetup.run",
         "https://example.org/notes-xx.rtf"},
        {"newer build",
         pad("6.0.9"),
         true,
         {},
         "https://example.org/TallixSetup.run",
         "https://example.org/notes-xx.rtf"},
        {"newer major",
         pad("7.0.0"),
         true,
         {},
         "https://example.org/TallixSetup.run",
         "https://example.org/notes-xx.rtf"},
        {"the same", pad("6.0.8"), false, {}, {}, {}},
        {"older", pad("6.0.7"), false, {}, {}, {}},
        {"older minor, newer build", pad("5.9.99"), false, {}, {}, {}},
        // A version that cannot be read names no newer release: the user has the latest version.
        {"no dots", pad("7"), false, {}, {}, {}},
        {"no numbers", pad("7..x"), false, {}, {}, {}},
        {"empty", "", false, damaged, {}, {}},
        {"cut off", pad("6.1.0").left(150), false, damaged, {}, {}},
        {"markup instead of an address", pad("6.1.0", "<script>alert(1)</script>"), false, damaged, {}, {}},
        {"a quote in the address", pad("6.1.0", "https://example.org/x\"onclick=\"y"), false, damaged, {}, {}},
        {"plain http elsewhere", pad("6.1.0", "http://example.org/TallixSetup.run"), false, damaged, {}, {}},
        {"another scheme", pad("6.1.0", "file:///etc/passwd"), false, damaged, {}, {}},
        {"a password in the address", pad("6.1.0", "https://a:b@example.org/x.run"), false, damaged, {}, {}},
        {"escaped ampersand",
         pad("6.1.0", "https://example.org/get?f=x.run&amp;v=6"),
         true,
         {},
         "https://example.org/get?f=x.run&v=6",
         "https://example.org/notes-xx.rtf"},
        {"notes that may not be fetched",
         pad("6.1.0", "https://example.org/x.run", "ftp://example.org/n"),
         true,
         {},
         "https://example.org/x.run",
         {}},
        {"loopback for tests",
         pad("6.1.0", "http://127.0.0.1:1/x.run", "http://[::1]:1/n-xx.txt"),
         true,
         {},
         "http://127.0.0.1:1/x.run",
         "http://[::1]:1/n-xx.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UpdateInfo info;
        // Seeded so that each case also proves evaluate overwrites errorText, leaving it empty
        // when there is no error.
        info.errorText = QStringLiteral("left over");
        EXPECT_EQ(UpdateCheck::evaluate(c.pad, Own, info), c.newer);
        EXPECT_EQ(info.errorText, c.error);
        // The "escaped ampersand" case shows that the address is stored with its entity decoded.
        EXPECT_EQ(info.downloadUrl, c.download);
        EXPECT_EQ(info.releaseNotesUrl, c.notes);
    }
}

// descriptionUrl puts the major version in place of %d in the path and uses https on the given
// host. The override variable counts only when it names a loopback address literal, 127.x.x.x or
// [::1]. Its own path is then dropped and the description path appended. A host name, even
// localhost, any other address or another scheme falls back to the normal host.
TEST(UpdateSource, TheDescriptionComesFromTheHostOrALoopbackOverride)
{
    const QString path = QStringLiteral("/pad/tallix-pc-%d.pad.xml");
    // The variable is process-wide, so it is cleared before and after the cases to keep other
    // tests from inheriting a value.
    qunsetenv(UpdateSource::OverrideVariable);
    EXPECT_EQ(UpdateSource::descriptionUrl("updates.example.org", path, 6).toString(),
              QStringLiteral("https://updates.example.org/pad/tallix-pc-6.pad.xml"));
    const struct {
        const char *override;
        const char *expected;
    } cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/pad/tallix-pc-6.pad.xml"},
        {"http://127.1.2.3:9/ignored/path", "http://127.1.2.3:9/pad/tallix-pc-6.pad.xml"},
        {"http://[::1]:8080", "http://[::1]:8080/pad/tallix-pc-6.pad.xml"},
        {"http://localhost:8080", "https://updates.example.org/pad/tallix-pc-6.pad.xml"},
        {"http://evil.example.com", "https://updates.example.org/pad/tallix-pc-6.pad.xml"},
        {"http://10.0.0.1", "https://updates.example.org/pad/tallix-pc-6.pad.xml"},
        {"file:///tmp/x", "https://updates.example.org/pad/tallix-pc-6.pad.xml"},
    };
    for (const auto &c : cases) {
        qputenv(UpdateSource::OverrideVariable, c.override);
        EXPECT_EQ(UpdateSource::descriptionUrl("updates.example.org", path, 6).toString(),
                  QString::fromLatin1(c.expected))
            << c.override;
    }
    qunsetenv(UpdateSource::OverrideVariable);
}

TEST(UpdateSource, ReleaseNotesComeInGermanOrElseEnglish)
{
    // The "xx" in the notes address is replaced by a language suffix: language code 7 gives "de",
    // and each other code tried here gives "en".
    const QString url = QStringLiteral("https://xx.example.org/notes-xx.rtf");
    EXPECT_EQ(UpdateSource::releaseNotesUrl(url, 7), QStringLiteral("https://xx.example.org/notes-de.rtf"));
    for (int language : {9, 12, 16, 22, 25}) {
        EXPECT_EQ(UpdateSource::releaseNotesUrl(url, language), QStringLiteral("https://xx.example.org/notes-en.rtf"));
    }
}

// rtfToPlainText keeps only visible text. \par and \line become newlines, \tab a tab, \bullet a
// bullet, and escaped braces and backslashes themselves. Font and colour tables, \* destinations,
// pictures and field instructions are skipped, while a field's result stays. Text without an RTF
// header passes through unchanged.
TEST(RtfText, ReleaseNotesInRtfAreShownAsTheirText)
{
    const struct {
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\\f0 Hello\\par World}",
         "Hello\nWorld"},
        {"{\\rtf1 caf\\'e9 \\u8364?\\u-3937? {\\*\\generator Writer;}done}",
         QString::fromUtf8("café €") + QChar(0xF09F) + QStringLiteral(" done")},
        {"{\\rtf1\\uc2 a\\u8364xyb}", QString::fromUtf8("a€b")},
        {"{\\rtf1 \\bullet\\tab New\\line {\\b bold}\\{x\\}\\\\}", QString::fromUtf8("•\tNew\nbold{x}\\")},
        {"{\\rtf1 {\\pict\\pngblip 89504e47}{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}", "link"},
        {"{\\rtf1 cut off \\par an", "cut off \nan"},
        {"}}}{\\rtf1 x}}}", "x"},
        {QByteArray(5000, '{') + "deep" + QByteArray(5000, '}'), QString()},
        {"plain", "plain"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(rtfToPlainText(c.rtf), c.text) << c.rtf.left(80).toStdString();
    }
}

TEST(RtfText, RichTextKeepsBoldItalicAndUnderlinedPiecesAndEscapesTheText)
{
    EXPECT_EQ(
        rtfToHtml("{\\rtf1 a{\\b b\\'e9{\\i c}}\\ul d\\ulnone <e>\\par f}").toStdString(),
        std::string("<div style=\"white-space: pre-wrap\">a<b>bé</b><b><i>c</i></b><u>d</u>&lt;e&gt;<br>f</div>"));
}

// Fixture for tests that talk to the local server. It trusts its own key while it lives and
// restores the process-wide settings afterwards. Installers go into a fresh temporary folder under
// the test home.
class UpdateTest : public ::testing::Test
{
protected:
    UpdateTest()
    {
        // The constructor body runs after the members are built, so key already holds its public
        // half here.
        InstallerSignature::setTrustedPublicKey(key.publicKey);
        folder = std::make_unique<QTemporaryDir>(test::homeFolder() + QStringLiteral("/updates-XXXXXX"));
    }
    ~UpdateTest() override
    {
        InstallerSignature::setTrustedPublicKey({});
        SafeDownload::setSilenceLimit(30000);
        qunsetenv(UpdateSource::OverrideVariable);
    }

    // Runs one check against the server.
    std::unique_ptr<UpdateCheck> check(const QString &path)
    {
        auto update = std::make_unique<UpdateCheck>(QUrl(server.url(path)), Own);
        // The spy is made before start so that a finished signal sent during start is still
        // recorded.
        QSignalSpy done(update.get(), &UpdateCheck::finished);
        update->start();
        // wait gives false after 60 seconds without the signal; the check is returned anyway so
        // the test can inspect its state.
        EXPECT_TRUE(done.wait(60000));
        return update;
    }

    // Serves an installer and its signature.
    void serveInstaller(const QString &path, const QByteArray &bytes, const QByteArray &signature)
    {
        server.serve(path, bytes);
        // The signature is served at the installer's address with ".sig" appended.
        server.serve(path + QStringLiteral(".sig"), signature);
    }

    QStringList installersLeft() const
    {
        // QDir::System is added so that broken symbolic links are listed as well; a leftover link
        // counts as a leftover installer.
        return QDir(folder->path()).entryList({QStringLiteral("TallixSetup-*")}, QDir::Files | QDir::System);
    }

    SigningKey key;
    test::LocalHttpServer server;
    std::unique_ptr<QTemporaryDir> folder;
    // One manager shared by the InstallerDownload objects of a test.
    QNetworkAccessManager network;
};

TEST_F(UpdateTest, ChecksAgainstTheServer)
{
    // 500 ms of silence ends a download; the expected text for /silent shows this limit as 1
    // seconds.
    SafeDownload::setSilenceLimit(500);
    const QString cannot = QStringLiteral("Could not download update information: ");
    server.serve("/newer", pad("6.1.0"));
    server.serve("/same", pad("6.0.8"));
    server.serve("/older", pad("6.0.7"));
    server.serve("/seven", pad("7"));
    server.serve("/empty", "");
    // /truncated and /enormous must fail as download errors, not as damaged descriptions. The
    // first is cut off; the second exceeds Pad::MaxBytes by 10 bytes.
    server.serve("/truncated", {200, pad("6.1.0"), false, 120, {}});
    server.serve("/enormous", QByteArray(Pad::MaxBytes + 10, 'x'));
    server.serve("/error", {500, "broken", false, -1, {}});
    // /silent sends nothing, so only the silence limit ends it.
    server.serve("/silent", {200, {}, true, -1, {}});
    const struct {
        const char *path;
        bool newer;
        QString errorStart;
    } cases[] = {
        {"/newer", true, {}},
        {"/same", false, {}},
        {"/older", false, {}},
        {"/seven", false, {}},
        {"/empty", false, resourceString(1145)},
        {"/truncated", false, cannot},
        {"/enormous", false, cannot},
        {"/missing", false, cannot + QStringLiteral("the server answered 404 Not Found")},
        {"/error", false, cannot + QStringLiteral("the server answered 500")},
        {"/silent", false, cannot + QStringLiteral("the server 127.0.0.1 did not answer within 1 seconds")},
    };
    // /missing is never served, so the server answers 404. Error texts are compared only by their
    // start, because the rest carries detail.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const auto update = check(QString::fromLatin1(c.path));
        EXPECT_TRUE(update->isFinished());
        EXPECT_EQ(update->isNewer(), c.newer);
        if (c.errorStart.isEmpty()) {
            EXPECT_EQ(update->info().errorText, QString());
        } else {
            EXPECT_TRUE(update->info().errorText.startsWith(c.errorStart)) << update->info().errorText.toStdString();
        }
    }
    // A fresh check of /newer shows the fields kept from a newer description; version holds the
    // text as written.
    const auto newer = check("/newer");
    EXPECT_EQ(newer->info().downloadUrl, QStringLiteral("https://example.org/TallixSetup.run"));
    EXPECT_EQ(newer->info().releaseNotesUrl, QStringLiteral("https://example.org/notes-xx.rtf"));
    EXPECT_EQ(newer->info().version, QStringLiteral("6.1.0"));
}

// A redirect is followed when its target passes the address rules. The hop back to the local
// server is followed, while plain http to another host ends the check with the refused address
// named in the error.
TEST_F(UpdateTest, ARedirectIsFollowedOnlyToAnAllowedAddress)
{
    server.serve("/newer", pad("6.1.0"));
    server.serve("/hop", {302, {}, false, -1, "Location: " + server.url("/newer").toUtf8() + "\r\n"});
    server.serve("/away", {302, {}, false, -1, "Location: http://example.org/pad.xml\r\n"});
    const auto followed = check("/hop");
    EXPECT_TRUE(followed->isNewer());
    const auto refused = check("/away");
    EXPECT_FALSE(refused->isNewer());
    EXPECT_EQ(refused->info().errorText,
              QStringLiteral("Could not download update information: the server sent us on to "
                             "http://example.org/pad.xml, which is not allowed"));
}

// Each case must end with no TallixSetup-* file left unless it succeeded, and the successful file
// is removed within its iteration. Each accepted download therefore again takes the name
// TallixSetup-0.run. A signature may come raw or in Base64 with a trailing newline.
TEST_F(UpdateTest, OnlyASignedCompleteInstallerIsKeptAndMadeExecutable)
{
    const QByteArray installer = "#!/bin/sh\necho installed\n" + QByteArray(200000, '#');
    SigningKey stranger;
    QByteArray altered = installer;
    // One byte at offset 100 is changed while the signature still covers the original content.
    altered[100] = '!';
    serveInstaller("/good.run", installer, key.sign(installer));
    serveInstaller("/base64.run", installer, key.sign(installer).toBase64() + "\n");
    server.serve("/unsigned.run", installer);
    serveInstaller("/stranger.run", installer, stranger.sign(installer));
    serveInstaller("/altered.run", altered, key.sign(installer));
    serveInstaller("/damaged.run", installer, "not a signature");
    // The installer stops after 5000 of its bytes, while a valid signature for the full content is
    // served.
    server.serve("/cut.run", {200, installer, false, 5000, {}});
    server.serve("/cut.run.sig", key.sign(installer));
    const struct {
        const char *path;
        bool ok;
        const char *error;
    } cases[] = {
        {"/good.run", true, ""},
        {"/base64.run", true, ""},
        {"/unsigned.run", false, "its signature could not be downloaded"},
        {"/stranger.run", false, "not signed by the makers"},
        {"/altered.run", false, "not signed by the makers"},
        {"/damaged.run", false, "signature is damaged"},
        {"/cut.run", false, "The update could not be downloaded"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        InstallerDownload download(&network);
        QSignalSpy done(&download, &InstallerDownload::finished);
        download.start(server.url(QString::fromLatin1(c.path)), folder->path());
        ASSERT_TRUE(done.wait(60000));
        // The first argument of finished is the success flag.
        EXPECT_EQ(done.at(0).at(0).toBool(), c.ok);
        EXPECT_TRUE(download.errorText().contains(QLatin1String(c.error))) << download.errorText().toStdString();
        if (c.ok) {
            const QFileInfo file(download.path());
            EXPECT_EQ(file.fileName(), QStringLiteral("TallixSetup-0.run"));
            EXPECT_EQ(test::readFile(download.path()), installer);
            // Among the group and other bits and owner execute, only owner execute may be set;
            // owner read and write are outside the mask and not checked.
            EXPECT_EQ(file.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::ReadGroup |
                                            QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                      QFile::ExeOwner);
            // The stamp taken at download must match the file as it now is; the pending-installer
            // test relies on such a stamp to notice later changes.
            EXPECT_EQ(download.stamp(), FileStamp::of(download.path()));
            QFile::remove(download.path());
        } else {
            EXPECT_TRUE(download.path().isEmpty());
        }
        EXPECT_TRUE(installersLeft().isEmpty()) << installersLeft().join(u' ').toStdString();
    }
}

TEST_F(UpdateTest, AnInstallerSignedWithOpensslIsAccepted)
{
    // The release process may sign with the standard tool: "openssl pkeyutl -sign -rawin".
    const QString keyFile = folder->filePath(QStringLiteral("release.pem"));
    const QByteArray installer = "#!/bin/sh\necho release\n" + QByteArray(100000, '#');
    test::writeFile(folder->filePath(QStringLiteral("setup")), installer);
    // The installer is written as "setup" in the folder, which becomes openssl's working
    // directory, so relative names resolve there.
    QProcess openssl;
    openssl.setWorkingDirectory(folder->path());
    // One QProcess is reused for each command. run succeeds only on a normal exit with code 0
    // within 60 seconds.
    auto run = [&openssl](const QStringList &arguments) {
        openssl.start(QStringLiteral("openssl"), arguments);
        return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit &&
               openssl.exitCode() == 0;
    };
    // A missing openssl, or one without Ed25519, skips the test instead of failing it.
    if (!run({"genpkey", "-algorithm", "ed25519", "-out", keyFile})) {
        GTEST_SKIP() << "no openssl with Ed25519 here";
    }
    ASSERT_TRUE(run({"pkeyutl", "-sign", "-inkey", keyFile, "-rawin", "-in", "setup", "-out", "setup.sig"}));
    // Without -out the DER public key goes to standard output, which is read on the next line
    // before the process is reused.
    ASSERT_TRUE(run({"pkey", "-in", keyFile, "-pubout", "-outform", "DER"}));
    InstallerSignature::setTrustedPublicKey(openssl.readAllStandardOutput().right(32)); // the key ends the DER form
    serveInstaller("/release.run", installer, test::readFile(folder->filePath(QStringLiteral("setup.sig"))));
    InstallerDownload download(&network);
    QSignalSpy done(&download, &InstallerDownload::finished);
    download.start(server.url("/release.run"), folder->path());
    ASSERT_TRUE(done.wait(60000));
    // Acceptance shows that a signature made by openssl over the raw bytes verifies against the
    // raw 32-byte key.
    EXPECT_TRUE(done.at(0).at(0).toBool()) << download.errorText().toStdString();
}

// With an empty trusted key nothing verifies, not even a signature made with the fixture's valid
// key, and no file may be left.
TEST_F(UpdateTest, ABuildWithoutAKeyAcceptsNoInstaller)
{
    InstallerSignature::setTrustedPublicKey({});
    EXPECT_TRUE(InstallerSignature::trustedPublicKey().isEmpty()); // the placeholder of the build settings
    const QByteArray installer = "#!/bin/sh\n";
    serveInstaller("/x.run", installer, key.sign(installer));
    InstallerDownload download(&network);
    QSignalSpy done(&download, &InstallerDownload::finished);
    download.start(server.url("/x.run"), folder->path());
    ASSERT_TRUE(done.wait(60000));
    EXPECT_FALSE(done.at(0).at(0).toBool());
    EXPECT_TRUE(installersLeft().isEmpty());
}

// The link exists before any download, so TallixSetup-0.run is taken and must be skipped, not
// written through. The first download takes 1. The second takes 2 because 1 still holds the first
// installer. The victim must still read "precious".
TEST_F(UpdateTest, InstallersTakeTheFirstFreeNumberAndNeverFollowALink)
{
    const QByteArray installer = "#!/bin/sh\nexit 0\n";
    serveInstaller("/setup.run", installer, key.sign(installer));
    // Someone left a link where the first installer would go.
    const QString victim = folder->filePath(QStringLiteral("victim"));
    test::writeFile(victim, "precious");
    // QFile::link makes a symbolic link on Unix, named like the first installer.
    ASSERT_TRUE(QFile::link(victim, folder->filePath(QStringLiteral("TallixSetup-0.run"))));
    QStringList names;
    for (int i = 0; i < 2; ++i) {
        InstallerDownload download(&network);
        QSignalSpy done(&download, &InstallerDownload::finished);
        download.start(server.url("/setup.run"), folder->path());
        ASSERT_TRUE(done.wait(60000));
        ASSERT_TRUE(done.at(0).at(0).toBool()) << download.errorText().toStdString();
        names.append(QFileInfo(download.path()).fileName());
    }
    EXPECT_EQ(names, (QStringList{"TallixSetup-1.run", "TallixSetup-2.run"}));
    EXPECT_EQ(test::readFile(victim), QByteArray("precious"));
}

// The dialog is given the address with "xx" and language 12; the request log proves the English
// notes were fetched. The progress bar shows only after Install is pressed, which also disables
// the button. The dialog closes itself with Accepted once the verified installer is in place.
TEST_F(UpdateTest, TheDialogShowsTheNotesAndInstallsAVerifiedUpdate)
{
    const QByteArray installer = "#!/bin/sh\n";
    serveInstaller("/TallixSetup.run", installer, key.sign(installer));
    server.serve("/notes-en.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}Version 6.1\\par Faster tapes.}");
    server.serve("/notes-de.rtf", "{\\rtf1 Neu}");
    UpdateInfo info{server.url("/TallixSetup.run"), server.url("/notes-xx.rtf"), {}, {}};
    CDownloadUpdateDialog dialog(info, 12, nullptr, folder->path()); // French: English notes
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tallix Update Available"));
    EXPECT_FALSE(dialog.progressBar()->isVisibleTo(&dialog));
    // Notes load asynchronously, and notesDone turns true when loading ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.notesDone(); }, 60000));
    EXPECT_EQ(dialog.notesBox()->toPlainText(), QStringLiteral("Version 6.1\nFaster tapes."));
    EXPECT_TRUE(server.requests().contains(QStringLiteral("/notes-en.rtf")));

    QSignalSpy closed(&dialog, &QDialog::finished);
    dialog.installButton()->click();
    EXPECT_FALSE(dialog.installButton()->isEnabled());
    EXPECT_TRUE(dialog.progressBar()->isVisibleTo(&dialog));
    ASSERT_TRUE(closed.wait(60000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isDownloaded());
    EXPECT_EQ(QFileInfo(dialog.installerPath()).fileName(), QStringLiteral("TallixSetup-0.run"));
    EXPECT_TRUE(QFileInfo(dialog.installerPath()).isExecutable());
}

// Notes that are not RTF are shown as rich text, so "<b>not</b>" shows as "not". The image
// pointing at a local file appears only as an object replacement character, which is removed
// before comparing. A wrongly signed installer ends the dialog Rejected, with one error box and no
// file left.
TEST_F(UpdateTest, TheDialogReportsABadInstallerAndLeavesNothing)
{
    // profile.boxes collects the message boxes raised during the test, which lets the error text
    // be read.
    test::ProfileFixture profile;
    const QByteArray installer = "#!/bin/sh\n";
    SigningKey stranger;
    serveInstaller("/bad.run", installer, stranger.sign(installer));
    server.serve("/notes-en.txt", "<b>not</b> <img src=\"file:///etc/hostname\"> html");
    CDownloadUpdateDialog dialog({server.url("/bad.run"), server.url("/notes-xx.txt"), {}, {}}, 9, nullptr,
                                 folder->path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.notesDone(); }, 60000));
    // Shown as rich text, and the picture it points at on the disk is not loaded.
    QString shown = dialog.notesBox()->toPlainText();
    shown.remove(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(shown.simplified(), QStringLiteral("not html"));
    QSignalSpy closed(&dialog, &QDialog::finished);
    dialog.install();
    ASSERT_TRUE(closed.wait(60000));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isDownloaded());
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_EQ(profile.boxes[0].icon, CMsgBox::Icon::Error);
    EXPECT_TRUE(profile.boxes[0].text.contains(QStringLiteral("not signed by the makers of Tallix")));
    EXPECT_TRUE(installersLeft().isEmpty());
}

// The installer address never answers, so the download stays open; a TallixSetup-* file appearing
// shows that a partial file exists. Rejecting the dialog must mark it cancelled and delete that
// file.
TEST_F(UpdateTest, CancellingADownloadDeletesWhatArrived)
{
    const QByteArray installer = "#!/bin/sh\n";
    server.serve("/slow.run.sig", key.sign(installer));
    server.serve("/slow.run", {200, {}, true, -1, {}});
    CDownloadUpdateDialog dialog({server.url("/slow.run"), {}, {}, {}}, 9, nullptr, folder->path());
    dialog.install();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !installersLeft().isEmpty(); }, 60000));
    dialog.reject();
    EXPECT_TRUE(dialog.isCancelled());
    EXPECT_TRUE(installersLeft().isEmpty());
}

// Adds a main frame around the checks. The override points the description address at the local
// server, and the build is marked as one with its own check.
class UpdateFrameTest : public UpdateTest
{
protected:
    UpdateFrameTest()
    {
        // base() is a loopback address, which descriptionUrl accepts as an override.
        qputenv(UpdateSource::OverrideVariable, server.base().toUtf8());
        // A build that checks for updates itself, with the test's own key and server.
        config().updateCheckBuiltIn = true;
    }
    // Serves a complete release on the local server: a signed installer, English notes, and the
    // description at the path the frame asks for with the running major version.
    void serveRelease(const QByteArray &version)
    {
        const QByteArray installer = "#!/bin/sh\n";
        serveInstaller("/TallixSetup.run", installer, key.sign(installer));
        server.serve(QStringLiteral("/pad/tallix-pc-%1.pad.xml").arg(CTallixApp::version().major),
                     pad(version, server.url("/TallixSetup.run").toUtf8(), server.url("/notes-xx.txt").toUtf8()));
        server.serve("/notes-en.txt", "Better.");
    }
    // Runs `act` on the next modal window (a dialog opened by a command), once it shows.
    void onNextModal(std::function<void(QWidget *)> act)
    {
        // A modal dialog's exec blocks the code that opened it, so the action has to come from the
        // event loop. A 20 ms timer owned by the application polls for the active modal widget.
        auto *poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                // deleteLater stops the polling after the first hit, so act runs once.
                poll->deleteLater();
                act(modal);
            }
        });
        poll->start(20);
    }

    test::ProfileFixture profile;
    CDocManagerEx documents{nullptr};
};

TEST_F(UpdateFrameTest, TheWeeklyCheckShowsTheBarAndWaitsAWeek)
{
    // Taken before the checks, so any next-week time set during a case is at least now + 604800,
    // which is 7 × 24 × 3600 seconds.
    const std::uint64_t now = static_cast<std::uint64_t>(QDateTime::currentSecsSinceEpoch());
    const struct {
        const char *name;
        QByteArray version; // empty: no release description at all
        bool bar;
        bool nextWeek;
    } cases[] = {
        {"newer", "9.0.0", true, true},
        {"the same", TALLIX_VERSION, false, true},
        {"server without a description", "", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty version stands for a server that answers 404 for the description.
        if (!c.version.isEmpty()) {
            serveRelease(c.version);
        } else {
            server.serve(QStringLiteral("/pad/tallix-pc-%1.pad.xml").arg(CTallixApp::version().major),
                         {404, {}, false, -1, {}});
        }
        config().checkForUpdates = true;
        // 0 makes a check due at once.
        config().nextUpdateCheckTime = 0;
        CMainFrame frame(documents);
        frame.postStartTasks();
        // postStartTasks starts the check, so it is running right after the call.
        ASSERT_NE(frame.runningUpdateCheck(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame.runningUpdateCheck() == nullptr; }, 60000));
        EXPECT_EQ(frame.updateBar() != nullptr, c.bar);
        // A completed check, newer or not, moves the next check a week ahead. A failed one leaves
        // 0, so the next start tries again.
        EXPECT_EQ(config().nextUpdateCheckTime >= now + 604800, c.nextWeek);
        EXPECT_EQ(config().nextUpdateCheckTime == 0, !c.nextWeek);
        // Show Update Details is enabled exactly when the bar is shown.
        EXPECT_EQ(frame.commands().isEnabled(Cmd::ShowUpdateDetails), c.bar);
        if (c.bar) {
            EXPECT_EQ(frame.updateBar()->text(), QStringLiteral("An update is available."));
            EXPECT_EQ(frame.updateBar()->button()->text(), QStringLiteral("Show Details"));
        }
    }
    // Not due, or switched off: no check.
    for (bool on : {true, false}) {
        // The first pass is switched on but due only in 1000 seconds; the second is due at once
        // but switched off. Neither may start a check.
        config().checkForUpdates = on;
        config().nextUpdateCheckTime = on ? now + 1000 : 0;
        CMainFrame frame(documents);
        frame.postStartTasks();
        EXPECT_EQ(frame.runningUpdateCheck(), nullptr);
    }
}

// The click runs the details dialog modally and returns only after it closes; onNextModal, set up
// first, presses install inside it. Afterwards installerReady has fired once with an executable
// path, and the bar is hidden.
TEST_F(UpdateFrameTest, ShowDetailsDownloadsTheInstallerAndTheWindowCloses)
{
    serveRelease("9.0.0");
    config().checkForUpdates = true;
    config().nextUpdateCheckTime = 0;
    CMainFrame frame(documents);
    frame.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.updateBar() && frame.updateBar()->isVisible(); }, 60000));
    QSignalSpy ready(&frame, &CMainFrame::installerReady);
    QString title;
    onNextModal([&title](QWidget *modal) {
        auto *dialog = qobject_cast<CDownloadUpdateDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->install();
    });
    frame.updateBar()->button()->click();
    EXPECT_EQ(title, QStringLiteral("Tallix Update Available"));
    ASSERT_EQ(ready.size(), 1);
    const QString installer = ready.at(0).at(0).toString();
    EXPECT_TRUE(QFileInfo(installer).isExecutable());
    EXPECT_FALSE(frame.updateBar()->isVisible());
    QFile::remove(installer);
}

// A check from the about box answers through a message box. The same version and an unreadable "7"
// both give the same information string; a 404 gives an error box with the server's answer.
TEST_F(UpdateFrameTest, TheAboutBoxChecksOnRequest)
{
    const struct {
        const char *name;
        QByteArray version;
        QString box;
        CMsgBox::Icon icon;
    } cases[] = {
        {"the same", TALLIX_VERSION, resourceString(1044), CMsgBox::Icon::Information},
        {"a version without dots", "7", resourceString(1044), CMsgBox::Icon::Information},
        {"no description", "",
         QStringLiteral("Could not download update information: the server answered 404 Not Found"),
         CMsgBox::Icon::Error},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.version.isEmpty()) {
            serveRelease(c.version);
        } else {
            server.serve(QStringLiteral("/pad/tallix-pc-%1.pad.xml").arg(CTallixApp::version().major),
                         {404, {}, false, -1, {}});
        }
        // The largest time keeps the automatic check from being due, so the only request comes
        // from the button.
        config().nextUpdateCheckTime = std::numeric_limits<std::uint64_t>::max();
        CMainFrame frame(documents);
        // Cleared before each case so that the count below covers only this case's box.
        profile.boxes.clear();
        onNextModal([this](QWidget *about) {
            about->findChild<QPushButton *>(QStringLiteral("checkForUpdate"))->click();
            // The answer comes as a message box; then the about box is closed.
            auto *wait = new QTimer(about);
            QObject::connect(wait, &QTimer::timeout, about, [this, about] {
                if (!profile.boxes.empty()) {
                    static_cast<QDialog *>(about)->reject();
                }
            });
            wait->start(20);
        });
        frame.commands().run(Cmd::About);
        ASSERT_EQ(profile.boxes.size(), 1u);
        EXPECT_EQ(profile.boxes[0].text, c.box);
        EXPECT_EQ(profile.boxes[0].icon, c.icon);
    }
}

// A build without its own check must send nothing, even though a newer release is served and the
// stored setting says a check is due.
TEST_F(UpdateFrameTest, ABuildWithoutAnUpdateCheckOfItsOwnRequestsNothing)
{
    // Like every build of the repository, and a distribution's package: updates come with the
    // system's packages. A newer release waits on the server, and the setting stored by a build with a check of its own
    // says a check is due.
    serveRelease("9.0.0");
    config().updateCheckBuiltIn = false;
    config().checkForUpdates = true;
    config().nextUpdateCheckTime = 0;
    CMainFrame frame(documents);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.postStartTasks();
    EXPECT_EQ(frame.runningUpdateCheck(), nullptr);
    EXPECT_EQ(frame.updateBar(), nullptr);

    // The weekly check is not offered, and says why.
    CommandTable &commands = frame.commands();
    commands.refreshStates();
    // The command is disabled, shows unchecked and refuses to run, yet the stored checkForUpdates
    // stays true.
    EXPECT_FALSE(commands.isEnabled(Cmd::CheckForUpdates));
    EXPECT_FALSE(commands.isChecked(Cmd::CheckForUpdates));
    EXPECT_FALSE(commands.run(Cmd::CheckForUpdates));
    EXPECT_TRUE(config().checkForUpdates); // kept for a build that checks
    EXPECT_EQ(commands.action(Cmd::CheckForUpdates)->toolTip(), CMainFrame::updatesFromSystemNote());
    EXPECT_TRUE(CMainFrame::updatesFromSystemNote().contains(QStringLiteral("system's packages")));

    // Hovering over the item in the Options menu shows the reason.
    QMenu *options = commands.action(Cmd::MenuOptions)->menu();
    ASSERT_NE(options, nullptr);
    options->popup(frame.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    const QRect item = options->actionGeometry(commands.action(Cmd::CheckForUpdates));
    ASSERT_TRUE(item.isValid());
    // The tooltip event carries the item's centre in menu and global coordinates and is sent
    // straight to the menu, so no real mouse movement is needed.
    QHelpEvent hover(QEvent::ToolTip, item.center(), options->mapToGlobal(item.center()));
    QApplication::sendEvent(options, &hover);
    EXPECT_EQ(QToolTip::text(), CMainFrame::updatesFromSystemNote());
    // An item that can be chosen shows no tip.
    const QRect other = options->actionGeometry(commands.action(Cmd::SaveAlways));
    QHelpEvent elsewhere(QEvent::ToolTip, other.center(), options->mapToGlobal(other.center()));
    QApplication::sendEvent(options, &elsewhere);
    // Waits for the tooltip to go away, since an item that can be chosen has no tip to show.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    options->hide();

    // The about box says where updates come from and has nothing to check with.
    QString note;
    bool checkButton = true;
    onNextModal([&](QWidget *about) {
        // If the label is missing, note stays empty and the comparison below fails.
        if (auto *label = about->findChild<QLabel *>(QStringLiteral("updatesFromSystem"))) {
            note = label->text();
        }
        checkButton = about->findChild<QPushButton *>(QStringLiteral("checkForUpdate")) != nullptr;
        static_cast<QDialog *>(about)->reject();
    });
    commands.run(Cmd::About);
    EXPECT_EQ(note, CMainFrame::updatesFromSystemNote());
    EXPECT_FALSE(checkButton);

    // No request of any kind reached the server, not even for the description.
    EXPECT_TRUE(server.requests().isEmpty()) << server.requests().join(u' ').toStdString();
}

TEST(PendingInstaller, RunsAfterTheEndOnlyWhenItIsStillTheVerifiedFile)
{
    QTemporaryDir dir(test::homeFolder() + QStringLiteral("/pending-XXXXXX"));
    const QString marker = dir.filePath(QStringLiteral("ran"));
    const QString installer = dir.filePath(QStringLiteral("TallixSetup-0.run"));
    auto makeInstaller = [&] {
        // The script writes the marker; its path is single-quoted for the shell.
        test::writeFile(installer, "#!/bin/sh\necho ran > '" + QFile::encodeName(marker) + "'\n");
        QFile::setPermissions(installer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The stamp is taken right after writing and setting the permissions, so it describes the
        // file as verified.
        return FileStamp::of(installer);
    };
    {
        CTallixApp app;
        app.setPendingInstaller(installer, makeInstaller());
        ASSERT_TRUE(app.runPendingInstaller());
        // The installer runs as its own process, so the marker is waited for instead of expected
        // at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 30000));
    }
    {
        // Changed after it was verified: not run.
        CTallixApp app;
        // The stamp comes from the first content; rewriting the file afterwards makes it differ
        // from its stamp, so runPendingInstaller refuses.
        const FileStamp stamp = makeInstaller();
        // The marker from the first block is removed, so the final check shows that the later
        // blocks ran nothing.
        QFile::remove(marker);
        test::writeFile(installer, "#!/bin/sh\necho other > '" + QFile::encodeName(marker) + "'\n");
        app.setPendingInstaller(installer, stamp);
        EXPECT_FALSE(app.runPendingInstaller());
    }
    {
        // The user cancelled the close: nothing waits, and the file is gone.
        CTallixApp app;
        app.setPendingInstaller(installer, makeInstaller());
        // Cancelling the exit clears the pending path and deletes the file, so nothing is left to
        // run.
        app.cancelPendingExit();
        EXPECT_TRUE(app.pendingInstaller().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(installer));
        EXPECT_FALSE(app.runPendingInstaller());
    }
    // The absent marker proves that neither the changed nor the cancelled installer ran.
    EXPECT_FALSE(QFileInfo::exists(marker));
}

} // namespace
} // namespace tallix
