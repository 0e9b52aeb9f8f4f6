// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/lineblocks.h"
#include "engine/sharedtext.h"
#include "engine/tape.h"
#include "engine/tapeline.h"
#include "engine/tokenlist.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tallix {
namespace {

TEST(LineBlocks, OnlyAScopeOnThisThreadHandsOutPieces)
{
    EXPECT_EQ(LineBlocks::allocate(16), nullptr);
    void *piece = nullptr;
    {
        const LineBlocks blocks;
        piece = LineBlocks::allocate(16);
        ASSERT_NE(piece, nullptr);
        // Another thread has no scope of its own: its pieces come from the heap.
        void *elsewhere = &piece;
        std::thread([&] { elsewhere = LineBlocks::allocate(16); }).join();
        EXPECT_EQ(elsewhere, nullptr);
        // Too large for a slab: the heap.
        EXPECT_EQ(LineBlocks::allocate(LineBlocks::LargestPiece + 1), nullptr);
    }
    EXPECT_EQ(LineBlocks::allocate(16), nullptr);
    LineBlocks::free(piece);
}

TEST(LineBlocks, PiecesAreAlignedApartAndEveryGroupGoesBackWithItsLastPiece)
{
    const std::size_t groupsBefore = LineBlocks::groupsHeld();
    // Sizes that fill slabs unevenly, across several groups, each piece written whole.
    const std::size_t sizes[] = {1, 7, 8, 13, 72, 100, 4000, LineBlocks::LargestPiece};
    std::vector<std::pair<unsigned char *, std::size_t>> pieces;
    {
        const LineBlocks blocks;
        for (int round = 0; pieces.size() < 40000; ++round) {
            for (const std::size_t size : sizes) {
                auto *piece = static_cast<unsigned char *>(LineBlocks::allocate(size));
                ASSERT_NE(piece, nullptr);
                ASSERT_EQ(reinterpret_cast<std::uintptr_t>(piece) % LineBlocks::Alignment, 0U);
                std::memset(piece, static_cast<int>(pieces.size() % 251), size);
                pieces.emplace_back(piece, size);
            }
        }
        EXPECT_GT(LineBlocks::groupsHeld(), groupsBefore + 2);
    }
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const auto [piece, size] = pieces[k];
        for (std::size_t b = 0; b < size; ++b) {
            ASSERT_EQ(piece[b], static_cast<unsigned char>(k % 251)) << "piece " << k << " byte " << b;
        }
    }
    // Given back in an order that empties groups from the middle, half of them on another thread.
    std::vector<void *> odd;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k % 2 == 0) {
            LineBlocks::free(pieces[k].first);
        } else {
            odd.push_back(pieces[k].first);
        }
    }
    EXPECT_GT(LineBlocks::groupsHeld(), groupsBefore);
    std::thread([&] {
        for (void *piece : odd) {
            LineBlocks::free(piece);
        }
    }).join();
    EXPECT_EQ(LineBlocks::groupsHeld(), groupsBefore);
}

#if defined(__SANITIZE_ADDRESS__)
#define LINEBLOCKS_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LINEBLOCKS_TEST_ASAN 1
#endif
#endif

// A piece is a heap block to the address sanitizer: a byte read or written past its end is caught,
// whether the next piece follows or nothing does yet.
TEST(LineBlocksDeathTest, ReachingPastAPieceIsCaughtByTheAddressSanitizer)
{
#ifdef LINEBLOCKS_TEST_ASAN
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const std::size_t size : {std::size_t{8}, std::size_t{13}, std::size_t{72}}) {
        EXPECT_DEATH(
            {
                const LineBlocks blocks;
                auto *piece = static_cast<volatile unsigned char *>(LineBlocks::allocate(size));
                LineBlocks::allocate(size); // a neighbour right behind it
                piece[size] = 1;
            },
            "")
            << size;
        EXPECT_DEATH(
            {
                const LineBlocks blocks;
                auto *piece = static_cast<volatile unsigned char *>(LineBlocks::allocate(size));
                piece[size + 1] = piece[size - 1];
            },
            "")
            << size;
    }
#else
    GTEST_SKIP() << "only a build with the address sanitizer marks the pieces";
#endif
}

TEST(LineBlocks, TextsTokensAndLinesMadeInAScopeOutliveItAndTheirTape)
{
    const std::size_t groupsBefore = LineBlocks::groupsHeld();
    SharedText kept;
    std::u16string expected;
    {
        auto tape = std::make_unique<Tape>(u',', u'.', false, false);
        {
            const LineBlocks blocks;
            for (int k = 0; k < 3000; ++k) {
                tape->appendLine()->setText(u"+ " + std::u16string(1, static_cast<char16_t>(u'1' + k % 9)) + u"0,50");
            }
            EXPECT_GT(LineBlocks::groupsHeld(), groupsBefore);
        }
        kept = tape->lineAt(1500)->sharedText();
        expected = kept.view();
        EXPECT_EQ(expected, u"+ 60,50");
        // Edited and laid out after the scope: texts and tokens come from the heap, the copy keeps the old.
        tape->lineAt(1500)->setText(u"+ 99,00");
        tape->recalculateAll();
        EXPECT_NE(tape->lineAt(1500)->text().find(u"99,00"), std::u16string_view::npos);
    }
    // The tape is gone; the text copied from one of its lines stays readable.
    EXPECT_EQ(kept.view(), expected);
    EXPECT_GT(LineBlocks::groupsHeld(), groupsBefore);
    kept = SharedText();
    EXPECT_EQ(LineBlocks::groupsHeld(), groupsBefore);
}

TEST(LineBlocks, TextsAndTokensGrowOutOfTheirPieces)
{
    const std::size_t groupsBefore = LineBlocks::groupsHeld();
    {
        SharedText text;
        TokenList tokens;
        {
            const LineBlocks blocks;
            text = SharedText(u"12", 4);
            tokens.assignWholeText(2, 3);
        }
        text.insert(text.size(), u"345678");
        SharedText copy = text;
        copy.replace(0, 1, u"9");
        EXPECT_EQ(text.view(), u"12345678");
        EXPECT_EQ(copy.view(), u"92345678");
        LineToken number;
        number.kind = TokenKind::Number;
        number.start = 2;
        number.length = 6;
        number.value = Decimal::fromInt(345678);
        tokens.insert(1, number);
        number.start = 8;
        tokens.insert(2, number);
        tokens.setValue(0, Decimal::fromInt(12));
        ASSERT_EQ(tokens.size(), 3);
        EXPECT_TRUE(tokens.value(0) == Decimal::fromInt(12));
        EXPECT_TRUE(tokens.value(2) == Decimal::fromInt(345678));
        EXPECT_EQ(tokens.start(2), 8);
    }
    EXPECT_EQ(LineBlocks::groupsHeld(), groupsBefore);
}

} // namespace
} // namespace tallix
