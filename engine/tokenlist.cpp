// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/tokenlist.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace tallix {

std::size_t TokenList::valuesOffset(std::uint32_t capacity)
{
    const std::size_t end = sizeof(Block) + capacity * sizeof(Entry);
    return (end + alignof(Decimal) - 1) / alignof(Decimal) * alignof(Decimal);
}

TokenList::Block *TokenList::allocate(std::uint32_t capacity, std::uint32_t valueCapacity)
{
    if (capacity > 0x7FFFFFF || valueCapacity >= NoValue) {
        throw std::length_error("too many tokens on one line");
    }
    void *memory = ::operator new(valuesOffset(capacity) + valueCapacity * sizeof(Decimal));
    return new (memory) Block{0, capacity, 0, valueCapacity, 0};
}

TokenList::Entry *TokenList::entries() const
{
    return reinterpret_cast<Entry *>(reinterpret_cast<unsigned char *>(m_block) + sizeof(Block));
}

Decimal *TokenList::values() const
{
    return reinterpret_cast<Decimal *>(reinterpret_cast<unsigned char *>(m_block) + valuesOffset(m_block->capacity));
}

TokenList::~TokenList()
{
    ::operator delete(m_block);
}

TokenList::TokenList(const TokenList &other)
{
    if (other.m_block) {
        m_block = allocate(other.m_block->count, other.m_block->values);
        m_block->count = other.m_block->count;
        m_block->values = other.m_block->values;
        m_block->references = other.m_block->references;
        std::memcpy(entries(), other.entries(), m_block->count * sizeof(Entry));
        std::memcpy(static_cast<void *>(values()), other.values(), m_block->values * sizeof(Decimal));
    }
}

TokenList &TokenList::operator=(const TokenList &other)
{
    if (this != &other) {
        TokenList copy(other);
        std::swap(m_block, copy.m_block);
    }
    return *this;
}

TokenList &TokenList::operator=(TokenList &&other) noexcept
{
    if (this != &other) {
        ::operator delete(m_block);
        m_block = other.m_block;
        other.m_block = nullptr;
    }
    return *this;
}

void TokenList::reserve(std::uint32_t count, std::uint32_t valueCount)
{
    if (m_block && count <= m_block->capacity && valueCount <= m_block->valueCapacity) {
        return;
    }
    const std::uint32_t capacity = m_block ? std::max(count, m_block->capacity) : count;
    const std::uint32_t valueCapacity = m_block ? std::max(valueCount, m_block->valueCapacity) : valueCount;
    Block *block = allocate(capacity, valueCapacity);
    if (m_block) {
        block->count = m_block->count;
        block->values = m_block->values;
        block->references = m_block->references;
        std::memcpy(reinterpret_cast<unsigned char *>(block) + sizeof(Block), entries(),
                    m_block->count * sizeof(Entry));
        std::memcpy(reinterpret_cast<unsigned char *>(block) + valuesOffset(capacity),
                    static_cast<const void *>(values()), m_block->values * sizeof(Decimal));
        ::operator delete(m_block);
    }
    m_block = block;
}

Decimal TokenList::value(std::int32_t i) const
{
    const std::uint32_t slot = entry(i).kindAndSlot >> 8;
    return slot == NoValue ? Decimal() : values()[slot];
}

LineToken TokenList::at(std::int32_t i) const
{
    const Entry &e = entry(i);
    LineToken t;
    t.start = e.start;
    t.length = e.length;
    t.kind = static_cast<TokenKind>(e.kindAndSlot & 0xFF);
    t.value = value(i);
    return t;
}

void TokenList::setKind(std::int32_t i, TokenKind kind)
{
    Entry &e = entry(i);
    m_block->references -= static_cast<TokenKind>(e.kindAndSlot & 0xFF) == TokenKind::VariableRef ? 1 : 0;
    m_block->references += kind == TokenKind::VariableRef ? 1 : 0;
    e.kindAndSlot = (e.kindAndSlot & ~0xFFu) | static_cast<std::uint8_t>(kind);
}

