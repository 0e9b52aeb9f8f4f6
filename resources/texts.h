// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QCoreApplication>
#include <QString>

namespace tallix {

/// The window's own texts beside the numbered string table: `Texts::tr("Print to PDF")` is the text in
/// the interface language, translated in the context "Tallix" with the English text as its source (and
/// no number), English while no translation is loaded. The translation tools find every such text.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(Tallix)

public:
    Texts() = delete;
};

} // namespace tallix
