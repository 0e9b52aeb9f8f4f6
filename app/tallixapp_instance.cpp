// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The single running instance: handing texts to the first one, ending it on request, and what runs
// after the end (a restart, a verified installer).
#include "app/tallixapp.h"

#include "app/mainframe.h"
#include "platform/desktopregistration.h"
#include "platform/instancechannel.h"
#include "resources/icons.h"
#include "session/log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <utility>

#include <unistd.h>

namespace tallix {

namespace {

const QString TerminateRequest = QStringLiteral("***TERMINATE***");

} // namespace

bool CTallixApp::sendToFirstInstance(const QString &text)
{
    // The first instance listens from its first moments on; until it does, it holds the lock.
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        switch (sendToInstance(instanceId(), text, static_cast<int>(deadline.remainingTime()))) {
        case SendResult::Delivered:
            return true;
        case SendResult::NoAnswer:
            // It listens but does not take the text (stopped, hung): it will not act on it either.
            TALLIX_LOG("CTallixApp::sendToFirstInstance", QStringLiteral("The first instance did not answer"));
            return false;
        case SendResult::NotListening:
            break;
        }
        if (m_lock && !m_lock->isHeldByAnother()) {
            return false; // nobody holds the lock any more
        }
        QThread::msleep(100);
    }
    return false;
}

int CTallixApp::terminateRunningInstance()
{
    // Nothing of the settings or the workspace is read or written here.
    m_lock = std::make_unique<InstanceLock>(instanceId());
    if (!m_lock->isHeldByAnother()) {
        std::fputs("Tallix is not running: there is nothing to terminate.\n", stderr);
        return 0;
    }
    if (sendToFirstInstance(TerminateRequest)) {
        return 0;
    }
    std::fputs("The running Tallix did not answer the request to terminate.\n", stderr);
    return 1;
}

int CTallixApp::registerWithDesktop(bool install)
{
    // The administrator registers for every user of the computer, anybody else for themselves.
    DesktopRegistration registration(::geteuid() == 0);
    bool ok = false;
    if (install) {
        ok = registration.registerShell(QCoreApplication::applicationFilePath(), desktopIcons(IconId::Application),
                                        desktopIcons(IconId::CalculatorDocument));
    } else {
        ok = registration.unregisterShell();
    }
    TALLIX_LOG("CTallixApp::InitInstance",
               QStringLiteral("Desktop registration in %1: %2")
                   .arg(registration.folder(), ok ? QStringLiteral("done") : registration.lastError()));
    if (!ok) {
        // No window to show it in: the installer or the terminal that ran this shows the reason.
        std::fprintf(stderr, "%s\n", registration.lastError().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

void CTallixApp::onInstanceText(const QString &text)
{
    // Taken from the main loop once the window is up; until then (the start may be asking a question)
    // it waits its turn.
    m_pendingTexts.append(text);
    if (m_windowReady) {
        QTimer::singleShot(0, this, &CTallixApp::handlePendingInstanceTexts);
    }
}

void CTallixApp::handlePendingInstanceTexts()
{
    while (m_frame && !m_pendingTexts.isEmpty() && !m_ending) {
        m_frame->handleInstanceText(m_pendingTexts.takeFirst());
    }
}

void CTallixApp::requestRestart(const QStringList &parameters)
{
    m_restart = true;
    m_restartParameters = parameters;
    if (m_frame) {
        QTimer::singleShot(0, m_frame.get(), &CMainFrame::closeForExit);
    }
}

void CTallixApp::setPendingInstaller(const QString &path, const FileStamp &stamp)
{
    m_installer = path;
    m_installerStamp = stamp;
    TALLIX_LOG("CTallixApp::setPendingInstaller", QStringLiteral("Installer %1 runs at the end").arg(path));
    if (m_frame) {
        QTimer::singleShot(0, m_frame.get(), &CMainFrame::closeForExit);
    }
}

void CTallixApp::cancelPendingExit()
{
    m_restart = false;
    m_restartParameters.clear();
    if (!m_installer.isEmpty()) {
        // Nothing will run it any more.
        QFile::remove(m_installer);
        m_installer.clear();
        m_installerStamp = {};
    }
}

bool CTallixApp::runPendingInstaller()
{
    if (m_installer.isEmpty()) {
        return false;
    }
    const QString path = std::exchange(m_installer, {});
    // Only the very file that was verified: not replaced, not rewritten, still executable.
    const FileStamp now = FileStamp::of(path);
    if (!now.isFile || now != m_installerStamp || !QFileInfo(path).isExecutable()) {
        TALLIX_LOG("CTallixApp::ExitInstance",
                   QStringLiteral("Not running %1: it changed since it was verified").arg(path));
        return false;
    }
    TALLIX_LOG("CTallixApp::ExitInstance", QStringLiteral("Running installer %1").arg(path));
    return QProcess::startDetached(path, {});
}

} // namespace tallix
