// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// Stories of documents whose files another program changes while they are open: what the user sees
// in the tape and in the panel above it.
#include "app/childframe.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "panes/documentmsgpanel.h"
#include "platform/textconvert.h"
#include "services/shellitemchangewatcher.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/otherprocess.h"
#include "view/tallixview.h"

#include <QTest>

#include <gtest/gtest.h>

namespace tallix {
namespace {

using test::otherProcess;
using test::py;

// Feeds the text to the tape one character at a time, passing '\r' wherever the text has '\n';
// e.g. "+7\n" becomes three calls: '+', '7', '\r'.
void type(CTallixDoc &doc, const QString &text)
{
    for (QChar c : text) {
        doc.core().typeText(std::u16string(1, c == u'\n' ? u'\r' : c.unicode()), false);
    }
}

// The whole tape as one QString with lines joined by "\n", so a test can compare it with a literal
// or with a copy taken earlier.
QString tapeText(const CTallixDoc &doc)
{
    return toQString(doc.tape().text(u"\n"));
}

// A main window without documents whose folder watcher runs from its first showing on.
class ExternalChangeTest : public test::MainWindowFixture
{
protected:
    // The watcher is installed before the window first shows, so it is listening from then on;
    // each batch it delivers is appended to received, which settle searches. The constructor waits
    // up to 10 seconds for the watcher to start, so the tests' first changes happen only once it
    // runs.
    ExternalChangeTest() : MainWindowFixture(test::StartWindow::Hidden)
    {
        setChangeWatcher(&watcher);
        watcher.setDeliveryDelay(200);
        QObject::connect(&watcher, &CShellItemChangeWatcher::changesArrived,
                         [this](const QList<ShellChange> &changes) { received.append(changes); });
        folder = profile.path(QStringLiteral("tapes"));
        QDir().mkpath(folder);
        show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return watcher.isStarted(); }, 10000));
    }
    // Documents close while the watcher is still installed, and only then is it removed.
    ~ExternalChangeTest() override
    {
        documents.closeAllDocuments();
        setChangeWatcher(nullptr);
    }

    QString path(const QString &name) const { return folder + u'/' + name; }

    // Writes the file first, then opens it through the document manager; the tests check the
    // result against null.
    CTallixDoc *open(const QString &name, const QByteArray &content)
    {
        test::writeFile(path(name), content);
        return documents.openDocumentFile(path(name));
    }

    // Null when the document has no frame or its view's top panel is not a message panel.
    CDocumentMsgPanel *panelOf(CTallixDoc *doc)
    {
        CChildFrame *child = frame.frameOf(doc);
        return child ? qobject_cast<CDocumentMsgPanel *>(child->view()->topPanel()) : nullptr;
    }
    bool panelShown(CTallixDoc *doc)
    {
        // Shown in its tab, whether or not that tab is in front.
        CDocumentMsgPanel *panel = panelOf(doc);
        // isHidden is used rather than isVisible, because isVisible is false for a panel whose tab
        // is behind another.
        return panel && !panel->isHidden();
    }

    // Waits until everything the other program did so far has been handled: a file written here
    // after it ended was reported (the kernel keeps a folder's events in order).
    void settle(const QString &in = {})
    {
        // Each call writes a new sentinel name, .zz-sentinel-1, -2 and so on, so a report left
        // from an earlier call cannot end a later wait. It waits up to 30 seconds for an
        // UpdateItem naming exactly that file; on timeout the ASSERT fails the test but returns
        // only from settle, so the caller goes on.
        const QString where = in.isEmpty() ? folder : in;
        const QString sentinel = QStringLiteral(".zz-sentinel-%1").arg(++sentinels);
        test::writeFile(where + u'/' + sentinel, {});
        const QString full = where + u'/' + sentinel;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::any_of(received.begin(), received.end(), [&](const ShellChange &c) {
                    return c.code == ShellChange::UpdateItem && c.path1 == full;
                });
            },
            30000));
    }

    CShellItemChangeWatcher watcher;
    // Never cleared: settle looks through every change seen since the window showed.
    QList<ShellChange> received;
    QString folder;
    int sentinels = 0;
};

