// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QByteArray>
#include <QString>

namespace tallix {

/// The readable text of an RTF document (release notes): paragraphs, tabs, bullets, quotes and
/// characters given as code-page bytes or Unicode escapes; font and colour tables, pictures, fields'
/// instructions and every other hidden destination are left out. Anything that is not RTF at all,
/// unbalanced or cut off still gives whatever text it holds.
QString rtfToPlainText(const QByteArray &rtf);

/// How a piece of RTF text is set.
struct RtfFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const RtfFormat &) const = default;
};

/// The same text as rich text (Qt's HTML subset): bold, italic and underlined pieces kept, line
/// breaks and tabs as they are; every character of the text escaped.
QString rtfToHtml(const QByteArray &rtf);

/// The text begins like an RTF document ("{\rtf").
bool looksLikeRtf(const QByteArray &data);

} // namespace tallix
