// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/decimal.h"
#include "engine/linetoken.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tallix {

/// The tokens of one line in a single small heap block: 12 bytes a token, and a 16-byte value only for
/// the tokens that carry one (numbers and variable references). Lines are many; this keeps them small.
class TokenList
{
public:
    TokenList() = default;
    TokenList(const TokenList &other);
    TokenList &operator=(const TokenList &other);
    TokenList(TokenList &&other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    TokenList &operator=(TokenList &&other) noexcept;
    ~TokenList();

    std::int32_t size() const { return m_block ? static_cast<std::int32_t>(m_block->count) : 0; }
    TokenKind kind(std::int32_t i) const { return static_cast<TokenKind>(entry(i).kindAndSlot & 0xFF); }
    std::int32_t start(std::int32_t i) const { return entry(i).start; }
    std::int32_t length(std::int32_t i) const { return entry(i).length; }
    Decimal value(std::int32_t i) const;
    LineToken at(std::int32_t i) const;
    /// Whether any token is a variable reference (answered without a scan).
    bool hasReferences() const { return m_block && m_block->references != 0; }

    void setKind(std::int32_t i, TokenKind kind);
    void setValue(std::int32_t i, const Decimal &value);
    void setSpan(std::int32_t i, std::int32_t start, std::int32_t length);
    /// Moves the starts of the tokens from index i on by delta.
    void shiftStarts(std::int32_t i, std::int32_t delta);
    /// Inserts before index i.
    void insert(std::int32_t i, const LineToken &token);
    void erase(std::int32_t i);
    /// Replaces everything by these tokens, in a block of their size (and a token more when the line
    /// will gain a space in front from its layout), or of at least `capacity` tokens.
    void assign(std::span<const LineToken> tokens, std::uint32_t capacity = 0);

private:
    static constexpr std::uint32_t NoValue = 0xFFFFFF;
    struct Entry {
        std::int32_t start;
        std::int32_t length;
        std::uint32_t kindAndSlot; // kind in the low 8 bits, value slot above (NoValue for none)
    };
    struct Block {
        std::uint32_t count;
        std::uint32_t capacity;
        std::uint32_t values;
        std::uint32_t valueCapacity;
        std::uint32_t references; // how many tokens are variable references
    };
    static std::size_t valuesOffset(std::uint32_t capacity);
    static Block *allocate(std::uint32_t capacity, std::uint32_t valueCapacity);
    Entry *entries() const;
    Decimal *values() const;
    const Entry &entry(std::int32_t i) const { return entries()[i]; }
    Entry &entry(std::int32_t i) { return entries()[i]; }
    // Makes room for count tokens and valueCount values, keeping what is there.
    void reserve(std::uint32_t count, std::uint32_t valueCount);

    Block *m_block = nullptr;
};

} // namespace tallix
