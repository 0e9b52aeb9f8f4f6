// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/mainframe.h"

#include "app/backstage.h"
#include "app/childframe.h"
#include "app/commands.h"
#include "app/looks.h"
#include "app/ribbon.h"
#include "app/statusbar.h"
#include "app/tabgroups.h"
#include "app/windowsystem.h"
#include "panes/custombuttons.h"
#include "panes/documentlist.h"
#include "panes/keypad.h"
#include "panes/variables.h"
#include "platform/textconvert.h"
#include "resources/icons.h"
#include "resources/strings.h"
#include "services/mailsender.h"
#include "services/shellitemchangewatcher.h"
#include "session/config.h"
#include "session/msgbox.h"
#include "session/tallixdoc.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTimer>

namespace tallix {

namespace {
const QString TerminateRequest = QStringLiteral("***TERMINATE***");
} // namespace

bool CMainFrame::trayAvailable()
{
    return WindowSystem::current().hasNotificationArea;
}

CMainFrame::CMainFrame(CDocManagerEx &documents, QWidget *parent)
    : QMainWindow(parent), m_documents(documents), m_commands(new CommandTable(this)), m_tabs(new TabGroups(this)),
      m_ribbon(new Ribbon(this)), m_statusBar(new CTallixStatusBar(this))
{
    setObjectName(QStringLiteral("mainFrame"));
    // The look's style sheet comes before the window's widgets: set afterwards it polishes every one
    // of them again.
    setStyleSheet(frameStyleSheet(config().applicationLook));
    setWindowIcon(tallixIcon(IconId::Application));
    setMinimumSize(300, 400);
    resize(1100, 760);
    setCentralWidget(m_tabs);
    setMenuWidget(m_ribbon);
    setStatusBar(m_statusBar);

    connect(m_tabs, &TabGroups::activeFrameChanged, this, [this](CChildFrame *frame) {
        CTallixDoc *doc = frame ? frame->document() : nullptr;
        refreshTitle();
        refreshStatusBar();
        scheduleStateRefresh();
        if (m_variables) {
            m_variables->onDocumentActivated(doc);
        }
        if (m_documentList) {
            m_documentList->setActiveDocument(doc);
        }
        if (m_keypad) {
            m_keypad->refreshMemoryDisplay();
        }
        emit activeDocumentChanged(doc);
    });
    connect(m_tabs, &TabGroups::closeRequested, this,
            [this](CChildFrame *frame) { m_documents.closeDocument(frame->document()); });
    connect(m_tabs, &TabGroups::newDocumentRequested, this, [this] { m_commands->run(Cmd::New); });
    connect(m_tabs, &TabGroups::tabMenuRequested, this, &CMainFrame::showTabMenu);
    connect(&m_documents, &CDocManagerEx::recentFilesChanged, this, &CMainFrame::refreshRecentMenu);
    connect(m_statusBar, &CTallixStatusBar::copyRequested, this, [this](int command, bool withoutSeparators) {
        if (CTallixView *view = activeView()) {
            view->command(command == Cmd::CopyResult ? ViewCommand::CopyResult : ViewCommand::CopyGrandTotal,
                          withoutSeparators);
        }
    });
    connect(m_statusBar, &CTallixStatusBar::fontSizeChosen, this, &CMainFrame::setFontSize);
    // Paste follows the clipboard: text put there by any program enables it, an emptied clipboard or
    // one without text disables it.
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        connect(clipboard, &QClipboard::dataChanged, this, &CMainFrame::scheduleStateRefresh);
    }
    m_statusBar->setFontSize(config().fontSize);
    m_mail = new CMailSender(this);

    buildCommands();
    buildRibbon();
    buildPanes();
    connect(this, &CMainFrame::paneColoursChanged, this, [this] {
        if (m_keypad) {
            m_keypad->applyColours();
        }
        if (m_customButtons) {
            m_customButtons->buttons().applyColours();
        }
        if (m_variables) {
            m_variables->applyColours();
        }
    });
    m_commands->installShortcuts(this);
    applyLook();
    updateTrayIcon();
    // Where the window system keeps no window above the others the setting waits for one that does.
    if (config().alwaysOnTop && WindowSystem::current().keepsWindowAbove) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }

    // F4 brings the scratchpad forward from anywhere in the window (with Shift it does not).
    auto *f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    f4->setContext(Qt::WindowShortcut);
    connect(f4, &QShortcut::activated, this, [this] {
        if (CTallixDoc *pad = m_documents.scratchpad()) {
            activateDocument(pad);
        }
    });
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
}

