// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "platform/filestamp.h"
#include "services/updatesignature.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class QNetworkAccessManager;
class QThread;

namespace tallix {

class SafeDownload;

/// Downloads an installer and its signature (the installer's address followed by ".sig") into a new
/// file of its own, "TallixSetup-N" with the first free number in a folder, readable and writable by
/// the user alone. Only when every byte arrived and the signature proves the makers signed exactly
/// these bytes is the file made executable; otherwise it is deleted. The check runs on a thread of
/// its own, so that a large installer does not hold up the window.
class InstallerDownload : public QObject
{
    Q_OBJECT
public:
    /// The largest installer accepted: 512 MiB.
    static constexpr qint64 MaxInstallerBytes = qint64{512} << 20;
    /// The largest signature file accepted.
    static constexpr qint64 MaxSignatureBytes = 4096;

    InstallerDownload(QNetworkAccessManager *network, QObject *parent = nullptr);
    ~InstallerDownload() override;

    /// "TallixSetup-N" (with the extension of the address's file name when it has a plain one) in
    /// the folder, with the smallest N for which nothing exists there.
    static QString installerName(const QString &folder, const QString &url, int number);
    /// Starts downloading into `folder`.
    void start(const QString &url, const QString &folder);
    /// Stops and deletes what was downloaded; finished(false) follows.
    void cancel();

    /// The verified, executable installer after finished(true).
    QString path() const { return m_path; }
    /// Its stamp when it was verified, to know it is still the same file when it is run.
    FileStamp stamp() const { return m_stamp; }
    /// Why it failed, for the user; empty after success.
    QString errorText() const { return m_error; }
    bool isRunning() const { return m_running; }

signals:
    /// Bytes of the installer received and its total size (-1 while unknown).
    void progress(qint64 received, qint64 total);
    /// Done: ok with a verified installer at path(), otherwise nothing is left on the disk.
    void finished(bool ok);

private:
    void downloadInstaller();
    void verifyInstaller();
    void onVerified();
    void fail(const QString &text);

    QNetworkAccessManager *m_network; // not owned
    QPointer<SafeDownload> m_download;
    QByteArray m_signature;
    std::unique_ptr<QFile> m_file;
    QThread *m_verifier = nullptr; // owned as a child while it runs
    std::atomic<bool> m_verified{false};
    QString m_url;
    QString m_folder;
    QString m_path;
    QString m_error;
    FileStamp m_stamp;
    bool m_running = false;
};

} // namespace tallix
