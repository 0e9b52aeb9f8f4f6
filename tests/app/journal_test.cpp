// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The crash journal: what it writes while documents have unsaved changes, and what a later start
// finds of a session that ended without an orderly end.
#include "platform/textconvert.h"
#include "services/recoveryjournal.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tallix {
namespace {

// Each character goes to typeText as its own one-character string, so "12+30\n" makes six calls. A
// '\n' is sent as '\r', the character the Enter key would give. The second argument is false on
// every call.
void type(CTallixDoc &doc, const QString &text)
{
    for (QChar c : text) {
        doc.core().typeText(std::u16string(1, c == u'\n' ? u'\r' : c.unicode()), false);
    }
}

// Each test gets a fresh profile fixture and its own temporary recovery folder under the test home
// folder. QTemporaryDir deletes that folder with everything in it when the fixture is destroyed.
class JournalTest : public ::testing::Test
{
protected:
    // Looks exactly one level down. It lists each session-* subfolder of the recovery folder and
    // collects the files in it that match the pattern, as full paths. Files lying in the recovery
    // folder itself, such as keepme.json, are never returned.
    QStringList files(const QString &pattern) const
    {
        QStringList found;
        // QDir::Dirs keeps only folders, so a regular file named session-something is not
        // searched.
        for (const QString &session : QDir(folder.path()).entryList({QStringLiteral("session-*")}, QDir::Dirs)) {
            for (const QString &f : QDir(folder.filePath(session)).entryList({pattern}, QDir::Files)) {
                found.append(folder.filePath(session + u'/' + f));
            }
        }
        // The order is whatever QDir lists. Tests that pick front() or an index first check the
        // count.
        return found;
    }
    // A session that ends without cleaning up, as a crash leaves it.
    void crashedSession(const std::function<void(RecoveryJournal &, CTallixDoc &)> &edit)
    {
        // crashedSession builds a journal on the fixture folder and a document with a path in the
        // profile. It tracks the document and runs the given edit, then flushes so that the edit
        // is on disk before either object goes away.
        RecoveryJournal journal(folder.path());
        // Declared after the journal, so the document is destroyed first when this method returns.
        CTallixDoc doc;
        // A real path in the profile, so the journal entry records a path that tests can compare
        // with profile.path("crashed.tlx").
        doc.setPathName(profile.path(QStringLiteral("crashed.tlx")));
        journal.track(&doc);
        edit(journal, doc);
        // Flushing before the disconnect makes the files match the edit now, instead of whenever
        // the journal would next write.
        journal.flush();
        // The lock goes with the journal object; the files stay.
        QObject::disconnect(&doc, nullptr, &journal, nullptr);
    }

    // Supplies the folder that document paths are built in through profile.path().
    test::ProfileFixture profile;
    // QTemporaryDir replaces the XXXXXX with a unique suffix, so parallel or repeated runs do not
    // share a recovery folder.
    QTemporaryDir folder{test::homeFolder() + QStringLiteral("/recovery-XXXXXX")};
};

// Follows one document through the whole life of its journal. A clean document writes nothing. An
// edit writes one .json entry and one .txt text. A caret move rewrites only the entry. A save
// removes both files, and closeSession removes the session folder itself.
TEST_F(JournalTest, UnsavedChangesAreWrittenAndASaveRemovesThem)
{
    RecoveryJournal journal(folder.path());
    CTallixDoc doc;
    doc.setPathName(profile.path(QStringLiteral("budget.tlx")));
    journal.track(&doc);
    journal.flush();
    // The document is tracked but unmodified, so flush leaves no entry.
    EXPECT_TRUE(files(QStringLiteral("*.json")).isEmpty()); // nothing unsaved yet

    type(doc, QStringLiteral("12+30\n"));
    journal.flush();
    ASSERT_EQ(files(QStringLiteral("*.json")).size(), 1);
    // The entry is JSON, and its "path" and "caretLine" fields must mirror the document's own
    // state.
    const QJsonObject meta = QJsonDocument::fromJson(test::readFile(files(QStringLiteral("*.json")).front())).object();
    EXPECT_EQ(meta.value(QStringLiteral("path")).toString(), doc.pathName());
    EXPECT_EQ(meta.value(QStringLiteral("caretLine")).toInt(), doc.tape().caretLine());
    ASSERT_EQ(files(QStringLiteral("*.txt")).size(), 1);
    // The text file holds the tape's lines joined with "\n", read back as UTF-8.
    EXPECT_EQ(QString::fromUtf8(test::readFile(files(QStringLiteral("*.txt")).front())),
              toQString(doc.tape().text(u"\n")));

    // Only the caret moved: the text is not written again.
    const QString textFile = files(QStringLiteral("*.txt")).front();
    doc.tape().setCaret(0, 1);
    doc.core().afterChange();
    journal.flush();
    // Comparing with a one-element list proves two things: the text file keeps its name, and no
    // second .txt appeared. Its contents are not compared here.
    EXPECT_EQ(files(QStringLiteral("*.txt")), QStringList{textFile});
    EXPECT_EQ(QJsonDocument::fromJson(test::readFile(files(QStringLiteral("*.json")).front()))
                  .object()
                  .value(QStringLiteral("caretOffset"))
                  .toInt(),
              1);

    // Saving onto its own path with true as the second argument leaves nothing unsaved, so the
    // following flush must delete both the entry and its text.
    ASSERT_TRUE(doc.saveDocument(doc.pathName(), true));
    journal.flush();
    EXPECT_TRUE(files(QStringLiteral("*.json")).isEmpty());
    EXPECT_TRUE(files(QStringLiteral("*.txt")).isEmpty());
    // closeSession is the orderly end. It takes the whole session-* folder away, so a later start
    // finds nothing of this session.
    journal.closeSession();
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("session-*")}, QDir::Dirs).isEmpty());
}

