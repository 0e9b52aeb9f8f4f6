// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "session/log.h"
#include "tests/app/apptestutil.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace tallix {
namespace {

// Logging is switched on for the rest of a process; each test starts with it off and leaves it as it
// found it, whatever ran before and whatever fails.
class LoggingStateKept
{
public:
    // Remembers whether logging was on and switches it off, so each test begins with nothing being
    // written.
    LoggingStateKept() : m_was(loggingEnabled()) { disableLogging(); }
    ~LoggingStateKept()
    {
        // Restores the state found at construction, on or off, even when the test ended early on a
        // failed assertion.
        if (m_was) {
            enableLogging();
        } else {
            disableLogging();
        }
    }
    LoggingStateKept(const LoggingStateKept &) = delete;
    LoggingStateKept &operator=(const LoggingStateKept &) = delete;

private:
    bool m_was;
};

class LogTest : public ::testing::Test
{
protected:
    // Runs after the member kept has switched logging off, so each test reads only lines it wrote
    // itself.
    void SetUp() override { QFile::remove(logFilePath()); }
    LoggingStateKept kept;
};

TEST_F(LogTest, NothingIsWrittenUntilLoggingIsOnThenLinesAreAppendedInTheirFormat)
{
    // With logging off the line is dropped, and no file is created at all.
    TALLIX_LOG("CTallixApp::InitInstance", QStringLiteral("not yet"));
    EXPECT_FALSE(QFile::exists(logFilePath()));
    enableLogging();
    EXPECT_TRUE(logFilePath().endsWith(QStringLiteral("/TallixLog.txt")));
    TALLIX_LOG("CTallixApp::InitInstance", QStringLiteral("Tallix initialization complete"));
    TALLIX_LOG("CConfig::importOldVersionSettings", QStringLiteral("Found old scratchpad File: /tmp/Übersicht.tlx"));
    const QByteArray bytes = test::readFile(logFilePath());
    // The file starts with a UTF-8 byte order mark, and its lines end in CR LF.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // A line holds the date and time to the millisecond, a hex number in parentheses, the function
    // name, the message, and the source file with its line number.
    const QRegularExpression format(QStringLiteral(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\(0x[0-9A-F]+\): ([^:]+(::[^:]+)?): (.*) \(log_test\.cpp:\d+\)$)"));
    const auto first = format.match(lines[0]);
    ASSERT_TRUE(first.hasMatch()) << lines[0].toStdString();
    EXPECT_EQ(first.captured(1), QStringLiteral("CTallixApp::InitInstance"));
    EXPECT_EQ(first.captured(3), QStringLiteral("Tallix initialization complete"));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("/tmp/Übersicht.tlx")));
}

// Two processes writing at once never mix their lines, and only one byte order mark is written.
TEST_F(LogTest, TwoProcessesWritingAtOnceKeepTheirLinesWhole)
{
    enableLogging();
    constexpr int Lines = 300;
    pid_t children[2];
    for (pid_t &child : children) {
        // Each child writes its lines and leaves through _exit, which skips the exit handlers and
        // static destructors that the parent still runs.
        child = ::fork();
        if (child == 0) {
            for (int i = 0; i < Lines; ++i) {
                TALLIX_LOG("Writer",
                           QStringLiteral("line %1 of process %2 %3").arg(i).arg(::getpid()).arg(QString(200, u'x')));
            }
            ::_exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
    }
    const QByteArray bytes = test::readFile(logFilePath());
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.mid(3).contains("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 2 * Lines);
    for (const QString &line : lines) {
        // A line that was split or joined with another would lack the closing parenthesis of its
        // source suffix or would hold Writer: other than once.
        EXPECT_TRUE(line.endsWith(u')') && line.count(QStringLiteral("Writer: ")) == 1) << line.toStdString();
    }
}

} // namespace
} // namespace tallix
