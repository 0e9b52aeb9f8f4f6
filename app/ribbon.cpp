// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/ribbon.h"

#include "resources/commandicons.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tallix {

namespace {

// Fixed height of the page area; Ribbon's constructor applies it to the stacked pages.
constexpr int PageHeight = 92;

// A button on the ribbon: its picture stands on the frame's colour, so its ink follows the look.
class FrameButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

    // setDefaultAction gives the button the action's own icon; it is replaced right after with the
    // frameIcon form.
    void setFrameAction(QAction *action)
    {
        setDefaultAction(action);
        setIcon(frameIcon(action->icon()));
    }

protected:
    void actionEvent(QActionEvent *event) override
    {
        // The base handler runs first and puts the action's plain icon back on a change, so the
        // frameIcon form must be applied after it, or it would be lost.
        QToolButton::actionEvent(event);
        // A changed action gives the button its plain icon back.
        if (event->type() == QEvent::ActionChanged && defaultAction() && event->action() == defaultAction()) {
            setIcon(frameIcon(defaultAction()->icon()));
        }
    }
};

// Gives a panel's button the shape of its size: large with the label below a 32-pixel picture, small
// with the label beside a 16-pixel one, or the small picture alone (the label is in its tooltip).
void shapeButton(QToolButton *button, bool large, bool pictureOnly)
{
    if (large) {
        button->setObjectName(QStringLiteral("ribbonLarge"));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(32, 32));
        button->setMinimumWidth(48);
        // Expanding lets a large button take the full height of the page.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    } else {
        button->setObjectName(QStringLiteral("ribbonSmall"));
        button->setToolButtonStyle(pictureOnly ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(16, 16));
        button->setMinimumWidth(0);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
}

// Empties a layout of its items (widgets stay where they are, as children of their parent).
void emptyLayout(QLayout *layout)
{
    // takeAt(0) until null drains the layout from the front. Deleting an item that is a layout
    // deletes that nested layout, so its own items are taken first by the recursion; widgets are
    // only detached and stay children of their parent.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *inner = item->layout()) {
            emptyLayout(inner);
        }
        delete item;
    }
}

// Shows a drop-down below `anchor`, kept on the anchor's screen.
void dropDownBelow(QWidget *popup, QWidget *anchor)
{
    popup->adjustSize();
    QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    if (const QScreen *screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        // The x is clamped so the popup's right edge stays on the screen's working area; the max
        // keeps the upper bound from falling below the left edge when the popup is wider than the
        // area. For an area 0..1919, a 300-pixel popup and an anchor at x 1800, x becomes 1620.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - popup->width() + 1)));
        // Without room below, the popup opens above the anchor, but not above the area's top.
        if (at.y() + popup->height() > area.bottom() + 1) {
            at.setY(std::max(area.top(), anchor->mapToGlobal(QPoint(0, 0)).y() - popup->height()));
        }
    }
    popup->move(at);
    popup->show();
    popup->raise();
}

} // namespace

// ---- Panel ----

