// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The finish of the main window: check marks that agree, the preview key, pins, icons on the dark look,
// names with "&", a tape that is not scrolled sideways without need, panes that stay where the user
// left them, a document list that follows its folder and the open documents, and messages that say
// what they mean.
#include "app/backstage.h"
#include "app/childframe.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/ribbon.h"
#include "app/tabgroups.h"
#include "document/clipboard.h"
#include "panes/documentlist.h"
#include "panes/variables.h"
#include "platform/textconvert.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "tests/app/fitcheck.h"
#include "tests/app/mainwindowfixture.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QDockWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tallix {
namespace {

void type(CTallixDoc &doc, const QString &text)
{
    for (QChar c : text) {
        doc.core().typeText(std::u16string(1, c == u'\n' ? u'\r' : c.unicode()), false);
    }
}

class WindowTest : public test::MainWindowWithTapesFixture
{
protected:
    void clickTab(int index)
    {
        QTabBar *tabs = frame.ribbon().tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QCoreApplication::processEvents();
    }
    QToolButton *ribbonButton(int command)
    {
        QAction *action = frame.commands().action(command);
        for (QToolButton *b : frame.ribbon().findChildren<QToolButton *>()) {
            if (b->defaultAction() == action && b->isVisible()) {
                return b;
            }
        }
        return nullptr;
    }
};

TEST_F(WindowTest, OnlyTheChosenArrangementShowsItsCheckMark)
{
    clickTab(1);
    for (int chosen : {Cmd::SeparateColumns, Cmd::SingleColumn, Cmd::SeparateColumns}) {
        SCOPED_TRACE(chosen);
        QToolButton *button = ribbonButton(chosen);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        for (int command : {Cmd::SeparateColumns, Cmd::SingleColumn}) {
            QToolButton *shown = ribbonButton(command);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->isChecked(), command == chosen) << command;
        }
    }
    // The same for the looks in their menu.
    ASSERT_TRUE(frame.commands().action(Cmd::LookBlack)->isEnabled());
    frame.commands().action(Cmd::LookBlack)->trigger();
    for (int look : {Cmd::LookBlue, Cmd::LookBlack, Cmd::LookSilver, Cmd::LookStandard}) {
        EXPECT_EQ(frame.commands().action(look)->isChecked(), look == Cmd::LookBlack) << look;
    }
}

TEST_F(WindowTest, CtrlPOpensThePrintPreviewAndClosesItAgain)
{
    frame.activateDocument(doc);
    CTallixView *view = frame.activeView();
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(frame.backstage()->isVisible());
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &frame, Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(frame.backstage()->isVisible());
    EXPECT_TRUE(view->hasFocus());
}

// The pin of a pane's title bar as drawn now.
QImage pinOf(QDockWidget *pane)
{
    QWidget *bar = pane->titleBarWidget();
    for (QToolButton *pin : bar->findChildren<QToolButton *>()) {
        return pin->icon().pixmap(16, 16).toImage();
    }
    return {};
}

TEST_F(WindowTest, APaneShowsTheLyingPinOnlyWhileItIsCollapsed)
{
    QDockWidget *pane = frame.variablesPane();
    frame.setPaneAutoHidden(pane, false);
    const QImage standing = pinOf(pane);
    ASSERT_FALSE(standing.isNull());
    // Floating, the pane stays: its pin stands.
    pane->setFloating(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(pinOf(pane), standing);
    pane->setFloating(false);
    // Collapsed to the edge, the pin lies, also while the pane is slid out over the window.
    frame.setPaneAutoHidden(pane, true);
    QCoreApplication::processEvents();
    const QImage lying = pinOf(pane);
    EXPECT_NE(lying, standing);
    frame.setPaneAutoHidden(pane, false);
    EXPECT_EQ(pinOf(pane), standing);
}

// How far the picture of a button stands out from the button's ground: the largest difference in
// brightness between a pixel of its icon and the ground around it.
int contrastOfIcon(QToolButton *button)
{
    // As the window shows it: the button on the ground of the ribbon.
    QWidget *window = button->window();
    const QImage image = window->grab(QRect(button->mapTo(window, QPoint(0, 0)), button->size())).toImage();
    const QSize icon = button->iconSize();
    QRect area;
    if (button->toolButtonStyle() == Qt::ToolButtonIconOnly) {
        area = QRect(QPoint((image.width() - icon.width()) / 2, (image.height() - icon.height()) / 2), icon);
    } else {
        area = QRect(QPoint(3, (image.height() - icon.height()) / 2), icon).adjusted(0, 0, 2, 0);
    }
    const int ground = qGray(image.pixel(image.width() - 2, 1));
    int contrast = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            contrast = std::max(contrast, std::abs(qGray(image.pixel(x, y)) - ground));
        }
    }
    return contrast;
}