// Saves, a Save As, and a new document's first save into the watched folder are the documents' own
// writes, so none may show a message or reload the tape; the last step proves the watcher was
// listening throughout.
TEST_F(ExternalChangeTest, OurOwnSavesNeverRaiseThePanel)
{
    CTallixDoc *doc = open(QStringLiteral("own.tlx"), "1\n+2\n");
    ASSERT_NE(doc, nullptr);
    // Three rounds of typing and saving: +3, +4, +5.
    for (int i = 0; i < 3; ++i) {
        type(*doc, QStringLiteral("+%1\n").arg(i + 3));
        ASSERT_TRUE(frame.commands().run(Cmd::Save));
    }
    saveAnswer = path(QStringLiteral("own2.tlx"));
    ASSERT_TRUE(frame.commands().run(Cmd::SaveAs));
    type(*doc, QStringLiteral("+9\n"));
    ASSERT_TRUE(frame.commands().run(Cmd::Save));
    // A new document saved into the folder for the first time, then again.
    CTallixDoc *fresh = documents.newDocument();
    saveAnswer = path(QStringLiteral("fresh.tlx"));
    type(*fresh, QStringLiteral("4\n"));
    ASSERT_TRUE(frame.commands().run(Cmd::SaveAs));
    type(*fresh, QStringLiteral("+5\n"));
    ASSERT_TRUE(frame.commands().run(Cmd::Save));
    settle();

    // A textId of 0 means no message about the file was shown.
    for (CTallixDoc *d : {doc, fresh}) {
        EXPECT_FALSE(panelShown(d));
        EXPECT_EQ(d->lastMessage().textId, 0u);
        EXPECT_FALSE(d->isModified());
        EXPECT_TRUE(d->core().canUndo()); // not read back from the disk
    }
    EXPECT_EQ(doc->pathName(), path(QStringLiteral("own2.tlx")));
    // The watcher was listening all along: a change by someone else arrives.
    otherProcess(folder, QStringLiteral("open('own2.tlx', 'w').write('77\\n')"));
    settle();
    EXPECT_TRUE(tapeText(*doc).contains(QStringLiteral("77")));
}

