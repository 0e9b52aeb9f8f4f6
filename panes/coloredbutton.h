// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace tallix {

/// A push button painted with a solid face colour: lighter under the mouse, darker while pressed, its
/// caption dark on light faces and light on dark ones. With a drop-down part, a click on the narrow
/// strip at its right edge asks for the button's menu instead.
class ColoredButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ColoredButton(QWidget *parent = nullptr);

    void setFaceColor(const QColor &colour);
    QColor faceColor() const { return m_face; }
    /// A drop-down part at the right edge (custom buttons).
    void setDropDown(bool on);
    bool hasDropDown() const { return m_dropDown; }
    /// The width of the drop-down strip in pixels.
    int dropDownWidth() const;
    QSize sizeHint() const override;

signals:
    /// The drop-down part was clicked.
    void dropDownClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QColor m_face = Qt::white;
    bool m_dropDown = false;
    bool m_hovered = false;
};

/// The bold face of the keypad and the buttons: "Arial Unicode MS" where it exists, else a face Debian
/// ships that has the keys' symbols (DejaVu Sans).
QFont buttonFont(int pixelHeight);

} // namespace tallix