RibbonPanel::RibbonPanel(const QString &title, QWidget *parent)
    : QFrame(parent), m_content(new QWidget(this)), m_columns(new QHBoxLayout(m_content)),
      m_outer(new QVBoxLayout(this)), m_title(new QLabel(title, this)), m_collapsedButton(new FrameButton(this)),
      m_popup(new QFrame(this, Qt::Popup)), m_popupLayout(new QVBoxLayout(m_popup)),
      m_popupTitle(new QLabel(title, m_popup))
{
    // Normal layout: the controls take the stretch, with the title under them; the collapsed
    // button is added hidden and swapped in by setSize.
    setObjectName(QStringLiteral("ribbonPanel"));
    m_outer->setContentsMargins(4, 2, 4, 1);
    m_outer->setSpacing(0);
    m_columns->setSpacing(2);
    m_columns->setContentsMargins(0, 0, 0, 0);
    m_outer->addWidget(m_content, 1);
    m_title->setObjectName(QStringLiteral("ribbonPanelTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_outer->addWidget(m_title);

    // Collapsed, the panel is one large button with its title and a mark that it drops down.
    m_collapsedButton->setObjectName(QStringLiteral("ribbonCollapsedPanel"));
    m_collapsedButton->setText(title + QStringLiteral(" \u25BE"));
    m_collapsedButton->setToolTip(title);
    m_collapsedButton->setAutoRaise(true);
    m_collapsedButton->setFocusPolicy(Qt::NoFocus);
    m_collapsedButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_collapsedButton->setIconSize(QSize(32, 32));
    m_collapsedButton->setMinimumWidth(48);
    m_collapsedButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_collapsedButton->hide();
    m_outer->addWidget(m_collapsedButton, 1);
    // The lambda passes no anchor, so showPopup drops the panel below its collapsed button.
    connect(m_collapsedButton, &QToolButton::clicked, this, [this] { showPopup(); });

    m_popup->setObjectName(QStringLiteral("ribbonPopup"));
    m_popup->setAttribute(Qt::WA_StyledBackground, true);
    m_popup->setFrameShape(QFrame::StyledPanel);
    m_popupLayout->setContentsMargins(4, 3, 4, 2);
    m_popupLayout->setSpacing(0);
    m_popupTitle->setObjectName(QStringLiteral("ribbonPanelTitle"));
    m_popupTitle->setAlignment(Qt::AlignCenter);
    m_popupLayout->addWidget(m_popupTitle);
    // Any command run from the panel closes its drop-down, whether it was open or not.
    connect(this, &RibbonPanel::commandTriggered, this, &RibbonPanel::hidePopup);
}

RibbonPanel::~RibbonPanel() = default;

QString RibbonPanel::title() const
{
    return m_title->text();
}

bool RibbonPanel::isDecoration() const
{
    // A panel without a title counts as decoration: it is not measured when collapsed, is hidden
    // instead of collapsing, and never joins the overflow menu.
    return m_title->text().isEmpty();
}

QToolButton *RibbonPanel::addButton(QAction *action, bool large)
{
    auto *button = new FrameButton(m_content);
    button->setFrameAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (action->menu()) {
        // A button for an action with a menu opens the menu on any click instead of running the
        // action.
        button->setPopupMode(QToolButton::InstantPopup);
    }
    // A command that ran, from the button or from its menu, closes the drop-downs it was chosen in.
    connect(button, &QToolButton::triggered, this, &RibbonPanel::commandTriggered);
    // A label that changes (a setting shown in it) may need another width.
    connect(action, &QAction::changed, this, [this, action] {
        for (const Item &item : std::as_const(m_items)) {
            if (item.action == action && item.measuredText != action->text()) {
                invalidateWidths();
                return;
            }
        }
    });
    // The button is laid out at once in the panel's current size, and the cached widths are
    // dropped.
    m_items.append({action, button, nullptr, large, action->text()});
    arrange(m_size);
    invalidateWidths();
    return button;
}

QToolButton *RibbonPanel::addLargeButton(QAction *action)
{
    // The first button added, large or small, lends its icon to the collapsed button.
    if (m_collapsedButton->icon().isNull()) {
        m_collapsedButton->setIcon(frameIcon(action->icon()));
    }
    return addButton(action, true);
}

QToolButton *RibbonPanel::addSmallButton(QAction *action)
{
    if (m_collapsedButton->icon().isNull()) {
        m_collapsedButton->setIcon(frameIcon(action->icon()));
    }
    return addButton(action, false);
}

void RibbonPanel::addSmallWidget(QWidget *widget)
{
    // The widget becomes a child of the content area, so it moves with it into and out of the
    // drop-down.
    widget->setParent(m_content);
    m_items.append({nullptr, nullptr, widget, false, {}});
    arrange(m_size);
    invalidateWidths();
}

void RibbonPanel::addLargeWidget(QWidget *widget)
{
    widget->setParent(m_content);
    m_items.append({nullptr, nullptr, widget, true, {}});
    arrange(m_size);
    invalidateWidths();
}

void RibbonPanel::arrange(Size size)
{
    // A collapsed panel shows its controls at full size in the drop-down, so it is arranged as
    // Large.
    const Size shown = size == Size::Collapsed ? Size::Large : size;
    emptyLayout(m_columns);
    QGridLayout *column = nullptr;
    int inColumn = 0;
    for (const Item &item : std::as_const(m_items)) {
        // An item holds either a button or a widget; the widget is used when there is no button.
        QWidget *control = item.button ? static_cast<QWidget *>(item.button) : item.widget;
        // A picture keeps its size; a large button is large only while the panel is.
        const bool large = item.large && (shown == Size::Large || !item.button);
        if (item.button) {
            shapeButton(item.button, large, shown == Size::Small);
        }
        // A large item takes a column of its own and closes the current stack of small ones.
        if (large) {
            m_columns->addWidget(control);
            column = nullptr;
            continue;
        }
        // Small items stack in columns of up to three, a new column starting after a large item or
        // a full one. Large, then four small, gives: the large one, a column of three and a column
        // of one.
        if (!column || inColumn == 3) {
            column = new QGridLayout;
            column->setSpacing(1);
            column->setContentsMargins(0, 0, 0, 0);
            m_columns->addLayout(column);
            inColumn = 0;
        }
        column->addWidget(control, inColumn++, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Records the size asked for, Collapsed included, not the shown one.
    m_arranged = size;
    m_content->updateGeometry();
}

void RibbonPanel::invalidateWidths()
{
    // widthAt rearranges the panel and polishes it, which can trigger changes that lead back here;
    // while measuring, these must not drop the widths being filled in.
    if (m_measuring) {
        return;
    }
    // The signal is sent only on the step from measured to unmeasured, so several changes before
    // the next measurement make one refit request.
    const bool was = m_measured;
    m_measured = false;
    if (was) {
        emit widthsChanged();
    }
}

int RibbonPanel::widthAt(Size size)
{
    // All four widths are measured together on the first call after a change by laying the panel
    // out in each size in turn, then restored to the current size; later calls read the cache.
    if (!m_measured) {
        m_measuring = true;
        ensurePolished(); // the look's style sheet gives the labels their fonts and padding
        // The layout's margins and the panel's own frame (the line between panels).
        const QMargins margins = m_outer->contentsMargins() + QMargins(0, 0, width() - contentsRect().width(), 0);
        const int title = m_title->sizeHint().width();
        for (Size s : {Size::Large, Size::Medium, Size::Small}) {
            arrange(s);
            // The layout is invalidated so its size hint reflects the arrangement just made, not a
            // cached one.
            m_columns->invalidate();
            m_widths[static_cast<std::size_t>(s)] =
                std::max(m_columns->sizeHint().width(), title) + margins.left() + margins.right();
        }
        m_widths[static_cast<std::size_t>(Size::Collapsed)] =
            isDecoration() ? 0 : m_collapsedButton->sizeHint().width() + margins.left() + margins.right();
        arrange(m_size);
        for (Item &item : m_items) {
            if (item.action) {
                // The texts measured are stored so the changed handler in addButton can tell a
                // real label change.
                item.measuredText = item.action->text();
            }
        }
        m_measured = true;
        m_measuring = false;
    }
    return m_widths[static_cast<std::size_t>(size)];
}

void RibbonPanel::setSize(Size size)
{
    if (size == m_size) {
        return;
    }
    const bool wasCollapsed = m_size == Size::Collapsed;
    m_size = size;
    if (size == Size::Collapsed) {
        // The controls move into the drop-down, laid out in full there.
        arrange(Size::Large);
        // Collapsing moves the content from the panel into the drop-down, above the drop-down's
        // own title, and shows the collapsed button in its place.
        m_outer->removeWidget(m_content);
        m_popupLayout->insertWidget(0, m_content);
        // The content is shown again because a widget changing parent is hidden by Qt.
        m_content->show();
        m_title->hide();
        m_collapsedButton->show();
        return;
    }
    if (wasCollapsed) {
        // Un-collapsing closes an open drop-down before taking the content back from it.
        hidePopup();
        m_popupLayout->removeWidget(m_content);
        // The content is put back in the panel layout's first slot, ahead of the title, with its
        // stretch.
        m_content->setParent(this);
        m_outer->insertWidget(0, m_content, 1);
        m_content->show();
        m_title->show();
        m_collapsedButton->hide();
    }
    // Reached only when the new size is not Collapsed.
    arrange(size);
}

QList<QWidget *> RibbonPanel::controls() const
{
    QList<QWidget *> list;
    for (const Item &item : m_items) {
        list.append(item.button ? static_cast<QWidget *>(item.button) : item.widget);
    }
    return list;
}

bool RibbonPanel::holds(const QWidget *widget) const
{
    // Walks up the parent chain from the widget, so any descendant of the content counts, in the
    // panel or in its drop-down.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == m_content || w == m_collapsedButton) {
            return true;
        }
    }
    return false;
}

void RibbonPanel::showPopup(QWidget *anchor)
{
    // Only a collapsed panel has a drop-down to show; in any other size the call does nothing.
    if (m_size != Size::Collapsed) {
        return;
    }
    // The overflow menu passes its "»" button as the anchor; otherwise the drop-down hangs from
    // the collapsed button.
    dropDownBelow(m_popup, anchor ? anchor : m_collapsedButton);
}

void RibbonPanel::hidePopup()
{
    m_popup->hide();
}

bool RibbonPanel::isPopupShown() const
{
    return m_popup->isVisible();
}

void RibbonPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // A new font or style changes the sizes the controls ask for, so the cached widths are
    // dropped.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        invalidateWidths();
    }
}

