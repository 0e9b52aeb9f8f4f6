// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The crash journal: what it writes while documents have unsaved changes, and what a later start
// finds of a session that ended without an orderly end.
#include "platform/textconvert.h"
#include "services/recoveryjournal.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tallix {
namespace {

void type(CTallixDoc &doc, const QString &text)
{
    for (QChar c : text) {
        doc.core().typeText(std::u16string(1, c == u'\n' ? u'\r' : c.unicode()), false);
    }
}

class JournalTest : public ::testing::Test
{
protected:
    QStringList files(const QString &pattern) const
    {
        QStringList found;
        for (const QString &session : QDir(folder.path()).entryList({QStringLiteral("session-*")}, QDir::Dirs)) {
            for (const QString &f : QDir(folder.filePath(session)).entryList({pattern}, QDir::Files)) {
                found.append(folder.filePath(session + u'/' + f));
            }
        }
        return found;
    }
    // A session that ends without cleaning up, as a crash leaves it.
    void crashedSession(const std::function<void(RecoveryJournal &, CTallixDoc &)> &edit)
    {
        RecoveryJournal journal(folder.path());
        CTallixDoc doc;
        doc.setPathName(profile.path(QStringLiteral("crashed.tlx")));
        journal.track(&doc);
        edit(journal, doc);
        journal.flush();
        // The lock goes with the journal object; the files stay.
        QObject::disconnect(&doc, nullptr, &journal, nullptr);
    }

    test::ProfileFixture profile;
    QTemporaryDir folder{test::homeFolder() + QStringLiteral("/recovery-XXXXXX")};
};

TEST_F(JournalTest, UnsavedChangesAreWrittenAndASaveRemovesThem)
{
    RecoveryJournal journal(folder.path());
    CTallixDoc doc;
    doc.setPathName(profile.path(QStringLiteral("budget.tlx")));
    journal.track(&doc);
    journal.flush();
    EXPECT_TRUE(files(QStringLiteral("*.json")).isEmpty()); // nothing unsaved yet

    type(doc, QStringLiteral("12+30\n"));
    journal.flush();
    ASSERT_EQ(files(QStringLiteral("*.json")).size(), 1);
    const QJsonObject meta = QJsonDocument::fromJson(test::readFile(files(QStringLiteral("*.json")).front())).object();
    EXPECT_EQ(meta.value(QStringLiteral("path")).toString(), doc.pathName());
    EXPECT_EQ(meta.value(QStringLiteral("caretLine")).toInt(), doc.tape().caretLine());
    ASSERT_EQ(files(QStringLiteral("*.txt")).size(), 1);
    EXPECT_EQ(QString::fromUtf8(test::readFile(files(QStringLiteral("*.txt")).front())),
              toQString(doc.tape().text(u"\n")));

    // Only the caret moved: the text is not written again.
    const QString textFile = files(QStringLiteral("*.txt")).front();
    doc.tape().setCaret(0, 1);
    doc.core().afterChange();
    journal.flush();
    EXPECT_EQ(files(QStringLiteral("*.txt")), QStringList{textFile});
    EXPECT_EQ(QJsonDocument::fromJson(test::readFile(files(QStringLiteral("*.json")).front()))
                  .object()
                  .value(QStringLiteral("caretOffset"))
                  .toInt(),
              1);

    ASSERT_TRUE(doc.saveDocument(doc.pathName(), true));
    journal.flush();
    EXPECT_TRUE(files(QStringLiteral("*.json")).isEmpty());
    EXPECT_TRUE(files(QStringLiteral("*.txt")).isEmpty());
    journal.closeSession();
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("session-*")}, QDir::Dirs).isEmpty());
}

