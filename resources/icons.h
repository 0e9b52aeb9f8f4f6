// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "platform/desktopregistration.h"

#include <QByteArray>
#include <QIcon>
#include <QList>

class QPainter;

namespace tallix {

/// The program's icons, by their resource numbers.
enum class IconId : unsigned {
    Scratchpad = 352,
    TextDocument = 353,
    CalculatorDocument = 354,
    Application = 370,
};

/// An icon drawn by the program itself, in the sizes 16, 24, 32, 48, 64 and 128 pixels.
QIcon tallixIcon(IconId id);

/// Draws an icon into the square (0, 0, size, size) of a painter; lines keep at least one pixel.
void paintTallixIcon(QPainter &painter, IconId id, qreal size);

/// An icon for the desktop's icon theme: PNG images in the theme's usual sizes and a scalable SVG
/// (size 0). What "tallix -installadmin" registers and what an installation puts under share/icons.
QList<DesktopRegistration::Icon> desktopIcons(IconId id);

} // namespace tallix
