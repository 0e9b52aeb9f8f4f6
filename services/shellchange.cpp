// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/shellchange.h"

#include <QHash>

#include <vector>

namespace tallix {

QString shellEventName(std::uint32_t code)
{
    switch (code) {
    case ShellChange::RenameItem:
        return QStringLiteral("SHCNE_RENAMEITEM");
    case ShellChange::Create:
        return QStringLiteral("SHCNE_CREATE");
    case ShellChange::Delete:
        return QStringLiteral("SHCNE_DELETE");
    case ShellChange::MkDir:
        return QStringLiteral("SHCNE_MKDIR");
    case ShellChange::RmDir:
        return QStringLiteral("SHCNE_RMDIR");
    case ShellChange::UpdateDir:
        return QStringLiteral("SHCNE_UPDATEDIR");
    case ShellChange::UpdateItem:
        return QStringLiteral("SHCNE_UPDATEITEM");
    case ShellChange::RenameFolder:
        return QStringLiteral("SHCNE_RENAMEFOLDER");
    default:
        return QStringLiteral("???");
    }
}

QList<ShellChange> coalesceChanges(const QList<ShellChange> &changes)
{
    std::vector<ShellChange> out;
    std::vector<bool> dropped;
    out.reserve(static_cast<std::size_t>(changes.size()));
    QHash<QString, std::size_t> queuedWrite; // a write of the path not followed by anything else yet
    QHash<QString, std::size_t> gone;        // the deletion or rename that took the path away

    // The path that was taken away comes back: the old event no longer means the file is gone.
    auto cameBack = [&](const QString &path) {
        const auto it = gone.find(path);
        if (it == gone.end()) {
            return false;
        }
        const std::size_t at = it.value();
        gone.erase(it);
        if (out[at].code == ShellChange::Delete) {
            dropped[at] = true;
        } else {
            // Renamed away, then a new file took the name: the file now under the new name was
            // written there, the old name was written anew.
            const QString moved = out[at].path2;
            out[at] = {ShellChange::UpdateItem, moved, {}};
            queuedWrite.insert(moved, at);
        }
        return true;
    };
    auto append = [&](ShellChange change) {
        out.push_back(std::move(change));
        dropped.push_back(false);
        return out.size() - 1;
    };

    for (const ShellChange &change : changes) {
        switch (change.code) {
        case ShellChange::Create:
        case ShellChange::UpdateItem: {
            const bool replaced = cameBack(change.path1);
            if (change.code == ShellChange::Create && !replaced) {
                append(change);
                break;
            }
            if (queuedWrite.contains(change.path1)) {
                break; // the write already waiting covers this one
            }
            queuedWrite.insert(change.path1, append({ShellChange::UpdateItem, change.path1, {}}));
            break;
        }
        case ShellChange::Delete: {
            if (const auto it = queuedWrite.find(change.path1); it != queuedWrite.end()) {
                dropped[it.value()] = true;
                queuedWrite.erase(it);
            }
            gone.insert(change.path1, append(change));
            break;
        }
        case ShellChange::RenameItem: {
            // The write before a rename stays: it belongs to the document that is renamed now.
            queuedWrite.remove(change.path1);
            queuedWrite.remove(change.path2);
            cameBack(change.path2);
            gone.insert(change.path1, append(change));
            break;
        }
        default:
            // Folder events change what paths mean: nothing is folded across them. A repeated one
            // is dropped (a removed folder reports itself, then once more as unmounted).
            if (!out.empty() && !dropped.back() && out.back() == change) {
                break;
            }
            queuedWrite.clear();
            gone.clear();
            append(change);
            break;
        }
    }
    QList<ShellChange> result;
    result.reserve(static_cast<qsizetype>(out.size()));
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!dropped[i]) {
            result.append(std::move(out[i]));
        }
    }
    return result;
}

} // namespace tallix