// ---- Category ----

RibbonCategory::RibbonCategory(QWidget *parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)), m_overflow(new FrameButton(this)),
      m_overflowMenu(new QMenu(m_overflow))
{
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(0);
    // The stretch and then the "»" button stay at the end of the row; panels are inserted before
    // them.
    m_layout->addStretch(1);
    m_overflow->setObjectName(QStringLiteral("ribbonOverflow"));
    m_overflow->setText(QStringLiteral("\u00BB"));
    m_overflow->setAutoRaise(true);
    m_overflow->setFocusPolicy(Qt::NoFocus);
    m_overflow->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_overflow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_overflow->setMenu(m_overflowMenu);
    m_overflow->setPopupMode(QToolButton::InstantPopup);
    m_overflow->hide();
    m_layout->addWidget(m_overflow);
}

RibbonPanel *RibbonCategory::addPanel(const QString &title)
{
    auto *panel = new RibbonPanel(title, this);
    // Inserting at the panel count keeps panels in the order added, ahead of the stretch.
    m_layout->insertWidget(static_cast<int>(m_panels.size()), panel);
    m_panels.append(panel);
    // m_overflowing runs parallel to m_panels, one flag per panel, and is refilled by fitTo.
    m_overflowing.append(false);
    // A panel whose widths changed asks the ribbon for a refit through the category.
    connect(panel, &RibbonPanel::widthsChanged, this, &RibbonCategory::refitWanted);
    connect(panel, &RibbonPanel::commandTriggered, this, &RibbonCategory::commandTriggered);
    return panel;
}

