// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// How files reach the window: dropped from a file manager they open in tabs (dropped text is still
// typed), and what is no file (a pipe) is refused at once instead of holding the window.
#include "app/mainframe.h"
#include "document/clipboard.h"
#include "platform/textconvert.h"
#include "session/config.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "view/tallixview.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tallix {
namespace {

class OpenFilesTest : public ::testing::Test
{
protected:
    OpenFilesTest()
    {
        QFile::remove(CUtil::scratchpadFilename());
        CTallixDoc::setClipboard(&clipboard);
        documents.setHost(&frame);
        documents.openScratchpad(true);
        doc = documents.newDocument();
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }
    ~OpenFilesTest() override
    {
        documents.closeAllDocuments();
        CTallixDoc::setClipboard(nullptr);
    }

    // A drag that enters the tape, moves over its first line and is let go there, as a file manager or
    // another program does it.
    void drop(const QMimeData &mime)
    {
        QWidget *target = frame.activeView()->viewport();
        const QPoint at = frame.activeView()->lineRect(0).center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
    }

    test::ProfileFixture profile;
    MemoryClipboard clipboard;
    CDocManagerEx documents{nullptr};
    CMainFrame frame{documents};
    CTallixDoc *doc = nullptr;
};

TEST_F(OpenFilesTest, FilesDroppedFromAFileManagerOpenInTabs)
{
    const QString first = profile.path(QStringLiteral("rent.tlx"));
    const QString second = profile.path(QStringLiteral("notes.txt"));
    test::writeFile(first, " +        500.00 rent\n");
    test::writeFile(second, "shopping list\n");
    QMimeData mime;
    // File managers offer the paths as text too; the files win.
    mime.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    mime.setText(first + u'\n' + second);
    const QString before = toQString(doc->tape().text(u"\n"));
    drop(mime);
    ASSERT_TRUE(QTest::qWaitFor([&] { return documents.findByPath(first) && documents.findByPath(second); }, 10000));
    EXPECT_EQ(frame.activeDocument(), documents.findByPath(second));
    EXPECT_EQ(toQString(doc->tape().text(u"\n")), before);
    EXPECT_FALSE(doc->isModified());
}

TEST_F(OpenFilesTest, DroppedTextAndWebAddressesAreTyped)
{
    frame.activateDocument(doc);
    QMimeData text;
    text.setText(QStringLiteral("12 apples"));
    drop(text);
    EXPECT_TRUE(toQString(doc->tape().text(u"\n")).contains(QStringLiteral("12 apples")));

    // A link from a browser is no file: its text is what is dropped.
    QMimeData link;
    link.setUrls({QUrl(QStringLiteral("https://example.org/prices"))});
    link.setText(QStringLiteral("https://example.org/prices"));
    drop(link);
    EXPECT_TRUE(toQString(doc->tape().text(u"\n")).contains(QStringLiteral("example.org/prices")));
    EXPECT_EQ(documents.documents().size(), 2);
}

TEST_F(OpenFilesTest, APipeIsRefusedAtOnceWithAReason)
{
    const QString pipe = profile.path(QStringLiteral("waiting.tlx"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const qsizetype open = documents.documents().size();
    // The window thread would wait in open() for a writer that never comes; a writer ends the wait
    // should that happen, so that the test fails instead of hanging.
    std::atomic<bool> returned{false};
    const QByteArray name = QFile::encodeName(pipe);
    auto guard = std::async(std::launch::async, [&returned, name] {
        for (int i = 0; i < 600 && !returned; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!returned) {
            ::close(::open(name.constData(), O_WRONLY | O_NONBLOCK));
        }
    });
    CTallixDoc *opened = documents.openDocumentFile(pipe, true);
    returned = true;
    guard.wait();
    EXPECT_EQ(opened, nullptr);
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_TRUE(profile.boxes[0].text.contains(QStringLiteral("Failed to open document.")));
    EXPECT_TRUE(profile.boxes[0].text.contains(QStringLiteral("not a file"))) << profile.boxes[0].text.toStdString();
    EXPECT_EQ(documents.documents().size(), open);
}

} // namespace
} // namespace tallix
