// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/decimal.h"
#include "engine/lineset.h"
#include "engine/tapeline.h"
#include "engine/tapesettings.h"
#include "engine/variable.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tallix {

/// A structural change of the tape, recorded while change tracking is on.
struct LineChange {
    enum class Kind : std::int8_t { Inserted, Removed, Cleared } kind;
    std::int32_t index;
};

/// A normalised selection (first before last) and the result of the selected lines.
struct SelectionRange {
    std::int32_t firstLine = -1;
    std::int32_t firstColumn = -1;
    std::int32_t lastLine = -1;
    std::int32_t lastColumn = -1;
    std::u16string sum; // the formatted result, empty when the selection has none
};

/// The adding machine: an ordered list of lines with their settings and variables, and every rule that
/// turns the lines into calculations, results, layout and variables. A tape is never empty.
/// The document's editable tape (`TapeCalculator`) adds caret movement, selection and editing on top.
class Tape
{
public:
    Tape(char16_t decimalSeparator, char16_t thousandsSeparator, bool angleInDegrees, bool indianGrouping);
    ~Tape();
    Tape(const Tape &) = delete;
    Tape &operator=(const Tape &) = delete;

    // Settings.
    const TapeSettings &settings() const { return m_settings; }
    /// n outside 0..30 is refused; empties the divider caches; nothing is reformatted.
    void setDecimals(std::int32_t n);
    /// Empties the divider caches.
    void setFeed(std::int32_t feed);
    void setRoundLines(bool on) { m_settings.roundLines = on; }
    void setRoundResults(bool on) { m_settings.roundResults = on; }
    void setShowThousandsSeparator(bool on) { m_settings.showThousandsSeparator = on; }
    void setIndianGrouping(bool on) { m_settings.indianGrouping = on; }
    void setAngleInDegrees(bool on) { m_settings.angleInDegrees = on; }
    void setDecimalSeparator(char16_t c) { m_settings.decimalSeparator = c; }
    /// U+202F and U+00A0 are stored as a plain space.
    void setThousandsSeparator(char16_t c) { m_settings.thousandsSeparator = mapThousandsSeparator(c); }
    static char16_t mapThousandsSeparator(char16_t c);

    // Lines.
    std::int32_t lineCount() const { return static_cast<std::int32_t>(m_lines.size()); }
    /// The line at i, null outside 0..lineCount()-1.
    /// Lines still waiting for a new grouping (see deferRelayout) are laid out first, unless a
    /// PeekScope is open.
    TapeLine *lineAt(std::int32_t i) const
    {
        if (m_relayoutPending && m_peeking == 0) [[unlikely]] {
            finishRelayout();
        }
        return i < 0 || i >= lineCount() ? nullptr : m_lines[static_cast<std::size_t>(i)].get();
    }

    // A new grouping (thousands separator shown or not, Indian grouping) changes how numbers are
    // written and no value, so each line can be laid out again on its own: the lines a window shows
    // at once, the others in slices between frames. Until every line is done, whatever reads the tape
    // through lineAt (saving, copying, searching, printing, typing, the undo store) has the rest laid
    // out first, so no line is ever read in the old grouping.
    /// Marks every line to be laid out again for the grouping now set.
    void deferRelayout();
    bool relayoutPending() const { return m_relayoutPending; }
    /// Lays out the waiting lines among first..last (clamped to the tape).
    void relayoutLines(std::int32_t first, std::int32_t last);
    /// Lays out up to `count` waiting lines from the top; true once no line waits.
    bool relayoutSlice(std::int32_t count);
    /// Lays out every waiting line.
    void finishRelayout() const;
    /// While one lives, lineAt hands out lines without laying out the waiting ones: for a reader that
    /// lays out what it reads itself (relayoutLines) and otherwise reads only types and values, which
    /// a new grouping leaves as they are (painting the visible lines).
    class PeekScope
    {
    public:
        explicit PeekScope(const Tape &tape) : m_tape(tape) { ++m_tape.m_peeking; }
        ~PeekScope() { --m_tape.m_peeking; }
        PeekScope(const PeekScope &) = delete;
        PeekScope &operator=(const PeekScope &) = delete;

