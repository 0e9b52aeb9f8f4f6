// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/lineset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace tallix {
namespace {

// Addresses to stand for lines; the set never looks behind them.
std::array<std::max_align_t, 64> g_places;

// Turns an index into a distinct address inside g_places, aligned as std::max_align_t; i must lie
// in 0..63, the array's bounds, and addresses rise with the index, so places sort in index order.
TapeLine *place(int i)
{
    return reinterpret_cast<TapeLine *>(&g_places[static_cast<std::size_t>(i)]);
}

// The set against a plain model after every step: what it holds, once each.
void expectSame(const LineSet &lines, const std::set<TapeLine *> &model)
{
    std::vector<TapeLine *> held;
    lines.forEach([&](TapeLine *line) { held.push_back(line); });
    // forEach is given no order here, so the held lines are sorted to match the ascending order
    // std::set iterates in; a line visited twice leaves an extra entry and fails the comparison.
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, std::vector<TapeLine *>(model.begin(), model.end()));
    EXPECT_EQ(lines.empty(), model.empty());
    // Every place is asked, including ones never inserted or already erased, so contains is
    // checked for false answers as well as true ones.
    for (int i = 0; i < static_cast<int>(g_places.size()); ++i) {
        EXPECT_EQ(lines.contains(place(i)), model.count(place(i)) != 0) << "line " << i;
    }
}

struct Step {
    bool insert;
    int first; // places first .. last, one after another
    int last;
};

struct Case {
    const char *name;
    std::vector<Step> steps;
};

TEST(LineSet, HoldsEveryLineOnceFromOneToMany)
{
    // Each case is held to std::set behaviour: inserting a line already held, or erasing one not
    // held, leaves the set as it was. Counts run from none through one and a few up to 41 lines.
    const std::vector<Case> cases = {
        {"one line comes and goes, twice", {{true, 0, 0}, {false, 0, 0}, {true, 5, 5}, {false, 5, 5}}},
        {"a second line, then the first goes", {{true, 0, 1}, {false, 0, 0}, {true, 2, 2}, {false, 1, 2}}},
        {"up to the short list's end and past it", {{true, 0, 15}, {true, 16, 16}, {true, 17, 40}}},
        {"many, then down to none and up again", {{true, 0, 40}, {false, 3, 40}, {false, 0, 2}, {true, 7, 9}}},
        {"lines added twice and removed when absent", {{true, 0, 3}, {true, 0, 20}, {false, 30, 35}, {true, 2, 2}}},
        {"removed from the middle of the short list", {{true, 0, 9}, {false, 4, 6}, {true, 4, 4}, {false, 0, 9}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LineSet lines;
        std::set<TapeLine *> model;
        for (const Step &step : c.steps) {
            for (int i = step.first; i <= step.last; ++i) {
                if (step.insert) {
                    lines.insert(place(i));
                    model.insert(place(i));
                } else {
                    lines.erase(place(i));
                    model.erase(place(i));
                }
            }
            // The comparison runs after each step, which is a whole run of lines, not after every
            // single insert or erase.
            expectSame(lines, model);
        }
    }
}

} // namespace
} // namespace tallix
