// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The tape as a container of lines, and its variable registry.
#include "engine/tape.h"

#include "engine/chars.h"
#include "engine/evaluator.h"
#include "engine/formatter.h"
#include "engine/mathfunctions.h"

#include <algorithm>

namespace tallix {

namespace {

// Guards the recursion of propagation against stale references that would form a cycle.
class PropagationGuard
{
public:
    PropagationGuard(std::vector<const Variable *> &active, const Variable &variable) : m_active(active)
    {
        m_entered = std::find(active.begin(), active.end(), &variable) == active.end();
        if (m_entered) {
            active.push_back(&variable);
        }
    }
    ~PropagationGuard()
    {
        if (m_entered) {
            m_active.pop_back();
        }
    }
    PropagationGuard(const PropagationGuard &) = delete;
    PropagationGuard &operator=(const PropagationGuard &) = delete;
    bool entered() const { return m_entered; }

private:
    std::vector<const Variable *> &m_active;
    bool m_entered = false;
};

} // namespace

Tape::Tape(char16_t decimalSeparator, char16_t thousandsSeparator, bool angleInDegrees, bool indianGrouping)
{
    m_settings.decimalSeparator = decimalSeparator;
    m_settings.thousandsSeparator = mapThousandsSeparator(thousandsSeparator);
    m_settings.angleInDegrees = angleInDegrees;
    m_settings.indianGrouping = indianGrouping;
    m_lines.push_back(std::make_unique<TapeLine>(this));
    renumberFrom(0);
}

Tape::~Tape()
{
    destroyAllLines();
}

char16_t Tape::mapThousandsSeparator(char16_t c)
{
    return (c == u'\u202F' || c == u'\u00A0') ? u' ' : c;
}

void Tape::setDecimals(std::int32_t n)
{
    if (n > 30 || n < 0) {
        return;
    }
    m_settings.decimals = n;
    invalidateDividerCache();
}

void Tape::setFeed(std::int32_t feed)
{
    m_settings.feed = feed;
    invalidateDividerCache();
}

void Tape::invalidateDividerCache()
{
    m_dividerDashes.clear();
    m_spacedDivider.clear();
}

const std::u16string &Tape::dividerDashes()
{
    if (m_dividerDashes.empty()) {
        const std::int32_t count = std::max(0, m_settings.feed + m_settings.decimals + 3);
        m_dividerDashes.assign(static_cast<std::size_t>(count), u'-');
    }
    return m_dividerDashes;
}

const std::u16string &Tape::spacedDividerText()
{
    if (m_spacedDivider.empty()) {
        m_spacedDivider = u" " + dividerDashes() + u" ";
    }
    return m_spacedDivider;
}

std::u16string Tape::formatValue(const Decimal &value, bool fixed, bool omitMinus) const
{
    return formatNumber(value, fixed, m_settings.decimals, m_settings.decimalSeparator, m_settings.groupingCharacter(),
                        omitMinus, m_settings.indianGrouping);
}

void Tape::appendValue(std::u16string &out, const Decimal &value, bool fixed, bool omitMinus) const
{
    appendFormattedNumber(out, value, fixed, m_settings.decimals, m_settings.decimalSeparator,
                          m_settings.groupingCharacter(), omitMinus, m_settings.indianGrouping);
}

// ---- Change tracking ----

void Tape::setChangeTracking(bool on)
{
    m_tracking = on;
    m_rebuild = false;
    m_changes.clear();
    for (TapeLine *line : m_dirtyLines) {
        line->m_textDirty = false;
    }
    m_dirtyLines.clear();
}

std::int32_t Tape::firstChangeSince(std::uint64_t generation) const
{
    if (generation >= m_generation) {
        return INT32_MAX;
    }
    if (m_generation - generation > m_recentChanges.size()) {
        return 0;
    }
    std::int32_t first = INT32_MAX;
    for (std::uint64_t g = generation + 1; g <= m_generation; ++g) {
        first = std::min(first, m_recentChanges[g % m_recentChanges.size()]);
    }
    return std::max(first, 0);
}

void Tape::noteTextChanged(TapeLine &line)
{
    noteGeneration(line.index());
    if (m_tracking && !m_rebuild && !line.m_textDirty) {
        line.m_textDirty = true;
        m_dirtyLines.push_back(&line);
    }
}

void Tape::noteInserted(TapeLine &line)
{
    noteGeneration(line.index());
    indexReferences(line);
    if (m_tracking && !m_rebuild) {
        m_changes.push_back({LineChange::Kind::Inserted, line.index()});
        line.m_textDirty = false;
        noteTextChanged(line);
    }
}

void Tape::noteRemoved(TapeLine &line)
{
    noteGeneration(line.index());
    if (line.m_counted) {
        line.m_counted = false;
        addToTotal(line.value().negated());
    }
    unindexReferences(line);
    if (m_tracking && !m_rebuild) {
        m_changes.push_back({LineChange::Kind::Removed, line.index()});
        if (line.m_textDirty) {
            m_dirtyLines.erase(std::find(m_dirtyLines.begin(), m_dirtyLines.end(), &line));
            line.m_textDirty = false;
        }
    }
}

void Tape::noteTypeChanged(TapeLine &line)
{
    noteGeneration(line.index());
    recountAround(line.index());
}

void Tape::recount(std::int32_t index)
{
    TapeLine *line = lineAt(index);
    if (!line) {
        return;
    }
    // Only the line below a divider that the chain does not continue from counts.
    const bool counts = (line->type() == LineType::NumberLine || line->type() == LineType::Definition) &&
                        isDividerAt(index - 1) && !isNumberLineAt(index + 1) && line->error() == LineError::None;
    if (counts != line->m_counted) {
        line->m_counted = counts;
        addToTotal(counts ? line->value() : line->value().negated());
    }
}

void Tape::recountAround(std::int32_t index)
{
    recount(index - 1);
    recount(index);
    recount(index + 1);
}

void Tape::countedValueChanges(const Decimal &before, const Decimal &after)
{
    addToTotal(before.negated());
    addToTotal(after);
}

void Tape::addToTotal(const Decimal &value)
{
    if (m_totalExact && !Decimal::addExactly(m_grandTotal, value, m_grandTotal)) {
        m_totalExact = false; // summed again over the tape whenever asked
    }
}

void Tape::indexReferences(TapeLine &line)
{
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
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
    }
    if (names.empty() && !line.m_referencesIndexed) {
        return; // most lines: no references before, none now
    }
    const auto listed = m_referencesOf.find(&line);
    if (listed == m_referencesOf.end() ? names.empty() : sameNames(listed->second, names)) {
        return;
    }
    unindexReferences(line);
    if (names.empty()) {
        return;
    }
    ListedNames listing;
    for (std::u16string &name : names) {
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
    m_referencesOf.erase(listed);
    for (const auto &entry : touched) {
        releaseName(entry);
    }
}

void Tape::releaseName(NameTable::iterator name)
{
    if (!name->second.variable && name->second.lines.empty()) {
        m_names.erase(name);
    }
}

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
        if (other && other != except && other->definingLine == line && isRegistered(other) && line->refersTo(name)) {
            found.push_back(other);
        }
    }
    // In the registry's order, by name.
    std::sort(found.begin(), found.end(),
              [](const Variable *a, const Variable *b) { return *a->registeredKey < *b->registeredKey; });
    return found;
}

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
        if (entry.variable && (m_registered.count(entry.variable) == 0 || entry.variable->registeredKey != &name)) {
            return "a name lists a variable the registry does not list under it";
        }
    }
    if (m_variables.size() != m_registered.size()) {
        return "the registry lists " + std::to_string(m_variables.size()) + " variables in name order and " +
               std::to_string(m_registered.size()) + " in all";
    }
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

