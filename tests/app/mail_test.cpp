// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The mail commands against a stand-in for xdg-email on PATH that records the arguments it was given.
#include "document/clipboard.h"
#include "platform/mailhandoff.h"
#include "platform/textconvert.h"
#include "services/mailsender.h"
#include "session/config.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

namespace tallix {
namespace {

// Records its arguments (each ended by a NUL byte) and, per attachment, whether it could be read when
// the mail program was called; exits with $FAKE_MAIL_EXIT.
const char *FakeXdgEmail = R"(#!/bin/sh
log="$FAKE_MAIL_LOG"
: > "$log.tmp"
for a in "$@"; do printf '%s\0' "$a" >> "$log.tmp"; done
for a in "$@"; do if [ -r "$a" ]; then printf 'readable\0' >> "$log.files"; fi; done
mv "$log.tmp" "$log"
exit "${FAKE_MAIL_EXIT:-0}"
)";

// Each test gets its own profile, a fake xdg-email found first on PATH, and a spool folder for the
// copies; the destructor restores PATH and the variables.
class MailTest : public ::testing::Test
{
protected:
    MailTest()
    {
        CTallixDoc::setClipboard(&clipboard);
        bin = profile.path(QStringLiteral("bin"));
        QDir().mkpath(bin);
        test::writeFile(bin + QStringLiteral("/xdg-email"), FakeXdgEmail);
        // The script must be executable for the shell to run it from PATH; only the owner gets any
        // permission.
        QFile::setPermissions(bin + QStringLiteral("/xdg-email"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin) + ":" + oldPath);
        log = profile.path(QStringLiteral("mail.log"));
        qputenv("FAKE_MAIL_LOG", QFile::encodeName(log));
        // With FAKE_MAIL_EXIT unset the script exits 0, so each test starts from a successful
        // hand-off.
        qunsetenv("FAKE_MAIL_EXIT");
        spool = profile.path(QStringLiteral("spool"));
        sender.setSpoolParent(spool);
    }
    ~MailTest() override
    {
        qputenv("PATH", oldPath);
        qunsetenv("FAKE_MAIL_LOG");
        qunsetenv("FAKE_MAIL_EXIT");
        CTallixDoc::setClipboard(nullptr);
    }

    // Runs a mail command and waits for the stand-in to end; the arguments it got.
    QStringList mail(CTallixDoc &doc, bool withHtml, bool *handed = nullptr)
    {
        // The spy exists before sending, so a finished signal that arrives quickly is not missed.
        QSignalSpy ended(&sender.handOff(), &MailHandOff::finished);
        const bool ok = sender.sendMail(&doc, withHtml);
        if (handed) {
            *handed = ok;
        }
        // When nothing was handed off no script ran, so there is no log to read.
        if (!ok) {
            return {};
        }
        EXPECT_TRUE(ended.wait(30000));
        // Each argument ends in a NUL, so splitting leaves one empty part at the end:
        // "--attach\0/p/a.tlx\0" gives three parts, and removing the last leaves two.
        QStringList args = QString::fromUtf8(test::readFile(log)).split(QChar(0));
        args.removeLast();
        return args;
    }

    std::unique_ptr<CTallixDoc> document(const QString &name, const char16_t *text)
    {
        auto doc = std::make_unique<CTallixDoc>();
        doc->tape().setText(text);
        // afterChange runs because the text was set directly, and the document is marked changed
        // so that sending has to save it first.
        doc->core().afterChange();
        doc->setPathName(profile.path(name));
        doc->setModifiedFlag(true);
        return doc;
    }

