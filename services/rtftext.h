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

/// The text begins like an RTF document ("{\rtf").
bool looksLikeRtf(const QByteArray &data);

} // namespace tallix
