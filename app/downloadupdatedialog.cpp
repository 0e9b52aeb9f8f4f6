// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/downloadupdatedialog.h"

#include "platform/paths.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "services/installerdownload.h"
#include "services/rtftext.h"
#include "services/safedownload.h"
#include "session/msgbox.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace tallix {

ReleaseNotesBox::ReleaseNotesBox(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setObjectName(QStringLiteral("releaseNotes"));
    // Notes indent their lists with a tab after the bullet.
    setTabStopDistance(fontMetrics().horizontalAdvance(QStringLiteral("    ")));
}

void ReleaseNotesBox::showNotes(const QByteArray &bytes)
{
    // RTF is converted to HTML and never goes through the text checks below.
    if (looksLikeRtf(bytes)) {
        setHtml(rtfToHtml(bytes));
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Latin-1 maps every byte to a character, so bytes that are not valid UTF-8 still produce
    // text.
    if (utf8.hasError()) {
        text = QString::fromLatin1(bytes);
    }
    // Qt's guess at markup decides between HTML and plain text.
    if (Qt::mightBeRichText(text)) {
        setHtml(text);
    } else {
        setPlainText(text);
    }
}

// An empty result for every resource type and name means images, style sheets and links in the
// notes load nothing.
QVariant ReleaseNotesBox::loadResource(int, const QUrl &)
{
    // Release notes come from the network: what they point at is not fetched, neither from the disk
    // nor from anywhere else.
    return {};
}

CDownloadUpdateDialog::CDownloadUpdateDialog(const UpdateInfo &info, int language, QWidget *parent,
                                             const QString &folder)
    : QDialog(parent), m_network(new QNetworkAccessManager(this)), m_notes(new ReleaseNotesBox(this)),
      m_progress(new QProgressBar(this)), m_status(new QLabel(this)), m_info(info),
      m_folder(folder.isEmpty() ? Paths::temporaryFolder() : folder)
{
    setWindowTitle(resourceString(342));
    setObjectName(QStringLiteral("CDownloadUpdateDialog"));
    auto *layout = new QVBoxLayout(this);
    auto *heading =
        new QLabel(info.version.isEmpty() ? Texts::tr("A new version of Tallix is ready to be installed.")
                                          : Texts::tr("Tallix %1 is ready to be installed.").arg(info.version),
                   this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(Texts::tr("What is new:"), this));
    m_notes->setMinimumSize(520, 300);
    layout->addWidget(m_notes, 1);
    // A range of 1000 steps gives tenths of a percent.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->hide();
    layout->addWidget(m_progress);
    m_status->setText(Texts::tr("Tallix closes to install the update, and asks about unsaved documents first."));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    auto *buttons = new QDialogButtonBox(this);
    m_install = buttons->addButton(Texts::tr("Install Update"), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_install->setDefault(true);
    connect(m_install, &QPushButton::clicked, this, &CDownloadUpdateDialog::install);
    connect(m_cancel, &QPushButton::clicked, this, &CDownloadUpdateDialog::reject);
    layout->addWidget(buttons);

    const QString notesUrl = UpdateSource::releaseNotesUrl(info.releaseNotesUrl, language);
    // Without a notes address, the notes count as done at once, and notesFinished is never
    // emitted.
    if (notesUrl.isEmpty()) {
        m_notesDone = true;
        return;
    }
    m_notesDownload = new SafeDownload(m_network, this);
    connect(m_notesDownload, &SafeDownload::finished, this, [this](bool ok) {
        // A closed dialog has nothing to show the notes in.
        if (m_cancelled) {
            return;
        }
        if (ok) {
            m_notes->showNotes(m_notesDownload->data());
        }
        // A failed download also counts as done; the box then stays empty.
        m_notesDone = true;
        emit notesFinished(ok);
    });
    m_notesDownload->start(QUrl(notesUrl), MaxNotesBytes);
}

CDownloadUpdateDialog::~CDownloadUpdateDialog() = default;

void CDownloadUpdateDialog::install()
{
    // m_installer stays set after the download ends as well, so a dialog downloads at most once.
    if (m_installer) {
        return;
    }
    m_install->setEnabled(false);
    m_progress->setValue(0);
    m_progress->show();
    m_status->setText(Texts::tr("Downloading the update ..."));
    m_installer = new InstallerDownload(m_network, this);
    connect(m_installer, &InstallerDownload::progress, this, &CDownloadUpdateDialog::onProgress);
    connect(m_installer, &InstallerDownload::finished, this, &CDownloadUpdateDialog::onInstallerFinished);
    m_installer->start(m_info.downloadUrl, m_folder);
}

void CDownloadUpdateDialog::onProgress(qint64 received, qint64 total)
{
    // With an unknown size, the title shows thousands of bytes received (2,500,000 bytes show as
    // 2500), and a range of 0 to 0 makes the bar a busy indicator.
    if (total <= 0) {
        setWindowTitle(substitute(resourceString(1049), {QString::number(received / 1000)}));
        m_progress->setRange(0, 0); // moving without a known end
        return;
    }
    setWindowTitle(resourceString(342));
    m_progress->setRange(0, 1000);
    // For example, 3,000,000 of 12,000,000 bytes gives 250, a quarter of the bar; min keeps the
    // value at 1000 when more arrives than announced.
    m_progress->setValue(static_cast<int>(std::min<qint64>(1000, received * 1000 / total)));
}

void CDownloadUpdateDialog::onInstallerFinished(bool ok)
{
    if (m_cancelled) {
        return;
    }
    if (ok) {
        m_downloaded = true;
        m_installerPath = m_installer->path();
        m_installerStamp = m_installer->stamp();
        // Path and stamp are stored before accept, so the caller can read them once exec returns.
        accept();
        return;
    }
    m_errorText = m_installer->errorText();
    CMsgBox::show(m_errorText, CMsgBox::Icon::Error);
    // m_cancelled makes a notes download still running drop its result. The base reject is called
    // directly because the installer download has already ended.
    m_cancelled = true;
    QDialog::reject();
}

void CDownloadUpdateDialog::reject()
{
    m_cancelled = true;
    if (m_notesDownload) {
        // Disconnecting before abort keeps a finished signal raised by the abort from reaching
        // this dialog. The QPointer is null if the download object is already gone.
        m_notesDownload->disconnect(this);
        m_notesDownload->abort();
    }
    if (m_installer) {
        // Whatever arrived of the installer is deleted.
        m_installer->disconnect(this);
        m_installer->cancel();
    }
    QDialog::reject();
}

} // namespace tallix
