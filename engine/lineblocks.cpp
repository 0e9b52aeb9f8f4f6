// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/lineblocks.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TALLIX_LINEBLOCKS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALLIX_LINEBLOCKS_ASAN 1
#endif
#endif
#ifdef TALLIX_LINEBLOCKS_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace tallix {

namespace {

// Slabs come in groups, one heap block each, so that only a group's first slab pays for the
// alignment (the heap leaves a gap before an aligned block). Each slab starts with the address of
// its group; the group, at the start of its first slab, counts the pieces of all its slabs that are
// alive. While a scope fills the group, it holds Hold on it instead of counting each piece it hands
// out, and gives back what it did not hand out when it lets go: no atomic operation for each piece.
constexpr std::uint64_t Hold = std::uint64_t{1} << 40;

// Under the address sanitizer the bytes of a group that are no piece are marked unaddressable, and
// each piece is followed by a gap, so that writing or reading past a piece is caught as it is past a
// heap block.
#ifdef TALLIX_LINEBLOCKS_ASAN
constexpr std::size_t GapBytes = 16;
void markUnused(void *from, std::size_t bytes)
{
    ASAN_POISON_MEMORY_REGION(from, bytes);
}
void markUsed(void *from, std::size_t bytes)
{
    ASAN_UNPOISON_MEMORY_REGION(from, bytes);
}
#else
constexpr std::size_t GapBytes = 0;
void markUnused(void *, std::size_t) {}
void markUsed(void *, std::size_t) {}
#endif
constexpr std::size_t MostSlabsInAGroup = 16; // groups grow 1, 2, 4, ... slabs, then stay at this

struct Group {
    std::atomic<std::uint64_t> live;
};
struct SlabHeader {
    Group *group;
};
constexpr std::size_t roundUp(std::size_t bytes)
{
    return (bytes + LineBlocks::Alignment - 1) & ~(LineBlocks::Alignment - 1);
}
constexpr std::size_t SlabHeaderBytes = roundUp(sizeof(SlabHeader));
constexpr std::size_t FirstSlabHeaderBytes = SlabHeaderBytes + roundUp(sizeof(Group));
static_assert((LineBlocks::SlabBytes & (LineBlocks::SlabBytes - 1)) == 0);
static_assert(LineBlocks::LargestPiece + FirstSlabHeaderBytes <= LineBlocks::SlabBytes);

struct ThreadState {
    Group *group = nullptr;        // the group being filled
    unsigned char *next = nullptr; // its next free byte
    unsigned char *slabEnd = nullptr;
    unsigned char *groupEnd = nullptr;
    std::uint64_t handedOut = 0;    // pieces of the group handed out
    std::size_t nextGroupSlabs = 1; // the size of the group after this one
    int scopes = 0;                 // LineBlocks alive on this thread
};
thread_local ThreadState t_state;

std::atomic<std::size_t> g_groups{0};

void drop(Group *group, std::uint64_t count) noexcept
{
    if (group->live.fetch_sub(count, std::memory_order_acq_rel) == count) {
        group->~Group();
        ::operator delete (static_cast<void *>(reinterpret_cast<unsigned char *>(group) - SlabHeaderBytes),
                           std::align_val_t{LineBlocks::SlabBytes});
        g_groups.fetch_sub(1, std::memory_order_relaxed);
    }
}

// The scope lets go of the group it fills; the group stays while pieces of it live.
void letGo(ThreadState &state) noexcept
{
    if (state.group) {
        drop(state.group, Hold - state.handedOut);
        state.group = nullptr;
        state.next = state.slabEnd = state.groupEnd = nullptr;
        state.handedOut = 0;
    }
}

void startGroup(ThreadState &state)
{
    const std::size_t slabs = state.nextGroupSlabs;
    auto *memory = static_cast<unsigned char *>(
        ::operator new (slabs *LineBlocks::SlabBytes, std::align_val_t{LineBlocks::SlabBytes}));
    letGo(state);
    state.nextGroupSlabs = std::min(slabs * 2, MostSlabsInAGroup);
    auto *group = new (memory + SlabHeaderBytes) Group{Hold};
    new (memory) SlabHeader{group};
    g_groups.fetch_add(1, std::memory_order_relaxed);
    state.group = group;
    state.next = memory + FirstSlabHeaderBytes;
    state.slabEnd = memory + LineBlocks::SlabBytes;
    state.groupEnd = memory + slabs * LineBlocks::SlabBytes;
    markUnused(state.next, static_cast<std::size_t>(state.groupEnd - state.next));
}

} // namespace

LineBlocks::LineBlocks()
{
    ++t_state.scopes;
}

LineBlocks::~LineBlocks()
{
    if (--t_state.scopes == 0) {
        letGo(t_state);
        t_state.nextGroupSlabs = 1;
    }
}

void *LineBlocks::allocate(std::size_t bytes)
{
    ThreadState &state = t_state;
    if (state.scopes == 0 || bytes > LargestPiece) {
        return nullptr;
    }
    const std::size_t used = bytes;
    bytes = roundUp(bytes) + GapBytes;
    if (static_cast<std::size_t>(state.slabEnd - state.next) < bytes) {
        if (state.slabEnd != state.groupEnd) {
            // The rest of this slab stays unused (less than the largest piece); on to the next one.
            markUsed(state.slabEnd, SlabHeaderBytes);
            new (state.slabEnd) SlabHeader{state.group};
            state.next = state.slabEnd + SlabHeaderBytes;
            state.slabEnd += SlabBytes;
        } else {
            startGroup(state);
        }
    }
    void *piece = state.next;
    markUsed(piece, used);
    state.next += bytes;
    ++state.handedOut;
    return piece;
}

void LineBlocks::free(void *piece) noexcept
{
    if (piece) {
        const auto slab = reinterpret_cast<std::uintptr_t>(piece) & ~(SlabBytes - 1);
        drop(reinterpret_cast<SlabHeader *>(slab)->group, 1);
    }
}

std::size_t LineBlocks::groupsHeld() noexcept
{
    return g_groups.load(std::memory_order_relaxed);
}

} // namespace tallix
