// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/tapedocument.h"
#include "platform/settingsstore.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>

namespace tallix {

class SettingsStore;

/// A colour as the settings keep it: 0x00BBGGRR.
using Colorref = std::uint32_t;
constexpr Colorref rgbColor(int r, int g, int b)
{
    return static_cast<Colorref>(r) | (static_cast<Colorref>(g) << 8) | (static_cast<Colorref>(b) << 16);
}
inline QColor toQColor(Colorref c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}
inline Colorref fromQColor(const QColor &c)
{
    return rgbColor(c.red(), c.green(), c.blue());
}

/// The document names the workspace uses besides full paths.
inline const QString ScratchpadName = QStringLiteral("SCRATCHPAD");
inline const QString TutorialName = QStringLiteral("TUTORIAL");

/// Where the settings live in the store.
namespace SettingsKeys {
inline const QString Application = QStringLiteral("Software\\velmonte Software GmbH\\velmonte Tallix");
inline const QString Settings = Application + QStringLiteral("\\Settings");
inline const QString Workspace = Application + QStringLiteral("\\BCGWorkspace");
inline const QString RecentFiles = Application + QStringLiteral("\\Recent File List");
inline const QString OldSettings = QStringLiteral("Software\\QRB Software GmbH\\QRB Tallix\\Settings");
} // namespace SettingsKeys

/// Every user setting, in memory. Every window reads and changes these directly; CConfig loads and
/// saves them. Colours are 0x00BBGGRR, margins are inches.
struct ConfigValues {
    QString documentsFolder; // empty: the user's Documents folder followed by "Tallix"
    QString header;
    QString footer;
    QString defaultHeader; // the built-in header and footer of the interface language
    QString defaultFooter;
    bool printHeader = true;
    bool printFooter = true;
    std::int32_t effectiveLanguage = 9; // the primary language id in use (9 English, 7 German, ...)
    std::int32_t language = 2048;       // 2048 follows the system
    std::int32_t decimals = 2;
    std::int32_t feed = 10;
    std::int32_t fontSize = 120; // tenths of a point
    QString fontName = QStringLiteral("Consolas");
    std::int32_t digitGrouping = 40302; // 40302 by three, 40303 Indian
    bool roundLines = false;
    bool roundResults = true;
    bool showThousandSeparator = true;
    bool angularUnitDegree = true;
    std::int32_t paperBackgroundResId = 358; // 355 gray, 356 yellow, 357 white, 358 none
    Colorref textColorText = 0;
    Colorref textColorPositiveNumber = 0;
    Colorref textColorNegativeNumber = rgbColor(238, 34, 34);
    Colorref textColorComment = rgbColor(108, 132, 158);
    Colorref textColorVariable = rgbColor(8, 53, 98);
    Colorref textColorFunction = rgbColor(15, 0, 0);
    Colorref textColorSymbols = 0;
    std::uint64_t nextUpdateCheckTime = 0; // seconds since 1970-01-01 UTC
    std::int32_t applicationLook = 219;    // 215 blue, 216 black, 217 silver, 219 standard
    // Whether this build checks for updates itself: it was built with an update host and the key its
    // installers are signed with. Builds without them (every distribution's package) leave updates
    // to the system's package manager and request nothing. Not stored.
    bool updateCheckBuiltIn = false;
    QString updateHost;
    QString updatePathTemplate = QStringLiteral("/pad/tallix-pc-%d.pad.xml");
    QString makerWebAddress;
    bool alwaysDefaultHeaderFooter = false;
    std::int32_t firstStart = 1;
    // Workspace, as read at start: per tab group its documents, active document and width.
    QList<QStringList> tabGroups;
    QStringList activeDocumentInTab;
    QString activeDocument;
    QList<std::int32_t> tabWidths;
    bool runAtStartup = false;
    bool checkForUpdates = false; // on by default where the build checks for updates itself
    bool emptyScratchpad = false;
    bool loadDocuments = false;
    bool saveAlways = false;
    bool showCompanyLogo = true;
    bool experimentalFeatures = false;
    bool showInTray = false;
    bool messageBoxesAtStartup = false;
    Colorref npMemoryButtonColor = rgbColor(197, 207, 216);
    Colorref npACButtonColor = rgbColor(188, 98, 45);
    Colorref npOperatorButtonColor = rgbColor(197, 207, 216);
    Colorref npBackspaceButtonColor = rgbColor(108, 132, 158);
    Colorref npButtonColor = rgbColor(251, 253, 252);
    Colorref npCustomButtonColor = rgbColor(251, 253, 252);
    Colorref variablesButtonColor = rgbColor(213, 223, 232);
    Colorref variablesHighlightButtonColor = rgbColor(0, 0, 160);
    bool isNewFeatureCalled = true;
    bool alwaysOnTop = false;
    bool deskCalc = false; // started with "deskcalc": the desktop calculator mode is offered
    std::uint32_t version = 0;
    double marginLeft = 0.75;
    double marginTop = 1.0;
    double marginRight = 0.75;
    double marginBottom = 1.0;
    std::int32_t lastStyle = 0; // 0 standard, 1 fixed decimals
    std::int32_t lastMode = 0;  // 0 calculator, 1 text editor, 2 desktop calculator
    std::int32_t onScreenKeySize = 41053;
    bool hiddenNumPad = false;
    bool hiddenCustomButtons = false;
    bool hiddenVariables = false;
    std::int32_t childWindowDisplay = 1;              // 1 single column, 2 separate columns
    std::map<std::int32_t, std::int32_t> shortcutMap; // custom button shortcut code -> button index
    bool csvByteOrderMark = true;                     // CSV exports start with the UTF-8 byte order mark
};

/// One tab group of the main window as the workspace stores it.
struct WorkspaceGroup {
    std::int32_t width = 0;
    QStringList documents; // names: a full path, ScratchpadName or TutorialName
    std::int32_t activeIndex = -1;
};

/// The application's settings: loaded from the settings store at start, most written back at exit,
/// a few at once. Also the custom buttons, the workspace and the import of the previous version's
/// settings, the documents folder and the scratchpad file.
class CConfig : public ConfigValues
{
public:
    /// The settings version this program writes as "Version".
    static constexpr std::uint32_t SettingsVersion = 6000700;