// ---- Lines ----

void Tape::renumberFrom(std::int32_t index)
{
    for (std::size_t i = static_cast<std::size_t>(std::max(0, index)); i < m_lines.size(); ++i) {
        m_lines[i]->setIndex(static_cast<std::int32_t>(i));
    }
}

bool Tape::isResultAssignmentAt(std::int32_t i) const
{
    const TapeLine *line = lineAt(i);
    return line && line->type() == LineType::Definition && line->isResultAssignment();
}

void Tape::reserveLines(std::int32_t count)
{
    if (count > 0) {
        m_lines.reserve(static_cast<std::size_t>(count));
    }
}

TapeLine *Tape::appendLine()
{
    return insertLine(lineCount(), std::make_unique<TapeLine>(this));
}

TapeLine *Tape::insertLine(std::int32_t i, std::unique_ptr<TapeLine> line)
{
    i = std::clamp(i, 0, lineCount());
    TapeLine *raw = line.get();
    raw->m_owner = this;
    raw->m_counted = false;
    m_lines.insert(m_lines.begin() + i, std::move(line));
    renumberFrom(i);
    noteInserted(*raw);
    recountAround(i);
    if (i <= m_caretLine && lineCount() > 1) {
        ++m_caretLine; // the caret stays on its line, which moved down
    }
    return raw;
}

