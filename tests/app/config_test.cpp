// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/autostart.h"
#include "platform/localefacts.h"
#include "platform/settingsstore.h"
#include "session/config.h"
#include "tests/app/apptestutil.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tallix {
namespace {

// The main settings section, used by every test below; only the import test also writes to the
// separate old-version section.
const QString &K = SettingsKeys::Settings;

// Each test gets its own temporary profile folder, so nothing one test writes reaches another.
// store() puts values on disk as an earlier run would have left them, then load() reads that
// folder into a new CConfig.
class ConfigTest : public ::testing::Test
{
protected:
    // Values stored before the settings are loaded, as an earlier run or the user left them.
    void store(const std::function<void(SettingsStore &)> &fill)
    {
        // A separate store on the same folder. sync() writes its values out so that the later
        // load, which reads the folder itself, finds them.
        SettingsStore s(dir.path());
        fill(s);
        s.sync();
    }
    // Each call replaces the previous CConfig, so a reference from an earlier load() dangles
    // afterwards. Tests that load twice use only the newest reference. Passing skipWorkspace true
    // leaves the stored tab groups unread.
    CConfig &load(bool skipWorkspace = false)
    {
        config = std::make_unique<CConfig>();
        config->load(skipWorkspace, false, dir.path());
        return *config;
    }
    // Tests that set a user locale restore the default facts here, so later tests do not inherit a
    // comma decimal separator or imperial margins.
    void TearDown() override { setUserLocaleForTesting(LocaleFacts{}); }

