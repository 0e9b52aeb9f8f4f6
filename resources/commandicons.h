// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QColor>
#include <QIcon>

namespace tallix {

/// Pictures that belong to no command.
enum : int {
    IconRecent = 900001,
    IconOtherApplications = 900002,
    IconOnlineVersion = 900003,
    IconOnlineHelp = 900004,
};

/// The icon of a command (drawn by the program from its own vector shapes); an empty icon for a
/// command without one.
QIcon commandIcon(int command);

/// The same icon, with the dark ink that stands on the frame drawn light while the frame is dark (the Black
/// look); ink inside the icon's own light parts stays dark. For the buttons of the ribbon and its rows.
QIcon frameIcon(const QIcon &icon);
/// Says whether the frame is dark; frame icons follow from their next paint.
void setDarkFrame(bool dark);

/// A small square of a colour with a frame, for the colour choices.
QIcon colourSwatch(const QColor &colour);

} // namespace tallix
