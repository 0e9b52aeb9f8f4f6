// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QLocale>
#include <QStringList>
#include <QStringView>

namespace tallix {

/// What the program takes from the user's locale.
struct LocaleFacts {
    char16_t decimalSeparator = u'.';   // one character, '.' when the locale's is longer
    char16_t thousandsSeparator = u','; // one character, ',' when the locale's is longer
    int fractionDigits = 2;             // decimals a number shows by default
    bool metric = true;                 // the locale measures in centimetres
    int uiLanguage = 9;                 // primary language id: 9 English, 7 German, 12 French, ...
};

/// The interface language Tallix speaks for a locale name as the environment or QLocale writes it
/// ("de_DE.UTF-8", "pt-BR", "ru", "C"): 7 German, 12 French, 16 Italian, 10 Spanish, 22 Portuguese,
/// 25 Russian, 9 English (the C and POSIX locales too); 0 for a language Tallix has no texts in.
int interfaceLanguageOfLocaleName(QStringView name);

/// The interface language for the languages a user prefers, most wanted first, as
/// QLocale::uiLanguages() gives them (from LANGUAGE, LC_ALL, LC_MESSAGES and LANG): the first one
/// Tallix speaks, 9 (English) when there is none.
int interfaceLanguageOf(const QStringList &languages);

/// The facts of a locale; its interface language comes from its uiLanguages().
LocaleFacts localeFacts(const QLocale &locale);

/// The facts of the user's locale, read once; tests may replace them.
const LocaleFacts &userLocale();
void setUserLocaleForTesting(const LocaleFacts &facts);

} // namespace tallix
