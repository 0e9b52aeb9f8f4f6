// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The custom buttons as the settings keep them.
#include "session/config.h"

#include "platform/settingsstore.h"
#include "resources/strings.h"

#include <algorithm>

namespace tallix {

namespace {

// Custom button texts are stored with '.' and ',' whatever the user's separators; the detour through
// placeholders keeps a locale with the two the other way round from swapping them twice.
QString fromCanonical(QString text)
{
    // Stored texts use '.' as the decimal and ',' as the thousands separator. For a locale with
    // ',' and '.' the other way round, "1,234.5" becomes "1<QRBDS>234.5", then
    // "1<QRBDS>234<QRBTS>5", then "1.234,5". Replacing '.' and ',' directly would give "1.234.5".
    text.replace(u'.', QStringLiteral("<QRBDS>"));
    text.replace(u',', QStringLiteral("<QRBTS>"));
    text.replace(QStringLiteral("<QRBDS>"), QString(QChar(CConfig::userDecimalSeparator())));
    text.replace(QStringLiteral("<QRBTS>"), QString(QChar(CConfig::userThousandsSeparator())));
    return text;
}

QString toCanonical(QString text)
{
    // This runs the same detour in the other direction. With ',' as the decimal and '.' as the
    // thousands separator, "1.234,5" is stored as "1,234.5".
    text.replace(QChar(CConfig::userDecimalSeparator()), QStringLiteral("<QRBDS>"));
    text.replace(QChar(CConfig::userThousandsSeparator()), QStringLiteral("<QRBTS>"));
    text.replace(QStringLiteral("<QRBDS>"), QStringLiteral("."));
    text.replace(QStringLiteral("<QRBTS>"), QStringLiteral(","));
    return text;
}

} // namespace

std::int32_t CConfig::customButtonCount() const
{
    // Without an open store, or with no stored value, the count is 0.
    const std::uint32_t stored =
        m_store ? m_store->dword(SettingsKeys::Settings, QStringLiteral("CustomButtonCount")).value_or(0) : 0;
    // A count beyond the limit (a negative one reads as a huge number) is the limit.
    return static_cast<std::int32_t>(std::min<std::uint32_t>(stored, MaxCustomButtons));
}

void CConfig::setCustomButtonCount(std::int32_t count)
{
    SettingsStore &s = store();
    const QString &k = SettingsKeys::Settings;
    // The removed values are those at index `count`, the first slot past the new last button. For
    // example, a count of 3 keeps buttons 0 to 2 and clears button 3's values.
    s.setDword(k, QStringLiteral("CustomButtonCount"), static_cast<std::uint32_t>(count));
    // Shrinking by one removes the values of the button that fell off the end.
    s.removeValue(k, indexedName("CustomButtonCaption%1", count));
    s.removeValue(k, indexedName("CustomButtonHint%1", count));
    s.removeValue(k, indexedName("CustomButtonText%1", count));
    s.removeValue(k, indexedName("CustomButtonEnter%1", count));
    s.removeValue(k, indexedName("CustomButtonShortcut%1", count));
    // This also writes out any caption, hint, text or enter values that earlier setters left
    // pending, since those setters do not sync.
    syncStore();
}

void CConfig::ensureDefaultCustomButtons()
{
    const std::int32_t count = customButtonCount();
    // A count of 0 fills both slots and a count of 1 fills only slot 1. Existing buttons keep
    // their values.
    if (count < 1) {
        setCustomButtonCaption(0, resourceString(1023));
        setCustomButtonHint(0, resourceString(1024));
        // The resource text is written as stored text, so it is not converted from the user's
        // separators.
        store().setString(SettingsKeys::Settings, QStringLiteral("CustomButtonText0"), resourceString(1025));
        setCustomButtonEnter(0, true);
    }
    if (count < 2) {
        setCustomButtonCaption(1, resourceString(1026));
        setCustomButtonHint(1, resourceString(1027));
        store().setString(SettingsKeys::Settings, QStringLiteral("CustomButtonText1"), resourceString(1028));
        setCustomButtonEnter(1, true);
    }
    setCustomButtonCount(2);
}

QString CConfig::customButtonCaption(std::int32_t index) const
{
    // The fallback is "Button" both when the store is not open and when the value is missing.
    return m_store ? m_store->string(SettingsKeys::Settings, indexedName("CustomButtonCaption%1", index))
                         .value_or(QStringLiteral("Button"))
                   : QStringLiteral("Button");
}

void CConfig::setCustomButtonCaption(std::int32_t index, const QString &caption)
{
    // These setters only change the store. The change reaches disk at the next syncStore, for
    // example through setCustomButtonCount or setCustomButtonShortcut.
    store().setString(SettingsKeys::Settings, indexedName("CustomButtonCaption%1", index), caption);
}

QString CConfig::customButtonHint(std::int32_t index) const
{
    return m_store ? m_store->string(SettingsKeys::Settings, indexedName("CustomButtonHint%1", index))
                         .value_or(QStringLiteral("Hint"))
                   : QStringLiteral("Hint");
}

void CConfig::setCustomButtonHint(std::int32_t index, const QString &hint)
{
    store().setString(SettingsKeys::Settings, indexedName("CustomButtonHint%1", index), hint);
}

QString CConfig::customButtonText(std::int32_t index) const
{
    return fromCanonical(customButtonStoredText(index));
}

QString CConfig::customButtonStoredText(std::int32_t index) const
{
    return m_store ? m_store->string(SettingsKeys::Settings, indexedName("CustomButtonText%1", index))
                         .value_or(QStringLiteral("Text"))
                   : QStringLiteral("Text");
}

void CConfig::setCustomButtonStoredText(std::int32_t index, const QString &text)
{
    store().setString(SettingsKeys::Settings, indexedName("CustomButtonText%1", index), text);
}

void CConfig::setCustomButtonText(std::int32_t index, const QString &text)
{
    store().setString(SettingsKeys::Settings, indexedName("CustomButtonText%1", index), toCanonical(text));
}

bool CConfig::customButtonEnter(std::int32_t index) const
{
    // This is true when there is no store or no stored value (the default is 1), or when the
    // stored value is 1. Any other stored value reads as false.
    return !m_store ||
           m_store->dword(SettingsKeys::Settings, indexedName("CustomButtonEnter%1", index)).value_or(1) == 1;
}

void CConfig::setCustomButtonEnter(std::int32_t index, bool enter)
{
    store().setDword(SettingsKeys::Settings, indexedName("CustomButtonEnter%1", index), enter ? 1 : 0);
}

void CConfig::setCustomButtonShortcut(std::int32_t index, std::int32_t code)
{
    SettingsStore &s = store();
    // For example, if code 65 is held by button 3 and is now given to button 5,
    // CustomButtonShortcut3 is removed, CustomButtonShortcut5 is set to 65, and the map maps 65 to
    // 5.
    const auto held = shortcutMap.find(code);
    if (held != shortcutMap.end()) {
        // If a map entry for code 0 exists, the method returns before syncing.
        if (code == 0) {
            return;
        }
        s.removeValue(SettingsKeys::Settings, indexedName("CustomButtonShortcut%1", held->second));
        shortcutMap.erase(held);
    }
    if (code != 0) {
        // The button's previous code stays in the map and the store, which is why the dialog calls
        // clearCustomButtonShortcut first.
        s.setDword(SettingsKeys::Settings, indexedName("CustomButtonShortcut%1", index),
                   static_cast<std::uint32_t>(code));
        shortcutMap[code] = index;
    }
    syncStore();
}

void CConfig::clearCustomButtonShortcut(std::int32_t index)
{
    // Only the first entry for this button is erased. The loop must break at once because erase
    // invalidates `it`.
    for (auto it = shortcutMap.begin(); it != shortcutMap.end(); ++it) {
        if (it->second == index) {
            shortcutMap.erase(it);
            break;
        }
    }
    // This is not synced here; it is written with the next syncStore.
    store().removeValue(SettingsKeys::Settings, indexedName("CustomButtonShortcut%1", index));
}

std::int32_t CConfig::shortcutOfButton(std::int32_t index) const
{
    // The map is keyed by code, so finding a button's code needs a linear scan. The result is 0
    // when the button has none.
    for (const auto &[code, button] : shortcutMap) {
        if (button == index) {
            return code;
        }
    }
    return 0;
}

std::int32_t CConfig::buttonOfShortcut(std::int32_t code) const
{
    const auto it = shortcutMap.find(code);
    return it == shortcutMap.end() ? -1 : it->second;
}

} // namespace tallix
