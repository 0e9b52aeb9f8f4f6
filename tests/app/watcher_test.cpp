// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The folder watcher on a real folder: another process writes, renames, deletes and moves, and the
// watcher reports what that amounts to.
#include "services/shellitemchangewatcher.h"
#include "tests/app/apptestutil.h"
#include "tests/app/otherprocess.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace tallix {
namespace {

using test::otherProcess;
using test::py;

const QString Sentinel = QStringLiteral(".zz-sentinel");

// A folder T with the watched folder T/w holding a.tlx, b.tlx and the subfolder sub/c.tlx, and a
// folder elsewhere that nobody watches.
class WatcherTest : public ::testing::Test
{
protected:
    WatcherTest()
    {
        root = std::make_unique<QTemporaryDir>(test::homeFolder() + QStringLiteral("/watch-XXXXXX"));
        elsewhere = std::make_unique<QTemporaryDir>(test::homeFolder() + QStringLiteral("/elsewhere-XXXXXX"));
        test::writeFile(path(QStringLiteral("w/a.tlx")), "1\n+2\n");
        test::writeFile(path(QStringLiteral("w/b.tlx")), "3\n");
        test::writeFile(path(QStringLiteral("w/sub/c.tlx")), "4\n");
        // Changes are held for this delay before they are delivered, so a burst of events can
        // reach the test as one folded list; the connection is made before watch and start so that
        // no delivery is missed.
        watcher.setDeliveryDelay(200);
        QObject::connect(&watcher, &CShellItemChangeWatcher::changesArrived,
                         [this](const QList<ShellChange> &changes) { received.append(changes); });
        // Watching a document registers its folder w; before start() the path only queues, as
        // CountsTheDocumentsOfEachFolder shows.
        watcher.watch(path(QStringLiteral("w/a.tlx")));
        watcher.start();
    }

    QString path(const QString &relative) const { return root->filePath(relative); }
    QString folder() const { return path(QStringLiteral("w")); }

    // The change with paths relative to T ("w/a.tlx").
    ShellChange relative(ShellChange change) const
    {
        // The slash is part of the prefix, so /…/watch-abc/w/a.tlx becomes w/a.tlx and the folder
        // itself becomes w; a path outside T, or an empty second path, is left as it is.
        const QString prefix = root->path() + u'/';
        for (QString *p : {&change.path1, &change.path2}) {
            if (p->startsWith(prefix)) {
                p->remove(0, prefix.size());
            }
        }
        return change;
    }

    // What arrived, relative, without the sentinel's own changes.
    QList<ShellChange> arrived() const
    {
        QList<ShellChange> list;
        for (const ShellChange &change : received) {
            // Only the first path is checked: every change the sentinel causes names it there.
            if (!change.path1.endsWith(Sentinel)) {
                list.append(relative(change));
            }
        }
        return list;
    }

    // Waits until a change arrived that was made after everything before it (the kernel reports a
    // folder's events in order): a file written here once the other program has ended.
    void settle()
    {
        // The sentinel is written after the other process is done, so seeing its write means every
        // earlier event of the folder has been delivered; it is matched by absolute path because
        // received is not made relative.
        test::writeFile(folder() + u'/' + Sentinel, {});
        const QString sentinel = folder() + u'/' + Sentinel;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::any_of(received.begin(), received.end(), [&](const ShellChange &c) {
                    return c.code == ShellChange::UpdateItem && c.path1 == sentinel;
                });
            },
            30000));
    }

    bool waitForChange(const ShellChange &expected)
    {
        // The expected change must be given relative to T, as arrived() returns it; the wait ends
        // at the first match or after 30 seconds.
        return QTest::qWaitFor([&] { return arrived().contains(expected); }, 30000);
    }

    // Members are destroyed in reverse order, so the watcher stops before both temporary folders
    // are removed.
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<QTemporaryDir> elsewhere;
    CShellItemChangeWatcher watcher;
    // Every delivered change with absolute paths, appended in arrival order; tests clear it before
    // each step they check.
    QList<ShellChange> received;
};

// One line per change for failure messages: the event name, the first path and, when there is one,
// an arrow and the second path.
std::string describe(const QList<ShellChange> &changes)
{
    std::string text;
    for (const ShellChange &c : changes) {
        text += shellEventName(c.code).toStdString() + " " + c.path1.toStdString() +
                (c.path2.isEmpty() ? "" : " -> " + c.path2.toStdString()) + "\n";
    }
    return text;
}