void TokenList::setValue(std::int32_t i, const Decimal &value)
{
    std::uint32_t slot = entry(i).kindAndSlot >> 8;
    if (slot == NoValue) {
        if (value.sameRepresentation(Decimal())) {
            return; // a token without a value reads as zero already
        }
        reserve(m_block->count, m_block->values + 1);
        slot = m_block->values++;
        Entry &e = entry(i);
        e.kindAndSlot = (e.kindAndSlot & 0xFF) | (slot << 8);
    }
    values()[slot] = value;
}

void TokenList::setSpan(std::int32_t i, std::int32_t start, std::int32_t length)
{
    entry(i).start = start;
    entry(i).length = length;
}

void TokenList::shiftStarts(std::int32_t i, std::int32_t delta)
{
    for (std::int32_t k = std::max(i, 0); k < size(); ++k) {
        entry(k).start += delta;
    }
}

void TokenList::insert(std::int32_t i, const LineToken &token)
{
    const std::uint32_t count = m_block ? m_block->count : 0;
    // Lines gain a token or two when laid out: a little room saves copying the block each time.
    if (!m_block || count == m_block->capacity) {
        reserve(count + 2, m_block ? m_block->values : 0);
    }
    i = std::clamp(i, 0, static_cast<std::int32_t>(count));
    Entry *e = entries();
    std::memmove(e + i + 1, e + i, (count - static_cast<std::uint32_t>(i)) * sizeof(Entry));
    e[i] = Entry{token.start, token.length, static_cast<std::uint8_t>(token.kind) | (NoValue << 8)};
    ++m_block->count;
    m_block->references += token.kind == TokenKind::VariableRef ? 1 : 0;
    setValue(i, token.value);
}

void TokenList::erase(std::int32_t i)
{
    Entry *e = entries();
    m_block->references -= static_cast<TokenKind>(e[i].kindAndSlot & 0xFF) == TokenKind::VariableRef ? 1 : 0;
    std::memmove(e + i, e + i + 1, (m_block->count - static_cast<std::uint32_t>(i) - 1) * sizeof(Entry));
    --m_block->count; // the erased token's value slot stays unused until the list is assigned anew
}

void TokenList::assign(std::span<const LineToken> tokens, std::uint32_t capacity)
{
    std::uint32_t valueCount = 0;
    for (const LineToken &t : tokens) {
        if (!t.value.sameRepresentation(Decimal())) {
            ++valueCount;
        }
    }
    const auto count = static_cast<std::uint32_t>(tokens.size());
    if (!m_block || m_block->capacity < count || m_block->valueCapacity < valueCount ||
        m_block->capacity > std::max(count + 4, capacity)) {
        ::operator delete(m_block);
        // A line that does not start with a space gets one when it is laid out: room for it now
        // saves copying the block then.
        const bool layoutAhead = count > 0 && tokens.front().kind != TokenKind::Whitespace;
        // Room for tokens to come holds room for the value of one.
        m_block = allocate(std::max(count + (layoutAhead ? 1 : 0), capacity),
                           capacity > count ? std::max(valueCount, 1U) : valueCount);
    }
    m_block->count = count;
    m_block->values = 0;
    m_block->references = 0;
    Entry *e = entries();
    for (std::uint32_t k = 0; k < count; ++k) {
        const LineToken &t = tokens[k];
        std::uint32_t slot = NoValue;
        if (!t.value.sameRepresentation(Decimal())) {
            slot = m_block->values++;
            values()[slot] = t.value;
        }
        e[k] = Entry{t.start, t.length, static_cast<std::uint8_t>(t.kind) | (slot << 8)};
        m_block->references += t.kind == TokenKind::VariableRef ? 1 : 0;
    }
}

} // namespace tallix
