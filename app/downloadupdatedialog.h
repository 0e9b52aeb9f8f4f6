// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "platform/filestamp.h"
#include "services/updatecheck.h"

#include <QDialog>
#include <QPointer>
#include <QTextEdit>

class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;

namespace tallix {

class InstallerDownload;
class SafeDownload;

/// A rich-text box that never loads anything a text refers to (pictures, style sheets, files).
class ReleaseNotesBox : public QTextEdit
{
    Q_OBJECT
public:
    explicit ReleaseNotesBox(QWidget *parent = nullptr);
    /// Shows release notes: RTF as its text, HTML as rich text, anything else as plain text.
    void showNotes(const QByteArray &bytes);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

/// "Tallix Update Available": the release notes of the new version, and "Install Update", which
/// downloads the installer with its progress and accepts the dialog once it is verified; Cancel stops
/// the download and deletes it.
class CDownloadUpdateDialog : public QDialog
{
    Q_OBJECT
public:
    /// The largest release notes shown: 4 MiB.
    static constexpr qint64 MaxNotesBytes = qint64{4} << 20;

    /// A dialog for an update found by a check; language is the interface language (a primary
    /// language id) for the notes; the installer goes to `folder` (the temporary folder by default).
    CDownloadUpdateDialog(const UpdateInfo &info, int language, QWidget *parent = nullptr, const QString &folder = {});
    ~CDownloadUpdateDialog() override;

    /// The verified installer once the dialog was accepted.
    QString installerPath() const { return m_installerPath; }
    FileStamp installerStamp() const { return m_installerStamp; }
    bool isDownloaded() const { return m_downloaded; }
    bool isCancelled() const { return m_cancelled; }
    /// Why the installer could not be had (also shown in a message box); empty otherwise.
    QString errorText() const { return m_errorText; }

    ReleaseNotesBox *notesBox() const { return m_notes; }
    QProgressBar *progressBar() const { return m_progress; }
    QPushButton *installButton() const { return m_install; }
    /// The notes download ended (shown or left empty).
    bool notesDone() const { return m_notesDone; }

    /// What "Install Update" does.
    void install();
    /// What Cancel does: stops the downloads and deletes what arrived of the installer.
    void reject() override;

signals:
    /// The release notes download ended.
    void notesFinished(bool shown);

private:
    void onProgress(qint64 received, qint64 total);
    void onInstallerFinished(bool ok);

    QNetworkAccessManager *m_network; // owned as a child
    ReleaseNotesBox *m_notes;
    QProgressBar *m_progress;
    QLabel *m_status;
    QPushButton *m_install;
    QPushButton *m_cancel;
    QPointer<SafeDownload> m_notesDownload;
    InstallerDownload *m_installer = nullptr; // owned as a child
    UpdateInfo m_info;
    QString m_folder;
    QString m_installerPath;
    FileStamp m_installerStamp;
    QString m_errorText;
    bool m_downloaded = false;
    bool m_cancelled = false;
    bool m_notesDone = false;
};

} // namespace tallix
