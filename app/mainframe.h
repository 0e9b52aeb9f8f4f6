// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "panes/custombuttons.h"
#include "panes/documentmsgpanel.h"
#include "panes/keypad.h"
#include "panes/panehost.h"
#include "platform/filestamp.h"
#include "services/shellchange.h"
#include "services/updatecheck.h"
#include "session/docmanager.h"
#include "view/viewservices.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QLineEdit;
class QMenu;
class QSystemTrayIcon;
class QToolBar;

namespace tallix {

class Backstage;
class CBackstagePagePrint;
class CChildFrame;
class CMailSender;
class CDocumentListBox;
class CVariableListDockWindow;
class CommandTable;
class CTallixStatusBar;
class MessageBar;
class CTallixView;
class PaneBar;
class Ribbon;
class TabGroups;

/// The main window: the ribbon built from the command table, the document tabs in one to three
/// groups, the tool panes at the right edge, the status bar and the tray icon, and what the frame
/// does before any view sees a key. Its jobs live in separate files: commands, settings commands,
/// ribbon, panes, tray and looks.
class CMainFrame : public QMainWindow, public DocumentHost, public ViewServices, public PaneHost
{
    Q_OBJECT
public:
    explicit CMainFrame(CDocManagerEx &documents, QWidget *parent = nullptr);
    ~CMainFrame() override;

    CommandTable &commands() { return *m_commands; }
    TabGroups &tabGroups() { return *m_tabs; }
    CDocManagerEx &documentManager() { return m_documents; }
    Ribbon &ribbon() { return *m_ribbon; }
    CTallixStatusBar &statusBarPanes() { return *m_statusBar; }

    // DocumentHost.
    void addDocumentWindow(CTallixDoc *document, bool activate) override;
    void activateDocument(CTallixDoc *document) override;
    void removeDocumentWindow(CTallixDoc *document) override;
    CTallixDoc *activeDocument() const override;

    // ViewServices.
    bool runCustomButtonShortcut(int keyCode) override;
    void memoryChanged() override;
    void currentResultChanged(const QString &text) override;
    bool openDroppedFiles(const QStringList &paths) override;
    void activateDocument(CTallixDoc *document, bool focus);

    // PaneHost.
    CTallixView *paneTargetView() const override { return activeView(); }
    QList<CTallixDoc *> openDocuments() const override;
    void openDocumentFile(const QString &path) override;
    void openTutorial() override;
    void setVariablesPaneCollapsed(bool collapsed, bool record) override;
    bool variablesPaneKeptCollapsed() const override;
    bool variablesPaneCollapsed() const override;

    /// The panes' contents.
    CNumPad *keypad() const { return m_keypad; }
    CCustomButtonsDockWindow *customButtons() const { return m_customButtons; }
    CVariableListDockWindow *variables() const { return m_variables; }
    CDocumentListBox *documentList() const { return m_documentList; }

    CTallixView *activeView() const;
    CChildFrame *frameOf(const CTallixDoc *document) const;

    /// A text from another start of the program: a file to open (a message says why a path that is no
    /// file is not opened) or the terminate word.
    void handleInstanceText(const QString &text);
    /// Runs the tasks that follow the first showing of the window, once.
    void postStartTasks();
    /// Closes the window as Exit does (the tray icon does not keep it), asking about unsaved documents.
    void closeForExit();
    /// Closes the window without any question (the program is ending in order and has dealt with the
    /// documents).
    void closeWithoutQuestions();
    /// The user's session is ending and what is unsaved is kept for the next start: a close that
    /// follows asks nothing and hides nothing into the tray, but asks for the orderly end
    /// (endInOrderRequested). The first key or click in the window ends this state (sessionResumed).
    void setSessionEnding(bool ending);
    bool sessionEnding() const { return m_sessionEnding; }

    /// Whether the desktop shows a notification area (a tray icon would be seen).
    static bool trayAvailable();

