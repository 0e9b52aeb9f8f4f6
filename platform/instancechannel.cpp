// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/instancechannel.h"

#include "platform/paths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QtEndian>

#include <sys/socket.h>
#include <unistd.h>

namespace tallix {

namespace {

constexpr char Acknowledge = 0x06;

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

} // namespace

QString instanceBasePath(const QString &instanceId)
{
    return QDir(Paths::runtimeFolder()).filePath(instanceId);
}

InstanceLock::InstanceLock(const QString &instanceId)
    : m_path(instanceBasePath(instanceId) + QStringLiteral(".lock")), m_file(m_path)
{
    // A lock is stale only when the process that holds it is gone, however old it is.
    m_file.setStaleLockTime(0);
}

bool InstanceLock::tryLock()
{
    if (!m_owner) {
        m_owner = m_file.tryLock(0);
    }
    return m_owner;
}

void InstanceLock::unlock()
{
    if (m_owner) {
        m_file.unlock();
        m_owner = false;
    }
}

InstanceServer::InstanceServer(const QString &instanceId, QObject *parent)
    : QObject(parent), m_path(instanceBasePath(instanceId) + QStringLiteral(".socket")),
      m_server(new QLocalServer(this))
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
        readFrom(socket);
    }
}

void InstanceServer::readFrom(QLocalSocket *socket)
{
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
    socket->write(&Acknowledge, 1);
    socket->flush();
    socket->disconnectFromServer();
    emit textReceived(text);
}

SendResult sendToInstance(const QString &instanceId, const QString &text, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > InstanceServer::MaxTextBytes) {
        return SendResult::NotListening;
    }
    QLocalSocket socket;
    socket.connectToServer(instanceBasePath(instanceId) + QStringLiteral(".socket"));
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
        return SendResult::NotListening;
    }
    uchar header[4];
    qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), header);
    socket.write(reinterpret_cast<const char *>(header), 4);
    socket.write(bytes);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
        return SendResult::NoAnswer;
    }
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return SendResult::NoAnswer;
        }
    }
    char answer = 0;
    socket.read(&answer, 1);
    return answer == Acknowledge ? SendResult::Delivered : SendResult::NoAnswer;
}

} // namespace tallix