TEST_F(JournalTest, ASessionThatEndedWithoutCleaningUpIsFoundWithItsTextCaretAndSettings)
{
    crashedSession([](RecoveryJournal &, CTallixDoc &doc) {
        doc.tape().replaceSeparators(u',', u'.');
        type(doc, QStringLiteral("1,5+2\nnote"));
    });
    RecoveryJournal now(folder.path()); // this session's own folder is not an orphan
    const QList<JournalEntry> found = RecoveryJournal::orphans(folder.path());
    ASSERT_EQ(found.size(), 1);
    const JournalEntry &e = found.front();
    EXPECT_EQ(e.path, profile.path(QStringLiteral("crashed.tlx")));
    EXPECT_EQ(e.settings.decimalSeparator, u',');
    QString text;
    ASSERT_TRUE(RecoveryJournal::readText(e, text));
    EXPECT_TRUE(text.endsWith(QStringLiteral("note")));
    EXPECT_EQ(e.caretOffset, 4);

    // Restored and cleaned up: found no more.
    RecoveryJournal::removeOrphans(folder.path());
    EXPECT_TRUE(RecoveryJournal::orphans(folder.path()).isEmpty());
}

TEST_F(JournalTest, DamagedAndNewerJournalsAreSkippedAndKept)
{
    crashedSession([](RecoveryJournal &, CTallixDoc &doc) { type(doc, QStringLiteral("5\n")); });
    crashedSession([](RecoveryJournal &, CTallixDoc &doc) { type(doc, QStringLiteral("6\n")); });
    const QStringList metas = files(QStringLiteral("*.json"));
    ASSERT_EQ(metas.size(), 2);
    // One from a newer program, one whose text no longer matches.
    QJsonObject newer = QJsonDocument::fromJson(test::readFile(metas[0])).object();
    newer.insert(QStringLiteral("format"), 99);
    test::writeFile(metas[0], QJsonDocument(newer).toJson());
    const QJsonObject damaged = QJsonDocument::fromJson(test::readFile(metas[1])).object();
    const QString damagedText =
        QFileInfo(metas[1]).dir().filePath(damaged.value(QStringLiteral("textFile")).toString());
    test::writeFile(damagedText, "something else");

    EXPECT_TRUE(RecoveryJournal::orphans(folder.path()).isEmpty());
    RecoveryJournal::removeOrphans(folder.path());
    EXPECT_TRUE(QFileInfo::exists(metas[0]));
    EXPECT_TRUE(QFileInfo::exists(metas[1]));
    EXPECT_TRUE(QFileInfo::exists(damagedText));
}

TEST_F(JournalTest, DeclinedJournalsStayAsideUntilTheNextStart)
{
    crashedSession([](RecoveryJournal &, CTallixDoc &doc) { type(doc, QStringLiteral("7\n")); });
    const QString kept = RecoveryJournal::declineOrphans(folder.path());
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_TRUE(RecoveryJournal::orphans(folder.path()).isEmpty());
    EXPECT_FALSE(QDir(kept).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    RecoveryJournal::forgetDeclined(folder.path());
    EXPECT_FALSE(QFileInfo::exists(kept));
}

TEST_F(JournalTest, AFolderThatCannotBeWrittenIsReportedOnceAndEditingGoesOn)
{
    const QString blocker = folder.filePath(QStringLiteral("file"));
    test::writeFile(blocker, "a file where the folder should be");
    RecoveryJournal journal(blocker + QStringLiteral("/Recovery"));
    // Reported as the journal starts (the window shows it from there); the writes that fail after it
    // say nothing more.
    const QString reported = journal.lastProblem();
    EXPECT_TRUE(reported.startsWith(QStringLiteral("The recovery folder "))) << reported.toStdString();
    QSignalSpy problems(&journal, &RecoveryJournal::problem);
    CTallixDoc doc;
    journal.track(&doc);
    type(doc, QStringLiteral("1\n"));
    journal.flush();
    type(doc, QStringLiteral("2\n"));
    journal.flush();
    EXPECT_EQ(problems.count(), 0);
    EXPECT_EQ(journal.lastProblem(), reported);
    EXPECT_TRUE(toQString(doc.tape().text(u"\n")).contains(QStringLiteral("2")));
}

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
    EXPECT_TRUE(problems[0][0].toString().startsWith(QStringLiteral("Unsaved changes cannot be kept for recovery")))
        << problems[0][0].toString().toStdString();
    type(doc, QStringLiteral("3\n"));
    journal.flush();
    EXPECT_EQ(problems.count(), 1);
    EXPECT_TRUE(toQString(doc.tape().text(u"\n")).contains(QStringLiteral("3")));
}

} // namespace
} // namespace tallix
