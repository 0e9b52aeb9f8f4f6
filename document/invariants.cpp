// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/invariants.h"

#include "engine/chars.h"

#include <vector>

namespace tallix {

// Returns an empty string if every rule holds, or else a message for the first rule broken. The
// checks run in order: caret, selection, lines, variables, grand total. Last comes
// checkReferenceIndex, whose result is returned as it is.
std::string checkInvariants(TapeCalculator &tape)
{
    if (tape.lineCount() < 1) {
        return "the tape has no line";
    }
    const TapePosition caret = tape.caret();
    if (caret.line < 0 || caret.line >= tape.lineCount()) {
        return "the caret line " + std::to_string(caret.line) + " is outside the tape";
    }
    // The caret offset may equal the line length, a caret after the last character, but may not
    // exceed it.
    if (caret.offset < 0 || caret.offset > tape.lineAt(caret.line)->length()) {
        return "the caret offset " + std::to_string(caret.offset) + " is outside line " + std::to_string(caret.line);
    }
    for (const TapePosition p : {tape.selectionAnchor(), tape.selectionEnd()}) {
        // A selection end of (-1, -1) is unset and skipped; any other value must lie inside the
        // tape.
        if (p.line == -1 && p.offset == -1) {
            continue;
        }
        if (p.line < 0 || p.line >= tape.lineCount() || p.offset < 0 || p.offset > tape.lineAt(p.line)->length()) {
            return "a selection end (" + std::to_string(p.line) + ", " + std::to_string(p.offset) +
                   ") is outside the tape";
        }
    }
    for (std::int32_t k = 0; k < tape.lineCount(); ++k) {
        const TapeLine &line = *tape.lineAt(k);
        if (line.index() != k) {
            return "line " + std::to_string(k) + " believes it is line " + std::to_string(line.index());
        }
        if (line.tokenCount() < 1) {
            return "line " + std::to_string(k) + " has no token";
        }
        // Tokens must follow one another from 0 with no gap or overlap and end exactly at the
        // text's length. For a 5-character line, tokens [0,3) and [3,5) pass, while [0,3) and
        // [4,5) fail.
        std::int32_t next = 0;
        for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
            if (line.token(i).start != next || line.token(i).length < 0) {
                return "the tokens of line " + std::to_string(k) + " do not spell its text";
            }
            next = line.token(i).end();
        }
        if (next != line.length()) {
            return "the tokens of line " + std::to_string(k) + " do not cover its text";
        }
        if (line.operatorChar() != line.operatorFromTokens()) {
            return "line " + std::to_string(k) + " keeps another operator than its tokens show";
        }
        // Only the upper bound is checked here; a negative index means the line has no percent
        // value token.
        if (line.percentValueToken() >= line.tokenCount()) {
            return "line " + std::to_string(k) + " has a percent value token beyond its tokens";
        }
        // A line's variable must name that same line as its defining line.
        if (const Variable *v = line.variable(); v && v->definingLine != &line) {
            return "the variable of line " + std::to_string(k) + " belongs to another line";
        }
    }
    for (const auto &[key, variable] : tape.variables()) {
        // Each listed variable's defining line must be the very object at its index in the tape
        // and must own the variable. The key must be the lower-cased name.
        if (!variable->definingLine || tape.lineAt(variable->definingLine->index()) != variable->definingLine) {
            return "variable " + std::string(key.begin(), key.end()) + " has no defining line in the tape";
        }
        if (variable->definingLine->variable() != variable) {
            return "the defining line of a variable does not own it";
        }
        if (key != lowerCaseName(variable->name)) {
            return "a variable is listed under another name";
        }
    }
    // The kept grand total must equal a fresh sum of the results, with NaN on both sides counted
    // as equal. Both must also format to the same text.
    if (const Decimal kept = tape.grandTotal(), summed = tape.grandTotalRecounted();
        !(kept == summed || (kept.isNaN() && summed.isNaN())) ||
        tape.formatValue(kept, true, false) != tape.formatValue(summed, true, false)) {
        return "the grand total kept (" + kept.toScientificString() + ") is not the sum of the results (" +
               summed.toScientificString() + ")";
    }
    return tape.checkReferenceIndex();
}

namespace {

// Compares representations, not just numeric equality; two NaNs also count as alike.
bool sameValue(const Decimal &a, const Decimal &b)
{
    return a.sameRepresentation(b) || (a.isNaN() && b.isNaN());
}

std::vector<LineToken> tokenRuns(const TapeLine &line)
{
    std::vector<LineToken> runs;
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        const LineToken t = line.token(i);
        const bool joins = t.kind == TokenKind::Text || t.kind == TokenKind::Whitespace;
        // Zero-length tokens are dropped. Touching Text or Whitespace tokens of one kind are
        // merged: Text at 5 of length 3 and Text at 8 of length 4 become one run at 5 of length 7.
        // Other kinds never merge.
        if (t.length == 0) {
            continue;
        }
        if (joins && !runs.empty() && runs.back().kind == t.kind && runs.back().end() == t.start) {
            runs.back().length += t.length;
        } else {
            runs.push_back(t);
        }
    }
    return runs;
}

