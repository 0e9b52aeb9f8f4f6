// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// Stories of documents: created, typed into, saved, closed and opened again, as a user would.
#include "app/childframe.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/tabgroups.h"
#include "app/tallixapp.h"
#include "platform/localefacts.h"
#include "platform/settingsstore.h"
#include "platform/textconvert.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/support/testprofile.h"
#include "view/tallixview.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tallix {
namespace {

// The tape's lines are joined with "\n" so that comparisons do not depend on the line ending the
// tape uses.
QString tapeText(const CTallixDoc &doc)
{
    return toQString(doc.tape().text(u"\n"));
}

// The text is fed one character at a time, as if typed. Each newline is sent as "\r", the
// character the Enter key produces.
void type(CTallixDoc &doc, const QString &text)
{
    for (QChar c : text) {
        doc.core().typeText(std::u16string(1, c == u'\n' ? u'\r' : c.unicode()), false);
    }
}

// A main window not shown yet, without documents; the file dialogs answer what the test says.
class DocumentTest : public test::MainWindowFixture
{
protected:
    // The main window is created but not shown, and it starts with no documents open.
    DocumentTest() : MainWindowFixture(test::StartWindow::Hidden) {}

    // Untitled documents are saved into this folder, which is why saving them needs no dialog.
    QString docsFolder() const { return profile.config->documentsFolder; }
};

TEST_F(DocumentTest, ANewDocumentIsNumberedAndSavedWithoutADialog)
{
    // A new document is numbered from 1, and its title gets a "*" while it has unsaved changes.
    CTallixDoc *doc = documents.newDocument();
    EXPECT_EQ(doc->title(), QStringLiteral("Tallix 1"));
    type(*doc, QStringLiteral("5+"));
    EXPECT_EQ(doc->displayTitle(), QStringLiteral("Tallix 1*"));
    ASSERT_TRUE(frame.commands().run(Cmd::Save));
    EXPECT_EQ(dialogsShown, 0);
    const QString path = QDir(docsFolder()).filePath(QStringLiteral("Tallix 1.tlx"));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(doc->displayTitle(), QStringLiteral("Tallix 1"));
    // The next number is free neither on disk nor among the open titles.
    EXPECT_EQ(documents.newDocument()->title(), QStringLiteral("Tallix 2"));
    // Numbers only go upward here: "Tallix 1" is taken on disk and "Tallix 2" is taken among the
    // open titles, so the next new document is "Tallix 3".
    EXPECT_EQ(documents.newDocument()->title(), QStringLiteral("Tallix 3"));
}

TEST_F(DocumentTest, ClosingAnUnchangedDocumentWritesNothing)
{
    // A new document already has a path before it is ever saved. Closing it unchanged must not
    // create that file.
    CTallixDoc *fresh = documents.newDocument();
    const QString freshPath = fresh->pathName();
    ASSERT_TRUE(documents.closeDocument(fresh));
    EXPECT_FALSE(QFileInfo::exists(freshPath));

    const QString path = profile.path(QStringLiteral("kept.txt"));
    test::writeFile(path, "1\n+2\n");
    // Opening and then closing a file without changes must leave its bytes exactly as they were
    // and show no message box.
    CTallixDoc *doc = documents.openDocumentFile(path);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(documents.closeDocument(doc));
    EXPECT_EQ(test::readFile(path), QByteArray("1\n+2\n"));
    EXPECT_TRUE(profile.boxes.empty());
}

TEST_F(DocumentTest, TheQuestionBeforeClosingDecidesWhatIsWritten)
{
    // Each case gives the answer to the "Save changes" question, whether closeDocument then
    // reports the document closed, and whether the file on disk changes.
    const struct {
        const char *name;
        int answer;
        bool closed;
        bool written;
    } cases[] = {
        {"save", CMsgBox::IdYes, true, true},
        {"don't save", CMsgBox::IdNo, true, false},
        {"cancel", CMsgBox::IdCancel, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = profile.path(QStringLiteral("%1.tlx").arg(QString::fromLatin1(c.name)));
        CTallixDoc *doc = documents.newDocument();
        // Saving first creates the file and records its bytes. The single typed character then
        // makes the document modified, so closing has something to ask about.
        ASSERT_TRUE(doc->saveDocument(path, true));
        const QByteArray before = test::readFile(path);
        type(*doc, QStringLiteral("7"));
        // Boxes left over from the previous case are cleared, and exactly one answer is queued for
        // the question that closing asks.
        profile.boxes.clear();
        profile.answers = {c.answer};
        EXPECT_EQ(documents.closeDocument(doc), c.closed);
        ASSERT_EQ(profile.boxes.size(), 1u);
        EXPECT_TRUE(profile.boxes[0].text.startsWith(QStringLiteral("Save changes to ")));
        EXPECT_EQ(profile.boxes[0].captions,
                  (QStringList{QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")}));
        // Whether the file was written is judged only by whether its bytes differ from those
        // before typing.
        EXPECT_EQ(test::readFile(path) != before, c.written);
        EXPECT_EQ(documents.documents().contains(doc), !c.closed);
    }
}

TEST_F(DocumentTest, SaveAlwaysWritesChangedDocumentsWithoutAskingButNotEmptyOnes)
{
    // With saveAlways set, a changed document is written on close without any question being
    // asked.
    profile.config->saveAlways = true;
    const QString path = profile.path(QStringLiteral("always.tlx"));
    CTallixDoc *doc = documents.newDocument();
    ASSERT_TRUE(doc->saveDocument(path, true));
    type(*doc, QStringLiteral("12"));
    ASSERT_TRUE(documents.closeDocument(doc));
    EXPECT_TRUE(profile.boxes.empty());
    EXPECT_TRUE(test::readFile(path).contains("12"));

    // A new document with nothing typed into it is still not written, even with saveAlways set.
    CTallixDoc *empty = documents.newDocument();
    const QString emptyPath = empty->pathName();
    ASSERT_TRUE(documents.closeDocument(empty));
    EXPECT_FALSE(QFileInfo::exists(emptyPath));
}

TEST_F(DocumentTest, TheScratchpadStartsWithTheWelcomeTextInTheLocalesSeparatorsAndIsAlwaysWritten)
{
    // The locale is switched before openScratchpad because the welcome text takes its separators
    // when the scratchpad is created. It is reset right afterwards so the rest of the test, and
    // later tests, see the default locale.
    LocaleFacts german;
    german.decimalSeparator = u',';
    german.thousandsSeparator = u'.';
    setUserLocaleForTesting(german);
    CTallixDoc *pad = documents.openScratchpad();
    setUserLocaleForTesting(LocaleFacts{});
    EXPECT_TRUE(pad->isScratchpad());
    EXPECT_EQ(pad->title(), QStringLiteral("Scratchpad"));
    EXPECT_TRUE(QFileInfo::exists(CUtil::scratchpadFilename()));
    const QString text = tapeText(*pad);
    // Both numbers of the welcome text must use the German separators: a comma for decimals and a
    // dot for thousands.
    EXPECT_TRUE(text.contains(QStringLiteral("255,50"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3.643,50"))) << text.toStdString();
    // The caret waits on the empty last line, where a first calculation goes.
    EXPECT_EQ(pad->tape().caret(), (TapePosition{pad->tape().lineCount() - 1, 0}));
    EXPECT_TRUE(pad->tape().currentLine()->text().empty());
    EXPECT_FALSE(pad->isModified());
    EXPECT_FALSE(pad->core().canUndo()); // nothing of the user's to take back yet

    // The welcome text is cleared and new figures typed. The scratchpad still reports itself as
    // unmodified.
    pad->core().allClear();
    type(*pad, QStringLiteral("42"));
    EXPECT_FALSE(pad->isModified()); // the scratchpad never asks
    EXPECT_TRUE(documents.closeDocument(pad));
    EXPECT_TRUE(documents.documents().contains(pad)); // it only comes to the front
    // The typed text reaches the scratchpad's file only when all documents are closed, and no
    // question is asked.
    documents.closeAllDocuments();
    EXPECT_TRUE(test::readFile(CUtil::scratchpadFilename()).contains("42"));
    EXPECT_TRUE(profile.boxes.empty());
}

TEST_F(DocumentTest, SavingTheScratchpadUnderANameOpensAFreshScratchpadWithTheSameText)
{
    CTallixDoc *pad = documents.openScratchpad();
    pad->core().allClear();
    type(*pad, QStringLiteral("99"));
    // The save dialog answers with this path. Asking for a name is the one dialog that Save shows
    // for the scratchpad.
    saveAnswer = profile.path(QStringLiteral("kept.tlx"));
    ASSERT_TRUE(frame.commands().run(Cmd::Save));
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_FALSE(pad->isScratchpad());
    EXPECT_EQ(pad->title(), QStringLiteral("kept"));
    EXPECT_EQ(frame.activeDocument(), pad);
    // After the save, the old document carries the new name and stays active. A new scratchpad is
    // opened with the same text.
    CTallixDoc *fresh = documents.scratchpad();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, pad);
    EXPECT_EQ(tapeText(*fresh), tapeText(*pad));
    EXPECT_TRUE(test::readFile(saveAnswer).contains("99"));
}

TEST_F(DocumentTest, TheTutorialIsNeverWrittenAndNeverAsks)
{
    // The tutorial opens with its worked example already on the tape and no undo history.
    CTallixDoc *tutorial = documents.openTutorial();
    EXPECT_EQ(tutorial->title(), QStringLiteral("Variables Tutorial"));
    EXPECT_TRUE(tapeText(*tutorial).contains(QStringLiteral("141.06 = Balance")));
    EXPECT_FALSE(tutorial->core().canUndo());
    type(*tutorial, QStringLiteral("1"));
    EXPECT_FALSE(tutorial->isModified());
    // Save must either fail or succeed without showing a dialog, because the tutorial has no file
    // to write.
    EXPECT_FALSE(frame.commands().run(Cmd::Save) && dialogsShown > 0);
    EXPECT_TRUE(documents.closeDocument(tutorial));
    EXPECT_TRUE(profile.boxes.empty());
    EXPECT_EQ(dialogsShown, 0);
}

TEST_F(DocumentTest, ADesktopCalculatorFileOpensInCalculatorModeUnlessStartedForIt)
{
    const QString path = profile.path(QStringLiteral("desk.tlx"));
    {
        // This document is destroyed at the end of the block, so the reopening below starts from
        // the file alone.
        CTallixDoc doc;
        doc.tape().setTextMode(TextMode::DesktopCalculator);
        type(doc, QStringLiteral("5"));
        ASSERT_TRUE(doc.saveDocument(path, true));
    }
    // The file was saved in desktop calculator mode, but it reopens in that mode only when the
    // deskCalc setting is on. Otherwise it opens in calculator mode.
    for (const bool deskcalc : {false, true}) {
        profile.config->deskCalc = deskcalc;
        CTallixDoc doc;
        ASSERT_TRUE(doc.onOpenDocument(path));
        EXPECT_EQ(doc.tape().settings().textMode, deskcalc ? TextMode::DesktopCalculator : TextMode::Calculator);
    }
}

TEST_F(DocumentTest, AFileThatCannotBeOpenedSaysWhy)
{
    // The header's CFGVER of 2 makes this file look like one from a newer version, which must be
    // refused.
    const QString newer = profile.path(QStringLiteral("newer.tlx"));
    test::writeFile(newer, "<QRBCalculatorHeader>\nCFGVER=2\n</QRBCalculatorHeader>\n+ 1");
    const struct {
        const char *name;
        QString path;
        const char *reason;
    } cases[] = {
        {"missing", profile.path(QStringLiteral("missing.tlx")), "does not exist"},
        {"folder", profile.path(QString()), "folder"},
        {"newer version", newer, "newer version"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        profile.boxes.clear();
        // A failed open must not add a tab. The document count before and after is compared to
        // check this.
        const auto count = documents.documents().size();
        EXPECT_EQ(documents.openDocumentFile(c.path), nullptr);
        EXPECT_EQ(documents.documents().size(), count);
        ASSERT_EQ(profile.boxes.size(), 1u);
        EXPECT_TRUE(profile.boxes[0].text.startsWith(QStringLiteral("Failed to open document.")));
        EXPECT_TRUE(profile.boxes[0].text.contains(QLatin1String(c.reason))) << profile.boxes[0].text.toStdString();
    }
}

TEST_F(DocumentTest, AFileReadWithReplacedCharactersIsNotOverwrittenWithoutAsking)
{
    const QString path = profile.path(QStringLiteral("lossy.txt"));
    // A UTF-8 byte order mark is followed by a byte that is not valid UTF-8. Reading replaces that
    // character, so openedLossy is set.
    const QByteArray original("\xEF\xBB\xBF"
                              "1 caf\xE9\n+2\n");
    test::writeFile(path, original);
    CTallixDoc *doc = documents.openDocumentFile(path);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->openedLossy());
    type(*doc, QStringLiteral("3"));
    // Answering No to the question about the replaced characters must leave the original bytes on
    // disk. Answering Yes writes the file and clears the modified flag.
    profile.answers = {CMsgBox::IdNo};
    EXPECT_FALSE(frame.commands().run(Cmd::Save) && !doc->isModified());
    EXPECT_EQ(test::readFile(path), original);
    profile.answers = {CMsgBox::IdYes};
    frame.commands().run(Cmd::Save);
    EXPECT_NE(test::readFile(path), original);
    EXPECT_FALSE(doc->isModified());
}

TEST_F(DocumentTest, SaveAsRefusesThePathOfAnotherOpenDocument)
{
    const QString path = profile.path(QStringLiteral("open.tlx"));
    test::writeFile(path, "1\n");
    CTallixDoc *open = documents.openDocumentFile(path);
    ASSERT_NE(open, nullptr);
    CTallixDoc *other = documents.newDocument();
    type(*other, QStringLiteral("5"));
    // The save dialog answers with the path of the file already open in another tab.
    saveAnswer = path;
    EXPECT_FALSE(documents.saveDocumentAs(other));
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_TRUE(profile.boxes[0].text.contains(QStringLiteral("already opened in another tab")));
    EXPECT_EQ(test::readFile(path), QByteArray("1\n"));
    // Opening the same file again brings its tab forward instead of a second copy.
    EXPECT_EQ(documents.openDocumentFile(path), open);
    EXPECT_EQ(frame.activeDocument(), open);
}

TEST_F(DocumentTest, ALargeFileIsReadWhileTheWindowKeepsRunning)
{
    const QString path = profile.path(QStringLiteral("large.tlx"));
    QByteArray body;
    // The file holds 20,000 lines of "+ 1", then one more "+ 1", a separator and "+ 0". With the
    // trailing newline that makes 20,004 lines, and the total is 20,001.
    for (int i = 0; i < 20000; ++i) {
        body += "+ 1\n";
    }
    body += "+ 1\n----------\n+ 0\n";
    test::writeFile(path, body);
    // A limit of 1 KiB sends this file to background reading. The 1 ms timer counts whether the
    // event loop kept running while openDocumentFile waited for the read to finish.
    documents.setBackgroundLoadBytes(1024);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    CTallixDoc *doc = documents.openDocumentFile(path);
    timer.stop();
    ASSERT_NE(doc, nullptr);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(doc->tape().lineCount(), 20004);
    EXPECT_EQ(toQString(doc->tape().grandTotalText()), QStringLiteral("20,001.00"));
    EXPECT_EQ(frame.activeDocument(), doc);
    EXPECT_FALSE(doc->isModified());
    // A file that cannot be read says so the same way.
    profile.boxes.clear();
    // A missing file fails with one message box, the same as in the small-file case.
    EXPECT_EQ(documents.openDocumentFile(profile.path(QStringLiteral("absent.tlx"))), nullptr);
    ASSERT_EQ(profile.boxes.size(), 1u);
}

TEST_F(DocumentTest, TypingOnANewLineOfACalculationIsFormattedWhenTheCaretLeaves)
{
    CTallixDoc *doc = documents.newDocument();
    // Typing "10", "20" and an empty line builds a calculation. The caret is then put at the end
    // of "20", and Enter opens a new line below it.
    type(*doc, QStringLiteral("10\n20\n\n"));
    doc->tape().setCaret(1, doc->tape().lineAt(1)->length());
    doc->core().typeText(u"\r", false);
    type(*doc, QStringLiteral("1234.5"));
    const std::int32_t line = doc->tape().caretLine();
    // Until the caret leaves the line, it keeps the raw typed text.
    EXPECT_EQ(toQString(doc->tape().lineAt(line)->text()), QStringLiteral("1234.5"));
    doc->tape().moveCaretDown();
    // The caret is moved through the tape directly, so the core is told about the line change by
    // hand. That is when the line is formatted to "1,234.50".
    doc->core().onCaretLineChanged();
    EXPECT_TRUE(toQString(doc->tape().lineAt(line)->text()).endsWith(QStringLiteral("1,234.50")))
        << toQString(doc->tape().lineAt(line)->text()).toStdString();
}

// The application starts as a user's session left it.
class WorkspaceTest : public ::testing::Test
{
protected:
    WorkspaceTest()
    {
        // Every message box is recorded and answered with OK, so a start-up message cannot block
        // the test.
        CMsgBox::setResponder([this](const CMsgBox::Shown &shown) {
            boxes.push_back(shown);
            return static_cast<int>(CMsgBox::IdOk);
        });
    }
    // The responder is removed so that later tests do not write into this fixture's vector after
    // it is destroyed.
    ~WorkspaceTest() override { CMsgBox::setResponder({}); }
    // Settings are written into the test folder and synced, so the application reads them when it
    // starts.
    void store(const std::function<void(SettingsStore &)> &fill)
    {
        SettingsStore s(folder.path());
        fill(s);
        s.sync();
    }
    // Events are processed after closing the window so its close handling runs. Only then does
    // exitInstance end the application, which stores the workspace again.
    static void closeApp(CTallixApp &app)
    {
        app.mainFrame()->close();
        QCoreApplication::processEvents();
        app.exitInstance();
    }

    QTemporaryDir folder{test::homeFolder() + QStringLiteral("/workspace-XXXXXX")};
    // The application reads its settings from this test's folder, and the next test from its own.
    test::ScopedEnvironment settingsFolder{"TALLIX_CONFIG_DIR", QFile::encodeName(folder.path()).toStdString()};
    std::vector<CMsgBox::Shown> boxes;
};

TEST_F(WorkspaceTest, DocumentsReturnToTheirGroupsAndAMissingOneIsReportedOnce)
{
    const QString a = folder.filePath(QStringLiteral("a.tlx"));
    const QString b = folder.filePath(QStringLiteral("b.tlx"));
    const QString gone = folder.filePath(QStringLiteral("gone.tlx"));
    test::writeFile(a, "1\n");
    test::writeFile(b, "2\n");
    const QString &k = SettingsKeys::Settings;
    store([&](SettingsStore &s) {
        // The keys "Document N in Tab M" describe two groups. SCRATCHPAD stands for the
        // scratchpad, and "gone" names a file that does not exist. The two start-up flags make the
        // application reopen documents and report problems.
        s.setDword(k, QStringLiteral("Version"), CConfig::SettingsVersion);
        s.setDword(k, QStringLiteral("FirstStart"), 0);
        s.setDword(k, QStringLiteral("loadDocuments"), 1);
        s.setDword(k, QStringLiteral("MessageBoxes at Startup"), 1);
        s.setString(k, QStringLiteral("Document 0 in Tab 1"), QStringLiteral("SCRATCHPAD"));
        s.setString(k, QStringLiteral("Document 1 in Tab 1"), a);
        s.setString(k, QStringLiteral("Document 0 in Tab 2"), b);
        s.setString(k, QStringLiteral("Document 1 in Tab 2"), gone);
        s.setString(k, QStringLiteral("Active Document in Tab 1"), QStringLiteral("SCRATCHPAD"));
        s.setString(k, QStringLiteral("Active Document"), b);
    });
    CTallixApp app;
    ASSERT_TRUE(app.initInstance({}));
    // The missing document is reported once the window is first shown.
    ASSERT_TRUE(test::eventually([&] { return !boxes.empty(); }));
    TabGroups &tabs = app.mainFrame()->tabGroups();
    // The missing file is left out, so group 0 holds the scratchpad and a, and group 1 holds only
    // b.
    ASSERT_EQ(tabs.groupCount(), 2);
    ASSERT_EQ(tabs.framesOf(0).size(), 2);
    EXPECT_TRUE(tabs.framesOf(0)[0]->document()->isScratchpad());
    EXPECT_EQ(tabs.framesOf(0)[1]->document()->pathName(), a);
    ASSERT_EQ(tabs.framesOf(1).size(), 1);
    EXPECT_EQ(tabs.framesOf(1)[0]->document()->pathName(), b);
    // Each group keeps its own current tab, while the active document across the whole window is
    // b.
    EXPECT_EQ(tabs.currentFrameOf(0)->document()->workspaceName(), ScratchpadName);
    EXPECT_EQ(app.mainFrame()->activeDocument()->pathName(), b);
    EXPECT_EQ(app.missingDocuments(), QStringList{gone});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(gone));
    closeApp(app);

    // The orderly end stored the workspace again, without the missing document.
    SettingsStore after(folder.path());
    EXPECT_EQ(after.string(k, QStringLiteral("Document 1 in Tab 1")), a);
    EXPECT_EQ(after.string(k, QStringLiteral("Document 0 in Tab 2")), b);
    // The missing document's key is gone from the settings, not merely empty.
    EXPECT_FALSE(after.string(k, QStringLiteral("Document 1 in Tab 2")));
    EXPECT_EQ(after.dword(k, QStringLiteral("Version")), CConfig::SettingsVersion);
    // An orderly end clears the running flag and the stored window handle.
    EXPECT_EQ(after.dword(k, QStringLiteral("InstanceRunning")), 0u);
    EXPECT_EQ(after.dword(k, QStringLiteral("MainWindowHandle")), 0u);
}

// Started with a long tape, the window shows the tape's tab at once and paints it; the lines come in
// afterwards, read on a worker thread, and the keys then act on them.
TEST_F(WorkspaceTest, TheWindowPaintsBeforeTheFileOfItsTabIsRead)
{
    const QString &k = SettingsKeys::Settings;
    store([&](SettingsStore &s) {
        s.setDword(k, QStringLiteral("Version"), CConfig::SettingsVersion);
        s.setDword(k, QStringLiteral("FirstStart"), 0);
    });
    const QString path = folder.filePath(QStringLiteral("long.txt"));
    QByteArray text;
    for (int i = 0; i < 30000; ++i) {
        text += "Line " + QByteArray::number(i) + "\n";
    }
    test::writeFile(path, text);

    // What the tape views looked like whenever one painted.
    struct PaintWatch : QObject {
        int paintsWhileReading = 0;
        int paintsAfterwards = 0;
        // Only paints of a tape view's viewport for a document other than the scratchpad are
        // counted. isLoading decides which counter they go to. Returning false lets every paint
        // continue as normal.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                if (auto *view = qobject_cast<CTallixView *>(watched->parent());
                    view && view->viewport() == watched && view->document() && !view->document()->isScratchpad()) {
                    ++(view->document()->isLoading() ? paintsWhileReading : paintsAfterwards);
                }
            }
            return false;
        }
    } watch;
    // The filter watches the whole application from before initInstance, so the very first paint
    // is seen. It is removed once start-up has returned.
    qApp->installEventFilter(&watch);
    CTallixApp app;
    ASSERT_TRUE(app.initInstance({path}));
    qApp->removeEventFilter(&watch);
    CTallixDoc *doc = app.mainFrame()->activeDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->pathName(), path);
    EXPECT_GE(watch.paintsWhileReading, 1) << "the tab was not painted before its file was read";
    EXPECT_FALSE(doc->isLoading());
    // The 30,000 lines plus the empty line after the final newline make 30,001.
    EXPECT_EQ(doc->tape().lineCount(), 30001);
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(boxes.empty());

    // The view's keys act on the tape that came in.
    CTallixView *view = app.mainFrame()->frameOf(doc)->view();
    // Ctrl+End moves the caret to the last, empty line, index 30000, and the typed word lands
    // there.
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(view, QStringLiteral("done"));
    EXPECT_EQ(toQString(doc->tape().lineAt(30000)->text()), QStringLiteral("done"));
    EXPECT_TRUE(doc->isModified());
    // The modified flag is cleared so that closing treats the tape as unchanged.
    doc->setModifiedFlag(false);
    closeApp(app);
}

// A file that cannot be read closes the tab it was given, after saying why.
TEST_F(WorkspaceTest, AFileThatCannotBeReadAtTheStartClosesItsTab)
{
    const QString &k = SettingsKeys::Settings;
    store([&](SettingsStore &s) {
        s.setDword(k, QStringLiteral("Version"), CConfig::SettingsVersion);
        s.setDword(k, QStringLiteral("FirstStart"), 0);
    });
    const QString path = folder.filePath(QStringLiteral("newer.tlx"));
    // With CFGVER 7 in a CRLF header, the file is from a newer version and cannot be read.
    test::writeFile(path, "<QRBCalculatorHeader>\r\nCFGVER=7\r\n</QRBCalculatorHeader>\r\n+ 1\r\n");
    CTallixApp app;
    ASSERT_TRUE(app.initInstance({path}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("newer.tlx"))) << boxes[0].text.toStdString();
    // After its message box, the tab that was given the file is closed, and only the scratchpad
    // remains.
    EXPECT_EQ(app.documents()->findByPath(path), nullptr);
    ASSERT_EQ(app.documents()->documents().size(), 1);
    EXPECT_TRUE(app.mainFrame()->activeDocument()->isScratchpad());
    closeApp(app);
}

TEST_F(WorkspaceTest, AfterACrashTheLayoutIsResetOnceAndOnlyTheScratchpadOpens)
{
    const QString &k = SettingsKeys::Settings;
    store([&](SettingsStore &s) {
        // A stored running flag of 1 means the previous session did not end in order. The
        // Workspace key holds a layout that must be discarded.
        s.setDword(k, QStringLiteral("InstanceRunning"), 1);
        s.setDword(k, QStringLiteral("FirstStart"), 0);
        s.setDword(k, QStringLiteral("Version"), CConfig::SettingsVersion);
        s.setDword(SettingsKeys::Workspace, QStringLiteral("Layout"), 7);
    });
    {
        CTallixApp app;
        ASSERT_TRUE(app.initInstance({}));
        SettingsStore now(folder.path());
        // In the start that follows the crash, the layout is removed and the stored flag reads 0.
        // Only the scratchpad is opened.
        EXPECT_FALSE(now.keyExists(SettingsKeys::Workspace));
        EXPECT_EQ(now.dword(k, QStringLiteral("InstanceRunning")), 0u);
        EXPECT_EQ(app.documents()->documents().size(), 1);
        EXPECT_TRUE(app.documents()->documents()[0]->isScratchpad());
        closeApp(app);
    }
    CTallixApp next;
    ASSERT_TRUE(next.initInstance({}));
    // A normal next start finds the flag at 1 while it runs, and closing in order sets it back to
    // 0. So the reset happens only once.
    EXPECT_EQ(SettingsStore(folder.path()).dword(k, QStringLiteral("InstanceRunning")), 1u);
    closeApp(next);
    EXPECT_EQ(SettingsStore(folder.path()).dword(k, QStringLiteral("InstanceRunning")), 0u);
}

} // namespace
} // namespace tallix
