// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The shown main window driven by clicks and keys as a user gives them: which document the keys reach
// when there are several tab groups, where the keys go after the search's message, the keys that
// switch and close tabs, a tab's context menu and a tab dragged into another group, and the close
// button without a notification area.
#include "app/childframe.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/msgboxdialog.h"
#include "app/tabgroups.h"
#include "document/clipboard.h"
#include "platform/textconvert.h"
#include "session/config.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "tests/app/mainwindowfixture.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace tallix {

/// Takes the addresses the desktop was asked to open, in place of a file manager.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

namespace {

QString textOf(const CTallixDoc *doc)
{
    return toQString(doc->tape().text(u"\n"));
}

// Where the keyboard is now: keys go there, as the user's keys would.
QWidget *keyboard()
{
    return QApplication::focusWidget();
}

void typeKeys(const QString &text)
{
    ASSERT_NE(keyboard(), nullptr);
    QTest::keyClicks(keyboard(), text);
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    ASSERT_NE(keyboard(), nullptr);
    QTest::keyClick(keyboard(), key, modifiers);
}

// Mouse buttons through the window, as the display server hands them over: the widget under the
// pointer gets the press, the one that got the press gets the release.
QPoint inWindow(const QWidget *widget, QPoint at)
{
    return widget->mapTo(widget->window(), at);
}

void click(const QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(widget->window()->windowHandle(), button, {}, inWindow(widget, at));
}

/// Answers the next message box that opens by its default button (Enter), as the user would after
/// reading it, and records its text.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                texts.append(box->text());
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        m_timer.start(20);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

class TabsTest : public test::MainWindowWithTapesFixture
{
protected:
    // The scratchpad, a and b, all made before the window shows.
    TabsTest() : MainWindowWithTapesFixture(test::StartWindow::Hidden)
    {
        a = doc;
        b = documents.newDocument();
        show();
    }
    TabGroups &tabs() { return frame.tabGroups(); }
    CTallixView *viewOf(const CTallixDoc *document) { return frame.frameOf(document)->view(); }
    // The middle of a document's tab in its row.
    void clickTab(const CTallixDoc *document, Qt::MouseButton button = Qt::LeftButton)
    {
        CChildFrame *child = frame.frameOf(document);
        const int group = tabs().groupOf(child);
        QTabBar *bar = tabs().tabBarOf(group);
        const int index = static_cast<int>(tabs().framesOf(group).indexOf(child));
        scrollIntoView(bar, index);
        click(bar, bar->tabRect(index).center(), button);
    }
    // A row too narrow for its tabs scrolls: the user brings the tab into view with the row's arrows.
    static void scrollIntoView(QTabBar *bar, int index)
    {
        for (int step = 0; step < 20 && !bar->rect().contains(bar->tabRect(index)); ++step) {
            const Qt::ArrowType towards = bar->tabRect(index).left() < 0 ? Qt::LeftArrow : Qt::RightArrow;
            for (auto *arrow : bar->findChildren<QToolButton *>()) {
                if (arrow->arrowType() == towards && arrow->isVisible()) {
                    QTest::mouseClick(arrow, Qt::LeftButton);
                }
            }
        }
    }
    void clickInTape(const CTallixDoc *document)
    {
        QWidget *viewport = viewOf(document)->viewport();
        click(viewport, QPoint(viewport->width() / 2, viewport->height() / 2));
    }
    QMenu *openTabMenu(const CTallixDoc *document)
    {
        clickTab(document, Qt::RightButton);
        QMenu *menu = nullptr;
        EXPECT_TRUE(test::eventually([&menu] {
            return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr;
        })) << "the tab's menu did not open";
        return menu;
    }
    static QAction *itemOf(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }
    static void choose(QMenu *menu, const QString &text)
    {
        QAction *action = itemOf(menu, text);
        ASSERT_NE(action, nullptr) << text.toStdString();
        ASSERT_TRUE(action->isEnabled()) << text.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QCoreApplication::processEvents();
    }

