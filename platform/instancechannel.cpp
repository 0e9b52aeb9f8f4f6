// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/instancechannel.h"

#include "platform/paths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tallix {

namespace {

// The first instance's receipt of a text, and the sender's word that the text still counts.
constexpr char Acknowledge = 0x06;
constexpr char Confirm = 0x07;
// A connection that has not finished its exchange by then is dropped.
constexpr int ConnectionLifetimeMs = 10000;
const char *const PendingText = "tallixPendingText";

// Only a process of the same user may hand us files or ask us to quit.
bool peerIsSameUser(const QLocalSocket *socket)
{
    struct ucred credentials {
    };
    socklen_t size = sizeof(credentials);
    const auto fd = static_cast<int>(socket->socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        return false;
    }
    return credentials.uid == ::getuid();
}

QString socketPathOf(const QString &instanceId)
{
    const QString base = instanceBasePath(instanceId);
    return base.isEmpty() ? QString() : base + QStringLiteral(".socket");
}

} // namespace

QString instanceBasePath(const QString &instanceId)
{
    const QString folder = Paths::runtimeFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(instanceId);
}

InstanceLock::InstanceLock(const QString &instanceId)
    : m_path(instanceBasePath(instanceId).isEmpty() ? QString()
                                                    : instanceBasePath(instanceId) + QStringLiteral(".lock")),
      m_file(m_path)
{
    // Age makes no lock stale: only a holder that is gone does.
    m_file.setStaleLockTime(0);
}

bool InstanceLock::tryLock()
{
    if (m_owner) {
        return true;
    }
    if (m_path.isEmpty()) {
        // Nowhere to keep a lock: nobody can be told apart, and this process serves the user.
        m_owner = true;
        return true;
    }
    m_owner = m_file.tryLock(0);
    if (!m_owner && m_file.error() == QLockFile::LockFailedError && holderIsGone()) {
        // Left by a process that is gone, whatever the file says (it may be empty or unreadable).
        m_file.removeStaleLockFile();
        m_owner = m_file.tryLock(0);
    }
    return m_owner;
}

void InstanceLock::unlock()
{
    if (m_owner) {
        if (!m_path.isEmpty()) {
            m_file.unlock();
        }
        m_owner = false;
    }
}

bool InstanceLock::isHeldByAnother() const
{
    if (m_owner || m_path.isEmpty() || !QFileInfo::exists(m_path)) {
        return false;
    }
    return !holderIsGone();
}

bool InstanceLock::holderIsGone() const
{
    // The holder keeps its lock file locked (flock) while it lives; the kernel lets go when it ends.
    const QByteArray native = QFile::encodeName(m_path);
    for (int look = 0; look < 2; ++look) {
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            // Gone meanwhile: nobody holds it. Unreadable: nobody can tell, so it stays.
            return errno == ENOENT;
        }
        const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
        ::close(fd);
        if (!free) {
            return false;
        }
        if (look == 0) {
            // A lock file is free for an instant while its creator takes it: only one that stays free
            // was left behind.
            QThread::msleep(100);
        }
    }
    return true;
}

InstanceServer::InstanceServer(const QString &instanceId, QObject *parent)
    : QObject(parent), m_path(socketPathOf(instanceId)), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceServer::accept);
}

InstanceServer::~InstanceServer()
{
    m_server->close();
}

bool InstanceServer::listen()
{
    if (m_path.isEmpty()) {
        return false;
    }
    if (m_server->listen(m_path)) {
        return true;
    }
    // Only the lock holder listens, so a socket found here was left by an instance that crashed.
    QLocalServer::removeServer(m_path);
    return m_server->listen(m_path);
}

bool InstanceServer::isListening() const
{
    return m_server->isListening();
}

void InstanceServer::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!peerIsSameUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(ConnectionLifetimeMs, socket, [socket] { socket->abort(); });
        readFrom(socket);
    }
}

void InstanceServer::readFrom(QLocalSocket *socket)
{
    const QVariant pending = socket->property(PendingText);
    if (pending.isValid()) {
        // Our receipt went out; the sender says whether it still counts on us or has gone its own way.
        if (socket->bytesAvailable() < 1) {
            return;
        }
        char answer = 0;
        socket->read(&answer, 1);
        socket->setProperty(PendingText, QVariant());
        socket->disconnectFromServer();
        if (answer == Confirm) {
            emit textReceived(pending.toString());
        }
        return;
    }
    if (socket->bytesAvailable() < 4) {
        return;
    }
    uchar header[4];
    socket->peek(reinterpret_cast<char *>(header), 4);
    const quint32 length = qFromBigEndian<quint32>(header);
    if (length > MaxTextBytes) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < 4 + static_cast<qint64>(length)) {
        return;
    }
    socket->read(4);
    const QByteArray bytes = socket->read(length);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar(0))) {
        socket->abort();
        return;
    }
    socket->setProperty(PendingText, text);
    socket->write(&Acknowledge, 1);
    socket->flush();
    if (socket->bytesAvailable() > 0) {
        readFrom(socket);
    }
}

SendResult sendToInstance(const QString &instanceId, const QString &text, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    const QByteArray bytes = text.toUtf8();
    const QString path = socketPathOf(instanceId);
    if (bytes.size() > InstanceServer::MaxTextBytes || path.isEmpty()) {
        return SendResult::NotListening;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
        return SendResult::NotListening;
    }
    uchar header[4];
    qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), header);
    socket.write(reinterpret_cast<const char *>(header), 4);
    socket.write(bytes);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
        socket.abort();
        return SendResult::NoAnswer;
    }
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            // Not confirmed: when the first instance wakes up it finds nobody counting on it.
            socket.abort();
            return SendResult::NoAnswer;
        }
    }
    char answer = 0;
    socket.read(&answer, 1);
    if (answer != Acknowledge) {
        socket.abort();
        return SendResult::NoAnswer;
    }
    socket.write(&Confirm, 1);
    const bool confirmed = socket.waitForBytesWritten(std::max(1000, static_cast<int>(deadline.remainingTime())));
    socket.disconnectFromServer();
    return confirmed ? SendResult::Delivered : SendResult::NoAnswer;
}

} // namespace tallix
