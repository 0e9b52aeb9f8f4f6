// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The first start of a new version, as the user meets it: a greeting that offers the tutorial, and the
// scratchpad's caret on the empty line where the first calculation goes.
#include "app/mainframe.h"
#include "app/tallixapp.h"
#include "app/welcomedialog.h"
#include "platform/settingsstore.h"
#include "platform/textconvert.h"
#include "session/docmanager.h"
#include "session/msgbox.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "tests/app/fitcheck.h"
#include "tests/app/mainwindowfixture.h"
#include "view/caret.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tallix {
namespace {

class WelcomeTest : public test::ApplicationFixture
{
protected:
    static QString line(CTallixDoc *doc, int i) { return toQString(doc->tape().lineAt(i)->text()); }
};

TEST_F(WelcomeTest, TheFirstStartGreetsOnceAndTheCaretWaitsBelowTheGreeting)
{
    {
        CTallixApp app;
        ASSERT_TRUE(app.initInstance({}));
        ASSERT_TRUE(test::eventually([&app] { return app.welcomeDialog() && app.welcomeDialog()->isVisible(); }));
        auto *welcome = qobject_cast<WelcomeDialog *>(app.welcomeDialog());
        ASSERT_NE(welcome, nullptr);
        EXPECT_TRUE(welcome->isModal());
        EXPECT_EQ(test::cutTexts(welcome).join(u'\n').toStdString(), "");
        EXPECT_TRUE(welcome->tutorialButton()->isVisible());
        QTest::mouseClick(welcome->closeButton(), Qt::LeftButton);
        ASSERT_TRUE(test::eventually([&app] { return !app.welcomeDialog(); }));

        // The scratchpad: the greeting on top, the caret on an empty line below it, in sight.
        CTallixDoc *pad = app.documents()->scratchpad();
        ASSERT_NE(pad, nullptr);
        const TapeCalculator &tape = pad->tape();
        EXPECT_TRUE(line(pad, 0).startsWith(QStringLiteral("Welcome to Tallix")));
        const std::int32_t caret = tape.caretLine();
        EXPECT_EQ(caret, tape.lineCount() - 1);
        EXPECT_EQ(tape.caret().offset, 0);
        EXPECT_TRUE(line(pad, caret).isEmpty());
        EXPECT_TRUE(line(pad, caret - 1).isEmpty());
        EXPECT_FALSE(line(pad, caret - 2).isEmpty());
        CTallixView *view = app.mainFrame()->activeView();
        ASSERT_NE(view, nullptr);
        // The greeting closed: the window manager gives the main window back its activation, and the
        // keyboard is in the tape.
        app.mainFrame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.mainFrame()));
        EXPECT_TRUE(test::eventually([view] { return view->hasFocus(); }));
        EXPECT_TRUE(view->viewport()->rect().contains(view->caret().position() + QPoint(1, 2)));

        // The first digits typed go into a calculation of their own, not into the greeting.
        QTest::keyClicks(view, QStringLiteral("12"));
        EXPECT_EQ(line(pad, caret), QStringLiteral("12"));
        EXPECT_TRUE(line(pad, 0).startsWith(QStringLiteral("Welcome to Tallix")));
        closeApp(app);
    }
    EXPECT_EQ(SettingsStore(folder.path()).dword(SettingsKeys::Settings, QStringLiteral("FirstStart")), 0u);
    // The next start greets no more.
    CTallixApp next;
    ASSERT_TRUE(next.initInstance({}));
    bool shown = false;
    QObject::connect(next.mainFrame(), &CMainFrame::firstShown, [&shown] { shown = true; });
    ASSERT_TRUE(test::eventually([&shown] { return shown; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(next.welcomeDialog(), nullptr);
    closeApp(next);
}

TEST_F(WelcomeTest, TheGreetingLeadsToTheTutorial)
{
    CTallixApp app;
    ASSERT_TRUE(app.initInstance({}));
    ASSERT_TRUE(test::eventually([&app] { return app.welcomeDialog() && app.welcomeDialog()->isVisible(); }));
    auto *welcome = qobject_cast<WelcomeDialog *>(app.welcomeDialog());
    ASSERT_NE(welcome, nullptr);
    QTest::mouseClick(welcome->tutorialButton(), Qt::LeftButton);
    ASSERT_TRUE(test::eventually([&app] { return !app.welcomeDialog(); }));
    ASSERT_NE(app.documents()->tutorial(), nullptr);
    EXPECT_EQ(app.mainFrame()->activeDocument(), app.documents()->tutorial());
    closeApp(app);
}

} // namespace
} // namespace tallix
