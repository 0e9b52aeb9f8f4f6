// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/tokenlist.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallix {
namespace {

// Builds a token with the given span and kind. The value is parsed only when a string is passed,
// so a null value leaves the token with a default-constructed LineToken's value.
LineToken token(std::int32_t start, std::int32_t length, TokenKind kind, const char *value = nullptr)
{
    LineToken t;
    t.start = start;
    t.length = length;
    t.kind = kind;
    if (value) {
        t.value = Decimal::fromString(value);
    }
    return t;
}

// Compares the list with the expected tokens field by field. It also checks that hasReferences is
// true exactly when at least one expected token is a VariableRef, so an empty list must report
// false.
void expectTokens(const TokenList &list, const std::vector<LineToken> &expected)
{
    // ASSERT rather than EXPECT, so a size mismatch stops the test before the loop indexes past
    // the end of expected.
    ASSERT_EQ(list.size(), static_cast<std::int32_t>(expected.size()));
    bool references = false;
    for (std::int32_t i = 0; i < list.size(); ++i) {
        const LineToken got = list.at(i);
        const LineToken &want = expected[static_cast<std::size_t>(i)];
        EXPECT_EQ(got.start, want.start) << "token " << i;
        EXPECT_EQ(got.length, want.length) << "token " << i;
        EXPECT_EQ(got.kind, want.kind) << "token " << i;
        EXPECT_TRUE(got.value.sameRepresentation(want.value)) << "token " << i;
        // Accumulates the flag the list must report without scanning, from the expected tokens
        // rather than the list's own.
        references = references || want.kind == TokenKind::VariableRef;
    }
    EXPECT_EQ(list.hasReferences(), references);
}

// Every change keeps positions, kinds and values together, and the list knows whether it holds a
// variable reference without looking.
TEST(TokenList, EditsKeepTokensAndValuesTogether)
{
    // The model mirrors the list; each edit below is made to both. Starts run end to end: 0, 1, 2,
    // 7, 8.
    std::vector<LineToken> model = {token(0, 1, TokenKind::Operator), token(1, 1, TokenKind::Whitespace),
                                    token(2, 5, TokenKind::Number, "12.50"), token(7, 1, TokenKind::Whitespace),
                                    token(8, 5, TokenKind::VariableRef)};
    TokenList list;
    EXPECT_EQ(list.size(), 0);
    EXPECT_FALSE(list.hasReferences());
    list.assign(model);
    expectTokens(list, model);

    // Taken before any edit and checked at the end, so edits to list must not reach this copy.
    const TokenList copy = list;
    // Erasing index 4 removes the only VariableRef, so expectTokens now needs hasReferences to
    // turn false.
    list.erase(4);
    model.erase(model.begin() + 4);
    expectTokens(list, model);

    // insert does not move later tokens, so shiftStarts(1, 3) pushes every token from index 1 on
    // by the new token's length: 0, 1, 2, 7 become 3, 4, 5, 10.
    list.insert(0, token(0, 3, TokenKind::VariableRef));
    model.insert(model.begin(), token(0, 3, TokenKind::VariableRef));
    list.shiftStarts(1, 3);
    for (std::size_t k = 1; k < model.size(); ++k) {
        model[k].start += 3;
    }
    expectTokens(list, model);

    // Turning the only VariableRef into Text must clear the reference flag again.
    list.setKind(0, TokenKind::Text);
    model[0].kind = TokenKind::Text;
    // A value can be set on a token of any kind; index 1 is the Operator, now at start 3.
    list.setValue(1, Decimal::fromString("-7"));
    model[1].value = Decimal::fromString("-7");
    list.setValue(3, Decimal::fromString("3"));
    model[3].value = Decimal::fromString("3");
    // setSpan takes index, start and length and leaves later tokens alone. Index 3 is the number
    // at 5, growing from 5 to 6, so the whitespace after it moves from 10 to 11 by hand.
    list.setSpan(3, 5, 6);
    list.shiftStarts(4, 1);
    model[3].length = 6;
    model[4].start += 1;
    expectTokens(list, model);

    // The copy taken before is untouched, and growing past the first block keeps everything.
    expectTokens(copy, {token(0, 1, TokenKind::Operator), token(1, 1, TokenKind::Whitespace),
                        token(2, 5, TokenKind::Number, "12.50"), token(7, 1, TokenKind::Whitespace),
                        token(8, 5, TokenKind::VariableRef)});
    // Appends 40 tokens, each starting at the previous end, with lengths cycling 1, 2, 3. Every
    // fifth one, starting at k = 0, is a VariableRef, and odd k carry the value 1.5, so the list
    // ends with 44 tokens.
    for (std::int32_t k = 0; k < 40; ++k) {
        const LineToken t = token(model.back().end(), 1 + k % 3,
                                  k % 5 == 0 ? TokenKind::VariableRef : TokenKind::Number, k % 2 ? "1.5" : nullptr);
        list.insert(list.size(), t);
        model.push_back(t);
    }
    expectTokens(list, model);
    // After the move, moved must hold the same tokens. assign({}) then empties it and clears the
    // reference flag.
    TokenList moved = std::move(list);
    expectTokens(moved, model);
    moved.assign({});
    expectTokens(moved, {});
}

// A line that is one text token holds no block; changing it gives it one with that token first.
TEST(TokenList, WholeTextIsOneTextToken)
{
    TokenList list;
    // One Text token covering columns 0 to 12, with no reference.
    list.assignWholeText(12);
    expectTokens(list, {token(0, 12, TokenKind::Text)});
    const TokenList copy = list;
    expectTokens(copy, {token(0, 12, TokenKind::Text)});
    // Index 1 equals size, so the number token is appended after the whole-text token.
    list.insert(1, token(12, 3, TokenKind::Number, "1.5"));
    expectTokens(list, {token(0, 12, TokenKind::Text), token(12, 3, TokenKind::Number, "1.5")});
    // assignWholeText replaces both tokens. setSpan on that single token changes its length from 4
    // to 6.
    list.assignWholeText(4);
    list.setSpan(0, 0, 6);
    expectTokens(list, {token(0, 6, TokenKind::Text)});
    list.assignWholeText(3);
    // Kind and value can be changed on the whole-text token too; making it a VariableRef must set
    // hasReferences.
    list.setKind(0, TokenKind::VariableRef);
    list.setValue(0, Decimal::fromString("2"));
    expectTokens(list, {token(0, 3, TokenKind::VariableRef, "2")});
    // With a zero first argument the result is a single empty Text token at 0.
    list.assignWholeText(0, 4);
    expectTokens(list, {token(0, 0, TokenKind::Text)});
    list.assignWholeText(7);
    // Erasing the only whole-text token leaves an empty list, not an empty token.
    list.erase(0);
    expectTokens(list, {});
    expectTokens(copy, {token(0, 12, TokenKind::Text)});
}

// Only where each token ends is kept; starts follow. An edit made the way a line makes it (change,
// insert or erase one token, then move the ones after it) leaves every token where it belongs.
TEST(TokenList, EditsKeepTokensEndToEnd)
{
    enum class Edit { Resize, Insert, Erase };
    struct Case {
        const char *name;
        std::vector<std::int32_t> lengths; // empty for a line that is one text token of length 6
        Edit edit;
        std::int32_t index;
        std::int32_t length; // the token's new length, or the inserted token's
        std::vector<std::int32_t> expected;
    };
    // Each case starts from tokens laid end to end with the given lengths, makes one edit, and
    // lists the lengths that must follow. Every start is then checked to be the sum of the lengths
    // before it.
    const Case cases[] = {
        {"grow the first", {1, 1, 5, 2}, Edit::Resize, 0, 3, {3, 1, 5, 2}},
        {"shrink one inside", {1, 1, 5, 2}, Edit::Resize, 2, 2, {1, 1, 2, 2}},
        {"empty the last", {1, 1, 5, 2}, Edit::Resize, 3, 0, {1, 1, 5, 0}},
        {"grow an empty one", {1, 0, 5}, Edit::Resize, 1, 4, {1, 4, 5}},
        {"grow the whole text", {}, Edit::Resize, 0, 9, {9}},
        {"insert first", {1, 1, 5}, Edit::Insert, 0, 2, {2, 1, 1, 5}},
        {"insert inside", {1, 1, 5}, Edit::Insert, 2, 3, {1, 1, 3, 5}},
        {"insert an empty one", {1, 1, 5}, Edit::Insert, 1, 0, {1, 0, 1, 5}},
        {"append", {1, 1, 5}, Edit::Insert, 3, 4, {1, 1, 5, 4}},
        {"insert before the whole text", {}, Edit::Insert, 0, 1, {1, 6}},
        {"append to the whole text", {}, Edit::Insert, 1, 3, {6, 3}},
        {"erase the first", {2, 1, 5}, Edit::Erase, 0, 0, {1, 5}},
        {"erase inside", {2, 1, 5, 3}, Edit::Erase, 2, 0, {2, 1, 3}},
        {"erase the last", {2, 1, 5}, Edit::Erase, 2, 0, {2, 1}},
        {"erase an empty one", {2, 0, 5}, Edit::Erase, 1, 0, {2, 5}},
        {"erase the whole text", {}, Edit::Erase, 0, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TokenList list;
        if (c.lengths.empty()) {
            // An empty length list stands for the whole-text form of length 6; the cases ending in
            // "whole text" use it.
            list.assignWholeText(6);
        } else {
            std::vector<LineToken> tokens;
            std::int32_t at = 0;
            for (const std::int32_t length : c.lengths) {
                // Every starting token is a Number with value 1; only the spans matter to the
                // checks below.
                tokens.push_back(token(at, length, TokenKind::Number, "1"));
                at += length;
            }
            list.assign(tokens);
        }
        switch (c.edit) {
        case Edit::Resize: {
            // The old length is read before setSpan changes it, and later starts move by the
            // difference. For "shrink one inside", 5 becomes 2, so the last token's start moves
            // from 7 to 4.
            const std::int32_t before = list.length(c.index);
            list.setSpan(c.index, list.start(c.index), c.length);
            list.shiftStarts(c.index + 1, c.length - before);
            break;
        }
        case Edit::Insert:
            // The new token starts where the token now at that index starts, or at the end of the
            // last token when appending. For "append" on 1, 1, 5 that is 2 + 5 = 7. The tokens
            // after it then move by its length.
            list.insert(c.index,
                        token(c.index < list.size() ? list.start(c.index)
                                                    : list.start(list.size() - 1) + list.length(list.size() - 1),
                              c.length, TokenKind::Whitespace));
            list.shiftStarts(c.index + 1, c.length);
            break;
        case Edit::Erase: {
            // The length must be read before erase. The shift starts at c.index itself, because
            // the next token has moved down into that index. For "erase the first" on 2, 1, 5,
            // starts 2 and 3 become 0 and 1.
            const std::int32_t length = list.length(c.index);
            list.erase(c.index);
            list.shiftStarts(c.index, -length);
            break;
        }
        }
        ASSERT_EQ(list.size(), static_cast<std::int32_t>(c.expected.size()));
        std::int32_t at = 0;
        for (std::int32_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list.start(i), at) << "token " << i;
            EXPECT_EQ(list.length(i), c.expected[static_cast<std::size_t>(i)]) << "token " << i;
            // end() must agree with start plus length, so the kept ends and derived starts stay
            // consistent.
            EXPECT_EQ(list.at(i).end(), at + list.length(i)) << "token " << i;
            at += list.length(i);
        }
    }
}

} // namespace
} // namespace tallix
