// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/panebar.h"

#include <QApplication>
#include <QDockWidget>
#include <QDynamicPropertyChangeEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace tallix {

namespace {

// Set on a pane while it is collapsed to its tab on the window's edge.
constexpr char AutoHiddenProperty[] = "autoHidden";

// A tab on the window edge: its text runs downwards.
class EdgeTab : public QToolButton
{
public:
    explicit EdgeTab(QWidget *parent) : QToolButton(parent)
    {
        setObjectName(QStringLiteral("paneTab"));
        setAutoRaise(true);
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override
    {
        const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
        return {text.height() + 12, text.width() + 24};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        p.drawComplexControl(QStyle::CC_ToolButton, option);
        p.rotate(90);
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(QRect(0, -width(), height(), width()), Qt::AlignCenter, text());
    }
};

// A pin: upright while the pane stays, lying when it collapses; drawn in the title's ink, so that it
// shows on the dark title bars of the Black look as on the light ones.
QIcon pinIcon(bool collapsed, const QColor &ink)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (!collapsed) {
        p.translate(16, 0);
        p.rotate(90);
    }
    const bool darkInk = ink.lightness() < 128;
    p.setPen(QPen(darkInk ? QColor(0x3B, 0x4A, 0x5A) : ink, 1.3));
    p.setBrush(darkInk ? QColor(0xFF, 0xFF, 0xFF) : QColor(Qt::transparent));
    p.drawRect(QRectF(2.5, 5.5, 7, 5));
    p.drawLine(QPointF(9.5, 4), QPointF(9.5, 12));
    p.drawLine(QPointF(9.5, 8), QPointF(14, 8));
    return QIcon(pixmap);
}

} // namespace

PaneTitleBar::PaneTitleBar(QDockWidget *pane, QWidget *parent)
    : QFrame(parent), m_pane(pane), m_pin(new QToolButton(this))
{
    setObjectName(QStringLiteral("paneTitle"));
    setAttribute(Qt::WA_StyledBackground, true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 2, 2);
    auto *title = new QLabel(pane->windowTitle(), this);
    title->setObjectName(QStringLiteral("paneTitleText"));
    connect(pane, &QDockWidget::windowTitleChanged, title, &QLabel::setText);
    layout->addWidget(title, 1);
    title->installEventFilter(this);
    m_pin->setAutoRaise(true);
    m_pin->setFocusPolicy(Qt::NoFocus);
    m_pin->setToolTip(QStringLiteral("Auto Hide"));
    layout->addWidget(m_pin);
    connect(m_pin, &QToolButton::clicked, this, &PaneTitleBar::pinClicked);
    // The pin lies while the pane is collapsed to the window's edge (also while it is slid out over the
    // window), and stands while the pane stays, docked or floating.
    pane->installEventFilter(this);
    refreshPin();
}

QSize PaneTitleBar::sizeHint() const
{
    return {QFrame::sizeHint().width(), fontMetrics().height() + 10};
}

void PaneTitleBar::refreshPin()
{
    // Drawn anew only when its ink or state changes: setting an icon repaints the pin, and with it
    // this bar, so doing it on every paint would paint forever.
    const auto *title = findChild<QLabel *>(QStringLiteral("paneTitleText"));
    const QColor ink = title ? title->palette().color(QPalette::WindowText) : palette().color(QPalette::WindowText);
    const bool lying = m_pane->property(AutoHiddenProperty).toBool();
    if (m_pinDrawn && ink == m_pinInk && lying == m_pinLying) {
        return;
    }
    m_pinDrawn = true;
    m_pinInk = ink;
    m_pinLying = lying;
    m_pin->setIcon(pinIcon(lying, ink));
}

void PaneTitleBar::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        refreshPin();
    }
}

bool PaneTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    // The title's ink comes from the look's style sheet, which reaches the title after this bar.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange ||
        (watched == m_pane && event->type() == QEvent::DynamicPropertyChange &&
         static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == AutoHiddenProperty)) {
        refreshPin();
    }
    return QFrame::eventFilter(watched, event);
}

void PaneTitleBar::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    refreshPin();
}

PaneBar::PaneBar(QMainWindow *window) : QToolBar(window), m_window(window)
{
    setObjectName(QStringLiteral("paneBar"));
    setMovable(false);
    setFloatable(false);
    setOrientation(Qt::Vertical);
    setAllowedAreas(Qt::RightToolBarArea);
    setContextMenuPolicy(Qt::PreventContextMenu);
    window->addToolBar(Qt::RightToolBarArea, this);
    hide();
    qApp->installEventFilter(this);
}

PaneBar::~PaneBar()
{
    qApp->removeEventFilter(this);
}

void PaneBar::setCollapsed(QDockWidget *pane, bool collapsed)
{
    if (isCollapsed(pane) == collapsed) {
        return;
    }
    pane->setProperty(AutoHiddenProperty, collapsed);
    if (collapsed) {
        auto *tab = new EdgeTab(this);
        tab->setText(pane->windowTitle());
        QAction *action = addWidget(tab);
        m_tabs.insert(pane, action);
        connect(tab, &QToolButton::clicked, this, [this, pane] {
            if (m_slidOut == pane) {
                slideIn();
            } else {
                slideOut(pane);
            }
        });
        pane->hide();
        show();
    } else {
        if (m_slidOut == pane) {
            m_slidOut = nullptr;
        }
        QAction *action = m_tabs.take(pane);
        removeAction(action);
        delete action;
        pane->setFloating(false);
        pane->show();
        // A pane that shares its place with another comes back as the tab in front; otherwise it
        // would count as shown while lying outside the window.
        pane->raise();
        setVisible(!m_tabs.isEmpty());
    }
}

bool PaneBar::isCollapsed(QDockWidget *pane) const
{
    return m_tabs.contains(pane);
}

void PaneBar::forget(QDockWidget *pane)
{
    pane->setProperty(AutoHiddenProperty, false);
    if (QAction *action = m_tabs.take(pane)) {
        removeAction(action);
        delete action;
    }
    if (m_slidOut == pane) {
        m_slidOut = nullptr;
    }
    setVisible(!m_tabs.isEmpty());
}

void PaneBar::slideOut(QDockWidget *pane)
{
    slideIn();
    m_slidOut = pane;
    // Over the window, against the strip of tabs, as high as the window's working area.
    pane->setFloating(true);
    const QRect area = m_window->centralWidget() ? m_window->centralWidget()->geometry() : m_window->rect();
    const int width = std::max(pane->minimumWidth(), std::min(pane->sizeHint().width(), area.width() / 2));
    const QPoint topRight = mapTo(m_window, QPoint(0, 0));
    const QPoint origin = m_window->mapToGlobal(QPoint(topRight.x() - width, area.top()));
    pane->setGeometry(QRect(origin, QSize(width, area.height())));
    pane->show();
    pane->raise();
    pane->activateWindow();
}

void PaneBar::slideIn()
{
    if (QDockWidget *pane = m_slidOut) {
        m_slidOut = nullptr;
        pane->hide();
    }
}

bool PaneBar::eventFilter(QObject *watched, QEvent *event)
{
    // A click anywhere but on the slid-out pane or its tab sends it back.
    if (m_slidOut && event->type() == QEvent::MouseButtonPress) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && !m_slidOut->isAncestorOf(widget) && widget != m_slidOut && !isAncestorOf(widget)) {
            slideIn();
        }
    }
    return QToolBar::eventFilter(watched, event);
}

} // namespace tallix
