// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include <array>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace tallix {

class RibbonCategory;

/// One labelled group of buttons in a ribbon category: large buttons take the full height, small ones
/// stack three to a column. When the window is narrow the group gives up room step by step: its large
/// buttons become small ones with labels, then every button shows its picture only, and at last the
/// whole group becomes one drop-down button that shows it in full below. A label is never cut.
class RibbonPanel : public QFrame
{
    Q_OBJECT
public:
    /// The room a panel takes, from its full size to one drop-down button.
    enum class Size { Large, Medium, Small, Collapsed };
    static constexpr int SizeCount = 4;

    RibbonPanel(const QString &title, QWidget *parent = nullptr);
    ~RibbonPanel() override;

    /// A button with a 32-pixel icon above its label.
    QToolButton *addLargeButton(QAction *action);
    /// A button with a 16-pixel icon beside its label, stacked in columns of three.
    QToolButton *addSmallButton(QAction *action);
    /// Any other control, in the small-button grid.
    void addSmallWidget(QWidget *widget);
    /// A large widget (a picture) that takes the full height.
    void addLargeWidget(QWidget *widget);
    QString title() const;
    /// A panel without a title only decorates the ribbon: in want of room it goes before any other
    /// panel gives up its labels, and collapsed it is not shown at all.
    bool isDecoration() const;

    Size size() const { return m_size; }
    void setSize(Size size);
    /// The width the panel takes at a size (measured once until its texts, font or look change).
    int widthAt(Size size);

    /// The drop-down button that stands for the collapsed panel.
    QToolButton *collapsedButton() const { return m_collapsedButton; }
    /// The panel's controls in the order they were added, wherever they are shown now.
    QList<QWidget *> controls() const;
    /// Whether the widget is one of the panel's controls or lies inside one.
    bool holds(const QWidget *widget) const;
    /// Shows the panel in full below its drop-down button (or below `anchor`), over the window.
    void showPopup(QWidget *anchor = nullptr);
    void hidePopup();
    bool isPopupShown() const;
    /// The window the drop-down shows the panel in.
    QWidget *popup() const { return m_popup; }

signals:
    /// A control of the panel ran its command (drop-downs close on it).
    void commandTriggered();
    /// A label changed its text or the font or look changed: the widths are measured again.
    void widthsChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Item {
        QAction *action = nullptr;    // a button's command
        QToolButton *button = nullptr; // the button of the command
        QWidget *widget = nullptr;    // another control
        bool large = false;
        QString measuredText; // the command's label when the widths were measured
    };

    QToolButton *addButton(QAction *action, bool large);
    /// Lays the controls out for a size (a collapsed panel lays them out large, for its drop-down).
    void arrange(Size size);
    void invalidateWidths();

    QList<Item> m_items;
    QWidget *m_content;      // the controls; in the panel, or in the drop-down while collapsed
    QHBoxLayout *m_columns;  // of m_content
    QVBoxLayout *m_outer;    // of the panel
    QLabel *m_title;
    QToolButton *m_collapsedButton;
    QFrame *m_popup;
    QVBoxLayout *m_popupLayout;
    QLabel *m_popupTitle;
    Size m_size = Size::Large;
    Size m_arranged = Size::Large;
    std::array<int, SizeCount> m_widths{};
    bool m_measured = false;
    bool m_measuring = false;
};

/// A page of the ribbon: panels side by side. The page fits its panels into its width; panels that
/// cannot be shown even collapsed wait behind the "»" button at its end.
class RibbonCategory : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonCategory(QWidget *parent = nullptr);
    RibbonPanel *addPanel(const QString &title);
    QList<RibbonPanel *> panels() const { return m_panels; }
    /// Gives the panels their sizes for a width: panels shrink one step at a time from the right
    /// (decorations first), the next step only when the last did not make them fit.
    void fitTo(int width);
    /// The button at the page's end that holds the panels without room; hidden when all fit.
    QToolButton *overflowButton() const { return m_overflow; }
    QList<RibbonPanel *> overflowPanels() const;
    QSize minimumSizeHint() const override;

signals:
    /// A panel's widths changed: the page wants to be fitted again.
    void refitWanted();
    /// A control of a panel ran its command.
    void commandTriggered();

