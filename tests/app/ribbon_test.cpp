// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The ribbon and the application menu as a user meets them: every label whole at any width and look,
// groups that give up room step by step, a minimised ribbon that opens over the tape, and key tips and
// mnemonics that reach every command from the keyboard.
#include "app/backstage.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/ribbon.h"
#include "app/tabgroups.h"
#include "document/clipboard.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "tests/app/fitcheck.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tallix {
namespace {

class RibbonTest : public ::testing::Test
{
protected:
    RibbonTest()
    {
        QFile::remove(CUtil::scratchpadFilename());
        CTallixDoc::setClipboard(&clipboard);
        documents.setHost(&frame);
        documents.openScratchpad(true);
        doc = documents.newDocument();
        frame.resize(1100, 760);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }
    ~RibbonTest() override
    {
        QApplication::setFont(m_font);
        documents.closeAllDocuments();
        CTallixDoc::setClipboard(nullptr);
    }
    bool run(int command) { return frame.commands().run(command); }
    Ribbon &ribbon() { return frame.ribbon(); }

    // The window at a size, with every change laid out.
    void resizeTo(QSize size)
    {
        frame.resize(size);
        EXPECT_TRUE(test::eventuallyEquals([&] { return frame.size(); }, size));
        QCoreApplication::processEvents();
    }
    // A click on a category's tab, as the user chooses it.
    void clickTab(int index)
    {
        QTabBar *tabs = ribbon().tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QCoreApplication::processEvents();
    }
    // The ribbon's button of a command on the shown page (or in a drop-down); a command on two pages
    // has a button on each, and the one in sight is meant.
    QToolButton *buttonOf(int command)
    {
        QAction *action = frame.commands().action(command);
        QToolButton *found = nullptr;
        for (QToolButton *b : ribbon().findChildren<QToolButton *>()) {
            bool inPanel = false;
            for (QWidget *w = b->parentWidget(); w && !inPanel; w = w->parentWidget()) {
                inPanel = qobject_cast<RibbonPanel *>(w) != nullptr;
            }
            if (b->defaultAction() == action && inPanel) {
                if (b->isVisible()) {
                    return b;
                }
                found = found ? found : b;
            }
        }
        return found;
    }
    // Alt pressed and released alone, then keys typed, where the keyboard is.
    void typeKeys(const QString &keys)
    {
        for (QChar c : keys) {
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &frame;
            if (c == u'^') {
                QTest::keyClick(target, Qt::Key_Alt);
            } else if (c == u'~') {
                QTest::keyClick(target, Qt::Key_Escape);
            } else {
                QTest::keyClick(target, c.toLatin1());
            }
            QCoreApplication::processEvents();
        }
    }
    // The Settings page's "Tab Groups" group, the window made narrower step by step until the group
    // is collapsed into its drop-down button (and still on the page, not behind "»").
    RibbonPanel *collapsedTabGroups()
    {
        RibbonCategory *settings = ribbon().category(1);
        RibbonPanel *groups = nullptr;
        for (RibbonPanel *panel : settings->panels()) {
            if (panel->title() == QStringLiteral("Tab Groups")) {
                groups = panel;
            }
        }
        if (!groups) {
            return nullptr;
        }
        for (int width = 1100; width >= 300 && groups->size() != RibbonPanel::Size::Collapsed; width -= 10) {
            resizeTo(QSize(width, 600));
        }
        return settings->overflowPanels().contains(groups) ? nullptr : groups;
    }
    QChar tipOf(const QWidget *target)
    {
        for (const Ribbon::KeyTip &tip : frame.ribbon().keyTips()) {
            if (tip.target == target) {
                return tip.letter;
            }
        }
        return {};
    }

    test::ProfileFixture profile;
    MemoryClipboard clipboard;
    CDocManagerEx documents{nullptr};
    CMainFrame frame{documents};
    CTallixDoc *doc = nullptr;
    QFont m_font = QApplication::font();
};

constexpr int Looks[] = {Cmd::LookBlue, Cmd::LookBlack, Cmd::LookSilver, Cmd::LookStandard};

TEST_F(RibbonTest, EveryLabelIsWholeInEveryCategoryLookAndWidthAndNothingOverlaps)
{
    for (QSize size : {QSize(1100, 760), QSize(300, 400)}) {
        resizeTo(size);
        for (int look : Looks) {
            ASSERT_TRUE(run(look));
            for (int category = 0; category < ribbon().categoryCount(); ++category) {
                SCOPED_TRACE(testing::Message() << size.width() << " px, look " << look << ", category " << category);
                clickTab(category);
                ASSERT_EQ(ribbon().currentCategory(), category);
                const QImage shown = frame.grab().toImage();
                ASSERT_EQ(shown.size(), size);
                if (qEnvironmentVariableIsSet("TALLIX_DEBUG_SHOTS")) {
                    shown.save(QStringLiteral("/tmp/shot-%1-%2-%3.png").arg(size.width()).arg(look).arg(category));
                }
                EXPECT_EQ(test::cutTexts(&frame).join(u'\n').toStdString(), "");
                EXPECT_EQ(test::overlaps(&frame).join(u'\n').toStdString(), "");
                // A panel that gave up all its room shows in full in its drop-down.
                for (RibbonPanel *panel : ribbon().category(category)->panels()) {
                    if (panel->size() != RibbonPanel::Size::Collapsed || panel->isDecoration()) {
                        continue;
                    }
                    panel->showPopup();
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel->popup()));
                    EXPECT_EQ(test::cutTexts(panel->popup()).join(u'\n').toStdString(), "")
                        << panel->title().toStdString();
                    EXPECT_EQ(test::overlaps(panel->popup()).join(u'\n').toStdString(), "");
                    panel->hidePopup();
                }
            }
        }
    }
}

