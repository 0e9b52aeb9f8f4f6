// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/undostack.h"

#include "document/tapecalculator.h"

#include <algorithm>

namespace tallix {

std::unique_ptr<UndoSnapshot> UndoStack::capture() const
{
    auto s = std::make_unique<UndoSnapshot>();
    s->text = m_owner.image();
    s->caretLine = m_owner.caretLine();
    s->caretOffset = m_owner.caretLineOffset();
    if (m_owner.hasSelection()) {
        s->selection = m_owner.selectionRange();
    }
    return s;
}

void UndoStack::restore(const UndoSnapshot &s)
{
    // The lines that differ are restored and what depends on them recalculated, but the text comes back
    // exactly as it was; a change that reaches further rebuilds the whole tape.
    m_owner.setKeepText(true);
    if (!m_owner.restoreText(s.text)) {
        m_owner.setText(s.text.text(u"\n"));
    }
    m_owner.setKeepText(false);
    m_owner.setCaret(s.caretLine, s.caretOffset, false);
    if (s.selection) {
        m_owner.setSelection({s.selection->firstLine, s.selection->firstColumn},
                             {s.selection->lastLine, s.selection->lastColumn});
    }
}

std::int64_t UndoStack::memoryEstimate() const
{
    std::int64_t bytes = 0;
    for (const auto *list : {&m_undo, &m_redo}) {
        for (const auto &s : *list) {
            // The text as the lines joined by LF.
            const std::int64_t separators = std::max(0, s->text.lineCount() - 1);
            bytes += 40 + 2 * (static_cast<std::int64_t>(s->text.characters()) + separators);
        }
    }
    return bytes / 1000;
}

void UndoStack::snapshot()
{
    if (!m_enabled) {
        return;
    }
    m_redo.clear();
    while (!m_undo.empty() && memoryEstimate() > m_limit) {
        m_undo.erase(m_undo.begin());
    }
    m_undo.push_back(capture());
}

void UndoStack::step(std::vector<std::unique_ptr<UndoSnapshot>> &from, std::vector<std::unique_ptr<UndoSnapshot>> &to)
{
    if (from.empty()) {
        return;
    }
    std::unique_ptr<UndoSnapshot> taken = std::move(from.back());
    from.pop_back();
    to.push_back(capture());
    restore(*taken);
}

void UndoStack::undo()
{
    step(m_undo, m_redo);
}

void UndoStack::redo()
{
    step(m_redo, m_undo);
}

void UndoStack::clearAll()
{
    m_undo.clear();
    m_redo.clear();
}

} // namespace tallix
