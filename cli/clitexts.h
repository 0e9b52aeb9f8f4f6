// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The tool's own texts (its help and its complaints about bad options) in the language of the user's
// locale, as command-line tools choose it: LANGUAGE (a list, "de:fr"), then LC_ALL, LC_MESSAGES and
// LANG; a "C" or "POSIX" locale, or one without a translation, stays English. The translations come
// from the program's Qt Linguist files (context "TallixCli"), built into a table at build time, so the
// tool itself needs no Qt. A text is marked for the translation tools with QT_TRANSLATE_NOOP.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace tallix::cli {

/// The language code ("de", "fr", "it", "es", "pt", "ru") the texts are shown in for the given
/// environment variables (each null when unset); empty for English.
std::string_view localeLanguage(const char *language, const char *lcAll, const char *lcMessages, const char *lang);

/// Chooses the language of the texts from the process's environment (once, at the start).
void chooseLanguageFromEnvironment();

/// The text in the chosen language; the English text itself when it has no translation.
const char *translated(const char *english);

/// The text with %1, %2, ... replaced by the arguments in their order.
std::string arg(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace tallix::cli
