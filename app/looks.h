// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>

namespace tallix {

/// The colours of one look of the main window.
struct Look {
    const char *background; // ribbon and status bar
    const char *backgroundLow;
    const char *page; // the ribbon's page of panels
    const char *text;
    const char *subtleText; // panel titles
    const char *border;
    const char *hover;
    const char *pressed;
    const char *accent; // the application button
    const char *accentText;
    const char *pane; // the ground of the tool panes; null: the desktop's window colour
};

/// What a tab of panes sharing one place adds to its title's width at each side (padding and border), in
/// pixels, in every look.
constexpr int PaneTabSide = 7;

/// The look of an "ApplicationLook" value: 215 blue, 216 black, 217 silver, anything else standard.
const Look &lookOf(int applicationLook);

/// The style sheet of the main window's frame parts (ribbon, status bar, panes, tabs) in a look; the
/// tape itself keeps its own colours.
QString frameStyleSheet(int applicationLook);

} // namespace tallix