void CMainFrame::addDocumentWindow(CTallixDoc *document, bool activate)
{
    auto *frame = new CChildFrame(document, this);
    m_tabs->addFrame(frame, activate);
    frame->view()->setTapeFont(config().fontName, config().fontSize);
    connect(document, &CTallixDoc::titleChanged, this, [this, document] {
        if (document == activeDocument()) {
            refreshTitle();
        }
        // A new name or path (saved, renamed, moved) shows in the document list.
        if (m_documentList) {
            m_documentList->openDocumentsChanged();
        }
    });
    connect(document, &CTallixDoc::viewUpdate, this, [this, document](int hint) {
        if (document == activeDocument()) {
            refreshStatusBar();
            // New number settings give the variables new values and texts.
            if (hint == static_cast<int>(UpdateHint::SettingsApplied) && m_variables) {
                m_variables->refreshVariables(false);
            }
        }
        scheduleStateRefresh();
    });
    connect(document, &CTallixDoc::tapeDataUpdated, this, [this, document] {
        if (document == activeDocument() && m_variables) {
            m_variables->refreshVariables(false);
        }
    });
    connect(document, &CTallixDoc::grandTotalTextChanged, this, [this, document](const QString &text) {
        if (document == activeDocument()) {
            m_statusBar->setGrandTotal(text);
        }
    });
    connect(document, &CTallixDoc::messageRequested, this,
            [this, document](const DocumentMessage &message) { showDocumentMessage(document, message); });
    refreshTitle();
    scheduleStateRefresh();
    if (m_documentList) {
        m_documentList->openDocumentsChanged();
    }
}

void CMainFrame::activateDocument(CTallixDoc *document)
{
    activateDocument(document, true);
}

void CMainFrame::activateDocument(CTallixDoc *document, bool focus)
{
    if (CChildFrame *frame = frameOf(document)) {
        m_tabs->activate(frame);
        if (focus && isVisible()) {
            frame->view()->setFocus(Qt::OtherFocusReason);
        }
    }
}

void CMainFrame::removeDocumentWindow(CTallixDoc *document)
{
    if (CChildFrame *frame = frameOf(document)) {
        m_tabs->removeFrame(frame);
        frame->deleteLater();
    }
    refreshTitle();
    refreshStatusBar();
    scheduleStateRefresh();
    // The document leaves the list of open ones once it is gone.
    if (m_documentList) {
        QMetaObject::invokeMethod(m_documentList, &CDocumentListBox::openDocumentsChanged, Qt::QueuedConnection);
    }
}

CTallixDoc *CMainFrame::activeDocument() const
{
    CChildFrame *frame = m_tabs->activeFrame();
    return frame ? frame->document() : nullptr;
}

CTallixView *CMainFrame::activeView() const
{
    CChildFrame *frame = m_tabs->activeFrame();
    return frame ? frame->view() : nullptr;
}

CChildFrame *CMainFrame::frameOf(const CTallixDoc *document) const
{
    for (CChildFrame *frame : m_tabs->frames()) {
        if (frame->document() == document) {
            return frame;
        }
    }
    return nullptr;
}

bool CMainFrame::runCustomButtonShortcut(int keyCode)
{
    if (m_customButtons) {
        return m_customButtons->buttons().runShortcut(keyCode);
    }
    if (m_keypad && m_keypad->customButtons()) {
        return m_keypad->customButtons()->runShortcut(keyCode);
    }
    return false;
}

void CMainFrame::memoryChanged()
{
    m_statusBar->refreshMemory(activeDocument());
    if (m_keypad) {
        m_keypad->refreshMemoryDisplay();
    }
}

