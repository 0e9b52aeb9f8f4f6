// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The tape as a container of lines: its settings, the changes it records and the grand total.
#include "engine/tape.h"

#include "engine/chars.h"
#include "engine/evaluator.h"
#include "engine/formatter.h"
#include "engine/mathfunctions.h"

#include <algorithm>

namespace tallix {

// A tape starts with one empty line, and renumberFrom(0) gives it index 0.
Tape::Tape(char16_t decimalSeparator, char16_t thousandsSeparator, bool angleInDegrees, bool indianGrouping)
{
    m_settings.decimalSeparator = decimalSeparator;
    m_settings.thousandsSeparator = mapThousandsSeparator(thousandsSeparator);
    m_settings.angleInDegrees = angleInDegrees;
    m_settings.indianGrouping = indianGrouping;
    m_lines.push_back(std::make_unique<TapeLine>(this));
    renumberFrom(0);
}

Tape::~Tape()
{
    destroyAllLines();
}

char16_t Tape::mapThousandsSeparator(char16_t c)
{
    // The narrow and the ordinary no-break space both become a plain space.
    return (c == u'\u202F' || c == u'\u00A0') ? u' ' : c;
}

void Tape::setDecimals(std::int32_t n)
{
    // Values outside 0 to 30 are ignored and the previous setting stays.
    if (n > 30 || n < 0) {
        return;
    }
    m_settings.decimals = n;
    // The divider length depends on decimals and feed, so the cached texts must be rebuilt.
    invalidateDividerCache();
}

void Tape::setFeed(std::int32_t feed)
{
    m_settings.feed = feed;
    invalidateDividerCache();
}

void Tape::invalidateDividerCache()
{
    m_dividerDashes.clear();
    m_spacedDivider.clear();
}

const std::u16string &Tape::dividerDashes()
{
    if (m_dividerDashes.empty()) {
        // The length is feed + decimals + 3, never below 0: feed 10 and decimals 2 give 15 dashes.
        const std::int32_t count = std::max(0, m_settings.feed + m_settings.decimals + 3);
        m_dividerDashes.assign(static_cast<std::size_t>(count), u'-');
    }
    return m_dividerDashes;
}

const std::u16string &Tape::spacedDividerText()
{
    if (m_spacedDivider.empty()) {
        // This is built from dividerDashes, so it follows the same invalidation; 15 dashes give 17
        // characters.
        m_spacedDivider = u" " + dividerDashes() + u" ";
    }
    return m_spacedDivider;
}

std::u16string Tape::formatValue(const Decimal &value, bool fixed, bool omitMinus) const
{
    return formatNumber(value, fixed, m_settings.decimals, m_settings.decimalSeparator, m_settings.groupingCharacter(),
                        omitMinus, m_settings.indianGrouping);
}

void Tape::appendValue(std::u16string &out, const Decimal &value, bool fixed, bool omitMinus) const
{
    appendFormattedNumber(out, value, fixed, m_settings.decimals, m_settings.decimalSeparator,
                          m_settings.groupingCharacter(), omitMinus, m_settings.indianGrouping);
}

// ---- Change tracking ----

void Tape::setChangeTracking(bool on)
{
    // Any switch discards the pending change lists and clears every dirty flag, so no line stays
    // flagged without being in m_dirtyLines.
    m_tracking = on;
    m_rebuild = false;
    m_changes.clear();
    for (TapeLine *line : m_dirtyLines) {
        line->m_textDirty = false;
    }
    m_dirtyLines.clear();
}

// Returns the lowest line index changed after the given generation. It returns INT32_MAX when
// nothing changed, and 0 when the ring m_recentChanges no longer covers every generation since
// then. With a ring of 8 and three generations to check, slots g % 8 are read for each of them.
std::int32_t Tape::firstChangeSince(std::uint64_t generation) const
{
    if (generation >= m_generation) {
        return INT32_MAX;
    }
    if (m_generation - generation > m_recentChanges.size()) {
        return 0;
    }
    std::int32_t first = INT32_MAX;
    for (std::uint64_t g = generation + 1; g <= m_generation; ++g) {
        first = std::min(first, m_recentChanges[g % m_recentChanges.size()]);
    }
    return std::max(first, 0);
}

void Tape::noteTextChanged(TapeLine &line)
{
    noteGeneration(line.index());
    // m_textDirty keeps each line in m_dirtyLines at most once.
    if (m_tracking && !m_rebuild && !line.m_textDirty) {
        line.m_textDirty = true;
        m_dirtyLines.push_back(&line);
    }
}

void Tape::noteInserted(TapeLine &line)
{
    noteGeneration(line.index());
    indexReferences(line);
    if (m_tracking && !m_rebuild) {
        m_changes.push_back({LineChange::Kind::Inserted, line.index()});
        // Clearing the flag first makes noteTextChanged list the new line even if it arrived
        // flagged.
        line.m_textDirty = false;
        noteTextChanged(line);
    }
}

void Tape::noteRemoved(TapeLine &line)
{
    noteGeneration(line.index());
    // A counted line's value leaves the grand total with the line.
    if (line.m_counted) {
        line.m_counted = false;
        addToTotal(line.value().negated());
    }
    unindexReferences(line);
    if (m_tracking && !m_rebuild) {
        m_changes.push_back({LineChange::Kind::Removed, line.index()});
        if (line.m_textDirty) {
            // A flagged line is always in m_dirtyLines, since the flag is set only when it is
            // pushed there.
            m_dirtyLines.erase(std::find(m_dirtyLines.begin(), m_dirtyLines.end(), &line));
            line.m_textDirty = false;
        }
    }
}

void Tape::noteTypeChanged(TapeLine &line)
{
    noteGeneration(line.index());
    recountAround(line.index());
}

void Tape::recount(std::int32_t index)
{
    // A line counts toward the grand total only when it sits just below a divider, ends its chain
    // and has no error. Flipping m_counted adds or subtracts its value, so the total always
    // matches the counted lines.
    TapeLine *line = lineAt(index);
    if (!line) {
        return;
    }
    // Only the line below a divider that the chain does not continue from counts.
    const bool counts = (line->type() == LineType::NumberLine || line->type() == LineType::Definition) &&
                        isDividerAt(index - 1) && !isNumberLineAt(index + 1) && line->error() == LineError::None;
    if (counts != line->m_counted) {
        line->m_counted = counts;
        addToTotal(counts ? line->value() : line->value().negated());
    }
}

void Tape::recountAround(std::int32_t index)
{
    // Counting depends on both neighbours, so a change at index can flip the lines above and below
    // it.
    recount(index - 1);
    recount(index);
    recount(index + 1);
}

void Tape::countedValueChanges(const Decimal &before, const Decimal &after)
{
    // The old value of a counted line is swapped for its new one in the total.
    addToTotal(before.negated());
    addToTotal(after);
}

void Tape::addToTotal(const Decimal &value)
{
    // After one inexact addition m_totalExact stays false and this stops adding.
    if (m_totalExact && !Decimal::addExactly(m_grandTotal, value, m_grandTotal)) {
        m_totalExact = false; // summed again over the tape whenever asked
    }
}

// ---- Lines ----

void Tape::renumberFrom(std::int32_t index)
{
    // A negative start is treated as 0.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, index)); i < m_lines.size(); ++i) {
        m_lines[i]->setIndex(static_cast<std::int32_t>(i));
    }
}

