// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// One owner for every file: this test process runs the first instance (a CTallixApp with its window),
// and the real program is started beside it as a later start would be. What is handed over opens
// once, in the right folder; a later start that finds the first instance stopped keeps to copies of
// its own; a request to end by signal ends in order; "-terminate" with nothing running changes nothing.
#include "app/childframe.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/tabgroups.h"
#include "app/tallixapp.h"
#include "platform/instancechannel.h"
#include "platform/paths.h"
#include "platform/settingsstore.h"
#include "platform/textconvert.h"
#include "services/recoveryjournal.h"
#include "session/config.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "view/tallixview.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace tallix {
namespace {

// Feeds the text to the core one character at a time and turns each '\n' into '\r', the character
// typeText gets for the end of a line: "99\n" is sent as '9', '9', '\r'.
void type(CTallixDoc &doc, const QString &text)
{
    for (QChar c : text) {
        doc.core().typeText(std::u16string(1, c == u'\n' ? u'\r' : c.unicode()), false);
    }
}

// Joins the tape's lines with "\n", so a test can look for a result such as "2.00" anywhere in it.
QString textOf(const CTallixDoc *doc)
{
    return toQString(doc->tape().text(u"\n"));
}

// Waits for a condition without letting this process's event loop run (the first instance stays
// stopped meanwhile, as a process stopped by SIGSTOP or busy with something else would).
bool waitWithoutEvents(const std::function<bool()> &condition, int tenths = 600)
{
    // Polls every 100 ms. The default of 600 tenths gives about 60 s. The condition is checked
    // once more after the last sleep, so it still counts if it comes true during that sleep.
    for (int i = 0; i < tenths; ++i) {
        if (condition()) {
            return true;
        }
        QThread::msleep(100);
    }
    return condition();
}

// Each test gets its own settings folder and work folder. Every message box is recorded in boxes
// and answered through answer.
class InstanceTest : public ::testing::Test
{
protected:
    InstanceTest()
    {
        ::setenv("TALLIX_CONFIG_DIR", QFile::encodeName(settingsFolder.path()).constData(), 1);
        const QString &k = SettingsKeys::Settings;
        SettingsStore s(settingsFolder.path());
        s.setDword(k, QStringLiteral("Version"), CConfig::SettingsVersion);
        s.setDword(k, QStringLiteral("FirstStart"), 0);
        s.setDword(k, QStringLiteral("CheckForUpdates"), 0);
        s.sync();
        // Removes any scratchpad file left by an earlier test, so each test starts without one.
        QFile::remove(CUtil::scratchpadFilename());
        // Records every box, in order. With no answer set, each box is answered with IdOk.
        CMsgBox::setResponder([this](const CMsgBox::Shown &shown) {
            boxes.push_back(shown);
            if (answer) {
                return answer(shown);
            }
            return static_cast<int>(CMsgBox::IdOk);
        });
    }
    ~InstanceTest() override
    {
        // Clears the responder and points the config folder back at homeFolder()/config, so later
        // tests do not inherit this test's folder.
        CMsgBox::setResponder({});
        ::setenv("TALLIX_CONFIG_DIR", QFile::encodeName(test::homeFolder() + QStringLiteral("/config")).constData(), 1);
    }