TEST_F(WatcherTest, ReportsWhatAnotherProgramDidToTheFiles)
{
    using C = ShellChange;
    const QString out = elsewhere->path();
    // Each case is a script run in T/w and the exact list of relative changes, in order, that it
    // must come down to once folded.
    const struct {
        const char *name;
        QString script; // run in T/w
        QList<ShellChange> expected;
    } cases[] = {
        {"written in place", QStringLiteral("open('a.tlx', 'a').write('+5\\n')"), {{C::UpdateItem, "w/a.tlx", {}}}},
        {"written many times",
         QStringLiteral("for i in range(50):\n    open('a.tlx', 'a').write('+1\\n')"),
         {{C::UpdateItem, "w/a.tlx", {}}}},
        {"renamed", QStringLiteral("os.rename('a.tlx', 'c.tlx')"), {{C::RenameItem, "w/a.tlx", "w/c.tlx"}}},
        {"deleted", QStringLiteral("os.remove('a.tlx')"), {{C::Delete, "w/a.tlx", {}}}},
        {"renamed onto another file",
         QStringLiteral("os.replace('a.tlx', 'b.tlx')"),
         {{C::RenameItem, "w/a.tlx", "w/b.tlx"}}},
        {"a sync client renames its new copy over it",
         QStringLiteral("open('.a.tlx.part', 'w').write('9\\n')\nos.replace('.a.tlx.part', 'a.tlx')"),
         {{C::Create, "w/.a.tlx.part", {}},
          {C::UpdateItem, "w/.a.tlx.part", {}},
          {C::RenameItem, "w/.a.tlx.part", "w/a.tlx"}}},
        {"an editor renames it to a backup, writes it anew and deletes the backup",
         QStringLiteral("os.rename('a.tlx', 'a.tlx~')\nopen('a.tlx', 'w').write('9\\n')\nos.remove('a.tlx~')"),
         {{C::UpdateItem, "w/a.tlx", {}}, {C::Delete, "w/a.tlx~", {}}}},
        {"deleted and written again",
         QStringLiteral("os.remove('a.tlx')\nopen('a.tlx', 'w').write('9\\n')"),
         {{C::UpdateItem, "w/a.tlx", {}}}},
        {"written and then deleted",
         QStringLiteral("open('a.tlx', 'a').write('1')\nos.remove('a.tlx')"),
         {{C::Delete, "w/a.tlx", {}}}},
        {"moved in from a folder nobody watches",
         QStringLiteral("open(%1, 'w').write('7\\n')\nos.rename(%1, 'd.tlx')").arg(py(out + "/d.tlx")),
         {{C::UpdateItem, "w/d.tlx", {}}}},
        {"moved to a folder nobody watches",
         QStringLiteral("os.rename('a.tlx', %1)").arg(py(out + "/a.tlx")),
         {{C::Delete, "w/a.tlx", {}}}},
        {"replaced by a folder",
         QStringLiteral("os.remove('a.tlx')\nos.mkdir('a.tlx')"),
         {{C::Delete, "w/a.tlx", {}}, {C::MkDir, "w/a.tlx", {}}}},
        {"a subfolder renamed", QStringLiteral("os.rename('sub', 'sub2')"), {{C::RenameFolder, "w/sub", "w/sub2"}}},
    };
    // Each case rebuilds the folder because earlier scripts rename, delete or replace its files.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for every case.
        QDir(folder()).removeRecursively();
        test::writeFile(path(QStringLiteral("w/a.tlx")), "1\n+2\n");
        test::writeFile(path(QStringLiteral("w/b.tlx")), "3\n");
        test::writeFile(path(QStringLiteral("w/sub/c.tlx")), "4\n");
        // Removing and remaking w can drop its registration, so the document is unwatched and
        // watched again to register the new folder.
        watcher.unwatch(path(QStringLiteral("w/a.tlx")));
        watcher.watch(path(QStringLiteral("w/a.tlx")));
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        // The changes the reset itself caused are dropped, so only the script's changes are
        // compared.
        received.clear();

        otherProcess(folder(), c.script);
        settle();
        EXPECT_EQ(arrived(), c.expected) << describe(arrived());
    }
}

