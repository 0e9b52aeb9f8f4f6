// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallix {

/// The system clipboard as the document sees it: Unicode text in, Unicode text out.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    /// Replaces the clipboard's content; false when the clipboard could not be written.
    virtual bool setText(std::u16string_view text) = 0;
    /// The clipboard's text; none when it holds no text or cannot be read.
    virtual std::optional<std::u16string> text() = 0;
};

/// A clipboard kept in memory (the headless tool and the tests).
class MemoryClipboard final : public Clipboard
{
public:
    bool setText(std::u16string_view text) override
    {
        m_text = std::u16string(text);
        return true;
    }
    std::optional<std::u16string> text() override { return m_text; }

private:
    std::optional<std::u16string> m_text;
};

} // namespace tallix
