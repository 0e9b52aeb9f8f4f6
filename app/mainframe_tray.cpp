// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The notification-area icon and the looks of the main window.
#include "app/commands.h"
#include "app/looks.h"
#include "app/mainframe.h"
#include "app/ribbon.h"
#include "resources/commandicons.h"
#include "resources/icons.h"
#include "resources/strings.h"
#include "session/config.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace tallix {

void CMainFrame::updateTrayIcon()
{
    // Without a notification area an icon would hide the window into nothing: the window stays and
    // closing it ends Tallix. The setting stays on for a desktop that has one.
    if (!config().showInTray || !trayAvailable()) {
        delete m_tray;
        m_tray = nullptr;
        return;
    }
    if (m_tray) {
        return;
    }
    m_tray = new QSystemTrayIcon(tallixIcon(IconId::Application), this);
    m_tray->setToolTip(QStringLiteral("Tallix"));
    if (!m_trayMenu) {
        m_trayMenu = new QMenu(this);
        m_trayMenu->addAction(m_commands->action(Cmd::TrayShow));
        m_trayMenu->addSeparator();
        m_trayMenu->addAction(m_commands->action(Cmd::TrayQuit));
    }
    m_tray->setContextMenu(m_trayMenu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
            m_commands->run(Cmd::TrayShow);
        }
    });
    m_tray->show();
}

void CMainFrame::applyLook()
{
    const int look = config().applicationLook;
    setDarkFrame(look == Cmd::LookBlack);
    if (const QString sheet = frameStyleSheet(look); sheet != styleSheet()) {
        setStyleSheet(sheet);
    }
    fitPaneTabs();
    // The standard look shows the application button's picture only.
    QToolButton *button = m_ribbon->applicationButton();
    if (look == Cmd::LookStandard) {
        button->setIcon(tallixIcon(IconId::Application));
        button->setIconSize(QSize(20, 20));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        button->setIcon(QIcon());
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    scheduleStateRefresh();
}

} // namespace tallix
