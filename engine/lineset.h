// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

namespace tallix {

class TapeLine;

/// The lines that refer to one variable name, in no order. Most names are used by one line: it is
/// kept in place. A few more go to a short list; a name used by many lines moves to a hash set, so
/// that adding and removing a line stays cheap however many use it.
class LineSet
{
public:
    bool empty() const { return m_one == nullptr && !m_many; }
    bool contains(const TapeLine *line) const
    {
        if (m_one == line) {
            return line != nullptr;
        }
        if (!m_many) {
            return false;
        }
        return m_many->set ? m_many->set->count(const_cast<TapeLine *>(line)) != 0
                           : std::find(m_many->list.begin(), m_many->list.end(), line) != m_many->list.end();
    }
    void insert(TapeLine *line)
    {
        if (m_many && m_many->set) {
            m_many->set->insert(line); // one look into the set, whether the line is there or not
            return;
        }
        if (contains(line)) {
            return;
        }
        if (!m_one && !m_many) {
            m_one = line;
            return;
        }
        if (!m_many) {
            m_many = std::make_unique<Many>();
            m_many->list.push_back(m_one);
            m_one = nullptr;
        }
        if (m_many->list.size() == ListLimit) {
            m_many->set = std::make_unique<std::unordered_set<TapeLine *>>(m_many->list.begin(), m_many->list.end());
            m_many->set->insert(line);
            m_many->list = {};
        } else {
            m_many->list.push_back(line);
        }
    }
    void erase(TapeLine *line)
    {
        if (m_one == line) {
            m_one = nullptr;
            return;
        }
        if (!m_many) {
            return;
        }
        if (m_many->set) {
            m_many->set->erase(line);
        } else {
            const auto it = std::find(m_many->list.begin(), m_many->list.end(), line);
            if (it != m_many->list.end()) {
                *it = m_many->list.back();
                m_many->list.pop_back();
            }
        }
        if (m_many->set ? m_many->set->empty() : m_many->list.empty()) {
            m_many.reset();
        }
    }
    template <typename F> void forEach(F f) const
    {
        if (m_one) {
            f(m_one);
        }
        if (!m_many) {
            return;
        }
        if (m_many->set) {
            for (TapeLine *line : *m_many->set) {
                f(line);
            }
        } else {
            for (TapeLine *line : m_many->list) {
                f(line);
            }
        }
    }

private:
    static constexpr std::size_t ListLimit = 16;
    struct Many {
        std::vector<TapeLine *> list;
        std::unique_ptr<std::unordered_set<TapeLine *>> set; // once the list would pass ListLimit
    };
    TapeLine *m_one = nullptr;   // the only line, while there is no other
    std::unique_ptr<Many> m_many; // every line, once there were two at the same time
};

} // namespace tallix