TEST_F(JournalTest, ASessionThatEndedWithoutCleaningUpIsFoundWithItsTextCaretAndSettings)
{
    // The crashed document has its separators swapped and two lines typed, the second ending in
    // "note", so the caret finishes four characters into that line.
    crashedSession([](RecoveryJournal &, CTallixDoc &doc) {
        doc.tape().replaceSeparators(u',', u'.');
        type(doc, QStringLiteral("1,5+2\nnote"));
    });
    RecoveryJournal now(folder.path()); // this session's own folder is not an orphan
    // orphans is static and reads only what is on disk in the folder.
    const QList<JournalEntry> found = RecoveryJournal::orphans(folder.path());
    ASSERT_EQ(found.size(), 1);
    const JournalEntry &e = found.front();
    EXPECT_EQ(e.path, profile.path(QStringLiteral("crashed.tlx")));
    // The settings travel with the entry. After replaceSeparators(',', '.') the recorded decimal
    // separator is ','.
    EXPECT_EQ(e.settings.decimalSeparator, u',');
    QString text;
    // readText fills text from the entry's text file and returns false if it cannot.
    ASSERT_TRUE(RecoveryJournal::readText(e, text));
    EXPECT_TRUE(text.endsWith(QStringLiteral("note")));
    // 4 is the length of "note", typed at the start of the second line.
    EXPECT_EQ(e.caretOffset, 4);

    // Restored and cleaned up: found no more.
    RecoveryJournal::removeOrphans(folder.path());
    // removeOrphans deletes what orphans had found, so a second look returns nothing.
    EXPECT_TRUE(RecoveryJournal::orphans(folder.path()).isEmpty());
}

TEST_F(JournalTest, DamagedAndNewerJournalsAreSkippedAndKept)
{
    // Two crashed sessions, each in its own session folder, so there are two entries to damage
    // differently.
    crashedSession([](RecoveryJournal &, CTallixDoc &doc) { type(doc, QStringLiteral("5\n")); });
    crashedSession([](RecoveryJournal &, CTallixDoc &doc) { type(doc, QStringLiteral("6\n")); });
    const QStringList metas = files(QStringLiteral("*.json"));
    ASSERT_EQ(metas.size(), 2);
    // One from a newer program, one whose text no longer matches.
    QJsonObject newer = QJsonDocument::fromJson(test::readFile(metas[0])).object();
    newer.insert(QStringLiteral("format"), 99);
    test::writeFile(metas[0], QJsonDocument(newer).toJson());
    const QJsonObject damaged = QJsonDocument::fromJson(test::readFile(metas[1])).object();
    // The entry's "textFile" field is a name relative to the entry's own folder, resolved here
    // with the entry file's directory.
    const QString damagedText =
        QFileInfo(metas[1]).dir().filePath(damaged.value(QStringLiteral("textFile")).toString());
    test::writeFile(damagedText, "something else");

    // Neither entry is offered, and neither appears as a plain orphan.
    EXPECT_TRUE(RecoveryJournal::orphans(folder.path()).isEmpty());
    RecoveryJournal::removeOrphans(folder.path());
    // removeOrphans must not delete entries that orphans skipped. All three files are still there
    // for a later program or for inspection.
    EXPECT_TRUE(QFileInfo::exists(metas[0]));
    EXPECT_TRUE(QFileInfo::exists(metas[1]));
    EXPECT_TRUE(QFileInfo::exists(damagedText));
}

