// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/tapecalculator.h"

#include "engine/chars.h"

#include <algorithm>
#include <array>

namespace tallix {

namespace {

std::int32_t g_liveCount = 0;

bool isBlank(char16_t c)
{
    return c == u'\t' || c == u' ' || c == u'\u00A0';
}

bool isPunctuation(char16_t c)
{
    return !isBlank(c) && !isWordCharacter(c);
}

} // namespace

Decimal &memoryValue()
{
    static Decimal value;
    return value;
}

TapeCalculator::TapeCalculator(char16_t decimalSeparator, char16_t thousandsSeparator, bool angleInDegrees,
                               bool indianGrouping)
    : Tape(decimalSeparator, thousandsSeparator, angleInDegrees, indianGrouping)
{
    ++g_liveCount;
    setChangeTracking(true);
    for (std::int32_t k = 0; k < lineCount(); ++k) {
        m_image.insert(k, lineAt(k)->sharedText());
    }
}

TapeCalculator::~TapeCalculator()
{
    --g_liveCount;
    destroyAllLines();
}

std::int32_t TapeCalculator::liveCount()
{
    return g_liveCount;
}

// ---- Settings ----

void TapeCalculator::restoreDecimals(std::int32_t n)
{
    if (n >= 0) {
        setDecimals(n);
    }
    refreshDividers();
}

void TapeCalculator::setCalculating(bool on)
{
    if (m_settings.calculating == on) {
        return;
    }
    m_settings.calculating = on;
    reformatAll();
}

void TapeCalculator::reformatAll()
{
    ++m_layoutPasses;
    const std::int32_t lengthBefore = currentLine() ? currentLine()->length() : 0;
    reparseAll();
    if (m_settings.calculating) {
        recalculateAll();
        refreshDividers();
    }
    const std::int32_t lengthAfter = currentLine() ? currentLine()->length() : 0;
    m_caretOffset = std::clamp(m_caretOffset + lengthAfter - lengthBefore, 0, lengthAfter);
}

void TapeCalculator::replaceSeparators(char16_t newDecimal, char16_t newThousands)
{
    newThousands = mapThousandsSeparator(newThousands);
    const char16_t oldDecimal = m_settings.decimalSeparator;
    const char16_t oldThousands = m_settings.thousandsSeparator;
    for (std::int32_t k = 0; k < lineCount(); ++k) {
        TapeLine &line = *lineAt(k);
        for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
            const TokenKind kind = line.tokenKind(i);
            if (kind != TokenKind::Number && kind != TokenKind::PercentHint) {
                continue;
            }
            std::u16string text(line.tokenText(i));
            bool changed = false;
            for (char16_t &c : text) {
                if (c == oldDecimal) {
                    c = newDecimal;
                    changed = true;
                } else if (c == oldThousands) {
                    c = newThousands;
                    changed = true;
                }
            }
            if (changed) {
                line.setTokenText(i, text);
            }
        }
    }
    m_settings.decimalSeparator = newDecimal;
    m_settings.thousandsSeparator = newThousands;
}

void TapeCalculator::refreshDividers()
{
    for (std::int32_t k = 0; k < lineCount(); ++k) {
        if (isDividerAt(k)) {
            normalizeDivider(*lineAt(k));
        }
    }
}

