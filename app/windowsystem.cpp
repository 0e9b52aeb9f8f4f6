// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/windowsystem.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QWidget>

namespace tallix {

namespace {

// Facts set by setForTesting: while this holds a value, current() returns it unchanged, and
// passing std::nullopt empties it so the platform is asked again.
std::optional<WindowSystem> g_testFacts;

} // namespace

WindowSystem WindowSystem::current()
{
    if (g_testFacts) {
        return *g_testFacts;
    }
    WindowSystem facts;
    // "wayland", "wayland-egl" and the like: the compositor alone stacks and activates windows.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    // Both flags follow the platform name alone: "wayland-egl" gives false for both, and any name
    // not starting with "wayland" gives true.
    facts.keepsWindowAbove = !wayland;
    facts.raisesWindow = !wayland;
    // Unlike the other two facts, this one does not depend on the platform name.
    facts.hasNotificationArea = QSystemTrayIcon::isSystemTrayAvailable();
    return facts;
}

void WindowSystem::setForTesting(std::optional<WindowSystem> facts)
{
    g_testFacts = facts;
}

QString WindowSystem::describe() const
{
    const auto yesNo = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
    return QStringLiteral("Window system: %1; keeps a window above others: %2; raises its own window: %3; "
                          "notification area: %4")
        .arg(QGuiApplication::platformName(), yesNo(keepsWindowAbove), yesNo(raisesWindow), yesNo(hasNotificationArea));
}

QString WindowSystem::keepAboveRefusal()
{
    return QStringLiteral("Wayland does not let a program keep its window above the others: use the "
                          "window menu of your desktop, if it offers \"Always on Top\".");
}

void bringToFront(QWidget *window)
{
    // Showing runs on every platform, Wayland included; only raising and keyboard focus depend on
    // raisesWindow.
    if (window->isMinimized() || window->isHidden()) {
        window->showNormal();
    }
    // current() is asked on each call, so facts set by setForTesting beforehand decide here.
    if (WindowSystem::current().raisesWindow) {
        window->raise();
        window->activateWindow();
    }
}

} // namespace tallix
