// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "app/backstage.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/tallixapp.h"
#include "app/windowsystem.h"
#include "document/clipboard.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "tests/support/testprofile.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tallix::test {

/// The window system plays the one a test asks for (Wayland, a desktop without a notification area),
/// for as long as this lives.
class WindowSystemAs
{
public:
    explicit WindowSystemAs(WindowSystem facts) { WindowSystem::setForTesting(facts); }
    ~WindowSystemAs() { WindowSystem::setForTesting(std::nullopt); }
    WindowSystemAs(const WindowSystemAs &) = delete;
    WindowSystemAs &operator=(const WindowSystemAs &) = delete;
};

/// Whether a main-window test starts with its window on the screen.
enum class StartWindow {
    Shown,  // shown, exposed and active, so that its keys reach it as a user's would
    Hidden, // not shown yet: the test shows it when it is ready (show())
};

/// The main window as a user meets it, without documents: a profile of its own (settings, documents
/// folder, message boxes answered by `profile.answers`), a clipboard in memory, and file dialogs
/// answered by `openAnswer` and `saveAnswer`.
class MainWindowFixture : public ::testing::Test
{
protected:
    explicit MainWindowFixture(StartWindow start = StartWindow::Shown)
    {
        QFile::remove(CUtil::scratchpadFilename());
        CTallixDoc::setClipboard(&clipboard);
        documents.setHost(&frame);
        FileDialogs dialogs;
        dialogs.open = [this](const QString &) {
            ++dialogsShown;
            return openAnswer;
        };
        dialogs.saveAs = [this](const QString &, const QString &) {
            ++dialogsShown;
            return saveAnswer;
        };
        documents.setFileDialogs(dialogs);
        if (start == StartWindow::Shown) {
            show();
        }
    }
    ~MainWindowFixture() override
    {
        if (frame.backstage()) {
            frame.backstage()->close();
        }
        documents.closeAllDocuments();
        CTallixDoc::setClipboard(nullptr);
    }

    /// Shows the window and waits until it is on the screen and the active window.
    void show()
    {
        frame.show();
        frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
    }

    /// Runs a command as the command table does for every button, menu and key.
    bool run(int command) { return frame.commands().run(command); }

    ProfileFixture profile;
    MemoryClipboard clipboard;
    CDocManagerEx documents{nullptr};
    CMainFrame frame{documents};
    int dialogsShown = 0;   // open and save dialogs asked for
    QStringList openAnswer; // what the open dialog answers (empty: cancelled)
    QString saveAnswer;     // what the save dialog answers (empty: cancelled)
};

/// The main window with the scratchpad (emptied) and one new document, the new one active.
class MainWindowWithTapesFixture : public MainWindowFixture
{
protected:
    explicit MainWindowWithTapesFixture(StartWindow start = StartWindow::Shown) : MainWindowFixture(StartWindow::Hidden)
    {
        pad = documents.openScratchpad(true);
        doc = documents.newDocument();
        if (start == StartWindow::Shown) {
            show();
        }
    }

    CTallixDoc *pad = nullptr; // the scratchpad
    CTallixDoc *doc = nullptr; // the new document
};

/// The whole application started as the user starts it (`CTallixApp::initInstance`, its own main window
/// and documents), on a settings folder of its own that starts empty, as on a first start: each test
/// writes there what its user had. Message boxes are answered with OK and recorded.
class ApplicationFixture : public ::testing::Test
{
protected:
    ApplicationFixture()
    {
        QFile::remove(CUtil::scratchpadFilename());
        CMsgBox::setResponder([this](const CMsgBox::Shown &shown) {
            boxes.push_back(shown);
            return static_cast<int>(CMsgBox::IdOk);
        });
    }
    ~ApplicationFixture() override
    {
        CMsgBox::setResponder({});
        QFile::remove(CUtil::scratchpadFilename());
    }

    /// Ends an application as the user's close of its window and the end of the program do.
    static void closeApp(CTallixApp &app)
    {
        app.mainFrame()->close();
        // The close's posted work (deferred deletions) is done before the application ends.
        QCoreApplication::processEvents();
        app.exitInstance();
    }

    QTemporaryDir folder{homeFolder() + QStringLiteral("/application-XXXXXX")};
    // The application reads its settings from this test's folder, and the next test from its own.
    ScopedEnvironment settingsFolder{"TALLIX_CONFIG_DIR", QFile::encodeName(folder.path()).toStdString()};
    std::vector<CMsgBox::Shown> boxes;
};

} // namespace tallix::test
