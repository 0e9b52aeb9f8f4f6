// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/textimage.h"
#include "engine/tape.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tallix {

class TapeCalculator;

/// The state of a tape before one user action: its text (the lines, shared with the tape as long as
/// they do not change), caret and selection.
struct UndoSnapshot {
    TextImage text;
    std::int32_t caretLine = 0;
    std::int32_t caretOffset = 0;
    std::optional<SelectionRange> selection; // absent when there was no selection
};

/// Any number of undo and redo steps, one snapshot per user action, bounded by an estimate of the
/// memory the snapshots take (in units of 1000 bytes) rather than by their count.
class UndoStack
{
public:
    explicit UndoStack(TapeCalculator &owner) : m_owner(owner) {}

    /// Records the current state before a change; empties the redo list; drops the oldest states while
    /// the estimate exceeds the limit (the newest is always kept).
    void snapshot();
    /// Restores the state before the last change; the current state goes to the redo list.
    void undo();
    /// Restores the state the last undo left; the current state goes to the undo list.
    void redo();
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    /// Destroys every snapshot (a freshly loaded document has nothing to undo).
    void clearAll();

    /// (snapshots x 40 + 2 x their text lengths) / 1000.
    std::int64_t memoryEstimate() const;
    std::int32_t limit() const { return m_limit; }
    void setLimit(std::int32_t limit) { m_limit = limit; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    std::size_t undoCount() const { return m_undo.size(); }
    std::size_t redoCount() const { return m_redo.size(); }

private:
    std::unique_ptr<UndoSnapshot> capture() const;
    // Takes the newest state off one list, keeps the current one on the other, restores the taken one.
    void step(std::vector<std::unique_ptr<UndoSnapshot>> &from, std::vector<std::unique_ptr<UndoSnapshot>> &to);
    void restore(const UndoSnapshot &snapshot);

    TapeCalculator &m_owner; // not owned: the tape whose states are kept
    std::int32_t m_limit = 32000;
    bool m_enabled = true;
    std::vector<std::unique_ptr<UndoSnapshot>> m_undo; // oldest first
    std::vector<std::unique_ptr<UndoSnapshot>> m_redo; // the most recently undone last
};

} // namespace tallix
