// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The workspace (documents and tab groups of the last session), the recent files and the settings of
// the previous major version.
#include "session/config.h"

#include "platform/paths.h"
#include "platform/settingsstore.h"
#include "session/log.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tallix {

namespace {

// Builds the value name of one document slot. Documents count from 0 and tab groups from 1, so the
// first document of the second group is "Document 0 in Tab 2"; loading, saving and clearing all
// use this pattern.
QString workspaceDocumentName(std::int32_t d, std::int32_t g)
{
    return QStringLiteral("Document %1 in Tab %2").arg(d).arg(g);
}

} // namespace

// Workspace.

void CConfig::loadWorkspace()
{
    SettingsStore &s = store();
    const QString &k = m_key;
    for (std::int32_t g = 1; g <= MaxTabGroups; ++g) {
        QStringList documents;
        // Reads documents 0, 1, 2 and so on until the first missing number, so a gap ends the
        // group.
        for (std::int32_t d = 0;; ++d) {
            const auto name = s.string(k, workspaceDocumentName(d, g));
            if (!name) {
                break;
            }
            documents.append(*name);
        }
        // The three lists grow together with one entry per group, so index g-1 of tabGroups,
        // activeDocumentInTab and tabWidths describes the same group.
        tabGroups.append(documents);
        activeDocumentInTab.append(s.string(k, QStringLiteral("Active Document in Tab %1").arg(g))
                                       .value_or(QStringLiteral("Unsaved new Document")));
        // A missing width reads as 0, and a stored width above MaxTabWidth is clamped to it before
        // the cast.
        const std::uint32_t width = s.dword(k, QStringLiteral("Tabwidth %1").arg(g)).value_or(0);
        tabWidths.append(static_cast<std::int32_t>(std::min<std::uint32_t>(width, MaxTabWidth)));
        // Group 1 is always read. A further group is read only when its document 0 exists, so the
        // loop stops at the first group without documents or at MaxTabGroups.
        if (!s.string(k, workspaceDocumentName(0, g + 1))) {
            break;
        }
    }
    activeDocument = s.string(k, QStringLiteral("Active Document")).value_or(QString());
}

bool CConfig::saveWorkspace(const QList<WorkspaceGroup> &groups, const QString &active)
{
    // When documents are not restored, nothing is written and the call still reports success.
    if (!loadDocuments) {
        return true;
    }
    SettingsStore &s = store();
    const QString &k = SettingsKeys::Settings;
    if (!active.isEmpty()) {
        s.setString(k, QStringLiteral("Active Document"), active);
    }
    // Groups are numbered from 1 in list order, which matches what loadWorkspace reads back.
    // Values with higher numbers from earlier sessions are not removed here.
    std::int32_t g = 1;
    for (const WorkspaceGroup &group : groups) {
        s.setDword(k, QStringLiteral("Tabwidth %1").arg(g), static_cast<std::uint32_t>(group.width));
        for (std::int32_t i = 0; i < group.documents.size(); ++i) {
            s.setString(k, workspaceDocumentName(i, g), group.documents[i]);
            // An activeIndex outside the document range writes no active name for this group.
            if (i == group.activeIndex) {
                s.setString(k, QStringLiteral("Active Document in Tab %1").arg(g), group.documents[i]);
            }
        }
        ++g;
    }
    syncStore();
    return true;
}

void CConfig::clearWorkspace()
{
    SettingsStore &s = store();
    const QString &k = SettingsKeys::Settings;
    for (const QString &name : s.valueNames(k)) {
        // Removes values whose names start with one of the three workspace prefixes. Names longer
        // than 259 characters are left in place.
        if (name.size() <= 259 &&
            (name.startsWith(QLatin1String("Active Document")) || name.startsWith(QLatin1String("Document ")) ||
             name.startsWith(QLatin1String("Tabwidth")))) {
            s.removeValue(k, name);
        }
    }
    s.sync(); // at the start: load() reports a store that cannot be written
}

// The previous major version.

bool CConfig::hasUnimportedOldSettings()
{
    SettingsStore &s = store();
    // True only while the import question is not recorded as shown (a missing value counts as not
    // shown) and the old settings key exists.
    return s.dword(SettingsKeys::Settings, QStringLiteral("ImportSettingsDlgShown")).value_or(0) == 0 &&
           s.keyExists(SettingsKeys::OldSettings);
}

