// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "panes/coloredbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tallix {

namespace {

// Weights the channels 299, 587 and 114 per thousand and calls the colour dark below 150 of 255.
// Pure red gives 76 and is dark; grey 150,150,150 gives exactly 150 and is not.
bool isDark(const QColor &c)
{
    return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000 < 150;
}

} // namespace

// Bold, in the first of these families that is installed. A height below 1 is raised to 1, so the
// pixel size passed on is always positive.
QFont buttonFont(int pixelHeight)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("Arial Unicode MS"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setBold(true);
    font.setPixelSize(std::max(1, pixelHeight));
    return font;
}

ColoredButton::ColoredButton(QWidget *parent) : QAbstractButton(parent)
{
    // Reached with Tab after F6 has brought the keyboard to the pane; a click leaves the focus on the tape.
    setFocusPolicy(Qt::TabFocus);
    // Makes hover changes repaint; m_hovered itself is set in enterEvent and leaveEvent.
    setAttribute(Qt::WA_Hover, true);
}

void ColoredButton::keyPressEvent(QKeyEvent *event)
{
    // The menu key or Shift+F10 opens the drop-down part, as a click on it would.
    if (m_dropDown &&
        (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier))) {
        emit dropDownClicked();
        event->accept();
        return;
    }
    // Return and Enter click the face, as Space does through the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ColoredButton::setFaceColor(const QColor &colour)
{
    if (m_face != colour) {
        m_face = colour;
        update();
    }
}

void ColoredButton::setDropDown(bool on)
{
    m_dropDown = on;
    update();
}

int ColoredButton::dropDownWidth() const
{
    // A third of the height, but at least 12 pixels: 30 high gives 12, 45 high gives 15. Without a
    // drop-down it is 0, so the size, hit and paint code need no separate case.
    return m_dropDown ? std::max(12, height() / 3) : 0;
}

QSize ColoredButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The text's width plus 16 pixels of padding and the strip, by the font's height plus 10.
    return {metrics.horizontalAdvance(text()) + 16 + dropDownWidth(), metrics.height() + 10};
}

void ColoredButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ColoredButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// Works with mousePressEvent: a left press on the strip emits dropDownClicked and never reaches
// the base class, and leaving the strip out here keeps it from clicking the face.
bool ColoredButton::hitButton(const QPoint &pos) const
{
    // The drop-down strip is no part of the face.
    return rect().adjusted(0, 0, -dropDownWidth(), 0).contains(pos);
}

void ColoredButton::mousePressEvent(QMouseEvent *event)
{
    // The strip starts at width() - dropDownWidth(), the same edge hitButton uses, so each point
    // belongs to one part only.
    if (m_dropDown && event->button() == Qt::LeftButton && event->position().x() >= width() - dropDownWidth()) {
        emit dropDownClicked();
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void ColoredButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor face = m_face;
    // Pressed takes precedence over hover. A hovered dark face is lightened and a light one
    // darkened, so the change shows on either.
    if (isDown()) {
        face = face.darker(118);
    } else if (m_hovered && isEnabled()) {
        face = isDark(face) ? face.lighter(125) : face.darker(106);
    }
    // The half-pixel inset puts the one-pixel antialiased outline on pixel centres rather than
    // spreading it over two pixels.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, 3, 3);
    p.fillPath(path, face);
    p.setPen(m_hovered || hasFocus() ? QColor(0x00, 0x78, 0xD7) : QColor(0xAD, 0xAD, 0xAD));
    p.drawPath(path);
    if (hasFocus()) {
        // The key that has the keyboard shows it with a second ring.
        QPainterPath inner;
        inner.addRoundedRect(box.adjusted(2, 2, -2, -2), 2, 2);
        p.setPen(QPen(QColor(0x00, 0x78, 0xD7), 1.0, Qt::DotLine));
        p.drawPath(inner);
    }

    // The ink is chosen from the face as painted, hover and press included, so text is light on
    // dark and dark on light; a disabled button uses grey.
    const QColor ink =
        isEnabled() ? (isDark(face) ? QColor(0xF5, 0xF5, 0xF5) : QColor(0x20, 0x20, 0x20)) : QColor(0x90, 0x90, 0x90);
    const int strip = dropDownWidth();
    // The text keeps 2 pixels clear on each side and leaves out the whole strip; while pressed it
    // moves 1 pixel right and down.
    QRect textArea = rect().adjusted(2, 0, -2 - strip, 0);
    if (isDown()) {
        textArea.translate(1, 1);
    }
    p.setPen(ink);
    p.setFont(font());
    p.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine,
               fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width()));
    if (strip > 0) {
        // The drop-down part: a thin line and a small arrow.
        const qreal x = width() - strip;
        p.setPen(QPen(ink, 1.0));
        p.setOpacity(0.35);
        p.drawLine(QPointF(x, 4), QPointF(x, height() - 4));
        p.setOpacity(1.0);
        // A triangle 7 pixels wide and 4 high, centred across the strip and about centred in
        // height.
        const qreal cx = x + strip / 2.0;
        const qreal cy = height() / 2.0;
        QPainterPath arrow;
        arrow.moveTo(cx - 3.5, cy - 1.5);
        arrow.lineTo(cx + 3.5, cy - 1.5);
        arrow.lineTo(cx, cy + 2.5);
        arrow.closeSubpath();
        p.fillPath(arrow, ink);
    }
}

} // namespace tallix
