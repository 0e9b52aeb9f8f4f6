// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/invariants.h"

#include "engine/chars.h"

namespace tallix {

std::string checkInvariants(TapeCalculator &tape)
{
    if (tape.lineCount() < 1) {
        return "the tape has no line";
    }
    const TapePosition caret = tape.caret();
    if (caret.line < 0 || caret.line >= tape.lineCount()) {
        return "the caret line " + std::to_string(caret.line) + " is outside the tape";
    }
    if (caret.offset < 0 || caret.offset > tape.lineAt(caret.line)->length()) {
        return "the caret offset " + std::to_string(caret.offset) + " is outside line " + std::to_string(caret.line);
    }
    for (const TapePosition p : {tape.selectionAnchor(), tape.selectionEnd()}) {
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
        if (line.percentValueToken() >= line.tokenCount()) {
            return "line " + std::to_string(k) + " has a percent value token beyond its tokens";
        }
        if (const Variable *v = line.variable(); v && v->definingLine != &line) {
            return "the variable of line " + std::to_string(k) + " belongs to another line";
        }
    }
    for (const auto &[key, variable] : tape.variables()) {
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
    if (const Decimal kept = tape.grandTotal(), summed = tape.grandTotalRecounted();
        !(kept == summed || (kept.isNaN() && summed.isNaN())) ||
        tape.formatValue(kept, true, false) != tape.formatValue(summed, true, false)) {
        return "the grand total kept (" + kept.toScientificString() + ") is not the sum of the results (" +
               summed.toScientificString() + ")";
    }
    return tape.checkReferenceIndex();
}

std::string checkUndoRedo(TapeDocument &document)
{
    if (!document.canUndo()) {
        return {};
    }
    const std::u16string before = document.tape().text(u"\n");
    document.undo();
    if (std::string broken = checkInvariants(document.tape()); !broken.empty()) {
        return "after undo: " + broken;
    }
    document.redo();
    if (std::string broken = checkInvariants(document.tape()); !broken.empty()) {
        return "after redo: " + broken;
    }
    if (document.tape().text(u"\n") != before) {
        return "undo then redo changed the text";
    }
    return {};
}

} // namespace tallix
