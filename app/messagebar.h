// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QToolButton;

namespace tallix {

/// A bar across the top of the main window with a notice, one button and a close mark (the update
/// notice).
class MessageBar : public QFrame
{
    Q_OBJECT
public:
    MessageBar(const QString &text, const QString &buttonText, QWidget *parent = nullptr);

    QString text() const;
    QPushButton *button() const { return m_button; }
    QToolButton *closeButton() const { return m_close; }

signals:
    /// The button was pressed.
    void buttonClicked();

private:
    QLabel *m_text;
    QPushButton *m_button;
    QToolButton *m_close;
};

} // namespace tallix