QList<RibbonPanel *> RibbonCategory::overflowPanels() const
{
    QList<RibbonPanel *> list;
    for (qsizetype i = 0; i < m_panels.size(); ++i) {
        // Decoration panels may be flagged too but are left out, matching the overflow menu.
        if (m_overflowing[i] && !m_panels[i]->isDecoration()) {
            list.append(m_panels[i]);
        }
    }
    return list;
}

QSize RibbonCategory::minimumSizeHint() const
{
    // The page fits whatever width it is given; it never holds the window wide.
    return {0, QWidget::minimumSizeHint().height()};
}

// Chooses a size for every panel, all starting Large, so the sum of widths fits the room inside
// the margins, then applies them. Decoration panels are collapsed first, from the right; then
// panels step down to Medium from the right until it fits, then all to Small, then all to
// Collapsed; last, panels from the right are moved behind the "»" button. The menu and the
// button's tooltip list the waiting panels.
void RibbonCategory::fitTo(int width)
{
    using Size = RibbonPanel::Size;
    const qsizetype n = m_panels.size();
    const QMargins margins = m_layout->contentsMargins();
    const int room = width - margins.left() - margins.right();
    std::vector<Size> sizes(static_cast<std::size_t>(n), Size::Large);
    std::vector<char> overflowing(static_cast<std::size_t>(n), 0);
    auto total = [&] {
        int sum = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (!overflowing[static_cast<std::size_t>(i)]) {
                // Panels moved behind the "»" button take no width; widthAt may measure, which can
                // rearrange panels.
                sum += m_panels[i]->widthAt(sizes[static_cast<std::size_t>(i)]);
            }
        }
        return sum;
    };
    // With room of 500 and three panels of 200 each at Large, the sum of 600 does not fit.
    bool fits = total() <= room;
    // Pictures go first; then every panel gives up one step, from the right, before any gives up
    // the next.
    for (qsizetype i = n - 1; i >= 0 && !fits; --i) {
        if (m_panels[i]->isDecoration()) {
            sizes[static_cast<std::size_t>(i)] = Size::Collapsed;
            fits = total() <= room;
        }
    }
    // Continuing the example: the right panel goes Medium at 150 (sum 550), then the middle one
    // (sum 500), which fits and stops the loops.
    for (Size step : {Size::Medium, Size::Small, Size::Collapsed}) {
        for (qsizetype i = n - 1; i >= 0 && !fits; --i) {
            Size &size = sizes[static_cast<std::size_t>(i)];
            // A panel is moved only when its size comes before the step in Size's order, so none
            // is made larger.
            if (size < step) {
                size = step;
                fits = total() <= room;
            }
        }
    }
    // Panels without room even collapsed wait behind the "»" button.
    const int button = m_overflow->sizeHint().width();
    // By now every panel that was tried is Collapsed; each one hidden from the right leaves room
    // for the "»" button, whose width is counted from here on.
    for (qsizetype i = n - 1; i >= 0 && !fits; --i) {
        overflowing[static_cast<std::size_t>(i)] = 1;
        fits = total() + button <= room;
    }
    bool anyOverflow = false;
    QStringList waiting;
    // clear deletes the actions the menu owns, so each fit rebuilds it from scratch.
    m_overflowMenu->clear();
    for (qsizetype i = 0; i < n; ++i) {
        RibbonPanel *panel = m_panels[i];
        const bool over = overflowing[static_cast<std::size_t>(i)] != 0;
        m_overflowing[i] = over;
        const Size size = over ? Size::Collapsed : sizes[static_cast<std::size_t>(i)];
        panel->setSize(size);
        // A waiting panel is hidden, and so is a collapsed decoration panel, whose width is zero.
        panel->setVisible(!over && !(panel->isDecoration() && size == Size::Collapsed));
        if (over && !panel->isDecoration()) {
            anyOverflow = true;
            waiting.append(panel->title());
            QAction *open = m_overflowMenu->addAction(panel->collapsedButton()->icon(), panel->title());
            // The panel is the connection's context, so the link ends with the panel; its
            // drop-down hangs from the "»" button.
            connect(open, &QAction::triggered, panel, [this, panel] { panel->showPopup(m_overflow); });
        }
    }
    m_overflow->setToolTip(waiting.join(QStringLiteral(", ")));
    m_overflow->setVisible(anyOverflow);
    // The panels take their new widths now, before anything is painted at the old ones.
    for (RibbonPanel *panel : std::as_const(m_panels)) {
        panel->updateGeometry();
    }
    // Activating the layout now gives the panels their new geometry at once, instead of on the
    // next layout pass.
    m_layout->invalidate();
    m_layout->activate();
}