TEST_F(WatcherTest, FollowsItsFolderWhenItIsRenamed)
{
    // The script runs in T and renames the watched folder itself, not a file inside it.
    otherProcess(root->path(), QStringLiteral("os.rename('w', 'w2')"));
    ASSERT_TRUE(waitForChange({ShellChange::RenameFolder, "w", "w2"})) << describe(arrived());
    // The watcher now lists the new path in place of the old one.
    EXPECT_EQ(watcher.watchedFolders(), QStringList{path(QStringLiteral("w2"))});
    // Later changes carry the new name.
    received.clear();
    otherProcess(path(QStringLiteral("w2")), QStringLiteral("open('a.tlx', 'a').write('1')"));
    ASSERT_TRUE(waitForChange({ShellChange::UpdateItem, "w2/a.tlx", {}})) << describe(arrived());
}

TEST_F(WatcherTest, AFolderRemovedOrMovedOutOfSightIsReportedAsRemoved)
{
    // Both scripts run in T and take w out of sight, one by deleting it and one by moving it under
    // the folder nobody watches.
    const struct {
        const char *name;
        QString script; // run in T
    } cases[] = {
        {"deleted with its files", QStringLiteral("shutil.rmtree('w')")},
        {"moved to a folder nobody watches",
         QStringLiteral("os.rename('w', %1)").arg(py(elsewhere->filePath(QStringLiteral("w"))))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::writeFile(path(QStringLiteral("w/a.tlx")), "1\n");
        watcher.unwatch(path(QStringLiteral("w/a.tlx")));
        watcher.watch(path(QStringLiteral("w/a.tlx")));
        // The case relies on w being registered before the script runs; re-watching restores this
        // after the previous case.
        ASSERT_TRUE(watcher.isRegistered(folder()));
        received.clear();
        otherProcess(root->path(), c.script);
        ASSERT_TRUE(waitForChange({ShellChange::RmDir, "w", {}})) << describe(arrived());
        // A reported removal also drops the folder's registration, while its count stays at the
        // single watch made above.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher.isRegistered(folder()); }, 30000));
        // The document still counts the folder; a save that makes it again watches it again.
        EXPECT_EQ(watcher.referenceCount(folder()), 1);
        test::writeFile(path(QStringLiteral("w/a.tlx")), "1\n");
        watcher.refreshFileTime(path(QStringLiteral("w/a.tlx")));
        EXPECT_TRUE(watcher.isRegistered(folder()));
        // The moved w is cleared out of elsewhere so the next case starts with that folder empty.
        QDir(elsewhere->path()).removeRecursively();
        QDir().mkpath(elsewhere->path());
    }
}

TEST_F(WatcherTest, AFolderAboveRenamedIsNoticedWhenTheWindowIsActivatedAgain)
{
    // p/q is a separate folder outside w; the script renames its parent p, a change that reaches
    // no watch on p/q itself.
    test::writeFile(path(QStringLiteral("p/q/d.tlx")), "1\n");
    watcher.watch(path(QStringLiteral("p/q/d.tlx")));
    ASSERT_TRUE(watcher.isRegistered(path(QStringLiteral("p/q"))));
    otherProcess(root->path(), QStringLiteral("os.rename('p', 'p2')"));
    // arrived() is read right after this call with no wait, so verifyFolders emits its RmDir
    // directly, without the delivery delay.
    watcher.verifyFolders();
    EXPECT_EQ(arrived(), (QList<ShellChange>{{ShellChange::RmDir, "p/q", {}}}));
    EXPECT_FALSE(watcher.isRegistered(path(QStringLiteral("p/q"))));
    // Only the folder whose path vanished is dropped; w stays registered.
    EXPECT_TRUE(watcher.isRegistered(folder()));
}

TEST_F(WatcherTest, CountsTheDocumentsOfEachFolder)
{
    // A watcher of its own, not started, so the queue before start() can be checked; the fixture's
    // watcher is already running.
    CShellItemChangeWatcher fresh;
    const QString w = folder();
    const QString sub = path(QStringLiteral("w/sub"));
    // Before the start the documents only queue.
    fresh.watch(w + QStringLiteral("/a.tlx"));
    fresh.watch(w + QStringLiteral("/b.tlx"));
    fresh.watch(sub + QStringLiteral("/c.tlx"));
    fresh.unwatch(w + QStringLiteral("/b.tlx"));
    // The queue keeps the order of the watches, and unwatching b.tlx removes it from the queue.
    EXPECT_EQ(fresh.pendingPaths(), (QStringList{w + "/a.tlx", sub + "/c.tlx"}));
    EXPECT_TRUE(fresh.watchedFolders().isEmpty());
    fresh.start();
    EXPECT_TRUE(fresh.pendingPaths().isEmpty());
    // start() empties the queue and registers each queued path's folder once.
    EXPECT_EQ(fresh.watchedFolders(), (QStringList{w, sub}));
    fresh.watch(w + QStringLiteral("/b.tlx"));
    // a.tlx and b.tlx share w, so its count is 2; the folder stays registered until both are
    // unwatched.
    EXPECT_EQ(fresh.referenceCount(w), 2);
    fresh.unwatch(w + QStringLiteral("/a.tlx"));
    EXPECT_TRUE(fresh.isRegistered(w));
    fresh.unwatch(w + QStringLiteral("/b.tlx"));
    EXPECT_FALSE(fresh.isRegistered(w));
    EXPECT_EQ(fresh.watchedFolders(), QStringList{sub});
    // A path whose folder is not a folder is not counted.
    fresh.watch(path(QStringLiteral("w/a.tlx/x.tlx")));
    fresh.watch(path(QStringLiteral("missing/x.tlx")));
    EXPECT_EQ(fresh.watchedFolders(), QStringList{sub});
    // stop() unregisters every folder and leaves the watcher inactive.
    fresh.stop();
    EXPECT_FALSE(fresh.isRegistered(sub));
    EXPECT_FALSE(fresh.isActive());
}

// Writes a file as the program's own save does: a new hidden copy renamed over it.
void saveLikeTallix(const QString &path, const QByteArray &bytes)
{
    // The copy sits in the same folder, named with a leading dot, the file name and a fixed
    // suffix, so the rename replaces the file within one folder.
    const QString temporary = QFileInfo(path).absolutePath() + QStringLiteral("/.") + QFileInfo(path).fileName() +
                              QStringLiteral(".tallix-Ab3xYz");
    test::writeFile(temporary, bytes);
    // The paths are turned into the local file name encoding for the C library call; a failed
    // rename fails the test here.
    ASSERT_EQ(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()), 0);
}

