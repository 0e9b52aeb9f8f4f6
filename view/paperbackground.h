// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

namespace tallix {

/// The paper a tape can be drawn on: three textures made here (gray, yellow and white, 448 × 64 and
/// seamless), and the page-sized tile built from one of them with a ruled line on every text baseline.
/// The tile is built once per width, height, line height, baseline and texture and then only copied.
class PaperBackground
{
public:
    /// The paper settings: the textures' numbers and "no paper".
    enum Texture : int { Gray = 355, Yellow = 356, White = 357, NoPaper = 358 };
    static constexpr int TextureWidth = 448;
    static constexpr int TextureHeight = 64;
    /// The ruled lines and the two margin lines (ordinary documents, the scratchpad).
    static constexpr QRgb RuleColor = 0xFFD9D9D9;
    static constexpr QRgb MarginColor = 0xFFFFC9C9;
    static constexpr QRgb ScratchpadMarginColor = 0xFFA9CFA9;

    /// Whether the number names one of the three textures.
    static bool isTexture(int textureId) { return textureId == Gray || textureId == Yellow || textureId == White; }
    /// The texture with that number, 448 × 64; a null image for "no paper" and unknown numbers.
    static QImage texture(int textureId);

    /// Makes the tile for a drawing area of width × height with lines of lineHeight whose baseline lies
    /// `baseline` pixels below their top; the height is rounded down to whole lines (at least one).
    /// False, and nothing to draw, for "no paper" and unknown textures.
    bool ensure(int width, int height, int lineHeight, int baseline, int textureId, int topMargin);
    /// The tile last built (null before).
    const QImage &tile() const { return m_tile; }

    /// Draws the paper under `clip` (window coordinates) of a view scrolled to `scroll`: the plain top
    /// strip above topMargin, the tile from there down, and, when the clip reaches left of leftMargin,
    /// the two margin lines at leftMargin - 11 and leftMargin - 9 (green on the scratchpad).
    void draw(QPainter &painter, const QRect &clip, const QPoint &scroll, int topMargin, int leftMargin,
              bool scratchpad) const;

private:
    QImage m_tile;
    QImage m_topStrip;
    int m_width = -1;
    int m_height = -1;
    int m_lineHeight = -1;
    int m_baseline = -1;
    int m_textureId = -1;
    int m_topMargin = -1;
};

} // namespace tallix
