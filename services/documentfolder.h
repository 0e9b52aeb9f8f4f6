// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>
#include <QVector>

namespace tallix {

/// One document of the list: where it is, its name and the day it was last read.
struct DocumentListEntry {
    QString folder;
    QString fileName;
    QString dateText;

    QString path() const;
    friend bool operator==(const DocumentListEntry &, const DocumentListEntry &) = default;
};

/// The Tallix documents of a folder, by name (a missing or unreadable folder has none). Safe on any
/// thread.
QVector<DocumentListEntry> scanDocumentFolder(const QString &folder);

} // namespace tallix
