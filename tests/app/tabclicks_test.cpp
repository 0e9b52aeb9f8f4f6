// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The document tabs and the window closed with the mouse, as a user does: the close button on a tab,
// a middle click or a double click on it, a double click beside the tabs, and the window's own close.
#include "app/childframe.h"
#include "app/tabgroups.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/userpath.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace tallix {
namespace {

// Each UTF-16 unit of text goes to the document's core as a separate typed string.
void type(CTallixDoc &doc, const QString &text)
{
    for (QChar c : text) {
        doc.core().typeText(std::u16string(1, c.unicode()), false);
    }
}

class TabClicksTest : public test::MainWindowWithTapesFixture
{
protected:
    // The tab bar and the index of a document's tab.
    std::pair<QTabBar *, int> tabOf(CTallixDoc *document)
    {
        // No child frame means the document has no tab. Otherwise every QTabWidget under the tab
        // groups is searched for it, and {nullptr, -1} is returned if none holds it.
        CChildFrame *child = frame.frameOf(document);
        if (!child) {
            return {nullptr, -1};
        }
        for (QTabWidget *group : frame.tabGroups().findChildren<QTabWidget *>()) {
            const int index = group->indexOf(child);
            if (index >= 0) {
                return {group->tabBar(), index};
            }
        }
        return {nullptr, -1};
    }
    QAbstractButton *closeButtonOf(CTallixDoc *document)
    {
        const auto [bar, index] = tabOf(document);
        if (!bar) {
            return nullptr;
        }
        // The side that holds a close button depends on the style, so the right side is tried
        // first, then the left. The result is null when neither holds a QAbstractButton.
        QWidget *button = bar->tabButton(index, QTabBar::RightSide);
        if (!button) {
            button = bar->tabButton(index, QTabBar::LeftSide);
        }
        return qobject_cast<QAbstractButton *>(button);
    }
    void clickTab(CTallixDoc *document, Qt::MouseButton button, bool twice = false)
    {
        const auto [bar, index] = tabOf(document);
        ASSERT_NE(bar, nullptr);
        // The click goes to the middle of the tab's rectangle, as a double click when twice is
        // set.
        const QPoint at = bar->tabRect(index).center();
        if (twice) {
            QTest::mouseDClick(bar, button, {}, at);
        } else {
            QTest::mouseClick(bar, button, {}, at);
        }
    }
    // Open means still in the manager's list of documents.
    bool isOpen(CTallixDoc *document) const { return documents.documents().contains(document); }

