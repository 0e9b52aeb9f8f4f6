// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "session/filechangewatch.h"
#include "platform/filestamp.h"
#include "platform/folderevents.h"
#include "services/shellchange.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

namespace tallix {

/// Watches the folders that hold open documents and reports what other programs did to their files
/// (written, deleted, renamed, folder renamed or removed). Folders are counted by the documents in
/// them and watched while one is open. The program's own saves are not reported: a document puts
/// its file on the ignore list before writing and records the file's stamp after writing; a change
/// that leaves exactly that stamp is ours. Changes are gathered briefly and handed over together
/// (changesArrived) on the thread that owns the watcher.
class CShellItemChangeWatcher : public QObject, public FileChangeWatch
{
    Q_OBJECT
public:
    /// How long a file stays on the ignore list after the last ignoreChanges.
    static constexpr qint64 IgnoreMilliseconds = 60'000;

    explicit CShellItemChangeWatcher(QObject *parent = nullptr);
    ~CShellItemChangeWatcher() override;

    /// Starts reporting: the documents queued so far are watched.
    void start();
    /// Stops watching every folder and reports nothing more.
    void stop();
    bool isActive() const { return m_active; }
    bool isStarted() const { return m_started; }

    /// A document at this path is open: its folder gets one more reference (and is watched from the
    /// first). Queued until start; a path whose folder is not a folder is ignored.
    void watch(const QString &documentPath) override;
    /// A document at this path closed (or moved away): its folder loses a reference; the last one
    /// ends the watch.
    void unwatch(const QString &documentPath) override;
    /// The program is about to write this file: changes that leave the stamp recorded by
    /// refreshFileTime are its own for the next 60 seconds.
    void ignoreChanges(const QString &filePath) override;
    /// The program wrote this file: records its stamp on the ignore list (when it is on it). A folder
    /// whose watch ended (it was removed and made again) is watched again.
    void refreshFileTime(const QString &filePath) override;

    /// Turns the kernel's events into changes waiting to be handed over: renames paired, our own
    /// changes dropped, moved and removed folders followed.
    void parseChangeMessage(const QList<RawFolderEvent> &events);

    /// The documents waiting for start.
    QStringList pendingPaths() const { return m_pending; }
    /// The folders counted, in the order they were first watched.
    QStringList watchedFolders() const;
    /// The documents counted in a folder; 0 when it is not counted.
    int referenceCount(const QString &folder) const;
    /// The folder is counted and the kernel watches it.
    bool isRegistered(const QString &folder) const;
    /// Looks at every counted folder: one that is no longer where it was (a folder above it was
    /// renamed, or it was removed while nothing in it changed) is reported as removed.
    void verifyFolders();

    /// How long changes are gathered before they are handed over (milliseconds; 100 by default).
    void setDeliveryDelay(int milliseconds) { m_delivery.setInterval(milliseconds); }
    /// The clock of the ignore list in milliseconds (tests move it forward).
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

signals:
    /// Changes of the watched folders, in order and folded (coalesceChanges).
    void changesArrived(const QList<tallix::ShellChange> &changes);

private:
    struct Folder {
        QString path;
        int references = 0;
        int watch = -1; // the kernel's watch, -1 when not registered
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
    };
    struct Ignored {
        qint64 validUntil = 0;
        FileStamp stamp; // exists is false until refreshFileTime
    };
    struct HalfRename {
        std::uint32_t cookie = 0;
        qsizetype queueIndex = 0; // its place in the queue
        QString path;
        bool isFolder = false;
        bool waitedOnce = false; // a whole gathering time passed without its other half
    };

    Folder *folderAt(const QString &folder);
    void registerFolder(Folder &folder);
    void unregisterFolder(Folder &folder);
    void renameFolders(const QString &from, const QString &to);
    QString currentPathOf(const Folder &folder) const;
    bool isOwnChange(const QString &path);
    bool isIgnored(const ShellChange &change);
    void addChange(ShellChange change);
    void parseFolderEvent(Folder &folder, const RawFolderEvent &event);
    void onEvents(const QList<RawFolderEvent> &events);
    void deliver();
    qint64 now() const { return m_clock ? m_clock() : m_elapsed.elapsed(); }

    FolderEvents *m_events; // owned as a child
    std::vector<Folder> m_folders;
    QHash<QString, Ignored> m_ignored;
    QStringList m_pending;
    QList<HalfRename> m_halfRenames;
    QList<ShellChange> m_queue;
    QTimer m_delivery;
    QElapsedTimer m_elapsed;
    std::function<qint64()> m_clock;
    bool m_active = true;
    bool m_started = false;
};

/// The application's watcher; null when there is none (documents then watch nothing).
CShellItemChangeWatcher *changeWatcher();
/// Makes `watcher` the one changeWatcher() returns, and the documents' fileChangeWatch() (null to forget
/// it).
void setChangeWatcher(CShellItemChangeWatcher *watcher);

} // namespace tallix