// ---- Ribbon ----

Ribbon::Ribbon(QWidget *parent)
    : QWidget(parent), m_appButton(new QToolButton(this)), m_top(new QHBoxLayout), m_quickRow(new QHBoxLayout),
      m_tabs(new QTabBar(this)), m_tabRowButtons(new QHBoxLayout), m_titleOverflow(new FrameButton(this)),
      m_titleOverflowMenu(new QMenu(m_titleOverflow)), m_pages(new QStackedWidget(this)),
      m_outer(new QVBoxLayout(this)), m_pagePopup(new QFrame(this, Qt::Popup))
{
    // Layout, top to bottom: the title row, with the application button, the quick-access buttons
    // and their "»", a separator, the tabs and the buttons beside them; then the stacked pages,
    // fixed in height.
    setObjectName(QStringLiteral("ribbon"));
    setAttribute(Qt::WA_StyledBackground, true);
    m_outer->setContentsMargins(0, 0, 0, 0);
    m_outer->setSpacing(0);

    m_top->setContentsMargins(2, 2, 4, 0);
    m_top->setSpacing(4);
    m_appButton->setObjectName(QStringLiteral("ribbonApplicationButton"));
    m_appButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_appButton->setFocusPolicy(Qt::NoFocus);
    m_appButton->setMinimumHeight(24);
    m_top->addWidget(m_appButton);
    m_quickRow->setSpacing(0);
    m_titleOverflow->setObjectName(QStringLiteral("ribbonTitleOverflow"));
    m_titleOverflow->setText(QStringLiteral("\u00BB"));
    m_titleOverflow->setAutoRaise(true);
    m_titleOverflow->setFocusPolicy(Qt::NoFocus);
    m_titleOverflow->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_titleOverflow->setMenu(m_titleOverflowMenu);
    m_titleOverflow->setPopupMode(QToolButton::InstantPopup);
    m_titleOverflow->hide();
    // The title row's "»" sits last in the quick-access row; quick-access buttons are inserted
    // before it.
    m_quickRow->addWidget(m_titleOverflow);
    m_top->addLayout(m_quickRow);
    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setObjectName(QStringLiteral("ribbonSeparator"));
    m_top->addWidget(separator);
    m_tabs->setObjectName(QStringLiteral("ribbonTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    // A tab shows its whole title; without room the tabs scroll.
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setUsesScrollButtons(true);
    m_top->addWidget(m_tabs, 0, Qt::AlignBottom);
    m_top->addStretch(1);
    m_tabRowButtons->setSpacing(0);
    m_top->addLayout(m_tabRowButtons);
    m_outer->addLayout(m_top);

    m_pages->setObjectName(QStringLiteral("ribbonPages"));
    m_pages->setFixedHeight(PageHeight);
    m_outer->addWidget(m_pages);
    m_pagePopup->setObjectName(QStringLiteral("ribbonPagePopup"));
    auto *popupLayout = new QVBoxLayout(m_pagePopup);
    // The popup's layout starts empty; setMinimized moves the pages into it.
    popupLayout->setContentsMargins(0, 0, 0, 0);

    // The title row's menu is rebuilt each time it opens, from whichever row buttons fitTitleRow
    // has hidden, in their order in the row.
    connect(m_titleOverflowMenu, &QMenu::aboutToShow, this, [this] {
        m_titleOverflowMenu->clear();
        for (QToolButton *button : std::as_const(m_rowButtons)) {
            if (button->isHidden() && button->defaultAction()) {
                m_titleOverflowMenu->addAction(button->defaultAction());
            }
        }
    });
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        // Tab index and page index agree because addCategory adds a tab and a page together.
        m_pages->setCurrentIndex(index);
        clearKeyTips();
    });
    // Minimised, a click on a tab opens its page over the window until a command runs.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        // A click outside any tab reports -1 and is ignored; while the ribbon is not minimised the
        // click only switches pages.
        if (m_minimized && index >= 0) {
            m_tabs->setCurrentIndex(index);
            showPagePopup();
        }
    });
    // A double click on a tab toggles between minimised and restored.
    connect(m_tabs, &QTabBar::tabBarDoubleClicked, this, [this](int) { setMinimized(!m_minimized); });
}