void CMainFrame::currentResultChanged(const QString &text)
{
    m_statusBar->setResult(text);
}

bool CMainFrame::openDroppedFiles(const QStringList &paths)
{
    // Later, once the drag has ended: opening may ask questions, and the file manager waits until the
    // drop returns.
    QTimer::singleShot(0, this, [this, paths] {
        for (const QString &path : paths) {
            m_documents.openDocumentFile(path, true);
        }
    });
    return true;
}

void CMainFrame::refreshTitle()
{
    CTallixDoc *doc = activeDocument();
    setWindowTitle(doc ? doc->displayTitle() + QStringLiteral(" - Tallix") : QStringLiteral("Tallix"));
}

void CMainFrame::refreshStatusBar()
{
    m_statusBar->showDocument(activeDocument());
}

void CMainFrame::setFontSize(int tenths)
{
    config().fontSize = tenths;
    m_statusBar->setFontSize(tenths);
    for (CChildFrame *frame : m_tabs->frames()) {
        frame->view()->setTapeFont(config().fontName, tenths);
    }
}

void CMainFrame::scheduleStateRefresh()
{
    // Many changes arrive in one burst (every key); the command states follow once per burst.
    if (m_stateRefreshPending) {
        return;
    }
    m_stateRefreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_stateRefreshPending = false;
        m_commands->refreshStates();
    });
}

void CMainFrame::handleInstanceText(const QString &text)
{
    if (text == TerminateRequest) {
        // An ordinary close with its questions, even when the tray keeps the window otherwise.
        m_quitting = true;
        close();
        m_quitting = false;
        return;
    }
    bringToFront(this);
    if (text.isEmpty()) {
        if (m_documents.documents().isEmpty()) {
            m_documents.newDocument();
        }
        return;
    }
    const QFileInfo file(text);
    if (file.isFile()) {
        QTimer::singleShot(0, this, [this, text] { m_documents.openDocumentFile(text, true); });
        return;
    }
    // The user asked for it from another start of the program: silence would look like success.
    const unsigned message = !file.exists() ? 46041 : file.isDir() ? 46042 : 46043;
    QTimer::singleShot(
        0, this, [message, text] { CMsgBox::show(message, {QDir::toNativeSeparators(text)}, CMsgBox::Icon::Warning); });
}

QString CMainFrame::searchText() const
{
    return m_searchBox ? m_searchBox->text() : QString();
}

void CMainFrame::setSearchText(const QString &text)
{
    if (m_searchBox) {
        m_searchBox->setText(text);
    }
}

bool CMainFrame::find(bool backward, bool fromButton)
{
    CTallixView *view = activeView();
    const QString text = searchText();
    if (!view || text.isEmpty()) {
        return false;
    }
    const bool found = backward ? view->findPrevious(text) : view->findNext(text);
    if (!found) {
        // The keys the user goes on typing belong where they typed before (the search box).
        const QPointer<QWidget> before = QApplication::focusWidget();
        CMsgBox::show(1010, {}, CMsgBox::Icon::Information);
        if (before && before->isVisible() && before->window() == this) {
            before->setFocus(Qt::OtherFocusReason);
        }
    } else if (fromButton) {
        view->setFocus(Qt::OtherFocusReason);
    }
    return found;
}

void CMainFrame::postStartTasks()
{
    if (CShellItemChangeWatcher *watcher = changeWatcher()) {
        connect(watcher, &CShellItemChangeWatcher::changesArrived, this, &CMainFrame::onShellChanges,
                Qt::UniqueConnection);
        watcher->start();
    }
    if (config().firstStart != 0) {
        config().firstStart = 0;
    }
    // A build without an update check of its own asks nothing of the network, whatever a stored setting
    // of another build says.
    if (config().updateCheckBuiltIn && config().checkForUpdates &&
        static_cast<std::uint64_t>(QDateTime::currentSecsSinceEpoch()) >= config().nextUpdateCheckTime) {
        startUpdateCheck();
    }
}

void CMainFrame::closeForExit()
{
    m_quitting = true;
    close();
    m_quitting = false;
}

void CMainFrame::closeWithoutQuestions()
{
    m_closing = true;
    close();
}

