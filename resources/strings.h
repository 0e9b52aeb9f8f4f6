// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "resources/languages.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tallix {

/// The interface text with this number in the current interface language, English when there is no
/// translation, "??? n ???" for a number that names no text.
QString resourceString(unsigned id);

/// One text of the string table as the translation files know it: translated in the context "Tallix"
/// with the English text as the source and the number (in decimal) as the disambiguation.
struct StringTableEntry {
    unsigned id = 0;
    QString source;
};

/// Every text of the string table, the line error messages (2100 and on) included, in number order.
QList<StringTableEntry> stringTable();

/// A built-in text resource (343 welcome, 344 tutorial) in the interface language (English where it
/// has none) as UTF-8 decoded text with CR LF line ends; empty for an unknown number.
QString textResource(unsigned id);

/// Fills a printf-style text from the string table: every %s, %d and %u in turn takes the next
/// argument; "%%" is a percent sign.
QString substitute(const QString &format, const QStringList &args);

} // namespace tallix