    test::ProfileFixture profile;
    MemoryClipboard clipboard;
    CMailSender sender;
    QString bin;
    QByteArray oldPath;
    QString log;
    QString spool;
};

TEST_F(MailTest, TheDocumentIsSavedAndAttachedAlone)
{
    auto doc = document(QStringLiteral("Budget.tlx"), u"+ 12.50 rent\n+ 7.25 water");
    const QStringList args = mail(*doc, false);
    // Without HTML the only attachment is the document's own file, which sending saved first.
    EXPECT_EQ(args, (QStringList{QStringLiteral("--attach"), profile.path(QStringLiteral("Budget.tlx"))}));
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(test::readFile(profile.path(QStringLiteral("Budget.tlx"))).contains("12.50 rent"));
    EXPECT_TRUE(profile.boxes.empty());
}

TEST_F(MailTest, WithHtmlAPrivateCopyOfTheTapeIsAttachedToo)
{
    auto doc = document(QStringLiteral("Budget.tlx"), u"+ 12.50 rent <cash> & co\n- 66.00");
    const QStringList args = mail(*doc, true);
    ASSERT_EQ(args.size(), 4);
    EXPECT_EQ(args[1], profile.path(QStringLiteral("Budget.tlx")));
    EXPECT_EQ(args[2], QStringLiteral("--attach"));
    const QFileInfo html(args[3]);
    EXPECT_EQ(html.fileName(), QStringLiteral("Budget.tlx.html"));
    // The copy lies in a folder directly below the spool, and that folder's name starts with
    // SpoolPrefix.
    EXPECT_EQ(html.absoluteDir().dirName().left(CMailSender::SpoolPrefix.size()), CMailSender::SpoolPrefix);
    EXPECT_EQ(html.absoluteDir().absolutePath(), QDir(spool).absoluteFilePath(html.absoluteDir().dirName()));
    // Only the user may enter the folder of the copy.
    struct stat info {
    };
    ASSERT_EQ(::stat(QFile::encodeName(html.absolutePath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The mail program could read both, and the copy is still there after the hand-off returned.
    EXPECT_EQ(test::readFile(log + QStringLiteral(".files")).count("readable"), 2);
    const QByteArray page = test::readFile(html.absoluteFilePath());
    EXPECT_TRUE(page.startsWith("\xEF\xBB\xBF<html>")) << page.left(40).toStdString();
    // The copy is UTF-8 with a byte order mark, and the tape's <, > and & are escaped.
    EXPECT_TRUE(page.contains("rent &lt;cash&gt; &amp; co")) << page.toStdString();
}

TEST_F(MailTest, TheScratchpadGoesFromItsOwnFile)
{
    // Removing the scratchpad file first makes the pad start empty, whatever an earlier test left
    // behind.
    QFile::remove(CUtil::scratchpadFilename());
    CTallixDoc pad;
    pad.loadScratchpad();
    pad.tape().setText(u"+ 1\n+ 2");
    pad.core().afterChange();
    const QStringList args = mail(pad, true);
    ASSERT_EQ(args.size(), 4);
    EXPECT_EQ(args[1], CUtil::scratchpadFilename());
    EXPECT_TRUE(test::readFile(CUtil::scratchpadFilename()).contains("+ 2"));
    EXPECT_EQ(QFileInfo(args[3]).fileName(), QStringLiteral("Scratchpad.html"));
}

TEST_F(MailTest, ADocumentWithoutAFileIsAttachedAsACopyUnderItsTitle)
{
    CTallixDoc tutorial;
    tutorial.loadTutorial();
    const QStringList args = mail(tutorial, false);
    ASSERT_EQ(args.size(), 2);
    EXPECT_EQ(QFileInfo(args[1]).fileName(), tutorial.title() + QStringLiteral(".tlx"));
    // A document with no path is written as a copy into the spool, named by its title with .tlx
    // added.
    EXPECT_TRUE(args[1].startsWith(QDir(spool).absolutePath()));
    EXPECT_FALSE(test::readFile(args[1]).isEmpty());
}

TEST_F(MailTest, PathsReachTheMailProgramAsTheyAre)
{
    // Quotes, $( ), backticks and & would act in a shell; the paths must still arrive unchanged,
    // each as a single argument.
    const QString name = QStringLiteral("it's a \"test\"; $(rm -rf ~) `x` & more.tlx");
    auto doc = document(name, u"+ 3");
    const QStringList args = mail(*doc, true);
    ASSERT_EQ(args.size(), 4);
    EXPECT_EQ(args[1], profile.path(name));
    EXPECT_EQ(QFileInfo(args[3]).fileName(), name + QStringLiteral(".html"));
    EXPECT_TRUE(QFileInfo::exists(profile.path(name)));
}

TEST_F(MailTest, WhatTheMailProgramReportsIsShownInWords)
{
    const struct {
        const char *exit;
        const char *says; // empty: nothing is shown
    } cases[] = {
        {"0", ""},
        {"3", "No mail program is set up"},
        {"4", "Send Mail failed to send message."},
        {"2", "could not find the file"},
        {"5", "may not read the file"},
    };
    auto doc = document(QStringLiteral("Budget.tlx"), u"+ 1");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.exit);
        profile.boxes.clear();
        qputenv("FAKE_MAIL_EXIT", c.exit);
        mail(*doc, false);
        // An empty says stands for exit 0, where no box may appear.
        if (*c.says == 0) {
            EXPECT_TRUE(profile.boxes.empty());
        } else {
            ASSERT_EQ(profile.boxes.size(), 1u);
            EXPECT_TRUE(profile.boxes[0].text.contains(QString::fromUtf8(c.says)))
                << profile.boxes[0].text.toStdString();
        }
    }
}

TEST_F(MailTest, WithoutXdgEmailTheUserLearnsWhatToInstall)
{
    // PATH holds only a folder without xdg-email, so the hand-off cannot start at all.
    qputenv("PATH", QFile::encodeName(profile.path(QStringLiteral("empty"))));
    auto doc = document(QStringLiteral("Budget.tlx"), u"+ 1");
    bool handed = true;
    mail(*doc, true, &handed);
    EXPECT_FALSE(handed);
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_TRUE(profile.boxes[0].text.contains(QStringLiteral("xdg-utils")));
    // No copy is left behind: the spool either does not exist or holds no folder.
    EXPECT_FALSE(QDir(spool).exists() && !QDir(spool).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(MailTest, CopiesAreRemovedOnceADayOld)
{
    auto doc = document(QStringLiteral("Budget.tlx"), u"+ 1");
    const QStringList args = mail(*doc, true);
    ASSERT_EQ(args.size(), 4);
    const QString folder = QFileInfo(args[3]).absolutePath();
    // Something else's folder of a similar name, and a link to a folder, are never touched.
    const QString link = QDir(spool).filePath(CMailSender::SpoolPrefix + QStringLiteral("link"));
    const QString target = profile.path(QStringLiteral("precious"));
    QDir().mkpath(target);
    ASSERT_TRUE(QFile::link(target, link));

    const QDateTime now = QDateTime::currentDateTime();
    // An hour short of KeepSeconds nothing is old enough; sixty seconds past it the one copy
    // folder is removed and the count is 1.
    EXPECT_EQ(sender.sweep(now.addSecs(CMailSender::KeepSeconds - 3600)), 0);
    EXPECT_TRUE(QFileInfo::exists(args[3]));
    EXPECT_EQ(sender.sweep(now.addSecs(CMailSender::KeepSeconds + 60)), 1);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The document itself is never a copy.
    EXPECT_TRUE(QFileInfo::exists(args[1]));
}

TEST(MailHandOff, EveryFileIsAnArgumentOfItsOwn)
{
    // Each path gets its own --attach, so even a path such as --help reaches the mail program as
    // an attachment rather than as an option.
    EXPECT_EQ(MailHandOff::arguments({QStringLiteral("/a b/c.tlx"), QStringLiteral("--help")}),
              (QStringList{QStringLiteral("--attach"), QStringLiteral("/a b/c.tlx"), QStringLiteral("--attach"),
                           QStringLiteral("--help")}));
    EXPECT_TRUE(MailHandOff::message(MailHandOff::Result::Handed).isEmpty());
}

} // namespace
} // namespace tallix
