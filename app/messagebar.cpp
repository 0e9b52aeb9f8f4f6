// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/messagebar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace tallix {

MessageBar::MessageBar(const QString &text, const QString &buttonText, QWidget *parent)
    : QFrame(parent), m_text(new QLabel(text, this)), m_button(new QPushButton(buttonText, this)),
      m_close(new QToolButton(this))
{
    setObjectName(QStringLiteral("messageBar"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 242, 157));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("#messageBar { border-bottom: 1px solid #c8b560; }"));

    auto *icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(size, size));
    m_close->setText(QString(QChar(0x00D7)));
    m_close->setAutoRaise(true);
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setCursor(Qt::PointingHandCursor);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 6, 4);
    layout->setSpacing(10);
    layout->addWidget(icon);
    layout->addWidget(m_text);
    layout->addWidget(m_button);
    layout->addStretch(1);
    layout->addWidget(m_close);

    connect(m_button, &QPushButton::clicked, this, &MessageBar::buttonClicked);
    connect(m_close, &QToolButton::clicked, this, &QWidget::hide);
}

QString MessageBar::text() const
{
    return m_text->text();
}

} // namespace tallix