    /// Changes of the watched folders: each open document concerned reacts.
    void onShellChanges(const QList<tallix::ShellChange> &changes);
    /// One change: the documents at its paths (or in its folder) react.
    void handleShellChange(const ShellChange &change);

    /// Starts the weekly update check; an update found shows the update bar.
    void startUpdateCheck();
    /// The update check running now; null when none.
    UpdateCheck *runningUpdateCheck() const { return m_updateCheck; }
    /// An update was found: the bar "An update is available." with "Show Details" at the top of the
    /// window (shown again when it exists).
    void showUpdateBar(const UpdateInfo &info);
    /// The update bar; null until an update was found.
    MessageBar *updateBar() const { return m_updateMessage; }
    /// What the last check that found an update knows.
    const UpdateInfo &updateInfo() const { return m_updateInfo; }
    /// The download dialog for the update found; a verified installer ends the program to run it.
    void showUpdateDetails();

    /// The search text the find commands use (the ribbon's search box).
    QString searchText() const;
    void setSearchText(const QString &text);
    /// Finds the search text forward or backward in the active tape; "Text not found." otherwise.
    bool find(bool backward, bool fromButton);

    /// One, two or three tab groups, moving and creating documents as needed.
    void setTabGroupCount(int count);
    /// A new group at the right (a new document when no group has two tabs); false at three.
    bool addTabGroup();
    void removeLastTabGroup();

    /// The panes back at the right edge in their sizes, auto-hidden as their settings say.
    void resetPaneLayout();
    /// Rebuilds the keypad and custom-button panes in the arrangement of the settings.
    void switchDockingWindows();
    /// The dock windows of the panes (combined keypad, or keypad and custom buttons; variables;
    /// documents), for the pane contents.
    QDockWidget *keypadPane() const { return m_keypadPane; }
    QDockWidget *customButtonsPane() const { return m_customButtonsPane; }
    QDockWidget *variablesPane() const { return m_variablesPane; }
    QDockWidget *documentsPane() const { return m_documentsPane; }
    /// Collapses a pane to its tab on the window edge, or brings it back; the setting follows.
    void setPaneAutoHidden(QDockWidget *pane, bool hidden);
    bool isPaneAutoHidden(QDockWidget *pane) const;
    /// Moves the keyboard focus to the next (or previous) pane or tape.
    void focusNextPane(bool backward);

    /// Takes the look of the settings: ribbon, status bar and tabs change their colours at once.
    void applyLook();
    /// What a build without an update check of its own says of updates (the about box, and the
    /// disabled "Check for Updates every Week").
    static QString updatesFromSystemNote();

    /// The tray icon shown or removed as the settings say.
    void updateTrayIcon();
    bool hasTrayIcon() const { return m_tray != nullptr; }

    /// Window placement, pane layout and the ribbon's state, kept with the settings; a stored state
    /// that cannot be used (another version, damaged, off every screen) leaves the defaults.
    void saveWindowState();
    void restoreWindowState();
    /// Puts the window on a screen that exists, no larger than the screen's free area.
    void placeOnScreen();

    /// Exports the active tape as CSV to a file the user picks (tests answer the picker).
    void exportCsv();
    void setCsvPathPicker(std::function<QString(const QString &proposed)> picker) { m_csvPath = std::move(picker); }
    /// Answers the folder question of "Default folder for documents" (tests); empty: the user cancelled.
    void setDocumentsFolderPicker(std::function<QString(const QString &current)> picker)
    {
        m_folderPicker = std::move(picker);
    }

    /// Every document takes the number settings again.
    void applyFormatSettings();
    /// Every view takes fonts, colours and paper again.
    void redrawViews();