    /// Defaults from the table and the locale; opens no store.
    CConfig();
    ~CConfig();
    CConfig(const CConfig &) = delete;
    CConfig &operator=(const CConfig &) = delete;

    /// Reads every setting from the store in `folder` (default: the configuration folder). With
    /// skipWorkspace the workspace is not read; with fromOldKey the previous version's key is read.
    void load(bool skipWorkspace = false, bool fromOldKey = false, const QString &folder = {});
    /// Writes the values saved at exit; 1.
    int save();
    /// Reads the header and footer settings again with the defaults of the current interface language.
    void reloadHeaderFooter();

    /// The limits of the values read (a value outside is taken as the nearest limit): decimals and
    /// indentation as the ribbon offers them, the tape font from 8 to 24 points, margins up to 10 inches,
    /// at most 100 custom buttons and 3 tab groups.
    static constexpr std::int32_t MinDecimals = 0;
    static constexpr std::int32_t MaxDecimals = 8;
    static constexpr std::int32_t MinFeed = 6;
    static constexpr std::int32_t MaxFeed = 16;
    static constexpr std::int32_t MinFontSize = 80; // tenths of a point
    static constexpr std::int32_t MaxFontSize = 240;
    static constexpr std::int32_t MaxMargin = 100000; // ten-thousandths of an inch
    static constexpr std::int32_t MaxCustomButtons = 100;
    static constexpr std::int32_t MaxTabGroups = 3;
    static constexpr std::int32_t MaxTabWidth = 100000; // pixels

    /// The store, open from load() until destruction (a store of its own before that).
    SettingsStore &store();
    /// Writes the store's pending changes; when it cannot, logs it and warns the user once a session.
    bool syncStore();
    /// Messages about the store for the user (damaged file moved aside, damaged lines left out, cannot
    /// be written); empty when all is well.
    QString storeProblem() const;
    /// The settings were older than this program when loaded.
    bool olderSettings() const { return m_olderSettings; }

