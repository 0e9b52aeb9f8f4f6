// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/backstage.h"

#include "resources/commandicons.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallix {

namespace {

QToolButton *entryButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("backstageEntry"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(34);
    return button;
}

} // namespace

Backstage::Backstage(QWidget *parent)
    : QWidget(parent), m_commands(new QVBoxLayout), m_pages(new QStackedWidget(this)),
      m_pageButtons(new QButtonGroup(this)), m_recent(new QListWidget(this))
{
    setObjectName(QStringLiteral("backstage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *left = new QWidget(this);
    left->setObjectName(QStringLiteral("backstageCommands"));
    left->setAttribute(Qt::WA_StyledBackground, true);
    left->setFixedWidth(250);
    m_commands->setContentsMargins(8, 12, 8, 12);
    m_commands->setSpacing(2);
    left->setLayout(m_commands);
    layout->addWidget(left);
    m_pages->setObjectName(QStringLiteral("backstagePages"));
    layout->addWidget(m_pages, 1);
    m_pageButtons->setExclusive(true);
    auto *back = new QToolButton(this);
    back->setObjectName(QStringLiteral("backstageBack"));
    back->setText(QStringLiteral("\u2190"));
    back->setToolTip(QStringLiteral("Back to the tape (Esc)"));
    back->setAutoRaise(true);
    back->setFixedSize(36, 36);
    connect(back, &QToolButton::clicked, this, &Backstage::close);
    m_commands->addWidget(back);
    m_commands->addSpacing(8);
    m_commands->addStretch(1);

    // The recent documents.
    auto *recent = new QWidget(this);
    auto *recentLayout = new QVBoxLayout(recent);
    recentLayout->setContentsMargins(24, 16, 24, 16);
    auto *heading = new QLabel(QStringLiteral("Recent Documents"), recent);
    heading->setObjectName(QStringLiteral("backstageHeading"));
    recentLayout->addWidget(heading);
    m_recent->setParent(recent);
    m_recent->setObjectName(QStringLiteral("backstageRecent"));
    m_recent->setIconSize(QSize(32, 32));
    m_recent->setFrameShape(QFrame::NoFrame);
    m_recent->setSpacing(2);
    recentLayout->addWidget(m_recent, 1);
    connect(m_recent, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QString path = item->data(Qt::UserRole).toString();
        close();
        emit recentFileChosen(path);
    });
    connect(m_recent, &QListWidget::itemClicked, m_recent, &QListWidget::itemActivated);
    m_recentPage = addPage(QStringLiteral("Recent"), commandIcon(IconRecent), recent);
    hide();
}

void Backstage::addCommand(QAction *action)
{
    // The entry shows the command's action but runs it itself, after the menu has closed: a command
    // that opens a page of this menu (Quick Print without a printer) keeps it open, and the same
    // action run from elsewhere (the quick-access bar, a key) leaves the menu alone.
    QToolButton *button = entryButton(this);
    auto mirror = [button, action] {
        button->setText(action->iconText());
        button->setIcon(action->icon());
        button->setToolTip(action->toolTip());
        button->setEnabled(action->isEnabled());
        button->setVisible(action->isVisible());
    };
    mirror();
    connect(action, &QAction::changed, button, mirror);
    connect(button, &QToolButton::clicked, this, [this, action] {
        close();
        action->trigger();
    });
    m_commands->insertWidget(m_commands->count() - 1, button);
}

void Backstage::addSeparator()
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setObjectName(QStringLiteral("backstageSeparator"));
    m_commands->insertWidget(m_commands->count() - 1, line);
}

int Backstage::addPage(const QString &title, const QIcon &icon, QWidget *page)
{
    QToolButton *button = entryButton(this);
    button->setText(title);
    button->setIcon(icon);
    button->setCheckable(true);
    const int index = m_pages->addWidget(page);
    m_pageButtons->addButton(button, index);
    connect(button, &QToolButton::clicked, this, [this, index] { showPage(index); });
    m_commands->insertWidget(m_commands->count() - 1, button);
    return index;
}

void Backstage::setPageWidget(int index, QWidget *page)
{
    QWidget *old = m_pages->widget(index);
    if (!old) {
        return;
    }
    m_pages->insertWidget(index, page);
    m_pages->removeWidget(old);
    old->deleteLater();
}

void Backstage::showPage(int index)
{
    m_pages->setCurrentIndex(index);
    if (QAbstractButton *button = m_pageButtons->button(index)) {
        button->setChecked(true);
    }
}

int Backstage::currentPage() const
{
    return m_pages->currentIndex();
}

void Backstage::setRecentFiles(const QStringList &paths)
{
    m_recent->clear();
    for (const QString &path : paths) {
        const QFileInfo info(path);
        auto *item = new QListWidgetItem(commandIcon(40211),
                                         info.fileName() + u'\n' + QDir::toNativeSeparators(info.absolutePath()));
        item->setData(Qt::UserRole, path);
        item->setToolTip(QDir::toNativeSeparators(path));
        m_recent->addItem(item);
    }
}

void Backstage::open()
{
    if (QWidget *p = parentWidget()) {
        setGeometry(p->rect());
    }
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void Backstage::close()
{
    if (isVisible()) {
        hide();
        emit closed();
    }
}

void Backstage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Backstage::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

} // namespace tallix