void TapeCalculator::reparseAll()
{
    std::array<std::u16string, 11> slotNames;
    for (std::int32_t slot = 1; slot <= 10; ++slot) {
        if (const Variable *v = findVariableBySlot(slot)) {
            slotNames[static_cast<std::size_t>(slot)] = v->name;
        }
    }
    destroyAllVariables();
    const bool calculating = m_settings.calculating;
    m_settings.calculating = false;
    for (std::int32_t k = 0; k < lineCount(); ++k) {
        if (!lineAt(k)->isUncalculatedText()) { // as a file is read: already text
            lineAt(k)->parse();
        }
    }
    m_settings.calculating = calculating;
    if (calculating) {
        for (std::int32_t k = 0; k < lineCount(); ++k) {
            lineAt(k)->parse();
        }
    }
    // Every variable gets a shortcut while there are free ones, in name order; remembered shortcuts win.
    std::array<bool, 11> taken{};
    for (const auto &[key, variable] : variables()) {
        if (variable->shortcutSlot >= 1 && variable->shortcutSlot <= 10) {
            taken[static_cast<std::size_t>(variable->shortcutSlot)] = true;
        }
    }
    std::int32_t free = 1;
    for (const auto &[key, variable] : variables()) {
        while (free <= 10 && taken[static_cast<std::size_t>(free)]) {
            ++free;
        }
        if (free > 10) {
            break;
        }
        if (variable->shortcutSlot == 0) {
            variable->shortcutSlot = free;
            taken[static_cast<std::size_t>(free)] = true;
        }
    }
    for (std::int32_t slot = 1; slot <= 10; ++slot) {
        const std::u16string &name = slotNames[static_cast<std::size_t>(slot)];
        if (name.empty()) {
            continue;
        }
        Variable *named = findVariable(name);
        if (!named) {
            continue;
        }
        if (Variable *holder = findVariableBySlot(slot)) {
            holder->shortcutSlot = 0;
        }
        named->shortcutSlot = slot;
    }
}

// ---- Lines and text ----

bool TapeCalculator::isEmpty() const
{
    return lineCount() == 1 && lineAt(0)->length() == 0;
}

void TapeCalculator::clear(bool keepEmptyLine)
{
    clearSelection();
    destroyAllLines();
    m_caretOffset = 0;
    if (keepEmptyLine) {
        appendLine();
        setCaretLineIndex(0);
    }
}

void TapeCalculator::syncImage()
{
    if (changesRebuildAll()) {
        // The tape was emptied and filled again: the image is built anew, line after line.
        m_image.clear();
        for (std::int32_t k = 0; k < lineCount(); ++k) {
            m_image.append(lineAt(k)->sharedText());
        }
        takeChanges([](const LineChange &) {}, [](TapeLine &) {});
        return;
    }
    takeChanges(
        [this](const LineChange &change) {
            switch (change.kind) {
            case LineChange::Kind::Inserted:
                m_image.insert(change.index, SharedText());
                break;
            case LineChange::Kind::Removed:
                m_image.erase(change.index);
                break;
            case LineChange::Kind::Cleared:
                m_image.clear();
                break;
            }
        },
        [this](TapeLine &line) { m_image.set(line.index(), line.sharedText()); });
}

const TextImage &TapeCalculator::image()
{
    syncImage();
    return m_image;
}

TapeLine *TapeCalculator::longestLine()
{
    syncImage();
    return lineAt(m_image.longestLine());
}

std::int32_t TapeCalculator::longestLength()
{
    syncImage();
    return m_image.longestLength();
}

std::u16string TapeCalculator::text(std::u16string_view separator) const
{
    std::u16string result;
    appendText(result, separator);
    return result;
}

void TapeCalculator::appendText(std::u16string &out, std::u16string_view separator) const
{
    std::size_t size = out.size();
    for (std::int32_t k = 0; k < lineCount(); ++k) {
        size += lineAt(k)->text().size() + separator.size();
    }
    out.reserve(size);
    for (std::int32_t k = 0; k < lineCount(); ++k) {
        if (k > 0) {
            out += separator;
        }
        out += lineAt(k)->text();
    }
}

void TapeCalculator::setText(std::u16string_view text)
{
    if (text.empty() && isEmpty()) {
        return;
    }
    clear(true);
    // Raw, also for a single character: a text that is loaded or restored is never typed.
    input(text, false, true);
    recalculateAll();
    setCaretLineIndex(0);
    m_caretOffset = 0;
}

void TapeCalculator::insertAtCaret(std::u16string_view piece)
{
    TapeLine &line = *currentLine();
    std::u16string text(line.text());
    if (static_cast<std::size_t>(m_caretOffset) > text.size()) {
        text.append(static_cast<std::size_t>(m_caretOffset) - text.size(), u' ');
    }
    text.insert(static_cast<std::size_t>(m_caretOffset), piece);
    line.setText(text);
}