void CConfig::importOldVersionSettings()
{
    // A second configuration reads the old settings from the folder of the current store file. Its
    // loaded fields are then copied into this object.
    CConfig old;
    old.m_store = std::make_unique<SettingsStore>(QFileInfo(store().filePath()).absolutePath());
    old.load(true, true);

    marginLeft = old.marginLeft;
    marginTop = old.marginTop;
    marginRight = old.marginRight;
    marginBottom = old.marginBottom;
    header = old.header;
    footer = old.footer;
    printHeader = old.printHeader;
    printFooter = old.printFooter;
    roundLines = old.roundLines;
    roundResults = old.roundResults;
    showThousandSeparator = old.showThousandSeparator;
    digitGrouping = old.digitGrouping;
    paperBackgroundResId = old.paperBackgroundResId;
    decimals = old.decimals;
    feed = old.feed;
    fontSize = old.fontSize;
    fontName = old.fontName;
    textColorText = old.textColorText;
    textColorPositiveNumber = old.textColorPositiveNumber;
    textColorNegativeNumber = old.textColorNegativeNumber;
    textColorComment = old.textColorComment;
    textColorVariable = old.textColorVariable;
    textColorFunction = old.textColorFunction;
    textColorSymbols = old.textColorSymbols;
    runAtStartup = old.runAtStartup;
    alwaysOnTop = old.alwaysOnTop;
    documentsFolder = old.documentsFolder;
    alwaysDefaultHeaderFooter = old.alwaysDefaultHeaderFooter;
    // The angular unit is not taken over from the old settings; it is always set to false.
    angularUnitDegree = false;

    SettingsStore &s = store();
    // A missing count reads as 0, so no buttons are copied; a larger count is clamped to
    // MaxCustomButtons.
    const std::int32_t count = static_cast<std::int32_t>(std::min<std::uint32_t>(
        s.dword(SettingsKeys::OldSettings, QStringLiteral("CustomButtonCount")).value_or(0), MaxCustomButtons));
    setCustomButtonCount(count);
    for (std::int32_t i = 0; i < count; ++i) {
        const QString &o = SettingsKeys::OldSettings;
        const QString &n = SettingsKeys::Settings;
        // Each button is copied from the old key to the new one in the same store. Missing old
        // values become "Button", "Hint", "Text" or 1.
        s.setString(n, indexedName("CustomButtonCaption%1", i),
                    s.string(o, indexedName("CustomButtonCaption%1", i)).value_or(QStringLiteral("Button")));
        s.setString(n, indexedName("CustomButtonHint%1", i),
                    s.string(o, indexedName("CustomButtonHint%1", i)).value_or(QStringLiteral("Hint")));
        s.setString(n, indexedName("CustomButtonText%1", i),
                    s.string(o, indexedName("CustomButtonText%1", i)).value_or(QStringLiteral("Text")));
        s.setDword(n, indexedName("CustomButtonEnter%1", i),
                   s.dword(o, indexedName("CustomButtonEnter%1", i)).value_or(1));
    }
    syncStore();

    const QString oldScratchpad =
        QDir(Paths::applicationDataFolder()).filePath(QStringLiteral("QRB Software GmbH/Tallix/scratchpad.tlx"));
    if (QFileInfo::exists(oldScratchpad)) {
        TALLIX_LOG("CConfig::importOldVersionSettings",
                   QStringLiteral("Found old scratchpad File: %1").arg(oldScratchpad));
        const QString target = CUtil::scratchpadFilename();
        QFile source(oldScratchpad);
        QFile destination(target);
        // The target is opened and truncated only after the source has opened. If either open
        // fails, nothing is written and no copy is logged.
        if (source.open(QIODevice::ReadOnly) && destination.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            destination.write(source.readAll());
            destination.close();
            TALLIX_LOG("CConfig::importOldVersionSettings",
                       QStringLiteral("Copied old scratchpad File to %1").arg(target));
        }
    }
}

// Recent files.

void CConfig::loadRecentFiles()
{
    // File1 to File8 are read in order and missing or empty entries are skipped. For example,
    // File1 and File3 alone give a list of two.
    m_recentFiles.clear();
    for (int i = 1; i <= 8; ++i) {
        const auto path = store().string(SettingsKeys::RecentFiles, QStringLiteral("File%1").arg(i));
        if (path && !path->isEmpty()) {
            m_recentFiles.append(*path);
        }
    }
}

void CConfig::saveRecentFiles()
{
    SettingsStore &s = store();
    // The whole key is dropped first so that no stale numbers survive: a list shrunk from 5 to 3
    // would otherwise keep File4 and File5.
    s.removeKey(SettingsKeys::RecentFiles);
    for (int i = 0; i < m_recentFiles.size(); ++i) {
        s.setString(SettingsKeys::RecentFiles, QStringLiteral("File%1").arg(i + 1), m_recentFiles[i]);
    }
}

void CConfig::addRecentFile(const QString &path)
{
    // Removing and then prepending moves a reopened file to the front instead of listing it twice.
    // Trimming from the end then drops the oldest entries beyond 8.
    removeRecentFile(path);
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > 8) {
        m_recentFiles.removeLast();
    }
}

void CConfig::removeRecentFile(const QString &path)
{
    // Matching is by exact, case-sensitive string, so two spellings of one file stay as two
    // entries.
    m_recentFiles.removeIf([&](const QString &p) { return p.compare(path, Qt::CaseSensitive) == 0; });
}

} // namespace tallix
