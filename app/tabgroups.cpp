// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/tabgroups.h"

#include "app/childframe.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace tallix {

TabGroups::TabGroups(QWidget *parent) : QSplitter(Qt::Horizontal, parent)
{
    // Groups cannot be collapsed to zero width by dragging a handle, and the area always starts
    // with one group, which is current.
    setChildrenCollapsible(false);
    setHandleWidth(5);
    m_current = createGroup();
    // The group holding the focus becomes the current one.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Focus moving outside every group, or to nothing, leaves the current group as it was.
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
    // The tab bar's events drive tab clicks, middle-click closing, dragging between groups and the
    // tab menu; the group's own events catch clicks beside the tabs.
    group->tabBar()->installEventFilter(this);
    group->installEventFilter(this);
    // Closing is only requested here; the tab goes away when removeFrame is called for it.
    connect(group, &QTabWidget::tabCloseRequested, this, [this, group](int index) {
        if (auto *frame = qobject_cast<CChildFrame *>(group->widget(index))) {
            emit closeRequested(frame);
        }
    });
    // Switching tabs in a group that is not current does not change the active document.
    connect(group, &QTabWidget::currentChanged, this, [this, group](int) {
        if (group == m_current) {
            announceActive();
        }
    });
    // m_groups and the splitter keep the same left-to-right order, so a group index is also its
    // place on screen.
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
    announceActive();
}

void TabGroups::announceActive()
{
    CChildFrame *frame = activeFrame();
    // Emits only when the active window really changed, so the repeated calls in activate,
    // moveToGroup and removeFrame cost one signal at most.
    if (frame == m_lastActive) {
        return;
    }
    m_lastActive = frame;
    // During a Ctrl+Tab walk the used order is left alone, so each step walks the same snapshot;
    // endUsedWalk records the tab the walk ends on.
    if (!m_walking) {
        noteUsed(frame);
    }
    emit activeFrameChanged(frame);
}

void TabGroups::noteUsed(CChildFrame *frame)
{
    // Also prunes windows that have been deleted; a null frame only prunes.
    m_used.removeIf([frame](const QPointer<CChildFrame> &f) { return f.isNull() || f == frame; });
    if (frame) {
        m_used.prepend(frame);
    }
}

void TabGroups::focusCurrent()
{
    if (CChildFrame *frame = activeFrame(); frame && isVisible()) {
        frame->setFocus(Qt::MouseFocusReason);
    }
}

