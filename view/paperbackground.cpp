// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "view/paperbackground.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tallix {

namespace {

// A small generator of its own, so that every run draws the same paper.
class Random
{
public:
    // Xorshift with shifts 13, 17 and 5; the new state is also the returned value, so one seed
    // always gives the same sequence.
    explicit Random(std::uint32_t seed) : m_state(seed) {}
    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    /// Uniform in [-1, 1].
    double signedUnit() { return static_cast<double>(next() % 20001u) / 10000.0 - 1.0; }
    // n must be positive, since the modulo by 0 is undefined; the result lies in 0 .. n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t m_state;
};

struct PaperLook {
    int red, green, blue; // the paper's colour
    double cloud;         // strength of the large, soft unevenness
    double grain;         // strength of the pixel grain
    double fibre;         // how much darker a fibre is
    int fibres;           // how many fibres lie in one texture
    std::uint32_t seed;
};

PaperLook lookOf(int textureId)
{
    // Gray and Yellow have looks of their own and every other id takes the third; fixed seeds make
    // each texture the same on every run.
    switch (textureId) {
    case PaperBackground::Gray:
        return {232, 232, 228, 3.0, 1.6, 5.0, 70, 0x2545F491u};
    case PaperBackground::Yellow:
        return {253, 246, 212, 2.5, 1.4, 6.0, 60, 0x9E3779B9u};
    default:
        return {253, 253, 251, 1.2, 1.0, 3.0, 40, 0x85EBCA6Bu};
    }
}

double smooth(double t)
{
    // Smoothstep: 0 gives 0, 0.5 gives 0.5, 1 gives 1, 0.25 gives 0.15625, with zero slope at both
    // ends so cell borders do not show.
    return t * t * (3.0 - 2.0 * t);
}

// Soft unevenness that repeats seamlessly: random values on a coarse grid that wraps around the
// texture's edges, blended smoothly between grid points.
std::vector<double> clouds(Random &random, int cellWidth, int cellHeight)
{
    // Integer division counts whole cells only, and at() takes indices modulo these counts.
    const int columns = PaperBackground::TextureWidth / cellWidth;
    const int rows = PaperBackground::TextureHeight / cellHeight;
    std::vector<double> grid(static_cast<std::size_t>(columns * rows));
    for (double &value : grid) {
        value = random.signedUnit();
    }
    // The modulo wraps c + 1 and r + 1, so the last column and row blend back into the first and
    // the field tiles without a seam.
    auto at = [&](int c, int r) { return grid[static_cast<std::size_t>((r % rows) * columns + (c % columns))]; };
    std::vector<double> field(PaperBackground::TextureWidth * PaperBackground::TextureHeight);
    for (int y = 0; y < PaperBackground::TextureHeight; ++y) {
        const int r = y / cellHeight;
        const double v = smooth(static_cast<double>(y % cellHeight) / cellHeight);
        for (int x = 0; x < PaperBackground::TextureWidth; ++x) {
            const int c = x / cellWidth;
            const double u = smooth(static_cast<double>(x % cellWidth) / cellWidth);
            const double top = at(c, r) * (1 - u) + at(c + 1, r) * u;
            const double bottom = at(c, r + 1) * (1 - u) + at(c + 1, r + 1) * u;
            // Bilinear blend with weights that sum to 1, so the field stays within the grid's
            // range of -1 to 1.
            field[static_cast<std::size_t>(y * PaperBackground::TextureWidth + x)] = top * (1 - v) + bottom * v;
        }
    }
    return field;
}

int channel(double value)
{
    // Rounds to the nearest integer and clamps to 0 .. 255, so strong shading saturates instead of
    // wrapping.
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

// The tile's pixels ANDed with a colour, as a ruled line or margin line is printed into the paper.
void andRow(QImage &image, int y, QRgb color)
{
    // Assumes 32 bits per pixel; an AND can only clear bits, so each channel either keeps its
    // value or gets darker.
    auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
        row[x] &= color;
    }
}

int floorDiv(int a, int b)
{
    // Rounds toward minus infinity for positive b: floorDiv(-1, 100) is -1, floorDiv(-100, 100) is
    // -1 and floorDiv(-101, 100) is -2.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

QImage PaperBackground::texture(int textureId)
{
    // Ids that are not textures give a null image.
    if (!isTexture(textureId)) {
        return {};
    }
    const PaperLook look = lookOf(textureId);
    Random random(look.seed);
    // One random stream feeds, in this order, the coarse grid, the finer grid, the per-pixel grain
    // and the fibres; reordering these calls changes the whole paper.
    const std::vector<double> large = clouds(random, 56, 32);
    const std::vector<double> medium = clouds(random, 14, 8);
    std::vector<double> shade(large.size());
    for (std::size_t i = 0; i < shade.size(); ++i) {
        // Each pixel gets 70 % coarse and 30 % fine unevenness scaled by cloud, plus independent
        // grain.
        shade[i] = look.cloud * (0.7 * large[i] + 0.3 * medium[i]) + look.grain * random.signedUnit();
    }
    // Fibres: short, mostly horizontal strands a little darker than the paper, wrapping at the edges.
    for (int f = 0; f < look.fibres; ++f) {
        int x = random.below(TextureWidth);
        double y = random.below(TextureHeight);
        // Strands are 4 to 21 pixels long, and each slope lies within ±0.25 pixel per step.
        const int length = 4 + random.below(18);
        const double slope = random.signedUnit() * 0.25;
        // Depth lies between half and all of look.fibre.
        const double depth = look.fibre * (0.5 + 0.5 * std::abs(random.signedUnit()));
        for (int k = 0; k < length; ++k, ++x, y += slope) {
            // The double modulo keeps indices in range even when a falling slope carries y below
            // 0.
            const int px = ((x % TextureWidth) + TextureWidth) % TextureWidth;
            const int py = ((static_cast<int>(std::lround(y)) % TextureHeight) + TextureHeight) % TextureHeight;
            // The strand fades in and out at its ends.
            const double along = std::sin(3.14159265 * (k + 0.5) / length);
            shade[static_cast<std::size_t>(py * TextureWidth + px)] -= depth * along;
        }
    }
    QImage image(TextureWidth, TextureHeight, QImage::Format_RGB32);
    for (int y = 0; y < TextureHeight; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < TextureWidth; ++x) {
            const double s = shade[static_cast<std::size_t>(y * TextureWidth + x)];
            // The yellow paper's blue channel varies a little more, as dyed paper does.
            row[x] = qRgb(channel(look.red + s), channel(look.green + s), channel(look.blue + s * 1.4));
        }
    }
    return image;
}

bool PaperBackground::ensure(int width, int height, int lineHeight, int baseline, int textureId, int topMargin)
{
    if (!isTexture(textureId)) {
        return false;
    }
    width = std::max(1, width);
    lineHeight = std::max(1, lineHeight);
    // The height is rounded down to whole lines with at least one, so tiles stack on the line
    // grid: height 100 with line height 18 gives 90.
    height = std::max(lineHeight, height / lineHeight * lineHeight);
    // Unchanged parameters keep the built tile; the true result only says that a tile exists.
    if (width == m_width && height == m_height && lineHeight == m_lineHeight && baseline == m_baseline &&
        textureId == m_textureId && topMargin == m_topMargin) {
        return true;
    }
    // The texture is generated afresh on each rebuild.
    const QImage paper = texture(textureId);
    m_tile = QImage(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(paper.constScanLine(y % TextureHeight));
        auto *row = reinterpret_cast<QRgb *>(m_tile.scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = source[x % TextureWidth];
        }
    }
    // Every ruled line lies on a text baseline.
    for (int y = baseline; y >= 0 && y < height; y += lineHeight) {
        andRow(m_tile, y, RuleColor);
    }
    // The top strip is plain paper without rules, topMargin high, and one pixel high when the
    // margin is 0 or less.
    const int strip = std::max(0, topMargin);
    m_topStrip = QImage(width, std::max(1, strip), QImage::Format_RGB32);
    for (int y = 0; y < m_topStrip.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(paper.constScanLine(y % TextureHeight));
        auto *row = reinterpret_cast<QRgb *>(m_topStrip.scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = source[x % TextureWidth];
        }
    }
    // The parameters are stored only after a rebuild, and they are what the cache check above
    // compares.
    m_width = width;
    m_height = height;
    m_lineHeight = lineHeight;
    m_baseline = baseline;
    m_textureId = textureId;
    m_topMargin = topMargin;
    return true;
}

void PaperBackground::draw(QPainter &painter, const QRect &clip, const QPoint &scroll, int topMargin, int leftMargin,
                           bool scratchpad) const
{
    if (m_tile.isNull() || clip.isEmpty()) {
        return;
    }
    // The clip is in widget coordinates, and adding the scroll offset turns it into document
    // coordinates.
    const QRect document = clip.translated(scroll);
    const int width = m_tile.width();
    const int height = m_tile.height();
    // Horizontal tiles are aligned to multiples of the tile width from document x 0, also for a
    // negative left edge.
    const int firstX = floorDiv(document.left(), width) * width;
    auto drawPiece = [&](const QImage &image, int x, int y) {
        // The piece is cut to the visible document area, drawn back in widget coordinates and read
        // from the matching part of the image.
        const QRect target = QRect(x, y, image.width(), image.height()) & document;
        if (!target.isEmpty()) {
            painter.drawImage(target.translated(-scroll), image, target.translated(-x, -y));
        }
    };
    if (document.top() < topMargin) {
        for (int x = firstX; x <= document.right(); x += width) {
            drawPiece(m_topStrip, x, 0);
        }
    }
    const int from = std::max(document.top(), topMargin);
    // Tiles start at topMargin, so the rules sit at topMargin plus baseline plus whole lines:
    // topMargin 20, tile height 90 and a first visible y of 200 start at 20 + 2 × 90 = 200.
    for (int y = topMargin + floorDiv(from - topMargin, height) * height; y <= document.bottom(); y += height) {
        for (int x = firstX; x <= document.right(); x += width) {
            drawPiece(m_tile, x, y);
        }
    }
    if (document.left() < leftMargin) {
        const QColor color = QColor::fromRgb(scratchpad ? ScratchpadMarginColor : MarginColor);
        const QPainter::CompositionMode mode = painter.compositionMode();
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        // Two one-pixel vertical lines, 11 and 9 pixels left of leftMargin, are ANDed into the
        // paper as the rules are, only over the clip's height and only when the clip reaches left
        // of the margin.
        for (const int x : {leftMargin - 11, leftMargin - 9}) {
            painter.fillRect(QRect(x - scroll.x(), clip.top(), 1, clip.height()), color);
        }
        // The painter's former composition mode is restored, so later drawing is not ANDed.
        painter.setCompositionMode(mode);
    }
}

} // namespace tallix
