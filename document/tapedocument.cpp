// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/tapedocument.h"

#include "engine/chars.h"

#include <algorithm>

namespace tallix {

namespace {

// typeText returns on text that starts with this character only after the protected-position
// check, so such a key at a protected position still beeps, but it never edits the tape.
constexpr char16_t Escape = 27;

// Drops the CR of each CR LF pair, so "a\r\nb" becomes "a\nb". A lone CR stays, and so does LF CR:
// in "a\n\rb" the CR is followed by 'b' and is kept.
std::u16string lineFeedsOnly(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the CR is skipped; its LF is pushed on the next pass.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

} // namespace

// m_observer falls back to m_silent, whose methods do nothing, so every m_observer call below
// needs no null check.
TapeDocument::TapeDocument(const DocumentSettings &settings, Clipboard *clipboard, DocumentObserver *observer)
    : m_tape(settings.decimalSeparator, settings.thousandsSeparator, settings.angleInDegrees, settings.indianGrouping),
      m_clipboard(clipboard), m_observer(observer ? observer : &m_silent)
{
    applySettings(settings);
    m_tape.setInputStyle(settings.style, false);
    m_tape.setTextMode(settings.mode);
    // applySettings puts back the modified flag it found, so the flag is cleared here to start the
    // document unmodified.
    m_tape.setModified(false);
    // Cached so that longestLine() and longestWidth() hold values before the first edit calls
    // afterChange.
    m_longestLine = m_tape.longestLine();
    m_longestWidth = m_tape.longestWidth();
}

void TapeDocument::applySettings(const DocumentSettings &settings)
{
    // Kept to decide below whether only the grouping changed, which needs no reformatting of
    // values.
    const TapeSettings before = m_tape.settings();
    if (settings.decimals >= 0) {
        m_tape.setDecimals(settings.decimals);
    }
    // Out-of-range values leave the current setting: a negative decimals count, or a feed outside
    // 0..19 (20 or -1 keep the old feed).
    if (settings.feed >= 0 && settings.feed <= 19) {
        m_tape.setFeed(settings.feed);
    }
    m_tape.setRoundLines(settings.roundLines);
    m_tape.setRoundResults(settings.roundResults);
    m_tape.setIndianGrouping(settings.indianGrouping);
    m_tape.setShowThousandsSeparator(settings.showThousandsSeparator);
    // Restored at the end, so recalculating and reformatting for new settings leaves the modified
    // flag as it was found here.
    const bool wasModified = m_tape.isModified();
    // Only a change of the angle unit recalculates every line; the other settings only reformat.
    if (settings.angleInDegrees != m_tape.settings().angleInDegrees) {
        m_tape.setAngleInDegrees(settings.angleInDegrees);
        m_tape.recalculateAll();
    }
    const TapeSettings &now = m_tape.settings();
    // Example: the thousands separator goes from ',' to '.' with all else equal, so the layout is
    // deferred. A change of decimals from 2 to 3 reformats all. So does a call that changes
    // nothing, since the grouping test then fails.
    if (now.calculating && now.decimals == before.decimals && now.feed == before.feed &&
        now.roundLines == before.roundLines && now.roundResults == before.roundResults &&
        now.angleInDegrees == before.angleInDegrees &&
        (now.groupingCharacter() != before.groupingCharacter() || now.indianGrouping != before.indianGrouping)) {
        // Only the grouping changed: no value changes, each line is laid out again when it is first
        // read.
        m_tape.relayoutLater();
    } else {
        m_tape.reformatAll();
    }
    m_tape.setModified(wasModified);
    // Reformatting can change how the grand total is written, so the status text is sent again.
    m_observer->grandTotalChanged(m_tape.grandTotalText());
}

void TapeDocument::resetStatistics()
{
    // -1 means no figures were recorded. beforeChange overwrites both right away, so -1 only
    // survives undo and redo.
    m_lineCountBefore = -1;
    m_longestBefore = -1;
}

// Must run before the tape is touched: the undo snapshot and the line count and width are those of
// the unchanged tape, for comparison after the edit.
void TapeDocument::beforeChange()
{
    m_tape.markModified();
    resetStatistics();
    m_tape.undoStack().snapshot();
    m_lineCountBefore = m_tape.lineCount();
    m_longestBefore = m_tape.longestWidth();
}

void TapeDocument::afterChange()
{
    // The selection is checked first, and the caret line is read after it.
    m_tape.validateSelection();
    // onCaretLineChanged takes this as the line the caret left, so the line just edited is the one
    // laid out when the caret moves away.
    m_lastCaretLine = m_tape.caretLine();
    m_longestLine = m_tape.longestLine();
    m_longestWidth = m_tape.longestWidth();
    m_observer->grandTotalChanged(m_tape.grandTotalText());
    m_observer->update(UpdateHint::TapeChanged);
    m_observer->tapeDataChanged();
}

void TapeDocument::typeText(std::u16string_view text, bool operatorKey)
{
    if (text.empty()) {
        return;
    }
    // In Calculator mode a refused position ends here. In the other modes leaveProtectedZone is
    // called and the input goes ahead.
    if (!m_tape.canInputAt(text)) {
        m_observer->beep();
        if (m_tape.settings().textMode == TextMode::Calculator) {
            return;
        }
        m_tape.leaveProtectedZone();
    }
    if (text.front() == Escape) {
        return;
    }
    beforeChange();
    m_tape.input(text, operatorKey, false);
    afterChange();
}

// MaxFileBytes is compared with a count of UTF-16 characters. Example: lines "12" and "3" count 3
// + 2 = 5. The block "4\n5" adds 3 characters and one break, so 5 + 3 and 2 + 1 lines are checked
// against the limits.
bool TapeDocument::fitsInDocument(std::u16string_view block)
{
    // A tape never grows beyond what a file that can be opened again holds (pasting a text into itself
    // doubles it each time).
    std::int64_t characters = 0;
    for (std::int32_t i = 0; i < m_tape.lineCount(); ++i) {
        // Each line counts one break, the last one too, so the sum is at most one above the text's
        // length.
        characters += m_tape.lineAt(i)->length() + 1;
    }
    const auto breaks = std::count_if(block.begin(), block.end(), [](char16_t c) { return c == u'\n' || c == u'\r'; });
    if (characters + static_cast<std::int64_t>(block.size()) > TapeFile::MaxFileBytes ||
        m_tape.lineCount() + breaks > TapeFile::MaxLines) {
        m_observer->showError(DocumentText::TooLargeToInsert);
        return false;
    }
    return true;
}

void TapeDocument::insertTextBlock(std::u16string_view text, bool raw)
{
    // Normalized before the size check, so the check sees the block as it will be inserted.
    const std::u16string block = lineFeedsOnly(text);
    if (block.empty() || !fitsInDocument(block)) {
        return;
    }
    const TapePosition caret = m_tape.caret();
    // With a selection, the position is not checked, because the selection is deleted first and
    // the block takes its place.
    if (!m_tape.hasSelection() &&
        (m_tape.isProtected(caret.line, caret.offset) || m_tape.definitionNameAt(caret.line, caret.offset) >= 0)) {
        m_observer->beep();
        return;
    }
    beforeChange();
    m_tape.deleteSelection(true);
    m_tape.input(block, false, raw);
    afterChange();
}

void TapeDocument::allClear()
{
    // An empty tape leaves no undo step and no modified mark.
    if (m_tape.isEmpty()) {
        return;
    }
    beforeChange();
    m_tape.setText(u"");
    afterChange();
}

void TapeDocument::memoryClear()
{
    // Not wrapped in beforeChange and afterChange, so there is no undo snapshot, no modified mark
    // and no observer call.
    memoryValue() = Decimal();
}

void TapeDocument::memoryRecall()
{
    const TapePosition caret = m_tape.caret();
    // Refused even with a selection, unlike insertTextBlock.
    if (m_tape.isProtected(caret.line, caret.offset) || m_tape.definitionNameAt(caret.line, caret.offset) >= 0) {
        m_observer->beep();
        return;
    }
    beforeChange();
    m_tape.memoryRecall();
    afterChange();
}

void TapeDocument::clearEntry()
{
    beforeChange();
    m_tape.clearEntry();
    afterChange();
}

void TapeDocument::insertVariable(std::u16string_view name)
{
    const Variable *variable = m_tape.findVariable(name);
    const TapePosition caret = m_tape.caret();
    const bool above = variable && variable->definingLine && variable->definingLine->index() < caret.line;
    // If no variable is found, above is false, so variable->name is never read through a null
    // pointer.
    if (!above || !m_tape.canInputAt(variable->name) || m_tape.definitionNameAt(caret.line, caret.offset) >= 0) {
        m_observer->showError(DocumentText::VariableBelowDefinition);
        return;
    }
    typeText(variable->name, true);
}

void TapeDocument::applyVariableShortcut(std::int32_t n)
{
    // Slots run 1..10; anything else does nothing.
    if (n < 1 || n > 10) {
        return;
    }
    const TapePosition caret = m_tape.caret();
    if (const Variable *variable = m_tape.findVariableBySlot(n); variable && !m_tape.isResultLine(caret.line)) {
        insertVariable(std::u16string(variable->name));
        return;
    }
    // A result whose number ends its line, with the caret behind it or on the line below.
    auto finishedResult = [&](std::int32_t index) {
        const TapeLine *line = m_tape.lineAt(index);
        if (!line || !m_tape.isResultLine(index) || line->type() != LineType::NumberLine) {
            return false;
        }
        // The last token must be a number that is not the first significant token, so a line
        // holding only "12" is not a finished result.
        const std::int32_t last = line->tokenCount() - 1;
        return line->tokenKind(last) == TokenKind::Number && line->firstSignificant() != last;
    };
    // The caret must be on such a line at or after its number's end; otherwise the line above must
    // be one.
    const bool behind = finishedResult(caret.line) && caret.offset >= m_tape.numberEnd(*m_tape.lineAt(caret.line));
    if (!behind && !finishedResult(caret.line - 1)) {
        return;
    }
    beforeChange();
    // n % 10 turns slot 10 into digit 0: n = 3 gives "m3", n = 10 gives "m0".
    const std::u16string base = u"m" + std::u16string(1, static_cast<char16_t>(u'0' + n % 10));
    std::u16string stem = base;
    char16_t letter = 0; // 0: the bare stem
    // The loop has no bound of its own. It stops at the first name the result is assigned to, or
    // at the first name not in use; each pass tries another name.
    for (;;) {
        const std::u16string name = letter == 0 ? stem : stem + std::u16string(1, letter);
        if (m_tape.assignResultToVariable(name, n) || !m_tape.findVariable(name)) {
            break;
        }
        // Taken: m0a, m0b, ... m0z, then m0za, m0zb, ...
        if (letter == 0) {
            letter = u'a';
        } else if (letter < u'z') {
            ++letter;
        } else {
            stem += u"z";
            letter = u'a';
        }
    }
    afterChange();
}

void TapeDocument::onCaretLineChanged()
{
    // m_lastCaretLine is set only by afterChange and is reset below, so the layout happens at most
    // once per edit.
    const std::int32_t b = m_lastCaretLine;
    const TapePosition caret = m_tape.caret();
    const TapeLine *left = m_tape.lineAt(b);
    if (b >= 0 && b != caret.line && left && left->type() != LineType::TextLine) {
        // Laying out the line the caret left gives it the form reading the file would give it: a
        // document that was saved with the line as typed still holds what its file holds.
        const bool wasModified = m_tape.isModified();
        if (m_tape.isResultLine(b)) {
            m_tape.recalculateFrom(b - 2);
        } else if (left->type() == LineType::Divider) {
            m_tape.recalculateFrom(b - 1);
        } else if (m_tape.belongsToCalculation(b)) {
            m_tape.recalculateFrom(b);
        } else if (left->type() == LineType::NumberLine) {
            m_tape.reformatLine(*m_tape.lineAt(b), false);
        }
        // The caret is put back at the position read before the recalculation.
        m_tape.setCaret(caret.line, caret.offset, false);
        m_tape.validateSelection();
        m_tape.setModified(wasModified);
        m_observer->grandTotalChanged(m_tape.grandTotalText());
    }
    m_observer->update(UpdateHint::CaretChanged);
    // The next call does nothing until afterChange records a line again.
    m_lastCaretLine = -1;
}

void TapeDocument::undo()
{
    m_tape.markModified();
    resetStatistics();
    // beforeChange is not called, so undo takes no snapshot of its own.
    m_tape.undoStack().undo();
    // Back at the stack's start, the document counts as unmodified.
    if (!m_tape.undoStack().canUndo()) {
        m_tape.setModified(false);
    }
    afterChange();
}

void TapeDocument::redo()
{
    m_tape.markModified();
    resetStatistics();
    m_tape.undoStack().redo();
    // Marked again after the step, so the document counts as modified whatever the redo step left.
    m_tape.markModified();
    afterChange();
}

// ---- Clipboard ----

bool TapeDocument::copyText(std::u16string_view text)
{
    // A missing clipboard and a refused text both give the same message and return false;
    // cutSelection relies on this.
    if (!m_clipboard || !m_clipboard->setText(text)) {
        m_observer->showInformation(DocumentText::CopyFailed);
        return false;
    }
    return true;
}

std::u16string TapeDocument::withoutGrouping(std::u16string text) const
{
    const char16_t grouping = m_tape.settings().thousandsSeparator;
    if (grouping != u'\0') {
        // Example: with ',' as the separator, "1,234.50" becomes "1234.50". A zero separator means
        // there is nothing to remove.
        text.erase(std::remove(text.begin(), text.end(), grouping), text.end());
    }
    return text;
}

void TapeDocument::copySelectionOrResult(bool withoutSeparators)
{
    if (m_tape.hasSelection()) {
        // A selection is copied as it stands; withoutSeparators applies only to a result.
        copyText(m_tape.selectedText(ClipboardLineBreak));
    } else {
        copyResultAtCaret(withoutSeparators);
    }
}

void TapeDocument::copyResultAtCaret(bool withoutSeparators)
{
    std::u16string text = m_tape.resultTextAtCaret();
    // With no result at the caret, nothing is copied and no message is shown.
    if (text.empty()) {
        return;
    }
    copyText(withoutSeparators ? withoutGrouping(std::move(text)) : text);
}

namespace {

// The number token of a result line; -1 when the line has none.
std::int32_t resultNumberToken(const TapeLine &line)
{
    const std::int32_t first = line.firstSignificant();
    // One leading operator is skipped: for the tokens '+' and "12" the index of "12" is returned.
    // Otherwise the first significant token must itself be the number.
    const std::int32_t number =
        first >= 0 && line.tokenKind(first) == TokenKind::Operator ? line.nextSignificant(first) : first;
    return number >= 0 && line.tokenKind(number) == TokenKind::Number ? number : -1;
}

} // namespace

bool TapeDocument::offersLineValue(std::int32_t index) const
{
    const TapeLine *line = m_tape.lineAt(index);
    if (!line) {
        return false;
    }
    if (line->type() == LineType::Definition) {
        return line->variable() != nullptr;
    }
    // Below a divider only a number is a result: a word there has nothing to copy.
    return line->type() == LineType::NumberLine && m_tape.isResultLine(index) && resultNumberToken(*line) >= 0;
}

std::u16string TapeDocument::lineValueText(std::int32_t index) const
{
    if (!offersLineValue(index)) {
        return {};
    }
    const TapeLine *line = m_tape.lineAt(index);
    if (line->type() == LineType::Definition) {
        return m_tape.variableValueText(*line->variable());
    }
    std::u16string text(line->tokenText(resultNumberToken(*line)));
    // Example: a '-' line whose number reads "  25.00" gives "-25.00". Other operators add no
    // sign.
    while (!text.empty() && isWhitespace(text.front())) {
        text.erase(0, 1);
    }
    if (line->operatorChar() == u'-') {
        text.insert(0, 1, u'-');
    }
    return text;
}

void TapeDocument::copyLineValue(std::int32_t index, bool withoutSeparators)
{
    std::u16string text = lineValueText(index);
    if (text.empty()) {
        return;
    }
    copyText(withoutSeparators ? withoutGrouping(std::move(text)) : text);
}

void TapeDocument::copyGrandTotal(bool withoutSeparators)
{
    const std::u16string text = m_tape.grandTotalText();
    copyText(withoutSeparators ? withoutGrouping(text) : text);
}

void TapeDocument::cutSelection()
{
    if (!m_tape.hasSelection()) {
        return;
    }
    // The text is only deleted once the copy succeeds, so a failed cut loses nothing.
    if (!copyText(m_tape.selectedText(ClipboardLineBreak))) {
        return;
    }
    beforeChange();
    m_tape.deleteSelection(true);
    // Lines below the cut depend on it, so they are recalculated from the caret line.
    m_tape.recalculateFrom(m_tape.caretLine());
    afterChange();
}

void TapeDocument::pasteClipboard()
{
    const std::optional<std::u16string> text = m_clipboard ? m_clipboard->text() : std::nullopt;
    if (!text) {
        m_observer->showInformation(DocumentText::PasteFailed);
        return;
    }
    // A raw flag of false; the size, selection and protection checks of insertTextBlock all apply.
    insertTextBlock(*text, false);
}

void TapeDocument::deleteDraggedText()
{
    // No selection check: even with nothing selected this makes an undo step.
    beforeChange();
    m_tape.deleteSelection(true);
    m_tape.recalculateFrom(m_tape.caretLine());
    afterChange();
}

bool TapeDocument::acceptsDropAt(TapePosition position) const
{
    return m_tape.lineAt(position.line) != nullptr && !m_tape.isProtected(position.line, position.offset) &&
           m_tape.definitionNameAt(position.line, position.offset) < 0;
}

bool TapeDocument::dropText(std::u16string_view text, bool move, bool fromThisView)
{
    // The caret is checked, not the mouse position, so the caret must already be at the drop
    // point.
    if (!acceptsDropAt(m_tape.caret())) {
        return false;
    }
    const std::u16string block = lineFeedsOnly(text);
    if (block.empty() || !fitsInDocument(block)) {
        return false;
    }
    beforeChange();
    // A move inside this view deletes the dragged original. Otherwise the selection is only
    // cleared and the source stays.
    if (move && fromThisView) {
        m_tape.deleteSelection(false);
    } else {
        m_tape.clearSelection();
    }
    // Taken after the deletion, so the new selection spans exactly the inserted block.
    const TapePosition start = m_tape.caret();
    m_tape.input(block, false, false);
    m_tape.setSelection(start, m_tape.caret());
    afterChange();
    return true;
}

} // namespace tallix
