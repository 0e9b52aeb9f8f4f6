// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/itemnumbering.h"

#include "engine/tape.h"

#include <vector>

namespace tallix {

namespace {

// Walks that pass a line whose index is a multiple of this leave their count there for later walks.
constexpr std::int32_t CheckpointSpacing = 256;
// Beyond this many remembered counts the memory starts afresh.
constexpr std::size_t MaxRemembered = 1 << 16;

} // namespace

ItemNumberStep itemNumberStep(const Tape &tape, std::int32_t index)
{
    const TapeLine *line = tape.lineAt(index);
    if (!line) {
        return {};
    }
    const bool belowDivider = tape.isResultLine(index);
    if (line->type() == LineType::NumberLine && !belowDivider) {
        if (tape.settings().textMode != TextMode::DesktopCalculator) {
            return {true, true, 1};
        }
        const char16_t op = line->operatorChar();
        return {true, op == u'+' || op == u'-', 1};
    }
    if (belowDivider && (line->type() == LineType::NumberLine || line->isResultAssignment())) {
        return {false, false, 2}; // a result and the divider above it do not interrupt the numbering
    }
    return {};
}

std::int32_t ItemNumbering::itemNumber(const Tape &tape, std::int32_t index)
{
    if (&tape != m_tape || m_counts.size() > MaxRemembered) {
        m_counts.clear();
        m_tape = &tape;
    } else if (tape.generation() != m_generation) {
        m_counts.erase(m_counts.lower_bound(tape.firstChangeSince(m_generation)), m_counts.end());
    }
    m_generation = tape.generation();
    const TapeLine *start = tape.lineAt(index);
    if (!start) {
        return 0;
    }
    if (const auto known = m_counts.find(index); known != m_counts.end()) {
        return known->second;
    }
    // A walk from a given line always takes the same steps, so it ends where an earlier walk through
    // that line ended, and the count remembered there can be added.
    struct Passed {
        std::int32_t index;
        std::int32_t countBefore;
    };
    std::vector<Passed> passed;
    const std::int32_t count = walkItemNumbers(
        tape, index,
        [this](std::int32_t i) {
            const auto known = m_counts.find(i);
            return known != m_counts.end() ? known->second : -1;
        },
        [&passed](std::int32_t i, std::int32_t countBefore) {
            if (i % CheckpointSpacing == 0) {
                passed.push_back({i, countBefore});
            }
        });
    for (const Passed &p : passed) {
        m_counts[p.index] = count - p.countBefore;
    }
    m_counts[index] = count;
    return count;
}

} // namespace tallix