    // QTemporaryDir swaps the XXXXXX for a unique suffix and removes the folder when the fixture
    // is destroyed.
    QTemporaryDir dir{test::homeFolder() + QStringLiteral("/config-XXXXXX")};
    std::unique_ptr<CConfig> config;
};

TEST_F(ConfigTest, AFreshProfileTakesEveryDefault)
{
    CConfig &c = load();
    // With no Version stored, the settings count as older, so this is a first start.
    EXPECT_EQ(c.firstStart, 1);
    EXPECT_TRUE(c.olderSettings());
    EXPECT_EQ(c.feed, 10);
    EXPECT_EQ(c.fontSize, 120);
    EXPECT_EQ(c.fontName, QStringLiteral("Consolas"));
    EXPECT_EQ(c.digitGrouping, 40302);
    EXPECT_FALSE(c.roundLines);
    EXPECT_TRUE(c.roundResults);
    EXPECT_TRUE(c.showThousandSeparator);
    EXPECT_TRUE(c.angularUnitDegree);
    EXPECT_EQ(c.paperBackgroundResId, 358);
    EXPECT_EQ(c.textColorNegativeNumber, 2237166u);
    EXPECT_EQ(c.textColorComment, 10388588u);
    EXPECT_EQ(c.textColorVariable, 6436104u);
    EXPECT_EQ(c.textColorFunction, 15u);
    EXPECT_EQ(c.applicationLook, 219);
    EXPECT_EQ(c.language, 2048);
    // On only where the build checks for updates itself; otherwise updates come with the system.
    EXPECT_EQ(c.checkForUpdates, c.updateCheckBuiltIn);
    EXPECT_TRUE(c.showCompanyLogo);
    EXPECT_FALSE(c.saveAlways);
    EXPECT_FALSE(c.loadDocuments);
    EXPECT_EQ(c.onScreenKeySize, 41053);
    EXPECT_EQ(c.childWindowDisplay, 1);
    EXPECT_EQ(c.npACButtonColor, 2974396u);
    EXPECT_EQ(c.variablesHighlightButtonColor, 10485760u);
    EXPECT_EQ(c.header, QStringLiteral("&cPrinted by &u (Computer: &h) on &d &t&rPage &p/&n"));
    EXPECT_EQ(c.footer, QStringLiteral("&g"));
    // A documents folder is filled in even though none was stored.
    EXPECT_FALSE(c.documentsFolder.isEmpty());
    // Loading alone writes no Version. It appears only when save() runs, as the next test shows.
    EXPECT_FALSE(c.store().dword(K, QStringLiteral("Version")));
}

TEST_F(ConfigTest, ADamagedSettingsFileGivesDefaultsAndIsKeptAside)
{
    // The explicit length 15 is needed because the data begins with a NUL byte. Without it,
    // QByteArray would stop at that byte and write an empty file.
    test::writeFile(dir.filePath(QStringLiteral("settings.reg")), QByteArray("\x00\x01 not settings", 15));
    CConfig &c = load();
    EXPECT_EQ(c.feed, 10);
    EXPECT_TRUE(c.storeProblem().contains(QStringLiteral("damaged")));
    EXPECT_TRUE(c.storeProblem().contains(c.store().damagedFileCopy()));
    // Saving replaces the damaged file with fresh settings but leaves the kept copy byte for byte
    // as it was.
    c.save();
    EXPECT_EQ(test::readFile(c.store().damagedFileCopy()), QByteArray("\x00\x01 not settings", 15));
}

TEST_F(ConfigTest, TheMessageAboutUnusableSettingsEndsEverySentence)
{
    // A file that is no settings file, and one that cannot be read at all (a folder in its place).
    for (bool readable : {true, false}) {
        SCOPED_TRACE(readable);
        QTemporaryDir folder(test::homeFolder() + QStringLiteral("/unusable-XXXXXX"));
        const QString file = folder.filePath(QStringLiteral("settings.reg"));
        if (readable) {
            test::writeFile(file, QByteArray("\x00\x01 not settings", 15));
        } else {
            // A folder with the settings file's name, so the path exists but cannot be read as a
            // file.
            QDir().mkpath(file);
        }
        // A CConfig of its own on the loop's folder, separate from the fixture's config and
        // directory.
        CConfig c;
        c.load(false, false, folder.path());
        const QString message = c.storeProblem();
        ASSERT_FALSE(message.isEmpty());
        EXPECT_TRUE(message.endsWith(u'.')) << message.toStdString();
        // The reason ends its sentence before the next one begins.
        EXPECT_TRUE(message.contains(QStringLiteral(". Tallix starts with its default settings;"))) << message.toStdString();
        // No doubled spaces where the reason and the following sentences are joined.
        EXPECT_EQ(message.count(QStringLiteral("  ")), 0) << message.toStdString();
    }
}

TEST_F(ConfigTest, TheFirstOrderlyExitWritesTheVersionAndTheNextStartIsNoFirstStart)
{
    CConfig &c = load();
    // Clearing firstStart before save() is what an orderly exit does. The save then stores Version
    // as CConfig::SettingsVersion.
    c.firstStart = 0;
    c.save();
    EXPECT_EQ(c.store().dword(K, QStringLiteral("Version")), CConfig::SettingsVersion);
    CConfig &again = load();
    // The stored Version now matches, so the settings are current and the saved firstStart of 0 is
    // kept.
    EXPECT_FALSE(again.olderSettings());
    EXPECT_EQ(again.firstStart, 0);
}

TEST_F(ConfigTest, OlderSettingsMakeItAFirstStartAgain)
{
    // A Version the load treats as older overrides the stored FirstStart of 0 and makes it 1
    // again.
    store([](SettingsStore &s) {
        s.setDword(K, QStringLiteral("Version"), 5000000);
        s.setDword(K, QStringLiteral("FirstStart"), 0);
    });
    EXPECT_EQ(load().firstStart, 1);
}

TEST_F(ConfigTest, MistypedAndOutOfRangeValuesFallBack)
{
    // Feed is stored as a string and FontSize as a qword, so their types do not match.
    // ApplicationLook 218 is not an accepted value. All three come back as defaults, and a
    // NextUpdateCheckTime of 5 is replaced by a later time.
    store([](SettingsStore &s) {
        s.setString(K, QStringLiteral("Feed"), QStringLiteral("12"));
        s.setQword(K, QStringLiteral("FontSize"), 200);
        s.setDword(K, QStringLiteral("ApplicationLook"), 218);
        s.setDword(K, QStringLiteral("NextUpdateCheckTime"), 5);
    });
    CConfig &c = load();
    EXPECT_EQ(c.feed, 10);
    EXPECT_EQ(c.fontSize, 120);
    EXPECT_EQ(c.applicationLook, 219);
    EXPECT_GT(c.nextUpdateCheckTime, 5u);
}

TEST_F(ConfigTest, EveryValueReadIsKeptInItsRange)
{
    // Each case writes one value, reloads, and compares what CConfig holds. For example, Decimals
    // at 0x7fffffff clamps to 8 and at 0xffffffff to 0, so its range is 0 to 8. Feed runs from 6
    // to 16, and FontSize from 80 to 240. Colours keep only the low 24 bits: 0xff123456 reads as
    // 0x123456. CustomButtonCount gives 100 for both the huge and the negative value.
    const struct {
        const char *name;
        std::uint32_t stored;
        // This picks the field under test and widens it to int64. Margins are scaled by 10000 and
        // rounded, so a double compares as a whole number: a top margin clamped to 10.0 shows as
        // 100000.
        std::function<std::int64_t(const CConfig &)> read;
        std::int64_t expected;
    } cases[] = {
        // A number beyond a limit is the limit; a negative one (read as a huge number) the lower limit.
        {"Decimals", 0x7fffffff, [](const CConfig &c) { return c.decimals; }, 8},
        {"Decimals", 0xffffffff, [](const CConfig &c) { return c.decimals; }, 0},
        {"Decimals", 5, [](const CConfig &c) { return c.decimals; }, 5},
        {"Feed", 0, [](const CConfig &c) { return c.feed; }, 6},
        {"Feed", 0x7fffffff, [](const CConfig &c) { return c.feed; }, 16},
        {"Feed", 12, [](const CConfig &c) { return c.feed; }, 12},
        {"FontSize", 0x7fffffff, [](const CConfig &c) { return c.fontSize; }, 240},
        {"FontSize", 0x80000000, [](const CConfig &c) { return c.fontSize; }, 80},
        {"FontSize", 140, [](const CConfig &c) { return c.fontSize; }, 140},
        {"PrintMarginLeft", 0xffffffff, [](const CConfig &c) { return std::llround(c.marginLeft * 10000); }, 0},
        {"PrintMarginTop", 0x7fffffff, [](const CConfig &c) { return std::llround(c.marginTop * 10000); }, 100000},
        {"TextColorText", 0xff123456, [](const CConfig &c) { return c.textColorText; }, 0x123456},
        {"NPButtonColor", 0x01abcdef, [](const CConfig &c) { return c.npButtonColor; }, 0xabcdef},
        {"CustomButtonCount", 0x7fffffff, [](const CConfig &c) { return c.customButtonCount(); }, 100},
        {"CustomButtonCount", 0xffffffff, [](const CConfig &c) { return c.customButtonCount(); }, 100},
        // One of a few values, or the default.
        {"DigitGrouping", 5, [](const CConfig &c) { return c.digitGrouping; }, 40302},
        {"DigitGrouping", 40303, [](const CConfig &c) { return c.digitGrouping; }, 40303},
        {"PaperBackgroundResId", 1, [](const CConfig &c) { return c.paperBackgroundResId; }, 358},
        {"PaperBackgroundResId", 356, [](const CConfig &c) { return c.paperBackgroundResId; }, 356},
        {"Language", 3, [](const CConfig &c) { return c.language; }, 2048},
        {"Language", 7, [](const CConfig &c) { return c.effectiveLanguage; }, 7},
        {"LastStyle", 9, [](const CConfig &c) { return c.lastStyle; }, 0},
        {"LastMode", 0xffffffff, [](const CConfig &c) { return c.lastMode; }, 0},
        {"LastMode", 2, [](const CConfig &c) { return c.lastMode; }, 2},
        {"OnScreeKeySize", 0, [](const CConfig &c) { return c.onScreenKeySize; }, 41053},
        {"ChildWindowDisplay", 7, [](const CConfig &c) { return c.childWindowDisplay; }, 1},
        {"Tabwidth 1", 0x7fffffff, [](const CConfig &c) { return c.tabWidths.value(0); }, 100000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " = " << c.stored);
        // Every pass writes into the same fixture folder, so a case's value replaces the previous
        // case's value of the same name.
        store([&](SettingsStore &s) {
            s.setDword(K, QLatin1String(c.name), c.stored);
            s.setString(K, QStringLiteral("Document 0 in Tab 1"), QStringLiteral("SCRATCHPAD"));
        });
        // load() replaces the previous case's CConfig before read looks at the new one.
        EXPECT_EQ(c.read(load()), c.expected);
    }
}

TEST_F(ConfigTest, DamagedLinesCostOnlyThemselvesAndAreNamed)
{
    test::writeFile(dir.filePath(QStringLiteral("settings.reg")),
                    "Windows Registry Editor Version 5.00\n"
                    "\n"
                    "[Software\\velmonte Software GmbH\\velmonte Tallix\\Settings]\n"
                    "\"Feed\"=dword:0000000c\n"
                    "\"Decimals\"=dword:zz\n"
                    "\"FontName\"=\"Liberation Mono\"\n"
                    "\"Header\"=\"unterminated\n"
                    "\"CustomButtonCount\"=dword:00000003\n"
                    "\n"
                    "[Software\\velmonte Software GmbH\\velmonte Tallix\\Recent File List]\n"
                    "\"File1\"=\"/home/ann/budget.tlx\"\n");
    CConfig &c = load();
    EXPECT_EQ(c.feed, 12);
    EXPECT_EQ(c.fontName, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(c.customButtonCount(), 3);
    EXPECT_EQ(c.recentFiles(), QStringList{QStringLiteral("/home/ann/budget.tlx")});
    // The unterminated Header line is dropped, so the default header stays.
    EXPECT_EQ(c.header, c.defaultHeader);
    // The message names the lines left out and where the file as it was is kept.
    EXPECT_TRUE(c.storeProblem().contains(QStringLiteral("line 5: \"Decimals\"=dword:zz"))) << c.storeProblem().toStdString();
    EXPECT_TRUE(c.storeProblem().contains(QStringLiteral("line 7: \"Header\"=\"unterminated")));
    // A good line is never named, even though it sits between damaged ones.
    EXPECT_FALSE(c.storeProblem().contains(QStringLiteral("line 4")));
    ASSERT_FALSE(c.store().damagedFileCopy().isEmpty());
    EXPECT_TRUE(c.storeProblem().contains(c.store().damagedFileCopy()));
    EXPECT_TRUE(test::readFile(c.store().damagedFileCopy()).contains("dword:zz"));
    // Saved again, the file holds every setting and no damaged line.
    c.save();
    EXPECT_FALSE(test::readFile(dir.filePath(QStringLiteral("settings.reg"))).contains("dword:zz"));
    EXPECT_TRUE(load().storeProblem().isEmpty());
    EXPECT_EQ(config->feed, 12);
}

TEST_F(ConfigTest, SettingsThatCannotBeWrittenAreReportedNotDroppedSilently)
{
    // A folder below a file can never be made, whoever runs the test.
    test::writeFile(dir.filePath(QStringLiteral("blocker")), "a file");
    test::ProfileFixture profile; // records the message boxes
    CConfig c;
    // The store already reports the problem during load, before any write is tried.
    c.load(false, false, dir.filePath(QStringLiteral("blocker/settings")));
    EXPECT_TRUE(c.storeProblem().contains(QStringLiteral("cannot be written"))) << c.storeProblem().toStdString();
    // Boxes raised during load are cleared, so only warnings caused by the writes below are
    // counted.
    profile.boxes.clear();
    c.feed = 14;
    c.save();
    // Both save() and this setter write to the store, and neither may raise another box.
    c.setOnScreenKeySize(41051);
    // Told at the start already: nothing more at the end, but the store says why each time.
    EXPECT_TRUE(profile.boxes.empty());
    // Each failed sync still records why in lastError, even though the user is not told again.
    EXPECT_FALSE(c.store().sync());
    EXPECT_TRUE(c.store().lastError().contains(QStringLiteral("cannot be written")));

    // A store that stops taking writes while the program runs warns once.
    CConfig later;
    later.load(false, false, dir.filePath(QStringLiteral("later")));
    // This store works at load time, so it is the only one whose failure shows up later.
    ASSERT_TRUE(later.storeProblem().isEmpty());
    QFile::remove(dir.filePath(QStringLiteral("later/settings.reg")));
    QDir(dir.filePath(QStringLiteral("later"))).removeRecursively();
    // The settings folder is swapped for a plain file after loading, so the next writes fail.
    test::writeFile(dir.filePath(QStringLiteral("later")), "a file now");
    later.feed = 13;
    later.save();
    later.setChildWindowDisplay(2);
    // Two writes fail (save and the setter), yet only one warning box appears.
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_TRUE(profile.boxes[0].text.contains(QStringLiteral("cannot be written")));
    EXPECT_EQ(profile.boxes[0].icon, CMsgBox::Icon::Warning);
}

// Some flags count only the value 1, others any value but 0.
TEST_F(ConfigTest, FlagsReadTheirOwnWay)
{
    // Every flag is stored as 2. The first three count only the value 1 and read false. The other
    // four count any non-zero value and read true.
    store([](SettingsStore &s) {
        for (const char *name : {"PrintHeader", "RoundLines", "AlwaysOnTop", "Save Always", "loadDocuments",
                                 "ShowInTray", "experimentalFeatures"}) {
            s.setDword(K, QLatin1String(name), 2);
        }
    });
    CConfig &c = load();
    EXPECT_FALSE(c.printHeader);
    EXPECT_FALSE(c.roundLines);
    EXPECT_FALSE(c.alwaysOnTop);
    EXPECT_TRUE(c.saveAlways);
    EXPECT_TRUE(c.loadDocuments);
    EXPECT_TRUE(c.showInTray);
    EXPECT_TRUE(c.experimentalFeatures);
}

TEST_F(ConfigTest, DecimalsAndMarginsFollowTheLocaleWhenAbsent)
{
    // Neither Decimals nor any margin is stored, so both come from these locale facts.
    // fractionDigits 3 gives decimals 3.
    LocaleFacts facts;
    facts.fractionDigits = 3;
    facts.metric = false;
    setUserLocaleForTesting(facts);
    CConfig &c = load();
    EXPECT_EQ(c.decimals, 3);
    EXPECT_DOUBLE_EQ(c.marginLeft, 0.75);
    EXPECT_DOUBLE_EQ(c.marginTop, 1.0);
    // The second load replaces c, so only metric is used from here on.
    facts.metric = true;
    setUserLocaleForTesting(facts);
    CConfig &metric = load();
    EXPECT_DOUBLE_EQ(metric.marginLeft, 0.7874);
    EXPECT_DOUBLE_EQ(metric.marginBottom, 0.9842);
}

TEST_F(ConfigTest, MarginsAreSavedInTenThousandthsCutNotRounded)
{
    // The value is in ten-thousandths, so 7874 reads back as 0.7874.
    store([](SettingsStore &s) { s.setDword(K, QStringLiteral("PrintMarginLeft"), 7874); });
    CConfig &c = load();
    EXPECT_DOUBLE_EQ(c.marginLeft, 0.7874);
    // 0.78740157 times 10000 is 7874.0157 and is stored as 7874. 0.99999 gives 9999.9, which is
    // stored as 9999 rather than 10000. Only cutting off the fraction gives 9999.
    c.marginTop = 0.78740157;
    c.marginRight = 0.99999;
    c.save();
    EXPECT_EQ(c.store().dword(K, QStringLiteral("PrintMarginLeft")), 7874u);
    EXPECT_EQ(c.store().dword(K, QStringLiteral("PrintMarginTop")), 7874u);
    EXPECT_EQ(c.store().dword(K, QStringLiteral("PrintMarginRight")), 9999u);
}

TEST_F(ConfigTest, CustomButtonTextsAreStoredWithPointAndComma)
{
    LocaleFacts german;
    // A locale with a comma decimal separator and point thousands separators. The stored text
    // keeps the point-decimal form and is shown in the locale's form.
    german.decimalSeparator = u',';
    german.thousandsSeparator = u'.';
    setUserLocaleForTesting(german);
    store([](SettingsStore &s) {
        s.setDword(K, QStringLiteral("CustomButtonCount"), 1);
        s.setString(K, QStringLiteral("CustomButtonText0"), QStringLiteral("1,234.5"));
    });
    CConfig &c = load();
    // Stored "1,234.5" is shown as "1.234,5": the separators swap for this locale.
    EXPECT_EQ(c.customButtonText(0), QStringLiteral("1.234,5"));
    c.setCustomButtonText(0, QStringLiteral("*1.000,25"));
    // The setter converts back and writes to the store at once, without a save.
    EXPECT_EQ(c.store().string(K, QStringLiteral("CustomButtonText0")), QStringLiteral("*1,000.25"));
    // A button that has only a stored text gets a caption of Button, a hint of Hint, and enter on.
    EXPECT_EQ(c.customButtonCaption(0), QStringLiteral("Button"));
    EXPECT_EQ(c.customButtonHint(0), QStringLiteral("Hint"));
    EXPECT_TRUE(c.customButtonEnter(0));
}

TEST_F(ConfigTest, DefaultCustomButtonsAreTheTaxButtons)
{
    CConfig &c = load();
    // On a fresh profile this creates two buttons and writes their values to the store.
    c.ensureDefaultCustomButtons();
    EXPECT_EQ(c.customButtonCount(), 2);
    EXPECT_EQ(c.customButtonCaption(0), QStringLiteral("+TAX"));
    EXPECT_EQ(c.customButtonHint(1), QStringLiteral("Subtract Sales Tax"));
    EXPECT_EQ(c.store().string(K, QStringLiteral("CustomButtonText1")), QStringLiteral("/1.20"));
    // Shrinking by one removes the values of the last button.
    c.setCustomButtonCount(1);
    EXPECT_FALSE(c.store().string(K, QStringLiteral("CustomButtonCaption1")));
    EXPECT_TRUE(c.store().string(K, QStringLiteral("CustomButtonCaption0")));
}

TEST_F(ConfigTest, AShortcutMovesToTheButtonThatTakesIt)
{
    store([](SettingsStore &s) {
        s.setDword(K, QStringLiteral("CustomButtonCount"), 3);
        s.setDword(K, QStringLiteral("CustomButtonShortcut0"), 113);
    });
    CConfig &c = load();
    EXPECT_EQ(c.shortcutOfButton(0), 113);
    // The shortcut moves rather than being copied: button 0 loses it both in the store and in the
    // lookup.
    c.setCustomButtonShortcut(2, 113);
    EXPECT_FALSE(c.store().dword(K, QStringLiteral("CustomButtonShortcut0")));
    EXPECT_EQ(c.store().dword(K, QStringLiteral("CustomButtonShortcut2")), 113u);
    EXPECT_EQ(c.shortcutOfButton(0), 0);
    EXPECT_EQ(c.buttonOfShortcut(113), 2);
}

TEST_F(ConfigTest, TheWorkspaceIsReadGroupByGroupAndThenRemoved)
{
    // Tabs count from 1 and documents from 0. Tab 4 is never read because there is no Tab 3 before
    // it.
    store([](SettingsStore &s) {
        s.setString(K, QStringLiteral("Document 0 in Tab 1"), QStringLiteral("SCRATCHPAD"));
        s.setString(K, QStringLiteral("Document 1 in Tab 1"), QStringLiteral("/a.tlx"));
        s.setString(K, QStringLiteral("Document 0 in Tab 2"), QStringLiteral("/b.tlx"));
        s.setString(K, QStringLiteral("Document 0 in Tab 4"), QStringLiteral("/never.tlx"));
        s.setString(K, QStringLiteral("Active Document in Tab 1"), QStringLiteral("/a.tlx"));
        s.setDword(K, QStringLiteral("Tabwidth 1"), 400);
        s.setDword(K, QStringLiteral("Tabwidth 2"), 300);
        s.setString(K, QStringLiteral("Active Document"), QStringLiteral("/b.tlx"));
    });
    CConfig &c = load();
    ASSERT_EQ(c.tabGroups.size(), 2);
    EXPECT_EQ(c.tabGroups[0], (QStringList{QStringLiteral("SCRATCHPAD"), QStringLiteral("/a.tlx")}));
    EXPECT_EQ(c.tabGroups[1], QStringList{QStringLiteral("/b.tlx")});
    // Tab 2 has no stored active document, so its entry is the "Unsaved new Document" text.
    EXPECT_EQ(c.activeDocumentInTab, (QStringList{QStringLiteral("/a.tlx"), QStringLiteral("Unsaved new Document")}));
    EXPECT_EQ(c.tabWidths, (QList<std::int32_t>{400, 300}));
    EXPECT_EQ(c.activeDocument, QStringLiteral("/b.tlx"));
    // After reading, every workspace value is gone from the store.
    for (const QString &name : c.store().valueNames(K)) {
        EXPECT_FALSE(name.startsWith(QLatin1String("Document ")) || name.startsWith(QLatin1String("Active Document")) ||
                     name.startsWith(QLatin1String("Tabwidth")))
            << name.toStdString();
    }
}

TEST_F(ConfigTest, ResetSkipsTheWorkspace)
{
    store([](SettingsStore &s) { s.setString(K, QStringLiteral("Document 0 in Tab 1"), QStringLiteral("/a.tlx")); });
    // With skipWorkspace set, the stored document is not read and one tab width of 1 remains.
    CConfig &c = load(true);
    EXPECT_TRUE(c.tabGroups.isEmpty());
    EXPECT_EQ(c.tabWidths, QList<std::int32_t>{1});
}

TEST_F(ConfigTest, TheWorkspaceIsSavedOnlyWhenRestoringIsOn)
{
    CConfig &c = load();
    // The fields are width, documents, and the index of the active document. Index 1 in the first
    // group makes /x.tlx the active document of Tab 1, and the second group's width of 300 becomes
    // Tabwidth 2.
    const QList<WorkspaceGroup> groups = {{400, {QStringLiteral("SCRATCHPAD"), QStringLiteral("/x.tlx")}, 1},
                                          {300, {QStringLiteral("TUTORIAL")}, 0}};
    // loadDocuments is still off, so nothing is written.
    c.saveWorkspace(groups, QStringLiteral("/x.tlx"));
    EXPECT_FALSE(c.store().string(K, QStringLiteral("Document 0 in Tab 1")));
    c.loadDocuments = true;
    c.saveWorkspace(groups, QStringLiteral("/x.tlx"));
    EXPECT_EQ(c.store().string(K, QStringLiteral("Document 1 in Tab 1")), QStringLiteral("/x.tlx"));
    EXPECT_EQ(c.store().string(K, QStringLiteral("Active Document in Tab 1")), QStringLiteral("/x.tlx"));
    EXPECT_EQ(c.store().string(K, QStringLiteral("Document 0 in Tab 2")), QStringLiteral("TUTORIAL"));
    EXPECT_EQ(c.store().dword(K, QStringLiteral("Tabwidth 2")), 300u);
    EXPECT_EQ(c.store().string(K, QStringLiteral("Active Document")), QStringLiteral("/x.tlx"));
}

TEST_F(ConfigTest, RunAtStartupIsAnAutostartEntry)
{
    // A stored RunAtStartup of 1 makes the load create the autostart entry. The entry's Exec line
    // starts with a quote.
    store([](SettingsStore &s) { s.setDword(K, QStringLiteral("RunAtStartup"), 1); });
    CConfig &c = load();
    EXPECT_TRUE(c.runAtStartup);
    EXPECT_TRUE(Autostart::isEnabled());
    EXPECT_TRUE(test::readFile(Autostart::entryPath()).contains("Exec=\""));
    // Turning the setting off removes the entry again.
    c.setRunAtStartup(false);
    EXPECT_FALSE(c.runAtStartup);
    EXPECT_FALSE(Autostart::isEnabled());
}

TEST_F(ConfigTest, OldSettingsAreImportedOnce)
{
    const QString &old = SettingsKeys::OldSettings;
    // The values go into the old-version section only. The main section stays empty until the
    // import.
    store([&](SettingsStore &s) {
        s.setDword(old, QStringLiteral("Feed"), 14);
        s.setDword(old, QStringLiteral("Decimals"), 4);
        s.setString(old, QStringLiteral("FontName"), QStringLiteral("Liberation Mono"));
        s.setDword(old, QStringLiteral("AngularUnitDegree"), 1);
        s.setDword(old, QStringLiteral("CustomButtonCount"), 1);
        s.setString(old, QStringLiteral("CustomButtonCaption0"), QStringLiteral("Half"));
        s.setString(old, QStringLiteral("CustomButtonText0"), QStringLiteral("/2"));
        s.setDword(old, QStringLiteral("CustomButtonEnter0"), 0);
        s.setDword(old, QStringLiteral("CustomButtonShortcut0"), 112);
    });
    CConfig &c = load();
    ASSERT_TRUE(c.hasUnimportedOldSettings());
    c.importOldVersionSettings();
    EXPECT_EQ(c.feed, 14);
    EXPECT_EQ(c.decimals, 4);
    EXPECT_EQ(c.fontName, QStringLiteral("Liberation Mono"));
    // A stored AngularUnitDegree of 1 in the old section arrives here as false.
    EXPECT_FALSE(c.angularUnitDegree);
    EXPECT_EQ(c.customButtonCount(), 1);
    EXPECT_EQ(c.customButtonCaption(0), QStringLiteral("Half"));
    EXPECT_FALSE(c.customButtonEnter(0));
    // The old shortcut 112 is not carried over, though the other button values are.
    EXPECT_EQ(c.shortcutOfButton(0), 0);
    // Once this marker is stored, the old settings no longer count as unimported.
    c.store().setDword(K, QStringLiteral("ImportSettingsDlgShown"), 1);
    EXPECT_FALSE(c.hasUnimportedOldSettings());
}

TEST_F(ConfigTest, AChosenDocumentsFolderThatCannotBeCreatedFallsBackToTheDefault)
{
    CConfig &c = load();
    // Neither a nor b exists, so this folder is not created and the default ending in Tallix takes
    // its place.
    c.documentsFolder = dir.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(c.ensureDocumentsFolder());
    EXPECT_TRUE(c.documentsFolder.endsWith(QStringLiteral("/Tallix")));
    // The parent already exists, so this folder is created and kept.
    c.documentsFolder = dir.filePath(QStringLiteral("one-level"));
    EXPECT_TRUE(c.ensureDocumentsFolder());
    EXPECT_EQ(c.documentsFolder, dir.filePath(QStringLiteral("one-level")));
}

TEST_F(ConfigTest, RecentFilesKeepEightNewestFirst)
{
    CConfig &c = load();
    // After ten adds the list holds f9 down to f2, because f1 and f0 were pushed out by the limit
    // of eight.
    for (int i = 0; i < 10; ++i) {
        c.addRecentFile(QStringLiteral("/f%1.tlx").arg(i));
    }
    // Adding f5 again moves it to the front without a duplicate: f5, f9, f8, f7, f6, f4, f3, f2.
    c.addRecentFile(QStringLiteral("/f5.tlx"));
    c.save();
    CConfig &again = load();
    ASSERT_EQ(again.recentFiles().size(), 8);
    EXPECT_EQ(again.recentFiles().front(), QStringLiteral("/f5.tlx"));
    EXPECT_EQ(again.recentFiles()[1], QStringLiteral("/f9.tlx"));
    EXPECT_EQ(again.recentFiles().count(QStringLiteral("/f5.tlx")), 1);
}

} // namespace
} // namespace tallix
