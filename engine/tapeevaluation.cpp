// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The adding machine: blocks of entries, results below dividers, percent lines, totals.
#include "engine/chars.h"
#include "engine/evaluator.h"
#include "engine/formatter.h"
#include "engine/tape.h"

#include <algorithm>
#include <queue>
#include <set>

namespace tallix {

namespace {

Decimal negate(const Decimal &d)
{
    return d.isNaN() ? d : d.negated();
}

EvalToken numberToken(const Decimal &value, TapeLine *line)
{
    EvalToken t;
    t.kind = TokenKind::Number;
    t.value = value;
    t.line = line;
    return t;
}

EvalToken operatorToken(char16_t op, TapeLine *line)
{
    EvalToken t;
    t.kind = TokenKind::Operator;
    t.op = op;
    t.line = line;
    return t;
}

// Keeps the errors and values of lines first..last and gives them back when it goes. A question
// asked of the tape (the result at the caret, the sum of a selection) is answered by evaluating as a
// calculation would, and evaluating marks errors and percent amounts on the lines it reads; the
// question must leave the tape exactly as it found it.
class LineStateKeeper
{
public:
    LineStateKeeper(Tape &tape, std::int32_t first, std::int32_t last)
    {
        first = std::max(first, 0);
        last = std::min(last, tape.lineCount() - 1);
        if (last >= first) {
            m_kept.reserve(static_cast<std::size_t>(last - first + 1));
        }
        for (std::int32_t k = first; k <= last; ++k) {
            TapeLine *line = tape.lineAt(k);
            m_kept.push_back({line, line->value(), line->error()});
        }
    }
    ~LineStateKeeper()
    {
        for (const Kept &kept : m_kept) {
            if (kept.line->error() != kept.error) {
                kept.line->setError(kept.error);
            }
            if (!kept.line->value().sameRepresentation(kept.value)) {
                kept.line->setValue(kept.value);
            }
        }
    }
    LineStateKeeper(const LineStateKeeper &) = delete;
    LineStateKeeper &operator=(const LineStateKeeper &) = delete;

private:
    struct Kept {
        TapeLine *line;
        Decimal value;
        LineError error;
    };
    std::vector<Kept> m_kept;
};

} // namespace

bool evaluateLineValue(TapeLine &line)
{
    const TapeSettings &settings = settingsOf(line);
    Decimal value;
    // Most lines are an operator and a number, or a number alone: their value is the number, as the
    // evaluator would find it, without building a chain.
    std::int32_t number = line.firstSignificant();
    if (number >= 0 && line.tokenKind(number) == TokenKind::Operator) {
        number = line.nextSignificant(number);
    }
    if (number >= 0 && line.tokenKind(number) == TokenKind::Number && line.nextSignificant(number) < 0) {
        value = padDecimals(line.token(number).value, settings.decimals);
    } else {
        std::vector<EvalToken> chain;
        appendLineTokens(chain, line);
        if (chain.empty()) {
            chain.push_back(numberToken(Decimal(), &line));
            chain.back().kind = TokenKind::None;
        }
        if (!evaluate(chain, settings.angleInDegrees, settings.decimals, value)) {
            line.setValue(Decimal());
            return false;
        }
    }
    // A result line shows its sign as the operator; everywhere else the block applies the operator.
    if (line.operatorChar() == u'-' && line.followsDivider()) {
        value = negate(value);
    }
    line.setValue(value);
    line.setError(LineError::None);
    return true;
}

bool Tape::evaluateLine(TapeLine &line)
{
    return evaluateLineValue(line);
}

std::int32_t Tape::linePrecedence(const TapeLine &line) const
{
    switch (line.operatorChar()) {
    case u'+':
    case u'-':
        return 1;
    case u'*':
    case u'/':
        return 2;
    case u'^':
        return 3;
    default:
        return line.type() == LineType::NumberLine || line.type() == LineType::Definition ? 1 : -1;
    }
}

bool Tape::checkBlockStart(TapeLine &line, std::int32_t index)
{
    const char16_t op = line.operatorChar();
    if (isResultAssignmentAt(index - 1) || op == u'+' || op == u'-' || op == u' ') {
        return true;
    }
    line.setError(LineError::CalculationStart);
    return false;
}

bool Tape::checkPercentLine(TapeLine &line, std::int32_t index)
{
    const auto above = typeAt(index - 1);
    if (above != LineType::NumberLine && above != LineType::Definition) {
        line.setError(LineError::PercentWithoutValue);
        return false;
    }
    if (line.error() == LineError::PercentPrecedence) {
        line.setError(LineError::None);
    }
    const TapeLine *below = lineAt(index + 1);
    if (below && below->type() == LineType::NumberLine && linePrecedence(*below) > linePrecedence(line)) {
        line.setError(LineError::PercentPrecedence);
        return false;
    }
    return true;
}

std::int32_t Tape::evaluateBlock(std::int32_t s, bool dryRun, Decimal *out)
{
    if (s < 0 || s >= lineCount()) {
        return -1;
    }
    auto startsBelowDivider = [&](std::int32_t i) { return typeAt(i) == LineType::Definition && isDividerAt(i - 1); };
    while (s > 0 && (isNumberLineAt(s) || startsBelowDivider(s))) {
        --s;
    }

    // The calculation is evaluated as its lines are walked; a failed one is never finished.
    ChainEvaluator chain;
    bool started = false;
    bool failed = false;
    if (!isNumberLineAt(s)) {
        if (isResultAssignmentAt(s)) {
            TapeLine &seed = *lineAt(s);
            chain.push(numberToken(seed.value(), &seed));
            started = true;
            failed = seed.error() != LineError::None;
        }
        if (s != lineCount() - 1) {
            ++s;
        }
    }

    if (isNumberLineAt(s) || startsBelowDivider(s)) {
        checkBlockStart(*lineAt(s), s); // a line that starts no calculation never gets its error
    }

    std::int32_t k = s;
    bool previousWasNumber = false;
    const bool layOut = !dryRun && !m_keepText;
    const std::uint32_t stamp = layOut ? layoutStamp() : 0;
    for (; k < lineCount(); ++k) {
        TapeLine &line = *lineAt(k);
        const bool number = line.type() == LineType::NumberLine;
        if (!number && !(k == s && startsBelowDivider(k))) {
            break;
        }
        switch (line.error()) {
        case LineError::None:
            break;
        case LineError::PercentWithoutValue:
        case LineError::CalculationStart:
            // Only the first line of a block may carry these.
            if (previousWasNumber) {
                line.setError(LineError::None);
            } else {
                failed = true;
            }
            break;
        case LineError::DivisionByZero:
        case LineError::PercentPrecedence:
            // Left by the previous evaluation of this block, which decides them again.
            line.setError(LineError::None);
            break;
        default:
            failed = true;
            break;
        }

        // Only the first line can follow a divider: every line after it follows an entry.
        const bool resultLine = k == s && isResultLine(k);
        if (!started) {
            started = true;
            if (line.percentValueToken() >= 0) {
                line.setError(LineError::PercentWithoutValue);
                failed = true;
            }
            Decimal operand = line.value();
            if (line.operatorChar() == u'-' && !resultLine) {
                operand = negate(operand);
            }
            chain.push(numberToken(operand, &line));
        } else {
            char16_t op = line.operatorChar();
            if (op == u' ') {
                op = u'+';
            }
            const std::int32_t percent = line.percentValueToken();
            if (percent < 0 && (op == u'+' || op == u'-')) {
                chain.pushAddend(op, line.value(), &line);
            } else if (percent < 0) {
                chain.push(operatorToken(op, &line));
                chain.push(numberToken(line.value(), &line));
            } else if (!checkPercentLine(line, k)) {
                failed = true;
            } else {
                const Decimal p = line.token(percent).value;
                EvalToken operand = numberToken(p, &line);
                operand.kind = TokenKind::PercentOperand;
                if (op == u'+' || op == u'-') {
                    chain.push(operatorToken(op, &line));
                    chain.push(operand);
                } else if (op == u'*' || op == u'/' || op == u'^') {
                    operand.value = p / Decimal::fromInt(100);
                    chain.push(operatorToken(op, &line));
                    chain.push(operand);
                }
            }
        }
        if (layOut && !(k == m_caretLine && !m_reformatCaretLine) &&
            line.m_laidOut != (stamp | (resultLine ? 1U : 0U))) {
            reformatLine(line, resultLine); // the stamp shows the lines laid out already, as reformatLine would
        }
        previousWasNumber = number;
    }
    if (!started) {
        return -1;
    }

    Decimal result;
    if (!failed) {
        if (!chain.finish(m_settings.decimals, result)) {
            failed = true;
        }
    }
    if (failed) {
        result = Decimal();
    }
    if (out) {
        *out = result;
    }
    const std::int32_t e = k;
    if (dryRun) {
        return e;
    }
    if (m_keepText) {
        // Restoring a kept state: its results stand as written; only the errors are worked out again.
        if (isDividerAt(e) && (isNumberLineAt(e + 1) || isResultAssignmentAt(e + 1))) {
            TapeLine &receiving = *lineAt(e + 1);
            if (receiving.type() == LineType::Definition && receiving.variable()) {
                // A named result holds the result as it stands written, as a result line does: the
                // value of its name (a result written there would have given both the same value).
                const Variable &variable = *receiving.variable();
                receiving.setValue(variable.valid ? variable.value : Decimal());
            }
            receiving.setError(failed ? LineError::InvalidCalculation : LineError::None);
        }
        m_lastResultChanged = false;
        return e + 2;
    }

    if (m_enterPending && (e >= lineCount() || !isDividerAt(e))) {
        insertDividerLine(e);
    }
    if (isDividerAt(e)) {
        normalizeDivider(*lineAt(e));
    }
    const std::int32_t t = e + 1;
    const std::int32_t linesBefore = lineCount();
    TapeLine *receiving = nullptr;
    SharedText textBefore;
    Decimal valueBefore;
    LineError errorBefore = LineError::None;
    if (isDividerAt(e) && (isNumberLineAt(t) || isResultAssignmentAt(t))) {
        const TapeLine &current = *lineAt(t);
        textBefore = current.sharedText();
        valueBefore = current.value();
        errorBefore = current.error();
    }
    if (isDividerAt(e) && (isNumberLineAt(t) || isResultAssignmentAt(t))) {
        receiving = lineAt(t);
        if (writeLaidOutResult(*receiving, result)) {
            receiving->setError(failed ? LineError::InvalidCalculation : LineError::None);
            m_lastResultChanged = receiving->text() != textBefore.view() ||
                                  !receiving->value().sameRepresentation(valueBefore) ||
                                  receiving->error() != errorBefore;
            return t + 1;
        }
        writeResult(*receiving, result);
    } else if (m_enterPending) {
        receiving = insertLineWithText(t, u"");
        writeResult(*receiving, result);
        if (lineCount() - t - 1 >= 2 && m_settings.textMode != TextMode::DesktopCalculator) {
            insertLineWithText(t + 1, u"");
        }
    }
    if (receiving) {
        const Decimal written = receiving->value();
        setOperator(*receiving, written.isNegative() ? u'-' : u'+');
        // The error is set after the operator, whose change parses the line again. Parsing gives a
        // result line its value back from its text, but leaves a named result none: it keeps the result.
        if (receiving->type() == LineType::Definition) {
            receiving->setValue(written);
        }
        receiving->setError(failed ? LineError::InvalidCalculation : LineError::None);
        reformatLine(*receiving, true);
    }
    m_lastResultChanged = receiving == nullptr || lineCount() != linesBefore ||
                          receiving->text() != textBefore.view() ||
                          !receiving->value().sameRepresentation(valueBefore) || receiving->error() != errorBefore;
    return t + 1;
}

std::int32_t Tape::recalculateFrom(std::int32_t index, bool dryRun, Decimal *out)
{
    if (dryRun) {
        return evaluateBlock(index, true, out);
    }
    ++m_recalculating;
    std::int32_t next = evaluateBlock(index, false, out);
    // The next calculation starts from the result just written; when that result is as it was,
    // everything below it is as it was too.
    while (next > index && isNumberLineAt(next) && m_lastResultChanged) {
        index = next;
        next = evaluateBlock(index, false, out);
    }
    --m_recalculating;
    if (m_recalculating == 0) {
        drainPropagations();
    }
    return next;
}

void Tape::drainPropagations()
{
    if (m_draining) {
        return;
    }
    m_draining = true;
    while (!m_pendingPropagations.empty()) {
        Variable *variable = m_pendingPropagations.front();
        m_pendingPropagations.pop_front();
        if (isRegistered(variable)) {
            propagateOne(*variable);
        }
    }
    m_draining = false;
}

bool Tape::recalculateAround(std::int32_t i)
{
    if (i < 0 || i >= lineCount() || lineCount() == 1) {
        return false;
    }
    if (i > 1) {
        if (isNumberLineAt(i) && isDividerAt(i - 1)) {
            i -= 2;
        } else if (isDividerAt(i)) {
            i -= 1;
        }
    }
    if (!isNumberLineAt(i)) {
        return false;
    }
    auto joins = [&](std::int32_t j) { return isNumberLineAt(j) || isDividerAt(j) || isResultAssignmentAt(j); };
    if (joins(i - 1) || joins(i + 1)) {
        recalculateFrom(i);
        return true;
    }
    return false;
}

void Tape::recalculateBelow(std::int32_t a)
{
    if (m_bulkOperation || a < 0) {
        return;
    }
    if (isNumberLineAt(a + 1)) {
        recalculateAround(a + 1);
    } else if (isDividerAt(a + 1) && (isNumberLineAt(a + 2) || isResultAssignmentAt(a + 2))) {
        writeResult(*lineAt(a + 2), Decimal());
        recalculateAround(a + 3);
    }
}

void Tape::recalculateAll()
{
    std::int32_t k = 0;
    while (k < lineCount() - 1) {
        if (isNumberLineAt(k) && isNumberLineAt(k + 1)) {
            const std::int32_t next = recalculateFrom(k);
            k = next > k ? next : k + 1;
        } else {
            ++k;
        }
    }
}

bool Tape::isRecalculationStop(std::int32_t k) const
{
    // recalculateAll jumps from a calculation it evaluated to two lines below its end. No jump passes
    // a line below two that are no entries; and a calculation of three entries or more above a
    // divider is always evaluated (the walk reaches it at its first or second line), so the walk
    // lands two lines below that divider.
    auto entry = [&](std::int32_t i) { return i >= 0 && isNumberLineAt(i); };
    if (k <= 0 || (!entry(k - 1) && !entry(k - 2))) {
        return true;
    }
    return k >= 5 && isDividerAt(k - 2) && entry(k - 3) && entry(k - 4) && entry(k - 5);
}

std::int32_t Tape::recalculateKeptAround(std::int32_t first, std::int32_t last)
{
    const std::int32_t count = lineCount();
    std::int32_t start = std::clamp(first, 0, count - 1);
    while (!isRecalculationStop(start)) {
        --start;
    }
    // From a stop two lines below the last changed line on, the walk finds the lines as they were.
    std::int32_t end = std::clamp(last + 2, start, count - 1);
    while (end < count - 1 && !isRecalculationStop(end)) {
        ++end;
    }
    // As restoring the whole text would: every line parsed afresh (definitions stay as they are,
    // with the variables they hold), then the calculations evaluated in recalculateAll's order.
    const bool bulk = m_bulkOperation;
    m_bulkOperation = true;
    // A stop's own line keeps what the calculations below it gave it (a first line's error).
    const std::int32_t parsedEnd = end >= count - 1 ? count : end;
    for (std::int32_t k = start; k < parsedEnd; ++k) {
        TapeLine &line = *lineAt(k);
        if (line.type() != LineType::Definition && !line.variable()) {
            line.parse();
        } else if (Variable *variable = line.variable();
                   variable && variable->definingLine == &line && line.isResultAssignment()) {
            // A named result's error and value are what its calculation above last gave it: reading
            // it afresh gives them from its own text (the calculations below give them again when
            // they still reach it). Its number is as written, so its name keeps its value.
            evaluateVariable(*variable);
            line.setValue(Decimal());
        }
    }
    m_bulkOperation = bulk;
    if (start == 0) {
        // Reading a whole text ends as typing does, with the calculation of the line the caret stood
        // on, the first, before the rest are evaluated: a lone entry above a divider too.
        std::int32_t run = 0;
        while (isNumberLineAt(run)) {
            ++run;
        }
        if (run > 0 && isDividerAt(run)) {
            recalculateFrom(0);
        }
    }
    std::int32_t k = start;
    while (k < end && k < lineCount() - 1) {
        if (isNumberLineAt(k) && isNumberLineAt(k + 1)) {
            const std::int32_t next = recalculateFrom(k);
            k = next > k ? next : k + 1;
        } else {
            ++k;
        }
    }
    return end;
}

void Tape::recalculateKeptReferrers(std::vector<std::u16string> names, std::int32_t worked)
{
    // A variable reaches only the lines below its definition, and a definition reads only variables
    // defined above it: taken from the top down, every line is worked out after all it depends on.
    std::set<std::u16string, std::less<>> followed;
    std::priority_queue<std::int32_t, std::vector<std::int32_t>, std::greater<>> waiting;
    auto follow = [&](std::u16string name, std::int32_t below) {
        for (std::int32_t k : referringLines(name, below)) {
            waiting.push(k);
        }
        followed.insert(std::move(name));
    };
    for (std::u16string &name : names) {
        if (followed.count(name) == 0) {
            follow(std::move(name), -1);
        }
    }
    std::int32_t last = -1; // the line taken last
    while (!waiting.empty()) {
        const std::int32_t k = waiting.top();
        waiting.pop();
        TapeLine *line = lineAt(k);
        if (k == last || !line) {
            continue;
        }
        last = k;
        Variable *variable = line->variable();
        if (variable && variable->definingLine == line) {
            const Decimal before = variable->value;
            const bool wasValid = variable->valid;
            const LineError errorBefore = line->error();
            evaluateVariable(*variable);
            if (variable->valid != wasValid || !variable->value.sameRepresentation(before) ||
                line->error() != errorBefore) {
                worked = std::min(worked, k); // the lines below that use it were worked out with the old value
            }
            if (std::u16string name = lowerCaseName(variable->name); followed.count(name) == 0) {
                follow(std::move(name), k);
            }
        } else if (k >= worked) {
            // The calculations around the line, with every line between the stops around it.
            worked = recalculateKeptAround(k, k + 1);
        }
    }
}

bool Tape::setOperator(TapeLine &line, char16_t c)
{
    if (!isOperatorCharacter(c)) {
        return false;
    }
    const std::u16string op(1, c);
    const std::int32_t f = line.firstSignificant();
    if (f < 0) {
        line.setTokenKind(0, TokenKind::Operator);
        line.setTokenText(0, op);
    } else if (line.tokenKind(f) != TokenKind::Operator) {
        line.insertToken(f, TokenKind::Operator, op);
    } else if (line.tokenText(f) == op) {
        return true;
    } else {
        line.setTokenText(f, op);
    }
    line.parse();
    markModified();
    return true;
}

Decimal Tape::resultValue(const Decimal &v) const
{
    Decimal value = m_settings.roundResults ? roundDecimals(v, m_settings.decimals) : v;
    if (value.isZero() && value.isNegative()) {
        value = value.negated();
    }
    return value;
}

void Tape::writeResult(TapeLine &line, const Decimal &v)
{
    const Decimal value = resultValue(v);
    const std::int32_t f = line.firstSignificant();
    if (f < 0 || line.tokenKind(f) != TokenKind::Operator || !isOperatorCharacter(line.operatorChar())) {
        setOperator(line, value.isNegative() ? u'-' : u'+'); // parses the line, which has no value yet
    }
    line.setValue(value);
    const std::u16string text = formatValue(value, m_settings.roundResults, true);
    const SharedText before = line.sharedText();
    const std::int32_t op = line.firstSignificant();
    const std::int32_t next = op >= 0 ? line.nextSignificant(op) : -1;
    if (op >= 0 && next < 0) {
        line.insertToken(op + 1, TokenKind::Whitespace, u" ");
        line.insertToken(op + 2, TokenKind::Number, text, value);
    } else if (next >= 0 && line.tokenKind(next) == TokenKind::Number) {
        line.setTokenText(next, text);
        line.setTokenValue(next, value);
    }
    if (line.text() != before.view()) {
        markModified();
    }
    if (line.type() == LineType::Definition && line.isResultAssignment() && line.variable()) {
        Variable &variable = *line.variable();
        const Decimal previousValue = variable.value;
        const bool wasValid = variable.valid;
        evaluateVariable(variable);
        if (variable.valid != wasValid || !variable.value.sameRepresentation(previousValue)) {
            schedulePropagation(variable);
        }
    } else {
        line.setType(LineType::NumberLine);
    }
}

Decimal Tape::grandTotal() const
{
    return m_totalExact ? m_grandTotal : grandTotalRecounted();
}

Decimal Tape::grandTotalRecounted() const
{
    Decimal sum;
    for (std::int32_t k = 1; k < lineCount(); ++k) {
        const TapeLine &line = *lineAt(k);
        const bool candidate = line.type() == LineType::NumberLine || line.type() == LineType::Definition;
        if (candidate && isDividerAt(k - 1) && !isNumberLineAt(k + 1) && line.error() == LineError::None) {
            sum = sum + line.value();
        }
    }
    return sum;
}

std::u16string Tape::grandTotalText() const
{
    return formatValue(grandTotal(), m_settings.roundResults, false);
}

std::int32_t Tape::currentResultLine() const
{
    const std::int32_t c = m_caretLine;
    if (isNumberLineAt(c) && isResultLine(c)) {
        return c;
    }
    if (isDividerAt(c)) {
        return c + 1 < lineCount() ? c + 1 : -1;
    }
    if (isNumberLineAt(c)) {
        return c;
    }
    for (std::int32_t k = c - 1; k > 0; --k) {
        if (isNumberLineAt(k) || isDividerAt(k - 1)) {
            return k;
        }
    }
    return -1;
}

std::u16string Tape::resultTextAtCaret()
{
    // Only types and values are read, never a text: lines still waiting for a new grouping can wait.
    const PeekScope peek(*this);
    const std::int32_t r = currentResultLine();
    if (r < 0) {
        return {};
    }
    if (isResultLine(r)) {
        return formatValue(lineAt(r)->value(), m_settings.roundResults, false);
    }
    // The lines a dry run of the calculation reads: up from r as far as evaluateBlock looks for its
    // start, down to the calculation's last entry.
    std::int32_t first = r;
    while (first > 0 && (isNumberLineAt(first) || (typeAt(first) == LineType::Definition && isDividerAt(first - 1)))) {
        --first;
    }
    std::int32_t last = r;
    while (last + 1 < lineCount() && isNumberLineAt(last + 1)) {
        ++last;
    }
    Decimal result;
    {
        const LineStateKeeper untouched(*this, first, last);
        evaluateBlock(r, true, &result);
    }
    return formatValue(result, m_settings.roundResults, false);
}

std::u16string Tape::selectionSum(SelectionRange &range)
{
    range.sum.clear();
    if (range.firstLine < 0 || range.lastLine < range.firstLine) {
        return {};
    }
    std::int32_t spanned = range.lastLine - range.firstLine + 1;
    if (range.lastColumn == 0 && range.lastLine > range.firstLine) {
        --spanned;
    }
    if (spanned > 100) {
        return {};
    }
    const LineStateKeeper untouched(*this, range.firstLine, range.lastLine);
    std::vector<EvalToken> chain;
    for (std::int32_t k = range.firstLine; k <= range.lastLine && k < lineCount(); ++k) {
        TapeLine &line = *lineAt(k);
        if (line.type() != LineType::NumberLine && line.type() != LineType::Definition) {
            continue;
        }
        if (isResultLine(k)) {
            return {};
        }
        if (line.percentValueToken() >= 0) {
            if (chain.empty()) {
                return {};
            }
            // A percent line adds the amount the percentage made.
            const char16_t op = line.operatorChar();
            chain.push_back(operatorToken(op == u'-' ? u'+' : op, &line));
            chain.push_back(numberToken(line.value(), &line));
            continue;
        }
        const std::int32_t from = k == range.firstLine ? range.firstColumn : 0;
        const std::int32_t to = k == range.lastLine ? range.lastColumn : line.length();
        for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
            const LineToken &t = line.token(i);
            if (!isSignificant(t.kind) || t.end() <= from || t.start >= to) {
                continue;
            }
            if (chain.empty()) {
                const char16_t op = line.operatorChar();
                if (line.type() != LineType::Definition && op != u'+' && op != u'-') {
                    return {};
                }
            }
            EvalToken e;
            e.kind = t.kind;
            e.value = t.value;
            e.line = &line;
            e.name = line.tokenText(i);
            if (t.kind == TokenKind::Operator) {
                e.op = e.name.front();
            }
            chain.push_back(e);
        }
    }
    if (chain.empty()) {
        return {};
    }
    if (chain.front().kind == TokenKind::Operator && chain.front().op == u'-' && chain.size() > 1) {
        chain[1].value = negate(chain[1].value);
    }
    Decimal result;
    if (!evaluate(chain, m_settings.angleInDegrees, m_settings.decimals, result)) {
        return {};
    }
    range.sum = formatValue(result, m_settings.roundLines || m_settings.roundResults, false);
    return range.sum;
}

} // namespace tallix