bool Tape::isResultAssignmentAt(std::int32_t i) const
{
    const TapeLine *line = lineAt(i);
    return line && line->type() == LineType::Definition && line->isResultAssignment();
}

void Tape::reserveLines(std::int32_t count)
{
    if (count > 0) {
        m_lines.reserve(static_cast<std::size_t>(count));
    }
}

TapeLine *Tape::appendLine()
{
    return insertLine(lineCount(), std::make_unique<TapeLine>(this));
}

TapeLine *Tape::insertLine(std::int32_t i, std::unique_ptr<TapeLine> line)
{
    // Pending relayout must finish before lines shift their places.
    if (m_relayoutPending) {
        finishRelayout(); // the waiting lines are known by their places
    }
    i = std::clamp(i, 0, lineCount());
    TapeLine *raw = line.get();
    raw->m_owner = this;
    raw->m_counted = false;
    m_lines.insert(m_lines.begin() + i, std::move(line));
    renumberFrom(i);
    noteInserted(*raw);
    recountAround(i);
    // When the inserted line is the tape's only line, the caret stays at 0.
    if (i <= m_caretLine && lineCount() > 1) {
        ++m_caretLine; // the caret stays on its line, which moved down
    }
    return raw;
}

void Tape::insertLines(std::int32_t i, std::vector<std::unique_ptr<TapeLine>> lines)
{
    if (m_relayoutPending) {
        finishRelayout();
    }
    if (lines.empty()) {
        return;
    }
    i = std::clamp(i, 0, lineCount());
    const auto count = static_cast<std::int32_t>(lines.size());
    for (auto &line : lines) {
        line->m_owner = this;
        line->m_counted = false;
    }
    m_lines.insert(m_lines.begin() + i, std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    renumberFrom(i);
    // Notes run only after renumbering, so each line reports its final index.
    for (std::int32_t k = i; k < i + count; ++k) {
        noteInserted(*m_lines[static_cast<std::size_t>(k)]);
    }
    // Recounting runs from the line above the inserted block to the line below it, since those
    // neighbours changed.
    for (std::int32_t k = i - 1; k <= i + count; ++k) {
        recount(k);
    }
    if (i <= m_caretLine && lineCount() > count) {
        m_caretLine += count; // the caret stays on its line, which moved down
    }
}

TapeLine *Tape::insertLineWithText(std::int32_t i, std::u16string_view text)
{
    // The line is inserted before parsing, and an empty text is not parsed.
    TapeLine *line = insertLine(i, std::make_unique<TapeLine>(this, text, false));
    if (!text.empty()) {
        line->parse();
    }
    return line;
}

TapeLine *Tape::insertDividerLine(std::int32_t i)
{
    return insertLineWithText(i, spacedDividerText());
}

void Tape::removeLine(std::int32_t i)
{
    if (m_relayoutPending) {
        finishRelayout();
    }
    TapeLine *line = lineAt(i);
    if (!line) {
        return;
    }
    // Removing a variable record may propagate to other lines, which is skipped during teardown.
    if (line->variable() && !m_tearingDown) {
        removeVariableRecord(*line->variable());
    }
    // The variable's propagation may have inserted lines; find the line again.
    const std::int32_t at = line->index();
    noteRemoved(*line);
    // The line is destroyed only when owned goes out of scope, after the tape has been updated.
    std::unique_ptr<TapeLine> owned = std::move(m_lines[static_cast<std::size_t>(at)]);
    m_lines.erase(m_lines.begin() + at);
    renumberFrom(at);
    // The lines that were above and below the removed one are now neighbours at at - 1 and at.
    recount(at - 1);
    recount(at);
    if (m_caretLine > at) {
        --m_caretLine;
    } else if (m_caretLine == at) {
        m_caretLine = 0; // callers put the caret where it belongs
    }
    if (lineCount() == 0) {
        appendLine(); // a tape is never without a line
    }
    if (m_caretLine >= lineCount()) {
        m_caretLine = lineCount() - 1;
    }
}

void Tape::removeLines(std::int32_t i, std::int32_t count)
{
    if (m_relayoutPending) {
        finishRelayout();
    }
    i = std::clamp(i, 0, lineCount());
    // Count is cut to the lines that exist: with 5 lines, i 3 and count 10, two lines go.
    count = std::min(count, lineCount() - i);
    if (count <= 0) {
        return;
    }
    const auto first = m_lines.begin() + i;
    if (std::any_of(first, first + count, [](const auto &line) { return line->variable() != nullptr; })) {
        // A variable's removal may change and even add lines: one line at a time.
        for (std::int32_t k = 0; k < count && i < lineCount(); ++k) {
            removeLine(i);
        }
        return;
    }
    for (std::int32_t k = i; k < i + count; ++k) {
        TapeLine &line = *m_lines[static_cast<std::size_t>(k)];
        // Each removal is recorded at index i, as the same lines removed one by one would be.
        line.setIndex(i); // each is removed at i, as one after another would be
        noteRemoved(line);
    }
    m_lines.erase(first, first + count);
    renumberFrom(i);
    recount(i - 1);
    recount(i);
    if (m_caretLine >= i + count) {
        m_caretLine -= count;
    } else if (m_caretLine >= i) {
        m_caretLine = 0; // callers put the caret where it belongs
    }
    if (lineCount() == 0) {
        appendLine();
    }
    if (m_caretLine >= lineCount()) {
        m_caretLine = lineCount() - 1;
    }
}

void Tape::destroyAllVariables()
{
    m_pendingPropagations.clear();
    m_variables.clear();
    m_registered.clear();
    m_freeSuffix.clear();
    m_namesClashed = false;
    // Names still used by lines are kept with a null variable, and the other names are erased.
    for (auto entry = m_names.begin(); entry != m_names.end();) {
        entry->second.variable = nullptr;
        entry = entry->second.lines.empty() ? m_names.erase(entry) : std::next(entry);
    }
    for (auto &line : m_lines) {
        line->m_variable.reset();
    }
}

void Tape::destroyAllLines()
{
    // Everything is cleared in one pass and m_lines is left empty, unlike removeLine, which always
    // leaves one line. m_tearingDown is restored afterwards so an enclosing teardown keeps its
    // state.
    m_relayoutPending = false; // nothing is left to lay out
    m_relayoutDone.clear();
    noteGeneration(0);
    const bool wasTearingDown = m_tearingDown;
    m_tearingDown = true;
    m_pendingPropagations.clear();
    m_variables.clear();
    m_registered.clear();
    m_freeSuffix.clear();
    m_namesClashed = false;
    m_referencesOf.clear();
    m_names.clear();
    m_grandTotal = Decimal();
    m_totalExact = true;
    for (TapeLine *line : m_dirtyLines) {
        line->m_textDirty = false;
    }
    m_dirtyLines.clear();
    m_changes.clear();
    // While tracking, the tape is flagged for rebuild, so later insertions are not recorded one by
    // one.
    m_rebuild = m_tracking;
    m_lines.clear();
    m_caretLine = 0;
    m_removedLineIndex = -1;
    m_tearingDown = wasTearingDown;
}

} // namespace tallix
