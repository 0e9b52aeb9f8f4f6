// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Drawing the tape: paper or plain background, the gutter or the scratchpad's watermark, and for each
// visible line its selection, sum-block frame, copy icon or item number, tokens and error mark.
#include "engine/cellwidth.h"
#include "platform/textconvert.h"
#include "session/config.h"
#include "session/tallixdoc.h"
#include "view/copyicons.h"
#include "view/tallixview.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace tallix {

namespace {

// A row of at least five dashes is a divider's rule.
bool isRule(std::u16string_view text)
{
    return text.size() >= 5 && text.substr(0, 5) == u"-----";
}

// The parts of `a` that `b` does not cover (at most two).
struct Parts {
    std::array<std::pair<int, int>, 2> part;
    std::size_t count = 0;
};

Parts uncovered(int aLeft, int aRight, bool bValid, int bLeft, int bRight)
{
    Parts parts;
    if (!bValid || bRight <= aLeft || bLeft >= aRight) {
        parts.part[parts.count++] = {aLeft, aRight};
        return parts;
    }
    if (aLeft < bLeft) {
        parts.part[parts.count++] = {aLeft, bLeft};
    }
    if (aRight > bRight) {
        parts.part[parts.count++] = {bRight, aRight};
    }
    return parts;
}

} // namespace

// Applies a font and a colour only when they differ from the ones in use.
class CTallixView::PenState
{
public:
    explicit PenState(QPainter &painter) : m_painter(painter) {}
    void apply(const TokenStyle &style, const CTallixFonts &fonts)
    {
        if (!m_valid || style.font != m_style.font) {
            m_painter.setFont(style.font == TapeFont::Bold ? fonts.boldFont() : fonts.normalFont());
        }
        if (!m_valid || style.color != m_style.color) {
            m_painter.setPen(style.color);
        }
        m_style = style;
        m_valid = true;
    }
    /// Something else drew with the painter: the next token sets everything again.
    void forget() { m_valid = false; }

private:
    QPainter &m_painter;
    TokenStyle m_style;
    bool m_valid = false;
};

void CTallixView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    drawTape(painter, event->rect());
}

void CTallixView::drawTape(QPainter &painter, const QRect &clip)
{
    if (!m_document || clip.isEmpty()) {
        return;
    }
    m_iconHover = false;
    TapeCalculator &tape = m_document->tape();
    // After a new grouping the lines are laid out as they are first shown: the visible ones below,
    // the rest in slices between frames (CTallixDoc). What is drawn besides their texts reads only
    // types and values, which the grouping leaves as they are.
    const Tape::PeekScope peek(tape);
    const int lineHeight = m_fonts.lineHeight();
    const int charWidth = m_fonts.charWidth();
    const QPoint scroll = scrollPosition();

    // Only the lines from one above the first visible line to two below the last are visited.
    const int top = clip.top() + scroll.y();
    const int bottom = clip.y() + clip.height() + scroll.y();
    const int below = std::max(top - m_topMargin, 0) / lineHeight;
    const std::int32_t first = below > 1 ? below - 1 : 0;
    int visibleHeight = bottom - top;
    if (top < m_topMargin) {
        visibleHeight -= m_topMargin - top;
    }
    const std::int32_t last = std::min(first + std::max(visibleHeight, 0) / lineHeight + 2, tape.lineCount() - 1);
    tape.relayoutLines(first, last);

    const TapePosition caret = tape.caret();
    const TapePosition anchor = tape.selectionAnchor();
    const bool selection = anchor.line >= 0 && anchor != tape.selectionEnd();
    const SelectionRange range = selection ? tape.selectionRange() : SelectionRange{};
    const bool caretInSum = !selection && tape.isProtected(caret.line, caret.offset);
    const bool caretOnName = !selection && tape.definitionNameAt(caret.line, caret.offset) >= 0;

    // Background and left edge.
    const bool scratchpad = m_document->isScratchpad();
    const bool paper = m_paper.ensure(viewport()->width(), viewport()->height(), lineHeight, m_fonts.ascent(),
                                      config().paperBackgroundResId, m_topMargin);
    if (paper) {
        m_paper.draw(painter, clip, scroll, m_topMargin, m_leftMargin, scratchpad);
    } else {
        painter.fillRect(clip, m_palette.background);
    }
    if (paper && scratchpad) {
        drawWatermark(painter, clip);
    } else if (!paper) {
        const int gutter = m_leftMargin - 10 - scroll.x();
        if (gutter > 0 && clip.left() <= gutter) {
            painter.fillRect(QRect(0, clip.top(), gutter, clip.height()), m_palette.gutter);
            painter.fillRect(QRect(gutter, clip.top(), 1, clip.height()), m_palette.frame);
        }
    }

    const bool focused = hasFocus();
    const QFontMetrics smallMetrics(m_fonts.smallFont());
    Span previous;
    PenState pen(painter);
    const int x = m_leftMargin - scroll.x();
    for (std::int32_t i = first; i <= last; ++i) {
        const TapeLine &line = *tape.lineAt(i);
        const int y = i * lineHeight + m_topMargin - scroll.y();

        if (selection && i >= range.firstLine && i <= range.lastLine) {
            drawSelectionLine(painter, line, i, range, x, y, focused, previous);
            pen.forget();
        } else {
            previous = Span{};
        }

        // The frame of a sum block surrounds the divider and the result line under it.
        if (caretInSum && line.type() == LineType::Divider && std::abs(i - caret.line) <= 1) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(m_palette.frame);
            painter.setBrush(m_palette.sumFill);
            const int width = cellsOf(line.text(), 0, tape.protectedWidth(i)) * charWidth + charWidth / 2 + 5;
            painter.drawRoundedRect(QRect(x - 2, y, width, 2 * lineHeight + 1), 2, 2);
            painter.setBrush(Qt::NoBrush);
            pen.forget();
        }

        if (m_document->core().offersLineValue(i)) {
            drawCopyIcon(painter, i, y);
        } else if (line.type() == LineType::NumberLine && !tape.isResultLine(i)) {
            // Each line's number is worked out from the tape alone (remembered from line to line), so a
            // line draws the same number whichever lines are repainted with it.
            const QString number = QString::number(m_itemNumbers.itemNumber(tape, i));
            painter.setFont(m_fonts.smallFont());
            painter.setPen(m_palette.itemNumber);
            painter.drawText(QPoint(x - smallMetrics.horizontalAdvance(number) - 13, y + m_fonts.ascent()), number);
            pen.forget();
        }

        drawTokens(painter, pen, line, i, x, y, caretOnName && i == caret.line);

        // Lines with an error are underlined in red, so that the user sees where to point for the
        // reason; the line the caret stands on is spared, because a line being typed passes through
        // errors on the way ("Price = 3 *" before its last number) and would flicker.
        if (line.error() != LineError::None && i != caret.line) {
            drawErrorUnderline(painter, line, y);
            pen.forget();
        }
    }
}

