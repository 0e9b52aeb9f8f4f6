// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QColor>
#include <QDockWidget>
#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QToolBar>

class QToolButton;

namespace tallix {

/// The title row of a docked pane: its title and a pin that collapses the pane to the window edge.
class PaneTitleBar : public QFrame
{
    Q_OBJECT
public:
    PaneTitleBar(QDockWidget *pane, QWidget *parent = nullptr);
    QSize sizeHint() const override;

signals:
    void pinClicked();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    /// Draws the pin in the title's ink for the pane's state, when either changed since last drawn.
    void refreshPin();

    QDockWidget *m_pane;
    QToolButton *m_pin;
    QColor m_pinInk;
    bool m_pinLying = false;
    bool m_pinDrawn = false;
};

/// The strip at the window's right edge that holds the tabs of collapsed panes. A click on a tab
/// slides its pane out over the window; it slides back when the user clicks elsewhere.
class PaneBar : public QToolBar
{
    Q_OBJECT
public:
    explicit PaneBar(QMainWindow *window);
    ~PaneBar() override;

    /// Collapses a pane to its tab, or brings it back to its dock.
    void setCollapsed(QDockWidget *pane, bool collapsed);
    bool isCollapsed(QDockWidget *pane) const;
    /// Shows a collapsed pane over the window until the focus or a click goes elsewhere.
    void slideOut(QDockWidget *pane);
    void slideIn();
    /// The pane that is slid out now, null when none.
    QDockWidget *slidOut() const { return m_slidOut; }
    /// Forgets a pane that is being destroyed.
    void forget(QDockWidget *pane);

signals:
    /// A pane was collapsed or brought back by the user.
    void collapsedChanged(QDockWidget *pane, bool collapsed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMainWindow *m_window;
    QHash<QDockWidget *, QAction *> m_tabs;
    QPointer<QDockWidget> m_slidOut;
    QPointer<QFrame> m_overlay;
};

} // namespace tallix