    // The real program, started as the user would start it again, from a folder of its choice.
    void startProgram(QProcess &program, const QStringList &arguments, const QString &folder = {})
    {
        program.setProgram(QStringLiteral(TALLIX_EXE));
        program.setArguments(arguments);
        // An empty folder means the work folder, so a relative file name given as an argument
        // resolves there.
        program.setWorkingDirectory(folder.isEmpty() ? work.path() : folder);
        program.start();
        // An ASSERT in a void helper only leaves this helper. The calling test goes on even if the
        // start failed.
        ASSERT_TRUE(program.waitForStarted());
    }
    // Starts the program with arguments and waits (this process's event loop running) for it to end.
    int runProgram(const QStringList &arguments, const QString &folder = {})
    {
        QProcess program;
        startProgram(program, arguments, folder);
        // test::eventually lets this process's event loop run while it waits, so the first
        // instance can answer the hand-over. A program still running afterwards is killed, and -1
        // is returned.
        test::eventually([&] { return program.state() == QProcess::NotRunning; });
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        // Standard error is kept for checks such as the "not running" message of "-terminate".
        lastError = QString::fromLocal8Bit(program.readAllStandardError());
        // A crash or a kill gives -1, which is kept apart from the program's own exit codes.
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
    static void closeApp(CTallixApp &app)
    {
        // The close is handled by the events processed next, and only then is exitInstance called.
        app.mainFrame()->close();
        QCoreApplication::processEvents();
        app.exitInstance();
    }
    bool boxShown(const QString &part) const
    {
        // Matches on a part of a box's text, so a test need not spell out the whole message.
        return std::any_of(boxes.cbegin(), boxes.cend(),
                           [&part](const CMsgBox::Shown &b) { return b.text.contains(part); });
    }
    QList<CTallixDoc *> documentsAt(CTallixApp &app, const QString &path) const
    {
        // Paths are compared through QFileInfo, so different spellings of one file match. Every
        // match is returned, so a file opened twice shows as size 2.
        QList<CTallixDoc *> found;
        for (CTallixDoc *doc : app.documents()->documents()) {
            if (QFileInfo(doc->pathName()) == QFileInfo(path)) {
                found.append(doc);
            }
        }
        return found;
    }
    // The settings store writes its data into this file inside the settings folder.
    QString settingsFile() const { return settingsFolder.filePath(QStringLiteral("settings.reg")); }

    // The XXXXXX becomes a unique name. QTemporaryDir removes the folder and its contents when the
    // fixture is destroyed.
    QTemporaryDir settingsFolder{test::homeFolder() + QStringLiteral("/instance-settings-XXXXXX")};
    QTemporaryDir work{test::homeFolder() + QStringLiteral("/instance-work-XXXXXX")};
    std::vector<CMsgBox::Shown> boxes;
    std::function<int(const CMsgBox::Shown &)> answer;
    QString lastError;
};

// A session that crashed with unsaved changes: the next start asks about them.
void plantCrashedSession(const QString &path)
{
    CConfig settings; // the defaults, for the document of the session that crashed
    setConfig(&settings);
    RecoveryJournal journal(RecoveryJournal::defaultFolder());
    CTallixDoc doc;
    doc.setPathName(path);
    journal.track(&doc);
    type(doc, QStringLiteral("99\n"));
    journal.flush();
    QObject::disconnect(&doc, nullptr, &journal, nullptr);
}

TEST_F(InstanceTest, AFileNamedRelativelyIsHandedOverWhileTheFirstInstanceStillAsksItsQuestion)
{
    const QString elsewhere = work.filePath(QStringLiteral("elsewhere"));
    test::writeFile(elsewhere + QStringLiteral("/handed.tlx"), "1\n+2\n");
    plantCrashedSession(work.filePath(QStringLiteral("crashed.tlx")));
    // -2 means the hand-over never ran, which keeps it apart from both 0 and runProgram's -1.
    int handedOver = -2;
    // runProgram is called from inside the box callback, that is, while initInstance is still
    // waiting on the question. The later start has to be served in that state.
    answer = [&](const CMsgBox::Shown &shown) {
        if (shown.text.contains(QStringLiteral("did not end properly"))) {
            // While the question waits for the user, another start names a file of its own folder.
            handedOver = runProgram({QStringLiteral("handed.tlx")}, elsewhere);
            return static_cast<int>(CMsgBox::IdYes);
        }
        return static_cast<int>(CMsgBox::IdOk);
    };
    CTallixApp app;
    ASSERT_TRUE(app.initInstance({}));
    EXPECT_EQ(handedOver, 0) << "the later start ended without a window of its own";
    // This process's working folder is not elsewhere, so the file can only be found if the later
    // start's own folder was used to resolve the relative name.
    ASSERT_NE(QDir::currentPath(), elsewhere);
    const QString handed = QDir(elsewhere).filePath(QStringLiteral("handed.tlx"));
    ASSERT_TRUE(test::eventuallyEquals([&] { return documentsAt(app, handed).size(); }, 1));
    EXPECT_TRUE(textOf(documentsAt(app, handed).front()).contains(QStringLiteral("2.00")));
    EXPECT_EQ(app.mainFrame()->activeDocument(), documentsAt(app, handed).front());
    // A second hand-over of the same file brings it forward; it is not opened twice.
    EXPECT_EQ(runProgram({handed}), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(documentsAt(app, handed).size(), 1);
    // Every question asked at close gets No, so nothing is saved over the test's files.
    answer = [](const CMsgBox::Shown &) { return static_cast<int>(CMsgBox::IdNo); };
    closeApp(app);
}

TEST_F(InstanceTest, APathThatIsNoFileGetsAMessageInTheRunningWindow)
{
    CTallixApp app;
    ASSERT_TRUE(app.initInstance({}));
    QDir(work.path()).mkpath(QStringLiteral("a folder"));
    const QString fifo = work.filePath(QStringLiteral("a pipe"));
    // A named pipe with mode 0600: a path that exists but is neither a regular file nor a folder.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        const char *argument;
        const char *says;
    } cases[] = {
        {"missing.tlx", "but there is no such file."},
        {"a folder", "but it is a folder, not a document."},
        {"a pipe", "but it is not a regular file."},
    };
    // The count is taken before the hand-overs, so the check at the end shows none of them opened
    // a document.
    const auto before = app.documents()->documents().size();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.argument);
        // Cleared for each case, so a message from an earlier case cannot satisfy this one.
        boxes.clear();
        EXPECT_EQ(runProgram({QString::fromUtf8(c.argument)}), 0);
        // The message shows the path with native separators, resolved against the work folder the
        // later start ran in.
        const QString path = QDir::toNativeSeparators(work.filePath(QString::fromUtf8(c.argument)));
        const QString message =
            QStringLiteral("Tallix was asked to open »%1«, %2").arg(path, QString::fromUtf8(c.says));
        // The box appears in the running window after the later start has ended, so the check
        // waits with the event loop running.
        EXPECT_TRUE(test::eventually([&] { return boxShown(message); })) << message.toStdString();
    }
    EXPECT_EQ(app.documents()->documents().size(), before);
    closeApp(app);
}