void Tape::insertLines(std::int32_t i, std::vector<std::unique_ptr<TapeLine>> lines)
{
    if (lines.empty()) {
        return;
    }
    i = std::clamp(i, 0, lineCount());
    const auto count = static_cast<std::int32_t>(lines.size());
    for (auto &line : lines) {
        line->m_owner = this;
        line->m_counted = false;
    }
    m_lines.insert(m_lines.begin() + i, std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    renumberFrom(i);
    for (std::int32_t k = i; k < i + count; ++k) {
        noteInserted(*m_lines[static_cast<std::size_t>(k)]);
    }
    for (std::int32_t k = i - 1; k <= i + count; ++k) {
        recount(k);
    }
    if (i <= m_caretLine && lineCount() > count) {
        m_caretLine += count; // the caret stays on its line, which moved down
    }
}

TapeLine *Tape::insertLineWithText(std::int32_t i, std::u16string_view text)
{
    TapeLine *line = insertLine(i, std::make_unique<TapeLine>(this, text, false));
    if (!text.empty()) {
        line->parse();
    }
    return line;
}

TapeLine *Tape::insertDividerLine(std::int32_t i)
{
    return insertLineWithText(i, spacedDividerText());
}

void Tape::removeLine(std::int32_t i)
{
    TapeLine *line = lineAt(i);
    if (!line) {
        return;
    }
    if (line->variable() && !m_tearingDown) {
        removeVariableRecord(*line->variable());
    }
    // The variable's propagation may have inserted lines; find the line again.
    const std::int32_t at = line->index();
    noteRemoved(*line);
    std::unique_ptr<TapeLine> owned = std::move(m_lines[static_cast<std::size_t>(at)]);
    m_lines.erase(m_lines.begin() + at);
    renumberFrom(at);
    recount(at - 1);
    recount(at);
    if (m_caretLine > at) {
        --m_caretLine;
    } else if (m_caretLine == at) {
        m_caretLine = 0; // callers put the caret where it belongs
    }
    if (lineCount() == 0) {
        appendLine(); // a tape is never without a line
    }
    if (m_caretLine >= lineCount()) {
        m_caretLine = lineCount() - 1;
    }
}

void Tape::removeLines(std::int32_t i, std::int32_t count)
{
    i = std::clamp(i, 0, lineCount());
    count = std::min(count, lineCount() - i);
    if (count <= 0) {
        return;
    }
    const auto first = m_lines.begin() + i;
    if (std::any_of(first, first + count, [](const auto &line) { return line->variable() != nullptr; })) {
        // A variable's removal may change and even add lines: one line at a time.
        for (std::int32_t k = 0; k < count && i < lineCount(); ++k) {
            removeLine(i);
        }
        return;
    }
    for (std::int32_t k = i; k < i + count; ++k) {
        TapeLine &line = *m_lines[static_cast<std::size_t>(k)];
        line.setIndex(i); // each is removed at i, as one after another would be
        noteRemoved(line);
    }
    m_lines.erase(first, first + count);
    renumberFrom(i);
    recount(i - 1);
    recount(i);
    if (m_caretLine >= i + count) {
        m_caretLine -= count;
    } else if (m_caretLine >= i) {
        m_caretLine = 0; // callers put the caret where it belongs
    }
    if (lineCount() == 0) {
        appendLine();
    }
    if (m_caretLine >= lineCount()) {
        m_caretLine = lineCount() - 1;
    }
}

void Tape::destroyAllVariables()
{
    m_pendingPropagations.clear();
    m_variables.clear();
    m_registered.clear();
    m_freeSuffix.clear();
    m_namesClashed = false;
    for (auto entry = m_names.begin(); entry != m_names.end();) {
        entry->second.variable = nullptr;
        entry = entry->second.lines.empty() ? m_names.erase(entry) : std::next(entry);
    }
    for (auto &line : m_lines) {
        line->m_variable.reset();
    }
}

void Tape::destroyAllLines()
{
    noteGeneration(0);
    const bool wasTearingDown = m_tearingDown;
    m_tearingDown = true;
    m_pendingPropagations.clear();
    m_variables.clear();
    m_registered.clear();
    m_freeSuffix.clear();
    m_namesClashed = false;
    m_referencesOf.clear();
    m_names.clear();
    m_grandTotal = Decimal();
    m_totalExact = true;
    for (TapeLine *line : m_dirtyLines) {
        line->m_textDirty = false;
    }
    m_dirtyLines.clear();
    m_changes.clear();
    m_rebuild = m_tracking;
    m_lines.clear();
    m_caretLine = 0;
    m_removedLineIndex = -1;
    m_tearingDown = wasTearingDown;
}

// ---- Variables ----

Variable *Tape::findVariable(std::u16string_view name) const
{
    if (m_variables.empty()) {
        return nullptr;
    }
    // The lower-cased name is built in a buffer kept for the next lookup.
    static thread_local std::u16string key;
    key.assign(withoutMinus(name));
    for (char16_t &c : key) {
        c = toLowerName(c);
    }
    const auto it = m_names.find(key);
    return it == m_names.end() ? nullptr : it->second.variable;
}

Variable *Tape::findVariableBySlot(std::int32_t slot) const
{
    for (const auto &[key, variable] : m_variables) {
        if (variable->shortcutSlot == slot) {
            return variable;
        }
    }
    return nullptr;
}

void Tape::eraseFromMap(Variable &variable)
{
    if (!variable.registeredKey) {
        return;
    }
    const std::u16string *key = variable.registeredKey;
    variable.registeredKey = nullptr;
    if (!m_registered.erase(&variable)) {
        return; // the registry was emptied at once: its keys are gone
    }
    if (isDigit(key->back())) {
        m_freeSuffix.clear(); // a numbered name came free
    }
    m_variables.erase(std::u16string_view(*key));
    const auto entry = m_names.find(*key);
    if (entry != m_names.end()) {
        entry->second.variable = nullptr;
        releaseName(entry); // the key goes last
    }
}

void Tape::insertIntoMap(Variable &variable)
{
    // One look into the name table: a name already listed keeps its variable.
    const auto entry = m_names.try_emplace(lowerCaseName(variable.name)).first;
    if (entry->second.variable) {
        m_namesClashed = m_namesClashed || entry->second.variable != &variable;
        return;
    }
    eraseFromMap(variable); // under the name it had before, which is another
    entry->second.variable = &variable;
    variable.registeredKey = &entry->first;
    m_variables.emplace(std::u16string_view(entry->first), &variable);
    m_registered.insert(&variable);
}

void evaluateDefinition(TapeLine &line, Variable &variable)
{
    // The expression starts right of the '=', or for a named result at its operator.
    std::int32_t equals = -1;
    std::int32_t nameToken = -1;
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        if (line.tokenKind(i) == TokenKind::Equals && equals < 0) {
            equals = i;
        } else if (line.tokenKind(i) == TokenKind::VariableName && nameToken < 0) {
            nameToken = i;
        }
    }
    std::int32_t start = -1;
    if (equals >= 0 && nameToken >= 0 && nameToken > equals) {
        start = line.firstSignificant();
        if (start > equals) {
            start = -1;
        }
    } else if (equals >= 0) {
        start = line.nextSignificant(equals);
    }
    if (start >= 0 && line.tokenKind(start) == TokenKind::Operator && line.tokenText(start) == u"-") {
        // A named result shows its sign as the operator; the number itself is written without it.
        for (std::int32_t i = start + 1; i < line.tokenCount(); ++i) {
            if (line.tokenKind(i) == TokenKind::Number) {
                const Decimal v = line.token(i).value;
                if (!v.isNegative() && !v.isNaN()) {
                    line.setTokenValue(i, v.negated());
                }
                break;
            }
        }
    }
    std::vector<EvalToken> chain;
    if (start >= 0) {
        appendLineTokens(chain, line, start);
    } else {
        EvalToken anchor; // an empty expression still reports its syntax error on this line
        anchor.kind = TokenKind::None;
        anchor.line = &line;
        chain.push_back(anchor);
    }
    const TapeSettings &settings = settingsOf(line);
    Decimal value;
    variable.valid = evaluate(chain, settings.angleInDegrees, settings.decimals, value);
    variable.value = value;
    line.setError(variable.valid ? LineError::None : LineError::InvalidVariableDefinition);
}

