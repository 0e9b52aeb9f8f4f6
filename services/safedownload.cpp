// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/safedownload.h"

#include "resources/texts.h"
#include "services/updatecheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <atomic>

namespace tallix {

namespace {

// The silence limit in milliseconds, shared by every download. It is read again at each restart of
// a download's timer, so a change also reaches downloads that are already running.
std::atomic<int> g_silenceLimit{30'000};
// This is also handed to Qt as its own redirect limit, and it is counted across the whole download
// in m_redirects.
constexpr int MaxRedirects = 5;

} // namespace

void SafeDownload::setSilenceLimit(int milliseconds)
{
    // A zero or negative value becomes 1 ms.
    g_silenceLimit = std::max(1, milliseconds);
}

int SafeDownload::silenceLimit()
{
    return g_silenceLimit;
}

// The single-shot timer is restarted by every sign of life (start, readyRead, downloadProgress).
// When it runs out, the download fails. The seconds are rounded up, so 1500 ms gives (1500 + 999)
// / 1000 = 2.
SafeDownload::SafeDownload(QNetworkAccessManager *network, QObject *parent) : QObject(parent), m_network(network)
{
    m_silence.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, [this] {
        fail(Texts::tr("the server %1 did not answer within %2 seconds")
                 .arg(m_url.host())
                 .arg((silenceLimit() + 999) / 1000));
    });
}

SafeDownload::~SafeDownload()
{
    // Disconnecting first keeps the signals that abort raises from calling back into this object
    // while it is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void SafeDownload::start(const QUrl &url, qint64 maxBytes, std::function<bool(QByteArrayView)> consumer)
{
    m_url = url;
    m_maxBytes = maxBytes;
    m_consumer = std::move(consumer);
    // A disallowed address makes no request at all. The failure is posted to the event loop, so
    // the caller can still connect to finished after start returns.
    if (!UpdateSource::isAllowed(url)) {
        // Reported once the caller listens.
        QTimer::singleShot(0, this, [this] { fail(Texts::tr("the address %1 is not allowed").arg(m_url.toString())); });
        return;
    }
    QNetworkRequest request(url);
    // With this policy Qt follows a redirect only after redirectAllowed is emitted, which the
    // redirected handler below does only after its check. AlwaysNetwork keeps a cached copy from
    // being used.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tallix"));
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        // Each hop is checked and counted: the first five allowed hops pass and a sixth fails.
        // m_url follows the hops so that later messages name the current address.
        if (UpdateSource::isAllowed(target) && ++m_redirects <= MaxRedirects) {
            m_url = target;
            emit m_reply->redirectAllowed();
        } else {
            fail(Texts::tr("the server sent us on to %1, which is not allowed").arg(target.toString()));
        }
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // This rejects the download from the announced length before any body arrives. For
        // example, a maxBytes of 1,000,000 against a Content-Length of 2,000,000 fails as "larger
        // than the 1000 KByte expected".
        if (length.isValid() && length.toLongLong() > m_maxBytes) {
            fail(
                QStringLiteral("%1 is larger than the %2 KByte expected").arg(m_url.toString()).arg(m_maxBytes / 1000));
        }
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &SafeDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) {
        m_silence.start(silenceLimit());
        // The count is m_received, which holds only bytes accepted by onReadyRead, so an error
        // page's bytes are not counted.
        emit progress(m_received, total > 0 ? total : -1);
    });
    connect(m_reply, &QNetworkReply::finished, this, &SafeDownload::onFinished);
    // The timer runs from the moment of the request, so a server that never answers also fails
    // after the limit.
    m_silence.start(silenceLimit());
}

void SafeDownload::abort()
{
    // After the download has already ended, m_done makes this do nothing.
    fail(QStringLiteral("cancelled"));
}

void SafeDownload::onReadyRead()
{
    if (m_done || !m_reply) {
        return;
    }
    m_silence.start(silenceLimit());
    // Only what a successful answer carries is data; an error page is not.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status >= 300)) {
        return;
    }
    const QByteArray piece = m_reply->readAll();
    m_received += piece.size();
    // The limit is checked against the running total after each piece, so a server without
    // Content-Length, or one that sends more than it announced, is still stopped. The piece that
    // crosses the limit is never handed on.
    if (m_received > m_maxBytes) {
        fail(QStringLiteral("%1 is larger than the %2 KByte expected").arg(m_url.toString()).arg(m_maxBytes / 1000));
        return;
    }
    if (m_consumer) {
        if (!m_consumer(piece)) {
            fail(m_consumerError.isEmpty() ? Texts::tr("the download could not be kept") : m_consumerError);
        }
    } else {
        m_data.append(piece);
    }
}

void SafeDownload::onFinished()
{
    if (m_done || !m_reply) {
        return;
    }
    // Whatever is still buffered is read before the reply is judged. That read can itself fail the
    // download, hence the second check of m_done.
    onReadyRead();
    if (m_done) {
        return;
    }
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        // An HTTP status outside 2xx is reported with its code and reason phrase, for example "the
        // server answered 404 Not Found". Everything else uses Qt's own error text.
        if (status != 0 && (status < 200 || status >= 300)) {
            fail(Texts::tr("the server answered %1 %2")
                     .arg(status)
                     .arg(m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        } else {
            fail(m_reply->errorString());
        }
        return;
    }
    // A connection that ended before the announced length is an incomplete download.
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // For example, a Content-Length of 5000 with 4096 bytes received gives "ended after 4096 of
    // 5000 bytes".
    if (length.isValid() && length.toLongLong() != m_received) {
        fail(Texts::tr("the download of %1 ended after %2 of %3 bytes")
                 .arg(m_url.toString())
                 .arg(m_received)
                 .arg(length.toLongLong()));
        return;
    }
    // m_done is set before the signal is emitted, so an abort from a finished handler does
    // nothing.
    m_done = true;
    m_silence.stop();
    m_reply->deleteLater();
    m_reply = nullptr;
    emit finished(true);
}

void SafeDownload::fail(const QString &text)
{
    // Only the first failure is reported and kept in m_error. Later calls, including abort after
    // success, are ignored.
    if (m_done) {
        return;
    }
    m_done = true;
    m_error = text;
    m_silence.stop();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        // The reply is disconnected before abort so that the signals abort raises do not re-enter
        // onFinished. It is deleted later rather than at once, because fail can run inside one of
        // its own signal handlers.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    emit finished(false);
}

} // namespace tallix