void CTallixView::drawTokens(QPainter &painter, PenState &pen, const TapeLine &line, std::int32_t index, int x, int y,
                             bool nameHighlight)
{
    const Tape &tape = m_document->tape();
    const int charWidth = m_fonts.charWidth();
    const int lineHeight = m_fonts.lineHeight();
    const bool resultLine = tape.isResultLine(index);
    const bool divider = line.type() == LineType::Divider;
    const int baseline = m_fonts.ascent();
    const int visibleColumns = viewport()->width() / charWidth + 1;
    const int scrollX = horizontalScrollBar()->value();
    bool earlierText = false;
    int column = 0; // the cell where the token starts
    for (std::int32_t t = 0; t < line.tokenCount(); ++t) {
        const TokenKind kind = line.tokenKind(t);
        const std::u16string_view text = line.tokenText(t);
        const int length = static_cast<int>(text.size());
        const int cells = cellsOf(text);
        if (nameHighlight && kind == TokenKind::VariableName) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(m_palette.nameFrame);
            painter.setBrush(m_palette.nameFill);
            painter.drawRoundedRect(QRect(x - 2, y, cells * charWidth + charWidth / 2 + 2, lineHeight), 2, 2);
            painter.setBrush(Qt::NoBrush);
            pen.forget();
        }
        if (kind != TokenKind::Whitespace) {
            if (divider && isRule(text)) {
                const int rule = y + lineHeight / 2 - m_fonts.descent();
                const int width = cells * charWidth;
                painter.fillRect(QRect(x, rule, width, 1), m_palette.ruleDark);
                painter.fillRect(QRect(x, rule + 1, width, 1), m_palette.ruleLight);
                painter.fillRect(QRect(x, rule + 2, width, 1), m_palette.ruleDark);
            } else {
                const TokenStyle style = m_styles.style(tape, line, t, resultLine, earlierText);
                pen.apply(style, m_fonts);
                // A token wider than the window is drawn from its first visible character on, at most
                // one window of cells.
                int from = 0;
                int to = length;
                if (cells > visibleColumns) {
                    const int skip = std::max(0, (scrollX - m_leftMargin) / charWidth - column);
                    from = skip < cells ? characterAtCell(text, skip) : length;
                    to = from < length
                             ? std::min(offsetAtCell(text, cellsOf(text, 0, from) + visibleColumns + 1), length)
                             : length;
                }
                if (from < to) {
                    const QStringView piece = toQStringView(text).mid(from, to - from);
                    m_fonts.drawCells(painter, x + cellsOf(text, 0, from) * charWidth, y + baseline, piece,
                                      style.font == TapeFont::Bold);
                }
            }
        }
        if (kind == TokenKind::Text) {
            earlierText = true;
        }
        x += cells * charWidth;
        column += cells;
    }
}

