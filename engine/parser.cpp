// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Cutting a line into tokens and giving it its type, error and values.
#include "engine/chars.h"
#include "engine/evaluator.h"
#include "engine/mathfunctions.h"
#include "engine/tape.h"
#include "engine/tapeline.h"
#include "engine/variable.h"

namespace tallix {

namespace {

const TapeSettings &defaultSettings()
{
    static const TapeSettings settings;
    return settings;
}

char16_t spaceForNoBreak(char16_t c)
{
    return c == u'\u00A0' ? u' ' : c;
}

} // namespace

const TapeSettings &settingsOf(const TapeLine &line)
{
    return line.owner() ? line.owner()->settings() : defaultSettings();
}

/// Builds a line's tokens from its text. Normalisations (no-break spaces in whitespace, the first dash
/// of a divider, '=' dividers, the defined spelling of variable names) are written into the text too.
class LineParser
{
public:
    explicit LineParser(TapeLine &line)
        : m_line(line), m_settings(settingsOf(line)), m_out(scratchText()), m_tokens(scratchTokens())
    {
        m_out.clear();
        m_tokens.clear();
    }
    ~LineParser()
    {
        // A huge line leaves no huge buffers behind.
        if (m_tokens.capacity() > KeptTokens) {
            std::vector<LineToken>().swap(m_tokens);
        }
        if (m_out.capacity() > KeptTokens * 4) {
            std::u16string().swap(m_out);
        }
    }
    LineParser(const LineParser &) = delete;
    LineParser &operator=(const LineParser &) = delete;

    void tokenise();

private:
    bool tokeniseEntry();
    void startToken()
    {
        LineToken t;
        t.start = static_cast<std::int32_t>(m_out.size());
        m_tokens.push_back(t);
    }
    LineToken &current() { return m_tokens.back(); }
    void append(char16_t c)
    {
        m_out.push_back(c);
        ++current().length;
    }
    std::u16string_view textOf(const LineToken &t) const
    {
        return std::u16string_view(m_out).substr(static_cast<std::size_t>(t.start), static_cast<std::size_t>(t.length));
    }
    bool isSeparator(char16_t c) const
    {
        return c == m_settings.decimalSeparator || c == m_settings.thousandsSeparator;
    }
    void finishToken()
    {
        LineToken &t = current();
        if (t.kind == TokenKind::Number) {
            t.value = parseNumberText(textOf(t), m_settings.decimalSeparator);
            if (m_settings.roundLines) {
                t.value = roundDecimals(t.value, m_settings.decimals);
            }
        }
        startToken();
    }
    void scan(std::size_t k);
    void resolveVariables(bool divider, std::int32_t dividerDash);
    void classify();
    void mergeUnaryMinus(std::int32_t &equals);
    // More tokens than a line may have are finished (the last one is still open).
    bool full() const { return m_tokens.size() > static_cast<std::size_t>(TapeLine::MaxTokens) + 1; }

    static constexpr std::size_t KeptTokens = 1 << 16;

    // Lines are built in buffers kept for the next parse and then copied into the line, which reuses
    // its own storage when it is large enough: parsing a tape allocates little, and lines stay tight.
    static std::u16string &scratchText()
    {
        static thread_local std::u16string text;
        return text;
    }
    static std::vector<LineToken> &scratchTokens()
    {
        static thread_local std::vector<LineToken> tokens;
        return tokens;
    }