void Tape::evaluateVariable(Variable &variable)
{
    if (variable.definingLine) {
        evaluateDefinition(*variable.definingLine, variable);
    }
}

void Tape::registerVariable(Variable &variable)
{
    TapeLine *line = variable.definingLine;
    if (!line) {
        return;
    }
    evaluateVariable(variable);

    // Re-entering a definition that was removed a moment ago (its name being edited) keeps its references.
    if (line->index() == m_removedLineIndex && variable.valid && variable.value == m_removedValue) {
        variable.previousName.assign(m_removedName);
    }
    m_removedLineIndex = -1;

    // Renaming parses other lines, and their renamed references may parse this line again: then it
    // no longer defines this variable, which may be gone, and there is nothing left to register.
    const Variable *const registering = &variable;
    auto stillRegistering = [&] { return line->variable() == registering; };
    if (!namesEqual(variable.previousName, variable.name) && lineAt(line->index()) == line) {
        Variable *older = findVariable(variable.name);
        if (older && older != &variable && older->definingLine && !m_keepText) {
            // The older variable of the same name steps aside as Name1, Name2, ...
            std::u16string newName;
            std::int32_t &freeSuffix = m_freeSuffix[lowerCaseName(older->name)];
            for (std::int32_t d = std::max(freeSuffix, 1);; ++d) {
                const std::string digits = std::to_string(d);
                newName = older->name + std::u16string(digits.begin(), digits.end());
                if (!findVariable(newName)) {
                    freeSuffix = d + 1;
                    break;
                }
            }
            TapeLine &olderLine = *older->definingLine;
            const std::u16string oldName = older->name;
            for (std::int32_t i = 0; i < olderLine.tokenCount(); ++i) {
                if (olderLine.tokenKind(i) == TokenKind::VariableName && namesEqual(olderLine.tokenText(i), oldName)) {
                    olderLine.setTokenText(i, newName);
                }
            }
            markModified();
            olderLine.parse();
            if (!stillRegistering()) {
                return;
            }
        }
        insertIntoMap(variable);
        if (!variable.previousName.empty()) {
            const std::u16string previous(variable.previousName.view());
            for (std::int32_t k : referringLines(previous, line->index())) {
                TapeLine *other = lineAt(k);
                if (other && other->refersTo(previous)) {
                    updateReferences(*other, variable);
                    if (!stillRegistering()) {
                        return;
                    }
                }
            }
        }
    } else {
        insertIntoMap(variable);
    }
    variable.previousName = SharedText();
    schedulePropagation(variable); // at once, or after the calculation under way
}

