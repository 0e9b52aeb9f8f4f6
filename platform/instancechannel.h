// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace tallix {

/// The lock that makes one process per user the first instance: a lock file named after the instance
/// id in the user's runtime folder. The lock of a process that died is taken over.
class InstanceLock
{
public:
    explicit InstanceLock(const QString &instanceId);
    /// True when this process holds the lock now.
    bool tryLock();
    bool isOwner() const { return m_owner; }
    void unlock();
    QString path() const { return m_path; }

private:
    QString m_path;
    QLockFile m_file;
    bool m_owner = false;
};

/// The first instance's listening end: a local socket in the user's runtime folder, open to the user
/// alone (connections from other users are dropped). Each connection delivers one text: a path to
/// open or the terminate word.
class InstanceServer : public QObject
{
    Q_OBJECT
public:
    /// The longest text a connection may send, in bytes.
    static constexpr qint64 MaxTextBytes = 64 * 1024;

    explicit InstanceServer(const QString &instanceId, QObject *parent = nullptr);
    ~InstanceServer() override;
    /// Starts listening (a socket left by a crashed instance is replaced); false when it cannot.
    bool listen();
    bool isListening() const;
    QString socketPath() const { return m_path; }

signals:
    /// A well-formed text from a process of the same user.
    void textReceived(const QString &text);

private:
    void accept();
    void readFrom(QLocalSocket *socket);

    QString m_path;
    QLocalServer *m_server = nullptr;
};

/// How handing a text to the first instance went.
enum class SendResult {
    NotListening, // nobody took the connection
    NoAnswer,     // the text went out but receipt was not confirmed in time
    Delivered,
};

/// Hands a text to the first instance, waiting at most timeoutMs in all.
SendResult sendToInstance(const QString &instanceId, const QString &text, int timeoutMs = 2000);

/// The socket and lock file name of an instance id in the runtime folder (without extension).
QString instanceBasePath(const QString &instanceId);

} // namespace tallix
