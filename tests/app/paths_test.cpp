// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The temporary folder when $TMPDIR names nothing usable: crash reports, mail copies and the log go to
// /tmp (or the user's runtime folder), never to a relative place.
#include "platform/paths.h"
#include "services/mailsender.h"
#include "tests/app/apptestutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tallix {
namespace {

// Sets $TMPDIR for one test and puts it back.
class TemporaryFolderTest : public ::testing::Test
{
protected:
    TemporaryFolderTest() : m_saved(qgetenv("TMPDIR")) {}
    ~TemporaryFolderTest() override { qputenv("TMPDIR", m_saved); }

    QTemporaryDir folder{test::homeFolder() + QStringLiteral("/paths-XXXXXX")};

private:
    QByteArray m_saved;
};

TEST_F(TemporaryFolderTest, AnythingButAFolderThatCanBeWrittenFallsBackToTmp)
{
    test::writeFile(folder.filePath(QStringLiteral("a file")), "not a folder");
    const struct {
        const char *what;
        QByteArray tmpdir;
        QString expected;
    } cases[] = {
        {"a folder", QFile::encodeName(folder.path()), folder.path()},
        {"a folder with a trailing slash", QFile::encodeName(folder.path()) + "/", folder.path()},
        {"a missing folder", QFile::encodeName(folder.filePath(QStringLiteral("gone"))), QStringLiteral("/tmp")},
        {"a file", QFile::encodeName(folder.filePath(QStringLiteral("a file"))), QStringLiteral("/tmp")},
        {"a relative path", "tmp", QStringLiteral("/tmp")},
        {"nothing", "", QStringLiteral("/tmp")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("TMPDIR", c.tmpdir);
        EXPECT_EQ(Paths::temporaryFolder(), c.expected);
    }
}

TEST_F(TemporaryFolderTest, MailCopiesNeverGoWhereTheProgramStarted)
{
    qputenv("TMPDIR", QFile::encodeName(folder.filePath(QStringLiteral("gone"))));
    CMailSender sender;
    EXPECT_EQ(sender.spoolParent(), QStringLiteral("/tmp"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("gone"))));
}

} // namespace
} // namespace tallix
