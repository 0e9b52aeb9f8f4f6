// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSplitter>

class QTabBar;
class QTabWidget;

namespace tallix {

class CChildFrame;

/// The document area: one to three tab groups side by side, each a row of document tabs. The group
/// the user last clicked or typed in is the current one; its current tab is the active document
/// window, and its view has the keyboard focus.
class TabGroups : public QSplitter
{
    Q_OBJECT
public:
    static constexpr int MaxGroups = 3;

    explicit TabGroups(QWidget *parent = nullptr);
    ~TabGroups() override;

    /// Adds a document window as the last tab of the current group and makes it current when asked.
    void addFrame(CChildFrame *frame, bool activate);
    /// Takes a document window out of its group (the window is not deleted).
    void removeFrame(CChildFrame *frame);
    /// Shows a document window's tab and gives its view the focus.
    void activate(CChildFrame *frame);
    /// The active document window, null when there is none.
    CChildFrame *activeFrame() const;
    QList<CChildFrame *> frames() const;
    /// The frames of one group, in tab order.
    QList<CChildFrame *> framesOf(int group) const;
    int groupCount() const { return static_cast<int>(m_groups.size()); }
    int groupOf(const CChildFrame *frame) const;
    /// The index of the current group.
    int currentGroup() const;
    /// The tab row of a group (null for a group that does not exist).
    QTabBar *tabBarOf(int group) const;
    /// The width of each group in pixels.
    QList<int> groupWidths() const;
    void setGroupWidths(const QList<int> &widths);

    /// A new group right of the others holding the current tab of the last group; at most three.
    /// The last tab of another group with more than one tab moves to the last group first.
    /// False when no group has more than one tab.
    bool addTabGroup();
    /// Moves every tab of the last group, last to first, into the group before it.
    void removeLastTabGroup();
    /// Opens a new group right of the others holding this document window; false at three groups.
    bool moveToNewGroup(CChildFrame *frame);
    /// The current tab of a group.
    CChildFrame *currentFrameOf(int group) const;
    /// Moves a document window into a group (at a tab position; appended when -1) and makes it current
    /// there. A group left without tabs closes.
    void moveToGroup(CChildFrame *frame, int group, int index = -1);
    /// The group a document window goes to by "Move to Next Tab Group": the next one to the right; a new
    /// group when it stands in the last one (at most three); the first group from the third. -1 when it
    /// is alone in the only group.
    int nextGroupFor(const CChildFrame *frame) const;
    /// Moves a document window to nextGroupFor; false when there is none.
    bool moveToNextGroup(CChildFrame *frame);
    /// Refreshes a tab's title, icon and tooltip from its document window.
    void refreshTab(CChildFrame *frame);

    /// The next (or previous) tab of the current group in tab order, wrapping around.
    void activateNeighbour(bool backward);
    /// One step through the current group's tabs in the order they were last used (Ctrl+Tab): the
    /// first step goes to the tab used before this one, further steps further back while the walk goes
    /// on. The order itself changes only when the walk ends (endUsedWalk, when Ctrl is released).
    void stepThroughUsed(bool backward);
    void endUsedWalk();
    bool walkingThroughUsed() const { return m_walking; }
    /// The tabs of a group, most recently used first.
    QList<CChildFrame *> usedOrderOf(int group) const;

signals:
    /// The active document window changed (null when none is left).
    void activeFrameChanged(CChildFrame *frame);
    /// A tab asked to be closed (close button or middle click).
    void closeRequested(CChildFrame *frame);
    /// A double click on the empty part of a tab row.
    void newDocumentRequested();
    /// The context menu of a tab was asked for, at a point on the screen.
    void tabMenuRequested(CChildFrame *frame, const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTabWidget *createGroup();
    QTabWidget *groupWidget(const CChildFrame *frame) const;
    void setCurrentGroup(QTabWidget *group);
    void announceActive();
    void noteUsed(CChildFrame *frame);
    void focusCurrent();
    void dropEmptyGroups();
    bool tabBarPressed(QTabBar *bar, QTabWidget *group, QEvent *event);
    bool tabBarReleased(QTabBar *bar, QTabWidget *group, QEvent *event);
    static void hideCloseButtonOfScratchpad(QTabWidget *group, int index);

    QList<QTabWidget *> m_groups;
    QPointer<QTabWidget> m_current;
    QPointer<CChildFrame> m_lastActive;
    QList<QPointer<CChildFrame>> m_used; // every document window, most recently used first
    QList<QPointer<CChildFrame>> m_walk; // the order a Ctrl+Tab walk goes through
    int m_walkIndex = 0;
    bool m_walking = false;
    QPointer<CChildFrame> m_dragged; // the tab pressed in a tab row, while the button is down
};

} // namespace tallix