    CTallixDoc *a = nullptr;
    CTallixDoc *b = nullptr;
};

TEST_F(TabsTest, AClickOnATabOfTheOtherGroupSendsTheKeysAndCommandsThere)
{
    ASSERT_TRUE(frame.commands().run(Cmd::TabGroups2));
    ASSERT_EQ(tabs().groupOf(frame.frameOf(a)), 0);
    ASSERT_EQ(tabs().groupOf(frame.frameOf(b)), 1);
    // The keyboard in the first group's tape; then the user clicks the second group's tab, which is
    // already the current tab of its group.
    clickTab(a);
    clickInTape(a);
    ASSERT_EQ(keyboard(), viewOf(a));
    clickTab(b);

    EXPECT_EQ(frame.activeDocument(), b);
    EXPECT_EQ(keyboard(), viewOf(b));
    EXPECT_EQ(frame.windowTitle(), b->displayTitle() + QStringLiteral(" - Tallix"));
    typeKeys(QStringLiteral("42"));
    EXPECT_EQ(textOf(b), QStringLiteral("42"));
    EXPECT_EQ(textOf(a), QString());
    EXPECT_EQ(frame.windowTitle(), b->displayTitle() + QStringLiteral(" - Tallix"));

    // Ctrl+S saves the document the user looks at, F5 switches its mode, and no other.
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(b->pathName()));
    EXPECT_FALSE(QFileInfo::exists(a->pathName()));
    const TextMode before = a->tape().settings().textMode;
    pressKey(Qt::Key_F5);
    EXPECT_NE(b->tape().settings().textMode, before);
    EXPECT_EQ(a->tape().settings().textMode, before);
}

TEST_F(TabsTest, AClickOnTheEmptyRowOfTheOtherGroupMakesItsDocumentActive)
{
    ASSERT_TRUE(frame.commands().run(Cmd::TabGroups2));
    clickTab(a);
    clickInTape(a);
    QTabBar *bar = tabs().tabBarOf(1);
    const QPoint empty(bar->tabRect(0).right() + 20, bar->height() / 2);
    QWidget *group = bar->parentWidget();
    // Beside the last tab, wherever the row ends in the group.
    click(group, bar->mapTo(group, empty));
    EXPECT_EQ(frame.activeDocument(), b);
    EXPECT_EQ(keyboard(), viewOf(b));
    typeKeys(QStringLiteral("7"));
    EXPECT_EQ(textOf(b), QStringLiteral("7"));
    EXPECT_EQ(textOf(a), QString());
}

TEST_F(TabsTest, AfterTextNotFoundTheKeysStayInTheSearchBox)
{
    CMsgBox::setResponder({});
    installMessageBoxDialogs();
    clickTab(a);
    typeKeys(QStringLiteral("12+3"));
    pressKey(Qt::Key_Return);
    const QString tape = textOf(a);

    pressKey(Qt::Key_F, Qt::ControlModifier);
    auto *search = frame.findChild<QLineEdit *>(QStringLiteral("ribbonSearch"));
    ASSERT_EQ(keyboard(), search);
    typeKeys(QStringLiteral("qqq"));
    {
        BoxAnswerer answerer;
        pressKey(Qt::Key_Return);
        ASSERT_EQ(answerer.texts, QStringList{QStringLiteral("Text not found.")});
    }
    // The box closed: the window manager gives the window back its activation, and the keyboard is
    // where it was before the box.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    ASSERT_TRUE(test::eventuallyEquals([&] { return keyboard(); }, search));
    // What the user types next is meant for the search box, Ctrl+A included.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeKeys(QStringLiteral("15"));
    EXPECT_EQ(search->text(), QStringLiteral("15"));
    EXPECT_EQ(textOf(a), tape);
}