    private:
        const Tape &m_tape;
    };
    TapeLine *appendLine();
    /// Room in the tables of names for this many variables, before they are defined (a file says how
    /// many it has): the tables then never grow, and never rehash, while a long tape is read.
    void reserveNames(std::size_t variables);
    /// Makes room for this many lines in all (loading a text of known size).
    void reserveLines(std::int32_t count);
    /// Inserts an owned line at i (clamped to 0..lineCount()); lines from i move down.
    TapeLine *insertLine(std::int32_t i, std::unique_ptr<TapeLine> line);
    /// Creates a line from text at i and parses it in its place.
    TapeLine *insertLineWithText(std::int32_t i, std::u16string_view text);
    /// Inserts owned lines at i (clamped to 0..lineCount()) in one go, in their order; lines from i move
    /// down. The lines are not parsed: they are taken as they are.
    void insertLines(std::int32_t i, std::vector<std::unique_ptr<TapeLine>> lines);
    /// Inserts the standard divider (one space, the dashes, one space) at i.
    TapeLine *insertDividerLine(std::int32_t i);
    /// Removes and destroys the line at i; nothing for an index outside the tape. Removing the only
    /// line leaves one empty line.
    void removeLine(std::int32_t i);
    /// Removes and destroys `count` lines from i in one go (clamped to the tape), as removeLine would
    /// one after another; a tape left without lines gets one empty line.
    void removeLines(std::int32_t i, std::int32_t count);
    /// The type of the line at i, or none outside the tape.
    std::optional<LineType> typeAt(std::int32_t i) const
    {
        const TapeLine *line = lineAt(i);
        return line ? std::optional<LineType>(line->type()) : std::nullopt;
    }
    bool isNumberLineAt(std::int32_t i) const { return typeAt(i) == LineType::NumberLine; }
    bool isDividerAt(std::int32_t i) const { return typeAt(i) == LineType::Divider; }
    /// A line directly below a divider (where a calculation writes its result).
    bool isResultLine(std::int32_t i) const { return i > 0 && isDividerAt(i - 1); }
    /// A result assignment line ("+ 141,06 = Balance") at i.
    bool isResultAssignmentAt(std::int32_t i) const;

    // Caret line: the evaluation leaves the line being typed in as it is unless asked otherwise.
    std::int32_t caretLine() const { return m_caretLine; }
    TapeLine *currentLine() const { return lineAt(m_caretLine); }
    bool reformatCaretLine() const { return m_reformatCaretLine; }
    void setReformatCaretLine(bool on) { m_reformatCaretLine = on; }

    // Flags.
    /// Set while Enter is handled: block evaluation may then insert the divider and the result line.
    bool enterPending() const { return m_enterPending; }
    void setEnterPending(bool on) { m_enterPending = on; }
    /// During a bulk operation single-line follow-ups (recalculateBelow, hint deletion) are skipped.
    bool bulkOperation() const { return m_bulkOperation; }
    void setBulkOperation(bool on) { m_bulkOperation = on; }
    /// While set, parsing and calculating work out types, values and errors but change no text: no
    /// layout, no results written, no names respelled or renamed (restoring a kept state gives back
    /// exactly the text it holds).
    bool keepText() const { return m_keepText; }
    void setKeepText(bool on) { m_keepText = on; }
    bool isModified() const { return m_modified; }
    void setModified(bool on) { m_modified = on; }
    void markModified() { m_modified = true; }
    bool tearingDown() const { return m_tearingDown; }
    /// Changes whenever a line's text changes, a line is parsed or lines come or go: what was worked out
    /// from the lines' texts and types (item numbers, a selection's sum) holds while it stays the same.
    std::uint64_t generation() const { return m_generation; }
    /// The lowest index of a line whose text or type changed, or where lines came or went, after the
    /// tape was at `generation`: lines above it are as they were. INT32_MAX when nothing changed, 0
    /// when the changes since are too many to tell.
    std::int32_t firstChangeSince(std::uint64_t generation) const;
    /// The mode changed: what was worked out from the lines in the old mode (the item numbers) holds no
    /// more, so a new generation begins as if every line had changed.
    void noteModeChanged() { noteGeneration(0); }

    // Change tracking, for whoever keeps a copy of the texts (the undo store): while on, the tape
    // records inserted and removed lines in order and which lines' texts changed.
    void setChangeTracking(bool on);
    bool changeTracking() const { return m_tracking; }
    /// Hands over what changed since the last call: first every structural change in order, then
    /// every line whose text changed (at its current index).
    /// The tape was emptied since the last takeChanges: it will hand over every line as new.
    bool changesRebuildAll() const { return m_rebuild; }
    template <typename OnChange, typename OnText> void takeChanges(OnChange onChange, OnText onText)
    {
        if (m_relayoutPending) {
            finishRelayout(); // the lines still waiting change their texts first
        }
        if (m_rebuild) {
            // After the tape was emptied nothing was recorded: it is handed over line by line.
            m_rebuild = false;
            onChange(LineChange{LineChange::Kind::Cleared, 0});
            for (std::int32_t k = 0; k < lineCount(); ++k) {
                onChange(LineChange{LineChange::Kind::Inserted, k});
                onText(*lineAt(k));
            }
        } else {
            for (const LineChange &change : m_changes) {
                onChange(change);
            }
            for (TapeLine *line : m_dirtyLines) {
                line->m_textDirty = false;
                onText(*line);
            }
        }
        m_changes.clear();
        for (TapeLine *line : m_dirtyLines) {
            line->m_textDirty = false;
        }
        m_dirtyLines.clear();
    }

