// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>
#include <QStringList>

namespace tallix {

/// The interface text with this number in the current interface language, English when there is no
/// translation, "??? n ???" for a number that names no text.
QString resourceString(unsigned id);

/// Loads the translation of an interface language (a primary language id such as 7 for German);
/// false (English stays) when there is none.
bool loadInterfaceLanguage(int language);

/// A built-in text resource (343 welcome, 344 tutorial) as UTF-8 decoded text with CR LF line ends;
/// empty for an unknown number.
QString textResource(unsigned id);

} // namespace tallix

namespace tallix {

/// Fills a printf-style text from the string table: every %s, %d and %u in turn takes the next
/// argument; "%%" is a percent sign.
QString substitute(const QString &format, const QStringList &args);

} // namespace tallix