namespace {

// The pieces of a text between its line breaks (CR, LF, CR LF and LF CR), tabs filled with spaces up to
// the next multiple of four of the piece.
template <typename OnPiece> void forEachPiece(std::u16string_view text, OnPiece onPiece)
{
    std::u16string expanded;
    std::size_t i = 0;
    for (;;) {
        std::size_t end = i;
        bool tab = false;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') {
            tab = tab || text[end] == u'\t';
            ++end;
        }
        const std::u16string_view raw = text.substr(i, end - i);
        if (tab) {
            expanded.clear();
            for (char16_t c : raw) {
                if (c == u'\t') {
                    expanded.append(4 - expanded.size() % 4, u' ');
                } else {
                    expanded.push_back(c);
                }
            }
        }
        const bool last = end == text.size();
        onPiece(tab ? std::u16string_view(expanded) : raw, last);
        if (last) {
            return;
        }
        if (end + 1 < text.size() && (text[end + 1] == u'\r' || text[end + 1] == u'\n') && text[end + 1] != text[end]) {
            ++end; // CR LF and LF CR are one break
        }
        i = end + 1;
    }
}

} // namespace

void TapeCalculator::insertRawText(std::u16string_view text)
{
    if (!m_settings.calculating) {
        insertTextLines(text, false);
        return;
    }
    // Room for every line the text will add, at once.
    reserveLines(lineCount() + static_cast<std::int32_t>(std::count(text.begin(), text.end(), u'\n') +
                                                         std::count(text.begin(), text.end(), u'\r')));
    std::u16string pending;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The characters up to the next tab or break go in at once.
        std::size_t run = i;
        while (run < text.size() && text[run] != u'\t' && text[run] != u'\r' && text[run] != u'\n') {
            ++run;
        }
        pending.append(text.substr(i, run - i));
        if (run == text.size()) {
            break;
        }
        i = run;
        const char16_t c = text[i];
        if (c == u'\t') {
            pending.append(4 - pending.size() % 4, u' ');
        } else if (c == u'\r' || c == u'\n') {
            if (i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c) {
                ++i; // CR LF and LF CR are one break
            }
            TapeLine &line = *currentLine();
            const std::size_t cut = std::min(static_cast<std::size_t>(m_caretOffset), line.text().size());
            const std::u16string tail(line.text().substr(cut));
            std::u16string head(line.text().substr(0, cut));
            if (static_cast<std::size_t>(m_caretOffset) > head.size()) {
                head.append(static_cast<std::size_t>(m_caretOffset) - head.size(), u' ');
            }
            line.setText(head.empty() ? pending : head + pending); // a file's lines go in as they are
            pending.clear();
            const std::int32_t next = line.index() + 1;
            TapeLine *created = insertLineWithText(next, tail);
            setCaretLineIndex(created->index());
            m_caretOffset = 0;
        }
    }
    if (!pending.empty()) {
        insertAtCaret(pending);
        m_caretOffset += static_cast<std::int32_t>(pending.size());
    }
}

void TapeCalculator::insertTextLines(std::u16string_view text, bool roomForLayout)
{
    // Text that is not calculated: the lines are only text, so they are made and inserted in one go
    // rather than one at a time (a file of a million lines is read this way before it is calculated).
    TapeLine &line = *currentLine();
    const std::size_t cut = std::min(static_cast<std::size_t>(m_caretOffset), line.text().size());
    std::u16string head(line.text().substr(0, cut));
    if (static_cast<std::size_t>(m_caretOffset) > head.size()) {
        head.append(static_cast<std::size_t>(m_caretOffset) - head.size(), u' ');
    }
    const std::u16string tail(line.text().substr(cut));
    std::vector<std::unique_ptr<TapeLine>> created;
    std::int32_t lastPiece = 0;
    bool first = true;
    std::u16string joined;
    forEachPiece(text, [&](std::u16string_view piece, bool last) {
        if (first && last) {
            // No line break: the piece goes in at the caret.
            if (!piece.empty()) {
                joined = head;
                joined += piece;
                joined += tail;
                line.setText(joined);
                m_caretOffset = static_cast<std::int32_t>(head.size() + piece.size());
            }
            lastPiece = -1;
            return;
        }
        joined.assign(first ? std::u16string_view(head) : std::u16string_view());
        joined += piece;
        if (last) {
            joined += tail;
            lastPiece = static_cast<std::int32_t>(piece.size());
        }
        if (first) {
            line.setText(joined);
        } else {
            // A line that will be calculated and looks like an entry gets room for its layout, which
            // then happens in place. One that already fills the column (a tape we wrote, laid out)
            // seldom grows: it keeps the room a line of its length needs and no more.
            std::size_t capacity = 0;
            if (roomForLayout) {
                const auto lead =
                    std::find_if(joined.begin(), joined.end(), [](char16_t c) { return !isWhitespace(c); });
                const auto layout = static_cast<std::size_t>(std::max(0, m_settings.feed + m_settings.decimals + 6));
                if (lead != joined.end() && (isDigit(*lead) || isOperatorCharacter(*lead)) && joined.size() < layout) {
                    capacity = joined.size() + std::max<std::size_t>(8, layout - joined.size());
                }
            }
            auto made = std::make_unique<TapeLine>(this, joined, capacity);
            if (!last || !joined.empty()) {
                made->setType(LineType::TextLine); // a last line left empty is never parsed
            }
            created.push_back(std::move(made));
        }
        first = false;
    });
    if (lastPiece < 0) {
        return;
    }
    const std::int32_t at = line.index() + 1;
    const auto count = static_cast<std::int32_t>(created.size());
    insertLines(at, std::move(created));
    setCaretLineIndex(at + count - 1);
    m_caretOffset = lastPiece;
}

