// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "app/backstage.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "document/clipboard.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace tallix::test {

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

} // namespace tallix::test
