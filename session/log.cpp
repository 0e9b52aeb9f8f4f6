// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "session/log.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <atomic>
#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallix {

namespace {

std::atomic<bool> g_enabled{false};
std::mutex g_mutex;

// The tag tells the lines of two running processes apart.
const QString &instanceTag()
{
    static const QString tag = QStringLiteral("0x") + QString::number(::getpid(), 16).toUpper();
    return tag;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

// The log's path, found once when logging is turned on: finding the temporary folder takes locks that a
// process forked while another thread held them would wait on for ever.
QString g_logPath;

QString findLogFilePath()
{
    const QString folder = Paths::temporaryFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("TallixLog.txt"));
}

void enableLogging()
{
    g_logPath = findLogFilePath();
    g_enabled = true;
}

void disableLogging()
{
    g_enabled = false;
}

bool loggingEnabled()
{
    return g_enabled;
}

QString logFilePath()
{
    return g_enabled && !g_logPath.isEmpty() ? g_logPath : findLogFilePath();
}

void logMessage(const char *source, int line, const char *function, const QString &message)
{
    if (!g_enabled) {
        return;
    }
    QString sourceName = QString::fromUtf8(source);
    const qsizetype cut = std::max(sourceName.lastIndexOf(u'/'), sourceName.lastIndexOf(u'\\'));
    if (cut >= 0) {
        sourceName = sourceName.mid(cut + 1);
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QString text = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + u'(' + instanceTag() +
                         QStringLiteral("): ") + QString::fromUtf8(function) + QStringLiteral(": ") + message +
                         QStringLiteral(" (") + sourceName + u':' + QString::number(line) + QStringLiteral(")\r\n");
    const QByteArray bytes = text.toUtf8();

    std::lock_guard lock(g_mutex);
    const QByteArray path = QFile::encodeName(logFilePath());
    if (path.isEmpty()) {
        return;
    }
    // Another process may hold the file for a moment; a few tries, then the line is dropped.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            ::usleep(5000);
            continue;
        }
        // The lock keeps a second process from writing between our byte order mark and line.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat st {
        };
        bool ok = ::fstat(fd, &st) == 0;
        if (ok && st.st_size == 0) {
            ok = writeAll(fd, QByteArray("\xEF\xBB\xBF"));
        }
        ok = ok && writeAll(fd, bytes);
        ::flock(fd, LOCK_UN);
        ::close(fd);
        if (ok) {
            return;
        }
    }
}

} // namespace tallix
