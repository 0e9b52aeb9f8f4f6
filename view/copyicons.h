// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QImage>

class QPainter;
class QRect;

namespace tallix {

/// The copy icon shown left of definition and result lines: two stacked sheets, blue while the mouse
/// is over it, dark gray otherwise, drawn once per process at 14 and 22 pixels.
class CopyIcons
{
public:
    /// The icon size for a line height: 22 above 24 pixels, 14 above 14, else the line height - 2.
    static int iconSize(int lineHeight);
    /// The drawn image: the large one (22 × 22) or the small one (14 × 14), highlighted or plain.
    static const QImage &image(bool large, bool highlighted);
    /// Draws the icon for a line height into `target` (f × f), scaled when f is not 14 or 22.
    static void draw(QPainter &painter, const QRect &target, int lineHeight, bool highlighted);
};

} // namespace tallix
