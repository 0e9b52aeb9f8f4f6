// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/folderevents.h"

#include <QFile>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <cstring>

#include <sys/inotify.h>
#include <unistd.h>

namespace tallix {

namespace {

// What a document's folder is watched for. IN_EXCL_UNLINK: a file that is gone tells nothing more.
constexpr std::uint32_t FolderMask = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                     IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;

} // namespace

FolderEvents::FolderEvents(QObject *parent) : QObject(parent)
{
    // If this fails, m_fd stays negative, no notifier is made, and addFolder reports the failure.
    // Non-blocking lets readEvents read until EAGAIN, and close-on-exec keeps the descriptor from
    // programs this process starts.
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &FolderEvents::readEvents);
    }
}

FolderEvents::~FolderEvents()
{
    if (m_notifier) {
        // The notifier stops watching before the descriptor is closed; being a child, it is
        // deleted with this object.
        m_notifier->setEnabled(false);
    }
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

int FolderEvents::addFolder(const QString &path, QString *error)
{
    if (m_fd < 0) {
        if (error) {
            *error = QStringLiteral("no folder notifications on this system");
        }
        return -1;
    }
    const int watch = ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), FolderMask);
    if (watch < 0 && error) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
    }
    return watch;
}

void FolderEvents::removeWatch(int watch)
{
    if (m_fd >= 0 && watch >= 0) {
        ::inotify_rm_watch(m_fd, watch);
    }
}

void FolderEvents::readEvents()
{
    // With this 64 KiB buffer and a ReadSlice of 256 KiB, at most four full reads happen in one
    // turn. Events still waiting keep the descriptor readable, so the notifier fires again on the
    // next turn of the event loop.
    alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
    QList<RawFolderEvent> events;
    qsizetype total = 0;
    while (total < ReadSlice) {
        const ssize_t n = ::read(m_fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break; // EAGAIN: all read; anything else: nothing to read now
        }
        total += n;
        // Each header is copied out with memcpy, and a record whose name would run past the bytes
        // read ends the parsing of that read.
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            inotify_event header{};
            std::memcpy(&header, buffer.data() + at, sizeof header);
            const ssize_t size = static_cast<ssize_t>(sizeof(inotify_event) + header.len);
            if (at + size > n) {
                break;
            }
            RawFolderEvent event;
            event.watch = header.wd;
            event.mask = header.mask;
            event.cookie = header.cookie;
            if (header.len > 0) {
                const char *name = buffer.data() + at + sizeof(inotify_event);
                // len counts NUL padding after the name, and strnlen cuts the name at its first
                // NUL.
                event.name = QFile::decodeName(QByteArray(name, static_cast<qsizetype>(::strnlen(name, header.len))));
            }
            events.append(std::move(event));
            at += size;
        }
    }
    // The events of all reads in this turn go out together in one signal, in the order they were
    // read.
    if (!events.isEmpty()) {
        emit eventsRead(events);
    }
}

} // namespace tallix
