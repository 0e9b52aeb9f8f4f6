// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace tallix {

/// What the window system lets a program do with its own window. X11 lets a window stay above the
/// others and come to the front when its program asks; Wayland leaves both to the compositor. A tray
/// icon needs a notification area (on Wayland a StatusNotifier host on the session bus), which many
/// desktops lack.
struct WindowSystem {
    bool keepsWindowAbove = true;    // a window may stay above the others ("Always on Top")
    bool raisesWindow = true;        // a program may bring its own window to the front
    bool hasNotificationArea = true; // a tray icon is shown somewhere

    /// The facts of the running window system, or those set by setForTesting.
    static WindowSystem current();
    /// Replaces the facts for the rest of the process (tests play Wayland); nothing restores them.
    static void setForTesting(std::optional<WindowSystem> facts);

    /// One line for the log: the platform and what it allows.
    QString describe() const;

    /// Why "Always on Top" is not offered.
    static QString keepAboveRefusal();
};

/// Shows a window and, where the window system lets a program do so, brings it to the front and gives
/// it the keyboard; elsewhere the compositor decides and nothing is asked of it.
void bringToFront(QWidget *window);

} // namespace tallix
