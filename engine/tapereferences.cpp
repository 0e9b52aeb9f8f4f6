// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The index of the lines that refer to each name.
#include "engine/tape.h"

#include "engine/chars.h"

#include <algorithm>

namespace tallix {

// Relists a line only when its set of referred names changed. The names are the VariableRef
// tokens, lower-cased with a leading '-' dropped, then sorted and made unique: "Tax", "-tax" and
// "Net" give {"net", "tax"}. Each name's entry in m_names gets the line. The line's listing keeps
// the addresses of the table's own keys, the first inline and the rest in a vector made only for a
// second name.
void Tape::indexReferences(TapeLine &line)
{
    // A line with no index, or one whose index now holds another line, is never indexed.
    if (line.index() < 0 || lineAt(line.index()) != &line) {
        return; // not (or no longer) in the tape
    }
    std::vector<std::u16string> names;
    if (line.containsVariableRef()) {
        for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
            if (line.tokenKind(i) == TokenKind::VariableRef) {
                names.push_back(lowerCaseName(withoutMinus(line.tokenText(i))));
            }
        }
        // The sorted order is what sameNames compares against, since a listing stores its names in
        // the order they were added here.
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
    }
    if (names.empty() && !line.m_referencesIndexed) {
        return; // most lines: no references before, none now
    }
    const auto listed = m_referencesOf.find(&line);
    // With no listing, an empty name set means nothing changed. Otherwise the listing must match
    // the new names one for one.
    if (listed == m_referencesOf.end() ? names.empty() : sameNames(listed->second, names)) {
        return;
    }
    // The old listing goes first, releasing names that nothing else keeps, so the line is never
    // listed twice under a name.
    unindexReferences(line);
    if (names.empty()) {
        return;
    }
    ListedNames listing;
    for (std::u16string &name : names) {
        // An existing entry, perhaps one holding a variable, is reused, and the moved-from string
        // is not read again.
        auto [entry, added] = m_names.try_emplace(std::move(name));
        entry->second.lines.insert(&line);
        if (!listing.first) {
            listing.first = &entry->first;
        } else {
            if (!listing.more) {
                listing.more = std::make_unique<std::vector<const std::u16string *>>();
            }
            listing.more->push_back(&entry->first);
        }
    }
    m_referencesOf.emplace(&line, std::move(listing));
    line.m_referencesIndexed = true;
}

// Walks the listing in its stored order against the sorted names. A listing {a, b} against {a}
// leaves k at 2, so they differ.
bool Tape::sameNames(const ListedNames &listed, const std::vector<std::u16string> &names)
{
    std::size_t k = 0;
    bool same = true;
    listed.forEach([&](const std::u16string &name) {
        same = same && k < names.size() && names[k] == name;
        ++k;
    });
    return same && k == names.size();
}

// Clears the flag before anything else, so a line with no listing still ends up marked as not
// indexed.
void Tape::unindexReferences(TapeLine &line)
{
    if (!line.m_referencesIndexed) {
        return;
    }
    line.m_referencesIndexed = false;
    const auto listed = m_referencesOf.find(&line);
    if (listed == m_referencesOf.end()) {
        return;
    }
    // The names are the keys of the entries they point into: a name left with nothing to list is let
    // go only after the whole listing was walked.
    std::vector<NameTable::iterator> touched;
    listed->second.forEach([&](const std::u16string &name) {
        const auto entry = m_names.find(name);
        if (entry != m_names.end()) {
            entry->second.lines.erase(&line);
            touched.push_back(entry);
        }
    });
    // The listing is erased before any name is released, because its pointers refer to those keys.
    m_referencesOf.erase(listed);
    for (const auto &entry : touched) {
        releaseName(entry);
    }
}

// An entry stays while it names a variable or lists any line. Only an entry with neither is
// erased.
void Tape::releaseName(NameTable::iterator name)
{
    if (!name->second.variable && name->second.lines.empty()) {
        m_names.erase(name);
    }
}