    // Tape evaluation.
    /// The value of one number line; on failure the value is zero and the error stays.
    bool evaluateLine(TapeLine &line);
    /// Evaluates the block containing `start`; writes the result below its divider unless `dryRun`.
    /// Returns the index after the receiving line (or after the block in a dry run), -1 for nothing.
    std::int32_t evaluateBlock(std::int32_t start, bool dryRun, Decimal *out = nullptr);
    /// evaluateBlock, then (unless dryRun) every block that continues from the written result.
    std::int32_t recalculateFrom(std::int32_t index, bool dryRun = false, Decimal *out = nullptr);
    /// Recalculates the calculation a changed line belongs to; true when one was evaluated.
    bool recalculateAround(std::int32_t index);
    /// Recalculates after the line at `index` stopped being a number line or divider.
    void recalculateBelow(std::int32_t index);
    void recalculateAll();
    /// While keepText is on, after lines first..last - 1 were replaced: parses every line near them
    /// again (except definitions) and evaluates exactly the calculations that recalculateAll would
    /// evaluate among them, so that the tape is what a restore of the whole text would give, in time
    /// of the calculations touched rather than of the tape. Line `last` is parsed again too. From line 0
    /// on, the first calculation is evaluated first, as reading ends with the calculation of the caret line.
    /// Returns the line where it stopped: lines from there on were left as they were.
    std::int32_t recalculateKeptAround(std::int32_t first, std::int32_t last);
    /// recalculateAll starts calculations only at the lines it stops at; this line is surely one of
    /// them, whatever lies above (line 0, a line below two that are no entries, or the line after the
    /// result of a calculation of three or more entries).
    bool isRecalculationStop(std::int32_t index) const;
    /// While keepText is on, after the definitions of these names (lower-cased) were replaced: every
    /// line that refers to one of them is worked out again as reading the whole text would, and so are
    /// the definitions built on them, line after line down the tape, with the calculations around.
    /// Lines above `worked` were worked out with the variables as they are (recalculateKeptAround's
    /// end): they are done again only below a definition whose value this changes.
    void recalculateKeptReferrers(std::vector<std::u16string> names, std::int32_t worked);
    /// Error 12 for a block that starts with another operator than + or -.
    bool checkBlockStart(TapeLine &line, std::int32_t index);
    /// Errors 9 (percent without a value above) and 15 (stronger operator below).
    bool checkPercentLine(TapeLine &line, std::int32_t index);
    /// Makes the line's operator the given character (+ - * / ^); false for any other.
    bool setOperator(TapeLine &line, char16_t c);
    /// Writes a block result into a line.
    void writeResult(TapeLine &line, const Decimal &value);
    /// Precedence of a line's operator: 1 for + and -, 2 for * and /, 3 for ^; 1 for a number or
    /// definition line without operator, -1 otherwise.
    std::int32_t linePrecedence(const TapeLine &line) const;
    /// The sum of the final results of all chains of subtotals (kept as lines change; the number is
    /// exact, its exponent may carry more decimals than a sum taken now would).
    Decimal grandTotal() const;
    /// The grand total as a sum over the whole tape, as a check of the one kept.
    Decimal grandTotalRecounted() const;
    std::u16string grandTotalText() const;
    /// The result line that belongs to the caret, -1 when none.
    std::int32_t currentResultLine() const;
    /// The result of the calculation at the caret, as the status bar shows it. A question only: the
    /// lines' errors and values stay exactly as they were (nothing is marked that a recalculation
    /// would not mark).
    std::u16string resultTextAtCaret();
    /// The result of the selected lines, stored in range.sum and returned; empty when there is none.
    /// Like resultTextAtCaret, it leaves the lines' errors and values as they were.
    std::u16string selectionSum(SelectionRange &range);

