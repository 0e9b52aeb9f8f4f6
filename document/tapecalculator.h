// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/decimal.h"
#include "engine/mathfunctions.h"
#include "engine/tape.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tallix {

/// The application-wide memory register of the memory keys, shared by every document and the keypad.
Decimal &memoryValue();

/// A position in a tape: line index and offset in UTF-16 code units; -1 means none.
struct TapePosition {
    std::int32_t line = -1;
    std::int32_t offset = -1;
    friend bool operator==(const TapePosition &, const TapePosition &) = default;
};

/// The editable tape of one document: the adding machine's lines with a caret and a selection, the
/// conversion between the whole text and lines, and the structural operations every edit uses.
/// Independent of any window system. While any TapeCalculator lives, the engine's tables exist.
class TapeCalculator final : private EngineTablesScope, public Tape
{
public:
    TapeCalculator(char16_t decimalSeparator, char16_t thousandsSeparator, bool angleInDegrees, bool indianGrouping);
    ~TapeCalculator();

    /// How many TapeCalculator objects are alive in the process.
    static std::int32_t liveCount();

    // Settings.
    /// setDecimals (n) for n >= 0, then refreshDividers.
    void restoreDecimals(std::int32_t n);
    /// Switches calculation on or off (text editor mode) and reformats everything when it changes.
    void setCalculating(bool on);
    /// Parses every line again and, when calculating, recalculates and refreshes the dividers;
    /// the caret keeps its place relative to the end of its line.
    void reformatAll();
    /// Writes new separators into every number and percent hint, then stores them.
    void replaceSeparators(char16_t newDecimal, char16_t newThousands);
    /// Gives every divider the standard length (dividers of '=' or shorter than five dashes stay).
    void refreshDividers();
    /// Parses every line again with the variables built anew; shortcut slots survive by name.
    void reparseAll();

    // Lines and text.
    /// Exactly one line and it is empty.
    bool isEmpty() const;
    /// Destroys all lines and variables and empties the selection; with keepEmptyLine the tape is
    /// left with one empty line and the caret at (0, 0).
    void clear(bool keepEmptyLine);
    /// The first of the longest lines; null when there are none.
    TapeLine *longestLine() const;
    /// The texts of all lines joined by the separator.
    std::u16string text(std::u16string_view separator) const;
    /// Replaces the whole tape by the text (lines split at CR, LF, CR LF and LF CR) and recalculates.
    void setText(std::u16string_view text);
    /// Inserts text at the caret without typing rules: tabs fill to the next multiple of 4 of the
    /// inserted piece, line breaks split lines. The caret ends after the text; nothing is recalculated.
    void insertRawText(std::u16string_view text);

    // Caret and selection.
    std::int32_t caretLineOffset() const { return m_caretOffset; }
    TapePosition caret() const { return {m_caretLine, m_caretOffset}; }
    /// Moves the caret (the offset is clamped to the line; a line beyond the end means the last line,
    /// or with createLines the tape grows to reach it).
    void setCaret(std::int32_t line, std::int32_t offset, bool createLines = false);
    void moveCaretLeft();
    void moveCaretRight();
    void moveCaretUp(std::int32_t n = 1);
    void moveCaretDown(std::int32_t n = 1);
    void moveWordLeft();
    void moveWordRight();
    /// After a click into the padding between operator and number, moves the caret to the nearer side.
    void snapCaretToToken();
    bool hasSelection() const;
    void selectAll();
    void clearSelection();
    /// Sets the selection ends (anchor where it started, end at the caret side).
    void setSelection(TapePosition anchor, TapePosition end);
    TapePosition selectionAnchor() const { return m_anchor; }
    TapePosition selectionEnd() const { return m_selectionEnd; }
    /// The selection in document order; all -1 without a selection.
    SelectionRange selectionRange() const;
    /// Selects the token at the caret (a double click); true.
    bool selectTokenAtCaret();
    /// The selected characters, lines joined by separator; empty without a selection.
    std::u16string selectedText(std::u16string_view separator) const;
    /// Computes the result of the selected lines (empty when there is none).
    std::u16string selectionResult();

    // Protection of dividers and results.
    /// Characters at the start of a line that typing may not change.
    std::int32_t protectedWidth(std::int32_t line) const;
    bool isProtected(std::int32_t line, std::int32_t offset) const;
    /// The line is part of a calculation that ends in a divider.
    bool belongsToCalculation(std::int32_t line) const;

private:
    void insertAtCaret(std::u16string_view piece);

    std::int32_t m_caretOffset = 0;
    TapePosition m_anchor;
    TapePosition m_selectionEnd;
    mutable std::u16string m_selectedText; // the last text handed out by selectedText
    SelectionRange m_selectionRange;
};

} // namespace tallix
