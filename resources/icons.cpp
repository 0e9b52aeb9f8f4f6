// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "resources/icons.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgGenerator>

namespace tallix {

namespace {

// A strip of paper tape with a torn bottom edge; lines of figures; a divider and a total.
void drawTape(QPainter &p, qreal s, const QColor &paper, const QColor &margin, bool figures)
{
    // The sheet spans the middle 64 percent of the width, from 0.18·s to 0.82·s. Its top edge sits
    // at 0.06·s, and its straight sides run down to 0.86·s, where the torn edge begins.
    const qreal left = s * 0.18;
    const qreal right = s * 0.82;
    QPainterPath sheet;
    sheet.moveTo(left, s * 0.06);
    sheet.lineTo(right, s * 0.06);
    sheet.lineTo(right, s * 0.86);
    // The torn edge.
    const int teeth = 4;
    // Each of the four teeth is a quarter of the sheet's width: at s = 32 the step is (26.24 −
    // 5.76) / 4 = 5.12. The loop walks from the right corner leftwards, dipping to 0.94·s at each
    // tooth's middle and rising back to 0.86·s. It ends on the left side, so closeSubpath draws
    // the left edge back up to the top.
    const qreal step = (right - left) / teeth;
    for (int i = teeth; i > 0; --i) {
        sheet.lineTo(left + step * (i - 0.5), s * 0.94);
        sheet.lineTo(left + step * (i - 1), s * 0.86);
    }
    sheet.closeSubpath();
    // Pen widths scale with the size but never go below one pixel: at s = 16, s / 24 is about 0.67
    // and the outline is held at 1.0.
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), qMax<qreal>(1.0, s / 24.0)));
    p.setBrush(paper);
    p.drawPath(sheet);
    p.setPen(QPen(margin, qMax<qreal>(1.0, s / 32.0)));
    p.drawLine(QPointF(left + s * 0.12, s * 0.08), QPointF(left + s * 0.12, s * 0.84));
    const qreal w = qMax<qreal>(1.0, s / 14.0);
    // With figures, the tape shows two entries (one dark, one red), a thin divider and a total
    // drawn 1.3 times thicker. Without them, it shows four plain lines of text in one colour.
    if (figures) {
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(s * 0.45, s * 0.22), QPointF(right - s * 0.08, s * 0.22));
        p.setPen(QPen(QColor(0xEE, 0x22, 0x22), w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(s * 0.52, s * 0.36), QPointF(right - s * 0.08, s * 0.36));
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), qMax<qreal>(1.0, s / 28.0)));
        p.drawLine(QPointF(left + s * 0.2, s * 0.5), QPointF(right - s * 0.06, s * 0.5));
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), w * 1.3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(s * 0.40, s * 0.64), QPointF(right - s * 0.08, s * 0.64));
    } else {
        p.setPen(QPen(QColor(0x50, 0x60, 0x70), w, Qt::SolidLine, Qt::FlatCap));
        for (int i = 0; i < 4; ++i) {
            const qreal y = s * (0.22 + 0.15 * i);
            // Odd lines stop 0.2·s short of the right edge and even ones 0.08·s short, so the text
            // lines alternate in length.
            p.drawLine(QPointF(left + s * 0.2, y), QPointF(right - s * (i % 2 ? 0.2 : 0.08), y));
        }
    }
}

// The sizes of the desktop's icon theme that Tallix fills, besides the scalable picture.
constexpr int DesktopSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The nominal size of the scalable picture: large enough that no line is held at one pixel.
constexpr int ScalableSize = 128;

QPixmap render(IconId id, int size)
{
    // Filling with transparent before painting keeps everything around the shapes see-through in
    // the finished icon.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paintTallixIcon(p, id, size);
    return pixmap;
}

QByteArray png(IconId id, int size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    render(id, size).toImage().save(&buffer, "PNG");
    return bytes;
}

QByteArray svg(IconId id)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // Size and view box are both 128 square, so the painter's coordinates map one to one onto the
    // SVG's units, at the same scale as a 128-pixel bitmap.
    generator.setSize(QSize(ScalableSize, ScalableSize));
    generator.setViewBox(QRect(0, 0, ScalableSize, ScalableSize));
    generator.setTitle(QStringLiteral("Tallix"));
    QPainter p(&generator);
    paintTallixIcon(p, id, ScalableSize);
    // Ending the painter here finishes writing the SVG into bytes before they are returned.
    p.end();
    return bytes;
}

} // namespace

void paintTallixIcon(QPainter &p, IconId id, qreal s)
{
    // save and restore bracket the drawing, so the antialiasing hint, pens and brushes set below
    // do not stay on the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (id) {
    case IconId::Scratchpad:
        drawTape(p, s, QColor(0xFF, 0xFB, 0xE0), QColor(0xA9, 0xCF, 0xA9), true);
        break;
    case IconId::CalculatorDocument:
        drawTape(p, s, Qt::white, QColor(0xFF, 0xC9, 0xC9), true);
        break;
    case IconId::TextDocument:
        drawTape(p, s, Qt::white, QColor(0xFF, 0xC9, 0xC9), false);
        break;
    case IconId::Application: {
        // A round badge with a tape on it.
        p.setPen(Qt::NoPen);
        QLinearGradient g(0, 0, 0, s);
        g.setColorAt(0, QColor(0x3A, 0x7B, 0xD5));
        g.setColorAt(1, QColor(0x1F, 0x4E, 0x9A));
        p.setBrush(g);
        // The badge is inset by 0.02·s on every side, with corners rounded by 0.2·s. The tape is
        // drawn over it with the same proportions as the document icons.
        p.drawRoundedRect(QRectF(s * 0.02, s * 0.02, s * 0.96, s * 0.96), s * 0.2, s * 0.2);
        drawTape(p, s, Qt::white, QColor(0xFF, 0xC9, 0xC9), true);
        break;
    }
    }
    p.restore();
}

QList<DesktopRegistration::Icon> desktopIcons(IconId id)
{
    QList<DesktopRegistration::Icon> icons;
    // Each of the eight sizes is rendered separately as a PNG. The SVG follows last with size 0.
    for (const int size : DesktopSizes) {
        icons.append({size, png(id, size)});
    }
    icons.append({0, svg(id)});
    return icons;
}

QIcon tallixIcon(IconId id)
{
    // Icons are built once per id and kept for the rest of the process, keyed by the enum's value
    // (352 for the scratchpad).
    static QHash<unsigned, QIcon> cache;
    const auto key = static_cast<unsigned>(id);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QIcon icon;
        // These six sizes differ from DesktopSizes, which adds 22 and 256; QIcon picks among them
        // by size when asked for a pixmap.
        for (int size : {16, 24, 32, 48, 64, 128}) {
            icon.addPixmap(render(id, size));
        }
        it = cache.insert(key, icon);
    }
    return *it;
}

} // namespace tallix