TEST_F(RibbonTest, LongerLabelsAndALargerFontCollapseGroupsInsteadOfCuttingWords)
{
    // Translations are longer than the English labels; a larger font stands in for them here.
    for (int points : {12, 15}) {
        QFont font = m_font;
        font.setPointSize(points);
        QApplication::setFont(font);
        QCoreApplication::processEvents();
        for (int category = 0; category < ribbon().categoryCount(); ++category) {
            SCOPED_TRACE(testing::Message() << points << " pt, category " << category);
            clickTab(category);
            EXPECT_EQ(test::cutTexts(&frame).join(u'\n').toStdString(), "");
            EXPECT_EQ(test::overlaps(&frame).join(u'\n').toStdString(), "");
        }
    }
}

TEST_F(RibbonTest, GroupsGiveUpRoomOneStepAtATimeFromTheRight)
{
    clickTab(1);
    RibbonCategory *settings = ribbon().category(1);
    const QList<RibbonPanel *> panels = settings->panels();
    auto sizes = [&] {
        QList<int> list;
        for (RibbonPanel *panel : panels) {
            list.append(settings->overflowPanels().contains(panel) ? RibbonPanel::SizeCount
                                                                   : static_cast<int>(panel->size()));
        }
        return list;
    };
    resizeTo(QSize(1600, 760));
    for (RibbonPanel *panel : panels) {
        EXPECT_EQ(panel->size(), RibbonPanel::Size::Large) << panel->title().toStdString();
    }
    QList<int> before = sizes();
    bool collapsedOne = false;
    for (int width = 1600; width >= 300; width -= 20) {
        resizeTo(QSize(width, 760));
        SCOPED_TRACE(width);
        const QList<int> now = sizes();
        int titled = -1; // the size of the panels with titles seen so far, from the left
        for (qsizetype i = 0; i < panels.size(); ++i) {
            // Narrower never gives a panel more room.
            EXPECT_GE(now[i], before[i]) << panels[i]->title().toStdString();
            if (panels[i]->isDecoration()) {
                continue;
            }
            // A panel never has less room than one to its right but by one step.
            if (titled >= 0 && now[i] < RibbonPanel::SizeCount) {
                EXPECT_LE(titled, now[i]) << panels[i]->title().toStdString();
                EXPECT_LE(now[i] - titled, 1) << panels[i]->title().toStdString();
            }
            titled = now[i];
            collapsedOne = collapsedOne || now[i] == static_cast<int>(RibbonPanel::Size::Collapsed);
        }
        // The picture goes before any group gives up its labels.
        for (qsizetype i = 0; i < panels.size(); ++i) {
            if (!panels[i]->isDecoration() && now[i] > 0) {
                for (RibbonPanel *picture : panels) {
                    EXPECT_TRUE(!picture->isDecoration() || !picture->isVisible());
                }
            }
        }
        EXPECT_EQ(test::cutTexts(&frame).join(u'\n').toStdString(), "");
        before = now;
    }
    EXPECT_TRUE(collapsedOne);
    // At the narrowest the groups without room wait behind "»", which lists them.
    EXPECT_TRUE(settings->overflowButton()->isVisible());
    ASSERT_FALSE(settings->overflowPanels().isEmpty());
    QMenu *menu = settings->overflowButton()->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), settings->overflowPanels().size());
    EXPECT_EQ(menu->actions().back()->text(), settings->overflowPanels().back()->title());
}

