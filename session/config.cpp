// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "session/config.h"

#include "platform/autostart.h"
#include "platform/localefacts.h"
#include "platform/paths.h"
#include "platform/settingsstore.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "session/log.h"
#include "session/msgbox.h"
#include "session/settingsproblem.h"
#include "session/tallixdoc.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#ifndef TALLIX_UPDATE_CHECK
// Without this build setting, updateCheckBuiltIn and the default of checkForUpdates are false.
#define TALLIX_UPDATE_CHECK 0
#endif
#ifndef TALLIX_UPDATE_HOST
// The build settings name the update host; the constructor copies it into updateHost.
#define TALLIX_UPDATE_HOST ""
#endif
#ifndef TALLIX_WEB_ADDRESS
// The build settings may replace this address; the constructor copies it into makerWebAddress.
#define TALLIX_WEB_ADDRESS "https://tallix.invalid/"
#endif

namespace tallix {

namespace {

// setConfig sets this pointer, and the destructor of that same object clears it.
CConfig *g_config = nullptr;

// Seconds in a week: 7 × 24 × 3600 = 604800.
constexpr std::uint64_t OneWeek = 604800;

} // namespace

// The pattern's "%1" takes the number: "CustomButtonShortcut%1" with 3 gives
// "CustomButtonShortcut3".
QString CConfig::indexedName(const char *pattern, std::int32_t i)
{
    return QString::fromLatin1(pattern).arg(i);
}

CConfig &config()
{
    // The caller must have called setConfig first; the assertion checks this only in debug builds.
    Q_ASSERT(g_config != nullptr);
    return *g_config;
}

void setConfig(CConfig *c)
{
    g_config = c;
}

CConfig::CConfig()
{
    // Defaults come from the user's locale; for a non-metric locale the margins keep the class
    // defaults.
    const LocaleFacts &locale = userLocale();
    decimals = locale.fractionDigits;
    if (locale.metric) {
        marginLeft = marginRight = 0.7874;
        marginTop = marginBottom = 0.9842;
    }
    defaultHeader = resourceString(1007);
    defaultFooter = resourceString(1008);
    header = defaultHeader;
    footer = defaultFooter;
    // The first update check is one week after the settings object was made.
    nextUpdateCheckTime = static_cast<std::uint64_t>(QDateTime::currentSecsSinceEpoch()) + OneWeek;
    updateCheckBuiltIn = TALLIX_UPDATE_CHECK != 0;
    updateHost = QStringLiteral(TALLIX_UPDATE_HOST);
    // A build without an update check of its own is updated with the system's packages.
    checkForUpdates = updateCheckBuiltIn;
    makerWebAddress = QStringLiteral(TALLIX_WEB_ADDRESS);
    effectiveLanguage = locale.uiLanguage;
}

CConfig::~CConfig()
{
    // Another object may be the current configuration by now, so the pointer is cleared only when
    // it is this one.
    if (g_config == this) {
        g_config = nullptr;
    }
}

SettingsStore &CConfig::store()
{
    // The first use opens the store in the default configuration folder.
    if (!m_store) {
        openStore({});
    }
    return *m_store;
}

void CConfig::openStore(const QString &folder)
{
    m_store = std::make_unique<SettingsStore>(folder.isEmpty() ? SettingsStore::configurationFolder() : folder);
    // A store found unwritable now is reported with the other problems at the start.
    m_writeProblemShown = !m_store->isWritable();
    m_storeProblem = m_store->problem();
    if (m_storeProblem.kind != SettingsProblem::Kind::None) {
        TALLIX_LOG("CConfig::load", settingsProblemMessage(m_storeProblem, true));
    }
}

QString CConfig::storeProblem() const
{
    // Worded when asked: the interface language is loaded after the settings that name it.
    return settingsProblemMessage(m_storeProblem);
}

bool CConfig::syncStore()
{
    SettingsStore &s = store();
    if (s.sync()) {
        return true;
    }
    TALLIX_LOG("CConfig::save", s.lastError());
    // Said once a session: every later write fails the same way.
    if (!m_writeProblemShown) {
        m_writeProblemShown = true;
        m_storeProblem = s.problem();
        CMsgBox::show(settingsProblemMessage(s.problem()), CMsgBox::Icon::Warning);
    }
    return false;
}

void CConfig::load(bool skipWorkspace, bool fromOldKey, const QString &folder)
{
    // An open store is reused unless a folder is named; naming one always reopens the store.
    if (!m_store || !folder.isEmpty()) {
        openStore(folder);
    }
    // Everything below reads from this key, and reloadHeaderFooter reads from it later too.
    m_key = fromOldKey ? SettingsKeys::OldSettings : SettingsKeys::Settings;
    SettingsStore &s = *m_store;
    const QString &k = m_key;

    auto dwordOr = [&](const char *name, std::int32_t fallback) {
        const auto v = s.dword(k, QLatin1String(name));
        return v ? static_cast<std::int32_t>(*v) : fallback;
    };
    // A number outside its range is taken as the nearest number inside; one of a few values, or the
    // default when it is none of them.
    auto rangeOr = [&](const char *name, std::int32_t fallback, std::int32_t low, std::int32_t high) {
        // Out-of-range values are clamped, not replaced: a stored margin above MaxMargin becomes
        // MaxMargin.
        return std::clamp(dwordOr(name, fallback), low, high);
    };
    auto oneOf = [&](const char *name, std::int32_t fallback, std::initializer_list<std::int32_t> values) {
        const std::int32_t v = dwordOr(name, fallback);
        // A value not in the list gives the fallback: a stored LastMode of 5 reads as 0.
        return std::find(values.begin(), values.end(), v) != values.end() ? v : fallback;
    };
    // A colour is 0x00BBGGRR: the byte above is not part of it.
    auto colourOr = [&](const char *name, Colorref fallback) {
        const auto v = s.dword(k, QLatin1String(name));
        // The mask also applies to the fallback: 0xFF123456 reads as 0x00123456.
        return (v ? static_cast<Colorref>(*v) : fallback) & 0x00FFFFFFu;
    };
    // Two kinds of flags: some count only the value 1, others any non-zero value.
    auto flagIsOne = [&](const char *name, bool fallback) {
        const auto v = s.dword(k, QLatin1String(name));
        // With flagIsOne a stored 2 is false; with flagNonZero it would be true.
        return v ? *v == 1 : fallback;
    };
    auto flagNonZero = [&](const char *name, bool fallback) {
        const auto v = s.dword(k, QLatin1String(name));
        return v ? *v != 0 : fallback;
    };
    auto stringOr = [&](const char *name, const QString &fallback) {
        return s.string(k, QLatin1String(name)).value_or(fallback);
    };

    version = s.dword(k, QStringLiteral("Version")).value_or(0);
    // A store without "Version" reads as 0, so it always counts as older.
    m_olderSettings = version < SettingsVersion;

    alwaysOnTop = flagIsOne("AlwaysOnTop", alwaysOnTop);
    runAtStartup = flagNonZero("RunAtStartup", runAtStartup);
    checkForUpdates = flagNonZero("CheckForUpdates", checkForUpdates);
    emptyScratchpad = flagNonZero("Empty Scratchpad", emptyScratchpad);
    loadDocuments = flagNonZero("loadDocuments", loadDocuments);
    saveAlways = flagNonZero("Save Always", saveAlways);
    showCompanyLogo = flagNonZero("ShowCompanyLogo", showCompanyLogo);
    experimentalFeatures = flagNonZero("experimentalFeatures", experimentalFeatures);
    showInTray = flagNonZero("ShowInTray", showInTray);

    // Applying the flag rewrites the system's autostart entry on every load. If enabling fails,
    // the flag keeps the value just read.
    setRunAtStartup(runAtStartup);

    // Older settings always restart the first-start sequence at 1, whatever they store.
    firstStart = m_olderSettings ? 1 : dwordOr("FirstStart", firstStart);

    const LocaleFacts &locale = userLocale();
    // Margins are stored in ten-thousandths of an inch: 7500 reads as 0.75.
    marginLeft = rangeOr("PrintMarginLeft", locale.metric ? 7874 : 7500, 0, MaxMargin) / 10000.0;
    marginTop = rangeOr("PrintMarginTop", locale.metric ? 9842 : 10000, 0, MaxMargin) / 10000.0;
    marginRight = rangeOr("PrintMarginRight", locale.metric ? 7874 : 7500, 0, MaxMargin) / 10000.0;
    marginBottom = rangeOr("PrintMarginBottom", locale.metric ? 9842 : 10000, 0, MaxMargin) / 10000.0;

    // The default texts are fetched again on each load, and a stored header or footer replaces
    // them.
    defaultHeader = resourceString(1007);
    defaultFooter = resourceString(1008);
    header = stringOr("Header", defaultHeader);
    footer = stringOr("Footer", defaultFooter);

    printHeader = flagIsOne("PrintHeader", true);
    printFooter = flagIsOne("PrintFooter", true);
    roundLines = flagIsOne("RoundLines", false);
    roundResults = flagIsOne("RoundResults", true);
    showThousandSeparator = flagIsOne("ShowThousandSeparator", true);
    angularUnitDegree = flagIsOne("AngularUnitDegree", true);
    // Only these two values are kept; documentSettings treats 40303 as Indian grouping.
    digitGrouping = oneOf("DigitGrouping", 40302, {40302, 40303});
    paperBackgroundResId = oneOf("PaperBackgroundResId", 358, {355, 356, 357, 358});
    nextUpdateCheckTime = s.qword(k, QStringLiteral("NextUpdateCheckTime"))
                              .value_or(static_cast<std::uint64_t>(QDateTime::currentSecsSinceEpoch()) + OneWeek);
    decimals = rangeOr("Decimals", locale.fractionDigits, MinDecimals, MaxDecimals);
    feed = rangeOr("Feed", 10, MinFeed, MaxFeed);
    fontSize = rangeOr("FontSize", 120, MinFontSize, MaxFontSize);
    fontName = stringOr("FontName", QStringLiteral("Consolas"));
    lastStyle = oneOf("LastStyle", 0, {0, 1});
    lastMode = oneOf("LastMode", 0, {0, 1, 2});
    // This works like oneOf, written out: any value other than the four listed becomes 219.
    applicationLook = dwordOr("ApplicationLook", 219);
    if (applicationLook != 215 && applicationLook != 216 && applicationLook != 217 && applicationLook != 219) {
        applicationLook = 219;
    }
    textColorText = colourOr("TextColorText", 0);
    textColorPositiveNumber = colourOr("TextColorPositiveNumber", 0);
    textColorNegativeNumber = colourOr("TextColorNegativeNumber", rgbColor(238, 34, 34));
    textColorComment = colourOr("TextColorComment", rgbColor(108, 132, 158));
    textColorVariable = colourOr("TextColorVariable", rgbColor(8, 53, 98));
    textColorFunction = colourOr("TextColorFunction", rgbColor(15, 0, 0));
    textColorSymbols = colourOr("TextColorSymbols", 0);
    messageBoxesAtStartup = flagNonZero("MessageBoxes at Startup", messageBoxesAtStartup);
    documentsFolder = stringOr("DocumentsFolder", {});

    // A stored folder that is relative or cannot be made is replaced here by the default.
    ensureDocumentsFolder();
    language = oneOf("Language", 2048, {2048, 9, 7, 12, 16, 10, 22, 25});
    // Language 2048 means following the locale's interface language.
    effectiveLanguage = language == 2048 ? locale.uiLanguage : language;

    alwaysDefaultHeaderFooter = flagIsOne("AlwaysDefaultHeaderFooter", false);
    // "OnScreeKeySize" is the stored name; setOnScreenKeySize writes the same spelling, and the
    // two must stay alike.
    onScreenKeySize = oneOf("OnScreeKeySize", 41053, {41051, 41052, 41053, 41054});

    // The lists are emptied first so nothing survives from an earlier load. Skipping the workspace
    // leaves a single tab width of 1.
    tabGroups.clear();
    activeDocumentInTab.clear();
    tabWidths.clear();
    activeDocument.clear();
    if (skipWorkspace) {
        tabWidths.append(1);
    } else {
        loadWorkspace();
    }
    // This runs only for the current key, and only after loadWorkspace has read the workspace.
    if (!fromOldKey) {
        clearWorkspace();
    }

    shortcutMap.clear();
    const std::int32_t count = customButtonCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const auto code = s.dword(k, indexedName("CustomButtonShortcut%1", i));
        // A missing or zero code leaves that button without a shortcut, since the map was just
        // cleared.
        if (code && *code != 0) {
            setCustomButtonShortcut(i, static_cast<std::int32_t>(*code));
        }
    }