Ribbon::~Ribbon()
{
    // qApp is null once the application object is gone, so it is checked before use.
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

QSize Ribbon::minimumSizeHint() const
{
    // The title row and the pages fit any width; the ribbon never holds the window wide.
    return {0, QWidget::minimumSizeHint().height()};
}

RibbonCategory *Ribbon::addCategory(const QString &title, QChar keyTip)
{
    auto *category = new RibbonCategory(m_pages);
    m_pages->addWidget(category);
    m_tabs->addTab(title);
    m_categories.append(category);
    // Key tips are stored uppercased, one per category, in the categories' order.
    m_categoryTips.append(keyTip.toUpper());
    connect(category, &RibbonCategory::refitWanted, this, &Ribbon::scheduleFit);
    connect(category, &RibbonCategory::commandTriggered, this, &Ribbon::commandRan);
    scheduleFit();
    return category;
}

RibbonCategory *Ribbon::category(int index) const
{
    // An index out of range gives null.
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

// Shared shape for the buttons of the title row: small picture only; running one closes the page
// drop-down.
QToolButton *Ribbon::rowButton(QAction *action)
{
    auto *button = new FrameButton(this);
    button->setFrameAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(button, &QToolButton::triggered, this, &Ribbon::commandRan);
    return button;
}

void Ribbon::addQuickAccess(QAction *action)
{
    QToolButton *button = rowButton(action);
    button->setObjectName(QStringLiteral("ribbonQuickAccess"));
    // Quick-access buttons keep the order they were added in, ahead of the "»" button.
    m_quickRow->insertWidget(m_quickRow->indexOf(m_titleOverflow), button);
    m_quickAccess.append(action);
    m_quickButtons.append(button);
    // m_rowButtons holds the quick-access buttons first, then those beside the tabs. With two
    // quick and three tab-row buttons, the list is q1, q2, r1, r2, r3, and a third quick button
    // goes to index 2.
    m_rowButtons.insert(m_quickButtons.size() - 1, button);
    scheduleFit();
}

void Ribbon::addTabRowButton(QAction *action)
{
    QToolButton *button = rowButton(action);
    m_tabRowButtons->addWidget(button);
    m_rowButtons.append(button);
    scheduleFit();
}

void Ribbon::setMinimized(bool minimized)
{
    // Setting the current state again does nothing and emits no signal.
    if (m_minimized == minimized) {
        return;
    }
    m_minimized = minimized;
    // Minimised, the pages live in a drop-down under the tab row; restored, in the ribbon again.
    QLayout *popupLayout = m_pagePopup->layout();
    if (minimized) {
        // The pages move between the ribbon's layout and the drop-down; the drop-down is closed
        // before they are taken back.
        m_outer->removeWidget(m_pages);
        popupLayout->addWidget(m_pages);
    } else {
        m_pagePopup->hide();
        popupLayout->removeWidget(m_pages);
        m_pages->setParent(this);
        m_outer->addWidget(m_pages);
    }
    // Moving the pages to another parent hides them, so they are shown again.
    m_pages->show();
    emit minimizedChanged(minimized);
}

void Ribbon::showPagePopup()
{
    // The page drop-down exists only while the ribbon is minimised; otherwise the call does
    // nothing.
    if (!m_minimized) {
        return;
    }
    // The drop-down takes the ribbon's width and sits just below its bottom edge.
    m_pagePopup->setFixedWidth(width());
    m_pagePopup->move(mapToGlobal(QPoint(0, height())));
    m_pagePopup->show();
    m_pagePopup->raise();
}

bool Ribbon::isPagePopupShown() const
{
    return m_pagePopup->isVisible();
}

void Ribbon::commandRan()
{
    // A command chosen from a page shown over the window closes the page.
    m_pagePopup->hide();
}

// Finds the panel holding the control, switches to its category and opens the page drop-down,
// which does nothing unless minimised. A collapsed panel also opens its own drop-down, under the
// "»" button when the panel is waiting behind it. A control in no panel changes nothing.
void Ribbon::reveal(QWidget *control)
{
    for (qsizetype c = 0; c < m_categories.size(); ++c) {
        for (RibbonPanel *panel : m_categories[c]->panels()) {
            if (!panel->holds(control)) {
                continue;
            }
            setCurrentCategory(static_cast<int>(c));
            showPagePopup();
            if (panel->size() == RibbonPanel::Size::Collapsed) {
                const bool waiting = m_categories[c]->overflowPanels().contains(panel);
                panel->showPopup(waiting ? m_categories[c]->overflowButton() : nullptr);
            }
            return;
        }
    }
}

void Ribbon::scheduleFit()
{
    // Requests made before the queued fit runs all share it, so adding many panels and buttons
    // costs one fit.
    if (m_fitPending) {
        return;
    }
    m_fitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared first so that a request made during the fit queues another one.
            m_fitPending = false;
            fitTitleRow();
            fitPages();
        },
        Qt::QueuedConnection);
}

