// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/tabgroups.h"

#include "app/childframe.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace tallix {

TabGroups::TabGroups(QWidget *parent) : QSplitter(Qt::Horizontal, parent)
{
    setChildrenCollapsible(false);
    setHandleWidth(5);
    m_current = createGroup();
    // The group holding the focus becomes the current one.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        for (QTabWidget *group : std::as_const(m_groups)) {
            if (now && group->isAncestorOf(now)) {
                setCurrentGroup(group);
                return;
            }
        }
    });
}

TabGroups::~TabGroups()
{
    // The groups go before the focus moves away from them for the last time.
    disconnect(qApp, nullptr, this, nullptr);
}

QTabWidget *TabGroups::createGroup()
{
    auto *group = new QTabWidget(this);
    group->setDocumentMode(true);
    group->setTabsClosable(true);
    group->setMovable(true);
    // A tab shows its whole title; when the tabs do not fit they scroll.
    group->setElideMode(Qt::ElideNone);
    group->setUsesScrollButtons(true);
    group->tabBar()->setExpanding(false);
    group->tabBar()->installEventFilter(this);
    connect(group, &QTabWidget::tabCloseRequested, this, [this, group](int index) {
        if (auto *frame = qobject_cast<CChildFrame *>(group->widget(index))) {
            emit closeRequested(frame);
        }
    });
    connect(group, &QTabWidget::currentChanged, this, [this, group](int) {
        if (group == m_current) {
            CChildFrame *frame = activeFrame();
            if (frame != m_lastActive) {
                m_lastActive = frame;
                emit activeFrameChanged(frame);
            }
        }
    });
    m_groups.append(group);
    addWidget(group);
    return group;
}

void TabGroups::setCurrentGroup(QTabWidget *group)
{
    if (m_current == group) {
        return;
    }
    m_current = group;
    CChildFrame *frame = activeFrame();
    if (frame != m_lastActive) {
        m_lastActive = frame;
        emit activeFrameChanged(frame);
    }
}

bool TabGroups::eventFilter(QObject *watched, QEvent *event)
{
    auto *bar = qobject_cast<QTabBar *>(watched);
    if (bar && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int index = bar->tabAt(mouse->position().toPoint());
        auto *group = qobject_cast<QTabWidget *>(bar->parentWidget());
        if (group && index >= 0 && mouse->button() == Qt::MiddleButton) {
            if (auto *frame = qobject_cast<CChildFrame *>(group->widget(index))) {
                emit closeRequested(frame);
            }
            return true;
        }
        if (index < 0 && event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
            if (group) {
                setCurrentGroup(group);
            }
            emit newDocumentRequested();
            return true;
        }
    }
    return QSplitter::eventFilter(watched, event);
}

void TabGroups::addFrame(CChildFrame *frame, bool activate)
{
    QTabWidget *group = m_current ? m_current.data() : m_groups.front();
    const int index = group->addTab(frame, frame->tabIcon(), frame->tabTitle());
    group->setTabToolTip(index, frame->tabToolTip());
    hideCloseButtonOfScratchpad(group, index);
    connect(frame, &CChildFrame::tabChanged, this, &TabGroups::refreshTab);
    if (activate) {
        this->activate(frame);
    }
}

void TabGroups::removeFrame(CChildFrame *frame)
{
    QTabWidget *group = groupWidget(frame);
    if (!group) {
        return;
    }
    disconnect(frame, &CChildFrame::tabChanged, this, &TabGroups::refreshTab);
    group->removeTab(group->indexOf(frame));
    frame->setParent(nullptr);
    dropEmptyGroups();
    CChildFrame *now = activeFrame();
    if (now != m_lastActive) {
        m_lastActive = now;
        emit activeFrameChanged(now);
    }
}

void TabGroups::activate(CChildFrame *frame)
{
    QTabWidget *group = groupWidget(frame);
    if (!group) {
        return;
    }
    group->setCurrentWidget(frame);
    setCurrentGroup(group);
    CChildFrame *now = activeFrame();
    if (now != m_lastActive) {
        m_lastActive = now;
        emit activeFrameChanged(now);
    }
    if (isVisible()) {
        frame->setFocus(Qt::OtherFocusReason);
    }
}

CChildFrame *TabGroups::activeFrame() const
{
    QTabWidget *group = m_current ? m_current.data() : nullptr;
    if (!group || group->count() == 0) {
        // The current group emptied: the first group with tabs stands in.
        for (QTabWidget *g : m_groups) {
            if (g->count() > 0) {
                group = g;
                break;
            }
        }
    }
    return group ? qobject_cast<CChildFrame *>(group->currentWidget()) : nullptr;
}

QList<CChildFrame *> TabGroups::frames() const
{
    QList<CChildFrame *> all;
    for (int g = 0; g < groupCount(); ++g) {
        all += framesOf(g);
    }
    return all;
}

QList<CChildFrame *> TabGroups::framesOf(int group) const
{
    QList<CChildFrame *> list;
    if (group < 0 || group >= groupCount()) {
        return list;
    }
    QTabWidget *g = m_groups[group];
    for (int i = 0; i < g->count(); ++i) {
        if (auto *frame = qobject_cast<CChildFrame *>(g->widget(i))) {
            list.append(frame);
        }
    }
    return list;
}

int TabGroups::groupOf(const CChildFrame *frame) const
{
    for (int g = 0; g < groupCount(); ++g) {
        if (m_groups[g]->indexOf(const_cast<CChildFrame *>(frame)) >= 0) {
            return g;
        }
    }
    return -1;
}