private:
    QHBoxLayout *m_layout;
    QList<RibbonPanel *> m_panels;
    QList<bool> m_overflowing;
    QToolButton *m_overflow;
    QMenu *m_overflowMenu;
};

/// The ribbon of the main window: the application button, the quick-access toolbar, the category
/// tabs with the buttons beside them, and the pages of panels. Minimised, only the tab row stays; a
/// click on a tab then shows its page over the window until a command runs or the user clicks
/// elsewhere. Buttons of the title row that do not fit wait behind a "»" button.
class Ribbon : public QWidget
{
    Q_OBJECT
public:
    explicit Ribbon(QWidget *parent = nullptr);
    ~Ribbon() override;

    /// The application button and what it opens.
    QToolButton *applicationButton() const { return m_appButton; }
    /// A category; its tab's key tip is `keyTip` (or a letter of its title when that is taken).
    RibbonCategory *addCategory(const QString &title, QChar keyTip = {});
    RibbonCategory *category(int index) const;
    int categoryCount() const { return static_cast<int>(m_categories.size()); }
    void setCurrentCategory(int index);
    int currentCategory() const;
    /// The tabs of the categories.
    QTabBar *tabBar() const { return m_tabs; }
    /// Small buttons in the title row.
    void addQuickAccess(QAction *action);
    QList<QAction *> quickAccessActions() const { return m_quickAccess; }
    /// Buttons right of the category tabs.
    void addTabRowButton(QAction *action);
    /// The button that holds the title row's buttons without room; hidden when all fit.
    QToolButton *titleOverflowButton() const { return m_titleOverflow; }

    bool isMinimized() const { return m_minimized; }
    void setMinimized(bool minimized);
    /// Minimised: the page of the current category shown over the window.
    void showPagePopup();
    bool isPagePopupShown() const;

    /// Makes a control of a page visible: its category comes forward, and its panel's drop-down
    /// opens when the panel is collapsed or has no room.
    void reveal(QWidget *control);

    /// Shows or hides the key tips: a letter or digit over the application button, the quick-access
    /// buttons, the category tabs and the buttons beside them. A category's letter shows the tips of
    /// its page; a collapsed panel's letter those of its drop-down. Escape goes back one level.
    void showKeyTips(bool on);
    bool keyTipsShown() const { return !m_tips.isEmpty(); }
    /// One key tip shown now: its letter and the control it stands for (a tab: the tab bar and the
    /// tab's index).
    struct KeyTip {
        QChar letter;
        QWidget *target = nullptr;
        int tab = -1;
    };
    QList<KeyTip> keyTips() const;
    /// A key typed while key tips are shown; true when it ran a control or opened a level.
    bool keyTipPressed(QChar letter);

signals:
    void minimizedChanged(bool minimized);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    QSize minimumSizeHint() const override;

private:
    struct Tip {
        QChar letter;
        QPointer<QWidget> target;
        int tab = -1;
        QPointer<QLabel> label;
    };
    enum class TipLevel { None, Top, Page, Panel };

    QToolButton *rowButton(QAction *action);
    void fitTitleRow();
    void fitPages();
    void scheduleFit();
    void commandRan();
    void clearKeyTips();
    void showTips(TipLevel level, RibbonPanel *panel = nullptr);
    void placeTips(QList<Tip> tips);

    QToolButton *m_appButton;
    QHBoxLayout *m_top;
    QHBoxLayout *m_quickRow;
    QTabBar *m_tabs;
    QHBoxLayout *m_tabRowButtons;
    QToolButton *m_titleOverflow;
    QMenu *m_titleOverflowMenu;
    QStackedWidget *m_pages;
    QVBoxLayout *m_outer;
    QFrame *m_pagePopup;
    QList<RibbonCategory *> m_categories;
    QList<QChar> m_categoryTips;
    QList<QAction *> m_quickAccess;
    QList<QToolButton *> m_quickButtons;
    QList<QToolButton *> m_rowButtons;
    QList<Tip> m_tips;
    TipLevel m_tipLevel = TipLevel::None;
    QPointer<RibbonPanel> m_tipPanel;
    bool m_minimized = false;
    bool m_fitPending = false;
};

} // namespace tallix