TEST_F(WindowTest, TheSmallBlueIconsOfTheBlackLookStandOutAlsoWhenDisabled)
{
    ASSERT_TRUE(run(Cmd::LookBlack));
    frame.activateDocument(doc); // nothing to undo or redo: both are disabled
    QCoreApplication::processEvents();
    ASSERT_FALSE(frame.commands().isEnabled(Cmd::Undo));
    const struct {
        int command;
        int category;
        int least;
    } cases[] = {
        {Cmd::Undo, 0, 70},
        {Cmd::Redo, 0, 70},
        {Cmd::MenuRounding, 1, 110},
        {Cmd::MenuIndentation, 1, 110},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        clickTab(c.category);
        QToolButton *button = ribbonButton(c.command);
        ASSERT_NE(button, nullptr);
        EXPECT_GE(contrastOfIcon(button), c.least);
    }
    // The quick-access Undo, disabled, too.
    for (QToolButton *quick : frame.ribbon().findChildren<QToolButton *>(QStringLiteral("ribbonQuickAccess"))) {
        if (quick->defaultAction() == frame.commands().action(Cmd::Undo)) {
            EXPECT_GE(contrastOfIcon(quick), 70);
        }
    }
}

TEST_F(WindowTest, AnAmpersandInAFileNameShowsInItsTab)
{
    const QString path = profile.path(QStringLiteral("Tom & Jerry.tlx"));
    test::writeFile(path, "+ 1\n");
    CTallixDoc *opened = documents.openDocumentFile(path);
    ASSERT_NE(opened, nullptr);
    QTabWidget *group = nullptr;
    for (QTabWidget *tabs : frame.findChildren<QTabWidget *>()) {
        if (tabs->indexOf(frame.frameOf(opened)) >= 0) {
            group = tabs;
        }
    }
    ASSERT_NE(group, nullptr);
    const int index = group->indexOf(frame.frameOf(opened));
    // What the tab shows once it has read its mnemonic marks.
    EXPECT_EQ(test::shownText(group->tabText(index)), QStringLiteral("Tom & Jerry"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Tom & Jerry - Tallix"));
}

TEST_F(WindowTest, ATapeLaidOutNarrowShowsItsLeftColumnsOnceTheWindowIsWide)
{
    frame.activateDocument(doc);
    type(*doc,
         QStringLiteral("Notes ") + QString(150, u'x') + QStringLiteral("\nA short line with the caret at its end"));
    CTallixView *view = frame.activeView();
    QScrollBar *sideways = view->horizontalScrollBar();
    // Narrow, the caret needs the tape scrolled sideways.
    frame.resize(420, 600);
    ASSERT_TRUE(test::eventuallyEquals([&] { return frame.width(); }, 420));
    view->ensureCaretVisible();
    QCoreApplication::processEvents();
    ASSERT_GT(sideways->value(), 0);
    // Wide, the caret is in sight from the first column on: nothing is hidden on the left.
    frame.resize(1100, 760);
    ASSERT_TRUE(test::eventuallyEquals([&] { return frame.width(); }, 1100));
    QCoreApplication::processEvents();
    EXPECT_EQ(sideways->value(), 0);
    // A caret far to the right keeps the tape scrolled as far as it needs, no further.
    doc->tape().setCaret(0, 150);
    view->ensureCaretVisible();
    const int needed = sideways->value();
    ASSERT_GT(needed, 0);
    frame.resize(1200, 760);
    ASSERT_TRUE(test::eventuallyEquals([&] { return frame.width(); }, 1200));
    QCoreApplication::processEvents();
    EXPECT_LE(sideways->value(), needed);
    EXPECT_GT(sideways->value(), 0);
}

TEST_F(WindowTest, TheVariablesPaneStaysWhereTheUserLeftIt)
{
    QDockWidget *pane = frame.variablesPane();
    frame.setPaneAutoHidden(pane, false);
    // A document without variables leaves it in place, with the way to the tutorial.
    CTallixDoc *empty = documents.newDocument();
    frame.activateDocument(empty);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.isPaneAutoHidden(pane));
    EXPECT_TRUE(pane->isVisible());
    EXPECT_FALSE(frame.variables()->list()->isVisible());
    frame.variables()->repaint();
    EXPECT_FALSE(frame.variables()->linkRect().isEmpty());
    // Text Editor and back, and the last variable deleted: it stays.
    type(*empty, QStringLiteral("A = 1\nB = 2\n"));
    run(Cmd::TextEditorMode);
    run(Cmd::CalculatorMode);
    empty->core().allClear();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.isPaneAutoHidden(pane));
    // Layout changes keep it as it is, shown or collapsed.
    for (bool collapsed : {false, true}) {
        SCOPED_TRACE(collapsed);
        frame.setPaneAutoHidden(pane, collapsed);
        for (int command :
             {int(Cmd::KeySizeFirst), Cmd::KeySizeFirst + 2, int(Cmd::SeparateColumns), int(Cmd::SingleColumn)}) {
            ASSERT_TRUE(run(command));
            QCoreApplication::processEvents();
            EXPECT_EQ(frame.isPaneAutoHidden(pane), collapsed) << command;
            EXPECT_EQ(pane->isVisible(), !collapsed) << command;
        }
        documents.newDocument();
        QCoreApplication::processEvents();
        EXPECT_EQ(frame.isPaneAutoHidden(pane), collapsed);
    }
    // A first variable brings it back from the edge.
    CTallixDoc *fresh = documents.newDocument();
    type(*fresh, QStringLiteral("Rate = 19\n"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.isPaneAutoHidden(pane));
    EXPECT_FALSE(config().hiddenVariables);
}

TEST_F(WindowTest, ThePanesComeBackAfterARestartAsTheSettingsSay)
{
    // The scratchpad in Text Editor and back, then a stored layout in which the pane was hidden.
    frame.activateDocument(pad);
    type(*pad, QStringLiteral("Items = 3\nPrice = 2\n"));
    run(Cmd::TextEditorMode);
    run(Cmd::CalculatorMode);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.isPaneAutoHidden(frame.variablesPane()));
    frame.variablesPane()->hide();
    frame.saveWindowState();
    ASSERT_FALSE(config().hiddenVariables);

    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        config().hiddenVariables = hidden;
        CDocManagerEx again{nullptr};
        CMainFrame next{again};
        again.setHost(&next);
        next.restoreWindowState();
        again.newDocument();
        next.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
        QCoreApplication::processEvents();
        // Shown, or a tab on the edge: never gone.
        EXPECT_EQ(next.isPaneAutoHidden(next.variablesPane()), hidden);
        EXPECT_EQ(next.variablesPane()->isVisible(), !hidden);
        EXPECT_TRUE(next.documentsPane()->isVisible() || next.documentsPane()->isHidden() == false ||
                    !next.tabifiedDockWidgets(next.documentsPane()).isEmpty());
        again.closeAllDocuments();
    }
}