void Ribbon::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize fits at once instead of through the queue, so nothing is painted at the old layout.
    fitTitleRow();
    fitPages();
}

void Ribbon::fitPages()
{
    for (RibbonCategory *category : std::as_const(m_categories)) {
        // Every category is fitted, the hidden pages too, so a page shown by switching tabs is
        // already fitted.
        category->fitTo(width());
    }
}

void Ribbon::fitTitleRow()
{
    // The row's width when the buttons that show now are shown, from the widths they ask for.
    const QMargins margins = m_top->contentsMargins();
    const int spacing = m_top->spacing();
    QList<QToolButton *> shown;
    auto need = [&] {
        int quick = 0;
        int row = 0;
        bool anyHidden = false;
        for (QToolButton *button : std::as_const(m_rowButtons)) {
            const bool isQuick = m_quickButtons.contains(button);
            if (!shown.contains(button)) {
                anyHidden = true;
            } else if (isQuick) {
                quick += button->sizeHint().width();
            } else {
                row += button->sizeHint().width();
            }
        }
        if (anyHidden) {
            quick += m_titleOverflow->sizeHint().width();
        }
        // A group with no button shown adds neither width nor spacing.
        int items = 3; // the application button, the separator and the tabs
        int sum = m_appButton->sizeHint().width() + 2 + m_tabs->sizeHint().width();
        if (quick > 0) {
            ++items;
            sum += quick;
        }
        if (row > 0) {
            ++items;
            sum += row;
        }
        return margins.left() + margins.right() + sum + spacing * (items - 1);
    };
    // Starting with all row buttons shown, buttons are hidden in `order` until the row needs no
    // more than the ribbon's width, or until none is left.
    shown = m_rowButtons;
    // Without room, the quick-access buttons go first, from the right, then the buttons beside the
    // tabs.
    QList<QToolButton *> order = m_quickButtons;
    std::reverse(order.begin(), order.end());
    for (qsizetype i = m_rowButtons.size() - 1; i >= 0; --i) {
        if (!m_quickButtons.contains(m_rowButtons[i])) {
            order.append(m_rowButtons[i]);
        }
    }
    for (QToolButton *button : std::as_const(order)) {
        if (need() <= width()) {
            break;
        }
        shown.removeOne(button);
    }
    for (QToolButton *button : std::as_const(m_rowButtons)) {
        button->setVisible(shown.contains(button));
    }
    // The "»" button shows whenever any row button is hidden; its menu lists those buttons'
    // actions.
    m_titleOverflow->setVisible(shown.size() < m_rowButtons.size());
}

void Ribbon::paintEvent(QPaintEvent *event)
{
    // The look's style sheet paints the background.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // PE_Widget is what draws a style-sheet background for a QWidget subclass that paints itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

} // namespace tallix
