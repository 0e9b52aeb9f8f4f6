// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/documentfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace tallix {

QString DocumentListEntry::path() const
{
    return QDir(folder).filePath(fileName);
}

QVector<DocumentListEntry> scanDocumentFolder(const QString &folder)
{
    QVector<DocumentListEntry> entries;
    if (folder.isEmpty()) {
        return entries;
    }
    const QLocale locale;
    // Symbolic links are not followed into other folders, so a link loop ends the scan.
    QDirIterator it(folder, {QStringLiteral("*.tlx")}, QDir::Files | QDir::Readable | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries.append({QDir(folder).absolutePath(), info.fileName(),
                        locale.toString(info.lastRead().date(), QLocale::ShortFormat)});
    }
    std::sort(entries.begin(), entries.end(), [](const DocumentListEntry &a, const DocumentListEntry &b) {
        return a.fileName.compare(b.fileName, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

} // namespace tallix