TEST_F(JournalTest, DeclinedJournalsStayAsideUntilTheNextStart)
{
    crashedSession([](RecoveryJournal &, CTallixDoc &doc) { type(doc, QStringLiteral("7\n")); });
    // declineOrphans moves the orphans out of the way and returns the folder they went to. An
    // empty string would mean nothing was kept.
    const QString kept = RecoveryJournal::declineOrphans(folder.path());
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_TRUE(RecoveryJournal::orphans(folder.path()).isEmpty());
    // The kept folder has content: AllEntries without dot entries counts both files and folders.
    EXPECT_FALSE(QDir(kept).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    RecoveryJournal::forgetDeclined(folder.path());
    // forgetDeclined deletes the kept folder as a whole.
    EXPECT_FALSE(QFileInfo::exists(kept));
}

TEST_F(JournalTest, AFolderThatCannotBeWrittenIsReportedOnceAndEditingGoesOn)
{
    // A regular file stands where a folder would have to be created, so blocker/Recovery can never
    // be made.
    const QString blocker = folder.filePath(QStringLiteral("file"));
    test::writeFile(blocker, "a file where the folder should be");
    RecoveryJournal journal(blocker + QStringLiteral("/Recovery"));
    // Reported as the journal starts (the window shows it from there); the writes that fail after it
    // say nothing more.
    const QString reported = journal.lastProblem();
    EXPECT_TRUE(reported.startsWith(QStringLiteral("The recovery folder "))) << reported.toStdString();
    // The spy starts after construction, so it counts only problems reported while editing.
    QSignalSpy problems(&journal, &RecoveryJournal::problem);
    CTallixDoc doc;
    // A document with no path name is tracked all the same.
    journal.track(&doc);
    type(doc, QStringLiteral("1\n"));
    journal.flush();
    type(doc, QStringLiteral("2\n"));
    journal.flush();
    // Two failing flushes and no signal: the one report from the start covers them.
    EXPECT_EQ(problems.count(), 0);
    EXPECT_EQ(journal.lastProblem(), reported);
    // The edit made after the failure is in the document. The journal's failure does not stop
    // typing.
    EXPECT_TRUE(toQString(doc.tape().text(u"\n")).contains(QStringLiteral("2")));
}

// The first flush succeeds and reports nothing. After the session folder is swapped for a file,
// the first failing flush emits exactly one problem and the next failing flush emits none.
TEST_F(JournalTest, AFolderThatGoesAwayWhileEditingIsReportedOnceAndEditingGoesOn)
{
    RecoveryJournal journal(folder.path());
    ASSERT_TRUE(journal.lastProblem().isEmpty());
    QSignalSpy problems(&journal, &RecoveryJournal::problem);
    CTallixDoc doc;
    journal.track(&doc);
    type(doc, QStringLiteral("1\n"));
    journal.flush();
    ASSERT_EQ(files(QStringLiteral("*.json")).size(), 1);
    EXPECT_EQ(problems.count(), 0);
    // The session's folder becomes a file: every write from now on fails.
    ASSERT_TRUE(QDir(journal.sessionFolder()).removeRecursively());
    test::writeFile(journal.sessionFolder(), "a file where the folder was");
    type(doc, QStringLiteral("2\n"));
    journal.flush();
    ASSERT_EQ(problems.count(), 1);
    // problems[0][0] is the first argument of the first emitted signal, the message text.
    EXPECT_TRUE(problems[0][0].toString().startsWith(QStringLiteral("Unsaved changes cannot be kept for recovery")))
        << problems[0][0].toString().toStdString();
    type(doc, QStringLiteral("3\n"));
    journal.flush();
    EXPECT_EQ(problems.count(), 1);
    EXPECT_TRUE(toQString(doc.tape().text(u"\n")).contains(QStringLiteral("3")));
}

// The journal's own files and folders, with their permission bits.
mode_t modeOf(const QString &path)
{
    // Zero-initialised, so the fields are defined even before lstat fills them.
    struct stat info {
    };
    // lstat reports a symbolic link's own mode, not its target's. The mask keeps the permission,
    // setuid, setgid and sticky bits. A path that cannot be read gives 0, which never equals 0700
    // or 0600.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// The first crash leaves one entry. The next start restores it through a document manager whose
// added documents the new journal tracks. The restored document must be journaled with no further
// typing, and the old entry is removed. After the second crash exactly one orphan remains, with
// the same path and text.
TEST_F(JournalTest, ARestoredDocumentIsJournaledAgainWithoutAnEditAndSurvivesASecondCrash)
{
    crashedSession([](RecoveryJournal &, CTallixDoc &doc) { type(doc, QStringLiteral("12+30\nfirst crash")); });
    QList<JournalEntry> found = RecoveryJournal::orphans(folder.path());
    ASSERT_EQ(found.size(), 1);
    QString text;
    ASSERT_TRUE(RecoveryJournal::readText(found[0], text));
    {
        // The next start brings it back as the application does: the manager's documents are followed.
        RecoveryJournal second(folder.path());
        CDocManagerEx documents(nullptr);
        // Connected before restoreDocument so that the restored document's documentAdded reaches
        // track.
        QObject::connect(&documents, &CDocManagerEx::documentAdded, &second,
                         [&second](CTallixDoc *doc) { second.track(doc); });
        CTallixDoc *doc = documents.restoreDocument(found[0], text);
        ASSERT_TRUE(doc->isModified());
        // Journaled on its own, although nothing was typed since.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !QDir(second.sessionFolder()).entryList({QStringLiteral("*.json")}, QDir::Files).isEmpty(); },
            10000));
        // Removes the first crash's files, so the single orphan found afterwards is the one the
        // second session wrote.
        RecoveryJournal::removeRestored(found);
        // The second crash: nothing is cleaned up.
        QObject::disconnect(doc, nullptr, &second, nullptr);
    }
    found = RecoveryJournal::orphans(folder.path());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].path, profile.path(QStringLiteral("crashed.tlx")));
    QString again;
    ASSERT_TRUE(RecoveryJournal::readText(found[0], again));
    // The text written by the second session equals the text restored from the first.
    EXPECT_EQ(again, text);
}