TEST_F(WatcherTest, OwnSavesAreIgnoredForAMinuteAndOnlyWhileTheFileIsAsTheyLeftIt)
{
    // A fake clock in milliseconds that the test moves by hand; it starts at 1000 and stays there
    // until the last step.
    qint64 clock = 1000;
    watcher.setClock([&clock] { return clock; });
    const QString a = path(QStringLiteral("w/a.tlx"));
    const QString b = path(QStringLiteral("w/b.tlx"));

    // Saved by renaming a new copy over it, and written in place.
    watcher.ignoreChanges(a);
    saveLikeTallix(a, "1\n+2\n+3\n");
    // After each own save the watcher is told the file's new state; ignoring holds only while the
    // file still matches it.
    watcher.refreshFileTime(a);
    watcher.ignoreChanges(b);
    test::writeFile(b, "5\n");
    watcher.refreshFileTime(b);
    settle();
    // No change may name a or b, including a rename onto a as its second path; changes to the
    // hidden copy's own name are not checked.
    for (const ShellChange &change : arrived()) {
        EXPECT_NE(change.path1, "w/a.tlx") << describe(arrived());
        EXPECT_NE(change.path2, "w/a.tlx") << describe(arrived());
        EXPECT_NE(change.path1, "w/b.tlx") << describe(arrived());
    }

    // Someone else writes within the minute: that is reported.
    received.clear();
    // The clock has not moved, so this lies within the minute; it is still reported because the
    // file no longer matches what the own save left.
    otherProcess(folder(), QStringLiteral("open('a.tlx', 'a').write('+4\\n')"));
    settle();
    EXPECT_EQ(arrived(), (QList<ShellChange>{{ShellChange::UpdateItem, "w/a.tlx", {}}}));

    // A minute after our last write, even our own write is news.
    received.clear();
    watcher.ignoreChanges(b);
    test::writeFile(b, "6\n");
    watcher.refreshFileTime(b);
    // The clock moves after the write but before settle() lets the delayed delivery run, so the
    // ignore check meets a time past the window.
    clock += CShellItemChangeWatcher::IgnoreMilliseconds + 1;
    settle();
    EXPECT_EQ(arrived(), (QList<ShellChange>{{ShellChange::UpdateItem, "w/b.tlx", {}}}));
}

