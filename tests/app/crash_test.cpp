// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// Crash reports of a child process that crashes on purpose: the report, its signal and stack, and the
// unsaved document recovered beside it.
#include "platform/settingsstore.h"
#include "services/recoveryjournal.h"
#include "session/config.h"
#include "tests/app/apptestutil.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace tallix {
namespace {

struct CrashCase {
    const char *mode;
    const char *signal; // as the report names it
    bool stack = true;  // the report holds a stack trace naming crashOnPurpose
    const char *extra = nullptr;
};

void PrintTo(const CrashCase &c, std::ostream *os)
{
    *os << c.mode;
}

// One child run in a temporary folder of its own.
class CrashRun
{
public:
    CrashRun() : m_folder(test::homeFolder() + QStringLiteral("/crash-XXXXXX"))
    {
        QDir().mkpath(tmp());
        QDir().mkpath(settings());
    }
    QString tmp() const { return m_folder.path() + QStringLiteral("/tmp"); }
    QString settings() const { return m_folder.path() + QStringLiteral("/settings"); }
    QString noticeLog() const { return m_folder.path() + QStringLiteral("/notice.log"); }
    QString noticeText() const { return m_folder.path() + QStringLiteral("/notice.txt"); }

    QString work() const { return m_folder.path() + QStringLiteral("/work"); }

    /// Runs the child (in the folder work(), with $TMPDIR at tmp() unless another is given); false when
    /// it did not end within two minutes (a hang).
    bool run(const char *mode, bool minidump, const QString &tmpdir = {})
    {
        QProcess child;
        QDir().mkpath(work());
        child.setWorkingDirectory(work());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmpdir.isEmpty() ? tmp() : tmpdir);
        env.insert(QStringLiteral("CRASH_NOTICE_LOG"), noticeLog());
        env.insert(QStringLiteral("CRASH_NOTICE_TEXT"), noticeText());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{QString::fromLatin1(mode), settings()};
        if (minidump) {
            args << QStringLiteral("minidump");
        }
        child.start(QStringLiteral(TALLIX_CRASH_CHILD), args);
        if (!child.waitForFinished(120000)) {
            child.kill();
            child.waitForFinished();
            return false;
        }
        status = child.exitStatus();
        code = child.exitCode();
        return true;
    }

    QStringList reports() const
    {
        return QDir(tmp()).entryList({QStringLiteral("TallixMiniDump-*.dmp")}, QDir::Files, QDir::Name);
    }

    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = 0; // the signal that ended a crashed process

private:
    QTemporaryDir m_folder;
};

class CrashReportTest : public ::testing::TestWithParam<CrashCase>
{
};

TEST_P(CrashReportTest, TheReportNamesTheCrashAndTheUnsavedDocumentIsBesideIt)
{
    const CrashCase &c = GetParam();
    CrashRun run;
    ASSERT_TRUE(run.run(c.mode, true)) << "the crashed process did not end";
    EXPECT_EQ(run.status, QProcess::CrashExit);
    // The process ends by the signal that crashed it, as it would without a report.
    EXPECT_EQ(run.code, QString::fromLatin1(c.signal).section(u' ', 0, 0).toInt());
    const QStringList reports = run.reports();
    ASSERT_EQ(reports.size(), 1) << reports.join(u' ').toStdString();
    // Named after the version this build is.
    const QString version = QStringLiteral(TALLIX_VERSION);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^TallixMiniDump-%1-\\d+\\.dmp$").arg(QRegularExpression::escape(version)))
            .match(reports[0])
            .hasMatch())
        << reports[0].toStdString();
    const QString path = run.tmp() + u'/' + reports[0];
    const QString report = QString::fromUtf8(test::readFile(path));
    EXPECT_TRUE(report.startsWith(QStringLiteral("Tallix crash report\nVersion: %1\n").arg(version)))
        << report.left(80).toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\nSignal: %1").arg(QLatin1String(c.signal)))) << report.toStdString();
    if (c.stack) {
        EXPECT_TRUE(report.contains(QStringLiteral("\nStack trace:\n")));
        EXPECT_TRUE(report.contains(QStringLiteral("crashOnPurpose"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("\nLoaded modules:\n")));
        EXPECT_TRUE(report.contains(QStringLiteral("tallix-crash-child"))) << report.toStdString();
    }
    if (c.extra) {
        EXPECT_TRUE(report.contains(QString::fromUtf8(c.extra))) << report.toStdString();
    }

    // The unsaved document, and only that one, is beside the report: its text as the recovery journal
    // holds it, which also offers it at the next start.
    const QString base = path.chopped(4);
    const QString manifest = QString::fromUtf8(test::readFile(base + QStringLiteral("-recovery.txt")));
    const QString recovered = QFileInfo(base).fileName() + QStringLiteral("-recovery-0.txt");
    EXPECT_EQ(manifest, recovered + u'\t' + run.settings() + QStringLiteral("/Budget.tlx\n"));
    const QByteArray copy = test::readFile(run.tmp() + u'/' + recovered);
    EXPECT_TRUE(copy.contains("12.50 unsaved rent\n+ 7.25 water")) << copy.toStdString();
    // A private copy in the shared temporary folder, not a second name of the journal's file.
    struct stat copyInfo {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(run.tmp() + u'/' + recovered).constData(), &copyInfo), 0);
    EXPECT_EQ(copyInfo.st_mode & 07777, 0600u);
    EXPECT_EQ(copyInfo.st_nlink, 1u);
    const QList<JournalEntry> journaled = RecoveryJournal::orphans(run.settings() + QStringLiteral("/Recovery"));
    ASSERT_EQ(journaled.size(), 1);
    EXPECT_EQ(journaled[0].path, run.settings() + QStringLiteral("/Budget.tlx"));

    // The notice program was started with the report.
    if (c.stack) {
        EXPECT_TRUE(test::eventually([&] { return test::readFile(run.noticeLog()) == QFile::encodeName(path) + '\n'; }))
            << test::readFile(run.noticeLog()).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, CrashReportTest,
    ::testing::Values(CrashCase{"segv", "11 SIGSEGV", true, "address not mapped"},
                      CrashCase{"abort", "6 SIGABRT", true}, CrashCase{"fpe", "8 SIGFPE", true, "sent by a process"},
                      CrashCase{"bus", "7 SIGBUS", true}, CrashCase{"ill", "4 SIGILL", true},
                      CrashCase{"exception", "6 SIGABRT", true,
                                "Uncaught C++ exception: std::runtime_error: the ledger is out of balance"},
                      CrashCase{"overflow", "11 SIGSEGV", false}, CrashCase{"thread", "11 SIGSEGV", true},
                      // The handler itself crashes after the documents are safe: the process ends at
                      // once, without a stack trace and without starting over.
                      CrashCase{"nested", "11 SIGSEGV", false}));

