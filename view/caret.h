// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace tallix {

/// The text caret of a tape view: a bar one pixel wide and one line high that blinks while it is
/// shown. It lives on the view's drawing area and lets every mouse event through.
class CCaret : public QWidget
{
    Q_OBJECT
public:
    /// A hidden caret of height 10 that blinks every 500 ms once shown.
    explicit CCaret(QWidget *area);

    /// The bar's height in pixels (the tape's line height).
    void setCaretHeight(int height);
    /// The bar's height in pixels.
    int caretHeight() const { return height(); }
    /// Half a blink period in milliseconds; 0 or less keeps the caret steady.
    void setBlinkTime(int milliseconds);
    /// Half a blink period in milliseconds.
    int blinkTime() const { return m_blinkTime; }
    /// Moves the bar's top to a point of the drawing area; a move restarts the blink with the bar on.
    void moveTo(const QPoint &topLeft);
    /// Where the bar's top stands on the drawing area.
    QPoint position() const { return m_position; }
    /// Shows the caret and starts blinking; hides it and stops blinking.
    void showCaret();
    void hideCaret();
    /// Shown (blinking), as opposed to hidden.
    bool isShown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void restartBlink();

    QBasicTimer m_timer;
    QPoint m_position;
    int m_blinkTime = 500;
    bool m_shown = false;
};

} // namespace tallix
