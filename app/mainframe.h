// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "app/docmanager.h"
#include "view/viewservices.h"

#include <QMainWindow>
#include <QPointer>

class QMenu;

namespace tallix {

class CChildFrame;
class CommandTable;
class CTallixView;
class TabGroups;

/// The main window: the document tabs in one to three groups, the menus built from the command
/// table, and what the frame does before any view sees a key.
class CMainFrame : public QMainWindow, public DocumentHost, public ViewServices
{
    Q_OBJECT
public:
    explicit CMainFrame(CDocManagerEx &documents, QWidget *parent = nullptr);
    ~CMainFrame() override;

    CommandTable &commands() { return *m_commands; }
    TabGroups &tabGroups() { return *m_tabs; }
    CDocManagerEx &documentManager() { return m_documents; }

    // DocumentHost.
    void addDocumentWindow(CTallixDoc *document, bool activate) override;
    void activateDocument(CTallixDoc *document) override;
    void removeDocumentWindow(CTallixDoc *document) override;
    CTallixDoc *activeDocument() const override;

    // ViewServices.
    bool runCustomButtonShortcut(int keyCode) override;
    void memoryChanged() override;
    void activateDocument(CTallixDoc *document, bool focus);

    CTallixView *activeView() const;
    CChildFrame *frameOf(const CTallixDoc *document) const;

    /// A text from another start of the program: a file to open or the terminate word.
    void handleInstanceText(const QString &text);
    /// Runs the tasks that follow the first showing of the window, once.
    void postStartTasks();

    /// The search text the find commands use.
    void setSearchText(const QString &text) { m_searchText = text; }
    /// Finds the search text forward or backward in the active tape; "Text not found." otherwise.
    bool find(bool backward, bool fromButton);

signals:
    /// The window is closing in order and every document was dealt with.
    void closingDown();
    /// The window was first shown.
    void firstShown();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCommands();
    void buildMenus();
    void refreshRecentMenu();
    void refreshTitle();
    void scheduleStateRefresh();
    void askFindText();

    CDocManagerEx &m_documents;
    CommandTable *m_commands = nullptr;
    TabGroups *m_tabs = nullptr;
    QMenu *m_recentMenu = nullptr;
    QString m_searchText;
    bool m_stateRefreshPending = false;
    bool m_firstShown = false;
    bool m_closing = false;
};

} // namespace tallix
