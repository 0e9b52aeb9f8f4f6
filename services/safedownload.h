// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace tallix {

/// One download of an address the update source allows, with a size limit and a time limit: a server
/// that sends nothing for the time limit is given up with a message that says so. Redirects are
/// followed only to allowed addresses. The data is kept in memory or handed on piece by piece.
class SafeDownload : public QObject
{
    Q_OBJECT
public:
    /// How long a server may stay silent, in milliseconds, for every download from now on (30 seconds
    /// unless changed).
    static void setSilenceLimit(int milliseconds);
    static int silenceLimit();

    SafeDownload(QNetworkAccessManager *network, QObject *parent = nullptr);
    ~SafeDownload() override;

    /// Starts fetching at most maxBytes. With a consumer every piece is handed to it as it arrives
    /// (and not kept); a consumer that returns false stops the download with its error text.
    void start(const QUrl &url, qint64 maxBytes, std::function<bool(QByteArrayView)> consumer = {});
    /// Stops the download; finished(false) follows with "cancelled".
    void abort();

    /// Everything received (without a consumer).
    const QByteArray &data() const { return m_data; }
    qint64 received() const { return m_received; }
    /// Why it failed, in words for the user; empty after success.
    QString errorText() const { return m_error; }
    /// Sets the error text a failing consumer reports.
    void setConsumerError(const QString &text) { m_consumerError = text; }

signals:
    /// Bytes received so far and the total size (-1 while unknown).
    void progress(qint64 received, qint64 total);
    /// The download ended; ok when everything arrived.
    void finished(bool ok);

private:
    void fail(const QString &text);
    void onReadyRead();
    void onFinished();

    QNetworkAccessManager *m_network; // not owned
    QPointer<QNetworkReply> m_reply;
    QTimer m_silence;
    QUrl m_url;
    QByteArray m_data;
    std::function<bool(QByteArrayView)> m_consumer;
    QString m_error;
    QString m_consumerError;
    qint64 m_maxBytes = 0;
    qint64 m_received = 0;
    int m_redirects = 0;
    bool m_done = false;
};

} // namespace tallix
