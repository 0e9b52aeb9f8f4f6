// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace tallix::test {

/// A small web server on 127.0.0.1 for the update tests, answering on the test's own thread: each
/// path has a status and a body, or is silent (never answers), or breaks off after some bytes
/// while announcing the whole length.
class LocalHttpServer : public QObject
{
public:
    struct Route {
        int status = 200;
        QByteArray body;
        bool silent = false;     // accepts the connection and never answers
        qsizetype cutAfter = -1; // sends only this many bytes of the body, then closes
        QByteArray headers = {}; // more header lines, each ending in "\r\n"
    };

    LocalHttpServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    /// The server's address ("http://127.0.0.1:PORT") and the address of a path on it.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QString url(const QString &path) const { return base() + path; }

    void serve(const QString &path, Route route) { m_routes.insert(path, std::move(route)); }
    void serve(const QString &path, const QByteArray &body) { serve(path, Route{200, body, false, -1, {}}); }
    /// The paths asked for, in order.
    QStringList requests() const { return m_requests; }

private:
    void onRead(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            return;
        }
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
        m_buffers.remove(socket);
        m_requests.append(path);
        const auto it = m_routes.constFind(path);
        const Route route = it == m_routes.constEnd() ? Route{404, "not here", false, -1, {}} : *it;
        if (route.silent) {
            return;
        }
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(route.status) +
                           (route.status == 200   ? " OK"
                            : route.status == 404 ? " Not Found"
                                                  : " Error") +
                           "\r\nContent-Length: " + QByteArray::number(route.body.size()) +
                           "\r\nConnection: close\r\n" + route.headers + "\r\n";
        reply += route.cutAfter >= 0 ? route.body.left(route.cutAfter) : route.body;
        socket->write(reply);
        socket->flush();
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Route> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QStringList m_requests;
};

} // namespace tallix::test