TEST_F(InstanceTest, AStoppedFirstInstanceLeavesTheLaterWindowWithCopiesOfItsOwn)
{
    CTallixApp app;
    ASSERT_TRUE(app.initInstance({}));
    CTallixDoc *pad = app.documents()->scratchpad();
    ASSERT_NE(pad, nullptr);
    type(*pad, QStringLiteral("first window\n"));
    // Saves, so the shared scratchpad file holds this window's text before the later start reads
    // it.
    ASSERT_TRUE(pad->saveDocument(pad->pathName(), false));
    const QString shared = CUtil::scratchpadFilename();
    const QByteArray sharedBefore = test::readFile(shared);
    // Lets queued events run before the settings file is read, so the snapshot is taken after
    // them.
    QCoreApplication::processEvents();
    const QByteArray settingsBefore = test::readFile(settingsFile());
    // The conflicted copy lies next to the shared scratchpad. It is removed first, so its
    // appearance proves the later start made it.
    const QString copy = QFileInfo(shared).absolutePath() + QStringLiteral("/Scratchpad (Conflicted Copy).tlx");
    QFile::remove(copy);
    test::writeFile(work.filePath(QStringLiteral("late.tlx")), "5\n");

    // From here on this process answers nobody, as if stopped: the later start waits for the
    // receipt of its file in vain and opens its own window.
    QProcess later;
    // startProgram does not run the event loop, and waitWithoutEvents keeps it stopped too. This
    // process therefore never confirms late.tlx.
    startProgram(later, {QStringLiteral("late.tlx")});
    ASSERT_TRUE(waitWithoutEvents([&] { return QFileInfo::exists(copy); })) << "no copy of the scratchpad";
    EXPECT_EQ(test::readFile(copy), sharedBefore) << "the copy starts with the shared scratchpad";
    // It ends in order, as at a logout.
    ::kill(static_cast<pid_t>(later.processId()), SIGTERM);
    // Waits up to 60000 ms, that is 60 s, for it to end.
    ASSERT_TRUE(later.waitForFinished(60000));
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0);

    // Both files must be byte for byte what they were before the later start, so it wrote only to
    // its copy.
    EXPECT_EQ(test::readFile(shared), sharedBefore) << "the shared scratchpad is the first window's";
    EXPECT_EQ(test::readFile(settingsFile()), settingsBefore) << "the settings are the first window's";
    EXPECT_TRUE(QFileInfo::exists(copy));

    // The first instance wakes up: the file it never confirmed is not opened here as well. A file
    // handed over afterwards shows that the old connection has been dealt with.
    test::writeFile(work.filePath(QStringLiteral("after.tlx")), "6\n");
    // runProgram runs the event loop again, so any pending request for late.tlx is handled before
    // after.tlx, or together with it.
    EXPECT_EQ(runProgram({QStringLiteral("after.tlx")}), 0);
    EXPECT_TRUE(
        test::eventuallyEquals([&] { return documentsAt(app, work.filePath(QStringLiteral("after.tlx"))).size(); }, 1));
    // late.tlx, which was never confirmed, must not be opened, even after the event loop has run
    // again.
    EXPECT_TRUE(documentsAt(app, work.filePath(QStringLiteral("late.tlx"))).isEmpty());
    closeApp(app);
    // The copy lies next to the shared scratchpad, outside the temporary folders, so it is removed
    // here.
    QFile::remove(copy);
}

