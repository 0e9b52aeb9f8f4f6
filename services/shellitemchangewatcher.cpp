// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/shellitemchangewatcher.h"

#include "session/log.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>

namespace tallix {

namespace {

// The watcher returned by changeWatcher(). setChangeWatcher sets it, and the destructor of that
// same watcher clears it.
CShellItemChangeWatcher *g_watcher = nullptr;

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// The path is the folder or lies inside it.
bool isWithin(const QString &path, const QString &folder)
{
    // The check on the next character keeps a sibling that only shares a prefix out: "/a/bc" is
    // not within "/a/b", while "/a/b/c" is.
    return path == folder || (path.startsWith(folder) && path.size() > folder.size() && path[folder.size()] == u'/');
}

} // namespace

CShellItemChangeWatcher *changeWatcher()
{
    return g_watcher;
}

void setChangeWatcher(CShellItemChangeWatcher *watcher)
{
    g_watcher = watcher;
    setFileChangeWatch(watcher);
}

// The metatypes are registered so that lists of changes can travel through queued signals. The
// delivery timer is a 100 ms gathering window: the first batch of events starts it, and it is not
// restarted by later batches.
CShellItemChangeWatcher::CShellItemChangeWatcher(QObject *parent) : QObject(parent), m_events(new FolderEvents(this))
{
    qRegisterMetaType<tallix::ShellChange>();
    qRegisterMetaType<QList<tallix::ShellChange>>();
    m_elapsed.start();
    m_delivery.setSingleShot(true);
    m_delivery.setInterval(100);
    connect(&m_delivery, &QTimer::timeout, this, &CShellItemChangeWatcher::deliver);
    connect(m_events, &FolderEvents::eventsRead, this, &CShellItemChangeWatcher::onEvents);
}

CShellItemChangeWatcher::~CShellItemChangeWatcher()
{
    if (g_watcher == this) {
        g_watcher = nullptr;
    }
}

void CShellItemChangeWatcher::start()
{
    // Once stop has run, m_active is false and start does nothing.
    if (!m_active) {
        return;
    }
    m_started = true;
    // m_pending is emptied before the loop, and m_started is already true, so watch registers each
    // of these paths instead of queueing it again. Folders already known are then registered anew.
    const QStringList pending = std::exchange(m_pending, {});
    for (const QString &path : pending) {
        watch(path);
    }
    for (Folder &folder : m_folders) {
        registerFolder(folder);
    }
}

void CShellItemChangeWatcher::stop()
{
    // Queued changes and unpaired rename halves are dropped, so nothing more is emitted.
    for (Folder &folder : m_folders) {
        unregisterFolder(folder);
    }
    m_active = false;
    m_started = false;
    m_delivery.stop();
    m_queue.clear();
    m_halfRenames.clear();
}

CShellItemChangeWatcher::Folder *CShellItemChangeWatcher::folderAt(const QString &folder)
{
    for (Folder &entry : m_folders) {
        if (entry.path == folder) {
            return &entry;
        }
    }
    return nullptr;
}

void CShellItemChangeWatcher::watch(const QString &documentPath)
{
    if (!m_active || documentPath.isEmpty()) {
        return;
    }
    // Before start, paths only wait in m_pending, and a path can wait there more than once.
    if (!m_started) {
        m_pending.append(documentPath);
        return;
    }
    const QString folder = folderOf(documentPath);
    if (!QFileInfo(folder).isDir()) {
        return;
    }
    // Documents in one folder share a single entry through its reference count. An entry whose
    // watch was lost gets a new one here.
    if (Folder *entry = folderAt(folder)) {
        ++entry->references;
        if (entry->watch < 0) {
            registerFolder(*entry);
        }
        return;
    }
    // A new entry starts with watch -1 and no device or inode; registerFolder fills these in.
    m_folders.push_back({folder, 1, -1, 0, 0});
    registerFolder(m_folders.back());
}

void CShellItemChangeWatcher::unwatch(const QString &documentPath)
{
    if (documentPath.isEmpty()) {
        return;
    }
    // Before start, only one waiting copy of the path is removed.
    if (!m_started) {
        m_pending.removeOne(documentPath);
        return;
    }
    const QString folder = folderOf(documentPath);
    for (auto it = m_folders.begin(); it != m_folders.end(); ++it) {
        if (it->path == folder) {
            // The last reference unregisters the folder and removes its entry.
            if (--it->references <= 0) {
                unregisterFolder(*it);
                m_folders.erase(it);
            }
            return;
        }
    }
}

void CShellItemChangeWatcher::registerFolder(Folder &folder)
{
    if (!m_active || !m_started) {
        return;
    }
    // Any old watch is dropped first. The device and inode recorded here are what currentPathOf
    // later uses to find the folder after a rename. On failure watch stays -1 and the failure is
    // logged.
    unregisterFolder(folder);
    struct stat info {
    };
    QString error;
    if (::stat(QFile::encodeName(folder.path).constData(), &info) == 0 && S_ISDIR(info.st_mode)) {
        folder.device = static_cast<std::uint64_t>(info.st_dev);
        folder.inode = static_cast<std::uint64_t>(info.st_ino);
        folder.watch = m_events->addFolder(folder.path, &error);
    } else {
        error = QStringLiteral("not a folder");
    }
    if (folder.watch < 0) {
        TALLIX_LOG("CShellItemChangeWatcher::registerFolder",
                   QStringLiteral("Failed to add folder \"%1\" to the watcher (%2)").arg(folder.path, error));
    }
}

void CShellItemChangeWatcher::unregisterFolder(Folder &folder)
{
    if (folder.watch < 0) {
        return;
    }
    // Two names of one folder share the kernel's watch: it ends with the last of them.
    bool shared = false;
    // The kernel returns the same watch for a folder that is added twice, so the watch is removed
    // only when no other entry still uses it.
    for (const Folder &other : m_folders) {
        shared = shared || (&other != &folder && other.watch == folder.watch);
    }
    if (!shared) {
        m_events->removeWatch(folder.watch);
    }
    folder.watch = -1;
}

QStringList CShellItemChangeWatcher::watchedFolders() const
{
    QStringList folders;
    for (const Folder &folder : m_folders) {
        folders.append(folder.path);
    }
    return folders;
}

int CShellItemChangeWatcher::referenceCount(const QString &folder) const
{
    for (const Folder &entry : m_folders) {
        if (entry.path == folder) {
            return entry.references;
        }
    }
    return 0;
}

bool CShellItemChangeWatcher::isRegistered(const QString &folder) const
{
    for (const Folder &entry : m_folders) {
        if (entry.path == folder) {
            return entry.watch >= 0;
        }
    }
    return false;
}

void CShellItemChangeWatcher::ignoreChanges(const QString &filePath)
{
    Ignored &entry = m_ignored[QFileInfo(filePath).absoluteFilePath()];
    // Asking again only extends the time. The entry matches nothing until refreshFileTime records
    // the file's stamp.
    entry.validUntil = now() + IgnoreMilliseconds;
}

void CShellItemChangeWatcher::refreshFileTime(const QString &filePath)
{
    const QString path = QFileInfo(filePath).absoluteFilePath();
    const auto it = m_ignored.find(path);
    if (it != m_ignored.end()) {
        // The stamp is taken only while the path has an entry here and the file exists.
        const FileStamp stamp = FileStamp::of(path);
        if (stamp.exists) {
            it->stamp = stamp;
        }
    }
    // A folder that was removed and made again by this save is watched again.
    if (Folder *folder = folderAt(folderOf(path)); folder && folder->watch < 0) {
        registerFolder(*folder);
    }
}

bool CShellItemChangeWatcher::isOwnChange(const QString &path)
{
    // Expired entries are pruned on each call, where validUntil <= now, before the lookup.
    if (m_ignored.isEmpty() || path.isEmpty()) {
        return false;
    }
    const qint64 time = now();
    for (auto it = m_ignored.begin(); it != m_ignored.end();) {
        it = it->validUntil <= time ? m_ignored.erase(it) : std::next(it);
    }
    const auto it = m_ignored.constFind(path);
    // Only a file as this program left it: an entry without a recorded stamp (the save failed)
    // matches nothing, and neither does a file someone changed since.
    return it != m_ignored.constEnd() && it->stamp.exists && FileStamp::of(path) == it->stamp;
}

bool CShellItemChangeWatcher::isIgnored(const ShellChange &change)
{
    // Only file events can be this program's own. Folder events and lost-event notices are never
    // suppressed, and a rename counts as own if either of its ends is.
    switch (change.code) {
    case ShellChange::Create:
    case ShellChange::Delete:
    case ShellChange::UpdateItem:
    case ShellChange::RenameItem:
        // Our save replaces the file by renaming its new copy onto it: the rename's target is ours.
        if (isOwnChange(change.path1) || (change.code == ShellChange::RenameItem && isOwnChange(change.path2))) {
            TALLIX_LOG("CShellItemChangeWatcher::ParseChangeMessage",
                       QStringLiteral("Ignoring Event %1 for file \"%2\" -> \"%3\"")
                           .arg(shellEventName(change.code), change.path1, change.path2));
            return true;
        }
        return false;
    default:
        return false;
    }
}

void CShellItemChangeWatcher::addChange(ShellChange change)
{
    // Folder events do not pass through here; they go straight into the queue.
    if (!isIgnored(change)) {
        m_queue.append(std::move(change));
    }
}

void CShellItemChangeWatcher::renameFolders(const QString &from, const QString &to)
{
    // The folder and every watched folder inside it move. For example, from "/a/b" to "/a/x" turns
    // "/a/b/c" into "/a/x/c" but leaves "/a/bc" as it is.
    for (Folder &folder : m_folders) {
        if (isWithin(folder.path, from)) {
            folder.path = to + folder.path.mid(from.size());
        }
    }
}

QString CShellItemChangeWatcher::currentPathOf(const Folder &folder) const
{
    struct stat info {
    };
    // The path is kept while it still names the same device and inode. Otherwise only the old
    // parent is searched, so a folder moved anywhere else, or one whose parent is gone, gives an
    // empty path.
    if (::stat(QFile::encodeName(folder.path).constData(), &info) == 0 &&
        static_cast<std::uint64_t>(info.st_dev) == folder.device &&
        static_cast<std::uint64_t>(info.st_ino) == folder.inode) {
        return folder.path;
    }
    // A rename keeps a folder in its parent: look for it there by its inode.
    const QString parent = folderOf(folder.path);
    DIR *dir = ::opendir(QFile::encodeName(parent).constData());
    if (!dir) {
        return {};
    }
    QString found;
    while (const dirent *entry = ::readdir(dir)) {
        if (static_cast<std::uint64_t>(entry->d_ino) != folder.inode) {
            continue;
        }
        const QString candidate = parent + u'/' + QFile::decodeName(entry->d_name);
        if (::stat(QFile::encodeName(candidate).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
            static_cast<std::uint64_t>(info.st_dev) == folder.device &&
            static_cast<std::uint64_t>(info.st_ino) == folder.inode) {
            found = candidate;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

void CShellItemChangeWatcher::parseChangeMessage(const QList<RawFolderEvent> &events)
{
    if (!m_active) {
        return;
    }
    for (const RawFolderEvent &event : events) {
        // The overflow notice goes into the queue without the own-change check.
        if (event.mask & IN_Q_OVERFLOW) {
            // The kernel dropped events: nobody knows what happened, every document looks again.
            m_queue.append({ShellChange::UpdateDir, {}, {}});
            continue;
        }
        // Every name under which this folder is counted (usually one).
        QList<std::size_t> matching;
        // An event reaches every entry that shares its watch, so it is parsed once under each
        // name.
        for (std::size_t i = 0; i < m_folders.size(); ++i) {
            if (m_folders[i].watch == event.watch && event.watch >= 0) {
                matching.append(i);
            }
        }
        for (std::size_t index : matching) {
            parseFolderEvent(m_folders[index], event);
        }
    }
}

void CShellItemChangeWatcher::parseFolderEvent(Folder &folder, const RawFolderEvent &event)
{
    const QString folderPath = folder.path;
    if (event.mask & IN_IGNORED) {
        // The entry is kept with watch -1 so that watch or refreshFileTime can register it again.
        folder.watch = -1; // the kernel ended the watch (folder removed or unmounted)
        return;
    }
    if (event.mask & (IN_DELETE_SELF | IN_UNMOUNT)) {
        m_queue.append({ShellChange::RmDir, folderPath, {}});
        return;
    }
    if (event.mask & IN_MOVE_SELF) {
        // The folder is found by its inode. An unchanged path means the rename was already handled
        // through the folder's parent.
        const QString current = currentPathOf(folder);
        if (current == folderPath) {
            return; // its rename was seen in the folder above already
        }
        if (current.isEmpty()) {
            // Moved out of sight (another folder, the trash): its events would carry wrong paths, so
            // it is watched no more; its documents find their files gone.
            unregisterFolder(folder);
            m_queue.append({ShellChange::RmDir, folderPath, {}});
        } else {
            // renameFolders also moves every watched folder inside it, so later events carry the
            // new paths.
            renameFolders(folderPath, current);
            m_queue.append({ShellChange::RenameFolder, folderPath, current});
        }
        return;
    }
    if (event.name.isEmpty()) {
        return;
    }
    const QString path = folderPath + u'/' + event.name;
    const bool isFolder = (event.mask & IN_ISDIR) != 0;
    // A placeholder with code None holds the place in the queue. The cookie pairs it with its
    // IN_MOVED_TO half.
    if (event.mask & IN_MOVED_FROM) {
        // Its place in the queue is kept until the other half tells what it was.
        m_halfRenames.append({event.cookie, m_queue.size(), path, isFolder, false});
        m_queue.append({ShellChange::None, path, {}});
    } else if (event.mask & IN_MOVED_TO) {
        for (qsizetype i = 0; i < m_halfRenames.size(); ++i) {
            if (m_halfRenames[i].cookie != event.cookie) {
                continue;
            }
            const HalfRename from = m_halfRenames.takeAt(i);
            // The matching half is taken out of the list, and its placeholder is rewritten in
            // place so that the change keeps its original order.
            ShellChange &placed = m_queue[from.queueIndex];
            if (from.path == path) {
                placed.code = ShellChange::None; // one rename seen under a second name of the folder
            } else if (isFolder) {
                // The path is updated before the next event is parsed, because events from inside
                // the moved folder already use its new name.
                renameFolders(from.path, path);
                placed = {ShellChange::RenameFolder, from.path, path};
            } else {
                placed = {ShellChange::RenameItem, from.path, path};
                if (isIgnored(placed)) {
                    placed.code = ShellChange::None;
                }
            }
            return;
        }
        // No first half matched, so the item came from a folder that is not watched.
        if (isFolder) {
            m_queue.append({ShellChange::MkDir, path, {}});
        } else {
            // Moved in from a folder nobody watches: for a document of that name it is new content.
            addChange({ShellChange::UpdateItem, path, {}});
        }
    } else if (event.mask & IN_CLOSE_WRITE) {
        addChange({ShellChange::UpdateItem, path, {}});
    } else if (event.mask & IN_CREATE) {
        if (isFolder) {
            m_queue.append({ShellChange::MkDir, path, {}});
        } else {
            addChange({ShellChange::Create, path, {}});
        }
    } else if (event.mask & IN_DELETE) {
        if (isFolder) {
            m_queue.append({ShellChange::RmDir, path, {}});
        } else {
            addChange({ShellChange::Delete, path, {}});
        }
    }
}

void CShellItemChangeWatcher::onEvents(const QList<RawFolderEvent> &events)
{
    parseChangeMessage(events);
    // A running timer is left alone, so events that arrive later join the current window.
    if (!m_queue.isEmpty() && !m_delivery.isActive()) {
        m_delivery.start();
    }
}

void CShellItemChangeWatcher::deliver()
{
    // A rename's first half that came in this gathering time waits one more for its other half, and
    // everything after it waits with it, so that the order stays. One that waited already moved the
    // item where no watched folder is.
    qsizetype cut = m_queue.size();
    for (qsizetype i = 0; i < m_halfRenames.size();) {
        HalfRename &half = m_halfRenames[i];
        if (!half.waitedOnce) {
            half.waitedOnce = true;
            cut = std::min(cut, half.queueIndex);
            ++i;
            continue;
        }
        ShellChange &placed = m_queue[half.queueIndex];
        placed = {half.isFolder ? ShellChange::RmDir : ShellChange::Delete, half.path, {}};
        if (isIgnored(placed)) {
            placed.code = ShellChange::None;
        }
        m_halfRenames.removeAt(i);
    }
    // cut is never larger than the queue's size, so first(cut) is always valid.
    QList<ShellChange> changes = m_queue.first(cut);
    m_queue.remove(0, cut);
    for (HalfRename &half : m_halfRenames) {
        // The waiting halves' indexes are moved down by the number of delivered changes, so they
        // still point at their placeholders.
        half.queueIndex -= cut;
    }
    if (!m_queue.isEmpty()) {
        m_delivery.start();
    }
    // Placeholders that were dropped or are still unmatched are removed, and the rest is folded by
    // coalesceChanges.
    changes.removeIf([](const ShellChange &change) { return change.code == ShellChange::None; });
    changes = coalesceChanges(changes);
    if (!changes.isEmpty() && m_active) {
        emit changesArrived(changes);
    }
}

void CShellItemChangeWatcher::verifyFolders()
{
    // This catches folders whose path no longer leads to the same inode without an event having
    // said so. A folder renamed within its parent is reported here as removed, not as renamed.
    if (!m_active || !m_started) {
        return;
    }
    QList<ShellChange> changes;
    for (Folder &folder : m_folders) {
        if (folder.watch < 0 || currentPathOf(folder) == folder.path) {
            continue;
        }
        unregisterFolder(folder);
        changes.append({ShellChange::RmDir, folder.path, {}});
    }
    if (!changes.isEmpty()) {
        // These changes are emitted at once, without the queue or coalescing.
        emit changesArrived(changes);
    }
}

} // namespace tallix
