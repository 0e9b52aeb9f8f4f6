// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The recovery journal's description of one kept document, as written beside its text and as read
// back: every field is checked against what this program writes before the entry is used.
#pragma once

#include "session/journalentry.h"

#include <QJsonObject>
#include <QString>

namespace tallix {

QJsonObject journalMetaOf(const JournalEntry &entry);

/// The entry described by a journal file named `metaName`, or false with the first field that is
/// not as this program writes it named in `reason`.
bool journalEntryOf(const QJsonObject &meta, const QString &metaName, JournalEntry &entry, QString &reason);

} // namespace tallix
