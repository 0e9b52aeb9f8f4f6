// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Restoring a kept text (undo and redo) by changing only the lines that differ.
#include "document/tapecalculator.h"

#include <algorithm>

namespace tallix {

bool TapeCalculator::restoreText(const TextImage &target)
{
    if (!m_settings.calculating || !keepText()) {
        return false;
    }
    syncImage();
    const std::int32_t prefix = TextImage::commonPrefix(m_image, target);
    const std::int32_t suffix =
        TextImage::commonSuffix(m_image, target, std::min(m_image.lineCount(), target.lineCount()) - prefix);
    const std::int32_t oldEnd = lineCount() - suffix;        // lines prefix .. oldEnd - 1 go
    const std::int32_t newEnd = target.lineCount() - suffix; // the image's lines prefix .. newEnd - 1 come
    // A definition reaches every line below it that uses its name: such a change is restored in full.
    for (std::int32_t k = prefix; k < oldEnd; ++k) {
        if (lineAt(k)->type() == LineType::Definition || lineAt(k)->variable()) {
            return false;
        }
    }
    std::vector<std::u16string_view> texts;
    texts.reserve(static_cast<std::size_t>(newEnd - prefix));
    bool defines = false;
    target.forEachLine(prefix, newEnd, [&](std::u16string_view text) {
        defines = defines || text.find(u'=') != std::u16string_view::npos;
        texts.push_back(text);
    });
    if (defines) {
        return false;
    }
    // A definition below the change whose line above stops or starts being a divider is read anew.
    const bool belowFollowedDivider = isDividerAt(oldEnd - 1);

    clearSelection();
    forgetRemovedVariable();
    const bool bulk = bulkOperation();
    setBulkOperation(true);
    const std::int32_t replaced = std::min(oldEnd, newEnd) - prefix;
    removeLines(prefix + replaced, oldEnd - newEnd);
    for (std::int32_t k = 0; k < replaced; ++k) {
        lineAt(prefix + k)->setText(texts[static_cast<std::size_t>(k)]);
    }
    if (newEnd > oldEnd) {
        std::vector<std::unique_ptr<TapeLine>> lines;
        lines.reserve(static_cast<std::size_t>(newEnd - oldEnd));
        for (std::size_t k = static_cast<std::size_t>(replaced); k < texts.size(); ++k) {
            lines.push_back(std::make_unique<TapeLine>(this, texts[k], false));
        }
        insertLines(oldEnd, std::move(lines));
        for (std::int32_t k = oldEnd; k < newEnd; ++k) {
            lineAt(k)->parse();
        }
    }
    setBulkOperation(bulk);
    const TapeLine *below = lineAt(newEnd);
    if (below && below->type() == LineType::Definition && isDividerAt(newEnd - 1) != belowFollowedDivider) {
        return false;
    }
    recalculateKeptAround(prefix, newEnd);
    setCaretLineIndex(0);
    m_caretOffset = 0;
    return true;
}

} // namespace tallix