TEST_F(ExternalChangeTest, AnUnchangedDocumentIsReadAgainSilentlyWithItsCaretKept)
{
    // Four ways another program replaces a file; each must end with the new text read in, the
    // document unmodified, the caret where it was, the same path and no panel.
    const struct {
        const char *name;
        const char *script; // %1 the file
    } cases[] = {
        {"written in place", "open(%1, 'w').write(new)"},
        {"a new copy renamed over it", "open('.part', 'w').write(new)\nos.replace('.part', %1)"},
        {"deleted and written again", "os.remove(%1)\nopen(%1, 'w').write(new)"},
        {"renamed to a backup and written anew",
         "os.rename(%1, %1 + '~')\nopen(%1, 'w').write(new)\nos.remove(%1 + '~')"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh file per case (t1.txt to t4.txt), so one case's events cannot touch another
        // case's document.
        const QString name = QStringLiteral("t%1.txt").arg(++n);
        CTallixDoc *doc = open(name, "1\n+2\n+3\n");
        ASSERT_NE(doc, nullptr);
        // The new text has four lines, so this caret position exists in it too and can be checked
        // after the reload.
        doc->tape().setCaret(2, 1);
        otherProcess(folder,
                     QStringLiteral("new = '10\\n+20\\n+30\\n+40\\n'\n") + QString::fromLatin1(c.script).arg(py(name)));
        settle();
        EXPECT_EQ(tapeText(*doc).trimmed(), QStringLiteral("10\n+20\n+30\n+40"));
        EXPECT_FALSE(doc->isModified());
        EXPECT_EQ(doc->tape().caret().line, 2);
        EXPECT_EQ(doc->tape().caret().offset, 1);
        EXPECT_EQ(doc->pathName(), path(name));
        EXPECT_FALSE(panelShown(doc));
    }
}

TEST_F(ExternalChangeTest, UnsavedChangesMoveToAConflictedCopyAndTheOtherVersionOpensOnRequest)
{
    // Budget has no copy yet and gets the plain copy name; for Plan that name is taken by a file,
    // so the -1 name follows.
    const struct {
        QString name;
        QString existingCopy; // a file already there
        QString expectedName;
    } cases[] = {
        {"Budget.tlx", {}, "Budget (Conflicted Copy).tlx"},
        {"Plan.tlx", "Plan (Conflicted Copy).tlx", "Plan (Conflicted Copy-1).tlx"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        if (!c.existingCopy.isEmpty()) {
            test::writeFile(path(c.existingCopy), "0\n");
        }
        CTallixDoc *doc = open(c.name, "1\n");
        ASSERT_NE(doc, nullptr);
        // Taken before the change because the title moves to the copy's name; the panel's message
        // names both.
        const QString title = doc->title();
        type(*doc, QStringLiteral("+7\n"));
        const QString mine = tapeText(*doc);
        otherProcess(folder, QStringLiteral("open(%1, 'w').write('99\\n')").arg(py(c.name)));
        settle();

        // completeBaseName drops only the last suffix: "Budget (Conflicted Copy).tlx" gives
        // "Budget (Conflicted Copy)", the title the document should now have.
        const QString copyTitle = QFileInfo(c.expectedName).completeBaseName();
        EXPECT_EQ(doc->pathName(), path(c.expectedName));
        EXPECT_EQ(doc->title(), copyTitle);
        EXPECT_TRUE(doc->isModified());
        EXPECT_EQ(tapeText(*doc), mine);
        EXPECT_FALSE(QFileInfo::exists(path(c.expectedName))); // not written until saved
        EXPECT_EQ(test::readFile(path(c.name)), QByteArray("99\n"));
        CDocumentMsgPanel *panel = panelOf(doc);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->text(), QStringLiteral("»%1« was modified externally. To avoid data loss Tallix changed the "
                                                "name to »%2«.")
                                     .arg(title, copyTitle));
        EXPECT_EQ(panel->actionCaptions(),
                  (QStringList{QStringLiteral("Open »%1« in a new tab").arg(title), "OK, hide this message"}));

        // A click on the first choice opens the other version beside it.
        QTest::mouseClick(panel, Qt::LeftButton, {}, panel->actionRect(0).center());
        EXPECT_FALSE(panel->isVisible());
        // The click opened the file as the other program left it, as a second document found by
        // the original path.
        CTallixDoc *theirs = documents.findByPath(path(c.name));
        ASSERT_NE(theirs, nullptr);
        EXPECT_NE(theirs, doc);
        EXPECT_TRUE(tapeText(*theirs).contains(QStringLiteral("99")));
        // Saving keeps both.
        frame.activateDocument(doc);
        // doc is brought to the front again before Save, since the other version was opened after
        // it; the save creates the copy and leaves the other program's file as it was written.
        ASSERT_TRUE(frame.commands().run(Cmd::Save));
        EXPECT_TRUE(QFileInfo::exists(path(c.expectedName)));
        EXPECT_EQ(test::readFile(path(c.name)), QByteArray("99\n"));
    }
}

TEST_F(ExternalChangeTest, AFileRenamedOntoAnotherOpenDocumentsFile)
{
    CTallixDoc *a = open(QStringLiteral("a.txt"), "1\n");
    CTallixDoc *b = open(QStringLiteral("b.txt"), "2\n");
    // Replacing b.txt with a.txt leaves no a.txt, so a is told its file was deleted, while b reads
    // in what was a's text without a panel.
    otherProcess(folder, QStringLiteral("os.replace('a.txt', 'b.txt')"));
    settle();
    EXPECT_TRUE(a->isModified());
    ASSERT_NE(panelOf(a), nullptr);
    EXPECT_EQ(panelOf(a)->text(), QStringLiteral("»a.txt« was deleted externally."));
    EXPECT_EQ(panelOf(a)->actionCaptions(), QStringList{"OK, hide this message"});
    EXPECT_EQ(tapeText(*b).trimmed(), QStringLiteral("1"));
    EXPECT_FALSE(b->isModified());
    EXPECT_FALSE(panelShown(b));
}

TEST_F(ExternalChangeTest, ARenamedFileTakesTheDocumentAlong)
{
    CTallixDoc *doc = open(QStringLiteral("r.txt"), "1\n");
    otherProcess(folder, QStringLiteral("os.rename('r.txt', 's.txt')"));
    settle();
    EXPECT_EQ(doc->pathName(), path(QStringLiteral("s.txt")));
    // The title keeps .txt; the deletion tests below show a .tlx title without its extension.
    EXPECT_EQ(doc->title(), QStringLiteral("s.txt"));
    CDocumentMsgPanel *panel = panelOf(doc);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), QStringLiteral("»r.txt« was renamed externally to »s.txt«."));
    // The close mark hides it, and the tape gets its room back.
    CTallixView *view = frame.frameOf(doc)->view();
    // While shown, the panel sits directly above the viewport; once closed, the viewport starts
    // higher than the panel's height.
    EXPECT_EQ(view->viewport()->geometry().top(), panel->geometry().bottom() + 1);
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->closeMarkRect().center());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_LT(view->viewport()->geometry().top(), panel->geometry().height());
    // The document is watched under its new name.
    otherProcess(folder, QStringLiteral("open('s.txt', 'w').write('5\\n')"));
    settle();
    EXPECT_EQ(tapeText(*doc).trimmed(), QStringLiteral("5"));
}