TEST_F(TabsTest, CtrlTabGoesThroughTheTabsInTheOrderTheyWereUsed)
{
    CTallixDoc *c = documents.newDocument();
    // Used in this order: the scratchpad, a, c, b; b is in front.
    for (const CTallixDoc *used : {pad, a, c, b}) {
        clickTab(used);
    }
    ASSERT_EQ(frame.activeDocument(), b);

    // Ctrl+Tab goes back to the tab used before, and pressed again, back again.
    pressKey(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(frame.activeDocument(), c);
    pressKey(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(frame.activeDocument(), b);

    // Held Ctrl walks further back; the order is taken up once Ctrl is released.
    QWidget *w = keyboard();
    QTest::simulateEvent(w, true, Qt::Key_Control, Qt::NoModifier, QString(), false);
    for (int step = 0; step < 3; ++step) {
        QTest::simulateEvent(keyboard(), true, Qt::Key_Tab, Qt::ControlModifier, QString(), false);
        QTest::simulateEvent(keyboard(), false, Qt::Key_Tab, Qt::ControlModifier, QString(), false);
    }
    EXPECT_EQ(frame.activeDocument(), pad);
    QTest::simulateEvent(keyboard(), false, Qt::Key_Control, Qt::NoModifier, QString(), false);
    EXPECT_EQ(tabs().usedOrderOf(0),
              (QList<CChildFrame *>{frame.frameOf(pad), frame.frameOf(b), frame.frameOf(c), frame.frameOf(a)}));

    // Ctrl+Shift+Tab goes the other way: to the tab used longest ago.
    pressKey(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(frame.activeDocument(), a);
    pressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(frame.activeDocument(), c);

    // No tape got a tab character.
    for (const CTallixDoc *tape : {pad, a, b, c}) {
        EXPECT_FALSE(textOf(tape).contains(u'\t')) << textOf(tape).toStdString();
    }
    EXPECT_EQ(keyboard(), viewOf(c));
}

TEST_F(TabsTest, CtrlPageDownAndPageUpGoThroughTheTabsInTheirOrder)
{
    ASSERT_TRUE(frame.commands().run(Cmd::TabGroups2));
    const CTallixDoc *c = documents.newDocument(); // joins the second group, after b
    ASSERT_EQ(tabs().groupOf(frame.frameOf(c)), 1);
    clickTab(pad);
    pressKey(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(frame.activeDocument(), a);
    pressKey(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(frame.activeDocument(), pad) << "the walk stays in its group and wraps around";
    pressKey(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(frame.activeDocument(), a);
    // In the second group, its own tabs.
    clickTab(b);
    pressKey(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(frame.activeDocument(), c);
    pressKey(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(frame.activeDocument(), b);
    EXPECT_EQ(keyboard(), viewOf(b));
    // The caret did not move a page either.
    EXPECT_EQ(textOf(b), QString());
}

TEST_F(TabsTest, CtrlWAndCtrlF4CloseTheActiveTabButNeverTheScratchpad)
{
    const struct {
        Qt::Key key;
        CTallixDoc *doc;
    } cases[] = {{Qt::Key_W, a}, {Qt::Key_F4, b}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        clickTab(c.doc);
        pressKey(c.key, Qt::ControlModifier);
        EXPECT_EQ(frame.frameOf(c.doc), nullptr);
    }
    ASSERT_EQ(documents.documents().size(), 1);
    ASSERT_EQ(frame.activeDocument(), pad);
    pressKey(Qt::Key_W, Qt::ControlModifier);
    pressKey(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(documents.documents().size(), 1);
    EXPECT_EQ(frame.activeDocument(), pad);
    EXPECT_EQ(textOf(pad), QString());
}

TEST_F(TabsTest, ATabsMenuMovesItToTheNextGroupAndClosesTheOthers)
{
    // Into a second group, then a third, then round to the first.
    choose(openTabMenu(b), QStringLiteral("Move to Next Tab Group"));
    ASSERT_EQ(tabs().groupCount(), 2);
    EXPECT_EQ(tabs().groupOf(frame.frameOf(b)), 1);
    EXPECT_EQ(frame.activeDocument(), b);
    choose(openTabMenu(a), QStringLiteral("Move to Next Tab Group"));
    EXPECT_EQ(tabs().groupOf(frame.frameOf(a)), 1);
    choose(openTabMenu(a), QStringLiteral("Move to Next Tab Group"));
    ASSERT_EQ(tabs().groupCount(), 3);
    EXPECT_EQ(tabs().groupOf(frame.frameOf(a)), 2);
    choose(openTabMenu(a), QStringLiteral("Move to Next Tab Group"));
    EXPECT_EQ(tabs().groupOf(frame.frameOf(a)), 0);
    EXPECT_EQ(tabs().groupCount(), 2) << "the emptied group closes";

    // The scratchpad's tab cannot close; "Close Other Tabs" leaves it.
    QMenu *menu = openTabMenu(pad);
    EXPECT_FALSE(itemOf(menu, QStringLiteral("Close"))->isEnabled());
    menu->close();
    CTallixDoc *c = documents.newDocument();
    clickTab(a);
    ASSERT_EQ(tabs().framesOf(0).size(), 3);
    choose(openTabMenu(a), QStringLiteral("Close Other Tabs"));
    EXPECT_EQ(tabs().framesOf(0), (QList<CChildFrame *>{frame.frameOf(pad), frame.frameOf(a)}));
    EXPECT_FALSE(documents.documents().contains(c));
    EXPECT_TRUE(documents.documents().contains(b)) << "only the tabs of its own group";
    choose(openTabMenu(a), QStringLiteral("Close"));
    EXPECT_FALSE(documents.documents().contains(a));
}

TEST_F(TabsTest, ATabsMenuCopiesThePathAndOpensTheFolderOfItsFile)
{
    clickTab(a);
    typeKeys(QStringLiteral("3"));
    pressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(a->pathName()));
    // b has never been written: there is no file to name.
    QMenu *menu = openTabMenu(b);
    EXPECT_FALSE(itemOf(menu, QStringLiteral("Copy Full Path"))->isEnabled());
    EXPECT_FALSE(itemOf(menu, QStringLiteral("Open Containing Folder"))->isEnabled());
    menu->close();

    choose(openTabMenu(a), QStringLiteral("Copy Full Path"));
    EXPECT_EQ(clipboard.text(), toU16(QFileInfo(a->pathName()).absoluteFilePath()));

    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    choose(openTabMenu(a), QStringLiteral("Open Containing Folder"));
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(a->pathName()).absolutePath())});
}

TEST_F(TabsTest, ATabDraggedOntoTheOtherGroupsRowMovesThere)
{
    ASSERT_TRUE(frame.commands().run(Cmd::TabGroups2));
    CTallixDoc *c = documents.newDocument();
    ASSERT_EQ(tabs().groupOf(frame.frameOf(c)), 1);
    // a, from the first group, dropped on b's tab in the second.
    QTabBar *from = tabs().tabBarOf(0);
    QTabBar *to = tabs().tabBarOf(1);
    // Both tabs where the user sees them: the second row shows c, its current tab, and scrolls back to b.
    scrollIntoView(from, 1);
    scrollIntoView(to, 0);
    ASSERT_TRUE(from->rect().contains(from->tabRect(1).center()));
    ASSERT_TRUE(to->rect().contains(to->tabRect(0).center()));
    QWindow *window = frame.windowHandle();
    const QPoint start = inWindow(from, from->tabRect(1).center());
    const QPoint target = inWindow(to, to->tabRect(0).center());
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 8; ++step) {
        QTest::mouseMove(window, start + (target - start) * step / 8);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, target);
    ASSERT_TRUE(test::eventuallyEquals([&] { return tabs().groupOf(frame.frameOf(a)); }, 1));
    EXPECT_EQ(tabs().framesOf(1), (QList<CChildFrame *>{frame.frameOf(a), frame.frameOf(b), frame.frameOf(c)}));
    EXPECT_EQ(tabs().framesOf(0), QList<CChildFrame *>{frame.frameOf(pad)});
    EXPECT_EQ(frame.activeDocument(), a);
    typeKeys(QStringLiteral("5"));
    EXPECT_EQ(textOf(a), QStringLiteral("5"));
}

TEST_F(TabsTest, WithoutANotificationAreaTheWindowStaysAndClosingItEndsTallix)
{
    test::WindowSystemAs desktop(WindowSystem{true, true, false});
    config().showInTray = true;
    frame.updateTrayIcon();
    EXPECT_FALSE(frame.hasTrayIcon());
    QSignalSpy ending(&frame, &CMainFrame::closingDown);
    frame.close();
    EXPECT_EQ(ending.count(), 1);
    EXPECT_TRUE(config().showInTray) << "kept for a desktop that has a notification area";
}

TEST_F(TabsTest, ANotificationAreaThatWentAwayNoLongerHidesTheWindow)
{
    std::optional<test::WindowSystemAs> desktop(std::in_place, WindowSystem{true, true, true});
    config().showInTray = true;
    frame.updateTrayIcon();
    ASSERT_TRUE(frame.hasTrayIcon());
    desktop.emplace(WindowSystem{true, true, false}); // the panel that held it ended
    QSignalSpy ending(&frame, &CMainFrame::closingDown);
    frame.close();
    EXPECT_EQ(ending.count(), 1);
}

} // namespace
} // namespace tallix

#include "tabs_test.moc"
