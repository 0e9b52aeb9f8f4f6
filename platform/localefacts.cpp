// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/localefacts.h"

#include <climits>
#include <clocale>
#include <optional>

namespace tallix {

namespace {

// Keeps a separator only when the locale gives exactly one UTF-16 unit; an empty or longer text
// yields the fallback, so "" becomes '.' for the decimal point.
char16_t singleCharacter(const QString &text, char16_t fallback)
{
    return text.size() == 1 ? text.front().unicode() : fallback;
}

// Holds the facts a test put in place; it stays empty until setUserLocaleForTesting runs, and
// userLocale looks at it on every call.
std::optional<LocaleFacts> &replaced()
{
    static std::optional<LocaleFacts> facts;
    return facts;
}

} // namespace

int interfaceLanguageOfLocaleName(QStringView name)
{
    // "C.UTF-8" is caught by the prefix test before QLocale ever sees it.
    if (name == u"C" || name == u"POSIX" || name.startsWith(u"C.")) {
        return 9;
    }
    switch (QLocale(name.toString()).language()) {
    case QLocale::English:
        return 9;
    case QLocale::German:
        return 7;
    case QLocale::French:
        return 12;
    case QLocale::Italian:
        return 16;
    case QLocale::Spanish:
        return 10;
    case QLocale::Portuguese:
        return 22;
    case QLocale::Russian:
        return 25;
    default:
        // Unknown names read as the C locale, which is no language of its own here.
        return 0;
    }
}

int interfaceLanguageOf(const QStringList &languages)
{
    // Names are tried in order and the first non-zero id wins; an empty list, or one of only
    // unknown languages, gives 9 (English).
    for (const QString &name : languages) {
        if (const int language = interfaceLanguageOfLocaleName(name); language != 0) {
            return language;
        }
    }
    return 9;
}

LocaleFacts localeFacts(const QLocale &locale)
{
    // fractionDigits keeps its default of 2 here; only userLocale reads it from the C library.
    LocaleFacts facts;
    facts.decimalSeparator = singleCharacter(locale.decimalPoint(), u'.');
    facts.thousandsSeparator = singleCharacter(locale.groupSeparator(), u',');
    facts.metric = locale.measurementSystem() == QLocale::MetricSystem;
    facts.uiLanguage = interfaceLanguageOf(locale.uiLanguages());
    return facts;
}

const LocaleFacts &userLocale()
{
    // A replacement wins even after the system facts were read, because it is checked before the
    // cached value.
    if (replaced()) {
        return *replaced();
    }
    static const LocaleFacts facts = [] {
        LocaleFacts f = localeFacts(QLocale::system());
        // The C library knows how many decimals the locale's amounts carry.
        std::setlocale(LC_MONETARY, "");
        const std::lconv *conv = std::localeconv();
        // CHAR_MAX marks an unspecified value, as in the C locale; that or anything outside 0 to 8
        // leaves the default of 2.
        if (conv != nullptr && conv->frac_digits != CHAR_MAX && conv->frac_digits >= 0 && conv->frac_digits <= 8) {
            f.fractionDigits = conv->frac_digits;
        }
        // LC_MONETARY is set back to "C" afterwards, whatever it was before.
        std::setlocale(LC_MONETARY, "C");
        return f;
    }();
    return facts;
}

void setUserLocaleForTesting(const LocaleFacts &facts)
{
    replaced() = facts;
}

} // namespace tallix