std::string lineDifference(const TapeLine &line, const TapeLine &fresh)
{
    // Checks run from coarse to fine and name the first difference found; an empty string means
    // the lines agree.
    if (line.text() != fresh.text()) {
        return "its text";
    }
    if (line.type() != fresh.type()) {
        return "its type (" + std::to_string(static_cast<int>(line.type())) + " instead of " +
               std::to_string(static_cast<int>(fresh.type())) + ")";
    }
    if (line.error() != fresh.error()) {
        return "its error (" + std::to_string(static_cast<int>(line.error())) + " instead of " +
               std::to_string(static_cast<int>(fresh.error())) + ")";
    }
    // Only entries, results and definitions have a value; other lines keep whatever they last had.
    const bool valued = line.type() == LineType::NumberLine || line.type() == LineType::Definition;
    if (valued && !sameValue(line.value(), fresh.value())) {
        return "its value (" + line.value().toScientificString() + " instead of " + fresh.value().toScientificString() +
               ")";
    }
    // Typing may leave a comment or a run of blanks in several tokens where reading the text makes one,
    // and a result's number token holds the signed result where reading it gives the amount as written
    // (the line's value is the same): tokens are compared as runs of a kind.
    const std::vector<LineToken> runs = tokenRuns(line);
    const std::vector<LineToken> freshRuns = tokenRuns(fresh);
    if (runs.size() != freshRuns.size()) {
        return "its tokens";
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const LineToken &a = runs[i];
        const LineToken &b = freshRuns[i];
        if (a.start != b.start || a.length != b.length || a.kind != b.kind) {
            return "its token at " + std::to_string(a.start);
        }
    }
    const std::int32_t percent = line.percentValueToken();
    const std::int32_t freshPercent = fresh.percentValueToken();
    // The percent value token is compared by presence and start position, since token indices can
    // differ once runs are merged.
    if ((percent < 0) != (freshPercent < 0) ||
        (percent >= 0 && line.tokenStart(percent) != fresh.tokenStart(freshPercent))) {
        return "its percent value";
    }
    return {};
}

} // namespace

std::string compareWithReparse(TapeCalculator &tape)
{
    const TapeSettings &s = tape.settings();
    // The fresh tape gets all of the tape's settings, so reading the tape's text should rebuild
    // the same lines.
    TapeCalculator fresh(s.decimalSeparator, s.thousandsSeparator, s.angleInDegrees, s.indianGrouping);
    fresh.setDecimals(s.decimals);
    fresh.setFeed(s.feed);
    fresh.setRoundLines(s.roundLines);
    fresh.setRoundResults(s.roundResults);
    fresh.setShowThousandsSeparator(s.showThousandsSeparator);
    fresh.setInputStyle(s.inputStyle, true);
    fresh.setTextMode(s.textMode);
    fresh.clear(true); // as a restore starts: one empty line, whatever the mode made of it
    fresh.setKeepText(true);
    // The tape's text, joined with "\n", is read into the fresh tape while keepText is set, and
    // keepText is reset afterwards.
    fresh.setText(tape.text(u"\n"));
    fresh.setKeepText(false);
    if (fresh.lineCount() != tape.lineCount()) {
        return "the tape has " + std::to_string(tape.lineCount()) + " lines, its text read afresh " +
               std::to_string(fresh.lineCount());
    }
    for (std::int32_t k = 0; k < tape.lineCount(); ++k) {
        if (std::string differs = lineDifference(*tape.lineAt(k), *fresh.lineAt(k)); !differs.empty()) {
            return "line " + std::to_string(k) + " differs from its text read afresh in " + differs;
        }
    }
    if (tape.variables().size() != fresh.variables().size()) {
        return "the tape has " + std::to_string(tape.variables().size()) + " variables, its text read afresh " +
               std::to_string(fresh.variables().size());
    }
    for (const auto &[key, variable] : tape.variables()) {
        // Variables are matched by key and compared by name, validity, value and the index of
        // their defining line.
        const Variable *other = fresh.findVariable(key);
        if (!other || other->name != variable->name || other->valid != variable->valid ||
            !sameValue(other->value, variable->value) ||
            other->definingLine->index() != variable->definingLine->index()) {
            return "variable " + std::string(key.begin(), key.end()) + " differs from its text read afresh";
        }
    }
    if (tape.grandTotalText() != fresh.grandTotalText()) {
        return "the grand total differs from the text read afresh";
    }
    return {};
}

std::string checkUndoRedo(TapeDocument &document)
{
    // Without an undo step there is nothing to check, so the result is empty.
    if (!document.canUndo()) {
        return {};
    }
    const std::u16string before = document.tape().text(u"\n");
    // A restore leaves the lines it does not touch as they are: the tape is what its text gives after
    // the step when it was before it (typing may leave a line otherwise than reading it would).
    const bool asRead = compareWithReparse(document.tape()).empty();
    document.undo();
    if (std::string broken = checkInvariants(document.tape()); !broken.empty()) {
        return "after undo: " + broken;
    }
    if (std::string differs = asRead ? compareWithReparse(document.tape()) : std::string(); !differs.empty()) {
        return "after undo: " + differs;
    }
    // The same rule holds for redo: the redone tape must match a reparse only if the undone tape
    // did.
    const bool undoneAsRead = compareWithReparse(document.tape()).empty();
    document.redo();
    if (std::string broken = checkInvariants(document.tape()); !broken.empty()) {
        return "after redo: " + broken;
    }
    if (std::string differs = undoneAsRead ? compareWithReparse(document.tape()) : std::string(); !differs.empty()) {
        return "after redo: " + differs;
    }
    // Undo then redo must give back the same text; the document is left in its redone state.
    if (document.tape().text(u"\n") != before) {
        return "undo then redo changed the text";
    }
    return {};
}

} // namespace tallix
