// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "session/config.h"
#include "document/keycontroller.h"
#include "platform/textconvert.h"
#include "session/log.h"
#include "view/tallixview.h"
#include "view/viewservices.h"

#include <QWidget>

namespace tallix {

/// What the key handling of a view asks of its surroundings: scrolling the view, the custom buttons
/// and the memory display of the main window, the message panel, the log and the settings.
class CTallixView::Host final : public KeyHost
{
public:
    explicit Host(CTallixView &view) : m_view(view) {}

    void scrollLines(std::int32_t lines) override { m_view.scrollByLines(lines); }

    bool runCustomButtonShortcut(const KeyEvent &) override
    {
        // Custom buttons answer to Ctrl+Shift+F1 .. F12 only.
        return m_view.m_services && m_view.m_functionKeyCode != 0 &&
               m_view.m_services->runCustomButtonShortcut(m_view.m_functionKeyCode);
    }

    void hideMessagePanel() override
    {
        if (m_view.m_topPanel && !m_view.m_topPanel->isHidden()) {
            m_view.m_topPanel->hide();
        }
    }

    void memoryChanged() override
    {
        if (m_view.m_services) {
            m_view.m_services->memoryChanged();
        }
    }

    void log(std::u16string_view function, std::u16string_view message) override
    {
        const QByteArray name = toQString(function).toUtf8();
        TALLIX_LOG(name.constData(), toQString(message));
    }

    bool desktopCalculatorAllowed() const override { return config().deskCalc || config().experimentalFeatures; }

    void rememberMode(TextMode mode) override { config().lastMode = static_cast<std::int32_t>(mode); }
    void rememberStyle(InputStyle style) override { config().lastStyle = static_cast<std::int32_t>(style); }

private:
    CTallixView &m_view;
};

} // namespace tallix