TEST_F(JournalTest, ARestoredTextFileKeepsItsFormAndAFileChangedSinceIsNotOverwritten)
{
    // The loop runs the same crash twice with a CR LF text file. In the first run the file on disk
    // is untouched and the save goes back to it. In the second run another program appends a line
    // after the crash, so the save must go to a conflicted copy instead.
    const QString notes = profile.path(QStringLiteral("notes.txt"));
    const QByteArray original = "first line\r\nsecond line\r\n";
    const QByteArray appended = "added by another program\r\n";
    for (const bool changedMeanwhile : {false, true}) {
        SCOPED_TRACE(changedMeanwhile ? "changed meanwhile" : "unchanged");
        test::writeFile(notes, original);
        {
            RecoveryJournal journal(folder.path());
            CDocManagerEx documents(nullptr);
            CTallixDoc *doc = documents.openDocumentFile(notes, false);
            ASSERT_NE(doc, nullptr);
            journal.track(doc);
            doc->tape().setCaret(2, 0);
            type(*doc, QStringLiteral("typed before the crash"));
            journal.flush();
            // Leaving the block destroys the journal and the manager without cleanup, as a crash
            // would.
            QObject::disconnect(doc, nullptr, &journal, nullptr);
        }
        if (changedMeanwhile) {
            // The file changes after the journal was written, between the crash and the restore.
            test::writeFile(notes, original + appended);
        }
        const QList<JournalEntry> found = RecoveryJournal::orphans(folder.path());
        ASSERT_EQ(found.size(), 1);
        QString text;
        ASSERT_TRUE(RecoveryJournal::readText(found[0], text));
        CDocManagerEx documents(nullptr);
        CTallixDoc *doc = documents.restoreDocument(found[0], text);
        RecoveryJournal::removeRestored(found);
        // The save succeeds in both runs. Which file it writes is what differs.
        ASSERT_TRUE(documents.saveDocument(doc));
        const QString conflicted = profile.path(QStringLiteral("notes (Conflicted Copy).txt"));
        if (!changedMeanwhile) {
            // Written back as it was read: no byte order mark, no header, CR LF.
            EXPECT_EQ(doc->pathName(), notes);
            // Byte-for-byte: the original bytes followed by the typed text, with no bytes added in
            // front.
            EXPECT_EQ(test::readFile(notes), original + "typed before the crash");
        } else {
            // Their version stays; ours goes to a copy, and the document says so.
            EXPECT_EQ(test::readFile(notes), original + appended);
            EXPECT_EQ(doc->pathName(), conflicted);
            EXPECT_EQ(doc->lastMessage().textId, 1149u);
            EXPECT_EQ(test::readFile(conflicted), original + "typed before the crash");
        }
        // Cleanup per run, so the second run starts from the original file. Removing the
        // conflicted copy does nothing in the first run, where none exists.
        documents.closeAllDocuments();
        QFile::remove(conflicted);
    }
}