    childWindowDisplay = oneOf("ChildWindowDisplay", 1, {1, 2});
    npMemoryButtonColor = colourOr("NPMemoryButtonColor", rgbColor(197, 207, 216));
    npACButtonColor = colourOr("NPACButtonColor", rgbColor(188, 98, 45));
    npOperatorButtonColor = colourOr("NPOperatorButtonColor", rgbColor(197, 207, 216));
    npBackspaceButtonColor = colourOr("NPBackspaceButtonColor", rgbColor(108, 132, 158));
    npButtonColor = colourOr("NPButtonColor", rgbColor(251, 253, 252));
    npCustomButtonColor = colourOr("NPCustomButtonColor", rgbColor(251, 253, 252));
    variablesButtonColor = colourOr("VariablesButtonColor", rgbColor(213, 223, 232));
    variablesHighlightButtonColor = colourOr("VariablesHighlightButtonColor", rgbColor(0, 0, 160));
    hiddenNumPad = flagIsOne("HiddenNumPad", false);
    hiddenCustomButtons = flagIsOne("HiddenCustomButtons", false);
    hiddenVariables = flagIsOne("HiddenVariables", false);
    isNewFeatureCalled = flagIsOne("isNewFeatureCalled", true);
    csvByteOrderMark = flagNonZero("CsvByteOrderMark", true);