void CTallixView::drawCopyIcon(QPainter &painter, std::int32_t line, int y)
{
    const int lineHeight = m_fonts.lineHeight();
    const QRect icon = copyIconRectFor(line);
    m_copyIconRect = icon;
    m_copyIconLineTop = y;
    const bool hover = m_mouseInside && icon.contains(m_mousePoint);
    if (hover) {
        m_iconHover = true;
    }
    // While the button is held on it the icon sinks in by a pixel.
    const bool pressed = hover && m_buttonDown && m_pressButton == Qt::LeftButton;
    CopyIcons::draw(painter, pressed ? icon.translated(1, 1) : icon, lineHeight, hover);
}

void CTallixView::drawErrorUnderline(QPainter &painter, const TapeLine &line, int y) const
{
    const int x0 = m_leftMargin - horizontalScrollBar()->value();
    const int y0 = y + m_fonts.lineHeight() - 3;
    const int width = m_fonts.textWidth(toQStringView(line.text()), 0, line.length());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_palette.error, 0));
    if (width < 5) {
        painter.drawLine(x0, y0, x0 + width, y0);
        return;
    }
    // A zigzag two pixels high: down and up every four pixels.
    QPolygon zigzag;
    for (int q = x0; q <= x0 + width - 2; q += 4) {
        zigzag << QPoint(q, y0) << QPoint(q + 2, y0 + 2);
    }
    painter.drawPolyline(zigzag);
}

void CTallixView::drawSelectionLine(QPainter &painter, const TapeLine &line, std::int32_t index,
                                    const SelectionRange &range, int x, int y, bool focused, Span &previous) const
{
    const QStringView text = toQStringView(line.text());
    const int length = line.length();
    const int charWidth = m_fonts.charWidth();
    const int lineHeight = m_fonts.lineHeight();
    const int firstColumn = std::clamp(range.firstColumn, 0, length);
    const int lastColumn = std::clamp(range.lastColumn, 0, length);
    int start = x;
    int width = 0;
    if (index > range.firstLine && index < range.lastLine) {
        width = m_fonts.textWidth(text, 0, length) + charWidth;
    } else if (range.firstLine == range.lastLine) {
        start = x + m_fonts.textWidth(text, 0, firstColumn);
        width = m_fonts.textWidth(text, firstColumn, lastColumn);
    } else if (index == range.firstLine) {
        start = x + m_fonts.textWidth(text, 0, firstColumn);
        width = m_fonts.textWidth(text, firstColumn, length);
    } else {
        width = m_fonts.textWidth(text, 0, lastColumn);
    }
    if (index != range.lastLine) {
        width = std::max(width, charWidth); // an empty line inside a selection still shows a cell
    }
    const int end = start + width;
    painter.fillRect(QRect(start, y, width, lineHeight),
                     focused ? m_palette.selectionFill : m_palette.inactiveSelectionFill);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(focused ? m_palette.selectionOutline : m_palette.inactiveSelectionOutline, 0));
    // The outline follows the edges of the selected area: along the top where the line above does not
    // continue it, down both sides, and along the bottom where this line does not continue the one above.
    const Parts top = uncovered(start, end, previous.valid, previous.left, previous.right);
    for (std::size_t k = 0; k < top.count; ++k) {
        painter.drawLine(top.part[k].first - 1, y, top.part[k].second, y);
    }
    if (width >= 1) {
        painter.drawLine(start - 1, y, start - 1, y + lineHeight - 1);
        painter.drawLine(end, y, end, y + lineHeight - 1);
    }
    if (index != range.firstLine && previous.valid) {
        const Parts open = uncovered(previous.left, previous.right, true, start, end);
        for (std::size_t k = 0; k < open.count; ++k) {
            painter.drawLine(open.part[k].first - 1, y, open.part[k].second, y);
        }
    }
    if (index == range.lastLine && width >= 1) {
        painter.drawLine(start - 1, y + lineHeight, end, y + lineHeight);
    }
    previous = Span{start, end, true};
}

void CTallixView::drawWatermark(QPainter &painter, const QRect &clip) const
{
    if (m_watermarkText.isEmpty()) {
        return;
    }
    const QFontMetrics metrics(m_watermarkFont);
    if (m_watermarkPeriod == 0) {
        m_watermarkPeriod = std::max(1, metrics.horizontalAdvance(m_watermarkText + QStringLiteral("WW")));
    }
    const int period = m_watermarkPeriod;
    const QPoint scroll = scrollPosition();
    const int top = clip.top() + scroll.y();
    const int copies = std::max(1, (clip.height() + period - 1) / period) + 1;
    // Each copy runs upwards from a whole multiple of the period.
    const int firstStart = (top + period - 1) / period * period;
    painter.save();
    painter.setFont(m_watermarkFont);
    painter.setPen(m_palette.frame);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int k = 0; k < copies; ++k) {
        painter.save();
        painter.translate(2 - scroll.x(), firstStart + k * period - scroll.y());
        painter.rotate(-90);
        painter.drawText(QPoint(0, metrics.ascent()), m_watermarkText);
        painter.restore();
    }
    painter.restore();
}

} // namespace tallix