// ---- Caret and selection ----

void TapeCalculator::setCaret(std::int32_t line, std::int32_t offset, bool createLines)
{
    line = std::max(line, 0);
    if (line < lineCount()) {
        setCaretLineIndex(line);
    } else {
        if (createLines) {
            while (line >= lineCount()) {
                insertLineWithText(lineCount(), u"");
            }
        }
        setCaretLineIndex(lineCount() - 1);
    }
    m_caretOffset = std::clamp(offset, 0, currentLine()->length());
}

void TapeCalculator::moveCaretLeft()
{
    if (m_caretOffset > 0) {
        --m_caretOffset;
    } else if (m_caretLine > 0) {
        setCaretLineIndex(m_caretLine - 1);
        m_caretOffset = currentLine()->length();
    }
}

void TapeCalculator::moveCaretRight()
{
    if (m_caretOffset < currentLine()->length()) {
        ++m_caretOffset;
    } else if (m_caretLine + 1 < lineCount()) {
        setCaretLineIndex(m_caretLine + 1);
        m_caretOffset = 0;
    } else {
        m_caretOffset = currentLine()->length();
    }
}

void TapeCalculator::moveCaretUp(std::int32_t n)
{
    setCaretLineIndex(std::max(0, m_caretLine - n));
    m_caretOffset = std::min(m_caretOffset, currentLine()->length());
}

void TapeCalculator::moveCaretDown(std::int32_t n)
{
    setCaretLineIndex(std::min(lineCount() - 1, m_caretLine + n));
    m_caretOffset = std::min(m_caretOffset, currentLine()->length());
}

void TapeCalculator::moveWordLeft()
{
    if (m_caretOffset == 0) {
        if (m_caretLine > 0) {
            setCaretLineIndex(m_caretLine - 1);
            m_caretOffset = currentLine()->length();
        }
        return;
    }
    const std::u16string_view text = currentLine()->text();
    std::int32_t off = std::min(m_caretOffset, static_cast<std::int32_t>(text.size())) - 1;
    auto at = [&](std::int32_t i) { return text[static_cast<std::size_t>(i)]; };
    if (off >= 0 && isBlank(at(off))) {
        while (off > 0 && isBlank(at(off))) {
            --off;
        }
    }
    if (off > 0 && isWordCharacter(at(off))) {
        while (off > 0 && isWordCharacter(at(off - 1))) {
            --off;
        }
    } else if (off > 0 && !isBlank(at(off))) {
        while (off > 0 && isPunctuation(at(off - 1))) {
            --off;
        }
    }
    m_caretOffset = std::max(off, 0);
}