QTabWidget *TabGroups::groupWidget(const CChildFrame *frame) const
{
    const int g = groupOf(frame);
    return g < 0 ? nullptr : m_groups[g];
}

QList<int> TabGroups::groupWidths() const
{
    QList<int> widths;
    for (QTabWidget *g : m_groups) {
        widths.append(g->width());
    }
    return widths;
}

void TabGroups::setGroupWidths(const QList<int> &widths)
{
    QList<int> sizes = this->sizes();
    for (int i = 0; i < sizes.size() && i < widths.size(); ++i) {
        if (widths[i] > 0) {
            sizes[i] = widths[i];
        }
    }
    setSizes(sizes);
}

bool TabGroups::addTabGroup()
{
    if (groupCount() >= MaxGroups) {
        return false;
    }
    int source = -1;
    for (int g = groupCount() - 1; g >= 0; --g) {
        if (m_groups[g]->count() > 1) {
            source = g;
            break;
        }
    }
    if (source < 0) {
        return false;
    }
    QTabWidget *last = m_groups.back();
    if (source != groupCount() - 1) {
        auto *moved = qobject_cast<CChildFrame *>(m_groups[source]->widget(m_groups[source]->count() - 1));
        moveToGroup(moved, groupCount() - 1);
    }
    auto *frame = qobject_cast<CChildFrame *>(last->currentWidget());
    createGroup();
    moveToGroup(frame, groupCount() - 1);
    // New groups share the width evenly.
    QList<int> sizes;
    for (int g = 0; g < groupCount(); ++g) {
        sizes.append(width() / groupCount());
    }
    setSizes(sizes);
    return true;
}

void TabGroups::removeLastTabGroup()
{
    if (groupCount() < 2) {
        return;
    }
    QTabWidget *last = m_groups.back();
    QTabWidget *before = m_groups[groupCount() - 2];
    CChildFrame *active = activeFrame();
    const QList<CChildFrame *> moving = framesOf(groupCount() - 1);
    // From the last tab to the first, each goes behind the tabs the group before had, so the tabs
    // keep their order.
    const int at = before->count();
    for (auto it = moving.crbegin(); it != moving.crend(); ++it) {
        last->removeTab(last->indexOf(*it));
        const int index = before->insertTab(at, *it, (*it)->tabIcon(), (*it)->tabTitle());
        before->setTabToolTip(index, (*it)->tabToolTip());
        hideCloseButtonOfScratchpad(before, index);
    }
    m_groups.removeLast();
    if (m_current == last) {
        m_current = before;
    }
    last->deleteLater();
    last->setParent(nullptr);
    if (active) {
        activate(active);
    }
}

void TabGroups::hideCloseButtonOfScratchpad(QTabWidget *group, int index)
{
    // The scratchpad never closes, so its tab offers no close button.
    auto *frame = qobject_cast<CChildFrame *>(group->widget(index));
    if (frame && frame->isScratchpad()) {
        if (QWidget *button = group->tabBar()->tabButton(index, QTabBar::RightSide)) {
            button->hide();
            button->resize(0, 0);
        }
    }
}

bool TabGroups::moveToNewGroup(CChildFrame *frame)
{
    QTabWidget *from = groupWidget(frame);
    if (!from || groupCount() >= MaxGroups || from->count() < 2) {
        return false;
    }
    createGroup();
    moveToGroup(frame, groupCount() - 1);
    return true;
}

CChildFrame *TabGroups::currentFrameOf(int group) const
{
    if (group < 0 || group >= groupCount()) {
        return nullptr;
    }
    return qobject_cast<CChildFrame *>(m_groups[group]->currentWidget());
}

void TabGroups::moveToGroup(CChildFrame *frame, int group)
{
    QTabWidget *from = groupWidget(frame);
    if (!from || group < 0 || group >= groupCount() || m_groups[group] == from) {
        return;
    }
    from->removeTab(from->indexOf(frame));
    QTabWidget *to = m_groups[group];
    const int index = to->addTab(frame, frame->tabIcon(), frame->tabTitle());
    to->setTabToolTip(index, frame->tabToolTip());
    hideCloseButtonOfScratchpad(to, index);
    to->setCurrentIndex(index);
    setCurrentGroup(to);
    dropEmptyGroups();
}

void TabGroups::refreshTab(CChildFrame *frame)
{
    QTabWidget *group = groupWidget(frame);
    if (!group) {
        return;
    }
    const int index = group->indexOf(frame);
    const QString title = frame->tabTitle();
    if (group->tabText(index) != title) {
        group->setTabText(index, title);
    }
    const QString tip = frame->tabToolTip();
    if (group->tabToolTip(index) != tip) {
        group->setTabToolTip(index, tip);
    }
    // The icon only changes with the document's kind or mode; cacheKey tells the three icons apart.
    const QIcon icon = frame->tabIcon();
    if (group->tabIcon(index).cacheKey() != icon.cacheKey()) {
        group->setTabIcon(index, icon);
    }
}

void TabGroups::dropEmptyGroups()
{
    // A group without tabs closes, except the first.
    for (int g = groupCount() - 1; g > 0; --g) {
        QTabWidget *group = m_groups[g];
        if (group->count() == 0) {
            m_groups.removeAt(g);
            if (m_current == group) {
                m_current = m_groups[g - 1];
            }
            group->setParent(nullptr);
            group->deleteLater();
        }
    }
}

} // namespace tallix
