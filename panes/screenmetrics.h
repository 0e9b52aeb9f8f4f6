// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QSize>

namespace tallix {

/// A screen wider than 1920 pixels with a fine pixel pitch (the dots per centimetre of both
/// directions, combined, at least 86); decided once per process from the primary screen.
bool isHighDensityScreen();

/// The size of one keypad key for a key size setting (41051 extra large ... 41054 small).
QSize keypadKeySize(int keySize);

/// The base width of the key size setting: 120, 85, 60 or 40.
int keySizeCode(int keySize);

} // namespace tallix