void TapeCalculator::moveWordRight()
{
    const std::u16string_view text = currentLine()->text();
    const auto length = static_cast<std::int32_t>(text.size());
    if (m_caretOffset >= length) {
        if (m_caretLine + 1 < lineCount()) {
            setCaretLineIndex(m_caretLine + 1);
            m_caretOffset = 0;
        }
        return;
    }
    auto at = [&](std::int32_t i) { return text[static_cast<std::size_t>(i)]; };
    std::int32_t off = m_caretOffset;
    if (isWordCharacter(at(off))) {
        while (off + 1 < length && isWordCharacter(at(off + 1))) {
            ++off;
        }
    } else if (isPunctuation(at(off))) {
        while (off + 1 < length && isPunctuation(at(off + 1))) {
            ++off;
        }
    }
    if (off < length) {
        ++off;
        while (off < length && isBlank(at(off))) {
            ++off;
        }
    }
    m_caretOffset = off;
}

void TapeCalculator::snapCaretToToken()
{
    const TapeLine &line = *currentLine();
    if (line.type() != LineType::NumberLine) {
        return;
    }
    const std::int32_t first = line.firstSignificant();
    if (first < 0) {
        return;
    }
    std::int32_t op = -1;
    std::int32_t number = first;
    if (line.tokenKind(first) == TokenKind::Operator) {
        op = first;
        number = line.nextSignificant(first);
    }
    if (number < 0 || line.tokenKind(number) != TokenKind::Number || line.nextSignificant(number) >= 0 || op < 0) {
        return;
    }
    const std::int32_t a = line.tokenStart(op);
    const std::int32_t b = line.tokenStart(number);
    if (a < m_caretOffset && m_caretOffset < b) {
        m_caretOffset = (m_caretOffset - a < b - m_caretOffset) ? a + 1 : b;
    }
}

bool TapeCalculator::hasSelection() const
{
    return m_anchor.line >= 0 && m_anchor != m_selectionEnd;
}

void TapeCalculator::selectAll()
{
    m_anchor = {0, 0};
    m_selectionEnd = {lineCount() - 1, lineAt(lineCount() - 1)->length()};
}

void TapeCalculator::clearSelection()
{
    m_anchor = {};
    m_selectionEnd = {};
    m_selectedText.clear();
}

void TapeCalculator::setSelection(TapePosition anchor, TapePosition end)
{
    m_anchor = anchor;
    m_selectionEnd = end;
}

void TapeCalculator::validateSelection()
{
    if (m_anchor.line < 0) {
        return;
    }
    // A line laid out anew may have become shorter than a selection end on it.
    for (TapePosition *p : {&m_anchor, &m_selectionEnd}) {
        if (p->line < 0 || p->line >= lineCount()) {
            clearSelection();
            return;
        }
        p->offset = std::clamp(p->offset, 0, lineAt(p->line)->length());
    }
}

SelectionRange TapeCalculator::selectionRange() const
{
    SelectionRange range;
    if (!hasSelection()) {
        return range;
    }
    TapePosition first = m_anchor;
    TapePosition last = m_selectionEnd;
    if (last.line < first.line || (last.line == first.line && last.offset < first.offset)) {
        std::swap(first, last);
    }
    range.firstLine = first.line;
    range.firstColumn = first.offset;
    range.lastLine = last.line;
    range.lastColumn = last.offset;
    return range;
}

std::u16string TapeCalculator::selectionResult()
{
    m_selectionRange = selectionRange();
    return selectionSum(m_selectionRange);
}

bool TapeCalculator::selectTokenAtCaret()
{
    const TapeLine &line = *currentLine();
    std::int32_t offset = m_caretOffset;
    if (offset > 0 && offset >= line.length()) {
        --offset;
    }
    std::int32_t i = line.tokenAt(offset);
    if (i < 0) {
        return true;
    }
    if (line.tokenKind(i) == TokenKind::Whitespace) {
        const LineToken &t = line.token(i);
        if (offset - t.start > t.length / 2 && i + 1 < line.tokenCount()) {
            ++i;
        } else if (i > 0) {
            --i;
        }
    }
    const LineToken &t = line.token(i);
    m_anchor = {m_caretLine, t.start};
    m_selectionEnd = {m_caretLine, t.end()};
    m_caretOffset = t.end();
    return true;
}

