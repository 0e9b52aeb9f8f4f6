// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/messagebar.h"
#include "resources/texts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace tallix {

// Label, button and close mark are children of the bar, so Qt deletes them with it.
MessageBar::MessageBar(const QString &text, const QString &buttonText, QWidget *parent)
    : QFrame(parent), m_text(new QLabel(text, this)), m_button(new QPushButton(buttonText, this)),
      m_close(new QToolButton(this))
{
    setObjectName(QStringLiteral("messageBar"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    // A notice stands out from the window in the colour of a note.
    setStyleSheet(QStringLiteral("#messageBar { background: #fff4c2; border-top: 1px solid #e6d58a; "
                                 "border-bottom: 1px solid #e6d58a; } #messageBar QLabel { color: black; }"));

    auto *icon = new QLabel(this);
    // The icon takes the style's small-icon size so it fits the single text line.
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(size, size));
    m_close->setText(QString(QChar(0x00D7)));
    m_close->setAutoRaise(true);
    m_close->setToolTip(Texts::tr("Close"));
    m_close->setCursor(Qt::PointingHandCursor);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 6, 4);
    layout->setSpacing(10);
    layout->addWidget(icon);
    layout->addWidget(m_text);
    layout->addWidget(m_button);
    // The stretch keeps icon, text and button at the left and pushes the close mark to the right
    // edge.
    layout->addStretch(1);
    layout->addWidget(m_close);

    // The click is re-emitted as buttonClicked, so the owner need not reach into the button.
    connect(m_button, &QPushButton::clicked, this, &MessageBar::buttonClicked);
    // Only this frame hides; a widget holding it, like the update toolbar, has to hide itself.
    connect(m_close, &QToolButton::clicked, this, &QWidget::hide);
}

QString MessageBar::text() const
{
    return m_text->text();
}

} // namespace tallix