void Tape::updateReferences(TapeLine &line, Variable &variable)
{
    if (!line.containsVariableRef()) {
        return;
    }
    bool renamed = false;
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        if (line.tokenKind(i) != TokenKind::VariableRef) {
            continue;
        }
        const std::u16string_view text = line.tokenText(i);
        const std::u16string_view name = withoutMinus(text);
        if (!variable.previousName.empty() && namesEqual(name, variable.previousName) && !m_keepText) {
            const bool minus = name.size() != text.size();
            line.setTokenText(i, (minus ? u"-" : u"") + variable.name);
            renamed = true;
        } else if (namesEqual(name, variable.name)) {
            if (!findVariable(variable.name)) {
                line.setError(LineError::VariableUndefined);
            } else if (line.error() == LineError::VariableUndefined) {
                line.parse();
                return;
            } else if (variable.definingLine && variable.definingLine->error() != LineError::None) {
                line.setError(LineError::VariableValueUndefined);
            } else if (line.type() == LineType::NumberLine) {
                evaluateLine(line);
            }
        }
    }
    if (renamed) {
        markModified();
        line.parse();
    }
}

void Tape::propagateVariable(Variable &variable)
{
    propagateOne(variable);
    if (m_recalculating == 0) {
        drainPropagations();
    }
}

