// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "view/viewpalette.h"

#include "session/config.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QPalette>

#include <array>
#include <cmath>

namespace tallix {

namespace {

// Each default of the settings and the colour that stands for it on a dark tape. Text and pane
// colours are kept apart: one default may be a text colour in one place and a face in another.
struct DarkCounterpart {
    Colorref light;
    QRgb dark;
};

// An entry is looked up by its default value only, and counterpart first requires the setting to
// equal its default, so a chosen colour that equals an entry is never replaced.
constexpr std::array<DarkCounterpart, 5> TextCounterparts = {{
    {rgbColor(0, 0, 0), 0xFFE6E6E6}, // text, positive numbers, symbols
    {rgbColor(238, 34, 34), 0xFFFF7070},
    {rgbColor(108, 132, 158), 0xFF9DB2C8},
    {rgbColor(8, 53, 98), 0xFF82BDF5},
    {rgbColor(15, 0, 0), 0xFFE8C47C},
}};

// This is a separate table because one default appears in both tables with a different dark colour
// for text than for a pane face; one merged table would return whichever entry came first.
constexpr std::array<DarkCounterpart, 6> PaneCounterparts = {{
    {rgbColor(197, 207, 216), 0xFF3E4954}, // memory and operator keys
    {rgbColor(188, 98, 45), 0xFFB5602F},   // AC
    {rgbColor(108, 132, 158), 0xFF56687C}, // backspace
    {rgbColor(251, 253, 252), 0xFF33373B}, // standard keys and custom buttons
    {rgbColor(213, 223, 232), 0xFF34404C}, // variable tiles
    {rgbColor(0, 0, 160), 0xFF6A8CFF},     // the highlighted tile
}};

template <std::size_t N>
QColor counterpart(const std::array<DarkCounterpart, N> &table, Colorref configured, Colorref defaultValue, bool dark)
{
    // The colour is replaced only on a dark tape and only while the setting still equals its
    // default; a default that is missing from the table also falls through and keeps the
    // configured colour.
    if (dark && configured == defaultValue) {
        for (const DarkCounterpart &c : table) {
            if (c.light == defaultValue) {
                return QColor::fromRgb(c.dark);
            }
        }
    }
    return toQColor(configured);
}

QColor counterpart(Colorref configured, Colorref defaultValue, bool dark)
{
    return counterpart(TextCounterparts, configured, defaultValue, dark);
}

double channel(double c)
{
    // Turns a channel of 0 to 255 into linear light: values below the threshold scale linearly and
    // the rest follow the 2.4 power curve, so 255 gives 1.0 and 0 gives 0.
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

ViewPalette ViewPalette::light()
{
    using V = CTallixView;
    auto c = [](QRgb rgb) { return QColor::fromRgb(rgb); };
    // These are the view's fixed screen colours plus the undefined-reference colour; all fifteen
    // values must follow the field order of ViewPalette, as dark() does.
    return {QColor(Qt::white),
            c(V::GutterColor),
            c(V::FrameColor),
            c(V::SumFillColor),
            c(V::NameFrameColor),
            c(V::NameFillColor),
            c(V::SelectionFillColor),
            c(V::SelectionOutlineColor),
            c(V::InactiveSelectionFillColor),
            c(V::InactiveSelectionOutlineColor),
            c(V::ItemNumberColor),
            c(V::RuleDarkColor),
            c(V::RuleLightColor),
            c(V::ErrorColor),
            c(TokenStyleTable::UndefinedReferenceColor)};
}

ViewPalette ViewPalette::dark()
{
    return {QColor(0x1E, 0x1F, 0x22), QColor(0x26, 0x28, 0x2B), QColor(0x4A, 0x4D, 0x52), QColor(0x2C, 0x2F, 0x33),
            QColor(0x9C, 0x86, 0x3C), QColor(0x4D, 0x42, 0x1E), QColor(0x26, 0x4F, 0x78), QColor(0x4A, 0x86, 0xC8),
            QColor(0x3A, 0x3D, 0x41), QColor(0x6A, 0x6D, 0x72), QColor(0x9C, 0x9C, 0xF2), QColor(0xB4, 0xB4, 0xB4),
            QColor(0x5C, 0x5C, 0x5C), QColor(0xFF, 0x5A, 0x5A), QColor(0xE0, 0x9A, 0xC8)};
}

bool desktopIsDark()
{
    // Without an application object there is no desktop palette to read, so the desktop counts as
    // light.
    if (!qApp) {
        return false;
    }
    const QPalette palette = QApplication::palette();
    // Dark means the window background is less light than the window text, whatever the theme's
    // exact colours.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool tapeIsDark(const ConfigValues &config)
{
    // Both conditions must hold, and desktopIsDark runs only when the paper setting has this one
    // value.
    return config.paperBackgroundResId == 358 && desktopIsDark();
}

TapeColors effectiveTapeColors(const ConfigValues &config, bool dark)
{
    // A default-constructed ConfigValues supplies each setting's default for the comparison.
    const ConfigValues defaults;
    return {counterpart(config.textColorText, defaults.textColorText, dark),
            counterpart(config.textColorPositiveNumber, defaults.textColorPositiveNumber, dark),
            counterpart(config.textColorNegativeNumber, defaults.textColorNegativeNumber, dark),
            counterpart(config.textColorComment, defaults.textColorComment, dark),
            counterpart(config.textColorVariable, defaults.textColorVariable, dark),
            counterpart(config.textColorFunction, defaults.textColorFunction, dark),
            counterpart(config.textColorSymbols, defaults.textColorSymbols, dark)};
}

QColor effectivePaneColor(std::uint32_t configured, std::uint32_t defaultValue, bool dark)
{
    return counterpart(PaneCounterparts, configured, defaultValue, dark);
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Adding 0.05 to both luminances keeps black from dividing by zero: white on black gives 1.05
    // / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace tallix
