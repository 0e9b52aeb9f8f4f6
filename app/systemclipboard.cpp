// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/systemclipboard.h"

#include "platform/textconvert.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tallix {

bool SystemClipboard::setText(std::u16string_view text)
{
    // False only when the application offers no clipboard; the text is converted from UTF-16 to
    // QString.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        return false;
    }
    clipboard->setText(toQString(text));
    return true;
}

std::optional<std::u16string> SystemClipboard::text()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    // No clipboard, no data or data without a text form all give nullopt, so callers can tell that
    // apart from text.
    if (!data || !data->hasText()) {
        return std::nullopt;
    }
    return toU16(data->text());
}

} // namespace tallix
