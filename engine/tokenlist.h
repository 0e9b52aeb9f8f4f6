// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/decimal.h"
#include "engine/linetoken.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tallix {

/// The tokens of one line in a single small heap block: 8 bytes a token, and a 16-byte value only for
/// the tokens that carry one (numbers and variable references). A line that is one text token (text,
/// blank and comment lines, and every line of a tape that does not calculate) needs no block at all.
/// Lines are many; this keeps them small.
///
/// The tokens cover the line's text in order, each starting where the one before ends (the first at 0),
/// so only the ends are kept: a token's start is the end of the one before it. The edits below keep
/// that true when used as the line uses them: a token is changed, inserted or erased, then the tokens
/// after it are moved by the change in length with shiftStarts.
class TokenList
{
public:
    TokenList() = default;
    TokenList(const TokenList &other);
    TokenList &operator=(const TokenList &other);
    TokenList(TokenList &&other) noexcept : m_bits(other.m_bits) { other.m_bits = 0; }
    TokenList &operator=(TokenList &&other) noexcept;
    ~TokenList() { release(); }

    std::int32_t size() const { return wholeText() ? 1 : m_bits != 0 ? static_cast<std::int32_t>(block()->count) : 0; }
    TokenKind kind(std::int32_t i) const
    {
        return wholeText() ? TokenKind::Text : static_cast<TokenKind>(entry(i).kindAndSlot & 0xFF);
    }
    std::int32_t start(std::int32_t i) const { return wholeText() || i == 0 ? 0 : end(i - 1); }
    std::int32_t length(std::int32_t i) const { return wholeText() ? wholeTextLength() : end(i) - start(i); }
    Decimal value(std::int32_t i) const
    {
        if (wholeText()) {
            return Decimal();
        }
        const std::uint32_t slot = entry(i).kindAndSlot >> 8;
        return slot == NoValue ? Decimal() : values()[slot];
    }
    LineToken at(std::int32_t i) const;
    /// Whether any token is a variable reference (answered without a scan).
    bool hasReferences() const { return !wholeText() && m_bits != 0 && block()->references != 0; }

    void setKind(std::int32_t i, TokenKind kind);
    void setValue(std::int32_t i, const Decimal &value);
    /// Gives token i a new length; `start` is where it starts already (the end of the token before).
    /// The tokens after it start at its new end, keeping their ends until shiftStarts moves them.
    void setSpan(std::int32_t i, std::int32_t start, std::int32_t length);
    /// Moves the tokens from index i on by delta, keeping the lengths they had before the edit that
    /// called for it (their starts follow the ends before them, so token i's start has moved already).
    void shiftStarts(std::int32_t i, std::int32_t delta);
    /// Inserts before index i a token starting where token i starts; the tokens after it then start
    /// at its end, keeping their ends until shiftStarts moves them.
    void insert(std::int32_t i, const LineToken &token);
    /// Erases token i; the token after it then starts where token i started, keeping its end until
    /// shiftStarts moves it.
    void erase(std::int32_t i);
    /// Replaces everything by these tokens, each starting where the one before ends, in a block of
    /// their size (and a token more when the line will gain a space in front from its layout), or of
    /// at least `capacity` tokens.
    void assign(std::span<const LineToken> tokens, std::uint32_t capacity = 0);
    /// Replaces everything by one text token of the given length (no block unless `capacity` asks for
    /// room for more tokens to come).
    void assignWholeText(std::int32_t length, std::uint32_t capacity = 0);

private:
    static constexpr std::uint32_t NoValue = 0xFFFFFF;
    struct Entry {
        std::uint32_t end;         // where the token ends and the next one starts
        std::uint32_t kindAndSlot; // kind in the low 8 bits, value slot above (NoValue for none)
    };
    static_assert(sizeof(Entry) == 8);
    struct Block {
        std::uint32_t count;
        std::uint32_t capacity;
        std::uint32_t values;
        std::uint32_t valueCapacity : 24; // below NoValue
        std::uint32_t inSlab : 8;         // 1 for a piece of LineBlocks, 0 for a heap block of its own
        std::uint32_t references;         // how many tokens are variable references
    };
    static std::size_t valuesOffset(std::uint32_t capacity)
    {
        const std::size_t end = sizeof(Block) + capacity * sizeof(Entry);
        return (end + alignof(Decimal) - 1) / alignof(Decimal) * alignof(Decimal);
    }
    static Block *allocate(std::uint32_t capacity, std::uint32_t valueCapacity);
    static void deallocate(Block *block) noexcept;

    // m_bits holds the block's address, 0 for no tokens, or (length << 1) | 1 for one text token.
    bool wholeText() const { return (m_bits & 1) != 0; }
    std::int32_t wholeTextLength() const { return static_cast<std::int32_t>(m_bits >> 1); }
    Block *block() const { return reinterpret_cast<Block *>(m_bits); }
    Entry *entries() const
    {
        return reinterpret_cast<Entry *>(reinterpret_cast<unsigned char *>(block()) + sizeof(Block));
    }
    Decimal *values() const
    {
        return reinterpret_cast<Decimal *>(reinterpret_cast<unsigned char *>(block()) +
                                           valuesOffset(block()->capacity));
    }
    const Entry &entry(std::int32_t i) const { return entries()[i]; }
    std::int32_t end(std::int32_t i) const { return static_cast<std::int32_t>(entry(i).end); }
    Entry &entry(std::int32_t i) { return entries()[i]; }
    // A whole-text list becomes a block of its one token, so that it can be changed.
    void materialize();
    // Makes room for count tokens and valueCount values, keeping what is there.
    void reserve(std::uint32_t count, std::uint32_t valueCount);
    void release();

    std::uintptr_t m_bits = 0;
};

} // namespace tallix
