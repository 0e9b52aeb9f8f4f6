// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "platform/settingsstore.h"

#include <QString>

namespace tallix {

/// The message about a problem of the settings file as the user reads it: in the interface language,
/// or with `english` in the English words the log records. Empty for Kind::None.
QString settingsProblemMessage(const SettingsProblem &problem, bool english = false);

} // namespace tallix
