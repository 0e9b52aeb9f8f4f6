// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The update check of the main window: the weekly check, the bar that tells of an update, and the
// download dialog behind "Show Details".
#include "app/commands.h"
#include "session/config.h"
#include "app/mainframe.h"
#include "app/messagebar.h"
#include "app/tallixapp.h"
#include "resources/strings.h"
#include "app/downloadupdatedialog.h"
#include "session/log.h"

#include <QAction>
#include <QDateTime>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace tallix {

namespace {

// Seconds in seven days: 7 × 24 × 3600 = 604800, added to currentSecsSinceEpoch.
constexpr std::uint64_t OneWeek = 604800;

} // namespace

QString CMainFrame::updatesFromSystemNote()
{
    return QStringLiteral("Updates of Tallix come with your system's packages: this build does not look for "
                          "updates itself.");
}

UpdateCheck *CMainFrame::newUpdateCheck()
{
    const CTallixApp::Version version = CTallixApp::version();
    // The description URL comes from the configured host and path template plus the running major
    // version.
    const QUrl description =
        UpdateSource::descriptionUrl(config().updateHost, config().updatePathTemplate, version.major);
    // Parented to the main window, so a check still running is deleted with it.
    return new UpdateCheck(description, {version.major, version.minor, version.build}, this);
}

void CMainFrame::startUpdateCheck()
{
    // Only one check runs at a time; a call while one is pending does nothing.
    if (m_updateCheck) {
        return;
    }
    m_updateCheck = newUpdateCheck();
    connect(m_updateCheck, &UpdateCheck::finished, this, [this](bool newer) {
        // The member is cleared first so a new check can start; deleteLater keeps check alive for
        // the rest of this handler, where info() is still read.
        UpdateCheck *check = m_updateCheck;
        m_updateCheck = nullptr;
        check->deleteLater();
        if (newer) {
            showUpdateBar(check->info());
        }
        // A check that could not be made is made again at the next start.
        if (check->info().errorText.isEmpty()) {
            // Only a check without an error moves the next time on: finishing at T sets T +
            // 604800.
            config().nextUpdateCheckTime = static_cast<std::uint64_t>(QDateTime::currentSecsSinceEpoch()) + OneWeek;
        }
    });
    m_updateCheck->start();
}

void CMainFrame::showUpdateBar(const UpdateInfo &info)
{
    m_updateInfo = info;
    // Bar and message are made once; later calls store the new info and show them again.
    if (!m_updateBar) {
        m_updateMessage = new MessageBar(resourceString(1045), resourceString(1046));
        connect(m_updateMessage, &MessageBar::buttonClicked, this, [this] { m_commands->run(Cmd::ShowUpdateDetails); });
        m_updateBar = new QToolBar(this);
        m_updateBar->setObjectName(QStringLiteral("updateBar"));
        m_updateBar->setMovable(false);
        m_updateBar->setFloatable(false);
        // Keeps the bar out of the window's menu of toolbars to toggle.
        m_updateBar->toggleViewAction()->setVisible(false);
        m_updateBar->setStyleSheet(QStringLiteral("QToolBar { border: 0; padding: 0; spacing: 0; margin: 0; }"));
        m_updateBar->addWidget(m_updateMessage);
        connect(m_updateMessage->closeButton(), &QAbstractButton::clicked, m_updateBar, &QWidget::hide);
        addToolBar(Qt::TopToolBarArea, m_updateBar);
    }
    // The close mark hides both the toolbar and the message itself, so both must be shown again.
    m_updateMessage->show();
    m_updateBar->show();
}

void CMainFrame::showUpdateDetails()
{
    // Without a download URL there is nothing for the dialog to fetch.
    if (m_updateInfo.downloadUrl.isEmpty()) {
        return;
    }
    CDownloadUpdateDialog dialog(m_updateInfo, config().effectiveLanguage, this);
    // installerReady is emitted only when the dialog was accepted and its download finished.
    if (dialog.exec() == QDialog::Accepted && dialog.isDownloaded()) {
        if (m_updateBar) {
            m_updateBar->hide();
        }
        emit installerReady(dialog.installerPath(), dialog.installerStamp());
    }
}

} // namespace tallix