    TapeLine &m_line;
    const TapeSettings &m_settings;
    std::u16string &m_out;
    std::vector<LineToken> &m_tokens;
};

bool LineParser::tokeniseEntry()
{
    // The common entry, "[operator] number [words of a comment]" with spaces and tabs between, is cut
    // straight into the tokens the scan, the variable lookup and the classification below would give
    // it. Anything else (a second operator, a percent sign, a no-break space, a comment word naming a
    // variable above, ...) goes the general way.
    const std::u16string_view src = m_line.m_text.view();
    const std::size_t n = src.size();
    std::size_t k = 0;
    auto push = [&](TokenKind kind, std::size_t from, const Decimal &value) {
        LineToken t;
        t.kind = kind;
        t.start = static_cast<std::int32_t>(from);
        t.length = static_cast<std::int32_t>(k - from);
        t.value = value;
        m_tokens.push_back(t);
    };
    auto blanks = [&] {
        const std::size_t from = k;
        while (k < n && (src[k] == u' ' || src[k] == u'\t')) {
            ++k;
        }
        if (k > from) {
            push(TokenKind::Whitespace, from, Decimal());
        }
        return k > from;
    };
    blanks();
    if (k < n && isOperatorCharacter(src[k])) {
        ++k;
        push(TokenKind::Operator, k - 1, Decimal());
        blanks();
    }
    const std::size_t number = k;
    while (k < n && (isDigit(src[k]) || isSeparator(src[k]))) {
        ++k;
    }
    if (k == number) {
        return false;
    }
    Decimal value = parseNumberText(src.substr(number, k - number), m_settings.decimalSeparator);
    if (m_settings.roundLines) {
        value = roundDecimals(value, m_settings.decimals);
    }
    push(TokenKind::Number, number, value);
    bool firstWord = true;
    while (k < n) {
        if (blanks()) {
            continue;
        }
        const std::size_t word = k;
        if (!isLetter(src[k])) {
            return false;
        }
        while (k < n && isWordCharacter(src[k])) {
            ++k;
        }
        if (k < n && src[k] != u' ' && src[k] != u'\t') {
            return false;
        }
        if (firstWord && m_line.owner()) {
            // A comment's first word that names a variable defined above is read as a reference.
            const Variable *variable = m_line.owner()->findVariable(src.substr(word, k - word));
            if (variable && variable->definingLine && variable->definingLine->index() >= 0 &&
                variable->definingLine->index() < m_line.index()) {
                return false;
            }
        }
        firstWord = false;
        push(TokenKind::Text, word, Decimal());
    }
    return true;
}

void LineParser::tokenise()
{
    if (tokeniseEntry()) {
        m_line.m_tokens.assign(m_tokens);
        m_line.tokensChanged();
        m_line.m_type = LineType::NumberLine;
        return;
    }
    m_tokens.clear();
    const std::u16string_view src = m_line.m_text.view();
    const std::size_t n = src.size();
    startToken();

    std::size_t i = 0;
    while (i < n && isWhitespace(src[i])) {
        ++i;
    }
    bool divider = false;
    std::int32_t dividerDash = -1;
    std::size_t k = 0;
    if (n - i >= 4 && (src.compare(i, 4, u"----") == 0 || src.compare(i, 4, u"====") == 0)) {
        divider = true;
        m_line.m_type = LineType::Divider;
        // Leading whitespace becomes spaces; at column 0 the first dash gives way to the space.
        current().kind = TokenKind::Whitespace;
        const std::size_t spaces = i > 0 ? i : 1;
        for (std::size_t s = 0; s < spaces; ++s) {
            append(u' ');
        }
        k = spaces;
        startToken();
        current().kind = TokenKind::Text;
        dividerDash = static_cast<std::int32_t>(m_tokens.size()) - 1;
        while (k < n && (src[k] == u'-' || src[k] == u'=')) {
            append(u'-');
            ++k;
        }
        if (k < n && isWhitespace(src[k])) {
            startToken();
            current().kind = TokenKind::Whitespace;
            while (k < n && isWhitespace(src[k])) {
                append(spaceForNoBreak(src[k]));
                ++k;
            }
        }
    }
    scan(k);

    if (current().kind == TokenKind::None) {
        m_tokens.pop_back();
    }
    if (m_tokens.size() > static_cast<std::size_t>(TapeLine::MaxTokens)) {
        // Kept as the user wrote it, one text token: a line of millions of parts is not calculated.
        m_line.resetTokens();
        m_line.m_type = LineType::Plain;
        m_line.m_error = LineError::LineTooLong;
        return;
    }
    if (m_tokens.empty()) {
        startToken();
        current().kind = TokenKind::Text;
    }
    if (m_line.m_text.view() != std::u16string_view(m_out)) {
        m_line.m_text.assign(m_out);
        m_line.textChanged();
    }
    m_line.m_tokens.assign(m_tokens);
    m_line.tokensChanged();
    resolveVariables(divider, dividerDash);
    if (!divider) {
        classify();
    } else if (m_line.m_error == LineError::UnknownFunction) {
        m_line.m_error = LineError::None;
    }
}

void LineParser::scan(std::size_t k)
{
    const std::u16string_view src = m_line.m_text.view();
    const std::size_t n = src.size();
    bool equalsSeen = false;
    bool percentSeen = false;
    bool functionSeen = false;
    std::vector<std::size_t> words; // the Text tokens so far, nearest last
    auto textRun = [&](char16_t c) {
        current().kind = TokenKind::Text;
        append(c);
        ++k;
        while (k < n && !isWhitespace(src[k])) {
            append(src[k++]);
        }
    };
    while (k < n && !full()) {
        const char16_t c = src[k];
        if (isWhitespace(c)) {
            current().kind = TokenKind::Whitespace;
            while (k < n && isWhitespace(src[k])) {
                append(spaceForNoBreak(src[k++]));
            }
        } else if (isDigit(c) || isSeparator(c)) {
            current().kind = TokenKind::Number;
            while (k < n && (isDigit(src[k]) || isSeparator(src[k]))) {
                append(src[k++]);
            }
        } else if (isLetter(c)) {
            current().kind = TokenKind::Text;
            append(c);
            ++k;
            while (k < n && isWordCharacter(src[k])) {
                append(src[k++]);
            }
        } else if (c == u'=' && !equalsSeen) {
            equalsSeen = true;
            current().kind = TokenKind::Equals;
            append(c);
            ++k;
        } else if (isOperatorCharacter(c)) {
            current().kind = TokenKind::Operator;
            append(c);
            ++k;
        } else if (c == u'(' && equalsSeen) {
            // The word before a bracket names a function, or the definition is in trouble.
            if (!words.empty()) {
                LineToken &word = m_tokens[words.back()];
                if (EngineTables::findFunction(textOf(word))) {
                    word.kind = TokenKind::FunctionName;
                    functionSeen = true;
                    words.pop_back();
                } else {
                    m_line.m_error = LineError::UnknownFunction;
                }
            }
            current().kind = TokenKind::OpenBracket;
            append(c);
            ++k;
        } else if (c == u';' && functionSeen) {
            current().kind = TokenKind::ArgumentSeparator;
            append(c);
            ++k;
        } else if (c == u')') {
            current().kind = TokenKind::CloseBracket;
            append(c);
            ++k;
        } else if (c == u'%' && !percentSeen) {
            percentSeen = true;
            current().kind = TokenKind::PercentSign;
            append(c);
            ++k;
            if (k + 1 < n && isWhitespace(src[k]) && src[k + 1] == u'|') {
                finishToken();
                current().kind = TokenKind::PercentHint;
                while (k < n && (isWhitespace(src[k]) || src[k] == u'|')) {
                    append(spaceForNoBreak(src[k++]));
                }
                while (k < n && (isDigit(src[k]) || isOperatorCharacter(src[k]) || isSeparator(src[k]) ||
                                 src[k] == u'\u221E' || src[k] == u'?')) {
                    append(src[k++]);
                }
                if (k < n && isWhitespace(src[k])) {
                    append(spaceForNoBreak(src[k++]));
                }
            }
            if (k < n) {
                finishToken();
                current().kind = TokenKind::Text;
                while (k < n) {
                    append(src[k++]);
                }
            }
        } else if (c == u'?') {
            current().kind = TokenKind::Number;
            append(c);
            ++k;
        } else {
            textRun(c);
        }
        if (current().kind == TokenKind::Text) {
            words.push_back(m_tokens.size() - 1);
        }
        finishToken();
    }
}

void LineParser::resolveVariables(bool divider, std::int32_t dividerDash)
{
    TapeLine &line = m_line;
    const std::int32_t count = line.tokenCount();
    auto restIsText = [&](std::int32_t from) {
        for (std::int32_t j = from; j < count; ++j) {
            if (line.tokenKind(j) != TokenKind::Whitespace) {
                line.setTokenKind(j, TokenKind::Text);
            }
        }
    };
    if (divider) {
        restIsText(dividerDash);
        return;
    }
    bool hasEquals = false;
    for (std::int32_t j = 0; j < count && !hasEquals; ++j) {
        hasEquals = line.tokenKind(j) == TokenKind::Equals;
    }
    Tape *tape = line.owner();
    for (std::int32_t j = 0; j < count; ++j) {
        if (line.tokenKind(j) != TokenKind::Text) {
            continue;
        }
        const Variable *variable = tape ? tape->findVariable(line.tokenText(j)) : nullptr;
        if (variable && variable->definingLine && variable->definingLine->index() >= 0 &&
            variable->definingLine->index() < line.index()) {
            line.setTokenKind(j, TokenKind::VariableRef);
            line.setTokenValue(j, variable->valid ? variable->value : Decimal());
            if (line.tokenText(j) != variable->name && !tape->keepText()) {
                line.setTokenText(j, variable->name);
                line.m_namesChanged = true;
            }
        } else if (!hasEquals) {
            restIsText(j); // the first word that is not a variable starts the comment
            return;
        }
    }
}

void LineParser::mergeUnaryMinus(std::int32_t &equals)
{
    // Unary minus merges into the number or variable it stands before: after an operator, an opening
    // bracket or '='. The tokens are copied once, so that a line of many merges stays linear.
    TapeLine &line = m_line;
    const std::int32_t count = line.tokenCount();
    auto kindAt = [&](std::int32_t j) { return line.tokenKind(j); };
    bool candidate = false; // a '-' right before a number or variable; most lines have none
    for (std::int32_t j = 0; j + 1 < count && !candidate; ++j) {
        candidate = kindAt(j) == TokenKind::Operator &&
                    (kindAt(j + 1) == TokenKind::Number || kindAt(j + 1) == TokenKind::VariableRef) &&
                    line.tokenText(j) == u"-";
    }
    if (!candidate) {
        return;
    }
    std::vector<LineToken> &merged = m_tokens;
    merged.clear();
    bool any = false;
    const std::int32_t equalsAt = equals;
    TokenKind before = TokenKind::None; // the last significant kind written
    for (std::int32_t j = 0; j < count; ++j) {
        const TokenKind kind = kindAt(j);
        const bool unary =
            kind == TokenKind::Operator && j + 1 < count && line.tokenText(j) == u"-" &&
            (kindAt(j + 1) == TokenKind::Number || kindAt(j + 1) == TokenKind::VariableRef) &&
            (before == TokenKind::Operator || before == TokenKind::OpenBracket || before == TokenKind::Equals);
        if (!unary) {
            merged.push_back(line.token(j));
            if (kind != TokenKind::Whitespace) {
                before = kind;
            }
            continue;
        }
        // The operand takes the minus into its text (it stands right before it) and its value.
        LineToken operand = line.token(j + 1);
        operand.value = operand.value.isNaN() ? operand.value : operand.value.negated();
        operand.start -= 1;
        operand.length += 1;
        merged.push_back(operand);
        before = operand.kind;
        if (equalsAt > j) {
            --equals;
        }
        any = true;
        ++j;
    }
    if (any) {
        line.m_tokens.assign(merged);
        line.tokensChanged();
    }
}

void LineParser::classify()
{
    TapeLine &line = m_line;
    auto count = [&] { return line.tokenCount(); };
    auto kindAt = [&](std::int32_t j) { return line.tokenKind(j); };

    std::int32_t equals = -1;
    for (std::int32_t j = 0; j < count(); ++j) {
        if (kindAt(j) == TokenKind::Equals) {
            equals = j;
            break;
        }
    }

    // After '=' the expression ends at the first word that is neither a variable nor a function.
    if (equals >= 0) {
        for (std::int32_t j = equals + 1; j < count(); ++j) {
            const TokenKind k = kindAt(j);
            if (k == TokenKind::None || k == TokenKind::PercentHint || k == TokenKind::Text ||
                k == TokenKind::LineBreak || k == TokenKind::Error) {
                for (; j < count(); ++j) {
                    line.setTokenKind(j, TokenKind::Text);
                }
                break;
            }
        }
    }

    mergeUnaryMinus(equals);

    // Percent: the number or variable directly before the '%' is the percent value.
    for (std::int32_t j = 0; j < count(); ++j) {
        if (kindAt(j) != TokenKind::PercentSign) {
            continue;
        }
        const bool valueBefore =
            j > 0 && (kindAt(j - 1) == TokenKind::Number || kindAt(j - 1) == TokenKind::VariableRef);
        if (valueBefore && line.nextSignificant(j) < 0) {
            line.m_percentValueToken = j - 1;
        } else {
            line.setTokenKind(j, TokenKind::Text);
            const std::int32_t p = line.previousSignificant(j);
            if (p >= 0 && kindAt(p) == TokenKind::Operator) {
                line.m_error = LineError::PercentAfterOperator;
            }
        }
        break;
    }

    // Two operators in a row at the start of a line (a lone trailing '-' is a sign still being typed).
    const std::int32_t first = line.firstSignificant();
    for (std::int32_t j = first; j >= 0 && j < count(); ++j) {
        const TokenKind k = kindAt(j);
        if (k != TokenKind::Operator && k != TokenKind::Whitespace) {
            break;
        }
        if (k != TokenKind::Operator) {
            continue;
        }
        const std::int32_t p = line.previousSignificant(j);
        if (p >= 0 && kindAt(p) == TokenKind::Operator && !(line.tokenText(j) == u"-" && j == count() - 1)) {
            line.m_error = LineError::TooManyOperators;
            line.m_percentValueToken = -1;
            return;
        }
    }

    if (equals >= 0) {
        line.m_type = LineType::Definition;
        auto isNameKind = [&](std::int32_t j) {
            const TokenKind k = kindAt(j);
            return k == TokenKind::VariableRef || k == TokenKind::VariableName || k == TokenKind::Text;
        };
        std::int32_t name = -1;
        for (std::int32_t j = equals - 1; j >= 0; --j) {
            if (isNameKind(j)) {
                name = j;
                break;
            }
        }
        std::int32_t expression = line.nextSignificant(equals);
        bool resultForm = false;
        if (name < 0 || expression < 0) {
            // "+ 141,06 = Balance": the name stands right of the '=' and the value left of it.
            resultForm = true;
            name = -1;
            for (std::int32_t j = equals + 1; j < count(); ++j) {
                if (isNameKind(j)) {
                    name = j;
                    break;
                }
            }
            expression = line.firstSignificant();
            if (expression > equals) {
                expression = -1;
            }
        }
        const bool bothFound = name >= 0 && expression >= 0;
        const bool outsideSum = bothFound && resultForm && !line.followsDivider();
        if (bothFound && !outsideSum && isValidVariableName(line.tokenText(name))) {
            line.setTokenKind(name, TokenKind::VariableName);
            if (!line.m_variable) {
                line.setVariable(std::make_unique<Variable>());
            }
            Variable &variable = *line.m_variable;
            variable.previousName.assign(variable.name);
            variable.name = std::u16string(line.tokenText(name));
            variable.definingLine = &line;
            line.m_definitionAction = 1;
            line.m_percentValueToken = -1;
            return;
        }
        line.m_definitionAction = 2;
        line.m_percentValueToken = -1;
        if (outsideSum) {
            line.m_error = LineError::ResultDefinitionOutsideSum;
        } else if (name >= 0 && !isValidVariableName(line.tokenText(name))) {
            line.m_error = LineError::InvalidVariableName;
        } else if (expression < 0) {
            line.m_error = LineError::VariableValueUndefined;
        } else {
            line.m_error = LineError::InvalidVariableName;
        }
        return;
    }

    // No '=': an entry when it holds a value and nothing but whitespace stands before it.
    if (line.m_error == LineError::UnknownFunction) {
        line.m_error = LineError::None;
    }
    if (first < 0) {
        return;
    }
    const std::int32_t second = line.nextSignificant(first);
    bool numberLine = false;
    if (second < 0) {
        numberLine = kindAt(first) == TokenKind::Number || kindAt(first) == TokenKind::VariableRef;
    } else {
        numberLine = true;
        for (std::int32_t j = 0; j < first; ++j) {
            if (kindAt(j) == TokenKind::Text || kindAt(j) == TokenKind::None) {
                numberLine = false;
            }
        }
    }
    if (!numberLine) {
        return;
    }
    line.m_type = LineType::NumberLine;
    // Only one value counts; whatever follows it (but its percent sign and hint) is a comment.
    const std::int32_t value = kindAt(first) == TokenKind::Operator ? second : first;
    std::int32_t j = value + 1;
    if (j < count() && kindAt(j) == TokenKind::PercentSign) {
        ++j;
        if (j < count() && kindAt(j) == TokenKind::PercentHint) {
            ++j;
        }
    }
    for (; j < count(); ++j) {
        if (kindAt(j) != TokenKind::Whitespace) {
            line.setTokenKind(j, TokenKind::Text);
            if (line.m_percentValueToken == j) {
                line.m_percentValueToken = -1;
            }
        }
    }
}

void TapeLine::parse()
{
    parseLine();
    if (m_owner && m_index >= 0) {
        m_owner->recountAround(m_index);
        m_owner->indexReferences(*this);
    }
}

void TapeLine::parseLine()
{
    m_laidOut = 0;
    const TapeSettings &settings = settingsOf(*this);
    if (!settings.calculating) {
        resetTokens();
        m_type = LineType::TextLine;
        m_error = LineError::None;
        return;
    }
    const LineType oldType = m_type;
    const LineError oldError = m_error;
    m_type = LineType::Plain;
    m_error = LineError::None;
    m_percentValueToken = -1;
    m_namesChanged = false;
    m_definitionAction = 0;
    // A line that is no entry keeps no value, as a line read afresh: nothing left from what it was.
    const auto clearValue = [this] {
        if (!m_value.sameRepresentation(Decimal())) {
            setValue(Decimal());
        }
    };

    if (m_text.empty()) {
        resetTokens();
        clearValue();
        if (oldType == LineType::NumberLine || oldType == LineType::Divider) {
            if (m_owner) {
                m_owner->recalculateBelow(m_index);
            }
        }
        if (m_variable) {
            removeOwnVariable();
        }
        return;
    }

    LineParser(*this).tokenise();
    if (m_owner && m_index >= 0) {
        m_owner->indexReferences(*this); // before its definition is registered, which may rename what it uses
    }
    // A line that is no longer a definition gives up the variable it defined.
    if (m_type != LineType::Definition && m_variable) {
        m_definitionAction = 2;
    }

    const std::int8_t action = m_definitionAction;
    m_definitionAction = 0;
    if (action == 1 && m_variable) {
        if (m_owner) {
            m_owner->registerVariable(*m_variable);
        } else {
            evaluateDefinition(*this, *m_variable);
        }
    } else if (action == 2) {
        removeOwnVariable();
    }

    if (m_type == LineType::NumberLine) {
        evaluateLineValue(*this);
    } else {
        clearValue();
        if ((oldType == LineType::NumberLine || oldType == LineType::Divider) && m_type != LineType::Definition &&
            m_owner) {
            m_owner->recalculateBelow(m_index);
        }
    }
    if (m_type == LineType::Definition && m_owner && followsDivider() && oldError != LineError::None &&
        m_error == LineError::None && m_owner->isNumberLineAt(m_index + 1)) {
        m_owner->recalculateFrom(m_index);
    }
}

} // namespace tallix
