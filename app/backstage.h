// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QHash>
#include <QWidget>

#include <functional>

class QAction;
class QButtonGroup;
class QListWidget;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace tallix {

/// What the application button opens: a full page over the window with the file commands on the
/// left and, for some of them, a page on the right (the recent documents, printing).
class Backstage : public QWidget
{
    Q_OBJECT
public:
    explicit Backstage(QWidget *parent = nullptr);

    /// A command that runs and closes the page.
    void addCommand(QAction *action);
    /// An entry that shows a page on the right; returns its index.
    int addPage(const QString &title, const QIcon &icon, QWidget *page);
    /// An entry whose page is made by `make` when it is first shown or asked for (a page that costs
    /// the start of the window more than it is worth before it is opened).
    int addPage(const QString &title, const QIcon &icon, std::function<QWidget *()> make);
    /// The widget of a page, made now if it was still to be made.
    QWidget *page(int index);
    void addSeparator();
    /// Shows the page of an entry.
    void showPage(int index);
    int currentPage() const;
    /// Replaces the widget of a page (printing fills its page this way).
    void setPageWidget(int index, QWidget *page);

    /// The recent documents page: paths, newest first. A click opens one.
    void setRecentFiles(const QStringList &paths);
    QListWidget *recentList() const { return m_recent; }
    int recentPage() const { return m_recentPage; }

    /// The entries on the left, top to bottom (commands and pages); each carries a letter that
    /// chooses it, its own or one given to it.
    QList<QToolButton *> entries() const;
    /// The letter a label marks with "&" (upper case); none when it marks none.
    static QChar mnemonicOf(const QString &label);
    static QString withoutMnemonic(QString label);

    /// Shows the backstage over the window (or hides it).
    void open();
    void close();

signals:
    void recentFileChosen(const QString &path);
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshMnemonics();

    QVBoxLayout *m_commands;
    QList<QToolButton *> m_entries;
    QStackedWidget *m_pages;
    QButtonGroup *m_pageButtons;
    QListWidget *m_recent;
    int m_recentPage = -1;
    QHash<int, std::function<QWidget *()>> m_pagesToMake; // by page index, until first shown
};

} // namespace tallix
