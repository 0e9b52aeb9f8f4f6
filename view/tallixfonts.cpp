// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "view/tallixfonts.h"

#include "engine/cellwidth.h"
#include "platform/textconvert.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tallix {

namespace {

// Falls back to 96 dpi when there is no primary screen.
int screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

// Every character of a fixed-pitch face takes exactly `cell` pixels: the glyphs' own advance, often a
// fraction of a pixel, is stretched to the whole cell, so that text drawn in one piece ends where the
// grid of the tape says it ends.
void fitToCell(QFont &font, int cell)
{
    // Only '0' is measured, which is enough for a fixed-pitch face: for an advance of 7.8 in a
    // cell of 8, each glyph gets 0.2 extra pixels of spacing.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    const qreal spacing = cell - advance;
    if (std::abs(spacing) > 0.001) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
}

QFont makeFont(const QString &family, int pixels, QFont::Weight weight)
{
    QFont font(family);
    font.setPixelSize(std::max(1, pixels));
    font.setWeight(weight);
    // Kerning would shift character pairs off the grid.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

bool CTallixFonts::isInstalled(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QString CTallixFonts::resolveFace(const QString &requested)
{
    if (!requested.isEmpty() && isInstalled(requested)) {
        return requested;
    }
    // The fallbacks are tried in this order, and the first one installed wins.
    for (const char *face : {"Courier New", "Liberation Mono", "DejaVu Sans Mono"}) {
        if (isInstalled(QLatin1String(face))) {
            return QLatin1String(face);
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QString CTallixFonts::smallFace()
{
    for (const char *face : {"Arial", "Liberation Sans", "DejaVu Sans"}) {
        if (isInstalled(QLatin1String(face))) {
            return QLatin1String(face);
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

void CTallixFonts::createFonts(const QPaintDevice *device, const QString &face, int tenthsOfPoint, double scale,
                               bool printer)
{
    const int dpi = device ? device->logicalDpiY() : screenDpi();
    // Sizes in tenths of a point become pixels of the device's vertical resolution.
    auto pixels = [dpi](double tenths) { return static_cast<int>(std::lround(tenths * dpi / 720.0)); };

    m_fontSize = tenthsOfPoint;
    m_faceName = resolveFace(face);
    // The small font is 7 points × scale, cut down to whole tenths: a scale of 1.5 gives 105
    // tenths, which is 14 pixels at 96 dpi.
    m_small = makeFont(smallFace(), pixels(std::trunc(70.0 * scale)), QFont::Bold);
    // Courier New is too thin on a screen unless bold.
    const bool thin = m_faceName == QLatin1String("Courier New") && !printer;
    m_normal = makeFont(m_faceName, pixels(tenthsOfPoint), thin ? QFont::Bold : QFont::Normal);
    m_bold = makeFont(m_faceName, pixels(tenthsOfPoint), QFont::Bold);

    const QFontMetrics metrics(m_normal);
    // A fixed-pitch face sets the cell to its rounded '0' advance and stretches both fonts to it;
    // any other face uses its average width and is left unfitted.
    if (QFontInfo(m_normal).fixedPitch()) {
        m_charWidth = std::max(1, qRound(QFontMetricsF(m_normal).horizontalAdvance(QLatin1Char('0'))));
        fitToCell(m_normal, m_charWidth);
        fitToCell(m_bold, m_charWidth);
    } else {
        m_charWidth = std::max(1, metrics.averageCharWidth());
    }
    m_ascent = metrics.ascent();
    m_descent = metrics.descent();
    // A negative leading is ignored, so lines never overlap.
    m_lineHeight = std::max(1, metrics.height() + std::max(0, metrics.leading()));
    m_smallFontOffset = m_ascent - QFontMetrics(m_small).ascent();
    // The fonts have changed, so every measurement cached by fitsCell is dropped.
    m_fits[0].clear();
    m_fits[1].clear();
}

bool CTallixFonts::fitsCell(char16_t c, bool bold) const
{
    std::vector<std::int8_t> &fits = m_fits[bold ? 1 : 0];
    if (fits.empty()) {
        // The table is filled lazily, one entry per UTF-16 code unit for each font.
        fits.assign(0x10000, -1);
    }
    std::int8_t &known = fits[c];
    if (known < 0) {
        const qreal advance = QFontMetricsF(bold ? m_bold : m_normal).horizontalAdvance(QString(QChar(c)));
        // A unit fits only when it takes one cell and its glyph advances within 0.01 of the cell
        // width.
        known = cellWidth(c) == 1 && std::abs(advance - m_charWidth) < 0.01 ? 1 : 0;
    }
    return known == 1;
}

int CTallixFonts::textWidth(QStringView text, int from, int to) const
{
    if (to > text.size() || from < 0 || to <= 0 || from >= to) {
        return 0;
    }
    return cellsOf(toU16View(text), from, to) * m_charWidth;
}

int CTallixFonts::drawCells(QPainter &painter, int left, int baseline, QStringView text, bool bold) const
{
    const std::u16string_view units = toU16View(text);
    const auto size = static_cast<std::int32_t>(units.size());
    int x = left;
    std::int32_t run = 0; // the first character of the run of whole cells not drawn yet
    int runLeft = left;
    // Draws the pending run of fitting characters as one string from its left edge.
    auto flush = [&](std::int32_t end) {
        if (end > run) {
            painter.drawText(QPoint(runLeft, baseline), QString::fromRawData(text.data() + run, end - run));
        }
    };
    std::int32_t i = 0;
    while (i < size) {
        // Fitting characters only move x forward; they are drawn later as part of one run.
        if (fitsCell(units[static_cast<std::size_t>(i)], bold)) {
            ++i;
            x += m_charWidth;
            continue;
        }
        // A character with the marks that sit on it: drawn alone, inside its own cells.
        std::int32_t end = i + codePointAt(units, static_cast<std::size_t>(i)).units;
        while (end < size) {
            const CodePointAt next = codePointAt(units, static_cast<std::size_t>(end));
            if (cellWidth(next.codePoint) != 0) {
                break;
            }
            end += next.units;
        }
        flush(i);
        const int box = cellsOf(units, i, end) * m_charWidth;
        const QString glyphs = text.mid(i, end - i).toString();
        const qreal advance = QFontMetricsF(painter.font()).horizontalAdvance(glyphs);
        // Centred when it fits: an advance of 12 in a box of 16 starts 2 pixels in; an advance of
        // 20 is squeezed horizontally by 0.8 instead.
        if (advance <= box || advance <= 0) {
            painter.drawText(QPointF(x + (box - advance) / 2, baseline), glyphs);
        } else {
            painter.save();
            painter.translate(x, baseline);
            painter.scale(box / advance, 1.0);
            painter.drawText(QPointF(0, 0), glyphs);
            painter.restore();
        }
        x += box;
        i = end;
        // The next run starts after the cluster, at its right edge.
        run = end;
        runLeft = x;
    }
    flush(size);
    return x;
}

} // namespace tallix
