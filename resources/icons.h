// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QIcon>

namespace tallix {

/// The program's icons, by their resource numbers.
enum class IconId : unsigned {
    Scratchpad = 352,
    TextDocument = 353,
    CalculatorDocument = 354,
    Application = 370,
};

/// An icon drawn by the program itself, in the sizes 16, 24, 32, 48 and 64 pixels.
QIcon tallixIcon(IconId id);

} // namespace tallix