TEST_F(WindowTest, TheDocumentListFollowsItsFolderAndTheOpenDocuments)
{
    CDocumentListBox *list = frame.documentList();
    auto localNames = [list] {
        QStringList names;
        for (const DocumentListEntry &e : list->localEntries()) {
            names.append(e.fileName);
        }
        return names;
    };
    auto externalNames = [list] {
        QStringList names;
        for (const DocumentListEntry &e : list->externalEntries()) {
            names.append(e.fileName);
        }
        return names;
    };
    const QString folder = config().documentsFolderPath();
    ASSERT_TRUE(test::eventuallyEquals([&] { return list->watchedFolder(); }, folder));
    // A file saved into the folder while Tallix runs is listed without being asked for.
    test::writeFile(folder + QStringLiteral("/Budget.tlx"), "+ 1\n");
    ASSERT_TRUE(test::eventually([&] { return localNames().contains(QStringLiteral("Budget.tlx")); }));
    // Tallix's own save into the folder too.
    ASSERT_TRUE(doc->saveDocument(folder + QStringLiteral("/Saved here.tlx"), true));
    ASSERT_TRUE(test::eventually([&] { return localNames().contains(QStringLiteral("Saved here.tlx")); }));
    QFile::remove(folder + QStringLiteral("/Budget.tlx"));
    ASSERT_TRUE(test::eventually([&] { return !localNames().contains(QStringLiteral("Budget.tlx")); }));

    // Another documents folder: it is shown and watched instead.
    const QString other = profile.path(QStringLiteral("other documents"));
    QDir().mkpath(other);
    test::writeFile(other + QStringLiteral("/Travel.tlx"), "+ 2\n");
    frame.setDocumentsFolderPicker([other](const QString &) { return other; });
    ASSERT_TRUE(run(Cmd::DocumentsFolder));
    ASSERT_TRUE(test::eventuallyEquals([&] { return localNames(); }, QStringList{QStringLiteral("Travel.tlx")}));
    ASSERT_TRUE(test::eventuallyEquals([&] { return list->watchedFolder(); }, QDir(other).absolutePath()));
    test::writeFile(other + QStringLiteral("/Car.tlx"), "+ 3\n");
    ASSERT_TRUE(test::eventually([&] { return localNames().contains(QStringLiteral("Car.tlx")); }));

    // EXTERNAL follows the open documents: one whose file is renamed or gone stays listed.
    const QString elsewhere = profile.path(QStringLiteral("elsewhere"));
    test::writeFile(elsewhere + QStringLiteral("/Receipts.tlx"), "+ 4\n");
    CTallixDoc *outside = documents.openDocumentFile(elsewhere + QStringLiteral("/Receipts.tlx"));
    ASSERT_NE(outside, nullptr);
    // Saved here.tlx is open and no longer in the documents folder: it is listed there too.
    ASSERT_TRUE(test::eventuallyEquals([&] { return externalNames(); },
                                       QStringList{QStringLiteral("Saved here.tlx"), QStringLiteral("Receipts.tlx")}));
    ASSERT_TRUE(
        QFile::rename(elsewhere + QStringLiteral("/Receipts.tlx"), elsewhere + QStringLiteral("/Receipts 2025.tlx")));
    frame.handleShellChange({ShellChange::RenameItem, elsewhere + QStringLiteral("/Receipts.tlx"),
                             elsewhere + QStringLiteral("/Receipts 2025.tlx")});
    ASSERT_TRUE(
        test::eventuallyEquals([&] { return externalNames(); },
                               QStringList{QStringLiteral("Saved here.tlx"), QStringLiteral("Receipts 2025.tlx")}));
    QFile::remove(elsewhere + QStringLiteral("/Receipts 2025.tlx"));
    frame.handleShellChange({ShellChange::Delete, elsewhere + QStringLiteral("/Receipts 2025.tlx"), {}});
    QCoreApplication::processEvents();
    EXPECT_EQ(externalNames(), (QStringList{QStringLiteral("Saved here.tlx"), QStringLiteral("Receipts 2025.tlx")}));
    // Closed, it leaves the list.
    documents.closeDocument(outside);
    ASSERT_TRUE(test::eventuallyEquals([&] { return externalNames(); }, QStringList{QStringLiteral("Saved here.tlx")}));
}

