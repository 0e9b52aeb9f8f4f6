// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/autostart.h"
#include "platform/localefacts.h"
#include "platform/settingsstore.h"
#include "session/config.h"
#include "tests/app/apptestutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tallix {
namespace {

const QString &K = SettingsKeys::Settings;

class ConfigTest : public ::testing::Test
{
protected:
    // Values stored before the settings are loaded, as an earlier run or the user left them.
    void store(const std::function<void(SettingsStore &)> &fill)
    {
        SettingsStore s(dir.path());
        fill(s);
        s.sync();
    }
    CConfig &load(bool skipWorkspace = false)
    {
        config = std::make_unique<CConfig>();
        config->load(skipWorkspace, false, dir.path());
        return *config;
    }
    void TearDown() override { setUserLocaleForTesting(LocaleFacts{}); }

    QTemporaryDir dir{test::homeFolder() + QStringLiteral("/config-XXXXXX")};
    std::unique_ptr<CConfig> config;
};

TEST_F(ConfigTest, AFreshProfileTakesEveryDefault)
{
    CConfig &c = load();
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
    EXPECT_TRUE(c.checkForUpdates);
    EXPECT_TRUE(c.showCompanyLogo);
    EXPECT_FALSE(c.saveAlways);
    EXPECT_FALSE(c.loadDocuments);
    EXPECT_EQ(c.onScreenKeySize, 41053);
    EXPECT_EQ(c.childWindowDisplay, 1);
    EXPECT_EQ(c.npACButtonColor, 2974396u);
    EXPECT_EQ(c.variablesHighlightButtonColor, 10485760u);
    EXPECT_EQ(c.header, QStringLiteral("&cPrinted by &u (Computer: &h) on &d &t&rPage &p/&n"));
    EXPECT_EQ(c.footer, QStringLiteral("&g"));
    EXPECT_FALSE(c.documentsFolder.isEmpty());
    EXPECT_FALSE(c.store().dword(K, QStringLiteral("Version")));
}

TEST_F(ConfigTest, ADamagedSettingsFileGivesDefaultsAndIsKeptAside)
{
    test::writeFile(dir.filePath(QStringLiteral("settings.reg")), QByteArray("\x00\x01 not settings", 15));
    CConfig &c = load();
    EXPECT_EQ(c.feed, 10);
    EXPECT_TRUE(c.storeProblem().contains(QStringLiteral("damaged")));
    EXPECT_TRUE(c.storeProblem().contains(c.store().damagedFileCopy()));
    c.save();
    EXPECT_EQ(test::readFile(c.store().damagedFileCopy()), QByteArray("\x00\x01 not settings", 15));
}

TEST_F(ConfigTest, TheFirstOrderlyExitWritesTheVersionAndTheNextStartIsNoFirstStart)
{
    CConfig &c = load();
    c.firstStart = 0;
    c.save();
    EXPECT_EQ(c.store().dword(K, QStringLiteral("Version")), CConfig::SettingsVersion);
    CConfig &again = load();
    EXPECT_FALSE(again.olderSettings());
    EXPECT_EQ(again.firstStart, 0);
}

TEST_F(ConfigTest, OlderSettingsMakeItAFirstStartAgain)
{
    store([](SettingsStore &s) {
        s.setDword(K, QStringLiteral("Version"), 5000000);
        s.setDword(K, QStringLiteral("FirstStart"), 0);
    });
    EXPECT_EQ(load().firstStart, 1);
}

TEST_F(ConfigTest, MistypedAndOutOfRangeValuesFallBack)
{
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

// Some flags count only the value 1, others any value but 0.
TEST_F(ConfigTest, FlagsReadTheirOwnWay)
{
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
    LocaleFacts facts;
    facts.fractionDigits = 3;
    facts.metric = false;
    setUserLocaleForTesting(facts);
    CConfig &c = load();
    EXPECT_EQ(c.decimals, 3);
    EXPECT_DOUBLE_EQ(c.marginLeft, 0.75);
    EXPECT_DOUBLE_EQ(c.marginTop, 1.0);
    facts.metric = true;
    setUserLocaleForTesting(facts);
    CConfig &metric = load();
    EXPECT_DOUBLE_EQ(metric.marginLeft, 0.7874);
    EXPECT_DOUBLE_EQ(metric.marginBottom, 0.9842);
}

TEST_F(ConfigTest, MarginsAreSavedInTenThousandthsCutNotRounded)
{
    store([](SettingsStore &s) { s.setDword(K, QStringLiteral("PrintMarginLeft"), 7874); });
    CConfig &c = load();
    EXPECT_DOUBLE_EQ(c.marginLeft, 0.7874);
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
    german.decimalSeparator = u',';
    german.thousandsSeparator = u'.';
    setUserLocaleForTesting(german);
    store([](SettingsStore &s) {
        s.setDword(K, QStringLiteral("CustomButtonCount"), 1);
        s.setString(K, QStringLiteral("CustomButtonText0"), QStringLiteral("1,234.5"));
    });
    CConfig &c = load();
    EXPECT_EQ(c.customButtonText(0), QStringLiteral("1.234,5"));
    c.setCustomButtonText(0, QStringLiteral("*1.000,25"));
    EXPECT_EQ(c.store().string(K, QStringLiteral("CustomButtonText0")), QStringLiteral("*1,000.25"));
    EXPECT_EQ(c.customButtonCaption(0), QStringLiteral("Button"));
    EXPECT_EQ(c.customButtonHint(0), QStringLiteral("Hint"));
    EXPECT_TRUE(c.customButtonEnter(0));
}

TEST_F(ConfigTest, DefaultCustomButtonsAreTheTaxButtons)
{
    CConfig &c = load();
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
    c.setCustomButtonShortcut(2, 113);
    EXPECT_FALSE(c.store().dword(K, QStringLiteral("CustomButtonShortcut0")));
    EXPECT_EQ(c.store().dword(K, QStringLiteral("CustomButtonShortcut2")), 113u);
    EXPECT_EQ(c.shortcutOfButton(0), 0);
    EXPECT_EQ(c.buttonOfShortcut(113), 2);
}

TEST_F(ConfigTest, TheWorkspaceIsReadGroupByGroupAndThenRemoved)
{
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
    EXPECT_EQ(c.activeDocumentInTab, (QStringList{QStringLiteral("/a.tlx"), QStringLiteral("Unsaved new Document")}));
    EXPECT_EQ(c.tabWidths, (QList<std::int32_t>{400, 300}));
    EXPECT_EQ(c.activeDocument, QStringLiteral("/b.tlx"));
    for (const QString &name : c.store().valueNames(K)) {
        EXPECT_FALSE(name.startsWith(QLatin1String("Document ")) || name.startsWith(QLatin1String("Active Document")) ||
                     name.startsWith(QLatin1String("Tabwidth")))
            << name.toStdString();
    }
}

TEST_F(ConfigTest, ResetSkipsTheWorkspace)
{
    store([](SettingsStore &s) { s.setString(K, QStringLiteral("Document 0 in Tab 1"), QStringLiteral("/a.tlx")); });
    CConfig &c = load(true);
    EXPECT_TRUE(c.tabGroups.isEmpty());
    EXPECT_EQ(c.tabWidths, QList<std::int32_t>{1});
}

TEST_F(ConfigTest, TheWorkspaceIsSavedOnlyWhenRestoringIsOn)
{
    CConfig &c = load();
    const QList<WorkspaceGroup> groups = {{400, {QStringLiteral("SCRATCHPAD"), QStringLiteral("/x.tlx")}, 1},
                                          {300, {QStringLiteral("TUTORIAL")}, 0}};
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
    store([](SettingsStore &s) { s.setDword(K, QStringLiteral("RunAtStartup"), 1); });
    CConfig &c = load();
    EXPECT_TRUE(c.runAtStartup);
    EXPECT_TRUE(Autostart::isEnabled());
    EXPECT_TRUE(test::readFile(Autostart::entryPath()).contains("Exec=\""));
    c.setRunAtStartup(false);
    EXPECT_FALSE(c.runAtStartup);
    EXPECT_FALSE(Autostart::isEnabled());
}

TEST_F(ConfigTest, OldSettingsAreImportedOnce)
{
    const QString &old = SettingsKeys::OldSettings;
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
    EXPECT_FALSE(c.angularUnitDegree);
    EXPECT_EQ(c.customButtonCount(), 1);
    EXPECT_EQ(c.customButtonCaption(0), QStringLiteral("Half"));
    EXPECT_FALSE(c.customButtonEnter(0));
    EXPECT_EQ(c.shortcutOfButton(0), 0);
    c.store().setDword(K, QStringLiteral("ImportSettingsDlgShown"), 1);
    EXPECT_FALSE(c.hasUnimportedOldSettings());
}

TEST_F(ConfigTest, AChosenDocumentsFolderThatCannotBeCreatedFallsBackToTheDefault)
{
    CConfig &c = load();
    c.documentsFolder = dir.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(c.ensureDocumentsFolder());
    EXPECT_TRUE(c.documentsFolder.endsWith(QStringLiteral("/Tallix")));
    c.documentsFolder = dir.filePath(QStringLiteral("one-level"));
    EXPECT_TRUE(c.ensureDocumentsFolder());
    EXPECT_EQ(c.documentsFolder, dir.filePath(QStringLiteral("one-level")));
}

TEST_F(ConfigTest, RecentFilesKeepEightNewestFirst)
{
    CConfig &c = load();
    for (int i = 0; i < 10; ++i) {
        c.addRecentFile(QStringLiteral("/f%1.tlx").arg(i));
    }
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
