// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "panes/screenmetrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace tallix {

namespace {

// Facts about the primary screen; all zero and not high when the screen or its physical size is
// unknown.
struct Density {
    bool high = false;
    int pixelsPerMillimetre = 0; // vertical, whole pixels
    int heightMillimetres = 0;
};

const Density &density()
{
    // Computed once on first use and kept for the process, so later screen changes are not seen.
    static const Density d = [] {
        Density result;
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen) {
            return result;
        }
        const QSize pixels = screen->size() * screen->devicePixelRatio();
        const QSizeF mm = screen->physicalSize();
        const int hs = static_cast<int>(mm.width());
        const int vs = static_cast<int>(mm.height());
        if (hs <= 0 || vs <= 0) {
            return result;
        }
        // Whole pixels per millimetre by integer division: 2160 pixels over 340 mm gives 6.
        const int v = pixels.height() / vs;
        const int h = pixels.width() / hs;
        result.pixelsPerMillimetre = v;
        result.heightMillimetres = vs;
        // 10·√(v² + h²) ≥ 86 holds at 7 pixels per millimetre each way (about 99) but not at 6
        // (about 85), and the width must also exceed 1920 pixels.
        result.high = std::sqrt(static_cast<double>(100 * v * v + 100 * h * h)) >= 86.0 && pixels.width() >= 1921;
        return result;
    }();
    return d;
}

} // namespace

bool isHighDensityScreen()
{
    return density().high;
}

int keySizeCode(int keySize)
{
    switch (keySize) {
    case 41051:
        return 120;
    case 41052:
        return 85;
    case 41054:
        return 40;
    default:
        return 60;
    }
}

QSize keypadKeySize(int keySize)
{
    const Density &d = density();
    if (d.high) {
        // On fine screens the keys keep their size in millimetres.
        int factor = 5;
        switch (keySize) {
        case 41051:
            factor = 7;
            break;
        case 41052:
            factor = 6;
            break;
        case 41054:
            factor = 4;
            break;
        default:
            break;
        }
        // The key height is a whole-millimetre percentage of the screen's height times pixels per
        // millimetre: 340 mm at factor 5 gives 17 mm, so at 8 pixels per millimetre the key is 214
        // by 136.
        const int h = d.pixelsPerMillimetre * (d.heightMillimetres * factor / 100);
        return {static_cast<int>(1.58 * h), h};
    }
    switch (keySize) {
    case 41051:
        return {120, 76};
    case 41052:
        return {85, 54};
    case 41054:
        return {40, 26};
    default:
        return {60, 38};
    }
}

} // namespace tallix
