// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The tape's variable registry: definitions, the lines that use them, and propagation of changes.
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

void Tape::reserveNames(std::size_t variables)
{
    m_names.reserve(variables);
    m_registered.reserve(variables);
    m_referencesOf.reserve(variables);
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
