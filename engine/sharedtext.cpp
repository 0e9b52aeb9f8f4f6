// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/sharedtext.h"

#include "engine/lineblocks.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace tallix {

// The characters sit right after the Block header in the same allocation, because allocate
// reserves room for capacity char16_t values past sizeof(Block).
char16_t *SharedText::chars(Block *block)
{
    return reinterpret_cast<char16_t *>(reinterpret_cast<unsigned char *>(block) + sizeof(Block));
}

const char16_t *SharedText::chars(const Block *block)
{
    return reinterpret_cast<const char16_t *>(reinterpret_cast<const unsigned char *>(block) + sizeof(Block));
}

// The block comes from LineBlocks when it returns memory, otherwise from operator new; inSlab
// records which one, so release frees it the same way. A new block has one reference and size 0,
// and the caller sets the size after copying.
SharedText::Block *SharedText::allocate(std::size_t capacity)
{
    // The capacity bit-field holds only 31 bits, so a larger request could not be recorded.
    if (capacity > 0x7FFFFFFFu) {
        throw std::length_error("line text too long");
    }
    const std::size_t bytes = sizeof(Block) + capacity * sizeof(char16_t);
    void *memory = LineBlocks::allocate(bytes);
    const bool inSlab = memory != nullptr;
    if (!inSlab) {
        memory = ::operator new(bytes);
    }
    return new (memory) Block{1, 0, static_cast<std::uint32_t>(capacity) & 0x7FFFFFFFU, inSlab ? 1U : 0U};
}

SharedText::SharedText(std::u16string_view text, std::size_t capacity)
{
    // With no text and no requested room the text stays a null block, which view() and size() read
    // as empty.
    if (text.empty() && capacity == 0) {
        return;
    }
    // A capacity below the text's length grows to fit it: text of 5 characters with capacity 2
    // gets room for 5.
    m_block = allocate(std::max(capacity, text.size()));
    if (!text.empty()) {
        std::memcpy(chars(m_block), text.data(), text.size() * sizeof(char16_t));
    }
    m_block->size = static_cast<std::uint32_t>(text.size());
}

// The last holder destroys the Block and frees it to its source. m_block is nulled in every case,
// so this text reads as empty afterwards.
void SharedText::release()
{
    if (m_block && --m_block->references == 0) {
        const bool inSlab = m_block->inSlab != 0;
        m_block->~Block();
        if (inSlab) {
            LineBlocks::free(m_block);
        } else {
            ::operator delete(m_block);
        }
    }
    m_block = nullptr;
}

SharedText &SharedText::operator=(const SharedText &other)
{
    // When both already hold the same block, the count must not change.
    if (m_block != other.m_block) {
        Block *incoming = other.m_block;
        if (incoming) {
            ++incoming->references;
        }
        release();
        m_block = incoming;
    }
    return *this;
}

SharedText &SharedText::operator=(SharedText &&other) noexcept
{
    if (this != &other) {
        release();
        m_block = other.m_block;
        other.m_block = nullptr;
    }
    return *this;
}

// The change is made in place only when this text is the block's sole holder, the result fits and
// `with` does not point into the block. Otherwise an exact-size block is built and the old
// reference dropped, so other copies keep the old text.
void SharedText::replace(std::size_t pos, std::size_t count, std::u16string_view with)
{
    const std::size_t oldSize = size();
    pos = std::min(pos, oldSize);
    // Clamping turns out-of-range requests into appends: with size 5, pos 7 and count 3 become pos
    // 5 and count 0.
    count = std::min(count, oldSize - pos);
    const std::size_t newSize = oldSize - count + with.size();
    // An empty result frees the block rather than keeping an empty one.
    if (newSize == 0) {
        release();
        return;
    }
    const bool alone = m_block && m_block->references == 1;
    // The replacement may come from this very text: keep it safe when working in place.
    const char16_t *from = with.data();
    const bool overlaps = m_block && from >= chars(m_block) && from < chars(m_block) + m_block->capacity;
    if (alone && newSize <= m_block->capacity && !overlaps) {
        char16_t *data = chars(m_block);
        // The tail moves first to its final place. For "abcdef", pos 1, count 2, with "XYZ": "def"
        // moves from index 3 to 4, then "XYZ" lands at 1, giving "aXYZdef" of size 7.
        std::memmove(data + pos + with.size(), data + pos + count, (oldSize - pos - count) * sizeof(char16_t));
        if (!with.empty()) {
            std::memcpy(data + pos, with.data(), with.size() * sizeof(char16_t));
        }
        m_block->size = static_cast<std::uint32_t>(newSize);
        return;
    }
    Block *block = allocate(newSize);
    char16_t *data = chars(block);
    // The old block stays alive until release below, so a `with` pointing into it is still
    // readable. It is null only when oldSize is 0, and then no copy below reads it.
    const char16_t *old = m_block ? chars(m_block) : nullptr;
    if (pos > 0) {
        std::memcpy(data, old, pos * sizeof(char16_t));
    }
    if (!with.empty()) {
        std::memcpy(data + pos, with.data(), with.size() * sizeof(char16_t));
    }
    if (oldSize - pos - count > 0) {
        std::memcpy(data + pos + with.size(), old + pos + count, (oldSize - pos - count) * sizeof(char16_t));
    }
    block->size = static_cast<std::uint32_t>(newSize);
    release();
    m_block = block;
}

} // namespace tallix