TEST_F(RibbonTest, ACollapsedGroupDropsDownAndItsCommandClosesIt)
{
    clickTab(1);
    RibbonPanel *groups = collapsedTabGroups();
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->size(), RibbonPanel::Size::Collapsed);
    ASSERT_TRUE(groups->collapsedButton()->isVisible());
    QTest::mouseClick(groups->collapsedButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(groups->popup()));
    QToolButton *two = buttonOf(Cmd::TabGroups2);
    ASSERT_NE(two, nullptr);
    ASSERT_TRUE(groups->popup()->isAncestorOf(two));
    EXPECT_EQ(two->toolButtonStyle(), Qt::ToolButtonTextBesideIcon); // in full, with its label
    QTest::mouseClick(two, Qt::LeftButton);
    EXPECT_TRUE(test::eventually([&] { return !groups->popup()->isVisible(); }));
    EXPECT_EQ(frame.tabGroups().groupCount(), 2);
}

TEST_F(RibbonTest, AMinimisedRibbonOpensAPageOverTheTapeUntilACommandOrAClickElsewhere)
{
    run(Cmd::ToggleRibbon);
    ASSERT_TRUE(ribbon().isMinimized());
    QCoreApplication::processEvents();
    CTallixView *view = frame.activeView();
    ASSERT_NE(view, nullptr);
    const QRect tapeBefore(view->mapTo(&frame, QPoint(0, 0)), view->size());

    clickTab(1);
    ASSERT_TRUE(test::eventually([&] { return ribbon().isPagePopupShown(); }));
    QCoreApplication::processEvents();
    // Over the tape: the tape stays where it was.
    EXPECT_EQ(QRect(view->mapTo(&frame, QPoint(0, 0)), view->size()), tapeBefore);
    QToolButton *thousands = buttonOf(Cmd::ThousandsSeparator);
    ASSERT_NE(thousands, nullptr);
    ASSERT_TRUE(thousands->isVisible());
    const bool separator = config().showThousandSeparator;
    QTest::mouseClick(thousands, Qt::LeftButton);
    EXPECT_NE(config().showThousandSeparator, separator);
    EXPECT_TRUE(test::eventually([&] { return !ribbon().isPagePopupShown(); }));

    // Opened again, a click on the tape below it closes it. The click comes through the window, as the
    // display server hands it over, so that the open page sees it first.
    clickTab(0);
    ASSERT_TRUE(test::eventually([&] { return ribbon().isPagePopupShown(); }));
    const auto *page = ribbon().findChild<QFrame *>(QStringLiteral("ribbonPagePopup"));
    ASSERT_NE(page, nullptr);
    const QPoint onTape(40, view->viewport()->height() - 20);
    ASSERT_FALSE(page->geometry().contains(view->viewport()->mapToGlobal(onTape))) << "the page covers the tape";
    QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, {}, view->viewport()->mapTo(&frame, onTape));
    EXPECT_TRUE(test::eventually([&] { return !ribbon().isPagePopupShown(); }));
    EXPECT_EQ(QRect(view->mapTo(&frame, QPoint(0, 0)), view->size()), tapeBefore);
}

TEST_F(RibbonTest, KeyTipsReachTheCategoriesAndEveryCommandOfAPage)
{
    frame.activateDocument(doc);
    typeKeys(QStringLiteral("^"));
    ASSERT_TRUE(ribbon().keyTipsShown());
    QTabBar *tabs = ribbon().tabBar();
    // Both categories have tips of their own; the quick-access buttons are numbered.
    QList<QChar> tabTips(2);
    for (const Ribbon::KeyTip &tip : ribbon().keyTips()) {
        if (tip.target == tabs) {
            tabTips[tip.tab] = tip.letter;
        }
    }
    ASSERT_FALSE(tabTips[0].isNull());
    ASSERT_FALSE(tabTips[1].isNull());
    EXPECT_NE(tabTips[0], tabTips[1]);
    EXPECT_EQ(tipOf(ribbon().applicationButton()), u'F');

    // The Start page: Undo, Redo and Select All take Z, Y and A; Find Next, the links and the search
    // box have tips too.
    typeKeys(QString(tabTips[0]));
    ASSERT_EQ(ribbon().currentCategory(), 0);
    ASSERT_TRUE(ribbon().keyTipsShown());
    EXPECT_EQ(tipOf(buttonOf(Cmd::Undo)), u'Z');
    EXPECT_EQ(tipOf(buttonOf(Cmd::Redo)), u'Y');
    EXPECT_EQ(tipOf(buttonOf(Cmd::SelectAll)), u'A');
    for (int command : {Cmd::FindNext, Cmd::FindPrevious, Cmd::LinkOnlineVersion, Cmd::LinkOnlineHelp}) {
        EXPECT_FALSE(tipOf(buttonOf(command)).isNull()) << command;
    }
    auto *search = frame.findChild<QLineEdit *>(QStringLiteral("ribbonSearch"));
    ASSERT_NE(search, nullptr);
    const QChar searchTip = tipOf(search);
    ASSERT_FALSE(searchTip.isNull());
    // Tips of one page differ.
    QSet<QChar> seen;
    for (const Ribbon::KeyTip &tip : ribbon().keyTips()) {
        EXPECT_FALSE(seen.contains(tip.letter)) << QString(tip.letter).toStdString();
        seen.insert(tip.letter);
    }
    typeKeys(QString(searchTip));
    EXPECT_FALSE(ribbon().keyTipsShown());
    EXPECT_TRUE(search->hasFocus());

    // The Settings page: Style, Language and Options have tips; Style's opens its menu.
    frame.activateDocument(doc);
    typeKeys(QStringLiteral("^") + tabTips[1]);
    ASSERT_EQ(ribbon().currentCategory(), 1);
    for (int command : {Cmd::MenuStyle, Cmd::MenuLanguage, Cmd::MenuOptions, Cmd::MenuDecimals}) {
        EXPECT_FALSE(tipOf(buttonOf(command)).isNull()) << command;
    }
    QMenu *styles = frame.commands().action(Cmd::MenuStyle)->menu();
    ASSERT_NE(styles, nullptr);
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, styles, [styles, &opened] {
        if (styles->isVisible()) {
            opened = true;
            styles->close();
        }
    });
    poll.start(10);
    typeKeys(QString(tipOf(buttonOf(Cmd::MenuStyle))));
    EXPECT_FALSE(ribbon().keyTipsShown());
    EXPECT_TRUE(test::eventually([&] { return opened; })) << "the Style menu never opened";
    poll.stop();

    // Escape goes back a level, then ends the tips.
    frame.activateDocument(doc);
    typeKeys(QStringLiteral("^") + tabTips[1]);
    ASSERT_FALSE(tipOf(buttonOf(Cmd::MenuOptions)).isNull());
    typeKeys(QStringLiteral("~"));
    EXPECT_EQ(tipOf(ribbon().applicationButton()), u'F');
    typeKeys(QStringLiteral("~"));
    EXPECT_FALSE(ribbon().keyTipsShown());
}

