// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace tallix {

/// One change of the file system that the folder watcher reports, with the shell's event numbers.
struct ShellChange {
    enum Code : std::uint32_t {
        None = 0,
        RenameItem = 0x1,      // path1 was renamed to path2
        Create = 0x2,          // path1 was created (its content follows with an update)
        Delete = 0x4,          // path1 was deleted (or moved where no watched folder is)
        MkDir = 0x8,           // the folder path1 was created
        RmDir = 0x10,          // the folder path1 was removed, unmounted or moved out of sight
        UpdateDir = 0x1000,    // events were lost: every document must be compared with its file
        UpdateItem = 0x2000,   // path1 was written (or moved in from an unwatched folder)
        RenameFolder = 0x20000 // the folder path1 is now path2
    };
    std::uint32_t code = None;
    QString path1;
    QString path2;

    bool operator==(const ShellChange &) const = default;
};

/// The shell's name of an event number ("SHCNE_RENAMEITEM"), "???" for any other.
QString shellEventName(std::uint32_t code);

/// Folds a run of changes into what they amount to, so that the documents react once to what a sync
/// client or an editor did in several steps: repeated writes of a file become one; a file deleted or
/// renamed away and then written, created or renamed onto again was replaced (a write of that name,
/// and what it was renamed to got the old file); a write followed by a deletion is only the deletion.
/// Folder events are kept in place and nothing is folded across them.
QList<ShellChange> coalesceChanges(const QList<ShellChange> &changes);

} // namespace tallix

Q_DECLARE_METATYPE(tallix::ShellChange)
