// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QList>
#include <QPointer>
#include <QSplitter>

class QTabWidget;

namespace tallix {

class CChildFrame;

/// The document area: one to three tab groups side by side, each a row of document tabs. The group
/// that last had the focus is the current one; its current tab is the active document window.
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
    /// Moves a document window into a group (appended) and makes it current there.
    void moveToGroup(CChildFrame *frame, int group);
    /// Refreshes a tab's title, icon and tooltip from its document window.
    void refreshTab(CChildFrame *frame);

signals:
    /// The active document window changed (null when none is left).
    void activeFrameChanged(CChildFrame *frame);
    /// A tab asked to be closed (close button or middle click).
    void closeRequested(CChildFrame *frame);
    /// A double click on the empty part of a tab row.
    void newDocumentRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTabWidget *createGroup();
    QTabWidget *groupWidget(const CChildFrame *frame) const;
    void setCurrentGroup(QTabWidget *group);
    void dropEmptyGroups();
    static void hideCloseButtonOfScratchpad(QTabWidget *group, int index);

    QList<QTabWidget *> m_groups;
    QPointer<QTabWidget> m_current;
    QPointer<CChildFrame> m_lastActive;
};

} // namespace tallix
