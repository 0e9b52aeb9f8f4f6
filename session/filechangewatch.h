// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>

namespace tallix {

/// What a document asks of the folder watcher: to count its file's folder while it is open, and to
/// take the program's own writes for its own. The watcher reports the changes of other programs to the
/// window, which hands them to the documents.
class FileChangeWatch
{
public:
    virtual ~FileChangeWatch() = default;
    /// A document at this path is open: its folder is watched while any document counts it.
    virtual void watch(const QString &documentPath) = 0;
    /// A document at this path closed or moved away.
    virtual void unwatch(const QString &documentPath) = 0;
    /// The program is about to write this file: the change it makes is not another program's.
    virtual void ignoreChanges(const QString &filePath) = 0;
    /// The program wrote this file: the stamp it left is recorded as its own.
    virtual void refreshFileTime(const QString &filePath) = 0;
};

/// The application's folder watcher; null when there is none (documents then watch nothing).
FileChangeWatch *fileChangeWatch();
/// Makes `watch` the one fileChangeWatch() returns (null to forget it).
void setFileChangeWatch(FileChangeWatch *watch);

} // namespace tallix