bool TabGroups::eventFilter(QObject *watched, QEvent *event)
{
    // A press that reaches the group itself makes it current and focuses its tab, and is still
    // passed on to the base class.
    if (auto *tabs = qobject_cast<QTabWidget *>(watched); tabs && event->type() == QEvent::MouseButtonPress) {
        // A click anywhere in a group that nothing inside took (beside its tabs, on a message panel).
        if (m_groups.contains(tabs)) {
            setCurrentGroup(tabs);
            focusCurrent();
        }
        return QSplitter::eventFilter(watched, event);
    }
    auto *bar = qobject_cast<QTabBar *>(watched);
    auto *group = bar ? qobject_cast<QTabWidget *>(bar->parentWidget()) : nullptr;
    // Events of any other object, including tab bars of groups already dropped, go to the base
    // class.
    if (!group || !m_groups.contains(group)) {
        return QSplitter::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return tabBarPressed(bar, group, event);
    case QEvent::MouseButtonRelease:
        return tabBarReleased(bar, group, event);
    case QEvent::ContextMenu: {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        // tabAt gives -1 off any tab; widget(-1) is null, so the menu event then goes on
        // unhandled.
        const int index = bar->tabAt(menu->pos());
        if (auto *frame = qobject_cast<CChildFrame *>(group->widget(index))) {
            emit tabMenuRequested(frame, menu->globalPos());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QSplitter::eventFilter(watched, event);
}

bool TabGroups::tabBarPressed(QTabBar *bar, QTabWidget *group, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const int index = bar->tabAt(mouse->position().toPoint());
    // A middle click on a tab is consumed even when its widget is not a document window.
    if (index >= 0 && mouse->button() == Qt::MiddleButton) {
        if (auto *frame = qobject_cast<CChildFrame *>(group->widget(index))) {
            emit closeRequested(frame);
        }
        return true;
    }
    if (index < 0 && event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
        // The group becomes current first so that a document opened in answer is added to it by
        // addFrame.
        setCurrentGroup(group);
        emit newDocumentRequested();
        return true;
    }
    if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) {
        // A click on a tab or on its row makes that group's document the active one, whichever group
        // had the keyboard before, and the keys go to its tape.
        if (index >= 0) {
            group->setCurrentIndex(index);
        }
        setCurrentGroup(group);
        focusCurrent();
        // A left press on a tab remembers its window for tabBarReleased; a right press, or a left
        // press off the tabs, forgets it.
        m_dragged = mouse->button() == Qt::LeftButton && index >= 0 ? qobject_cast<CChildFrame *>(group->widget(index))
                                                                    : nullptr;
    }
    // Not consumed, so QTabBar still handles the press as usual.
    return false;
}

bool TabGroups::tabBarReleased(QTabBar *bar, QTabWidget *group, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Every release clears the remembered window, whichever button it is.
    QPointer<CChildFrame> dragged = std::exchange(m_dragged, nullptr);
    if (mouse->button() != Qt::LeftButton || !dragged) {
        return false;
    }
    // The row that was pressed keeps the mouse until the release: a release over another group's tab
    // row drops the tab there, at the tab it was dropped on.
    const QPoint global = bar->mapToGlobal(mouse->position().toPoint());
    for (int g = 0; g < groupCount(); ++g) {
        QTabWidget *target = m_groups[g];
        if (target == group) {
            continue;
        }
        QTabBar *targetBar = target->tabBar();
        // A target row spans the group's full width at the height of its tab bar, so a drop right
        // of the last tab still counts; tabAt then gives -1 and the tab is appended.
        const QRect row(target->mapToGlobal(QPoint(0, targetBar->y())), QSize(target->width(), targetBar->height()));
        if (!row.contains(global)) {
            continue;
        }
        const int index = targetBar->tabAt(targetBar->mapFromGlobal(global));
        // After the row that was pressed has finished with the release.
        QTimer::singleShot(0, this, [this, dragged, g, index] {
            if (dragged && g < groupCount()) {
                moveToGroup(dragged, g, index);
                activate(dragged);
            }
        });
        break;
    }
    return false;
}

void TabGroups::addFrame(CChildFrame *frame, bool activate)
{
    // Falls back to the first group if the current one was deleted.
    QTabWidget *group = m_current ? m_current.data() : m_groups.front();
    const int index = group->addTab(frame, frame->tabIcon(), frame->tabTitle());
    group->setTabToolTip(index, frame->tabToolTip());
    hideCloseButtonOfScratchpad(group, index);
    connect(frame, &CChildFrame::tabChanged, this, &TabGroups::refreshTab);
    // A window not used yet goes to the end of the used order, behind every window already used.
    if (!m_used.contains(frame)) {
        m_used.append(frame);
    }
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
    m_used.removeAll(frame);
    m_walk.removeAll(frame);
    group->removeTab(group->indexOf(frame));
    // The window is left without a parent; nothing here deletes it.
    frame->setParent(nullptr);
    // Empty groups go first so that announceActive picks the new active window among the groups
    // that remain.
    dropEmptyGroups();
    announceActive();
}

void TabGroups::activate(CChildFrame *frame)
{
    QTabWidget *group = groupWidget(frame);
    if (!group) {
        return;
    }
    // setCurrentWidget alone announces only when the group was already current; setCurrentGroup
    // and announceActive cover the other case, and duplicate announcements are dropped.
    group->setCurrentWidget(frame);
    setCurrentGroup(group);
    announceActive();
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
        // indexOf takes a non-const pointer; the frame is only compared, not changed.
        if (m_groups[g]->indexOf(const_cast<CChildFrame *>(frame)) >= 0) {
            return g;
        }
    }
    return -1;
}

int TabGroups::currentGroup() const
{
    CChildFrame *frame = activeFrame();
    return frame ? groupOf(frame) : 0;
}

QTabBar *TabGroups::tabBarOf(int group) const
{
    return group >= 0 && group < groupCount() ? m_groups[group]->tabBar() : nullptr;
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
        // A width of 0 or less, and entries beyond the groups, leave those sizes as they are.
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
    // Searching from the right for a group with more than one tab. With groups [A, B, C] and [D],
    // group 0 is the source: C moves to the end of group 1, becomes its current tab, then moves on
    // into the new group, leaving [A, B], [D], [C].
    for (int g = groupCount() - 1; g >= 0; --g) {
        if (m_groups[g]->count() > 1) {
            source = g;
            break;
        }
    }
    if (source < 0) {
        return false;
    }
    // Taken before createGroup, so it stays the group that was last before the new one.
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
        // Integer division, e.g. 901 pixels over three groups gives 300 each.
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
    // setParent(nullptr) takes the group out of the splitter at once; deleteLater defers the
    // deletion itself.
    last->deleteLater();
    last->setParent(nullptr);
    if (active) {
        // The window active before is shown and focused again wherever it now is.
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
    // A window alone in its group stays, since moving it would only empty the group it leaves.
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

void TabGroups::moveToGroup(CChildFrame *frame, int group, int index)
{
    QTabWidget *from = groupWidget(frame);
    // Nothing happens for an unknown window, a group out of range or the group it is already in.
    if (!from || group < 0 || group >= groupCount() || m_groups[group] == from) {
        return;
    }
    from->removeTab(from->indexOf(frame));
    QTabWidget *to = m_groups[group];
    // An index beyond the last tab appends, as QTabWidget::insertTab does; the returned index is
    // where the tab really went.
    index = to->insertTab(index < 0 ? to->count() : index, frame, frame->tabIcon(), frame->tabTitle());
    to->setTabToolTip(index, frame->tabToolTip());
    hideCloseButtonOfScratchpad(to, index);
    to->setCurrentIndex(index);
    setCurrentGroup(to);
    // Dropping the emptied source group can shift group indexes, so indexes held across this call
    // may be stale.
    dropEmptyGroups();
    announceActive();
}

int TabGroups::nextGroupFor(const CChildFrame *frame) const
{
    const int group = groupOf(frame);
    if (group < 0) {
        return -1;
    }
    // Examples: in group 0 of two, group 1; in the last of two with two tabs, 2 (a new group);
    // alone in the last of two, group 0; alone in the only group, -1.
    if (group + 1 < groupCount()) {
        return group + 1;
    }
    const bool alone = m_groups[group]->count() < 2;
    if (groupCount() < MaxGroups && !alone) {
        return groupCount(); // a new group at the right
    }
    return group > 0 ? 0 : -1;
}

bool TabGroups::moveToNextGroup(CChildFrame *frame)
{
    const int target = nextGroupFor(frame);
    if (target < 0) {
        return false;
    }
    if (target == groupCount()) {
        return moveToNewGroup(frame);
    }
    moveToGroup(frame, target);
    return true;
}

void TabGroups::refreshTab(CChildFrame *frame)
{
    QTabWidget *group = groupWidget(frame);
    if (!group) {
        return;
    }
    const int index = group->indexOf(frame);
    const QString title = frame->tabTitle();
    // Each part is set only when it differs from what the tab shows.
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

void TabGroups::activateNeighbour(bool backward)
{
    CChildFrame *frame = activeFrame();
    QTabWidget *group = groupWidget(frame);
    if (!group || group->count() < 2) {
        return;
    }
    const int count = group->count();
    // Adding count - 1 steps back one without going negative: index 0 of 4 backward gives 3.
    const int index = (group->indexOf(frame) + (backward ? count - 1 : 1)) % count;
    activate(qobject_cast<CChildFrame *>(group->widget(index)));
}

QList<CChildFrame *> TabGroups::usedOrderOf(int group) const
{
    QList<CChildFrame *> order;
    for (const QPointer<CChildFrame> &frame : m_used) {
        if (frame && groupOf(frame) == group) {
            order.append(frame);
        }
    }
    // Tabs never used yet follow in tab order.
    for (CChildFrame *frame : framesOf(group)) {
        if (!order.contains(frame)) {
            order.append(frame);
        }
    }
    return order;
}

void TabGroups::stepThroughUsed(bool backward)
{
    // The first step takes a snapshot: the group's used order with the active window first, so
    // step one lands on the window used before it. With [B, A, C] and B active, forward steps go
    // to A, C, then B again.
    if (!m_walking) {
        CChildFrame *frame = activeFrame();
        if (!frame) {
            return;
        }
        m_walk.clear();
        for (CChildFrame *f : usedOrderOf(groupOf(frame))) {
            m_walk.append(f);
        }
        m_walk.removeAll(frame);
        m_walk.prepend(frame);
        m_walkIndex = 0;
        m_walking = true;
    }
    // Windows deleted during the walk drop out; with fewer than two left, no step is taken but the
    // walk stays open until endUsedWalk.
    m_walk.removeIf([](const QPointer<CChildFrame> &f) { return f.isNull(); });
    const auto count = static_cast<int>(m_walk.size());
    if (count < 2) {
        return;
    }
    m_walkIndex = (m_walkIndex + (backward ? count - 1 : 1)) % count;
    activate(m_walk[m_walkIndex]);
}

void TabGroups::endUsedWalk()
{
    if (!m_walking) {
        return;
    }
    m_walking = false;
    m_walk.clear();
    // The window the walk ended on becomes the most recently used.
    noteUsed(activeFrame());
}

void TabGroups::dropEmptyGroups()
{
    // A group without tabs closes, as long as another group is left.
    for (int g = groupCount() - 1; g >= 0 && groupCount() > 1; --g) {
        QTabWidget *group = m_groups[g];
        if (group->count() == 0) {
            m_groups.removeAt(g);
            if (m_current == group) {
                // The current role passes to the group on the left, or to the new first group when
                // group 0 was removed.
                m_current = m_groups[std::max(0, g - 1)];
            }
            group->setParent(nullptr);
            // setParent(nullptr) takes it out of the splitter now; deleteLater deletes it once
            // control returns to the event loop.
            group->deleteLater();
        }
    }
}

} // namespace tallix