TEST_F(ExternalChangeTest, ADeletedFileLeavesTheTapeModifiedUntilItIsSavedAgain)
{
    CTallixDoc *doc = open(QStringLiteral("d.tlx"), "1\n+2\n");
    const QString before = tapeText(*doc);
    otherProcess(folder, QStringLiteral("os.remove('d.tlx')"));
    settle();
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(tapeText(*doc), before);
    ASSERT_TRUE(panelShown(doc));
    // The message uses the title, which for a .tlx file has no extension: "d", not "d.tlx".
    EXPECT_EQ(panelOf(doc)->text(), QStringLiteral("»d« was deleted externally."));
    // Esc in the tape hides the message.
    CTallixView *view = frame.frameOf(doc)->view();
    frame.activateDocument(doc);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(panelShown(doc));
    // Saving writes the file again, without a message of its own.
    ASSERT_TRUE(frame.commands().run(Cmd::Save));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("d.tlx"))));
    settle();
    // The document's own write, reported by the time settle returns, raises no panel and leaves it
    // unmodified.
    EXPECT_FALSE(panelShown(doc));
    EXPECT_FALSE(doc->isModified());
}

TEST_F(ExternalChangeTest, AFileReplacedByAFolderKeepsTheTapeAndSayingSoFails)
{
    CTallixDoc *doc = open(QStringLiteral("f.tlx"), "1\n+2\n");
    const QString before = tapeText(*doc);
    // The path now names a folder, so the save below cannot write there.
    otherProcess(folder, QStringLiteral("os.remove('f.tlx')\nos.mkdir('f.tlx')"));
    settle();
    EXPECT_EQ(panelOf(doc)->text(), QStringLiteral("»f« was deleted externally."));
    // Cleared so that the count below holds only the boxes of this save: exactly one, the save
    // failure.
    profile.boxes.clear();
    frame.commands().run(Cmd::Save);
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_TRUE(profile.boxes[0].text.startsWith(QStringLiteral("Failed to save document.")));
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(tapeText(*doc), before);
}

TEST_F(ExternalChangeTest, RenamingTheFolderMovesItsDocumentsSilently)
{
    QDir().mkpath(path(QStringLiteral("sub")));
    test::writeFile(path(QStringLiteral("sub/x.txt")), "1\n");
    test::writeFile(path(QStringLiteral("sub/y.txt")), "2\n");
    CTallixDoc *x = documents.openDocumentFile(path(QStringLiteral("sub/x.txt")));
    CTallixDoc *y = documents.openDocumentFile(path(QStringLiteral("sub/y.txt")));
    // A folder whose name only begins the same stays where it is.
    test::writeFile(path(QStringLiteral("subway/z.txt")), "3\n");
    CTallixDoc *z = documents.openDocumentFile(path(QStringLiteral("subway/z.txt")));
    otherProcess(folder, QStringLiteral("os.rename('sub', 'sub2')"));
    // A folder rename is handled without a message, so the wait is on x's path rather than on a
    // sentinel.
    ASSERT_TRUE(QTest::qWaitFor([&] { return x->pathName() == path(QStringLiteral("sub2/x.txt")); }, 30000));
    EXPECT_EQ(y->pathName(), path(QStringLiteral("sub2/y.txt")));
    // subway/z.txt keeps its path: only paths inside the renamed folder move, not those whose text
    // merely begins with its name.
    EXPECT_EQ(z->pathName(), path(QStringLiteral("subway/z.txt")));
    for (CTallixDoc *doc : {x, y, z}) {
        EXPECT_FALSE(panelShown(doc));
        EXPECT_FALSE(doc->isModified());
    }
    // The documents are still watched in the renamed folder.
    otherProcess(path(QStringLiteral("sub2")), QStringLiteral("open('x.txt', 'w').write('8\\n')"));
    // The sentinel goes into sub2 because that is where the write happened.
    settle(path(QStringLiteral("sub2")));
    EXPECT_EQ(tapeText(*x).trimmed(), QStringLiteral("8"));
    // Closing them leaves no count behind.
    documents.closeDocument(x);
    documents.closeDocument(y);
    // The watcher's count for sub2 is 0 once both documents inside it have closed.
    EXPECT_EQ(watcher.referenceCount(path(QStringLiteral("sub2"))), 0);
}