std::u16string TapeCalculator::selectedText(std::u16string_view separator) const
{
    m_selectedText.clear();
    if (!hasSelection()) {
        return {};
    }
    const SelectionRange r = selectionRange();
    auto clampOffset = [](const TapeLine &line, std::int32_t offset) {
        return static_cast<std::size_t>(std::clamp(offset, 0, line.length()));
    };
    std::u16string result;
    for (std::int32_t k = r.firstLine; k <= r.lastLine && k < lineCount(); ++k) {
        const TapeLine &line = *lineAt(k);
        const std::size_t from = k == r.firstLine ? clampOffset(line, r.firstColumn) : 0;
        const std::size_t to = k == r.lastLine ? clampOffset(line, r.lastColumn) : line.text().size();
        if (k > r.firstLine) {
            result += separator;
        }
        if (to > from) {
            result += line.text().substr(from, to - from);
        }
    }
    m_selectedText = result;
    return result;
}

// ---- Protection ----

std::int32_t TapeCalculator::protectedWidth(std::int32_t index) const
{
    const TapeLine *line = lineAt(index);
    if (!line) {
        return 0;
    }
    if (line->type() == LineType::Divider) {
        return m_settings.feed + m_settings.decimals + 4;
    }
    const std::int32_t first = line->firstSignificant();
    if (first < 0) {
        return 0;
    }
    std::int32_t width = line->token(first).length;
    std::int32_t next = first + 1;
    if (next < line->tokenCount() && line->tokenKind(next) == TokenKind::Whitespace) {
        width += line->token(next).length;
        ++next;
    }
    if (next < line->tokenCount() && line->tokenKind(next) == TokenKind::Number) {
        width += line->token(next).length;
    }
    return width + 1;
}

bool TapeCalculator::isProtected(std::int32_t index, std::int32_t offset) const
{
    const TapeLine *line = lineAt(index);
    if (!line || offset < 0) {
        return false;
    }
    if (line->type() != LineType::Divider && !isResultLine(index)) {
        return false;
    }
    return offset <= protectedWidth(index);
}

bool TapeCalculator::belongsToCalculation(std::int32_t index) const
{
    if (!lineAt(index)) {
        return false;
    }
    std::int32_t k = isResultLine(index) ? index + 1 : index;
    while (isNumberLineAt(k)) {
        ++k;
    }
    return isDividerAt(k);
}

} // namespace tallix