TEST_F(InstanceTest, TerminateWithNothingRunningChangesNothing)
{
    const struct {
        const char *name;
        QByteArray settings;
    } cases[] = {
        {"a workspace to keep",
         "Windows Registry Editor Version 5.00\n\n[Software\\velmonte Software GmbH\\velmonte Tallix\\Settings]\n"
         "\"FirstStart\"=dword:00000000\n\"loadDocuments\"=dword:00000001\n"
         "\"Document 0 in Tab 1\"=\"SCRATCHPAD\"\n\"Document 1 in Tab 1\"=\"/home/user/budget.tlx\"\n"},
        {"a damaged file", "this is not a settings file\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own settings file, either one that can be read or one that
        // cannot.
        test::writeFile(settingsFile(), c.settings);
        // "-terminate" must end with exit code 0 even when nothing is running.
        EXPECT_EQ(runProgram({QStringLiteral("-terminate")}), 0);
        EXPECT_TRUE(lastError.contains(QStringLiteral("Tallix is not running"))) << lastError.toStdString();
        // The file must be unchanged byte for byte, and the folder must gain no other file.
        EXPECT_EQ(test::readFile(settingsFile()), c.settings);
        EXPECT_EQ(QDir(settingsFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("settings.reg")});
    }
}

TEST_F(InstanceTest, ARequestToEndBySignalEndsInOrderAndTheNextStartHasEverythingBack)
{
    const QString &k = SettingsKeys::Settings;
    {
        // The store is destroyed at the end of this scope, after sync, before the app reads the
        // settings.
        SettingsStore s(settingsFolder.path());
        s.setDword(k, QStringLiteral("loadDocuments"), 1);
        s.sync();
    }
    const QString budget = work.filePath(QStringLiteral("budget.tlx"));
    test::writeFile(budget, "10\n");
    // The file's bytes before any typing. A save on the way out would change them.
    const QByteArray budgetOnDisk = test::readFile(budget);
    {
        CTallixApp app;
        ASSERT_TRUE(app.initInstance({}));
        CMainFrame &frame = *app.mainFrame();
        CTallixDoc *opened = app.documents()->openDocumentFile(budget, true);
        ASSERT_NE(opened, nullptr);
        // Moves the budget document into a new, second tab group. It is checked later as "Tab 2"
        // and as group index 1.
        ASSERT_TRUE(frame.tabGroups().moveToNewGroup(frame.frameOf(opened)));
        type(*opened, QStringLiteral("+5\n"));
        CTallixDoc *untitled = app.documents()->newDocument();
        // 7*6 should come back as "42.00" in the next session.
        type(*untitled, QStringLiteral("7*6\n"));
        type(*app.documents()->scratchpad(), QStringLiteral("scratch 3\n"));
        ASSERT_TRUE(frame.commands().run(Cmd::LookBlack));

        ::kill(::getpid(), SIGTERM);
        EXPECT_TRUE(test::eventually([&] { return !frame.isVisible(); }));
        // After the signal, every document has been closed.
        EXPECT_EQ(app.documents()->documents().size(), 0);
        app.exitInstance();
    }
    EXPECT_TRUE(boxes.empty()) << "nobody was asked anything";
    EXPECT_EQ(test::readFile(budget), budgetOnDisk) << "unsaved changes are not written over the file";
    EXPECT_TRUE(test::readFile(CUtil::scratchpadFilename()).contains("scratch 3"));
    SettingsStore after(settingsFolder.path());
    // The look set by the command before the signal must be in the settings file, and the next
    // start must read the same value.
    EXPECT_EQ(after.dword(k, QStringLiteral("ApplicationLook")), 216u);
    EXPECT_EQ(after.dword(k, QStringLiteral("InstanceRunning")), 0u);
    // The budget document, alone in the second group, is stored as document 0 of tab 2.
    EXPECT_EQ(after.string(k, QStringLiteral("Document 0 in Tab 2")), budget);

    CTallixApp next;
    ASSERT_TRUE(next.initInstance({}));
    EXPECT_FALSE(boxShown(QStringLiteral("did not end properly")));
    EXPECT_EQ(config().applicationLook, 216);
    TabGroups &tabs = next.mainFrame()->tabGroups();
    // The new group made before the signal is back.
    EXPECT_EQ(tabs.groupCount(), 2);
    ASSERT_EQ(documentsAt(next, budget).size(), 1);
    CTallixDoc *back = documentsAt(next, budget).front();
    // The typed line and the result it gave are back (the lines are laid out anew).
    EXPECT_TRUE(textOf(back).contains(QStringLiteral("5.00"))) << textOf(back).toStdString();
    EXPECT_TRUE(textOf(back).contains(QStringLiteral("15.00"))) << textOf(back).toStdString();
    // Its changes come back as unsaved changes, not as a saved file.
    EXPECT_TRUE(back->isModified());
    // Group indices count from 0, so 1 is the second group.
    EXPECT_EQ(tabs.groupOf(next.mainFrame()->frameOf(back)), 1);
    const bool untitledBack =
        std::any_of(next.documents()->documents().cbegin(), next.documents()->documents().cend(),
                    [](const CTallixDoc *d) { return textOf(d).contains(QStringLiteral("42.00")); });
    EXPECT_TRUE(untitledBack);
    EXPECT_TRUE(textOf(next.documents()->scratchpad()).contains(QStringLiteral("scratch 3")));
    // No journal entries are left over after the restore.
    EXPECT_TRUE(RecoveryJournal::orphans().isEmpty());
    answer = [](const CMsgBox::Shown &) { return static_cast<int>(CMsgBox::IdNo); };
    closeApp(next);
}

TEST_F(InstanceTest, AfterTheSessionWasKeptACloseAsksNothingAndWorkGoesOnAfterAKey)
{
    CTallixApp app;
    ASSERT_TRUE(app.initInstance({}));
    CMainFrame &frame = *app.mainFrame();
    CTallixDoc *doc = app.documents()->newDocument();
    type(*doc, QStringLiteral("4+4\n"));
    // The session manager asks to save: everything is kept, and the program goes on.
    app.commitSession();
    EXPECT_EQ(SettingsStore(settingsFolder.path()).dword(SettingsKeys::Settings, QStringLiteral("InstanceRunning")),
              0u);
    EXPECT_EQ(RecoveryJournal::orphans().size(), 0) << "the session still runs";
    // The user goes on working: a crash now would be a crash again.
    QTest::keyClick(frame.activeView(), Qt::Key_5);
    EXPECT_FALSE(frame.sessionEnding());
    EXPECT_EQ(SettingsStore(settingsFolder.path()).dword(SettingsKeys::Settings, QStringLiteral("InstanceRunning")),
              1u);
    // Asked again, and this time the session ends: closing the window asks nothing.
    app.commitSession();
    frame.close();
    EXPECT_TRUE(test::eventually([&] { return !frame.isVisible(); }));
    EXPECT_TRUE(boxes.empty());
    app.exitInstance();
    // Exactly one journal entry remains, marked as ended in order.
    const QList<JournalEntry> kept = RecoveryJournal::orphans();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept.front().endedInOrder);
    // Removes the kept entry, so it does not show up in later tests.
    RecoveryJournal::removeOrphans();
}

