// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/clipboard.h"

namespace tallix {

/// The desktop's clipboard as the documents see it.
class SystemClipboard final : public Clipboard
{
public:
    bool setText(std::u16string_view text) override;
    std::optional<std::u16string> text() override;
};

} // namespace tallix