namespace tallix {

// ---- Files ----

bool TapeCalculator::load(const std::string &path)
{
    const TapeSettings before = m_settings;
    std::u16string text;
    if (!m_file.read(path, text)) {
        return false;
    }
    return loadText(std::move(text), before);
}

bool TapeCalculator::loadBytes(std::string_view bytes, const std::string &name)
{
    const TapeSettings before = m_settings;
    std::u16string text;
    if (!m_file.decode(bytes, name, text)) {
        return false;
    }
    return loadText(std::move(text), before);
}

bool TapeCalculator::loadText(std::u16string text, const TapeSettings &before)
{
    const std::int32_t decimals = before.decimals;
    const char16_t decimalSeparator = before.decimalSeparator;
    const char16_t thousandsSeparator = before.thousandsSeparator;
    const auto &header = m_file.header();
    const auto cfgver = header.find(u"CFGVER");
    if (m_file.kind() == FileKind::Native && cfgver != header.end() && TapeFile::integerValue(cfgver->second) >= 2) {
        const std::string version = std::to_string(TapeFile::integerValue(cfgver->second));
        const std::string path = m_file.path();
        m_file.reset(); // written by a newer version
        return m_file.setError(FileError::NewerVersion, path + " was written by a newer version of Tallix (format " +
                                                            version + "); this version reads format 1");
    }
    clear(true);
    m_undo.clearAll();
    if (header.count(u"TXTMODE") == 0) {
        calculateForKind();
    }
    const bool convert = m_settings.decimalSeparator != decimalSeparator ||
                         m_settings.thousandsSeparator != thousandsSeparator || m_settings.decimals != decimals;
    if (m_settings.calculating && !convert) {
        // Every line is parsed and calculated once, below; until then the lines are text.
        m_settings.calculating = false;
        insertTextLines(text, true);
        m_settings.calculating = true;
    } else if (m_settings.calculating) {
        insertRawText(text); // parsed, so that its numbers can be converted below
    } else {
        input(text, false, true);
    }
    if (m_settings.calculating) {
        if (m_settings.decimalSeparator != decimalSeparator || m_settings.thousandsSeparator != thousandsSeparator) {
            replaceSeparators(decimalSeparator, thousandsSeparator);
        }
        if (m_settings.decimals != decimals) {
            restoreDecimals(decimals);
        }
        reformatAll();
        applyVariableInfo();
    }
    if (header.count(u"CARETLINE") != 0 && header.count(u"CARETLINEOFFSET") != 0) {
        // Whatever the file says, the caret stays inside the document.
        setCaret(std::max(0, TapeFile::integerValue(header.at(u"CARETLINE"))),
                 std::max(0, TapeFile::integerValue(header.at(u"CARETLINEOFFSET"))), false);
    } else {
        setCaret(0, 0, false);
    }
    setModified(false);
    return true;
}

void TapeCalculator::calculateForKind()
{
    // Plain text is edited as text, every other kind calculates; the mode follows, so that the text
    // editor mode and calculating never disagree.
    // (Only the mode is switched: a typed line is not laid out, so the text stays what was saved.)
    const bool plain = m_file.kind() == FileKind::PlainText;
    if (plain) {
        m_settings.textMode = TextMode::TextEditor;
    } else if (m_settings.textMode == TextMode::TextEditor) {
        m_settings.textMode = TextMode::Calculator;
    }
    setCalculating(!plain);
}

void TapeCalculator::applyVariableInfo()
{
    // "Items(1,+)Price(2,+)": name, '(', shortcut slot, ',', operator text, ')'.
    const auto entry = m_file.header().find(u"VARINFO");
    if (entry == m_file.header().end()) {
        return;
    }
    const std::u16string &info = entry->second;
    std::size_t pos = 0;
    while (pos < info.size()) {
        const auto open = info.find(u'(', pos);
        if (open == std::u16string::npos) {
            break;
        }
        const auto close = info.find(u')', open);
        const std::u16string name = info.substr(pos, open - pos);
        const std::u16string values =
            info.substr(open + 1, (close == std::u16string::npos ? info.size() : close) - open - 1);
        const auto comma = values.find(u',');
        if (Variable *variable = findVariable(name)) {
            const std::int32_t slot = TapeFile::integerValue(values.substr(0, comma));
            variable->shortcutSlot = slot >= 0 && slot <= 10 ? slot : 0;
            if (comma != std::u16string::npos) {
                variable->setOperatorText(std::u16string_view(values).substr(comma + 1));
            }
        }
        if (close == std::u16string::npos) {
            break;
        }
        pos = close + 1;
    }
}

bool TapeCalculator::save(std::u16string_view uuid, const std::string &path, bool replaceLossy)
{
    const FileKind before = m_file.kind();
    const FileKind after = TapeFile::kindForPath(path);
    // A text saved as a kind that is calculated is calculated from now on, so its file must hold the
    // laid-out tape and say that it is calculated; written as it stands, it would open as raw text in
    // the text editor mode. Should the save fail, the document goes back to what it was.
    const bool startsCalculating = after != before && after != FileKind::PlainText && !m_settings.calculating;
    std::u16string textBefore;
    const TextMode modeBefore = m_settings.textMode;
    const TapePosition caretBefore = caret();
    const bool modifiedBefore = isModified();
    if (startsCalculating) {
        textBefore = text(u"\n");
        if (m_settings.textMode == TextMode::TextEditor) {
            m_settings.textMode = TextMode::Calculator;
        }
        // Every line is laid out, the caret's too, as the file will show it when it is opened.
        const bool reformatCaret = reformatCaretLine();
        setReformatCaretLine(true);
        setCalculating(true);
        setReformatCaretLine(reformatCaret);
    }
    if (!m_file.saveAs(uuid, path, replaceLossy)) {
        if (startsCalculating) {
            m_settings.textMode = modeBefore;
            setCalculating(false);
            setText(textBefore);
            setCaret(caretBefore.line, caretBefore.offset);
            setModified(modifiedBefore);
        }
        return false;
    }
    if (m_file.kind() != before) {
        calculateForKind();
    }
    return true;
}

} // namespace tallix