    // Recent files and the sync belong to the current key only. A failed sync is recorded only
    // when no earlier problem is known, so the first problem is kept.
    if (!fromOldKey) {
        loadRecentFiles();
        if (!s.sync() && m_storeProblem.kind == SettingsProblem::Kind::None) {
            m_storeProblem = s.problem();
            TALLIX_LOG("CConfig::load", s.lastError());
        }
    }
}

// Always writes the current key, so settings loaded from the old key are saved under the new one.
// It returns 1 whatever syncStore reports.
int CConfig::save()
{
    SettingsStore &s = store();
    const QString &k = SettingsKeys::Settings;
    // Values are cut to 32 bits: -1 is stored as 0xFFFFFFFF, and dwordOr's signed cast reads it
    // back as -1.
    auto dw = [&](const char *name, std::int64_t value) {
        s.setDword(k, QLatin1String(name), static_cast<std::uint32_t>(value));
    };
    auto flag = [&](const char *name, bool value) { s.setDword(k, QLatin1String(name), value ? 1 : 0); };
    // Margins are kept in ten-thousandths of an inch, the fraction cut off.
    auto margin = [&](const char *name, double inches) {
        // Truncation, not rounding: 0.78749 inches is stored as 7874.
        dw(name, static_cast<std::int64_t>(std::trunc(inches * 10000.0)));
    };

    dw("Version", SettingsVersion);
    version = SettingsVersion;
    margin("PrintMarginLeft", marginLeft);
    margin("PrintMarginTop", marginTop);
    margin("PrintMarginRight", marginRight);
    margin("PrintMarginBottom", marginBottom);
    flag("PrintHeader", printHeader);
    flag("PrintFooter", printFooter);
    // An empty header or footer is not written, so the one stored before is kept.
    if (!header.isEmpty()) {
        s.setString(k, QStringLiteral("Header"), header);
    }
    if (!footer.isEmpty()) {
        s.setString(k, QStringLiteral("Footer"), footer);
    }
    flag("RoundLines", roundLines);
    flag("RoundResults", roundResults);
    flag("ShowThousandSeparator", showThousandSeparator);
    flag("AngularUnitDegree", angularUnitDegree);
    dw("DigitGrouping", digitGrouping);
    dw("PaperBackgroundResId", paperBackgroundResId);
    flag("RunAtStartup", runAtStartup);
    flag("AlwaysOnTop", alwaysOnTop);
    flag("CheckForUpdates", checkForUpdates);
    s.setQword(k, QStringLiteral("NextUpdateCheckTime"), nextUpdateCheckTime);
    flag("ShowCompanyLogo", showCompanyLogo);
    flag("experimentalFeatures", experimentalFeatures);
    flag("ShowInTray", showInTray);
    if (!documentsFolder.isEmpty()) {
        s.setString(k, QStringLiteral("DocumentsFolder"), documentsFolder);
    }
    dw("Language", language);
    dw("Decimals", decimals);
    dw("Feed", feed);
    dw("FontSize", fontSize);
    if (!fontName.isEmpty()) {
        s.setString(k, QStringLiteral("FontName"), fontName);
    }
    dw("ApplicationLook", applicationLook);
    dw("TextColorText", textColorText);
    dw("TextColorPositiveNumber", textColorPositiveNumber);
    dw("TextColorNegativeNumber", textColorNegativeNumber);
    dw("TextColorComment", textColorComment);
    dw("TextColorVariable", textColorVariable);
    dw("TextColorFunction", textColorFunction);
    dw("TextColorSymbols", textColorSymbols);
    flag("loadDocuments", loadDocuments);
    flag("Save Always", saveAlways);
    flag("MessageBoxes at Startup", messageBoxesAtStartup);
    dw("LastStyle", lastStyle);
    dw("LastMode", lastMode);
    flag("Empty Scratchpad", emptyScratchpad);
    dw("FirstStart", firstStart);
    flag("isNewFeatureCalled", isNewFeatureCalled);
    dw("NPMemoryButtonColor", npMemoryButtonColor);
    dw("NPACButtonColor", npACButtonColor);
    dw("NPOperatorButtonColor", npOperatorButtonColor);
    dw("NPBackspaceButtonColor", npBackspaceButtonColor);
    dw("NPButtonColor", npButtonColor);
    dw("NPCustomButtonColor", npCustomButtonColor);
    dw("VariablesButtonColor", variablesButtonColor);
    dw("VariablesHighlightButtonColor", variablesHighlightButtonColor);
    flag("CsvByteOrderMark", csvByteOrderMark);
    // Recent files are written before the single sync, so both reach storage together.
    saveRecentFiles();
    syncStore();
    return 1;
}

