// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;

namespace tallix {

/// One labelled group of buttons in a ribbon category: large buttons take the full height, small ones
/// stack three to a column.
class RibbonPanel : public QFrame
{
    Q_OBJECT
public:
    RibbonPanel(const QString &title, QWidget *parent = nullptr);

    /// A button with a 32-pixel icon above its label.
    QToolButton *addLargeButton(QAction *action);
    /// A button with a 16-pixel icon beside its label, stacked in columns of three.
    QToolButton *addSmallButton(QAction *action);
    /// Any other control, in the small-button grid.
    void addSmallWidget(QWidget *widget);
    /// A large widget (a picture) that takes the full height.
    void addLargeWidget(QWidget *widget);
    QString title() const;

private:
    QHBoxLayout *m_columns;
    QGridLayout *m_smallGrid = nullptr;
    int m_smallCount = 0;
    QLabel *m_title;
};

/// A page of the ribbon: panels side by side.
class RibbonCategory : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonCategory(QWidget *parent = nullptr);
    RibbonPanel *addPanel(const QString &title);
    QList<RibbonPanel *> panels() const { return m_panels; }

private:
    QHBoxLayout *m_layout;
    QList<RibbonPanel *> m_panels;
};

/// The ribbon of the main window: the application button, the quick-access toolbar, the category
/// tabs with the buttons beside them, and the pages of panels. Minimised, only the tab row stays; a
/// click on a tab then shows its page until a command runs.
class Ribbon : public QWidget
{
    Q_OBJECT
public:
    explicit Ribbon(QWidget *parent = nullptr);

    /// The application button and what it opens.
    QToolButton *applicationButton() const { return m_appButton; }
    RibbonCategory *addCategory(const QString &title);
    RibbonCategory *category(int index) const;
    int categoryCount() const { return static_cast<int>(m_categories.size()); }
    void setCurrentCategory(int index);
    int currentCategory() const;
    /// Small buttons in the title row.
    void addQuickAccess(QAction *action);
    QList<QAction *> quickAccessActions() const { return m_quickAccess; }
    /// Buttons right of the category tabs.
    void addTabRowButton(QAction *action);

    bool isMinimized() const { return m_minimized; }
    void setMinimized(bool minimized);

    /// Shows or hides the key tips: a letter over every button of the tab row and the current page.
    void showKeyTips(bool on);
    bool keyTipsShown() const { return !m_tips.isEmpty(); }
    /// A letter typed while key tips are shown; true when it ran a button.
    bool keyTipPressed(QChar letter);

signals:
    void minimizedChanged(bool minimized);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void clearKeyTips();

    QToolButton *m_appButton;
    QHBoxLayout *m_quickRow;
    QTabBar *m_tabs;
    QHBoxLayout *m_tabRowButtons;
    QStackedWidget *m_pages;
    QList<RibbonCategory *> m_categories;
    QList<QAction *> m_quickAccess;
    QHash<QChar, QPointer<QToolButton>> m_tipTargets;
    QList<QLabel *> m_tips;
    bool m_minimized = false;
};

} // namespace tallix
