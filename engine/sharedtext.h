// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tallix {

/// The text of a line: UTF-16 in one small heap block that copies share until one of them changes
/// (copy on write), so that undo snapshots hold the texts of unchanged lines for free.
/// The reference count is not atomic: a text and its copies stay on one thread.
class SharedText
{
public:
    SharedText() = default;
    explicit SharedText(std::u16string_view text) { assign(text); }
    /// The text in a block with room for `capacity` characters, so that it can grow that far in place.
    SharedText(std::u16string_view text, std::size_t capacity);
    SharedText(const SharedText &other) : m_block(other.m_block) { retain(); }
    SharedText(SharedText &&other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    SharedText &operator=(const SharedText &other);
    SharedText &operator=(SharedText &&other) noexcept;
    ~SharedText() { release(); }

    std::u16string_view view() const
    {
        return m_block ? std::u16string_view(chars(m_block), m_block->size) : std::u16string_view();
    }
    operator std::u16string_view() const { return view(); }
    std::size_t size() const { return m_block ? m_block->size : 0; }
    bool empty() const { return size() == 0; }
    /// The same block as another text (nothing was copied between them).
    bool sharesWith(const SharedText &other) const { return m_block == other.m_block; }

    void assign(std::u16string_view text) { replace(0, size(), text); }
    /// Replaces count characters at pos (both clamped to the text) by the given ones.
    void replace(std::size_t pos, std::size_t count, std::u16string_view with);
    void insert(std::size_t pos, std::u16string_view text) { replace(pos, 0, text); }
    void erase(std::size_t pos, std::size_t count) { replace(pos, count, {}); }

private:
    struct Block {
        std::uint32_t references;
        std::uint32_t size;
        std::uint32_t capacity : 31;
        std::uint32_t inSlab : 1; // a piece of LineBlocks, not a heap block of its own
    };
    static char16_t *chars(Block *block);
    static const char16_t *chars(const Block *block);
    static Block *allocate(std::size_t capacity);
    void retain()
    {
        if (m_block) {
            ++m_block->references;
        }
    }
    void release();

    Block *m_block = nullptr; // null for the empty text
};

static_assert(sizeof(SharedText) == sizeof(void *));

} // namespace tallix