TEST_F(InstanceTest, ALockFileNobodyHoldsIsTakenWhateverItSays)
{
    const QString id = QStringLiteral("tallix-test-lock");
    // The lock file lies at the instance base path plus ".lock", the same path the holder opens
    // below.
    const QString path = instanceBasePath(id) + QStringLiteral(".lock");
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"empty", ""}, {"garbage", "\xff\xfe not a lock\n"}, {"a process that is gone", "999999\ntallix\nhost\n"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Held by another living process: not taken.
        QProcess holder;
        // python3 writes the content, flushes it, takes an exclusive flock, prints "held" and then
        // blocks reading stdin.
        holder.start(
            QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import fcntl, sys\nf = open(sys.argv[1], 'wb')\nf.write(sys.argv[2].encode('latin-1'))\n"
                            "f.flush()\nfcntl.flock(f, fcntl.LOCK_EX)\nprint('held', flush=True)\nsys.stdin.read()\n"),
             path, QString::fromLatin1(c.content)});
        // Output can only appear once the flock is held, so from here the lock is held by a living
        // process.
        ASSERT_TRUE(holder.waitForReadyRead(30000));
        {
            InstanceLock lock(id);
            EXPECT_FALSE(lock.tryLock());
            EXPECT_TRUE(lock.isHeldByAnother());
        }
        // Closing stdin ends the holder's read, so it exits and the flock is released. The file
        // and its content stay.
        holder.closeWriteChannel();
        ASSERT_TRUE(holder.waitForFinished(30000));
        // The holder is gone; the file with its content stays, and is taken over.
        ASSERT_TRUE(QFileInfo::exists(path));
        InstanceLock lock(id);
        EXPECT_FALSE(lock.isHeldByAnother());
        // Taken whatever the file says: empty, unreadable bytes, or a process id.
        EXPECT_TRUE(lock.tryLock());
        lock.unlock();
    }
}