    // Layout.
    /// Rewrites a number line or result assignment line in the standard column layout.
    void reformatLine(TapeLine &line, bool followsDivider);
    /// The text the line would have after reformatLine, without changing it.
    std::u16string formattedText(const TapeLine &line, bool followsDivider);
    /// A number line whose text is already in the standard layout.
    bool isFormatted(const TapeLine &line);
    /// The text shown after a percent line's '%'.
    std::u16string percentHintText(TapeLine &line);
    /// Gives a divider line's dash token the standard length.
    void normalizeDivider(TapeLine &line);
    /// Changes the sign of a number line's number: 1 when it became negative (or an operator was
    /// inserted), -1 when it became positive, 0 when nothing changed.
    std::int32_t toggleNumberSign(TapeLine &line);
    /// feed + decimals + 3 dashes, cached until feed or decimals change.
    const std::u16string &dividerDashes();
    /// One space, the dashes, one space.
    const std::u16string &spacedDividerText();
    /// Formats a value with this tape's separators and grouping.
    std::u16string formatValue(const Decimal &value, bool fixed, bool omitMinus) const;
    /// formatValue, appended to `out`.
    void appendValue(std::u16string &out, const Decimal &value, bool fixed, bool omitMinus) const;

    // Variables.
    using VariableMap = std::map<std::u16string_view, Variable *, std::less<>>;
    /// The registry, keyed by lower-cased name, in name order. A key stays valid while it lists its variable.
    const VariableMap &variables() const { return m_variables; }
    /// Some definition met a name another variable was listed under since the variables were last
    /// destroyed: a line may then define a variable the registry does not list.
    bool namesClashed() const { return m_namesClashed; }
    /// Empty when every variable reference on the tape is in the index of references and the table
    /// of names agrees with the registry, else what is wrong (for the invariant checks of tests and
    /// fuzzers).
    std::string checkReferenceIndex() const;
    /// Lookup ignoring case and one leading '-'; null when none.
    Variable *findVariable(std::u16string_view name) const;
    Variable *findVariableBySlot(std::int32_t slot) const;
    void registerVariable(Variable &variable);
    void removeVariable(std::u16string_view name);
    /// Removes that variable record: dependants are invalidated, references updated, calculations redone.
    void removeVariableRecord(Variable &variable);
    /// Evaluates the definition into the variable's value and valid flag; the line gets error 0 or 8.
    void evaluateVariable(Variable &variable);
    /// The variable's value as the tape shows it, with the tape's settings as they are now.
    std::u16string variableValueText(const Variable &variable) const
    {
        return formatValue(variable.value, m_settings.roundLines, false);
    }
    void propagateVariable(Variable &variable);
    void updateReferences(TapeLine &line, Variable &variable);

protected:
    /// Destroys every variable record (the lines stay).
    void destroyAllVariables();
    /// Destroys every line and variable; the tape is empty until refilled.
    void destroyAllLines();
    void setCaretLineIndex(std::int32_t line) { m_caretLine = line; }
    void invalidateDividerCache();
    /// Forgets the variable removed last (re-entering its definition then starts a new variable).
    void forgetRemovedVariable() { m_removedLineIndex = -1; }

    TapeSettings m_settings;
    std::int32_t m_caretLine = 0;

private:
    friend class TapeLine;
    void noteTextChanged(TapeLine &line);
    void noteInserted(TapeLine &line);
    void noteRemoved(TapeLine &line);
    void noteTypeChanged(TapeLine &line);
    /// A new generation, changed from line `index` down.
    void noteGeneration(std::int32_t index)
    {
        ++m_generation;
        m_recentChanges[m_generation % m_recentChanges.size()] = index;
    }
    // The grand total is kept as lines change: a line's value is counted while it ends a chain of
    // subtotals, and the sum follows every change of a counted value.
    void recount(std::int32_t index);
    void recountAround(std::int32_t index);
    void countedValueChanges(const Decimal &before, const Decimal &after);
    void addToTotal(const Decimal &value);
    // The index of references: which lines name which variable, so that a change reaches the lines
    // that use a variable without a walk over the whole tape.
    void indexReferences(TapeLine &line);
    void unindexReferences(TapeLine &line);
    /// The indexes, ascending, of the lines after `after` that refer to the name (without minus).
    std::vector<std::int32_t> referringLines(std::u16string_view name, std::int32_t after) const;
    /// The registered variables other than `except` whose definitions refer to the name, by name.
    std::vector<Variable *> definitionsReferring(std::u16string_view name, const Variable *except) const;

