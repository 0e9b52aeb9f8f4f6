// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "view/tokenstyle.h"

#include <QColor>

namespace tallix {

struct ConfigValues;

/// The fixed colours of a tape window: background, gutter, frames, highlights, selections, rules,
/// item numbers, error marks. The light set is the paper-white one; the dark set keeps every one of
/// its distinctions on a dark background.
struct ViewPalette {
    QColor background;
    QColor gutter;
    QColor frame; // gutter edge, sum-block frame, watermark
    QColor sumFill;
    QColor nameFrame;
    QColor nameFill;
    QColor selectionFill;
    QColor selectionOutline;
    QColor inactiveSelectionFill;
    QColor inactiveSelectionOutline;
    QColor itemNumber;
    QColor ruleDark;
    QColor ruleLight;
    QColor error;
    QColor undefinedReference;

    static ViewPalette light();
    static ViewPalette dark();
};

/// The desktop shows dark windows (its window background is dark).
bool desktopIsDark();

/// A tape is drawn dark when the desktop is dark and no paper lies under it: a chosen paper stays
/// as it is, with the light colours that belong on it.
bool tapeIsDark(const ConfigValues &config);

/// The seven text colours to draw with: on a dark tape every colour the user left at its default takes
/// its dark counterpart; a colour the user chose is never changed.
TapeColors effectiveTapeColors(const ConfigValues &config, bool dark);

/// A colour of the panes (keypad, custom buttons, variables): the dark counterpart of a default on a
/// dark desktop, else as set.
QColor effectivePaneColor(std::uint32_t configured, std::uint32_t defaultValue, bool dark);

/// The contrast ratio of two colours (1 to 21), as accessibility guidelines define it.
double contrastRatio(const QColor &a, const QColor &b);

} // namespace tallix
