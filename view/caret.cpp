// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "view/caret.h"

#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace tallix {

CCaret::CCaret(QWidget *area) : QWidget(area)
{
    // Mouse events pass through to the drawing area below, and since paintEvent fills every pixel,
    // Qt need not clear the background first.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(1, 10);
    hide();
}

void CCaret::setCaretHeight(int height)
{
    // Heights below 1 are raised to 1, so a line height of 0 still gives a one-pixel bar.
    resize(1, std::max(1, height));
}

void CCaret::setBlinkTime(int milliseconds)
{
    m_blinkTime = milliseconds;
    restartBlink();
}

void CCaret::moveTo(const QPoint &topLeft)
{
    // Only when both the stored point and the widget already stand there is the call ignored, so
    // repeated moves to one point do not restart the blink.
    if (topLeft == m_position && pos() == topLeft) {
        return;
    }
    m_position = topLeft;
    move(topLeft);
    restartBlink();
}

void CCaret::showCaret()
{
    m_shown = true;
    restartBlink();
}

void CCaret::hideCaret()
{
    m_shown = false;
    m_timer.stop();
    hide();
}

void CCaret::restartBlink()
{
    if (!m_shown) {
        return;
    }
    // The bar is shown at once, so every move or show starts with the caret visible; while hidden,
    // nothing happens.
    setVisible(true);
    if (m_blinkTime > 0) {
        m_timer.start(m_blinkTime, this);
    } else {
        m_timer.stop();
    }
}

void CCaret::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

void CCaret::timerEvent(QTimerEvent *event)
{
    // Timers other than the blink timer go to the base class.
    if (event->timerId() != m_timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // Each tick flips visibility, so a full on-and-off period lasts twice m_blinkTime.
    setVisible(!isVisible());
}

} // namespace tallix
