// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Restoring a kept text (undo and redo) by changing only the lines that differ.
#include "document/tapecalculator.h"

#include "engine/chars.h"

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
    if (namesClashed()) {
        return false; // some line may define a variable the registry does not list: read it all
    }
    std::vector<std::u16string_view> texts;
    texts.reserve(static_cast<std::size_t>(newEnd - prefix));
    target.forEachLine(prefix, newEnd, [&](std::u16string_view text) { texts.push_back(text); });
    // The names defined among the lines that go and among those that come: every line below that uses
    // one of them is worked out again once the lines are in place.
    std::vector<std::u16string> names;
    auto noteNames = [&](std::int32_t from, std::int32_t to) {
        // Without a clash every variable a line defines is listed: no list, no definitions.
        for (std::int32_t k = from; k < to && !variables().empty(); ++k) {
            if (const Variable *variable = lineAt(k)->variable()) {
                names.push_back(lowerCaseName(variable->name));
            }
        }
    };
    noteNames(prefix, oldEnd);
    // A definition below the change whose line above stops or starts being a divider is read anew.
    const bool belowFollowedDivider = isDividerAt(oldEnd - 1);

    clearSelection();
    forgetRemovedVariable();
    const bool bulk = bulkOperation();
    setBulkOperation(true);
    const std::int32_t replaced = std::min(oldEnd, newEnd) - prefix;
    removeLines(prefix + replaced, oldEnd - newEnd);
    for (std::int32_t k = 0; k < replaced; ++k) {
        TapeLine &line = *lineAt(prefix + k);
        const std::u16string_view text = texts[static_cast<std::size_t>(k)];
        if (line.text() == text && line.type() != LineType::Definition && !line.variable()) {
            continue; // parsed again below with the lines around it
        }
        line.setText(text);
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
    if (namesClashed()) {
        return false; // a definition that came met another of its name
    }
    noteNames(prefix, newEnd);
    const std::int32_t worked = recalculateKeptAround(prefix, newEnd);
    if (!names.empty()) {
        recalculateKeptReferrers(std::move(names), worked);
    }
    forgetRemovedVariable();
    setCaretLineIndex(0);
    m_caretOffset = 0;
    return true;
}

} // namespace tallix