TEST_F(ExternalChangeTest, DeletingTheFolderMarksItsDocumentsDeleted)
{
    test::writeFile(path(QStringLiteral("gone/x.txt")), "1\n");
    test::writeFile(path(QStringLiteral("gone/y.txt")), "2\n");
    CTallixDoc *x = documents.openDocumentFile(path(QStringLiteral("gone/x.txt")));
    CTallixDoc *y = documents.openDocumentFile(path(QStringLiteral("gone/y.txt")));
    CTallixDoc *stays = open(QStringLiteral("stays.txt"), "3\n");
    otherProcess(folder, QStringLiteral("shutil.rmtree('gone')"));
    settle();
    // If the panels never show, the failure lists every change received (event name and path),
    // built by a lambda called on the spot.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelShown(x) && panelShown(y); }, 30000)) << [&] {
        std::string text;
        for (const ShellChange &c : received) {
            text += shellEventName(c.code).toStdString() + " " + c.path1.toStdString() + "\n";
        }
        return text;
    }();
    for (CTallixDoc *doc : {x, y}) {
        EXPECT_TRUE(doc->isModified());
        EXPECT_EQ(panelOf(doc)->text(), QStringLiteral("»%1« was deleted externally.").arg(doc->title()));
    }
    // Only the message changes; x keeps its text, and the document outside the removed folder is
    // untouched.
    EXPECT_EQ(tapeText(*x).trimmed(), QStringLiteral("1"));
    EXPECT_FALSE(panelShown(stays));
    EXPECT_FALSE(stays->isModified());
}

TEST_F(ExternalChangeTest, ASaveThatWouldOverwriteAChangeNotYetReportedGoesToAConflictedCopy)
{
    CTallixDoc *doc = open(QStringLiteral("race.txt"), "1\n");
    type(*doc, QStringLiteral("+2\n"));
    const QString mine = tapeText(*doc);
    // The other program writes, and the user saves before the window heard of it.
    otherProcess(folder, QStringLiteral("open('race.txt', 'w').write('theirs\\n')"));
    // No settle here, so Save runs before the change is reported; the file still keeps their text,
    // and the document moves to a conflicted copy that this save writes, so it ends unmodified.
    ASSERT_TRUE(frame.commands().run(Cmd::Save));
    EXPECT_EQ(test::readFile(path(QStringLiteral("race.txt"))), QByteArray("theirs\n"));
    EXPECT_EQ(doc->pathName(), path(QStringLiteral("race (Conflicted Copy).txt")));
    EXPECT_TRUE(QFileInfo::exists(doc->pathName()));
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(tapeText(*doc), mine);
    EXPECT_EQ(doc->lastMessage().textId, 1149u);
    // The late report of their write must not replace the text now that the document has a file of
    // its own.
    settle();
    EXPECT_EQ(tapeText(*doc), mine);
}

TEST_F(ExternalChangeTest, ASyncClientsBurstLeavesTheWindowWorkingAndTheDocumentCurrent)
{
    CTallixDoc *doc = open(QStringLiteral("synced.txt"), "1\n");
    // Four thousand files, each written under a temporary name and then renamed, flood the watcher
    // before synced.txt is replaced the same way.
    otherProcess(folder, QStringLiteral("for i in range(4000):\n    open('.sync%d' % i, 'w').write('x')\n"
                                        "    os.replace('.sync%d' % i, 'file%d' % i)\n"
                                        "open('.s', 'w').write('2\\n')\nos.replace('.s', 'synced.txt')"));
    settle();
    // After the burst the document holds the last write, and typing still marks it modified.
    EXPECT_EQ(tapeText(*doc).trimmed(), QStringLiteral("2"));
    EXPECT_FALSE(panelShown(doc));
    type(*doc, QStringLiteral("+3\n"));
    EXPECT_TRUE(doc->isModified());
}

TEST(ConflictedCopies, NamesKeepTheExtensionAndSkipTakenNames)
{
    const QString dir = test::homeFolder() + QStringLiteral("/conflicts");
    QDir().mkpath(dir);
    // Taken names: the plain copy of Notes, and the plain and -1 copies of the dotted name.
    test::writeFile(dir + QStringLiteral("/Notes (Conflicted Copy)"), "");
    test::writeFile(dir + QStringLiteral("/Tax.2024 (Conflicted Copy).tlx"), "");
    test::writeFile(dir + QStringLiteral("/Tax.2024 (Conflicted Copy-1).tlx"), "");
    const struct {
        const char *path;
        const char *expected;
    } cases[] = {
        {"/Budget.tlx", "/Budget (Conflicted Copy).tlx"},
        {"/Notes", "/Notes (Conflicted Copy-1)"},
        {"/Tax.2024.tlx", "/Tax.2024 (Conflicted Copy-2).tlx"},
    };
    // Budget gets the plain name; Notes, without an extension, skips to -1; a base with a dot
    // keeps everything before the last dot and, with two names taken, gets -2.
    for (const auto &c : cases) {
        EXPECT_EQ(CTallixDoc::conflictedCopyName(dir + QLatin1String(c.path)), dir + QLatin1String(c.expected));
    }
}

} // namespace
} // namespace tallix
