// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Saving never loses a file, its rights or its names: what the user may not write stays as it is, and
// what is replaced keeps its owner, group, permissions, attributes and hard links.
#include "document/tapecalculator.h"
#include "document/tapefile.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/xattr.h>

namespace tallix {
namespace {

namespace fs = std::filesystem;

class SafeSave : public test::TempFolder
{
protected:
    struct Outcome {
        FileError kind;
        std::string message;
    };
    // Saves the text under path as "Save As" does.
    static Outcome save(const std::string &path, std::u16string_view text)
    {
        TapeCalculator tape(u'.', u',', true, false);
        tape.setText(text);
        if (tape.save(u"", path)) {
            return {FileError::None, {}};
        }
        return {tape.file().lastErrorKind(), tape.file().lastError()};
    }
    // As save, with the rights of the saving user; the kind of failure, or -1 when that user cannot act.
    static int saveAsSavingUser(const std::string &path, std::u16string_view text)
    {
        return test::runAsSavingUser([&] { return static_cast<int>(save(path, text).kind); });
    }
    static struct stat statOf(const std::string &path)
    {
        struct stat info {
        };
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info;
    }
    // A file with content, owner and mode.
    void makeFile(const std::string &name, std::string_view content, uid_t owner, gid_t group, mode_t mode)
    {
        writeBytes(path(name), content);
        ASSERT_EQ(::chown(path(name).c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(path(name).c_str(), mode), 0);
    }
};

TEST_F(SafeSave, AFileNobodyMayWriteIsNotReplaced)
{
    // Even the administrator, whom the system lets write anything, keeps off a file made read-only.
    for (const mode_t mode : {0444u, 0400u, 0555u, 0440u}) {
        makeFile("r.txt", "old", ::geteuid(), ::getegid(), mode);
        const Outcome outcome = save(path("r.txt"), u"new");
        EXPECT_EQ(outcome.kind, FileError::ReadOnly) << std::oct << mode;
        EXPECT_NE(outcome.message.find("read-only"), std::string::npos) << outcome.message;
        EXPECT_EQ(readBytes(path("r.txt")), "old");
        EXPECT_EQ(statOf(path("r.txt")).st_mode & 07777, mode);
        ASSERT_EQ(::chmod(path("r.txt").c_str(), 0644), 0);
    }
    EXPECT_EQ(names(), std::vector<std::string>{"r.txt"});
}

TEST_F(SafeSave, AFileTheUserMayNotWriteIsNotReplacedThoughTheFolderIsWritable)
{
    // The administrator's file, for another user; or, for the user, a file whose write permission is
    // the group's only (the owner is held to the owner's bits).
    ASSERT_EQ(::chmod(m_folder.c_str(), 0777), 0);
    const bool administrator = ::geteuid() == 0;
    makeFile("f.txt", "old", ::geteuid(), ::getegid(), administrator ? 0644 : 0464);
    EXPECT_EQ(saveAsSavingUser(path("f.txt"), u"new"), static_cast<int>(FileError::NoPermission));
    EXPECT_EQ(readBytes(path("f.txt")), "old");
    EXPECT_EQ(statOf(path("f.txt")).st_uid, ::geteuid());
    EXPECT_EQ(names(), std::vector<std::string>{"f.txt"});
}

TEST_F(SafeSave, ReplacingKeepsOwnerGroupPermissionsAndAttributes)
{
    // Run as the administrator, the file belongs to another user, whose file it must stay.
    makeFile("a.txt", "old", test::savingUser(), test::savingGroup(), 0640);
    const bool attributes = ::setxattr(path("a.txt").c_str(), "user.tallix.note", "kept", 4, 0) == 0;
    ASSERT_EQ(save(path("a.txt"), u"new").kind, FileError::None);
    EXPECT_EQ(readBytes(path("a.txt")), "new");
    const struct stat info = statOf(path("a.txt"));
    EXPECT_EQ(info.st_uid, test::savingUser());
    EXPECT_EQ(info.st_gid, test::savingGroup());
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (attributes) {
        char value[16] = {};
        EXPECT_EQ(::getxattr(path("a.txt").c_str(), "user.tallix.note", value, sizeof value), 4);
        EXPECT_STREQ(value, "kept");
    }
    EXPECT_EQ(names(), std::vector<std::string>{"a.txt"});
}

TEST_F(SafeSave, AFileWithSeveralLinksStaysOneFile)
{
    writeBytes(path("a.txt"), "old");
    ASSERT_EQ(::link(path("a.txt").c_str(), path("b.txt").c_str()), 0);
    const ino_t inode = statOf(path("a.txt")).st_ino;
    ASSERT_EQ(save(path("a.txt"), u"new and longer").kind, FileError::None);
    EXPECT_EQ(readBytes(path("b.txt")), "new and longer");
    EXPECT_EQ(statOf(path("a.txt")).st_ino, inode);
    EXPECT_EQ(statOf(path("a.txt")).st_nlink, 2u);
    ASSERT_EQ(save(path("b.txt"), u"short").kind, FileError::None);
    EXPECT_EQ(readBytes(path("a.txt")), "short");
    EXPECT_EQ((names()), (std::vector<std::string>{"a.txt", "b.txt"}));
}

TEST_F(SafeSave, AFileOfAnotherOwnerThatTheUserMayWriteKeepsItsOwner)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs a file of another user, which only the administrator can make";
    }
    ASSERT_EQ(::chmod(m_folder.c_str(), 0777), 0);
    makeFile("shared.txt", "old content", 0, 0, 0666);
    EXPECT_EQ(saveAsSavingUser(path("shared.txt"), u"new"), static_cast<int>(FileError::None));
    EXPECT_EQ(readBytes(path("shared.txt")), "new");
    EXPECT_EQ(statOf(path("shared.txt")).st_uid, 0u);
    EXPECT_EQ(statOf(path("shared.txt")).st_gid, 0u);
    EXPECT_EQ(statOf(path("shared.txt")).st_mode & 07777, 0666u);
    EXPECT_EQ(names(), std::vector<std::string>{"shared.txt"});
}

TEST_F(SafeSave, SaveAsThroughADanglingLinkWritesTheFileItNames)
{
    fs::create_directories(m_folder / "real");
    fs::create_directories(m_folder / "links");
    fs::create_symlink("../real/new.txt", m_folder / "links" / "d.txt");
    fs::create_symlink("d.txt", m_folder / "links" / "e.txt"); // a link to the dangling link
    ASSERT_EQ(save(path("links/d.txt"), u"first").kind, FileError::None);
    EXPECT_TRUE(fs::is_symlink(m_folder / "links" / "d.txt"));
    EXPECT_EQ(readBytes(path("real/new.txt")), "first");
    ASSERT_EQ(save(path("links/e.txt"), u"second").kind, FileError::None);
    EXPECT_TRUE(fs::is_symlink(m_folder / "links" / "e.txt"));
    EXPECT_EQ(readBytes(path("real/new.txt")), "second");

    fs::create_symlink("loop.txt", m_folder / "links" / "loop.txt");
    const Outcome loop = save(path("links/loop.txt"), u"x");
    EXPECT_NE(loop.kind, FileError::None);
    EXPECT_NE(loop.message.find("loop.txt"), std::string::npos) << loop.message;
    EXPECT_TRUE(fs::is_symlink(m_folder / "links" / "loop.txt"));
}

TEST_F(SafeSave, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    fs::create_directories(m_folder / "closed");
    makeFile("closed/a.txt", "a longer old content", test::savingUser(), test::savingGroup(), 0644);
    const ino_t inode = statOf(path("closed/a.txt")).st_ino;
    ASSERT_EQ(::chmod((m_folder / "closed").c_str(), 0555), 0);
    EXPECT_EQ(saveAsSavingUser(path("closed/a.txt"), u"new"), static_cast<int>(FileError::None));
    EXPECT_EQ(readBytes(path("closed/a.txt")), "new");
    EXPECT_EQ(statOf(path("closed/a.txt")).st_ino, inode);
    EXPECT_EQ(statOf(path("closed/a.txt")).st_uid, test::savingUser());
    // A new file cannot be made there: Save As under a new name fails and leaves nothing.
    EXPECT_EQ(saveAsSavingUser(path("closed/b.txt"), u"new"), static_cast<int>(FileError::NoPermission));
    std::vector<std::string> left;
    for (const auto &entry : fs::directory_iterator(m_folder / "closed")) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{"a.txt"});
}

