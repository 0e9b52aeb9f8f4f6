// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QList>
#include <QString>

class QTranslator;

namespace tallix {

/// The primary language ids Tallix has translations for: 7 German, 12 French, 16 Italian,
/// 10 Spanish, 22 Portuguese, 25 Russian (English, 9, is built in).
QList<int> translatedLanguages();

/// The code a language's files are named with ("de" for 7); empty for English and for a language
/// without a translation.
QString languageCode(int language);

/// The language whose files are named with `code` ("de" gives 7); 9 (English) for any other code.
int languageOfCode(const QString &code);

/// Loads the interface language (a primary language id such as 7 for German) from the built-in
/// translations and Qt's own texts in it (see loadQtTranslations), and installs both on the
/// application when there is one. False when the texts stay English: for English itself, for a
/// language without a translation and for a missing or damaged file; lastLanguageError() says why.
/// A crash notice of this process speaks the language loaded (see CrashHandler::setNoticeLanguage).
bool loadInterfaceLanguage(int language);

/// The same, with the translation files (tallix_de.qm, ...) read from a folder of their own.
bool loadInterfaceLanguage(int language, const QString &folder);

/// What went wrong in the last loading of a language, in words for the log: a translation that could
/// not be used, or Qt's own texts that stay English. Empty when nothing did.
QString lastLanguageError();

/// The interface language in use: the primary language id whose translation is loaded, 9 (English)
/// when none is.
int interfaceLanguage();

/// The loaded translation of the interface texts; null while they are English.
const QTranslator *interfaceTranslator();

/// Loads Qt's own texts (standard buttons, file, print and colour dialogs) in a language from Qt's
/// translation folder (qtbase_de.qm, ...) and installs them on the application, replacing those
/// loaded before. False, with the reason in lastLanguageError(), when there are none: they stay
/// English. English itself unloads them and gives true.
bool loadQtTranslations(int language);

} // namespace tallix