TEST_F(WindowTest, EachResetQuestionNamesTheColoursItResets)
{
    profile.answers = {CMsgBox::IdNo, CMsgBox::IdNo};
    run(Cmd::ResetTextColors);
    run(Cmd::ResetPaneColors);
    ASSERT_EQ(profile.boxes.size(), 2u);
    EXPECT_EQ(profile.boxes[0].text, QStringLiteral("Reset to default text colors?"));
    EXPECT_FALSE(profile.boxes[1].text.contains(QStringLiteral("text")));
    EXPECT_TRUE(profile.boxes[1].text.contains(QStringLiteral("keypad")));
    EXPECT_TRUE(profile.boxes[1].text.endsWith(u'?'));
}

TEST_F(WindowTest, TheTutorialOffersNoSaving)
{
    CTallixDoc *tutorial = documents.openTutorial();
    ASSERT_NE(tutorial, nullptr);
    frame.activateDocument(tutorial);
    frame.commands().refreshStates();
    for (int command : {Cmd::Save, Cmd::SaveAs}) {
        EXPECT_FALSE(frame.commands().isEnabled(command)) << command;
        EXPECT_FALSE(frame.commands().action(command)->isEnabled()) << command;
    }
    frame.activateDocument(doc);
    frame.commands().refreshStates();
    EXPECT_TRUE(frame.commands().isEnabled(Cmd::Save));
}

} // namespace
} // namespace tallix