TEST_F(RibbonTest, KeyTipsOpenACollapsedGroupAndReachItsCommands)
{
    RibbonPanel *groups = collapsedTabGroups();
    ASSERT_NE(groups, nullptr);
    frame.activateDocument(doc);
    typeKeys(QStringLiteral("^"));
    QChar settings;
    for (const Ribbon::KeyTip &tip : ribbon().keyTips()) {
        if (tip.target == ribbon().tabBar() && tip.tab == 1) {
            settings = tip.letter;
        }
    }
    typeKeys(QString(settings));
    ASSERT_EQ(ribbon().currentCategory(), 1);
    ASSERT_EQ(groups->size(), RibbonPanel::Size::Collapsed);
    const QChar open = tipOf(groups->collapsedButton());
    ASSERT_FALSE(open.isNull());
    typeKeys(QString(open));
    ASSERT_TRUE(groups->isPopupShown());
    const QChar three = tipOf(buttonOf(Cmd::TabGroups3));
    ASSERT_FALSE(three.isNull());
    typeKeys(QString(three));
    EXPECT_TRUE(test::eventuallyEquals([&] { return frame.tabGroups().groupCount(); }, 3));
    EXPECT_FALSE(groups->isPopupShown());
}

TEST_F(RibbonTest, TheApplicationMenuFitsItsEntriesAndEachHasItsOwnLetter)
{
    QTest::mouseClick(ribbon().applicationButton(), Qt::LeftButton);
    Backstage *menu = frame.backstage();
    ASSERT_TRUE(menu->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(test::cutTexts(menu).join(u'\n').toStdString(), "");
    QSet<QChar> letters;
    for (QToolButton *entry : menu->entries()) {
        const QChar letter = Backstage::mnemonicOf(entry->text());
        EXPECT_FALSE(letter.isNull()) << entry->text().toStdString();
        EXPECT_FALSE(letters.contains(letter)) << entry->text().toStdString();
        letters.insert(letter);
    }
    // "Send Tallix-document as email" keeps its letter; the documents folder gets one.
    QStringList texts;
    for (QToolButton *entry : menu->entries()) {
        texts.append(entry->text());
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Send Tallix-document as &email")));
    EXPECT_TRUE(texts.contains(QStringLiteral("&Default folder for documents")));
    // The print page shows every label whole too.
    frame.activateDocument(doc);
    frame.openPrintPage();
    QCoreApplication::processEvents();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(test::cutTexts(menu).join(u'\n').toStdString(), "");
    menu->showPage(menu->recentPage());
    // A letter chooses its entry: N makes a new document and closes the menu.
    const qsizetype before = documents.documents().size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
    EXPECT_EQ(documents.documents().size(), before + 1);
    EXPECT_FALSE(menu->isVisible());
}

} // namespace
} // namespace tallix
