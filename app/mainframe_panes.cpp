// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The tab groups and the tool panes at the right edge of the main window.
#include "app/childframe.h"
#include "app/looks.h"
#include "app/mainframe.h"
#include "app/panebar.h"
#include "app/ribbon.h"
#include "app/tabgroups.h"
#include "panes/custombuttons.h"
#include "panes/documentlist.h"
#include "panes/keypad.h"
#include "panes/variables.h"
#include "platform/settingsstore.h"
#include "resources/strings.h"
#include "session/config.h"
#include "session/log.h"
#include "session/tallixdoc.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>

#include <algorithm>

namespace tallix {

namespace {

// The key size setting as the width unit of the keypad.
int keyBase(int keySize)
{
    switch (keySize) {
    case 41051:
        return 120;
    case 41052:
        return 85;
    case 41054:
        return 40;
    default:
        return 60;
    }
}

int keypadHeight(int keySize)
{
    switch (keySize) {
    case 41051:
        return 858;
    case 41052:
        return 613;
    case 41054:
        return 298;
    default:
        return 438;
    }
}

QString hiddenFlagOf(const QDockWidget *pane)
{
    return pane->property("hiddenFlag").toString();
}

} // namespace

// Window state.

namespace {
// The version of the stored pane layout: a layout of another version is not used.
constexpr int LayoutVersion = 1;
} // namespace

void CMainFrame::saveWindowState()
{
    SettingsStore &store = config().store();
    store.setString(SettingsKeys::Workspace, QStringLiteral("MainWindowGeometry"),
                    QString::fromLatin1(saveGeometry().toBase64()));
    store.setString(SettingsKeys::Workspace, QStringLiteral("DockState"),
                    QString::fromLatin1(saveState(LayoutVersion).toBase64()));
    store.setDword(SettingsKeys::Workspace, QStringLiteral("RibbonMinimized"), m_ribbon->isMinimized() ? 1 : 0);
}

void CMainFrame::restoreWindowState()
{
    SettingsStore &store = config().store();
    const auto geometry = store.string(SettingsKeys::Workspace, QStringLiteral("MainWindowGeometry"));
    if (geometry) {
        restoreGeometry(QByteArray::fromBase64(geometry->toLatin1()));
    }
    const auto docks = store.string(SettingsKeys::Workspace, QStringLiteral("DockState"));
    if (docks) {
        restoreState(QByteArray::fromBase64(docks->toLatin1()), LayoutVersion);
        settlePanes();
    }
    // A stored place may lie on a monitor that is gone, or be larger than any screen; so may the
    // default size on a small screen.
    placeOnScreen();
    if (store.dword(SettingsKeys::Workspace, QStringLiteral("RibbonMinimized")).value_or(0) == 1) {
        m_ribbon->setMinimized(true);
    }
}

void CMainFrame::placeOnScreen()
{
    // The screen that shows most of the window's title row, or the primary one when none does (a
    // window left on a monitor that is gone); there the window with its frame is no larger than the
    // screen's free area and lies wholly inside it. A maximised window fills the screen it is shown on.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return;
    }
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QRect titleRow(outer.topLeft(), QSize(outer.width(), std::min(outer.height(), 32)));
    QScreen *target = nullptr;
    qint64 best = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(titleRow);
        const qint64 area = qint64(shared.width()) * shared.height();
        if (!shared.isEmpty() && shared.width() >= std::min(outer.width(), 64) && area > best) {
            best = area;
            target = screen;
        }
    }
    if (!target) {
        target = QGuiApplication::primaryScreen();
    }
    if (!target) {
        return;
    }
    const QRect area = target->availableGeometry().marginsRemoved(frame);
    const QSize size = inner.size().boundedTo(area.size()).expandedTo(minimumSize().boundedTo(area.size()));
    const int x = std::clamp(inner.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int y = std::clamp(inner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    setGeometry(QRect(QPoint(x, y), size));
}

// Tab groups.

bool CMainFrame::addTabGroup()
{
    if (m_tabs->groupCount() >= TabGroups::MaxGroups) {
        return false;
    }
    if (m_tabs->addTabGroup()) {
        return true;
    }
    // No group has a tab to spare: a new document gives one.
    m_documents.newDocument();
    return m_tabs->addTabGroup();
}

void CMainFrame::removeLastTabGroup()
{
    m_tabs->removeLastTabGroup();
}

void CMainFrame::setTabGroupCount(int count)
{
    setUpdatesEnabled(false);
    while (m_tabs->groupCount() < count && addTabGroup()) {
    }
    while (m_tabs->groupCount() > count) {
        removeLastTabGroup();
    }
    setUpdatesEnabled(true);
    update();
    scheduleStateRefresh();
}

// Panes.

void CMainFrame::buildPanes()
{
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    m_paneBar = new PaneBar(this);
    connect(m_paneBar, &PaneBar::collapsedChanged, this,
            [this](QDockWidget *pane, bool collapsed) { setPaneAutoHidden(pane, collapsed); });

    auto makePane = [this](unsigned title, const char *name, const char *flag) {
        auto *pane = new QDockWidget(resourceString(title), this);
        pane->setObjectName(QLatin1String(name));
        pane->setProperty("hiddenFlag", QLatin1String(flag));
        pane->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        auto *titleBar = new PaneTitleBar(pane, pane);
        pane->setTitleBarWidget(titleBar);
        connect(titleBar, &PaneTitleBar::pinClicked, this,
                [this, pane] { setPaneAutoHidden(pane, !isPaneAutoHidden(pane)); });
        auto *empty = new QWidget(pane);
        empty->setObjectName(QStringLiteral("paneContent"));
        empty->setFocusPolicy(Qt::StrongFocus);
        pane->setWidget(empty);
        return pane;
    };
    // Next to the tape the variables, with the document list as a second tab; the keypad column
    // stands at the window's edge.
    m_variablesPane = makePane(1059, "variablesPane", "HiddenVariables");
    m_variables = new CVariableListDockWindow(this, m_variablesPane);
    m_variables->setMinimumSize(100, 120);
    m_variablesPane->setWidget(m_variables);
    addDockWidget(Qt::RightDockWidgetArea, m_variablesPane);
    m_documentsPane = makePane(1154, "documentsPane", "");
    m_documentList = new CDocumentListBox(this, m_documentsPane);
    m_documentList->setMinimumSize(100, 120);
    m_documentsPane->setWidget(m_documentList);
    createPanes();
    tabifyDockWidget(m_variablesPane, m_documentsPane);
    m_variablesPane->raise();
    resetPaneLayout();
}

void CMainFrame::createPanes()
{
    const int base = keyBase(config().onScreenKeySize);
    const int width = 4 * base + 12;
    auto makeKeypadPane = [this, width](unsigned title, const char *name, const char *flag, int height) {
        auto *pane = new QDockWidget(resourceString(title), this);
        pane->setObjectName(QLatin1String(name));
        pane->setProperty("hiddenFlag", QLatin1String(flag));
        pane->setProperty("preferredHeight", height);
        pane->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        auto *titleBar = new PaneTitleBar(pane, pane);
        pane->setTitleBarWidget(titleBar);
        connect(titleBar, &PaneTitleBar::pinClicked, this,
                [this, pane] { setPaneAutoHidden(pane, !isPaneAutoHidden(pane)); });
        return pane;
    };
    const int height = keypadHeight(config().onScreenKeySize);
    // Another stored arrangement than the two known ones is taken as the single column.
    const bool separate = config().childWindowDisplay == 2;
    m_keypadPane = makeKeypadPane(1057, "keypadPane", "HiddenNumPad", height);
    m_keypad = new CNumPad(this, !separate, m_keypadPane);
    m_keypad->setMinimumWidth(width);
    m_keypadPane->setWidget(m_keypad);
    // The keypad column stands at the window's edge, right of what the area holds already; the custom
    // buttons, when apart, under the keypad in the same column. (Split from the variables pane, the
    // keypad would land inside the variables' tab once the documents share it.)
    addDockWidget(Qt::RightDockWidgetArea, m_keypadPane, Qt::Horizontal);
    m_customButtonsPane = nullptr;
    m_customButtons = nullptr;
    if (separate) {
        m_customButtonsPane = makeKeypadPane(1058, "customButtonsPane", "HiddenCustomButtons", 200);
        m_customButtons = new CCustomButtonsDockWindow(this, m_customButtonsPane);
        m_customButtons->setMinimumWidth(width);
        m_customButtonsPane->setWidget(m_customButtons);
        splitDockWidget(m_keypadPane, m_customButtonsPane, Qt::Vertical);
    }
}

void CMainFrame::switchDockingWindows()
{
    const int display = config().childWindowDisplay;
    if (display != 1 && display != 2) {
        TALLIX_LOG("CTallixApp::switchDockingWindows",
                   QStringLiteral("switchDockingWindows was called while Config held unknown BValue for "
                                  "childWindowDisplayStyle"));
        return;
    }
    for (QDockWidget *pane : {m_keypadPane.data(), m_customButtonsPane.data()}) {
        if (pane) {
            m_paneBar->forget(pane);
            removeDockWidget(pane);
            pane->deleteLater();
        }
    }
    m_keypadPane = nullptr;
    m_customButtonsPane = nullptr;
    createPanes();
    resetPaneLayout();
}

void CMainFrame::resetPaneLayout()
{
    const int keySize = config().onScreenKeySize;
    const int width = 4 * keyBase(keySize) + 12;
    m_squeezed.clear();
    QList<QDockWidget *> docks;
    QList<int> widths;
    for (QDockWidget *pane : {m_keypadPane.data(), m_customButtonsPane.data(), m_variablesPane}) {
        if (!pane) {
            continue;
        }
        if (m_paneBar->isCollapsed(pane)) {
            m_paneBar->setCollapsed(pane, false);
        }
        pane->setFloating(false);
        if (dockWidgetArea(pane) != Qt::RightDockWidgetArea) {
            addDockWidget(Qt::RightDockWidgetArea, pane);
        }
        pane->show();
    }
    if (m_keypad) {
        m_keypad->applyKeySize(keySize);
    }
    if (m_customButtons) {
        m_customButtons->layoutButtons();
    }
    if (m_keypadPane) {
        m_keypadPane->widget()->setMinimumWidth(width);
        m_keypadPane->setProperty("preferredHeight", keypadHeight(keySize));
        docks.append(m_keypadPane);
        widths.append(width);
    }
    fitPaneTabs();
    if (m_variablesPane) {
        docks.append(m_variablesPane);
        widths.append(std::max(160, m_variables->minimumWidth()));
    }
    resizeDocks(docks, widths, Qt::Horizontal);
    if (m_keypadPane && m_customButtonsPane) {
        // The custom buttons take what the keypad leaves of 600 pixels, at least their own 200.
        const int keypad = keypadHeight(keySize);
        resizeDocks({m_keypadPane, m_customButtonsPane}, {keypad, std::max(200, 600 - keypad)}, Qt::Vertical);
    }
    // Panes that were collapsed stay collapsed.
    const CConfig &c = config();
    if (m_keypadPane && c.hiddenNumPad) {
        m_paneBar->setCollapsed(m_keypadPane, true);
    }
    if (m_customButtonsPane && c.hiddenCustomButtons) {
        m_paneBar->setCollapsed(m_customButtonsPane, true);
    }
    if (m_variablesPane && c.hiddenVariables) {
        m_paneBar->setCollapsed(m_variablesPane, true);
    }
    fitPanesToWindow();
}

int CMainFrame::roomNeededForPanes()
{
    // The window's least width with the panes that are docked now, and a tape that can still be used
    // beside them.
    constexpr int TapeRoom = 220;
    layout()->invalidate();
    const int central = centralWidget() ? centralWidget()->minimumSizeHint().width() : 0;
    return layout()->minimumSize().width() - central + TapeRoom;
}

void CMainFrame::fitPanesToWindow()
{
    // A window too narrow for its panes beside a usable tape puts them to its edge for the time, the
    // keypad's column first; they come back, the last first, as soon as there is room. The settings
    // are not touched: the user's choice stands.
    if (m_fittingPanes || !m_paneBar) {
        return;
    }
    m_fittingPanes = true;
    m_squeezed.removeAll(nullptr);
    const QList<QList<QDockWidget *>> columns = {{m_keypadPane.data(), m_customButtonsPane.data()},
                                                 {m_variablesPane, m_documentsPane}};
    auto docked = [this](QDockWidget *pane) {
        return pane && !pane->isFloating() && !m_paneBar->isCollapsed(pane) && !pane->isHidden();
    };
    for (const QList<QDockWidget *> &column : columns) {
        if (roomNeededForPanes() <= width()) {
            break;
        }
        for (QDockWidget *pane : column) {
            if (docked(pane)) {
                m_paneBar->setCollapsed(pane, true);
                m_squeezed.append(pane);
            }
        }
    }
    // Back, as far as there is room (a few pixels to spare, so that a pane does not come and go with
    // every pixel).
    while (!m_squeezed.isEmpty()) {
        QList<QDockWidget *> column;
        for (const QList<QDockWidget *> &c : columns) {
            if (c.contains(m_squeezed.back().data())) {
                column = c;
            }
        }
        QList<QDockWidget *> back;
        for (QDockWidget *pane : column) {
            if (pane && m_squeezed.contains(pane)) {
                m_paneBar->setCollapsed(pane, false);
                back.append(pane);
            }
        }
        if (roomNeededForPanes() + 8 <= width()) {
            for (QDockWidget *pane : back) {
                m_squeezed.removeAll(pane);
            }
            continue;
        }
        for (QDockWidget *pane : back) {
            m_paneBar->setCollapsed(pane, true);
        }
        break;
    }
    m_fittingPanes = false;
}

void CMainFrame::settlePanes()
{
    // The stored layout says where the panes stand; whether each is shown or a tab on the edge is the
    // settings' word. A pane is never left hidden without its tab.
    const CConfig &c = config();
    const std::pair<QDockWidget *, bool> panes[] = {{m_keypadPane.data(), c.hiddenNumPad},
                                                    {m_customButtonsPane.data(), c.hiddenCustomButtons},
                                                    {m_variablesPane, c.hiddenVariables},
                                                    {m_documentsPane, false}};
    for (const auto &[pane, hidden] : panes) {
        if (!pane) {
            continue;
        }
        if (hidden) {
            m_paneBar->setCollapsed(pane, true);
            pane->hide();
            continue;
        }
        m_paneBar->setCollapsed(pane, false);
        if (!pane->isFloating() && dockWidgetArea(pane) == Qt::NoDockWidgetArea) {
            addDockWidget(Qt::RightDockWidgetArea, pane);
        }
        pane->show();
    }
    fitPaneTabs();
    fitPanesToWindow();
}

void CMainFrame::fitPaneTabs()
{
    // A pane's tab shows its whole title: the tab bars of panes that share a place never cut it.
    for (QTabBar *bar : findChildren<QTabBar *>(Qt::FindDirectChildrenOnly)) {
        bar->setElideMode(Qt::ElideNone);
        bar->setUsesScrollButtons(true);
    }
    // The variables and the documents share one place under two tabs: the place is kept wide enough
    // for both tabs to show their whole titles in the window's font.
    if (!m_variablesPane || !m_documentsPane) {
        return;
    }
    const QFontMetrics metrics(font());
    int tabs = 0;
    for (const QDockWidget *pane : {m_variablesPane, m_documentsPane}) {
        // A pixel more than the title measures: widths are rounded when the tab bar lays them out.
        tabs += metrics.horizontalAdvance(pane->windowTitle()) + 2 * PaneTabSide + 1;
    }
    const int width = std::max(100, tabs);
    m_variables->setMinimumWidth(width);
    m_documentList->setMinimumWidth(width);
}

void CMainFrame::setPaneAutoHidden(QDockWidget *pane, bool hidden)
{
    if (!pane || m_paneBar->isCollapsed(pane) == hidden) {
        return;
    }
    m_squeezed.removeAll(pane); // the user decides for this pane now
    m_paneBar->setCollapsed(pane, hidden);
    const QString flag = hiddenFlagOf(pane);
    if (!flag.isEmpty()) {
        // The pane's collapsed state is remembered at once.
        config().writeHiddenFlag(flag, hidden);
        if (flag == QLatin1String("HiddenNumPad")) {
            config().hiddenNumPad = hidden;
        } else if (flag == QLatin1String("HiddenCustomButtons")) {
            config().hiddenCustomButtons = hidden;
        } else if (flag == QLatin1String("HiddenVariables")) {
            config().hiddenVariables = hidden;
        }
    }
}

bool CMainFrame::isPaneAutoHidden(QDockWidget *pane) const
{
    return pane && m_paneBar->isCollapsed(pane);
}

QList<CTallixDoc *> CMainFrame::openDocuments() const
{
    return m_documents.documents();
}

void CMainFrame::openDocumentFile(const QString &path)
{
    m_documents.openDocumentFile(path, true);
}

void CMainFrame::openTutorial()
{
    m_documents.openTutorial();
}

void CMainFrame::setVariablesPaneCollapsed(bool collapsed, bool record)
{
    if (!m_variablesPane || m_paneBar->isCollapsed(m_variablesPane) == collapsed) {
        return;
    }
    if (!collapsed && !record && m_squeezed.contains(m_variablesPane)) {
        return; // at the edge for want of room, it waits for the room
    }
    if (record) {
        setPaneAutoHidden(m_variablesPane, collapsed);
    } else {
        m_paneBar->setCollapsed(m_variablesPane, collapsed);
    }
}

bool CMainFrame::variablesPaneKeptCollapsed() const
{
    return config().hiddenVariables;
}

bool CMainFrame::variablesPaneCollapsed() const
{
    return m_variablesPane && m_paneBar->isCollapsed(m_variablesPane);
}

void CMainFrame::focusNextPane(bool backward)
{
    // The tape and the visible panes, left to right.
    QList<QWidget *> stops;
    if (CTallixView *view = activeView()) {
        stops.append(view);
    }
    for (QDockWidget *pane : {m_keypadPane.data(), m_customButtonsPane.data(), m_variablesPane, m_documentsPane}) {
        if (pane && pane->isVisible() && pane->widget()) {
            stops.append(pane->widget());
        }
    }
    if (stops.isEmpty()) {
        return;
    }
    qsizetype current = -1;
    QWidget *focus = QApplication::focusWidget();
    for (qsizetype i = 0; i < stops.size(); ++i) {
        if (focus && (stops[i] == focus || stops[i]->isAncestorOf(focus))) {
            current = i;
            break;
        }
    }
    const qsizetype n = stops.size();
    const qsizetype next = current < 0 ? 0 : (current + (backward ? n - 1 : 1)) % n;
    stops[next]->setFocus(Qt::TabFocusReason);
}

} // namespace tallix
