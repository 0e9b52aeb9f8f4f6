// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "view/tallixfonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tallix {

namespace {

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
    m_small = makeFont(smallFace(), pixels(std::trunc(70.0 * scale)), QFont::Bold);
    // Courier New is too thin on a screen unless bold.
    const bool thin = m_faceName == QLatin1String("Courier New") && !printer;
    m_normal = makeFont(m_faceName, pixels(tenthsOfPoint), thin ? QFont::Bold : QFont::Normal);
    m_bold = makeFont(m_faceName, pixels(tenthsOfPoint), QFont::Bold);

    const QFontMetrics metrics(m_normal);
    if (QFontInfo(m_normal).fixedPitch()) {
        m_charWidth = std::max(1, qRound(QFontMetricsF(m_normal).horizontalAdvance(QLatin1Char('0'))));
        fitToCell(m_normal, m_charWidth);
        fitToCell(m_bold, m_charWidth);
    } else {
        m_charWidth = std::max(1, metrics.averageCharWidth());
    }
    m_ascent = metrics.ascent();
    m_descent = metrics.descent();
    m_lineHeight = std::max(1, metrics.height() + std::max(0, metrics.leading()));
    m_smallFontOffset = m_ascent - QFontMetrics(m_small).ascent();
    m_advances.assign(0x10000, -1);
}

int CTallixFonts::advance(QStringView text, int index) const
{
    const QChar c = text[index];
    if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
        return qRound(QFontMetricsF(m_normal).horizontalAdvance(text.mid(index, 2).toString()));
    }
    if (c.isLowSurrogate() && index > 0 && text[index - 1].isHighSurrogate()) {
        return 0; // counted with its high surrogate
    }
    if (m_advances.empty()) {
        m_advances.assign(0x10000, -1);
    }
    std::int16_t &known = m_advances[c.unicode()];
    if (known < 0) {
        const qreal width = QFontMetricsF(m_normal).horizontalAdvance(QString(c));
        known = static_cast<std::int16_t>(std::clamp(qRound(width), 0, 0x7FFF));
    }
    return known;
}

int CTallixFonts::textWidth(QStringView text, int from, int to) const
{
    if (to > text.size() || from < 0 || to <= 0 || from >= to) {
        return 0;
    }
    int width = 0;
    for (int i = from; i < to; ++i) {
        width += advance(text, i);
    }
    return width;
}

} // namespace tallix