TEST_F(WatcherTest, LostEventsMakeEveryDocumentLookAgain)
{
    QFile limit(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
    ASSERT_TRUE(limit.open(QIODevice::ReadOnly));
    // The kernel's limit on queued inotify events for one instance.
    const int queued = limit.readAll().trimmed().toInt();
    // A limit that reads as zero or less, or one so large that the script would take too long,
    // skips the test.
    if (queued <= 0 || queued > 200000) {
        GTEST_SKIP() << "the kernel queues " << queued << " events";
    }
    // More events than the kernel keeps, while the window's thread does not read them.
    otherProcess(folder(),
                 QStringLiteral("for i in range(%1):\n    open('f%d' % i, 'w').close()").arg(queued / 2 + 100));
    // Lost events arrive as an UpdateDir with no paths.
    ASSERT_TRUE(waitForChange({ShellChange::UpdateDir, {}, {}}));
    // The watcher goes on working.
    received.clear();
    otherProcess(folder(), QStringLiteral("open('a.tlx', 'a').write('1')"));
    settle();
    EXPECT_TRUE(arrived().contains(ShellChange{ShellChange::UpdateItem, "w/a.tlx", {}})) << arrived().size();
}

TEST_F(WatcherTest, ABurstOfThousandsOfFilesIsFoldedAndTheDocumentsChangeStillArrives)
{
    // Counts the deliveries, since each hand-over can split the two writes of one file into two
    // reports.
    QSignalSpy deliveries(&watcher, &CShellItemChangeWatcher::changesArrived);
    otherProcess(folder(), QStringLiteral("for i in range(3000):\n    open('sync%d' % i, 'w').write('x')\n"
                                          "    open('sync%d' % i, 'a').write('y')\n"
                                          "open('a.tlx', 'a').write('+1\\n')"));
    settle();
    const QList<ShellChange> changes = arrived();
    EXPECT_TRUE(changes.contains(ShellChange{ShellChange::UpdateItem, "w/a.tlx", {}}));
    // Two writes of each file became one report (a hand-over may fall between the two of one file).
    const auto writes = std::count_if(changes.begin(), changes.end(),
                                      [](const ShellChange &c) { return c.code == ShellChange::UpdateItem; });
    // 3000 files plus a.tlx give at least 3001 write reports, and each delivery can add at most
    // one more; the sentinel's write is already left out by arrived().
    EXPECT_GE(writes, 3001);
    EXPECT_LE(writes, 3001 + deliveries.size());
}

// Folding is checked on its own with absolute paths, without a watcher or a real folder.
TEST(ShellChanges, FoldingKeepsTheOrderAcrossFolderEvents)
{
    using C = ShellChange;
    const struct {
        const char *name;
        QList<ShellChange> in;
        QList<ShellChange> out;
    } cases[] = {
        {"nothing", {}, {}},
        {"writes of two files stay apart",
         {{C::UpdateItem, "/a", {}}, {C::UpdateItem, "/b", {}}, {C::UpdateItem, "/a", {}}},
         {{C::UpdateItem, "/a", {}}, {C::UpdateItem, "/b", {}}}},
        {"a rename between two writes keeps both",
         {{C::UpdateItem, "/a", {}}, {C::RenameItem, "/a", "/b"}, {C::UpdateItem, "/a", {}}},
         {{C::UpdateItem, "/a", {}}, {C::UpdateItem, "/b", {}}, {C::UpdateItem, "/a", {}}}},
        {"a file deleted before its folder was renamed stays deleted",
         {{C::Delete, "/d/a", {}}, {C::RenameFolder, "/d", "/e"}, {C::UpdateItem, "/d/a", {}}},
         {{C::Delete, "/d/a", {}}, {C::RenameFolder, "/d", "/e"}, {C::UpdateItem, "/d/a", {}}}},
        {"a removed folder reported twice is one",
         {{C::RmDir, "/d", {}}, {C::RmDir, "/d", {}}},
         {{C::RmDir, "/d", {}}}},
        {"deleted, then another file renamed onto it",
         {{C::Delete, "/a", {}}, {C::RenameItem, "/t", "/a"}},
         {{C::RenameItem, "/t", "/a"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A write of /a is folded only with writes of /a that no rename of /a separates from it;
        // the rename between the two writes reaches the output as a write of /b.
        EXPECT_EQ(coalesceChanges(c.in), c.out) << describe(coalesceChanges(c.in));
    }
}

} // namespace
} // namespace tallix