void CConfig::reloadHeaderFooter()
{
    SettingsStore &s = store();
    defaultHeader = resourceString(1007);
    defaultFooter = resourceString(1008);
    // This reads the key last loaded, and, as in load, only a stored 1 turns printing on.
    header = s.string(m_key, QStringLiteral("Header")).value_or(defaultHeader);
    footer = s.string(m_key, QStringLiteral("Footer")).value_or(defaultFooter);
    printHeader = s.dword(m_key, QStringLiteral("PrintHeader")).value_or(1) == 1;
    printFooter = s.dword(m_key, QStringLiteral("PrintFooter")).value_or(1) == 1;
}

QString CConfig::documentsFolderPath()
{
    // The check runs on every request, so a folder deleted since loading is made again or
    // replaced.
    ensureDocumentsFolder();
    return documentsFolder;
}

bool CConfig::ensureDocumentsFolder()
{
    // A chosen folder may be created one level deep; one that cannot be, or that is not named in full
    // (it would be made where the program started), is replaced by the default.
    if (!documentsFolder.isEmpty() && QDir::isAbsolutePath(documentsFolder)) {
        const QFileInfo info(documentsFolder);
        // mkdir makes only the last level, so the parent must already exist.
        if (info.isDir() || (!info.exists() && QDir().mkdir(documentsFolder))) {
            return true;
        }
    }
    const QString documents = Paths::documentsFolder();
    // When no Documents folder is known, documentsFolder is left as it was and false is returned.
    if (documents.isEmpty()) {
        return false;
    }
    documentsFolder = QDir(documents).filePath(QStringLiteral("Tallix"));
    // A new account may have no Documents folder yet: the default is created with its parent.
    return QFileInfo(documentsFolder).isDir() || QDir().mkpath(documentsFolder);
}

