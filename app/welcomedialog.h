// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QDialog>

class QPushButton;

namespace tallix {

/// The greeting at the first start of a new version: what the tape does, and the way to the variables
/// tutorial. Closed, it leaves the user at the scratchpad, where the caret waits for a first
/// calculation.
class WelcomeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WelcomeDialog(QWidget *parent = nullptr);

    QPushButton *tutorialButton() const { return m_tutorial; }
    QPushButton *closeButton() const { return m_close; }

signals:
    /// "Show the Tutorial" was chosen (the dialog closes).
    void tutorialWanted();

private:
    QPushButton *m_tutorial;
    QPushButton *m_close;
};

} // namespace tallix
