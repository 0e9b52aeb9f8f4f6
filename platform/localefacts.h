// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QLocale>

namespace tallix {

/// What the program takes from the user's locale.
struct LocaleFacts {
    char16_t decimalSeparator = u'.';   // one character, '.' when the locale's is longer
    char16_t thousandsSeparator = u','; // one character, ',' when the locale's is longer
    int fractionDigits = 2;             // decimals a number shows by default
    bool metric = true;                 // the locale measures in centimetres
    int uiLanguage = 9;                 // primary language id: 9 English, 7 German, 12 French, ...
};

/// The facts of a locale.
LocaleFacts localeFacts(const QLocale &locale);

/// The facts of the user's locale, read once; tests may replace them.
const LocaleFacts &userLocale();
void setUserLocaleForTesting(const LocaleFacts &facts);

} // namespace tallix
