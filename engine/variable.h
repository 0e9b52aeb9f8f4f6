// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/decimal.h"
#include "engine/sharedtext.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tallix {

class TapeLine;

/// A named value defined by a definition line ("Price = 10,50") or a named result ("+ 141,06 = Balance").
/// Owned by its defining line and listed in the tape's registry under its lower-cased name.
/// A tape may hold hundreds of thousands: the members are ordered so that no padding is left between them.
struct Variable {
    Decimal value;
    TapeLine *definingLine = nullptr;              // not owned; the line that defines (and owns) the variable
    const std::u16string *registeredKey = nullptr; // the registry's key for it (owned there); null while unlisted
    std::u16string name;                           // as written in the definition: the canonical spelling
    std::unique_ptr<std::u16string> otherOperatorText; // see operatorText(); null for "+"
    SharedText previousName;                       // the name before the last parse of the definition; empty when settled
    std::int32_t shortcutSlot = 0;                 // 0 none; 1..10 for Ctrl+1 .. Ctrl+9 and Ctrl+0
    bool valid = false;                            // the last evaluation of the definition succeeded

    /// Kept with the document (a file may give another); calculations do not read it.
    std::u16string_view operatorText() const
    {
        return otherOperatorText ? std::u16string_view(*otherOperatorText) : std::u16string_view(u"+");
    }
    void setOperatorText(std::u16string_view text)
    {
        otherOperatorText = text == u"+" ? nullptr : std::make_unique<std::u16string>(text);
    }
};

} // namespace tallix