void CConfig::setRunAtStartup(bool on)
{
    // Disabling always clears the flag; enabling sets it only once the autostart entry is written.
    if (!on) {
        Autostart::disable();
        runAtStartup = false;
        return;
    }
    const QString executable =
        QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QStringLiteral("tallix");
    QString error;
    if (Autostart::enable(executable, &error)) {
        runAtStartup = true;
    } else {
        TALLIX_LOG("CConfig::setRunAtStartup", QStringLiteral("Could not write the autostart entry: %1").arg(error));
    }
}

DocumentSettings CConfig::documentSettings() const
{
    DocumentSettings d;
    d.decimalSeparator = userDecimalSeparator();
    d.thousandsSeparator = userThousandsSeparator();
    d.angleInDegrees = angularUnitDegree;
    d.indianGrouping = digitGrouping == 40303;
    d.decimals = decimals;
    d.feed = feed;
    d.roundLines = roundLines;
    d.roundResults = roundResults;
    d.showThousandsSeparator = showThousandSeparator;
    // Values other than 1 and 2 fall back to the calculator mode: lastMode 0 gives Calculator.
    d.mode = lastMode == 1 ? TextMode::TextEditor : lastMode == 2 ? TextMode::DesktopCalculator : TextMode::Calculator;
    d.style = lastStyle == 1 ? InputStyle::FixedDecimals : InputStyle::Standard;
    return d;
}