    /// Runs ensureDocumentsFolder and returns the folder.
    QString documentsFolderPath();
    /// Makes sure the documents folder exists, falling back to Documents/Tallix; false when it cannot.
    bool ensureDocumentsFolder();
    /// Writes or removes the autostart entry; RunAtStartup follows what succeeded.
    void setRunAtStartup(bool on);

    /// The calculation settings new documents take, with the locale's separators.
    DocumentSettings documentSettings() const;

    // Custom buttons.
    std::int32_t customButtonCount() const;
    void setCustomButtonCount(std::int32_t count);
    void ensureDefaultCustomButtons();
    QString customButtonCaption(std::int32_t index) const;
    void setCustomButtonCaption(std::int32_t index, const QString &caption);
    QString customButtonHint(std::int32_t index) const;
    void setCustomButtonHint(std::int32_t index, const QString &hint);
    /// The text in the user's separators (stored with '.' and ',').
    QString customButtonText(std::int32_t index) const;
    void setCustomButtonText(std::int32_t index, const QString &text);
    /// The text as stored, with '.' and ',' (what a button types through the view's key mapping).
    QString customButtonStoredText(std::int32_t index) const;
    void setCustomButtonStoredText(std::int32_t index, const QString &text);
    bool customButtonEnter(std::int32_t index) const;
    void setCustomButtonEnter(std::int32_t index, bool enter);
    /// Gives button `index` the shortcut code, taking it from the button that held it; 0 clears nothing.
    void setCustomButtonShortcut(std::int32_t index, std::int32_t code);
    /// Removes the button's stored shortcut (before a new one is set from the button dialog).
    void clearCustomButtonShortcut(std::int32_t index);
    std::int32_t shortcutOfButton(std::int32_t index) const;
    /// The button that holds a shortcut code, -1 when none.
    std::int32_t buttonOfShortcut(std::int32_t code) const;

    // Workspace.
    void loadWorkspace();
    /// Writes the workspace when "loadDocuments" is on; true.
    bool saveWorkspace(const QList<WorkspaceGroup> &groups, const QString &activeDocument);
    void clearWorkspace();

    // The previous major version.
    bool hasUnimportedOldSettings();
    void importOldVersionSettings();

    // Values written at once.
    void setOnScreenKeySize(std::int32_t size);
    void setChildWindowDisplay(std::int32_t display);
    /// "HiddenNumPad", "HiddenCustomButtons" or "HiddenVariables".
    void writeHiddenFlag(const QString &name, bool hidden);

    /// The recent-file list (8 entries, newest first).
    QStringList recentFiles() const { return m_recentFiles; }
    void addRecentFile(const QString &path);
    void removeRecentFile(const QString &path);

    /// The two separator characters of the user's locale (custom button texts, new documents).
    static char16_t userDecimalSeparator();
    static char16_t userThousandsSeparator();

private:
    /// A value name with a number in it ("CustomButtonText%1").
    static QString indexedName(const char *pattern, std::int32_t i);
    void openStore(const QString &folder);
    void loadRecentFiles();
    void saveRecentFiles();

    std::unique_ptr<SettingsStore> m_store;
    QString m_key = SettingsKeys::Settings;
    SettingsProblem m_storeProblem;
    bool m_writeProblemShown = false;
    QStringList m_recentFiles;
    bool m_olderSettings = false;
};

namespace CUtil {
/// The path of the scratchpad file this program reads and writes; its folder is created when missing.
QString scratchpadFilename();
/// Another window of the program owns the scratchpad: from now on this one keeps its scratchpad in a
/// conflicted copy beside it ("Scratchpad (Conflicted Copy).tlx", then "-1", "-2", ...), which starts
/// as a copy of the shared one and is never taken by another process. Returns the copy's path; empty
/// (and the shared file stays in use) when no copy could be made.
QString useScratchpadCopy();
} // namespace CUtil

/// The application's one settings object (created by the application; tests create their own).
CConfig &config();
/// Makes `c` the object config() returns (null to forget it).
void setConfig(CConfig *c);

} // namespace tallix
