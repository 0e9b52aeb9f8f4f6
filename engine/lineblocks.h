// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <cstddef>

namespace tallix {

/// Large blocks for the many small pieces of a tape made at once (the texts, token lists and line
/// objects of a file's million lines). While a `LineBlocks` lives on a thread, `LineBlocks::allocate`
/// hands out pieces of 256 KiB slabs one after another: no heap header, no rounding to the heap's
/// sizes and no heap call for each. Slabs come in groups (one heap block of 1 to 16 slabs, larger
/// as a scope goes on). Each piece is given back on its own (`LineBlocks::free`, from any thread),
/// and a group goes back to the heap when the last of its pieces does, so a piece may outlive its
/// tape (an undo snapshot sharing a text) and a closed document gives back its memory.
/// Outside such a scope, `allocate` answers null and callers use the heap as usual.
class LineBlocks
{
public:
    /// The size of a slab; slabs are aligned to it, so a piece finds its slab from its address.
    static constexpr std::size_t SlabBytes = std::size_t{1} << 18;
    /// Pieces are aligned to this.
    static constexpr std::size_t Alignment = 8;
    /// Larger pieces come from the heap.
    static constexpr std::size_t LargestPiece = SlabBytes / 16;

    LineBlocks();
    ~LineBlocks();
    LineBlocks(const LineBlocks &) = delete;
    LineBlocks &operator=(const LineBlocks &) = delete;

    /// A piece of `bytes` bytes from the thread's current slab, or null when no `LineBlocks` lives on
    /// this thread or the piece is too large: then the caller takes it from the heap.
    static void *allocate(std::size_t bytes);
    /// Gives back a piece that `allocate` returned (on any thread).
    static void free(void *piece) noexcept;
    /// How many groups of slabs are held, on all threads (none once every piece is given back).
    static std::size_t groupsHeld() noexcept;
};

} // namespace tallix
