// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/installerdownload.h"

#include "resources/texts.h"
#include "services/safedownload.h"
#include "session/log.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

namespace tallix {

InstallerDownload::InstallerDownload(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent), m_network(network)
{}

// The verifier thread captures this, so the destructor waits for it before the members go, after
// cutting its finished connection so onVerified never runs here. Only while running is the partial
// file deleted; after finished(true) the verified installer stays on disk.
InstallerDownload::~InstallerDownload()
{
    if (m_verifier) {
        m_verifier->disconnect(this);
        m_verifier->wait();
    }
    if (m_running) {
        if (m_download) {
            m_download->disconnect(this);
        }
        if (m_file) {
            m_file->close();
            m_file->remove();
        }
    }
}

QString InstallerDownload::installerName(const QString &folder, const QString &url, int number)
{
    const QString suffix = QFileInfo(QUrl(url).path()).suffix();
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,12}$"));
    const QString name =
        QStringLiteral("TallixSetup-%1").arg(number) + (plain.match(suffix).hasMatch() ? u'.' + suffix : QString());
    return QDir(folder).filePath(name);
}

void InstallerDownload::start(const QString &url, const QString &folder)
{
    if (m_running) {
        return;
    }
    m_running = true;
    m_url = url;
    m_folder = folder;
    m_path.clear();
    m_error.clear();
    QUrl signatureUrl(url);
    signatureUrl.setPath(signatureUrl.path() + QStringLiteral(".sig"));
    m_download = new SafeDownload(m_network, this);
    connect(m_download, &SafeDownload::finished, this, [this](bool ok) {
        // Taken out of m_download first, so that a fail() below finds no download to abort;
        // deleteLater keeps it readable for errorText() and data() in this handler.
        SafeDownload *download = m_download;
        m_download = nullptr;
        download->deleteLater();
        if (!ok) {
            fail(Texts::tr("The update was not installed: its signature could not be downloaded (%1), so "
                           "nothing proves that it comes from the makers of Tallix.")
                     .arg(download->errorText()));
            return;
        }
        m_signature = InstallerSignature::parseSignature(download->data());
        if (m_signature.isEmpty()) {
            fail(Texts::tr("The update was not installed: its signature is damaged."));
            return;
        }
        downloadInstaller();
    });
    m_download->start(signatureUrl, MaxSignatureBytes);
}

void InstallerDownload::downloadInstaller()
{
    // The file is new and ours alone: a name that exists (a file, a link, anything) is skipped.
    for (int n = 0; n < 10000 && !m_file; ++n) {
        const QString candidate = installerName(m_folder, m_url, n);
        auto file = std::make_unique<QFile>(candidate);
        // Numbers 0 to 9999 are tried in order. NewOnly makes open fail on any existing name, so
        // the next number is tried; a failure where nothing exists at the name (such as a folder
        // that cannot be written) ends at once.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            m_file = std::move(file);
            m_path = candidate;
        } else if (!QFileInfo(candidate).exists() && !QFileInfo(candidate).isSymLink()) {
            fail(Texts::tr("The update could not be saved in %1: %2")
                     .arg(QDir::toNativeSeparators(m_folder), file->errorString()));
            return;
        }
    }
    if (!m_file) {
        fail(Texts::tr("The update could not be saved in %1.").arg(QDir::toNativeSeparators(m_folder)));
        return;
    }
    m_download = new SafeDownload(m_network, this);
    m_download->setConsumerError(QStringLiteral("%1 could not be written").arg(QDir::toNativeSeparators(m_path)));
    connect(m_download, &SafeDownload::progress, this, &InstallerDownload::progress);
    connect(m_download, &SafeDownload::finished, this, [this](bool ok) {
        SafeDownload *download = m_download;
        m_download = nullptr;
        download->deleteLater();
        if (!ok) {
            fail(Texts::tr("The update could not be downloaded: %1").arg(download->errorText()));
            return;
        }
        // The verifier reads the file by its path, so buffered bytes must reach it and the file
        // must be closed before the check.
        const bool flushed = m_file->flush();
        m_file->close();
        if (!flushed || m_file->error() != QFileDevice::NoError) {
            fail(Texts::tr("The update could not be saved: %1").arg(m_file->errorString()));
            return;
        }
        verifyInstaller();
    });
    // Each piece is appended; the consumer answers false when the write was short or failed.
    m_download->start(QUrl(m_url), MaxInstallerBytes, [this](QByteArrayView piece) {
        return m_file->write(piece.data(), piece.size()) == piece.size();
    });
}

void InstallerDownload::verifyInstaller()
{
    // The file is the user's alone (0600) and closed: what is checked is what will run.
    m_verified = false;
    // The thread gets its own copies of the path and signature, so m_verified is the only state
    // shared with the window thread, hence atomic; onVerified reads it after the thread's finished
    // signal.
    m_verifier = QThread::create([this, path = m_path, signature = m_signature] {
        m_verified = InstallerSignature::verifyFile(path, signature);
    });
    m_verifier->setParent(this);
    connect(m_verifier, &QThread::finished, this, &InstallerDownload::onVerified);
    m_verifier->start();
}

void InstallerDownload::onVerified()
{
    // The thread has ended when this slot runs, so deleteLater disposes of it; clearing m_verifier
    // keeps the destructor from waiting on it.
    if (m_verifier) {
        m_verifier->deleteLater();
        m_verifier = nullptr;
    }
    if (!m_running) {
        return; // cancelled meanwhile
    }
    if (!m_verified) {
        fail(Texts::tr("The downloaded update is not signed by the makers of Tallix. It was deleted and "
                       "will not be installed."));
        return;
    }
    // Only now, proven ours, may it run.
    if (!m_file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        fail(Texts::tr("The update could not be prepared: %1").arg(m_file->errorString()));
        return;
    }
    // Taken only once the file is final and executable, so that a later comparison with stamp()
    // tells whether the file at path() is still this one.
    m_stamp = FileStamp::of(m_path);
    m_running = false;
    TALLIX_LOG("InstallerDownload", QStringLiteral("Verified installer %1").arg(m_path));
    emit finished(true);
}

// Cancelling during verification deletes the file at once; onVerified later sees m_running false
// and returns without emitting.
void InstallerDownload::cancel()
{
    if (m_running) {
        fail(QStringLiteral("cancelled"));
    }
}

// The m_running guard makes each start end with exactly one finished signal. The download's
// connections are cut before abort so that its finished handler cannot call fail again or use the
// reset file; the file is closed and deleted and path() becomes empty.
void InstallerDownload::fail(const QString &text)
{
    if (!m_running) {
        return;
    }
    m_running = false;
    m_error = text;
    if (m_download) {
        SafeDownload *download = m_download;
        m_download = nullptr;
        download->disconnect(this);
        download->abort();
        download->deleteLater();
    }
    if (m_file) {
        m_file->close();
        m_file->remove();
        m_file.reset();
    }
    m_path.clear();
    TALLIX_LOG("InstallerDownload", QStringLiteral("Failed: %1").arg(text));
    emit finished(false);
}

} // namespace tallix
