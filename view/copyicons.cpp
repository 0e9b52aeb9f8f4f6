// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "view/copyicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <algorithm>
#include <array>

namespace tallix {

namespace {

struct IconColors {
    QColor outline;
    QColor back;  // the sheet behind
    QColor front; // the sheet in front
    QColor lines; // the text lines on the front sheet
};

// Two sheets of paper, the front one with lines of text: a copy. The small icon is laid out on whole
// pixels so that it stays sharp; the large one has rounded corners.
QImage drawIcon(int size, bool highlighted)
{
    // The first colour set is used when highlighted and the second otherwise; each gives outline,
    // back sheet, front sheet and text lines in that order.
    const IconColors colors = highlighted ? IconColors{QColor(0x1C, 0x5F, 0xC9), QColor(0xB9, 0xD3, 0xF6),
                                                       QColor(0xEE, 0xF5, 0xFE), QColor(0x3A, 0x7B, 0xE0)}
                                          : IconColors{QColor(0x50, 0x50, 0x50), QColor(0xD4, 0xD4, 0xD4),
                                                       QColor(0xFC, 0xFC, 0xFC), QColor(0x70, 0x70, 0x70)};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // image() asks only for 14 and 22, so this branch draws the 14-pixel icon: the front sheet's
    // outline ends at pixel 12 across and 13 down, inside the 14 × 14 image.
    if (size < 20) {
        painter.setPen(colors.outline);
        painter.setBrush(colors.back);
        painter.drawRect(1, 0, 8, 10);
        painter.setBrush(colors.front);
        painter.drawRect(4, 3, 8, 10);
        painter.setPen(colors.lines);
        painter.drawLine(6, 6, 10, 6);
        painter.drawLine(6, 8, 10, 8);
        painter.drawLine(6, 10, 8, 10);
        return image;
    }
    // The half-pixel coordinates centre the one-pixel antialiased outlines on pixel rows and
    // columns; the front sheet ends at 19.5 across and 20.5 down, inside 22.
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = 1.0;
    auto sheet = [&](const QRectF &rect, const QColor &fill) {
        QPainterPath path;
        path.addRoundedRect(rect, 2.0, 2.0);
        painter.setPen(QPen(colors.outline, pen));
        painter.setBrush(fill);
        painter.drawPath(path);
    };
    sheet(QRectF(1.5, 1.5, 12, 15), colors.back);
    sheet(QRectF(7.5, 5.5, 12, 15), colors.front);
    painter.setPen(QPen(colors.lines, 1.0, Qt::SolidLine, Qt::FlatCap));
    for (const qreal y : {9.5, 12.5, 15.5}) {
        // The third line (y 15.5) stops at x 14 instead of 17, shorter than the two above it.
        painter.drawLine(QPointF(10, y), QPointF(y > 15 ? 14 : 17, y));
    }
    return image;
}

} // namespace

int CopyIcons::iconSize(int lineHeight)
{
    // Line height 30 gives 22, 20 gives 14, 12 gives 10, and a height of 2 or less gives 1.
    if (lineHeight > 24) {
        return 22;
    }
    if (lineHeight > 14) {
        return 14;
    }
    return std::max(1, lineHeight - 2);
}

const QImage &CopyIcons::image(bool large, bool highlighted)
{
    // Built once, on the first call; the index adds 2 for large and 1 for highlighted, so large
    // and highlighted is entry 3.
    static const std::array<QImage, 4> images = {drawIcon(14, false), drawIcon(14, true), drawIcon(22, false),
                                                 drawIcon(22, true)};
    return images[(large ? 2u : 0u) + (highlighted ? 1u : 0u)];
}

void CopyIcons::draw(QPainter &painter, const QRect &target, int lineHeight, bool highlighted)
{
    // The large image is chosen above line height 24, as in iconSize; for heights 15 to 24 a 14 ×
    // 14 target draws unscaled, while line height 12 gives a 10 × 10 target, so the 14-pixel image
    // is scaled down.
    const QImage &icon = image(lineHeight > 24, highlighted);
    if (target.size() == icon.size()) {
        painter.drawImage(target.topLeft(), icon);
    } else {
        // The smoothing hint is saved and restored, so the caller's painter keeps its own setting.
        const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, icon);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    }
}

} // namespace tallix