class RuntimeFolderTest : public ::testing::Test
{
protected:
    // Saves XDG_RUNTIME_DIR, and the destructor sets it back, since these tests change it.
    RuntimeFolderTest() : m_saved(qgetenv("XDG_RUNTIME_DIR")) {}
    ~RuntimeFolderTest() override { ::setenv("XDG_RUNTIME_DIR", m_saved.constData(), 1); }
    static QString fallback() { return QDir(test::homeFolder()).filePath(QStringLiteral(".cache/tallix-runtime")); }
    // lstat looks at a link itself, not at its target. Only the permission bits are kept. info
    // starts zeroed, so a path that cannot be read gives 0.
    static mode_t modeOf(const QString &path)
    {
        struct stat info {
        };
        ::lstat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 0777;
    }

private:
    QByteArray m_saved;
};

TEST_F(RuntimeFolderTest, AnUnsafeOrMissingRuntimeFolderFallsBackToAPrivateFolder)
{
    QTemporaryDir base(test::homeFolder() + QStringLiteral("/runtime-XXXXXX"));
    // A folder with mode 0755, which others can enter.
    const QString open = base.filePath(QStringLiteral("open"));
    QDir().mkpath(open);
    ::chmod(QFile::encodeName(open).constData(), 0755);
    const QString foreign = base.filePath(QStringLiteral("foreign"));
    QDir().mkpath(foreign);
    ::chmod(QFile::encodeName(foreign).constData(), 0700);
    // Only a root process can give the folder to another user. Without that, the case is skipped.
    const bool canGiveAway = ::geteuid() == 0 && ::chown(QFile::encodeName(foreign).constData(), 65534, 65534) == 0;
    const QString link = base.filePath(QStringLiteral("link"));
    // A symbolic link, which must not be accepted as the runtime folder.
    QFile::link(test::homeFolder() + QStringLiteral("/run"), link);
    const struct {
        const char *name;
        const char *value; // null: not set
        bool used;         // the given folder itself is used
    } cases[] = {
        {"not set", nullptr, false},
        {"empty", "", false},
        {"relative", "run", false},
        {"open to others", "open", false},
        {"belongs to somebody else", "foreign", false},
        {"a link", "link", false},
        {"private", "private", true},
    };
    const QString privateFolder = base.filePath(QStringLiteral("private"));
    QDir().mkpath(privateFolder);
    ::chmod(QFile::encodeName(privateFolder).constData(), 0700);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "belongs to somebody else" && !canGiveAway) {
            continue;
        }
        // Removes the fallback folder, so each case must create it anew with the right mode.
        QDir(fallback()).removeRecursively();
        if (!c.value) {
            ::unsetenv("XDG_RUNTIME_DIR");
        } else {
            const QByteArray value(c.value);
            // The empty and the relative value are given as they are. The other values name
            // folders inside base.
            const QString given = value.isEmpty() || value == "run" ? QString::fromLatin1(value)
                                                                    : base.filePath(QString::fromLatin1(value));
            ::setenv("XDG_RUNTIME_DIR", QFile::encodeName(given).constData(), 1);
        }
        const QString folder = Paths::runtimeFolder();
        if (c.used) {
            EXPECT_EQ(folder, privateFolder);
            continue;
        }
        EXPECT_EQ(folder, fallback());
        // The fallback is created with mode 0700, open to its owner only.
        EXPECT_EQ(modeOf(folder), 0700u);
        EXPECT_TRUE(QDir::isAbsolutePath(instanceBasePath(QStringLiteral("x"))));
        EXPECT_TRUE(instanceBasePath(QStringLiteral("x")).startsWith(fallback()));
    }
    // A fallback folder of ours that others could enter is closed again.
    ::unsetenv("XDG_RUNTIME_DIR");
    ::chmod(QFile::encodeName(fallback()).constData(), 0755);
    EXPECT_EQ(Paths::runtimeFolder(), fallback());
    EXPECT_EQ(modeOf(fallback()), 0700u);
    // One that belongs to somebody else is never used.
    if (::geteuid() == 0 && ::chown(QFile::encodeName(fallback()).constData(), 65534, 65534) == 0) {
        EXPECT_EQ(Paths::runtimeFolder(), QString());
        EXPECT_TRUE(instanceBasePath(QStringLiteral("x")).isEmpty());
    }
    QDir(fallback()).removeRecursively();
}