// The notice after a crash is a program of its own that reads no settings: it speaks the language the
// crashed program spoke.
TEST(CrashReport, TheNoticeSpeaksTheLanguageOfTheCrashedProgram)
{
    const struct {
        int language;
        const char *crashed;
        const char *unsaved;
    } cases[] = {
        {7, "Tallix ist abgestürzt! Der Absturzbericht wurde in „%1“ gespeichert.",
         "Ihre nicht gespeicherten Dokumente wurden daneben gesichert; „%1“ führt sie auf."},
        {25, "Tallix аварийно завершил работу! Отчёт о сбое записан в «%1».",
         "Несохранённые документы сохранены рядом с ним; их список — в «%1»."},
        {12, "Tallix a planté ! Le rapport de plantage a été enregistré dans « %1 ».",
         "Vos documents non enregistrés ont été sauvegardés à côté ; « %1 » les énumère."},
        {9, "Tallix crashed! MiniDump has been written to \"%1\".",
         "Your unsaved documents were saved beside it; \"%1\" lists them."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        CrashRun run;
        {
            SettingsStore settings(run.settings());
            settings.setDword(SettingsKeys::Settings, QStringLiteral("Language"),
                              static_cast<std::uint32_t>(c.language));
            ASSERT_TRUE(settings.sync());
        }
        ASSERT_TRUE(run.run("segv", true)) << "the crashed process did not end";
        const QStringList reports = run.reports();
        ASSERT_EQ(reports.size(), 1);
        const QString path = run.tmp() + u'/' + reports[0];
        ASSERT_TRUE(test::eventually([&] { return !test::readFile(run.noticeText()).isEmpty(); }));
        const QString notice = QString::fromUtf8(test::readFile(run.noticeText()));
        EXPECT_TRUE(notice.startsWith(QString::fromUtf8(c.crashed).arg(path))) << notice.toStdString();
        const QString manifest = QFileInfo(path).completeBaseName() + QStringLiteral("-recovery.txt");
        EXPECT_TRUE(notice.contains(QString::fromUtf8(c.unsaved).arg(manifest))) << notice.toStdString();
    }
}

TEST(CrashReport, WithoutTheOptionACrashLeavesNoReport)
{
    CrashRun run;
    ASSERT_TRUE(run.run("segv", false));
    // It crashed all the same, by its signal (or, where the address sanitizer reports the fault itself
    // and is told to abort on errors, by the abort that ends its report).
    EXPECT_EQ(run.status, QProcess::CrashExit);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_TRUE(run.code == SIGSEGV || run.code == SIGABRT) << run.code;
#else
    EXPECT_EQ(run.code, SIGSEGV);
#endif
    EXPECT_TRUE(run.reports().isEmpty());
}

TEST(CrashReport, AMissingTemporaryFolderSendsTheReportToTmpAndNowhereRelative)
{
    CrashRun run;
    ASSERT_TRUE(run.run("abort", true, run.tmp() + QStringLiteral("/gone")));
    EXPECT_EQ(run.status, QProcess::CrashExit);
    // The notice names the report: in /tmp, with the unsaved document beside it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !test::readFile(run.noticeLog()).isEmpty(); }, 30000));
    const QString report = QString::fromLocal8Bit(test::readFile(run.noticeLog())).trimmed();
    const QString base = report.chopped(4);
    EXPECT_TRUE(report.startsWith(QStringLiteral("/tmp/TallixMiniDump-" TALLIX_VERSION "-"))) << report.toStdString();
    EXPECT_TRUE(QFileInfo::exists(report));
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("-recovery-0.txt")));
    EXPECT_TRUE(QDir(run.work()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(run.tmp() + QStringLiteral("/gone")));
    for (const QString &file :
         {report, base + QStringLiteral("-recovery.txt"), base + QStringLiteral("-recovery-0.txt")}) {
        QFile::remove(file);
    }
}

TEST(CrashReport, TwoCrashesLeaveTwoReports)
{
    CrashRun run;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(run.run("abort", true));
        EXPECT_EQ(run.status, QProcess::CrashExit);
        EXPECT_EQ(run.code, SIGABRT);
    }
    EXPECT_EQ(run.reports().size(), 2);
}

} // namespace
} // namespace tallix