void CMainFrame::setSessionEnding(bool ending)
{
    m_sessionEnding = ending;
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    if (m_sessionEnding) {
        // The session manager closes the windows of a session that ends: nobody is there to answer.
        event->ignore();
        emit endInOrderRequested();
        return;
    }
    // With the tray icon, the window's own close button only hides it; without a notification area
    // there would be nothing to bring it back from, so it closes.
    if (m_tray && !m_quitting && trayAvailable()) {
        hide();
        event->ignore();
        return;
    }
    if (!m_documents.saveAllModified()) {
        event->ignore();
        emit closeCancelled();
        return;
    }
    m_closing = true;
    emit closingDown();
    event->accept();
}

void CMainFrame::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShown) {
        m_firstShown = true;
        // Now that its frame is known: wholly on a screen.
        placeOnScreen();
        QTimer::singleShot(0, this, [this] {
            postStartTasks();
            emit firstShown();
        });
    }
}

void CMainFrame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitPanesToWindow();
}

void CMainFrame::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitPaneTabs();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // A folder above a document's folder may have been renamed meanwhile: no event tells of that.
        if (CShellItemChangeWatcher *watcher = changeWatcher()) {
            watcher->verifyFolders();
        }
        // When the window becomes active the keyboard goes back where it was in this window (the search
        // box after its message, for one), and to the active tape when it was nowhere.
        QWidget *remembered = focusWidget();
        if (CTallixView *view = activeView();
            view && (!remembered || !isAncestorOf(remembered) || !remembered->isVisible())) {
            view->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

bool CMainFrame::belongsHere(const QWidget *widget) const
{
    // The window's own widgets, and those of the drop-downs it opens (a ribbon panel's, for one).
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == this) {
            return true;
        }
        if (w->isWindow() && w->windowType() != Qt::Popup) {
            return false;
        }
    }
    return false;
}

bool CMainFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        // The desktop turned dark or light: tapes and panes follow.
        redrawViews();
        emit paneColoursChanged();
    }
    if (watched == this && event->type() == QEvent::ChildPolished) {
        // The tab bars of panes that share a place come and go with the layout: none cuts a title.
        if (auto *bar = qobject_cast<QTabBar *>(static_cast<QChildEvent *>(event)->child())) {
            bar->setElideMode(Qt::ElideNone);
            bar->setUsesScrollButtons(true);
        }
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool inWindow = widget && belongsHere(widget);
    if (m_sessionEnding && inWindow &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
        // The session did not end after all: the user works on.
        m_sessionEnding = false;
        emit sessionResumed();
    }
    if (m_tabs->walkingThroughUsed() &&
        ((event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Control) ||
         event->type() == QEvent::MouseButtonPress || (watched == this && event->type() == QEvent::WindowDeactivate))) {
        // Ctrl released: the tab the walk came to becomes the most recently used.
        m_tabs->endUsedWalk();
    }
    if (event->type() == QEvent::KeyPress && inWindow) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        // Ctrl+Shift+F1 .. F12 run custom buttons before any window sees the key.
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key->key() >= Qt::Key_F1 &&
            key->key() <= Qt::Key_F12 && runCustomButtonShortcut(112 + (key->key() - Qt::Key_F1))) {
            return true;
        }
        // Enter in the search box finds the next match, Shift+Enter the previous one.
        if (watched == m_searchBox && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            find(mods.testFlag(Qt::ShiftModifier), false);
            return true;
        }
        // Alt alone (the key itself may or may not report its own modifier).
        m_altAlone = key->key() == Qt::Key_Alt && (mods == Qt::AltModifier || mods == Qt::NoModifier);
    } else if (event->type() == QEvent::KeyRelease && inWindow) {
        // Alt pressed and released alone shows the key tips of the ribbon.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt && m_altAlone && !(m_backstage && m_backstage->isVisible())) {
            m_altAlone = false;
            m_ribbon->showKeyTips(!m_ribbon->keyTipsShown());
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && m_ribbon->keyTipsShown()) {
        m_ribbon->showKeyTips(false);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tallix
