// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/sharedtext.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tallix {

/// The texts of all lines of a tape, in chunks that copies share: copying an image costs a pointer per
/// chunk, and a change copies only the chunk it touches. Undo snapshots are images.
class TextImage
{
public:
    std::int32_t lineCount() const { return m_lines; }
    /// Characters of all lines together, without separators.
    std::size_t characters() const { return m_characters; }
    void clear();
    void insert(std::int32_t index, const SharedText &text);
    /// Adds a line at the end (filling chunks one after another, as a whole tape is taken in).
    void append(const SharedText &text);
    void erase(std::int32_t index);
    void set(std::int32_t index, const SharedText &text);
    std::u16string_view line(std::int32_t index) const;
    /// All lines joined by the separator.
    std::u16string text(std::u16string_view separator) const;
    /// The width of the widest line in cells of the tape's grid (cellsOf: a wide character takes two),
    /// and the first line of that width (-1 without lines).
    std::int32_t longestWidth() const;
    std::int32_t longestLine() const;
    /// Calls f(text) for every line from first to last - 1, in order (one walk over the chunks).
    template <typename F> void forEachLine(std::int32_t first, std::int32_t last, F f) const
    {
        std::int32_t base = 0;
        for (const auto &chunk : m_chunks) {
            const auto size = static_cast<std::int32_t>(chunk->lines.size());
            for (std::int32_t k = std::max(first, base); k < std::min(last, base + size); ++k) {
                f(chunk->lines[static_cast<std::size_t>(k - base)].view());
            }
            base += size;
            if (base >= last) {
                return;
            }
        }
    }
    /// How many lines at the start two images have in common. Chunks they share are passed over
    /// whole, so that an image and a snapshot taken from it compare in time of their differences.
    static std::int32_t commonPrefix(const TextImage &a, const TextImage &b);
    /// How many lines at the end two images have in common, at most `limit`.
    static std::int32_t commonSuffix(const TextImage &a, const TextImage &b, std::int32_t limit);

private:
    static constexpr std::size_t ChunkLines = 256;
    struct Chunk {
        std::vector<SharedText> lines;
        std::size_t characters = 0;
        std::int32_t longest = 0; // the widest line's cells
        void recount();
    };
    // Finds the chunk holding a line; makes it this image's own when it is shared.
    std::size_t locate(std::int32_t &index, bool forWriting);

    std::vector<std::shared_ptr<Chunk>> m_chunks;
    std::vector<std::int32_t> m_starts; // first line of each chunk; rebuilt after lines come or go
    bool m_startsValid = false;
    std::int32_t m_lines = 0;
    std::size_t m_characters = 0;
};

} // namespace tallix
