// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/tokenlist.h"

#include "engine/lineblocks.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>
#include <stdexcept>

namespace tallix {

// Lays a block out as the header, capacity entries, then the value slots from
// valuesOffset(capacity). The memory comes from LineBlocks when it gives some, else from operator
// new, and inSlab records which one so that deallocate frees it the same way. valueCapacity must
// stay below NoValue, because a value slot index must fit in the 24 bits above the kind in
// kindAndSlot.
TokenList::Block *TokenList::allocate(std::uint32_t capacity, std::uint32_t valueCapacity)
{
    if (capacity > 0x7FFFFFF || valueCapacity >= NoValue) {
        throw std::length_error("too many tokens on one line");
    }
    static_assert(alignof(Decimal) <= LineBlocks::Alignment && alignof(Block) <= LineBlocks::Alignment);
    const std::size_t bytes = valuesOffset(capacity) + valueCapacity * sizeof(Decimal);
    void *memory = LineBlocks::allocate(bytes);
    const bool inSlab = memory != nullptr;
    if (!inSlab) {
        memory = ::operator new(bytes);
    }
    return new (memory) Block{0, capacity, 0, valueCapacity & NoValue, inSlab ? 1U : 0U, 0};
}

void TokenList::deallocate(Block *block) noexcept
{
    if (block->inSlab != 0) {
        LineBlocks::free(block);
    } else {
        ::operator delete(block);
    }
}

// Only a real block is freed: an empty or whole-text list holds nothing on the heap. Zeroing
// m_bits keeps the destructor from freeing the block a second time.
void TokenList::release()
{
    if (m_bits != 0 && !wholeText()) {
        deallocate(block());
    }
    m_bits = 0;
}

// An empty or whole-text list lives entirely in m_bits, so copying the bits is enough. A block
// copy is sized to the tokens and values in use, not to the source's capacity. m_bits is set
// before the memcpy calls because entries() and values() find the destination through it.
TokenList::TokenList(const TokenList &other)
{
    if (other.wholeText() || other.m_bits == 0) {
        m_bits = other.m_bits;
        return;
    }
    const Block &from = *other.block();
    Block *copy = allocate(from.count, from.values);
    copy->count = from.count;
    copy->values = from.values;
    copy->references = from.references;
    m_bits = reinterpret_cast<std::uintptr_t>(copy);
    std::memcpy(entries(), other.entries(), from.count * sizeof(Entry));
    std::memcpy(static_cast<void *>(values()), other.values(), from.values * sizeof(Decimal));
}

// Copy and swap: when allocate throws, this list is left unchanged, and the old block is freed by
// the temporary copy's destructor.
TokenList &TokenList::operator=(const TokenList &other)
{
    if (this != &other) {
        TokenList copy(other);
        std::swap(m_bits, copy.m_bits);
    }
    return *this;
}

TokenList &TokenList::operator=(TokenList &&other) noexcept
{
    if (this != &other) {
        release();
        m_bits = other.m_bits;
        other.m_bits = 0;
    }
    return *this;
}

void TokenList::materialize()
{
    if (!wholeText()) {
        return;
    }
    // The length is read before m_bits is cleared, because clearing it loses the length. assign
    // then gives the one Text token a block with room for two tokens, since a Text first token
    // counts as needing a leading space.
    const std::int32_t length = wholeTextLength();
    m_bits = 0;
    LineToken t;
    t.kind = TokenKind::Text;
    t.length = length;
    assign(std::span<const LineToken>(&t, 1));
}

void TokenList::reserve(std::uint32_t count, std::uint32_t valueCount)
{
    // Makes the list a block before anything else, so a whole-text list is never read as a block
    // address; a block that already fits both counts is kept as it is.
    materialize();
    Block *old = m_bits != 0 ? block() : nullptr;
    if (old && count <= old->capacity && valueCount <= old->valueCapacity) {
        return;
    }
    // Grows and never shrinks: each count becomes the larger of the request and the old capacity.
    // Both copies run while m_bits still points at the old block, because entries() and values()
    // read the old capacity; the new value area is placed with valuesOffset of the new capacity.
    const std::uint32_t capacity = old ? std::max(count, old->capacity) : count;
    const std::uint32_t valueCapacity = old ? std::max(valueCount, old->valueCapacity) : valueCount;
    Block *grown = allocate(capacity, valueCapacity);
    if (old) {
        grown->count = old->count;
        grown->values = old->values;
        grown->references = old->references;
        std::memcpy(reinterpret_cast<unsigned char *>(grown) + sizeof(Block), entries(), old->count * sizeof(Entry));
        std::memcpy(reinterpret_cast<unsigned char *>(grown) + valuesOffset(capacity),
                    static_cast<const void *>(values()), old->values * sizeof(Decimal));
        deallocate(old);
    }
    m_bits = reinterpret_cast<std::uintptr_t>(grown);
}

LineToken TokenList::at(std::int32_t i) const
{
    LineToken t;
    t.start = start(i);
    t.length = length(i);
    t.kind = kind(i);
    t.value = value(i);
    return t;
}

void TokenList::setKind(std::int32_t i, TokenKind kind)
{
    materialize();
    Entry &e = entry(i);
    // Keeps the references count in step with the kinds: it goes down when the old kind was
    // VariableRef and up when the new one is. The value slot bits are left untouched.
    block()->references -= static_cast<TokenKind>(e.kindAndSlot & 0xFF) == TokenKind::VariableRef ? 1 : 0;
    block()->references += kind == TokenKind::VariableRef ? 1 : 0;
    e.kindAndSlot = (e.kindAndSlot & ~0xFFu) | static_cast<std::uint8_t>(kind);
}

void TokenList::setValue(std::int32_t i, const Decimal &value)
{
    materialize();
    std::uint32_t slot = entry(i).kindAndSlot >> 8;
    // A slot is made only when the token gets a non-zero value. reserve may move the block, so
    // entry(i) is looked up again afterwards rather than held across the call.
    if (slot == NoValue) {
        if (value.sameRepresentation(Decimal())) {
            return; // a token without a value reads as zero already
        }
        reserve(block()->count, block()->values + 1);
        slot = block()->values++;
        Entry &e = entry(i);
        e.kindAndSlot = (e.kindAndSlot & 0xFF) | (slot << 8);
    }
    values()[slot] = value;
}

void TokenList::setSpan(std::int32_t i, std::int32_t start, std::int32_t length)
{
    materialize();
    assert(start == this->start(i));
    // Only the token's end is stored; the next token's start follows from it at once.
    entry(i).end = static_cast<std::uint32_t>(start + length);
}

void TokenList::shiftStarts(std::int32_t i, std::int32_t delta)
{
    // Returns before materialize when no token is at or after i; a negative i counts as 0.
    if (std::max(i, 0) >= size()) {
        return;
    }
    materialize();
    // Adding an unsigned value that wraps around moves ends back. For example, an end of 10 with a
    // delta of -2 becomes 8.
    const auto by = static_cast<std::uint32_t>(delta); // wraps to a move back when delta is negative
    for (std::int32_t k = std::max(i, 0); k < size(); ++k) {
        entry(k).end += by;
    }
}

void TokenList::insert(std::int32_t i, const LineToken &token)
{
    materialize();
    const std::uint32_t count = m_bits != 0 ? block()->count : 0;
    // Lines gain a token or two when laid out: a little room saves copying the block each time.
    if (m_bits == 0 || count == block()->capacity) {
        reserve(count + 2, m_bits != 0 ? block()->values : 0);
    }
    // i is clamped to 0..count, so an index past the end appends the token.
    i = std::clamp(i, 0, static_cast<std::int32_t>(count));
    assert(token.start == start(i));
    Entry *e = entries();
    std::memmove(e + i + 1, e + i, (count - static_cast<std::uint32_t>(i)) * sizeof(Entry));
    // The new entry starts without a slot; setValue adds one only when the token's value is not
    // zero.
    e[i] = Entry{static_cast<std::uint32_t>(token.end()), static_cast<std::uint8_t>(token.kind) | (NoValue << 8)};
    ++block()->count;
    block()->references += token.kind == TokenKind::VariableRef ? 1 : 0;
    setValue(i, token.value);
}

void TokenList::erase(std::int32_t i)
{
    materialize();
    Entry *e = entries();
    block()->references -= static_cast<TokenKind>(e[i].kindAndSlot & 0xFF) == TokenKind::VariableRef ? 1 : 0;
    std::memmove(e + i, e + i + 1, (block()->count - static_cast<std::uint32_t>(i) - 1) * sizeof(Entry));
    --block()->count; // the erased token's value slot stays unused until the list is assigned anew
}

void TokenList::assignWholeText(std::int32_t length, std::uint32_t capacity)
{
    if (capacity > 1) {
        LineToken t;
        t.kind = TokenKind::Text;
        t.length = length;
        assign(std::span<const LineToken>(&t, 1), capacity);
        return;
    }
    release();
    // A length of 7 is stored as (7 << 1) | 1 = 15. The low bit tells this form apart from a block
    // address.
    m_bits = (static_cast<std::uintptr_t>(length) << 1) | 1;
}

void TokenList::assign(std::span<const LineToken> tokens, std::uint32_t capacity)
{
    // A variable reference gets its value when the line is evaluated: room for it now saves copying
    // the block then. A parse cuts a line into words before it knows which name variables, so the
    // words after an operator on a line without a number (an entry such as "+ Total") count too.
    std::uint32_t valueCount = 0;
    // valueCount counts tokens whose value is already non-zero. references counts variable
    // references that still have no value. wordsAfterOperator counts the Text tokens from the
    // first operator on. For "+", " ", "Total", valueRoom is 0 + max(0, 1) = 1.
    std::uint32_t references = 0;
    std::uint32_t wordsAfterOperator = 0;
    bool operatorSeen = false;
    bool numberSeen = false;
    bool operatorThenNumber = false;
    TokenKind previous = TokenKind::None;
    for (const LineToken &t : tokens) {
        if (!t.value.sameRepresentation(Decimal())) {
            ++valueCount;
        } else if (t.kind == TokenKind::VariableRef) {
            ++references;
        }
        operatorThenNumber =
            operatorThenNumber || (operatorSeen && t.kind == TokenKind::Number && previous == TokenKind::Operator);
        previous = t.kind;
        operatorSeen = operatorSeen || t.kind == TokenKind::Operator;
        numberSeen = numberSeen || t.kind == TokenKind::Number;
        wordsAfterOperator += operatorSeen && t.kind == TokenKind::Text ? 1 : 0;
    }
    const std::uint32_t valueRoom = valueCount + std::max(references, numberSeen ? 0 : wordsAfterOperator);
    const auto count = static_cast<std::uint32_t>(tokens.size());
    if (wholeText()) {
        m_bits = 0;
    }
    Block *current = m_bits != 0 ? block() : nullptr;
    // A block is reused unless it is too small, or it exceeds max(count + 4, capacity). For
    // example, a block of 10 tokens assigned 3 tokens with capacity 0 is replaced, because 10 is
    // more than 7.
    if (!current || current->capacity < count || current->valueCapacity < valueRoom ||
        current->capacity > std::max(count + 4, capacity)) {
        release();
        // A line that does not start with a space gets one when it is laid out, and so does a number
        // right after its operator (its padding, even when empty): room for it now saves copying the
        // block then.
        const bool layoutAhead = count > 0 && (tokens.front().kind != TokenKind::Whitespace || operatorThenNumber);
        // Room for tokens to come holds room for the value of one.
        current = allocate(std::max(count + (layoutAhead ? 1 : 0), capacity),
                           capacity > count ? std::max(valueRoom, 1U) : valueRoom);
        m_bits = reinterpret_cast<std::uintptr_t>(current);
    }
    // The value slots are filled from 0 again, so slots that erase left unused are taken back
    // here.
    current->count = count;
    current->values = 0;
    current->references = 0;
    Entry *e = entries();
    Decimal *v = values();
    for (std::uint32_t k = 0; k < count; ++k) {
        const LineToken &t = tokens[k];
        std::uint32_t slot = NoValue;
        if (!t.value.sameRepresentation(Decimal())) {
            slot = current->values++;
            v[slot] = t.value;
        }
        assert(t.start == (k == 0 ? 0 : tokens[k - 1].end()));
        e[k] = Entry{static_cast<std::uint32_t>(t.end()), static_cast<std::uint8_t>(t.kind) | (slot << 8)};
        current->references += t.kind == TokenKind::VariableRef ? 1 : 0;
    }
}

} // namespace tallix
