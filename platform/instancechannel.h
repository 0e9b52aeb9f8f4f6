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
/// id in the user's runtime folder. The lock of a process that is gone is taken over, whatever the file
/// says (its holder keeps the file locked while it lives); a lock whose holder lives is never taken.
class InstanceLock
{
public:
    explicit InstanceLock(const QString &instanceId);
    /// True when this process holds the lock now. Without a runtime folder no lock can be had and
    /// every process counts as the first.
    bool tryLock();
    bool isOwner() const { return m_owner; }
    void unlock();
    /// Another living process holds the lock now (this one does not take it to find out).
    bool isHeldByAnother() const;
    QString path() const { return m_path; }

private:
    bool holderIsGone() const;

    QString m_path;
    QLockFile m_file;
    bool m_owner = false;
};

/// The first instance's listening end: a local socket in the user's runtime folder, open to the user
/// alone (connections from other users are dropped). Each connection delivers one text: a path to
/// open or the terminate word. A text counts only when its sender confirms it after our receipt, so a
/// sender that gave up waiting (this process was stopped or busy) never has its text acted on twice.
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
    /// A well-formed text from a process of the same user, confirmed by its sender.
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
    NoAnswer,     // the first instance did not take the text in time; it will not act on it
    Delivered,
};

/// Hands a text to the first instance, waiting at most timeoutMs in all.
SendResult sendToInstance(const QString &instanceId, const QString &text, int timeoutMs = 2000);

/// The socket and lock file name of an instance id in the runtime folder (without extension); empty
/// when there is no runtime folder.
QString instanceBasePath(const QString &instanceId);

} // namespace tallix
