// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/clipboard.h"
#include "document/tapecalculator.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tallix {

/// Messages of the editing core that reach the user.
namespace DocumentText {
inline constexpr std::u16string_view CopyFailed = u"Could not copy text to clipboard.";
inline constexpr std::u16string_view PasteFailed = u"Could not get text from clipboard.";
inline constexpr std::u16string_view VariableBelowDefinition =
    u"Variables can only be inserted below the definition line.";
inline constexpr std::u16string_view TextNotFound = u"Text not found.";
inline constexpr std::u16string_view TooLargeToInsert =
    u"The text is too large to insert: a document holds at most 64 MiB of text and 4,000,000 lines, so "
    u"that it can be opened again.";
} // namespace DocumentText

/// Lines copied to the clipboard or dragged out are joined by this: the line break of the desktop's
/// other programs.
inline constexpr std::u16string_view ClipboardLineBreak = u"\n";

/// View update hints.
/// LayoutCompleted: every line laid out for the settings last applied (the scroll extent can follow).
enum class UpdateHint : std::int32_t {
    TapeChanged = 0x1000,
    CaretChanged = 0x1001,
    SettingsApplied = 0x1003,
    LayoutCompleted = 0x1004
};

/// What the document tells the world around it (the window, or nothing when headless).
class DocumentObserver
{
public:
    virtual ~DocumentObserver() = default;
    /// The warning sound of a refused key.
    virtual void beep() {}
    virtual void showError(std::u16string_view /*message*/) {}
    virtual void showInformation(std::u16string_view /*message*/) {}
    /// The status bar's grand total.
    virtual void grandTotalChanged(std::u16string_view /*text*/) {}
    /// The views redraw.
    virtual void update(UpdateHint /*hint*/) {}
    /// Panes that show tape data (variables, frame title) refresh.
    virtual void tapeDataChanged() {}
};

/// The settings a new document takes from the application.
struct DocumentSettings {
    char16_t decimalSeparator = u'.';
    char16_t thousandsSeparator = u',';
    bool angleInDegrees = true;
    bool indianGrouping = false;
    std::int32_t decimals = 2;
    std::int32_t feed = 10;
    bool roundLines = false;
    bool roundResults = true;
    bool showThousandsSeparator = true;
    TextMode mode = TextMode::Calculator;
    InputStyle style = InputStyle::Standard;
};

/// The editing core of a document, free of any window system: every user edit is wrapped in the
/// before-change step (modified mark, undo snapshot) and the after-change step (totals, views), and
/// clipboard commands work against a Clipboard. The application's document wraps one of these.
class TapeDocument
{
public:
    explicit TapeDocument(const DocumentSettings &settings = {}, Clipboard *clipboard = nullptr,
                          DocumentObserver *observer = nullptr);

    TapeCalculator &tape() { return m_tape; }
    const TapeCalculator &tape() const { return m_tape; }
    void setClipboard(Clipboard *clipboard) { m_clipboard = clipboard; }
    /// The clipboard the commands use; null when there is none.
    Clipboard *clipboard() const { return m_clipboard; }
    void setObserver(DocumentObserver *observer) { m_observer = observer ? observer : &m_silent; }
    DocumentObserver &observer() { return *m_observer; }

    /// Applies the calculation settings and reformats the tape.
    void applySettings(const DocumentSettings &settings);

    bool isModified() const { return m_tape.isModified(); }
    void setModified(bool modified) { m_tape.setModified(modified); }

    /// Before every undoable edit: mark modified, take the undo snapshot, record the line statistics.
    void beforeChange();
    /// After every edit: remember the caret line, refresh the totals and the views.
    void afterChange();

    /// A typed key or button text; refused (with a beep) at a protected position in Calculator mode.
    void typeText(std::u16string_view text, bool operatorKey);
    /// Pasted or dropped text: replaces the selection; refused inside a result or on a defined name,
    /// and with DocumentText::TooLargeToInsert when the tape would outgrow what a file may hold
    /// (TapeFile::MaxFileBytes characters, TapeFile::MaxLines lines).
    void insertTextBlock(std::u16string_view text, bool raw);
    /// AC: empties the tape in one undoable step.
    void allClear();
    /// MC: the memory becomes zero (nothing to undo).
    void memoryClear();
    /// MR: the memory value at the caret.
    void memoryRecall();
    /// CE.
    void clearEntry();
    /// Ctrl+1 .. Ctrl+0 (n = 1..10): types the variable with that shortcut, or names the result at the
    /// caret m1 .. m0 (then m0a, m0b, ...) with that shortcut.
    void applyVariableShortcut(std::int32_t n);
    /// Types a variable's name where it may stand; otherwise an error message.
    void insertVariable(std::u16string_view name);
    /// After every caret move: the line the caret left is recalculated or laid out.
    void onCaretLineChanged();

    void undo();
    void redo();
    bool canUndo() const { return m_tape.undoStack().canUndo(); }
    bool canRedo() const { return m_tape.undoStack().canRedo(); }

    // Clipboard. withoutSeparators is the Ctrl key held while copying a value.
    void copySelectionOrResult(bool withoutSeparators = false);
    void copyResultAtCaret(bool withoutSeparators = false);
    void copyLineValue(std::int32_t line, bool withoutSeparators = false);
    /// Whether a line offers a value for copying (its copy icon): a definition of a variable, or a
    /// result line that holds a number (a word under a divider holds none).
    bool offersLineValue(std::int32_t line) const;
    /// The value a definition or result line offers for copying, as the tape shows it (a '-' result
    /// with its minus sign); empty for any line that offers none.
    std::u16string lineValueText(std::int32_t line) const;
    void copyGrandTotal(bool withoutSeparators = false);
    void cutSelection();
    void pasteClipboard();
    /// Drag and drop: the dragged selection goes; text dropped here is typed and selected.
    void deleteDraggedText();
    /// Whether dropped text may land at a position: not inside a sum block, not on a defined name.
    bool acceptsDropAt(TapePosition position) const;
    /// Types dropped text at the caret and selects it; false (nothing changed) when the caret is no
    /// place for it or the text is empty or too large.
    bool dropText(std::u16string_view text, bool move, bool fromThisView);

    /// The line count and the widest line's width in cells recorded before the last change (-1 after
    /// undo and redo).
    std::int32_t lineCountBeforeChange() const { return m_lineCountBefore; }
    std::int32_t longestWidthBeforeChange() const { return m_longestBefore; }
    /// The widest line and its width in cells as of the last change.
    const TapeLine *longestLine() const { return m_longestLine; }
    std::int32_t longestWidth() const { return m_longestWidth; }
    std::int32_t lastCaretLine() const { return m_lastCaretLine; }

private:
    bool copyText(std::u16string_view text);
    bool fitsInDocument(std::u16string_view block);
    std::u16string withoutGrouping(std::u16string text) const;
    void resetStatistics();

    DocumentObserver m_silent;
    TapeCalculator m_tape;
    Clipboard *m_clipboard = nullptr;       // not owned
    DocumentObserver *m_observer = nullptr; // not owned
    const TapeLine *m_longestLine = nullptr;
    std::int32_t m_longestWidth = 0;
    std::int32_t m_lastCaretLine = -1;
    std::int32_t m_lineCountBefore = 0;
    std::int32_t m_longestBefore = 0;
};

} // namespace tallix
