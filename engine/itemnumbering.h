// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <cstdint>
#include <map>

namespace tallix {

class Tape;

/// One step of the walk back from a number line that finds its item number: whether line `index` is
/// an entry, whether it adds one to the count, and how many lines the walk goes up from it (0: the walk
/// ends here). Every entry adds one, except in Desktop Calculator mode, where a product, quotient or
/// power belongs to the item of the entry above it and only an entry with '+' or '-' starts a new one
/// (the first entry of a calculation is always item 1).
struct ItemNumberStep {
    bool entry = false;
    bool counts = false;
    std::int32_t up = 0;
};
ItemNumberStep itemNumberStep(const Tape &tape, std::int32_t index);

/// Follows the walk back from line `index` to the start of its calculation, adding what each step
/// counts: `known(i)` may give the count already found for line i (a negative value when it has none),
/// which ends the walk; `passed(i, countBefore)` is told of every line the walk passes on from. Returns the
/// item number.
template <typename Known, typename Passed>
std::int32_t walkItemNumbers(const Tape &tape, std::int32_t index, Known &&known, Passed &&passed)
{
    std::int32_t count = 0;
    bool firstEntryCounts = true; // the topmost entry met so far added its one
    for (std::int32_t i = index; i >= 0;) {
        if (i != index) {
            if (const std::int32_t found = known(i); found >= 0) {
                return count + found;
            }
        }
        const ItemNumberStep step = itemNumberStep(tape, i);
        if (step.up == 0) {
            break; // where the walk ends it counts nothing itself, whatever it added below
        }
        if (i != index) {
            passed(i, count);
        }
        count += step.counts ? 1 : 0;
        if (step.entry) {
            firstEntryCounts = step.counts;
        }
        i -= step.up;
    }
    // The first entry of a calculation is item 1 whatever its operator.
    return firstEntryCounts ? count : count + 1;
}

/// The running item numbers shown left of number lines (TapeLine::itemNumber), remembered between
/// calls, so that numbering a line far down a long calculation does not walk back over the whole
/// calculation on every repaint. A line's number depends only on the lines above it and the tape's
/// mode: a change forgets what was remembered from the first changed line down (a change of mode
/// counts as a change of every line). Gives exactly what itemNumber gives.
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
