// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// Saves that stick and answers that hold: a saved document stays saved while the user only moves the
// caret, and "Don't Save" followed by a cancelled end leaves every document as it was.
#include "app/childframe.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/tabgroups.h"
#include "session/config.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "document/clipboard.h"
#include "platform/textconvert.h"
#include "tests/app/apptestutil.h"
#include "view/tallixview.h"

#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tallix {
namespace {

class SavingTest : public ::testing::Test
{
protected:
    SavingTest()
    {
        QFile::remove(CUtil::scratchpadFilename());
        CTallixDoc::setClipboard(&clipboard);
        documents.setHost(&frame);
        documents.openScratchpad(true);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }
    ~SavingTest() override
    {
        documents.closeAllDocuments();
        CTallixDoc::setClipboard(nullptr);
    }

    CTallixDoc *open(const QString &name, const QByteArray &bytes)
    {
        const QString path = profile.path(name);
        test::writeFile(path, bytes);
        return documents.openDocumentFile(path, false);
    }
    QString tabText(CTallixDoc *doc) const
    {
        CChildFrame *child = frame.frameOf(doc);
        for (QTabWidget *group : frame.findChildren<QTabWidget *>()) {
            if (const int i = group->indexOf(child); i >= 0) {
                return group->tabText(i);
            }
        }
        return {};
    }
    void typeKeys(const QString &text)
    {
        QTest::keyClicks(static_cast<QWidget *>(frame.activeView()), text);
    }

    test::ProfileFixture profile;
    MemoryClipboard clipboard;
    CDocManagerEx documents{nullptr};
    CMainFrame frame{documents};
};

TEST_F(SavingTest, ASaveSticksWhenTheCaretLeavesTheLineTypedLast)
{
    CTallixDoc *doc = open(QStringLiteral("ledger.tlx"), " +          1.00\n +          2.00\n");
    ASSERT_NE(doc, nullptr);
    frame.activateDocument(doc);
    CTallixView *view = frame.activeView();
    QTest::keyClick(static_cast<QWidget *>(view), Qt::Key_End, Qt::ControlModifier);
    typeKeys(QStringLiteral("555 x"));
    ASSERT_TRUE(doc->isModified());
    QTest::keyClick(static_cast<QWidget *>(view), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(doc->isModified());
    const QByteArray saved = test::readFile(doc->pathName());

    // A click on another line lays the typed line out: what the file gives back when read, no edit.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->lineRect(0).center());
    ASSERT_EQ(doc->tape().caretLine(), 0);
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(tabText(doc), QStringLiteral("ledger"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("ledger - Tallix"));
    EXPECT_EQ(test::readFile(doc->pathName()), saved);

    // Another program replaces the file: the document is read again under its own name.
    test::writeFile(doc->pathName(), " +          9.00\n");
    doc->handleExternalChange(ExternalChange::Modified);
    EXPECT_EQ(doc->pathName(), profile.path(QStringLiteral("ledger.tlx")));
    EXPECT_EQ(toQString(doc->tape().lineAt(0)->text()), QStringLiteral(" +          9.00"));
    EXPECT_FALSE(doc->isModified());
}

TEST_F(SavingTest, TheWindowTitleShowsTheModifiedMarkAsTheTabDoes)
{
    CTallixDoc *doc = open(QStringLiteral("notes.tlx"), " +          1.00\n");
    ASSERT_NE(doc, nullptr);
    frame.activateDocument(doc);
    QTest::keyClick(static_cast<QWidget *>(frame.activeView()), Qt::Key_End, Qt::ControlModifier);
    typeKeys(QStringLiteral("7"));
    EXPECT_EQ(tabText(doc), QStringLiteral("notes*"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("notes* - Tallix"));
    QTest::keyClick(static_cast<QWidget *>(frame.activeView()), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tabText(doc), QStringLiteral("notes"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("notes - Tallix"));
}

TEST_F(SavingTest, DontSaveAndThenACancelledEndLeavesEveryDocumentAsItWas)
{
    CTallixDoc *first = open(QStringLiteral("first.tlx"), " +          1.00\n");
    CTallixDoc *second = open(QStringLiteral("second.tlx"), " +          2.00\n");
    ASSERT_TRUE(first && second);
    for (CTallixDoc *doc : {first, second}) {
        frame.activateDocument(doc);
        QTest::keyClick(static_cast<QWidget *>(frame.activeView()), Qt::Key_End, Qt::ControlModifier);
        typeKeys(QStringLiteral("5"));
        ASSERT_TRUE(doc->isModified());
    }
    // "Don't Save" for the first, "Cancel" for the second: the end does not happen.
    profile.answers = {CMsgBox::IdNo, CMsgBox::IdCancel};
    EXPECT_FALSE(frame.close());
    ASSERT_EQ(profile.boxes.size(), 2u);
    EXPECT_TRUE(first->isModified());
    EXPECT_TRUE(second->isModified());
    EXPECT_EQ(tabText(first), QStringLiteral("first*"));

    // Closing the first later asks again, and "Save" writes its changes.
    profile.boxes.clear();
    profile.answers = {CMsgBox::IdYes};
    ASSERT_TRUE(documents.closeDocument(first));
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_TRUE(profile.boxes[0].text.contains(QStringLiteral("first")));
    EXPECT_TRUE(test::readFile(profile.path(QStringLiteral("first.tlx"))).contains("5"));

    // "Don't Save" that goes through drops the changes and writes nothing.
    profile.answers = {CMsgBox::IdNo};
    ASSERT_TRUE(documents.closeDocument(second));
    EXPECT_EQ(test::readFile(profile.path(QStringLiteral("second.tlx"))), QByteArray(" +          2.00\n"));
}

} // namespace
} // namespace tallix
