// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>

class QSocketNotifier;

namespace tallix {

/// One event of the kernel's folder notifications (inotify), as it was read.
struct RawFolderEvent {
    int watch = -1;           // the folder it happened in; -1 when the kernel lost events
    std::uint32_t mask = 0;   // the IN_* bits
    std::uint32_t cookie = 0; // the same for the two halves of one rename
    QString name;             // the entry in the folder; empty when the folder itself is meant
};

/// The kernel's notifications for a set of folders (not their subfolders), read on the thread that
/// owns this object whenever some are waiting: file written and closed, created, deleted, moved in
/// or out, and the folder itself deleted, moved or unmounted. A burst is read in slices so that the
/// window keeps repainting in between.
class FolderEvents : public QObject
{
    Q_OBJECT
public:
    /// The most bytes read in one go before the event loop gets its turn.
    static constexpr qsizetype ReadSlice = 256 * 1024;

    explicit FolderEvents(QObject *parent = nullptr);
    ~FolderEvents() override;
    FolderEvents(const FolderEvents &) = delete;
    FolderEvents &operator=(const FolderEvents &) = delete;

    /// The kernel gave us a notification channel.
    bool isValid() const { return m_fd >= 0; }
    /// Starts watching a folder; its watch number (two names of one folder share one), or -1 with the
    /// reason in `error`.
    int addFolder(const QString &path, QString *error = nullptr);
    /// Stops a watch; its last event (IN_IGNORED) may still arrive.
    void removeWatch(int watch);

signals:
    /// Events read, in the order the kernel reported them.
    void eventsRead(const QList<tallix::RawFolderEvent> &events);

private:
    void readEvents();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr; // owned as a child
};

} // namespace tallix

Q_DECLARE_METATYPE(tallix::RawFolderEvent)
