// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// A closed document gives back what it held: opening and closing the same tabs again and again keeps
// the memory in use where it was, measured by the allocator's own count of the bytes it handed out.
#include "app/mainframe.h"
#include "document/clipboard.h"
#include "services/recoveryjournal.h"
#include "services/shellitemchangewatcher.h"
#include "session/config.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "view/tallixview.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator counts what it handed out (its header does not come with every
// compiler; the function is in its run-time library).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tallix {
namespace {

// The bytes the program holds from the heap now (blocks handed out and not freed).
std::size_t bytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// A tape like the ones people keep: calculations, comments, variables and results.
QByteArray ledger(int n)
{
    QByteArray text = "Rate = 1." + QByteArray::number(n % 10) + "\n";
    for (int block = 0; block < 40; ++block) {
        text += "Items" + QByteArray::number(block) + " = " + QByteArray::number(block + n) + "\n";
        for (int i = 0; i < 6; ++i) {
            text += " +   " + QByteArray::number(block * 7 + i) + ".50 entry " + QByteArray::number(i) + "\n";
        }
        text += " * Rate\n ---------------\n\n";
    }
    return text;
}

class MemoryTest : public ::testing::Test
{
protected:
    MemoryTest()
    {
        QFile::remove(CUtil::scratchpadFilename());
        // As the application runs: every document journaled and its folder watched.
        setChangeWatcher(&watcher);
        QObject::connect(&documents, &CDocManagerEx::documentAdded, &journal,
                         [this](CTallixDoc *doc) { journal.track(doc); });
        QObject::connect(&documents, &CDocManagerEx::documentClosing, &journal,
                         [this](CTallixDoc *doc) { journal.untrack(doc); });
        CTallixDoc::setClipboard(&clipboard);
        documents.setHost(&frame);
        documents.openScratchpad(true);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        for (int i = 0; i < Documents; ++i) {
            const QString path = profile.path(QStringLiteral("ledger %1.tlx").arg(i));
            test::writeFile(path, ledger(i));
            paths.append(path);
        }
    }
    ~MemoryTest() override
    {
        documents.closeAllDocuments();
        CTallixDoc::setClipboard(nullptr);
        journal.closeSession();
        setChangeWatcher(nullptr);
    }

    // Opens every file in a tab, shows and edits each, and closes them all again.
    void openAndClose()
    {
        QList<CTallixDoc *> opened;
        for (const QString &path : std::as_const(paths)) {
            CTallixDoc *doc = documents.openDocumentFile(path, true);
            ASSERT_NE(doc, nullptr);
            frame.activateDocument(doc);
            QTest::keyClick(static_cast<QWidget *>(frame.activeView()), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(static_cast<QWidget *>(frame.activeView()), QStringLiteral("12+"));
            frame.activeView()->viewport()->repaint();
            QCoreApplication::processEvents();
            journal.flush();
            opened.append(doc);
        }
        profile.answers.assign(static_cast<std::size_t>(opened.size()), CMsgBox::IdNo); // "Don't Save"
        for (CTallixDoc *doc : std::as_const(opened)) {
            ASSERT_TRUE(documents.closeDocument(doc));
        }
        // What went with deleteLater goes now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    static constexpr int Documents = 10;
    test::ProfileFixture profile;
    QTemporaryDir journalFolder{test::homeFolder() + QStringLiteral("/memory-journal-XXXXXX")};
    RecoveryJournal journal{journalFolder.path()};
    CShellItemChangeWatcher watcher;
    MemoryClipboard clipboard;
    CDocManagerEx documents{nullptr};
    CMainFrame frame{documents};
    QStringList paths;
};

TEST_F(MemoryTest, ClosedDocumentsGiveBackWhatTheyHeld)
{
    // The first round fills the caches that live as long as the window (fonts, paper, icons).
    openAndClose();
    openAndClose();
    const std::size_t settled = bytesInUse();
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        openAndClose();
    }
    const std::size_t after = bytesInUse();
    // One document of this tape holds some hundreds of kilobytes while open; what stays after it closed
    // is noise of the heap, far below one kilobyte a document and round.
    const auto grown = static_cast<long long>(after) - static_cast<long long>(settled);
    EXPECT_LT(grown, 1024LL * Documents * Rounds)
        << "grew by " << grown << " bytes over " << Rounds * Documents << " documents opened and closed";
}

// The pages of memory the process has in use (resident), in bytes.
std::size_t residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toULongLong() * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

TEST_F(MemoryTest, TheProcessDoesNotGrowWithDocumentsOpenedAndClosed)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory on purpose, to catch its later use";
#endif
    openAndClose();
    openAndClose();
    QTest::qWait(0);
    const std::size_t settled = residentBytes();
    ASSERT_GT(settled, 0u);
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        openAndClose();
    }
    // What the closed documents used goes back to the system once they are closed; a few hundred
    // kilobytes of a round are what the window itself may still take on.
    constexpr long long Allowed = 2 * 1024 * 1024;
    long long grown = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (grown = static_cast<long long>(residentBytes()) - static_cast<long long>(settled)) < Allowed; },
        10000))
        << "grew by " << grown / 1024 << " KB over " << Rounds * Documents << " documents opened and closed";
}

} // namespace
} // namespace tallix