TEST_F(JournalTest, AnEntryThatFailsACheckIsSetAsideAndNeverActedOn)
{
    // What a hostile or damaged entry might say, each on an entry that is otherwise as written.
    const QString keep = folder.filePath(QStringLiteral("keepme.json"));
    // "what" labels the trace. "change" alters one field, or a pair of fields, of an otherwise
    // well-formed entry.
    const struct {
        const char *what;
        std::function<void(QJsonObject &)> change;
    } cases[] = {
        {"an id that leads out of its folder",
         [](QJsonObject &o) { o[QStringLiteral("id")] = QStringLiteral("../keepme"); }},
        {"an id that is no identifier", [](QJsonObject &o) { o[QStringLiteral("id")] = QStringLiteral("budget"); }},
        {"a text file elsewhere",
         [](QJsonObject &o) { o[QStringLiteral("textFile")] = QStringLiteral("../keepme.json"); }},
        {"a digit as decimal separator",
         [](QJsonObject &o) { o[QStringLiteral("decimalSeparator")] = QStringLiteral("1"); }},
        {"a digit as thousands separator",
         [](QJsonObject &o) { o[QStringLiteral("thousandsSeparator")] = QStringLiteral("5"); }},
        {"an operator as separator",
         [](QJsonObject &o) { o[QStringLiteral("decimalSeparator")] = QStringLiteral("+"); }},
        {"one separator for both",
         [](QJsonObject &o) {
             o[QStringLiteral("decimalSeparator")] = QStringLiteral(",");
             o[QStringLiteral("thousandsSeparator")] = QStringLiteral(",");
         }},
        {"two characters as separator",
         [](QJsonObject &o) { o[QStringLiteral("decimalSeparator")] = QStringLiteral(".."); }},
        {"decimals out of range", [](QJsonObject &o) { o[QStringLiteral("decimals")] = 99; }},
        {"decimals as text", [](QJsonObject &o) { o[QStringLiteral("decimals")] = QStringLiteral("2"); }},
        {"decimals with a fraction", [](QJsonObject &o) { o[QStringLiteral("decimals")] = 2.5; }},
        {"a negative indentation", [](QJsonObject &o) { o[QStringLiteral("feed")] = -1; }},
        {"an unknown mode", [](QJsonObject &o) { o[QStringLiteral("mode")] = 7; }},
        {"an unknown style", [](QJsonObject &o) { o[QStringLiteral("style")] = 3; }},
        {"a relative path", [](QJsonObject &o) { o[QStringLiteral("path")] = QStringLiteral("docs/budget.tlx"); }},
        {"a path that climbs",
         [](QJsonObject &o) { o[QStringLiteral("path")] = QStringLiteral("/home/../etc/passwd"); }},
        {"a path with a NUL",
         [](QJsonObject &o) {
             o[QStringLiteral("path")] = QStringLiteral("/tmp/a") + QChar(0) + QStringLiteral("b.tlx");
         }},
        {"a path with a doubled slash",
         [](QJsonObject &o) { o[QStringLiteral("path")] = QStringLiteral("/tmp//budget.tlx"); }},
        {"a negative caret line", [](QJsonObject &o) { o[QStringLiteral("caretLine")] = -5; }},
        {"a fourth tab group", [](QJsonObject &o) { o[QStringLiteral("group")] = 9; }},
        {"scratchpad and tutorial at once",
         [](QJsonObject &o) {
             o[QStringLiteral("scratchpad")] = true;
             o[QStringLiteral("tutorial")] = true;
         }},
        {"a flag as text", [](QJsonObject &o) { o[QStringLiteral("roundLines")] = QStringLiteral("yes"); }},
        {"a negative text size", [](QJsonObject &o) { o[QStringLiteral("textBytes")] = -1; }},
        {"a format as text", [](QJsonObject &o) { o[QStringLiteral("format")] = QStringLiteral("1"); }},
        {"no line break as separator",
         [](QJsonObject &o) { o[QStringLiteral("lineSeparator")] = QStringLiteral("x"); }},
        {"an unknown encoding", [](QJsonObject &o) { o[QStringLiteral("encoding")] = 9; }},
        {"an inode that is no number", [](QJsonObject &o) { o[QStringLiteral("fileInode")] = QStringLiteral("-3x"); }},
        {"a missing field", [](QJsonObject &o) { o.remove(QStringLiteral("angleInDegrees")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Rewritten each case, so a case that altered it would be caught by its own check.
        test::writeFile(keep, "not the journal's");
        // A fresh crashed session per case. The cleanup at the end of each case removes it, so
        // exactly one entry exists here.
        crashedSession([](RecoveryJournal &, CTallixDoc &doc) { type(doc, QStringLiteral("1+2\n")); });
        const QStringList metas = files(QStringLiteral("*.json"));
        ASSERT_EQ(metas.size(), 1);
        QJsonObject meta = QJsonDocument::fromJson(test::readFile(metas[0])).object();
        c.change(meta);
        test::writeFile(metas[0], QJsonDocument(meta).toJson());

        QList<RejectedJournalEntry> rejected;
        // The three-argument form also fills rejected. The changed entry must land there, not
        // among the orphans.
        EXPECT_TRUE(RecoveryJournal::orphans(folder.path(), RecoveryJournal::Ended::Any, &rejected).isEmpty());
        ASSERT_EQ(rejected.size(), 1);
        EXPECT_EQ(rejected[0].metaFile, metas[0]);
        EXPECT_FALSE(rejected[0].reason.isEmpty());
        // removeOrphans runs between rejection and setAside and must leave the rejected entry in
        // place, since setAside is then expected to find and move it.
        RecoveryJournal::removeOrphans(folder.path());
        const QString aside = RecoveryJournal::setAside(folder.path(), rejected);
        // Moved as it was into a folder of the user's alone; nothing it names was touched.
        EXPECT_FALSE(QFileInfo::exists(metas[0]));
        // Under the aside folder, the entry keeps its session folder's name and its own file name,
        // as in aside/session-…/<entry>.json.
        const QString kept = QDir(aside).filePath(QFileInfo(QFileInfo(metas[0]).absolutePath()).fileName() + u'/' +
                                                  QFileInfo(metas[0]).fileName());
        // Compared with the changed object, so the entry was moved as written, not rewritten.
        EXPECT_EQ(QJsonDocument::fromJson(test::readFile(kept)).object(), meta);
        EXPECT_EQ(modeOf(aside), 0700u);
        EXPECT_EQ(test::readFile(keep), QByteArray("not the journal's"));
        EXPECT_TRUE(RecoveryJournal::orphans(folder.path()).isEmpty());
        // Cleanup per case, so the next case again sees a single session folder.
        QDir(aside).removeRecursively();
        for (const QString &session : QDir(folder.path()).entryList({QStringLiteral("session-*")}, QDir::Dirs)) {
            QDir(folder.filePath(session)).removeRecursively();
        }
    }
    // The same entry untouched is restored.
    crashedSession([](RecoveryJournal &, CTallixDoc &doc) { type(doc, QStringLiteral("1+2\n")); });
    QList<RejectedJournalEntry> rejected;
    EXPECT_EQ(RecoveryJournal::orphans(folder.path(), RecoveryJournal::Ended::Any, &rejected).size(), 1);
    EXPECT_TRUE(rejected.isEmpty());
}

TEST_F(JournalTest, ASessionOfHostileEntriesIsSetAsideWholeAndALinkedSessionIsNoSession)
{
    // A session written by someone else: an entry that fails, and a text named by no entry.
    const QString hostile = folder.filePath(QStringLiteral("session-999-1"));
    // A session folder whose name fits the session-* pattern but was not written by a journal.
    QDir().mkpath(hostile);
    const QString name = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    // Besides its id, the entry has only a format and a text file name, far short of a full entry.
    test::writeFile(hostile + u'/' + name + QStringLiteral(".json"),
                    R"({"format": 1, "id": "../../Documents/keepme", "textFile": "x-1.txt"})");
    test::writeFile(hostile + QStringLiteral("/x-1.txt"), "hostile text");
    // A session folder that is a link to a folder of the user's, where a file looks like an entry.
    const QString documents = folder.filePath(QStringLiteral("documents"));
    QDir().mkpath(documents);
    test::writeFile(documents + QStringLiteral("/report.json"), "{}");
    // session-1000-1 is a symbolic link to a folder outside the journal's own. The ASSERT stops
    // the test if the link cannot be made.
    ASSERT_TRUE(QFile::link(documents, folder.filePath(QStringLiteral("session-1000-1"))));

    QList<RejectedJournalEntry> rejected;
    EXPECT_TRUE(RecoveryJournal::orphans(folder.path(), RecoveryJournal::Ended::Any, &rejected).isEmpty());
    // One rejection only, for the entry in the real folder. The link adds neither an orphan nor a
    // rejection.
    ASSERT_EQ(rejected.size(), 1);
    // The whole session folder is moved, including the text file that no valid entry claims.
    const QString aside = RecoveryJournal::setAside(folder.path(), rejected);
    EXPECT_FALSE(QFileInfo::exists(hostile));
    EXPECT_EQ(test::readFile(aside + QStringLiteral("/session-999-1/x-1.txt")), QByteArray("hostile text"));
    EXPECT_TRUE(QFileInfo::exists(aside + QStringLiteral("/session-999-1/") + name + QStringLiteral(".json")));
    // modeOf uses lstat, so this checks the moved folder itself.
    EXPECT_EQ(modeOf(aside + QStringLiteral("/session-999-1")), 0700u);
    EXPECT_EQ(test::readFile(documents + QStringLiteral("/report.json")), QByteArray("{}"));
    // The linked folder is not moved, and the files it points to stay where they are.
    EXPECT_FALSE(QFileInfo::exists(aside + QStringLiteral("/session-1000-1")));
}

TEST_F(JournalTest, UnsavedTextIsReadableByItsUserAlone)
{
    // Under umask 022 new files would default to 0644 and folders to 0755. The 0600 and 0700
    // checked below must therefore come from the modes the journal asks for. umask returns the old
    // mask, which is put back at the end.
    const mode_t previous = ::umask(022);
    // Does not exist yet, so the journal creates it and sets its mode.
    const QString recovery = folder.filePath(QStringLiteral("Recovery"));
    {
        RecoveryJournal journal(recovery);
        CTallixDoc doc;
        doc.setPathName(profile.path(QStringLiteral("private.tlx")));
        journal.track(&doc);
        type(doc, QStringLiteral("salary 5000\n"));
        journal.flush();
        EXPECT_EQ(modeOf(recovery), 0700u);
        EXPECT_EQ(modeOf(journal.sessionFolder()), 0700u);
        // QDir::Hidden also lists dot-named files, so a hidden one among the three is not missed.
        const QStringList written = QDir(journal.sessionFolder()).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(written.size(), 3) << written.join(u' ').toStdString(); // the entry, its text, the lock
        for (const QString &name : written) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(modeOf(QDir(journal.sessionFolder()).filePath(name)), 0600u);
        }
        // The crash again. The files stay for declineOrphans to find.
        QObject::disconnect(&doc, nullptr, &journal, nullptr);
    }
    // Declined after a crash, the journals stay the user's alone.
    const QString declined = RecoveryJournal::declineOrphans(recovery);
    ASSERT_FALSE(declined.isEmpty());
    // The declined folder is as closed as the folder the journals came from.
    EXPECT_EQ(modeOf(declined), 0700u);
    ::umask(previous);
}

} // namespace
} // namespace tallix