TEST_F(SafeSave, AnInPlaceWriteThatFailsPutsTheOldContentBack)
{
    // The file may not grow beyond 64 bytes (as on a full disk), and there is no room to keep the new
    // content aside on the disk: it is written over the old content in place, fails, and the old
    // content is put back.
    fs::create_directories(m_folder / "closed");
    const std::string old = "old content that stays when the new one cannot be written";
    makeFile("closed/a.txt", old, test::savingUser(), test::savingGroup(), 0644);
    ASSERT_EQ(::chmod((m_folder / "closed").c_str(), 0555), 0);
    const std::string noTemporaryFolder = (m_folder / "closed").string();
    const int result = test::runInChildProcess(
        [&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{64, 64};
            ::setenv("TMPDIR", noTemporaryFolder.c_str(), 1);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                return 3;
            }
            const Outcome outcome = save(path("closed/a.txt"), std::u16string(1000, u'x'));
            if (outcome.kind == FileError::None) {
                return 1;
            }
            return outcome.message.find("put back") == std::string::npos ? 2 : 0;
        },
        true);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readBytes(path("closed/a.txt")), old);
}

TEST_F(SafeSave, LeftoversOfInterruptedSavesAreRemoved)
{
    writeBytes(path("a.txt"), "old");
    writeBytes(path(".a.txt.tallix-AAAAAA"), "left by a save that was killed");
    writeBytes(path(".a.txt.tallix-BBBBBB"), "being written by a save that runs");
    writeBytes(path(".b.txt.tallix-CCCCCC"), "another file's");
    writeBytes(path(".a.txt.tallix-DDDDDDD"), "not a name a save gives");
    const int running = ::open(path(".a.txt.tallix-BBBBBB").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);
    ASSERT_EQ(save(path("a.txt"), u"new").kind, FileError::None);
    ::close(running);
    EXPECT_EQ(readBytes(path("a.txt")), "new");
    EXPECT_EQ((names()), (std::vector<std::string>{".a.txt.tallix-BBBBBB", ".a.txt.tallix-DDDDDDD",
                                                   ".b.txt.tallix-CCCCCC", "a.txt"}));
}

} // namespace
} // namespace tallix
