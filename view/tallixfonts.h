// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

class QPaintDevice;
class QPainter;

namespace tallix {

/// The tape's fonts with their metrics: the normal and the bold face at the tape size, and the small
/// face of the item numbers. One per view and one for printing. The tape is a grid of cells of
/// `charWidth` pixels: a character takes one cell, a wide East Asian character two, a combining mark
/// none (cellWidth), and every glyph is drawn inside its cells, whatever its face makes of it.
class CTallixFonts
{
public:
    /// Builds the three fonts for `face` (a stand-in when it is not installed, see resolveFace) at
    /// tenthsOfPoint × scale, measured for `device` (the screen when null). On a printer the normal
    /// font is never made bold.
    void createFonts(const QPaintDevice *device, const QString &face, int tenthsOfPoint, double scale = 1.0,
                     bool printer = false);

    /// The face the tape uses for a chosen face: the face itself when installed, else "Courier New",
    /// else its metric twin Liberation Mono, else DejaVu Sans Mono, else the system's fixed font.
    static QString resolveFace(const QString &requested);
    /// The face of the small font: "Arial", else its metric twin Liberation Sans, else DejaVu Sans,
    /// else the system's font.
    static QString smallFace();
    /// Whether a font family of that name is installed (case ignored).
    static bool isInstalled(const QString &family);

    /// The fonts of entries and text, of results, names and operators, and of the item numbers.
    const QFont &normalFont() const { return m_normal; }
    const QFont &boldFont() const { return m_bold; }
    const QFont &smallFont() const { return m_small; }
    /// The size asked for, in tenths of a point.
    int fontSize() const { return m_fontSize; }
    /// Pixels from one line's top to the next (height plus external leading of the normal font).
    int lineHeight() const { return m_lineHeight; }
    /// The width of one cell of the tape's grid in pixels (at least 1).
    int charWidth() const { return m_charWidth; }
    /// Pixels of the normal font above and below the baseline.
    int ascent() const { return m_ascent; }
    int descent() const { return m_descent; }
    /// Added to a line's top, puts small text on the line's baseline.
    int smallFontOffset() const { return m_smallFontOffset; }
    /// The face actually used.
    QString faceName() const { return m_faceName; }

    /// Pixel width of the cells of the characters from `from` up to but excluding `to`; 0 when to
    /// exceeds the text, from < 0, to <= 0 or from >= to.
    int textWidth(QStringView text, int from, int to) const;

    /// Draws text on the grid from `left` (its first cell's left edge) with `baseline`, in the bold or
    /// the normal font (already set on the painter, with its pen). Runs of characters whose glyphs are
    /// exactly one cell wide go in one piece; any other character (a wide one, one the face lacks and
    /// another face draws) is centred in its cells, narrowed to fit where its glyph is wider. Returns
    /// the x after the text's last cell.
    int drawCells(QPainter &painter, int left, int baseline, QStringView text, bool bold) const;

private:
    bool fitsCell(char16_t c, bool bold) const;

    QFont m_normal;
    QFont m_bold;
    QFont m_small;
    QString m_faceName;
    int m_fontSize = 120;
    int m_lineHeight = 16;
    int m_charWidth = 8;
    int m_ascent = 12;
    int m_descent = 4;
    int m_smallFontOffset = 0;
    // Per UTF-16 code unit and font (normal, bold): 1 when its glyph advances exactly one cell, 0 when
    // not, -1 until measured.
    mutable std::vector<std::int8_t> m_fits[2];
};

} // namespace tallix