TEST_F(InstanceTest, WithoutARuntimeFolderTwoStartsStillFindEachOther)
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    ::unsetenv("XDG_RUNTIME_DIR");
    // Restores the variable on any way out of the test, including a failed ASSERT.
    const auto restore = qScopeGuard([&saved] { ::setenv("XDG_RUNTIME_DIR", saved.constData(), 1); });
    const QString sharedTemp = QDir::tempPath() + QStringLiteral("/runtime-") + qEnvironmentVariable("USER");
    // Remembers whether the shared folder existed, so the last check compares against that rather
    // than demanding it be absent.
    const bool tempHadIt = QFileInfo::exists(sharedTemp);
    {
        CTallixApp app;
        ASSERT_TRUE(app.initInstance({}));
        // With no runtime folder, the first instance must still hold the lock.
        ASSERT_TRUE(app.ownsInstanceLock());
        test::writeFile(work.filePath(QStringLiteral("found.tlx")), "8\n");
        EXPECT_EQ(runProgram({QStringLiteral("found.tlx")}), 0);
        EXPECT_TRUE(test::eventuallyEquals(
            [&] { return documentsAt(app, work.filePath(QStringLiteral("found.tlx"))).size(); }, 1));
        closeApp(app);
    }
    // Nothing was left in the folder the later start was made in, nor in the shared temporary folder.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("found.tlx")});
    EXPECT_EQ(QFileInfo::exists(sharedTemp), tempHadIt);
}

} // namespace
} // namespace tallix
