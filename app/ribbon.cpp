// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/ribbon.h"

#include "resources/commandicons.h"

#include <QAction>
#include <QActionEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabBar>
#include <QVBoxLayout>

namespace tallix {

namespace {

constexpr int PageHeight = 92;

// A button on the ribbon: its picture stands on the frame's colour, so its ink follows the look.
class FrameButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

    void setFrameAction(QAction *action)
    {
        setDefaultAction(action);
        setIcon(frameIcon(action->icon()));
    }

protected:
    void actionEvent(QActionEvent *event) override
    {
        QToolButton::actionEvent(event);
        // A changed action gives the button its plain icon back.
        if (event->type() == QEvent::ActionChanged && defaultAction() && event->action() == defaultAction()) {
            setIcon(frameIcon(defaultAction()->icon()));
        }
    }
};

QToolButton *makeButton(QAction *action, QWidget *parent, bool large)
{
    auto *button = new FrameButton(parent);
    button->setFrameAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (large) {
        button->setObjectName(QStringLiteral("ribbonLarge"));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(32, 32));
        button->setMinimumWidth(48);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    } else {
        button->setObjectName(QStringLiteral("ribbonSmall"));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(16, 16));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    if (action->menu()) {
        button->setPopupMode(QToolButton::InstantPopup);
    }
    return button;
}

// A label without its mnemonic marks.
QString plain(QString text)
{
    const qsizetype tab = text.indexOf(u'\t');
    if (tab >= 0) {
        text.truncate(tab);
    }
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

} // namespace

RibbonPanel::RibbonPanel(const QString &title, QWidget *parent)
    : QFrame(parent), m_columns(new QHBoxLayout), m_title(new QLabel(title, this))
{
    setObjectName(QStringLiteral("ribbonPanel"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 1);
    outer->setSpacing(0);
    m_columns->setSpacing(2);
    m_columns->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(m_columns, 1);
    m_title->setObjectName(QStringLiteral("ribbonPanelTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    outer->addWidget(m_title);
}

QString RibbonPanel::title() const
{
    return m_title->text();
}

QToolButton *RibbonPanel::addLargeButton(QAction *action)
{
    QToolButton *button = makeButton(action, this, true);
    m_columns->addWidget(button);
    m_smallGrid = nullptr;
    return button;
}

void RibbonPanel::addLargeWidget(QWidget *widget)
{
    widget->setParent(this);
    m_columns->addWidget(widget);
    m_smallGrid = nullptr;
}

void RibbonPanel::addSmallWidget(QWidget *widget)
{
    if (!m_smallGrid || m_smallCount == 3) {
        m_smallGrid = new QGridLayout;
        m_smallGrid->setSpacing(1);
        m_smallGrid->setContentsMargins(0, 0, 0, 0);
        m_columns->addLayout(m_smallGrid);
        m_smallCount = 0;
    }
    widget->setParent(this);
    m_smallGrid->addWidget(widget, m_smallCount++, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

QToolButton *RibbonPanel::addSmallButton(QAction *action)
{
    QToolButton *button = makeButton(action, this, false);
    addSmallWidget(button);
    return button;
}

RibbonCategory::RibbonCategory(QWidget *parent) : QWidget(parent), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
}

RibbonPanel *RibbonCategory::addPanel(const QString &title)
{
    auto *panel = new RibbonPanel(title, this);
    m_layout->insertWidget(m_layout->count() - 1, panel);
    m_panels.append(panel);
    return panel;
}

Ribbon::Ribbon(QWidget *parent)
    : QWidget(parent), m_appButton(new QToolButton(this)), m_quickRow(new QHBoxLayout), m_tabs(new QTabBar(this)),
      m_tabRowButtons(new QHBoxLayout), m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("ribbon"));
    setAttribute(Qt::WA_StyledBackground, true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(2, 2, 4, 0);
    top->setSpacing(4);
    m_appButton->setObjectName(QStringLiteral("ribbonApplicationButton"));
    m_appButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_appButton->setFocusPolicy(Qt::NoFocus);
    m_appButton->setMinimumHeight(24);
    top->addWidget(m_appButton);
    m_quickRow->setSpacing(0);
    top->addLayout(m_quickRow);
    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setObjectName(QStringLiteral("ribbonSeparator"));
    top->addWidget(separator);
    m_tabs->setObjectName(QStringLiteral("ribbonTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    top->addWidget(m_tabs, 0, Qt::AlignBottom);
    top->addStretch(1);
    m_tabRowButtons->setSpacing(0);
    top->addLayout(m_tabRowButtons);
    outer->addLayout(top);

    m_pages->setObjectName(QStringLiteral("ribbonPages"));
    m_pages->setFixedHeight(PageHeight);
    outer->addWidget(m_pages);

    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        clearKeyTips();
    });
    // Minimised, a click on a tab opens its page over the window until a command runs.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (m_minimized && index >= 0) {
            m_pages->setVisible(!m_pages->isVisible() || index != m_tabs->currentIndex());
        }
    });
    connect(m_tabs, &QTabBar::tabBarDoubleClicked, this, [this](int) { setMinimized(!m_minimized); });
}

