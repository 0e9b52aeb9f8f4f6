// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/tapefile.h"
#include "document/textimage.h"
#include "document/undostack.h"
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
    /// After a change of the grouping alone: the caret line laid out at once, every other line when
    /// it is first read or shown (Tape::deferRelayout). Counts as a whole layout.
    void relayoutLater();
    /// How often the whole tape has been laid out anew (reformatAll) since it was made.
    std::uint64_t layoutPasses() const { return m_layoutPasses; }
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
    /// The first of the widest lines (in cells of the grid: a wide character takes two); null when
    /// there are none.
    TapeLine *longestLine();
    /// The width of the widest line in cells.
    std::int32_t longestWidth();
    /// The texts of all lines as they are now, sharing everything with the lines (for undo snapshots).
    const TextImage &image();
    /// The texts of all lines joined by the separator.
    std::u16string text(std::u16string_view separator) const;
    /// text(separator), appended to `out`.
    void appendText(std::u16string &out, std::u16string_view separator) const;
    /// Replaces the whole tape by the text (lines split at CR, LF, CR LF and LF CR) and recalculates.
    void setText(std::u16string_view text);
    /// While keepText is on: makes the lines those of the image, changing only the lines that differ and
    /// recalculating only what depends on them, so that the tape is what setText of the image's text
    /// would give. The selection is cleared and the caret goes to (0, 0). False, with the tape as it was
    /// or partly restored, when that cannot be done in part (text editor mode, a definition among the
    /// lines that differ): the caller then restores the whole text.
    bool restoreText(const TextImage &image);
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
    /// Keeps the selection inside the tape: ends beyond their line move to its end; a selection whose
    /// lines are gone is dropped.
    void validateSelection();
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

    // Editing: every key, button and pasted text enters here.
    /// Applies text at the caret by the typing rules of the current mode and input style (Backspace 8,
    /// Tab 9, Enter 10/13, Delete 24 act as commands); operatorKey marks an operator from the numeric
    /// keypad or a button, raw inserts without typing rules. True when a calculation was evaluated.
    bool input(std::u16string_view text, bool operatorKey = false, bool raw = false);
    /// Whether text may be typed at the caret: anywhere outside a divider or result's number, and there
    /// only a single control character (except Tab) or operator.
    bool canInputAt(std::u16string_view text) const;
    /// Moves the caret behind the protected part of its line so that typed text becomes a comment.
    void leaveProtectedZone();
    /// Deletes count characters from the caret (line ends count as one), with the rules for dividers,
    /// results and lone operators when count is 1.
    void deleteForward(std::int32_t count);
    /// Deletes the selection, widened to whole results and names; the caret goes to its start
    /// (keepCaret) or back to where it was.
    void deleteSelection(bool keepCaret);
    /// The keypad's CE: undoes a calculation at a divider or result, empties a line, removes an empty one.
    void clearEntry();
    /// Changes the sign of the number of a number line that is not a result.
    void toggleSign();
    /// M+ and M-: adds the value at the caret to (or takes it from) the application's memory.
    void memoryAdd();
    void memorySubtract();
    /// MR: puts the memory value at the caret as a number.
    void memoryRecall();
    /// Names the result at or above the caret ("= name"); the new variable gets the shortcut slot.
    /// False when the name exists or the caret is not at a result.
    bool assignResultToVariable(std::u16string_view name, std::int32_t slot);
    /// The value the memory keys work on: the line's own, or the result that belongs to the caret.
    Decimal valueAtCaret();
    void setInputStyle(InputStyle style, bool force = false);
    void setTextMode(TextMode mode);
    /// The index of the defined name (a VariableName token) at or right before the offset, -1 when none.
    std::int32_t definitionNameAt(std::int32_t line, std::int32_t offset) const;
    /// Offsets of a line's number part: where its value starts and ends (-1 when it has none).
    std::int32_t numberStart(const TapeLine &line) const;
    std::int32_t numberEnd(const TapeLine &line) const;

    // Files.
    /// Opens a file into the tape: its separators and decimals are used to read its numbers, which are
    /// then shown with the tape's own; the header's modes, shortcuts and caret are applied. False when
    /// the file cannot be read, is too large or is of a newer format (file().lastError() says why);
    /// the undo history is emptied.
    bool load(const std::string &path);
    /// As load, for a file's bytes already in memory; the name gives the kind by its extension.
    bool loadBytes(std::string_view bytes, const std::string &name);
    /// Saves under a path (Save As): kind and encoding from its extension; uuid identifies the new file.
    /// A text saved as a calculated kind starts calculating first, so its file holds the laid-out tape.
    /// replaceLossy: see TapeFile::write. False with file().lastError() set; the document stays as it was.
    bool save(std::u16string_view uuid, const std::string &path, bool replaceLossy = false);
    TapeFile &file() { return m_file; }
    const TapeFile &file() const { return m_file; }

    UndoStack &undoStack() { return m_undo; }
    const UndoStack &undoStack() const { return m_undo; }

    // Protection of dividers and results.
    /// Characters at the start of a line that typing may not change.
    std::int32_t protectedWidth(std::int32_t line) const;
    bool isProtected(std::int32_t line, std::int32_t offset) const;
    /// The line is part of a calculation that ends in a divider.
    bool belongsToCalculation(std::int32_t line) const;

private:
    void insertAtCaret(std::u16string_view piece);
    void insertTextLines(std::u16string_view text, bool roomForLayout);
    void insertCharacter(char16_t c);
    void moveCaretTo(std::int32_t line, std::int32_t offset);
    void typeCharacter(char16_t c, bool operatorKey);
    void typeStandard(char16_t c);
    void typeFixed(char16_t c, bool operatorKey);
    void typeFixedOperator(char16_t c, bool operatorKey);
    void typeFixedDigit(char16_t c);
    void typeFixedSeparator(char16_t c);
    void typeDesktop(char16_t c, bool operatorKey);
    void typeDesktopOperator(char16_t c);
    void typeDesktopFixedOperator(char16_t c, bool operatorKey);
    void controlCharacter(char16_t c);
    bool enterCompletion();
    void splitLineAtCaret();
    void realignFixed();
    void insertValue(std::u16string_view text);
    bool operatorReplacementApplies(char16_t c) const;
    void undoCalculationAt(std::int32_t divider);
    void openEntryBelowDivider(char16_t op, bool zeroEntry);
    TapeLine *insertZeroEntry(std::int32_t index, char16_t op);
    std::u16string zeroNumberText() const;
    std::u16string memoryText() const;
    bool calculationContinuesBelow(std::int32_t line) const;

    void syncImage();

    void applyVariableInfo();
    void calculateForKind();
    bool loadText(std::u16string text, const TapeSettings &before);
    // Writes the numbers of one parsed line with other separators (its tokens' texts only).
    static void swapNumberSeparators(TapeLine &line, char16_t oldDecimal, char16_t oldThousands, char16_t newDecimal,
                                     char16_t newThousands);

    TextImage m_image;
    UndoStack m_undo{*this};
    TapeFile m_file{*this};
    std::int32_t m_caretOffset = 0;
    std::uint64_t m_layoutPasses = 0;
    // While a file is read with the document's two separators the other way round: the separators
    // each line is written with once reparseAll has parsed it (0 when lines are parsed as they are).
    char16_t m_parsedDecimalBecomes = 0;
    char16_t m_parsedThousandsBecomes = 0;
    TapePosition m_anchor;
    TapePosition m_selectionEnd;
    mutable std::u16string m_selectedText; // the last text handed out by selectedText
    SelectionRange m_selectionRange;
};

} // namespace tallix