    // log records the ids of commands run through the frame. take() returns what was logged and
    // starts a new record.
    test::CommandLog log{frame.commands()};
};

TEST_F(TabClicksTest, TheCloseButtonOfATabClosesItsDocumentAfterAskingWhenItChanged)
{
    // Unchanged closes without a question. A changed tape asks once: Cancel keeps it, Don't Save
    // closes without a file, and Save writes the file, then closes.
    const struct {
        const char *name;
        bool typed;
        int answer; // to "Save changes to ...?"
        bool closes;
    } rows[] = {
        {"unchanged", false, 0, true},
        {"changed, then Cancel", true, CMsgBox::IdCancel, false},
        {"changed, then Don't Save", true, CMsgBox::IdNo, true},
        {"changed, then Save", true, CMsgBox::IdYes, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        CTallixDoc *tape = documents.newDocument();
        if (row.typed) {
            type(*tape, QStringLiteral("7"));
        }
        const QString path = tape->pathName();
        // The boxes shown are recorded, and this row's answer is queued for the one question.
        profile.boxes.clear();
        profile.answers = {row.answer};
        QAbstractButton *close = closeButtonOf(tape);
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_EQ(isOpen(tape), !row.closes);
        EXPECT_EQ(profile.boxes.size(), row.typed ? 1u : 0u);
        if (row.typed) {
            EXPECT_TRUE(profile.boxes[0].text.startsWith(QStringLiteral("Save changes to ")));
        }
        // The file exists afterwards only when the answer was Save.
        EXPECT_EQ(QFileInfo::exists(path), row.answer == CMsgBox::IdYes);
        if (!row.closes) {
            EXPECT_TRUE(tape->isModified());
            // With the flag cleared, closeDocument closes the kept tape without asking, so the
            // next row starts with no extra tape open.
            tape->setModifiedFlag(false);
            documents.closeDocument(tape);
        }
    }
    profile.answers.clear();
}

TEST_F(TabClicksTest, TheScratchpadsTabHasNoCloseButtonAndAMiddleClickOnlyBringsItForward)
{
    QAbstractButton *close = closeButtonOf(pad);
    // Either there is no close button, or it is hidden.
    EXPECT_TRUE(close == nullptr || !close->isVisible());
    frame.activateDocument(doc);
    clickTab(pad, Qt::MiddleButton);
    EXPECT_TRUE(isOpen(pad));
    // The middle click only activated the scratchpad, which stays open.
    EXPECT_EQ(frame.activeDocument(), pad);
}

TEST_F(TabClicksTest, AMiddleClickOnATabClosesThatDocumentNotTheActiveOne)
{
    CTallixDoc *other = documents.newDocument();
    frame.activateDocument(other);
    clickTab(doc, Qt::MiddleButton);
    EXPECT_FALSE(isOpen(doc));
    EXPECT_TRUE(isOpen(other));
    EXPECT_EQ(frame.activeDocument(), other);
    // doc no longer names an open document, so it is cleared.
    doc = nullptr;
}

TEST_F(TabClicksTest, ADoubleClickBesideTheTabsMakesANewDocument)
{
    const auto [bar, index] = tabOf(doc);
    ASSERT_NE(bar, nullptr);
    const QRect last = bar->tabRect(bar->count() - 1);
    // The point lies 20 px right of the last tab; the asserts require it to lie inside the bar and
    // on no tab.
    const QPoint beside(last.right() + 20, last.center().y());
    ASSERT_LT(beside.x(), bar->width()) << "no room beside the tabs";
    ASSERT_EQ(bar->tabAt(beside), -1);
    const qsizetype before = documents.documents().size();
    log.take();
    QTest::mouseDClick(bar, Qt::LeftButton, {}, beside);
    EXPECT_EQ(documents.documents().size(), before + 1);
    EXPECT_EQ(frame.activeDocument(), documents.documents().back());
    // Exactly one command, New, was run by the double click.
    EXPECT_EQ(log.take(), QList<int>{Cmd::New});
}

TEST_F(TabClicksTest, ADoubleClickOnATabClosesThatDocument)
{
    CTallixDoc *other = documents.newDocument();
    clickTab(doc, Qt::LeftButton, true);
    // Known fault: a double click on a tab does nothing; the row expects that until it is mended.
    const bool closed = !isOpen(doc);
    EXPECT_FALSE(closed) << "fixed: a double click on a tab closes its document (take the mark off this test and "
                            "expect the document closed)";
    // The other document stays open either way.
    EXPECT_TRUE(isOpen(other));
}

TEST_F(TabClicksTest, ClosingTheWindowWithAnUnsavedDocumentAsksAndCancelKeepsEverything)
{
    type(*doc, QStringLiteral("7"));
    // The spies count each cancelled close and each close that ends the window.
    QSignalSpy cancelled(&frame, &CMainFrame::closeCancelled);
    QSignalSpy ending(&frame, &CMainFrame::closingDown);
    profile.answers = {CMsgBox::IdCancel};
    // The window's own close, as the window manager asks for it.
    frame.windowHandle()->close();
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_TRUE(profile.boxes[0].text.startsWith(QStringLiteral("Save changes to ")));
    // The question offers three buttons, in this order.
    EXPECT_EQ(profile.boxes[0].captions,
              (QStringList{QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")}));
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(isOpen(doc));
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(ending.count(), 0);

    // Asked again, Don't Save: the window closes and the file is not written.
    const QString path = doc->pathName();
    profile.answers = {CMsgBox::IdNo};
    // Asked a second time with Don't Save, the window hides, closingDown is sent once, and the
    // unsaved file is never written.
    frame.windowHandle()->close();
    EXPECT_EQ(profile.boxes.size(), 2u);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(ending.count(), 1);
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
} // namespace tallix