    void renumberFrom(std::int32_t index);
    // Layout: a stamp that changes whenever a setting the layout reads changes, and the layout of
    // the common entry (operator, number, comment) built in one go.
    std::uint32_t layoutStamp();
    bool layOutEntry(TapeLine &line, bool followsDivider);
    /// The spaces in front of a number laid out as `shown` that right-align it in the column.
    std::int32_t paddingBefore(std::u16string_view shown) const;
    /// A result written into a line below a divider that stays laid out: writeResult, the operator
    /// and reformatLine in one step, the value formatted once. False, with nothing changed, for a
    /// line that needs the general way.
    bool writeLaidOutResult(TapeLine &line, const Decimal &value);
    /// A result as written: rounded when results are, never a negative zero.
    Decimal resultValue(const Decimal &value) const;
    void layOutTokenByToken(TapeLine &line, bool followsDivider);
    void insertIntoMap(Variable &variable);
    void eraseFromMap(Variable &variable);
    bool isRegistered(const Variable *variable) const;

    std::vector<std::unique_ptr<TapeLine>> m_lines;
    // Every lower-cased name the tape knows, once: the variable listed under it and the lines that
    // refer to it. A name stays while it lists either. Lookups, which far outnumber registrations, go
    // through this hash rather than down the ordered registry, whose keys are these names.
    struct NameEntry {
        Variable *variable = nullptr; // the variable the registry lists under the name
        LineSet lines;                // the lines whose tokens refer to the name
    };
    using NameTable = std::unordered_map<std::u16string, NameEntry>;
    /// Lets the name go once it lists neither a variable nor a line.
    void releaseName(NameTable::iterator name);
    NameTable m_names;
    VariableMap m_variables;                           // keyed by views of m_names' keys
    std::unordered_set<const Variable *> m_registered; // the variables m_variables lists
    // For a name, the lowest suffix d for which Name1 .. Name(d-1) are all known to be taken.
    std::map<std::u16string, std::int32_t, std::less<>> m_freeSuffix;
    // Rename memory: the variable removed last, so that re-entering its definition keeps its references.
    std::int32_t m_removedLineIndex = -1;
    std::u16string m_removedName;
    Decimal m_removedValue;

    void drainPropagations();
    void propagateOne(Variable &variable);
    void schedulePropagation(Variable &variable);

    std::vector<const Variable *> m_propagating; // variables whose propagation is under way
    // Named results written while calculations run are propagated once those calculations are done,
    // so that a long chain of named subtotals is followed step by step instead of by recursion.
    std::deque<Variable *> m_pendingPropagations;
    std::int32_t m_recalculating = 0;
    bool m_draining = false;
    bool m_lastResultChanged = false; // the last block evaluation changed its receiving line
    bool m_namesClashed = false;      // see namesClashed()

    Decimal m_grandTotal;     // the sum of the counted values, while m_totalExact
    bool m_totalExact = true; // no sum or difference so far needed rounding (or met NaN or infinity)
    // For every line that refers to variables, the names it is listed under (keys of m_names, which
    // stay while any line is listed under them). Only lines in the tape are listed.
    struct ListedNames {
        const std::u16string *first = nullptr;                     // most lines use one name
        std::unique_ptr<std::vector<const std::u16string *>> more; // the others, ascending
        template <typename F> void forEach(F f) const
        {
            f(*first);
            if (more) {
                for (const std::u16string *name : *more) {
                    f(*name);
                }
            }
        }
    };
    static bool sameNames(const ListedNames &listed, const std::vector<std::u16string> &names);
    std::unordered_map<const TapeLine *, ListedNames> m_referencesOf;
    bool m_tracking = false;
    bool m_rebuild = false; // the tape was emptied since the last takeChanges: everything counts as new
    std::vector<LineChange> m_changes;
    std::vector<TapeLine *> m_dirtyLines;

    TapeSettings m_layoutSettings;   // the settings the layout stamp was given for
    std::uint32_t m_layoutStamp = 0; // even; 0 until the first layout
    std::u16string m_dividerDashes;
    std::u16string m_spacedDivider;
    std::uint64_t m_generation = 0;
    std::array<std::int32_t, 64> m_recentChanges{}; // by generation: the first line each change touched
    bool m_enterPending = false;
    bool m_bulkOperation = false;
    bool m_reformatCaretLine = false;
    bool m_modified = false;
    bool m_keepText = false;
    bool m_tearingDown = false;

    /// Lays the line at k out for the grouping now set, as a recalculation of the whole tape would.
    void relayoutLine(std::int32_t k);
    mutable bool m_relayoutPending = false;
    mutable std::int32_t m_peeking = 0;
    std::int32_t m_relayoutNext = 0;     // every waiting line lies at or below
    std::vector<bool> m_relayoutDone;    // lines at and below m_relayoutNext laid out ahead
    std::int32_t m_relayoutTypedIn = -1; // the line being typed in when the grouping changed, or -1
};

} // namespace tallix