// Returns the indexes of lines listed under the name that lie strictly after `after` (-1 gives
// all), in ascending order. The set is walked in its own order, hence the sort.
std::vector<std::int32_t> Tape::referringLines(std::u16string_view name, std::int32_t after) const
{
    std::vector<std::int32_t> found;
    const auto entry = m_names.find(lowerCaseName(withoutMinus(name)));
    if (entry != m_names.end()) {
        entry->second.lines.forEach([&](const TapeLine *line) {
            if (line->index() > after) {
                found.push_back(line->index());
            }
        });
        std::sort(found.begin(), found.end());
    }
    return found;
}

std::vector<Variable *> Tape::definitionsReferring(std::u16string_view name, const Variable *except) const
{
    std::vector<Variable *> found;
    for (std::int32_t k : referringLines(name, -1)) {
        TapeLine *line = lineAt(k);
        Variable *other = line->variable();
        // The listing may outlast the tokens, so refersTo checks the line again. Only registered
        // variables defined by that very line count, and `except` is left out.
        if (other && other != except && other->definingLine == line && isRegistered(other) && line->refersTo(name)) {
            found.push_back(other);
        }
    }
    // In the registry's order, by name.
    std::sort(found.begin(), found.end(),
              [](const Variable *a, const Variable *b) { return *a->registeredKey < *b->registeredKey; });
    return found;
}

// Returns an empty string when the index, the name table and the registry agree, else a
// description of the first mismatch found.
std::string Tape::checkReferenceIndex() const
{
    for (const auto &listing : m_referencesOf) {
        const TapeLine *line = listing.first;
        const ListedNames &names = listing.second;
        if (line->index() < 0 || lineAt(line->index()) != line) {
            return "a line no longer in the tape is listed among the lines that refer to variables";
        }
        std::string wrong;
        names.forEach([&](const std::u16string &name) {
            const auto entry = m_names.find(name);
            // The listing must point at the table's own key, not merely at an equal string, and
            // that entry must list the line back.
            if (entry == m_names.end() || &entry->first != &name || !entry->second.lines.contains(line)) {
                wrong = "line " + std::to_string(line->index()) + " is listed under a name that does not list it";
            }
        });
        if (!wrong.empty()) {
            return wrong;
        }
    }
    for (const auto &named : m_names) {
        const std::u16string &name = named.first;
        const NameEntry &entry = named.second;
        if (!entry.variable && entry.lines.empty()) {
            return "a name that lists neither a variable nor a line was kept";
        }
        std::string wrong;
        entry.lines.forEach([&](const TapeLine *line) {
            if (m_referencesOf.count(line) == 0) {
                wrong = "a line listed under a name does not know it is listed";
            }
        });
        if (!wrong.empty()) {
            return wrong;
        }
        // A name's variable must be registered and must have this exact key as its registered key.
        if (entry.variable && (m_registered.count(entry.variable) == 0 || entry.variable->registeredKey != &name)) {
            return "a name lists a variable the registry does not list under it";
        }
    }
    // The by-name map and the set of registered variables must hold the same number of variables.
    if (m_variables.size() != m_registered.size()) {
        return "the registry lists " + std::to_string(m_variables.size()) + " variables in name order and " +
               std::to_string(m_registered.size()) + " in all";
    }
    // Every line's flag must match whether it has a listing, and each of its VariableRef tokens
    // must be listed under its name.
    for (std::int32_t k = 0; k < lineCount(); ++k) {
        const TapeLine &line = *lineAt(k);
        if (line.m_referencesIndexed != (m_referencesOf.count(&line) != 0)) {
            return "line " + std::to_string(k) + " does not know whether it is listed among the referring lines";
        }
        for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
            if (line.tokenKind(i) != TokenKind::VariableRef) {
                continue;
            }
            const auto entry = m_names.find(lowerCaseName(withoutMinus(line.tokenText(i))));
            if (entry == m_names.end() || !entry->second.lines.contains(&line)) {
                return "line " + std::to_string(k) + " refers to a variable but is not listed among its referrers";
            }
        }
    }
    return {};
}

} // namespace tallix
