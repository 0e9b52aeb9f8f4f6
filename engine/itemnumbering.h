// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <cstdint>
#include <map>

namespace tallix {

class Tape;

/// One step of the walk back from a number line that finds its item number: whether line `index`
/// counts as an item and how many lines the walk goes up from it (0: the walk ends here).
struct ItemNumberStep {
    bool counts = false;
    std::int32_t up = 0;
};
ItemNumberStep itemNumberStep(const Tape &tape, std::int32_t index);

/// The running item numbers shown left of number lines (TapeLine::itemNumber), remembered between
/// calls, so that numbering a line far down a long calculation does not walk back over the whole
/// calculation on every repaint. A line's number depends only on the lines above it: a change forgets
/// what was remembered from the first changed line down. Gives exactly what itemNumber gives.
class ItemNumbering
{
public:
    /// The item number of line `index` of `tape` (0 for a line that is not counted); the tape is only
    /// read, and only lines at or above `index`.
    std::int32_t itemNumber(const Tape &tape, std::int32_t index);

private:
    // For some lines the count a walk back from that line gives, as of the tape at m_generation.
    std::map<std::int32_t, std::int32_t> m_counts;
    const Tape *m_tape = nullptr; // not owned
    std::uint64_t m_generation = 0;
};

} // namespace tallix
