// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/settingsstore.h"
#include "tests/app/apptestutil.h"
#include "tests/support/tempfolder.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tallix {
namespace {

// A backslash-separated key path; appending \\Sub to it names a child key.
const QString Key = QStringLiteral("Software\\velmonte Software GmbH\\velmonte Tallix\\Settings");

class SettingsStoreTest : public ::testing::Test
{
protected:
    // Each test gets its own folder under the test home, removed when the fixture is destroyed.
    QTemporaryDir dir{test::homeFolder() + QStringLiteral("/store-XXXXXX")};
};

TEST_F(SettingsStoreTest, ValuesKeepTheirTypeThroughTheFile)
{
    {
        // The first store is closed after sync, so the second store sees only what reached the
        // file.
        SettingsStore store(dir.path());
        store.setDword(Key, QStringLiteral("Feed"), 10);
        store.setQword(Key, QStringLiteral("NextUpdateCheckTime"), 0x1234567890ULL);
        // Quotes, a backslash, a newline and non-ASCII letters must all be escaped or encoded in
        // the file and come back unchanged.
        store.setString(Key, QStringLiteral("Header"), QStringLiteral("&c \"Printed\" \\ by &u\nsecond line äöü"));
        ASSERT_TRUE(store.sync());
    }
    SettingsStore store(dir.path());
    EXPECT_EQ(store.dword(Key, QStringLiteral("Feed")), 10u);
    EXPECT_EQ(store.qword(Key, QStringLiteral("NextUpdateCheckTime")), 0x1234567890ULL);
    EXPECT_EQ(store.string(Key, QStringLiteral("Header")), QStringLiteral("&c \"Printed\" \\ by &u\nsecond line äöü"));
    // The file reads like an exported registry file.
    const QByteArray file = test::readFile(store.filePath());
    EXPECT_TRUE(file.startsWith("Windows Registry Editor Version 5.00"));
    // A dword is written as eight lowercase hex digits: 10 becomes 0000000a.
    EXPECT_TRUE(file.contains("\"Feed\"=dword:0000000a"));
}

// Each name is written with one type and read with another. The typed getter then tests false
// instead of converting, just as for a name never written.
TEST_F(SettingsStoreTest, AValueOfAnotherTypeReadsAsAbsent)
{
    SettingsStore store(dir.path());
    store.setString(Key, QStringLiteral("Feed"), QStringLiteral("10"));
    store.setDword(Key, QStringLiteral("FontName"), 3);
    store.setQword(Key, QStringLiteral("Decimals"), 2);
    EXPECT_FALSE(store.dword(Key, QStringLiteral("Feed")));
    EXPECT_FALSE(store.string(Key, QStringLiteral("FontName")));
    EXPECT_FALSE(store.dword(Key, QStringLiteral("Decimals")));
    EXPECT_FALSE(store.qword(Key, QStringLiteral("Missing")));
}

// The limit falls between 8191 and 8192 characters. A string of 8192 is accepted by setString but
// reads back as absent.
TEST_F(SettingsStoreTest, OverlongStringsReadAsAbsent)
{
    SettingsStore store(dir.path());
    store.setString(Key, QStringLiteral("Long"), QString(8192, u'x'));
    store.setString(Key, QStringLiteral("Fits"), QString(8191, u'x'));
    EXPECT_FALSE(store.string(Key, QStringLiteral("Long")));
    EXPECT_TRUE(store.string(Key, QStringLiteral("Fits")));
}

TEST_F(SettingsStoreTest, KeysListAndRemoveTheirValues)
{
    SettingsStore store(dir.path());
    store.setDword(Key, QStringLiteral("Tabwidth 1"), 300);
    store.setString(Key, QStringLiteral("Document 0 in Tab 1"), QStringLiteral("/a.tlx"));
    store.setDword(Key + QStringLiteral("\\Sub"), QStringLiteral("Inner"), 1);
    // valueNames lists only the key's own values, so the child key's Inner is not counted: 2, not
    // 3.
    EXPECT_EQ(store.valueNames(Key).size(), 2);
    EXPECT_TRUE(store.keyExists(Key + QStringLiteral("\\Sub")));
    store.removeKey(Key + QStringLiteral("\\Sub"));
    EXPECT_FALSE(store.keyExists(Key + QStringLiteral("\\Sub")));
    store.removeValue(Key, QStringLiteral("Tabwidth 1"));
    // Removing the child key and one value leaves exactly the other value.
    EXPECT_EQ(store.valueNames(Key), QStringList{QStringLiteral("Document 0 in Tab 1")});
}

// Both stores work on one file. A store sees the other's writes only after its own sync has merged
// the file, and its own earlier writes, like first's Feed, survive that merge.
TEST_F(SettingsStoreTest, TwoStoresOnOneFileSeeEachOthersWritesAfterSync)
{
    SettingsStore first(dir.path());
    SettingsStore second(dir.path());
    first.setDword(Key, QStringLiteral("MainWindowHandle"), 42);
    first.setDword(Key, QStringLiteral("Feed"), 12);
    ASSERT_TRUE(first.sync());
    second.setDword(Key, QStringLiteral("Decimals"), 3);
    ASSERT_TRUE(second.sync());
    EXPECT_EQ(second.dword(Key, QStringLiteral("MainWindowHandle")), 42u);
    first.sync();
    EXPECT_EQ(first.dword(Key, QStringLiteral("Decimals")), 3u);
    EXPECT_EQ(first.dword(Key, QStringLiteral("Feed")), 12u);
}

// A file that is not a settings file is kept aside under another name and never overwritten.
TEST_F(SettingsStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    // Damage kinds: no header, a value before any key, a non-hex dword, and a string without its
    // closing quote.
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"not a settings file", QByteArray("garbage\x01\x02 that is no settings file\n")},
        {"value outside a key", QByteArray("Windows Registry Editor Version 5.00\n\"Feed\"=dword:0000000a\n")},
        {"broken number", QByteArray("Windows Registry Editor Version 5.00\n[K]\n\"Feed\"=dword:zz\n")},
        {"unterminated string", QByteArray("Windows Registry Editor Version 5.00\n[K]\n\"Header\"=\"abc\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder(test::homeFolder() + QStringLiteral("/damaged-XXXXXX"));
        const QString path = folder.filePath(QStringLiteral("settings.reg"));
        test::writeFile(path, c.content);
        SettingsStore store(folder.path());
        // The store names the copy and an error, and its values start empty, so Feed under K is
        // absent.
        EXPECT_FALSE(store.damagedFileCopy().isEmpty());
        EXPECT_FALSE(store.lastError().isEmpty());
        EXPECT_EQ(test::readFile(store.damagedFileCopy()), c.content);
        EXPECT_FALSE(store.dword(QStringLiteral("K"), QStringLiteral("Feed")));
        store.setDword(Key, QStringLiteral("Feed"), 11);
        EXPECT_TRUE(store.sync());
        // After a write and sync, the copy is still byte for byte the damaged content, so sync
        // writes settings.reg rather than the copy.
        EXPECT_EQ(test::readFile(store.damagedFileCopy()), c.content);
    }
}

// Folders that every user may pass through (not read or write) while it lives, with their old
// permissions given back afterwards.
class PassableFolders
{
public:
    // Each folder's permissions are saved before the execute bits for group and others are added.
    // The destructor restores them, and copying is deleted so the restore runs only once.
    explicit PassableFolders(const QStringList &folders)
    {
        for (const QString &folder : folders) {
            m_kept.append({folder, QFile::permissions(folder)});
            QFile::setPermissions(folder, m_kept.back().second | QFile::ExeGroup | QFile::ExeOther);
        }
    }
    ~PassableFolders()
    {
        for (const auto &[folder, permissions] : m_kept) {
            QFile::setPermissions(folder, permissions);
        }
    }
    PassableFolders(const PassableFolders &) = delete;
    PassableFolders &operator=(const PassableFolders &) = delete;

private:
    QList<std::pair<QString, QFile::Permissions>> m_kept;
};

TEST_F(SettingsStoreTest, AnUnwritableFolderIsReportedNotFatal)
{
    // A folder its user may read but not write. The administrator may write any folder: then an
    // ordinary user (nobody) uses the store, reaching the folder through the test's home.
    const PassableFolders passable({test::homeFolder(), dir.path()});
    // Read and execute for everyone, and no write bit, not even for the owner.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::ExeOther);
    // The lambda runs as another user, and its return code becomes result: 0 passes and each other
    // value names the step that failed.
    const int result = test::runAsSavingUser([&] {
        SettingsStore store(dir.path());
        store.setDword(Key, QStringLiteral("Feed"), 11);
        // sync must fail, the error must give the reason, and the value must still be readable
        // from memory.
        if (store.sync()) {
            return 1;
        }
        if (!store.lastError().contains(QStringLiteral("cannot be written"))) {
            return 2;
        }
        if (store.dword(Key, QStringLiteral("Feed")) != 11u) {
            return 3;
        }
        return 0;
    });
    // The owner's write bit comes back so the temporary folder and its contents can be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(result, 0) << "1: the folder was written, 2: the reason is not given, 3: the value was lost, "
                            "-1: the user could not be changed";
}

} // namespace
} // namespace tallix