    /// Opens the application menu at its print page (with "Print to PDF" chosen when asked).
    void openPrintPage(bool pdf = false);
    /// Prints the active tape on the default printer at once; without a printer the print page opens
    /// with "Print to PDF" chosen. False when nothing was printed.
    bool quickPrint();
    /// The application menu and its print page.
    Backstage *backstage() const { return m_backstage; }
    /// The application menu's print page (made now if it was not opened yet).
    CBackstagePagePrint *printPage();
    /// The mail commands' sender.
    CMailSender &mail() { return *m_mail; }

signals:
    /// The window is closing in order and every document was dealt with.
    void closingDown();
    /// The window was first shown.
    void firstShown();
    /// The user agreed to a restart with these options.
    void restartRequested(const QStringList &parameters);
    /// The keypad, custom button or variables colours changed.
    void paneColoursChanged();
    /// The active document changed (null when none is left).
    void activeDocumentChanged(CTallixDoc *document);
    /// A verified installer waits to be run once the program has ended; the window is closing.
    void installerReady(const QString &path, const tallix::FileStamp &stamp);
    /// The user cancelled closing the window (at a question about unsaved changes).
    void closeCancelled();
    /// The window was asked to close while the user's session ends: the program should end in order.
    void endInOrderRequested();
    /// After the session was about to end, the user works in the window again.
    void sessionResumed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// A widget of this window or of a drop-down it opened.
    bool belongsHere(const QWidget *widget) const;

private:
    void buildCommands();
    void buildSettingsCommands();
    void buildFrameCommands();
    void buildTabCommands();
    CChildFrame *tabCommandTarget() const;
    void showTabMenu(CChildFrame *frame, const QPoint &globalPos);
    void buildRibbon();
    void buildApplicationMenu();
    void buildPanes();
    void createPanes();
    void fitPaneTabs();
    void settlePanes();
    void fitPanesToWindow();
    int roomNeededForPanes();
    void refreshRecentMenu();
    void refreshTitle();
    void refreshStatusBar();
    void scheduleStateRefresh();
    void setFontSize(int tenths);
    bool askRestart(const QStringList &parameters);
    void showAbout();
    void openLink(int command);
    void showDocumentMessage(CTallixDoc *document, const DocumentMessage &message);
    void onMessageAction(CDocumentMsgPanel *panel, int index);
    CTallixDoc *documentAt(const QString &path) const;
    UpdateCheck *newUpdateCheck();

    CDocManagerEx &m_documents;
    CommandTable *m_commands = nullptr;
    TabGroups *m_tabs = nullptr;
    Ribbon *m_ribbon = nullptr;
    Backstage *m_backstage = nullptr;
    CBackstagePagePrint *m_printPage = nullptr;
    int m_printPageIndex = -1;
    CMailSender *m_mail = nullptr;
    CTallixStatusBar *m_statusBar = nullptr;
    QLineEdit *m_searchBox = nullptr;
    QMenu *m_recentMenu = nullptr;
    QPointer<QDockWidget> m_keypadPane;
    QPointer<QDockWidget> m_customButtonsPane;
    QDockWidget *m_variablesPane = nullptr;
    QDockWidget *m_documentsPane = nullptr;
    PaneBar *m_paneBar = nullptr;
    QList<QPointer<QDockWidget>> m_squeezed; // panes put to the edge for want of room, not by the user
    bool m_fittingPanes = false;
    QPointer<CNumPad> m_keypad;
    QPointer<CCustomButtonsDockWindow> m_customButtons;
    CVariableListDockWindow *m_variables = nullptr;
    CDocumentListBox *m_documentList = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
    QMenu *m_trayMenu = nullptr;
    QMenu *m_tabMenu = nullptr;
    QPointer<CChildFrame> m_tabMenuFrame; // the tab whose menu is open
    QPointer<CTallixDoc> m_shownDocument;
    std::function<QString(const QString &)> m_csvPath;
    std::function<QString(const QString &)> m_folderPicker;
    QToolBar *m_updateBar = nullptr;
    MessageBar *m_updateMessage = nullptr;
    UpdateInfo m_updateInfo;
    QPointer<UpdateCheck> m_updateCheck;
    bool m_stateRefreshPending = false;
    bool m_firstShown = false;
    bool m_closing = false;
    bool m_quitting = false;
    bool m_altAlone = false;
    bool m_sessionEnding = false;
};

} // namespace tallix
