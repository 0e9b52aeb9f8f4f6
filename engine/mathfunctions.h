// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/decimal.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallix {

/// A named function that definitions may call, such as sqrt(2) or round(x; 2).
struct MathFunction {
    std::u16string name;                    // lower case
    std::int32_t code = 0;                  // selects the computation
    std::vector<std::u16string> parameters; // names of the parameters; their count is the arity
};

/// The constants the engine builds at start-up.
struct EngineConstants {
    Decimal undefined; // NaN
    Decimal zero;
    Decimal minusOne;
    Decimal hundred;
    Decimal pi;
    Decimal degreesPerRadian;
    Decimal twoPi;
    Decimal threeSixty;
};

/// The engine's process-wide tables: the start-up constants and the function table.
/// Every live tape holds a reference (acquire/release); the tables are built for the first and
/// freed after the last. Lookups made while no tape is alive build them on demand, so they never fail.
class EngineTables
{
public:
    static void acquire();
    static void release();
    /// True while the tables exist.
    static bool built();

    /// The function of that name, compared without regard to case; null when there is none.
    static const MathFunction *findFunction(std::u16string_view name);
    static const EngineConstants &constants();
    /// Every function in the order the table is built.
    static const std::vector<MathFunction> &functions();
};

/// Keeps the engine tables alive for its lifetime (for code that works on lines without a tape).
class EngineTablesScope
{
public:
    EngineTablesScope() { EngineTables::acquire(); }
    ~EngineTablesScope() { EngineTables::release(); }
    EngineTablesScope(const EngineTablesScope &) = delete;
    EngineTablesScope &operator=(const EngineTablesScope &) = delete;
};

/// Computes a function for the arguments in written order (missing ones count as zero, extra ones are
/// ignored). `decimals` is the default of round(); angles are degrees when angleInDegrees is set.
Decimal applyFunction(const MathFunction &function, std::span<const Decimal> arguments, bool angleInDegrees,
                      int decimals);

/// Cosine and sine by their decimal series, the angle reduced first; results carry 32 decimals.
Decimal seriesCosine(const Decimal &x, bool angleInDegrees);
Decimal seriesSine(const Decimal &x, bool angleInDegrees);

} // namespace tallix
