// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/tapecalculator.h"
#include "document/tapedocument.h"

#include <string>

namespace tallix {

/// Checks what must hold after every edit: at least one line; the caret and the selection inside the
/// document; every line's tokens spell its text; the variable registry and the defining lines point
/// at each other. Returns a description of the first broken rule, or an empty string.
std::string checkInvariants(TapeCalculator &tape);

/// Compares the tape with a new tape of the same settings into which its text was restored in full
/// (as undo once did): texts, types, errors and values of every line, its tokens as runs of a kind,
/// the variables and the grand total. Returns a description of the first difference, or an empty string.
std::string compareWithReparse(TapeCalculator &tape);

/// Undoes the document's last step and redoes it: the invariants hold after each, and the text is
/// what it was before. Returns a description of what broke, or an empty string (also when there is
/// nothing to undo).
std::string checkUndoRedo(TapeDocument &document);

} // namespace tallix