char16_t CConfig::userDecimalSeparator()
{
    // Read from the locale on each call, never stored in the settings.
    return userLocale().decimalSeparator;
}

char16_t CConfig::userThousandsSeparator()
{
    return userLocale().thousandsSeparator;
}

// Values written at once.

void CConfig::setOnScreenKeySize(std::int32_t size)
{
    onScreenKeySize = size;
    // Written and synced at once rather than waiting for save.
    store().setDword(SettingsKeys::Settings, QStringLiteral("OnScreeKeySize"), static_cast<std::uint32_t>(size));
    syncStore();
}

void CConfig::setChildWindowDisplay(std::int32_t display)
{
    childWindowDisplay = display;
    store().setDword(SettingsKeys::Settings, QStringLiteral("ChildWindowDisplay"), static_cast<std::uint32_t>(display));
    syncStore();
}

void CConfig::writeHiddenFlag(const QString &name, bool hidden)
{
    // Only the store is written; the member flags are not changed here and are read back by load.
    store().setDword(SettingsKeys::Settings, name, hidden ? 1 : 0);
    syncStore();
}

namespace CUtil {

namespace {

QString &scratchpadCopy()
{
    // Empty until useScratchpadCopy picks a copy for this process; afterwards the copy's name.
    static QString copy;
    return copy;
}

QString sharedScratchpadFilename()
{
    // Worked out once per process; the folder is a fixed subfolder of the application data folder
    // and is created when missing.
    static QString name;
    if (name.isEmpty()) {
        const QString folder =
            QDir(Paths::applicationDataFolder()).filePath(QStringLiteral("velmonte Software GmbH/Tallix"));
        if (!QFileInfo(folder).isDir()) {
            TALLIX_LOG("CUtil::scratchpadFilename", folder + QStringLiteral("does not exist. Creating Directory"));
            QDir().mkpath(folder);
        }
        name = QDir(folder).filePath(QStringLiteral("Scratchpad.tlx"));
        TALLIX_LOG("CUtil::scratchpadFilename", name);
    }
    return name;
}

} // namespace

QString scratchpadFilename()
{
    // Once a copy has been taken, it takes the place of the shared scratchpad.
    return scratchpadCopy().isEmpty() ? sharedScratchpadFilename() : scratchpadCopy();
}

QString useScratchpadCopy()
{
    if (!scratchpadCopy().isEmpty()) {
        // A second call returns the same copy instead of making another.
        return scratchpadCopy();
    }
    const QString shared = sharedScratchpadFilename();
    QByteArray text;
    // An unreadable shared scratchpad leaves the text empty, so the copy starts empty.
    if (QFile original(shared); original.open(QIODevice::ReadOnly)) {
        text = original.readAll();
    }
    // Taken by creating it: two windows that look for a free name at once never get the same one.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString name = CTallixDoc::conflictedCopyName(shared);
        QFile copy(name);
        // NewOnly fails when the name already exists, so the next attempt asks conflictedCopyName
        // for a name again.
        if (copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const bool written = copy.write(text) == text.size();
            copy.close();
            if (!written) {
                // A copy written only in part is removed, and the shared name stays in use.
                QFile::remove(name);
                return {};
            }
            scratchpadCopy() = name;
            TALLIX_LOG("CUtil::useScratchpadCopy", name);
            return name;
        }
        if (!QFileInfo::exists(name)) {
            return {}; // the folder cannot be written
        }
    }
    return {};
}

} // namespace CUtil

} // namespace tallix
