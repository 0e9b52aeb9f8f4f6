// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/tapecalculator.h"

#include "engine/chars.h"

#include <algorithm>
#include <array>

namespace tallix {

namespace {

std::int32_t g_liveCount = 0;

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

void TapeCalculator::relayoutLater()
{
    ++m_layoutPasses;
    const std::int32_t lengthBefore = currentLine() ? currentLine()->length() : 0;
    deferRelayout();
    relayoutLines(m_caretLine, m_caretLine);
    const PeekScope peek(*this);
    const std::int32_t lengthAfter = currentLine() ? currentLine()->length() : 0;
    m_caretOffset = std::clamp(m_caretOffset + lengthAfter - lengthBefore, 0, lengthAfter);
}

void TapeCalculator::swapNumberSeparators(TapeLine &line, char16_t oldDecimal, char16_t oldThousands,
                                          char16_t newDecimal, char16_t newThousands)
{
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        const TokenKind kind = line.tokenKind(i);
        if (kind != TokenKind::Number && kind != TokenKind::PercentHint) {
            continue;
        }
        const std::u16string_view was = line.tokenText(i);
        if (std::none_of(was.begin(), was.end(), [&](char16_t c) { return c == oldDecimal || c == oldThousands; })) {
            continue;
        }
        std::u16string text(was);
        for (char16_t &c : text) {
            if (c == oldDecimal) {
                c = newDecimal;
            } else if (c == oldThousands) {
                c = newThousands;
            }
        }
        line.setTokenText(i, text);
    }
}

void TapeCalculator::replaceSeparators(char16_t newDecimal, char16_t newThousands)
{
    newThousands = mapThousandsSeparator(newThousands);
    const char16_t oldDecimal = m_settings.decimalSeparator;
    const char16_t oldThousands = m_settings.thousandsSeparator;
    for (std::int32_t k = 0; k < lineCount(); ++k) {
        swapNumberSeparators(*lineAt(k), oldDecimal, oldThousands, newDecimal, newThousands);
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
    if (calculating && m_parsedDecimalBecomes != 0) {
        // Each line is read with the separators it was written with and then written with the
        // others, before the next line is read: the lines above a line are always in one form.
        const char16_t decimal = m_settings.decimalSeparator;
        const char16_t thousands = m_settings.thousandsSeparator;
        for (std::int32_t k = 0; k < lineCount(); ++k) {
            TapeLine &line = *lineAt(k);
            line.parse();
            swapNumberSeparators(line, decimal, thousands, m_parsedDecimalBecomes, m_parsedThousandsBecomes);
        }
        m_settings.decimalSeparator = m_parsedDecimalBecomes;
        m_settings.thousandsSeparator = m_parsedThousandsBecomes;
    } else if (calculating) {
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

std::int32_t TapeCalculator::longestWidth()
{
    syncImage();
    return m_image.longestWidth();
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
            // seldom grows: it keeps the room a line of its length needs and no more. A laid-out entry
            // is a space, its operator, and its number right-aligned in feed + decimals + 2 columns.
            std::size_t capacity = 0;
            if (roomForLayout) {
                const auto lead =
                    std::find_if(joined.begin(), joined.end(), [](char16_t c) { return !isWhitespace(c); });
                const auto layout = static_cast<std::size_t>(std::max(0, m_settings.feed + m_settings.decimals + 4));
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

} // namespace tallix