RibbonCategory *Ribbon::addCategory(const QString &title)
{
    auto *category = new RibbonCategory(m_pages);
    m_pages->addWidget(category);
    m_tabs->addTab(title);
    m_categories.append(category);
    return category;
}

RibbonCategory *Ribbon::category(int index) const
{
    return index >= 0 && index < m_categories.size() ? m_categories[index] : nullptr;
}

void Ribbon::setCurrentCategory(int index)
{
    m_tabs->setCurrentIndex(index);
}

int Ribbon::currentCategory() const
{
    return m_tabs->currentIndex();
}

void Ribbon::addQuickAccess(QAction *action)
{
    auto *button = new FrameButton(this);
    button->setFrameAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setObjectName(QStringLiteral("ribbonQuickAccess"));
    m_quickRow->addWidget(button);
    m_quickAccess.append(action);
}

void Ribbon::addTabRowButton(QAction *action)
{
    auto *button = new FrameButton(this);
    button->setFrameAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_tabRowButtons->addWidget(button);
}

void Ribbon::setMinimized(bool minimized)
{
    if (m_minimized == minimized) {
        return;
    }
    m_minimized = minimized;
    m_pages->setVisible(!minimized);
    emit minimizedChanged(minimized);
}

void Ribbon::clearKeyTips()
{
    qDeleteAll(m_tips);
    m_tips.clear();
    m_tipTargets.clear();
}

void Ribbon::showKeyTips(bool on)
{
    clearKeyTips();
    if (!on) {
        return;
    }
    if (m_minimized) {
        m_pages->setVisible(true);
    }
    QList<QToolButton *> buttons;
    buttons.append(m_appButton);
    for (QToolButton *b : findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (b != m_appButton) {
            buttons.append(b);
        }
    }
    if (RibbonCategory *page = category(currentCategory())) {
        buttons += page->findChildren<QToolButton *>();
    }
    QSet<QChar> used;
    for (QToolButton *button : buttons) {
        if (!button->isVisible()) {
            continue;
        }
        QChar tip;
        QAction *action = button->defaultAction();
        const QString preferred = action ? action->property("keyTip").toString() : QString();
        if (!preferred.isEmpty() && !used.contains(preferred.front().toUpper())) {
            tip = preferred.front().toUpper();
        } else {
            for (QChar c : plain(button->text())) {
                if (c.isLetterOrNumber() && !used.contains(c.toUpper())) {
                    tip = c.toUpper();
                    break;
                }
            }
        }
        if (tip.isNull()) {
            continue;
        }
        used.insert(tip);
        auto *label = new QLabel(QString(tip), window());
        label->setObjectName(QStringLiteral("ribbonKeyTip"));
        label->setAlignment(Qt::AlignCenter);
        label->adjustSize();
        label->resize(qMax(label->width(), 16), 16);
        const QPoint at = button->mapTo(window(), QPoint(button->width() / 2 - 8, button->height() - 12));
        label->move(at);
        label->show();
        label->raise();
        m_tips.append(label);
        m_tipTargets.insert(tip, button);
    }
}

bool Ribbon::keyTipPressed(QChar letter)
{
    const auto it = m_tipTargets.constFind(letter.toUpper());
    QToolButton *button = it == m_tipTargets.constEnd() ? nullptr : it->data();
    clearKeyTips();
    if (!button) {
        return false;
    }
    if (button->menu() || (button->defaultAction() && button->defaultAction()->menu())) {
        button->showMenu();
    } else {
        button->click();
    }
    return true;
}

void Ribbon::paintEvent(QPaintEvent *event)
{
    // The look's style sheet paints the background.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

} // namespace tallix