void Tape::schedulePropagation(Variable &variable)
{
    if (std::find(m_pendingPropagations.begin(), m_pendingPropagations.end(), &variable) ==
        m_pendingPropagations.end()) {
        m_pendingPropagations.push_back(&variable);
    }
    if (m_recalculating == 0) {
        drainPropagations();
    }
}

void Tape::propagateOne(Variable &variable)
{
    PropagationGuard guard(m_propagating, variable);
    if (!guard.entered() || !variable.definingLine || variable.definingLine->index() < 0) {
        return;
    }
    const std::u16string name = variable.name;
    std::vector<std::int32_t> referring = referringLines(name, variable.definingLine->index());
    if (!variable.previousName.empty()) {
        const std::vector<std::int32_t> more = referringLines(variable.previousName, variable.definingLine->index());
        referring.insert(referring.end(), more.begin(), more.end());
        std::sort(referring.begin(), referring.end());
        referring.erase(std::unique(referring.begin(), referring.end()), referring.end());
    }
    for (std::int32_t k : referring) {
        if (k < lineCount()) {
            updateReferences(*lineAt(k), variable);
            if (!isRegistered(&variable)) {
                return; // a line parsed again took the variable away
            }
        }
    }
    // Variables defined from this one follow it; those whose value changed pass it on in turn.
    const std::vector<Variable *> dependants = definitionsReferring(name, &variable);
    ++m_recalculating; // dependants are passed on once this variable's own calculations are done
    for (Variable *other : dependants) {
        if (!isRegistered(other)) {
            continue;
        }
        const Decimal before = other->value;
        const bool wasValid = other->valid;
        const LineError errorBefore = other->definingLine->error();
        evaluateVariable(*other);
        if (other->valid != wasValid || !other->value.sameRepresentation(before) ||
            other->definingLine->error() != errorBefore) {
            schedulePropagation(*other);
        }
    }
    // Calculations that use it are done again, each block once.
    std::int32_t handledUpTo = -1;
    for (std::int32_t k : referringLines(name, -1)) {
        TapeLine *line = lineAt(k);
        if (!line || line->type() != LineType::NumberLine || !line->refersTo(name)) {
            continue;
        }
        if (!isRegistered(&variable)) {
            break; // a line parsed again, or a result written, took the variable away
        }
        updateReferences(*line, variable);
        if (k > handledUpTo) {
            handledUpTo = recalculateFrom(k) - 3;
        }
    }
    --m_recalculating;
}

bool Tape::isRegistered(const Variable *variable) const
{
    return m_registered.count(variable) != 0;
}

void Tape::removeVariable(std::u16string_view name)
{
    if (Variable *variable = findVariable(name)) {
        removeVariableRecord(*variable);
    }
}

void Tape::removeVariableRecord(Variable &variable)
{
    TapeLine *line = variable.definingLine;
    m_removedLineIndex = line ? line->index() : -1;
    m_removedName = variable.name;
    m_removedValue = variable.valid ? variable.value : Decimal();

    eraseFromMap(variable);
    std::unique_ptr<Variable> owned = line ? line->takeVariable() : nullptr;
    variable.definingLine = nullptr;
    variable.previousName = SharedText();
    const std::u16string name = variable.name;

    // Definitions built on it lose their value.
    const std::vector<Variable *> dependants = definitionsReferring(name, &variable);
    for (Variable *other : dependants) {
        if (isRegistered(other)) {
            other->value = Decimal();
            other->definingLine->setError(LineError::InvalidVariableDefinition);
            propagateVariable(*other);
        }
    }
    // Entries that use it now find no variable.
    std::int32_t handledUpTo = -1;
    for (std::int32_t k : referringLines(name, -1)) {
        TapeLine *other = lineAt(k);
        if (!other || other->type() != LineType::NumberLine || !other->refersTo(name)) {
            continue;
        }
        updateReferences(*other, variable);
        if (k > handledUpTo) {
            handledUpTo = recalculateFrom(k) - 3;
        }
    }
}

} // namespace tallix
