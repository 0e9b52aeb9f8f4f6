// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/welcomedialog.h"

#include "resources/icons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallix {

// Both buttons are created in the initializer list with the dialog as parent, so the layout and
// connects below can use them.
WelcomeDialog::WelcomeDialog(QWidget *parent)
    : QDialog(parent), m_tutorial(new QPushButton(QStringLiteral("Show the &Tutorial"), this)),
      m_close(new QPushButton(QStringLiteral("&Close"), this))
{
    setObjectName(QStringLiteral("welcomeDialog"));
    setWindowTitle(QStringLiteral("Welcome to Tallix"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(14);

    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    auto *picture = new QLabel(this);
    picture->setPixmap(tallixIcon(IconId::Application).pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop);
    top->addWidget(picture, 0, Qt::AlignTop);

    // The text wraps inside a fixed measure of the dialog's font: it is never cut, in any language
    // and any font size.
    const int measure = fontMetrics().averageCharWidth() * 62;
    auto *text = new QLabel(this);
    text->setObjectName(QStringLiteral("welcomeText"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    // A fixed width of 62 average characters of the dialog font; with word wrap the label grows in
    // height instead of width.
    text->setFixedWidth(measure);
    // The version follows the heading after a space only when the application has one; an empty
    // version leaves the heading without it.
    text->setText(QStringLiteral(
        "<h2 style='margin-top:0'>Welcome to Tallix%1</h2>"
        "<p>Tallix is an adding machine whose paper tape you can edit.</p>"
        "<p>Type a number with its operator, such as <b>+ 12.50</b>, and press Enter: every entry is a line "
        "of the tape. Press Enter twice, and a divider and the result end the calculation; the result "
        "starts the next one.</p>"
        "<p>Change any line at any time: everything that depends on it is calculated again at once.</p>"
        "<p>The scratchpad is always open and is saved for you. Variables give numbers a name; the "
        "tutorial shows how.</p>")
                      .arg(QCoreApplication::applicationVersion().isEmpty()
                               ? QString()
                               : u' ' + QCoreApplication::applicationVersion()));
    top->addWidget(text, 1);
    layout->addLayout(top);

    auto *buttons = new QDialogButtonBox(this);
    m_tutorial->setObjectName(QStringLiteral("welcomeTutorial"));
    m_close->setObjectName(QStringLiteral("welcomeClose"));
    // Close is the default button, so Enter rejects the dialog just as Escape does through the
    // RejectRole.
    m_close->setDefault(true);
    buttons->addButton(m_tutorial, QDialogButtonBox::ActionRole);
    buttons->addButton(m_close, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tutorial, &QPushButton::clicked, this, [this] {
        // accept() comes first, so the dialog is hidden with Accepted as its result before
        // tutorialWanted is emitted.
        accept();
        emit tutorialWanted();
    });
    // SetFixedSize makes the dialog take the layout's size hint and keep it, so it cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tallix
