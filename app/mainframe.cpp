// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/mainframe.h"

#include "app/childframe.h"
#include "app/commands.h"
#include "app/config.h"
#include "app/msgbox.h"
#include "app/tabgroups.h"
#include "app/tallixdoc.h"
#include "resources/icons.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>

namespace tallix {

namespace {
const QString TerminateRequest = QStringLiteral("***TERMINATE***");
}

CMainFrame::CMainFrame(CDocManagerEx &documents, QWidget *parent)
    : QMainWindow(parent), m_documents(documents), m_commands(new CommandTable(this)), m_tabs(new TabGroups(this))
{
    setWindowIcon(tallixIcon(IconId::Application));
    setMinimumSize(300, 400);
    resize(900, 700);
    setCentralWidget(m_tabs);
    setAcceptDrops(false);

    connect(m_tabs, &TabGroups::activeFrameChanged, this, [this](CChildFrame *) {
        refreshTitle();
        scheduleStateRefresh();
    });
    connect(m_tabs, &TabGroups::closeRequested, this,
            [this](CChildFrame *frame) { m_documents.closeDocument(frame->document()); });
    connect(m_tabs, &TabGroups::newDocumentRequested, this, [this] { m_commands->run(Cmd::New); });
    connect(&m_documents, &CDocManagerEx::recentFilesChanged, this, &CMainFrame::refreshRecentMenu);

    buildCommands();
    buildMenus();
    m_commands->installShortcuts(this);

    // F4 brings the scratchpad forward from anywhere in the window.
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
    connect(document, &CTallixDoc::titleChanged, this, [this, document] {
        if (document == activeDocument()) {
            refreshTitle();
        }
    });
    connect(document, &CTallixDoc::viewUpdate, this, [this](int) { scheduleStateRefresh(); });
    refreshTitle();
    scheduleStateRefresh();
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
    scheduleStateRefresh();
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

bool CMainFrame::runCustomButtonShortcut(int /*keyCode*/)
{
    return false;
}

void CMainFrame::memoryChanged() {}

void CMainFrame::refreshTitle()
{
    CTallixDoc *doc = activeDocument();
    setWindowTitle(doc ? doc->displayTitle() + QStringLiteral(" - Tallix") : QStringLiteral("Tallix"));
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
        close();
        return;
    }
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
    if (text.isEmpty()) {
        if (m_documents.documents().isEmpty()) {
            m_documents.newDocument();
        }
        return;
    }
    // Only an existing file is opened; anything else that arrives is ignored.
    if (QFileInfo(text).isFile()) {
        QTimer::singleShot(0, this, [this, text] { m_documents.openDocumentFile(text, true); });
    }
}

bool CMainFrame::find(bool backward, bool fromButton)
{
    CTallixView *view = activeView();
    if (!view || m_searchText.isEmpty()) {
        return false;
    }
    const bool found = backward ? view->findPrevious(m_searchText) : view->findNext(m_searchText);
    if (!found) {
        CMsgBox::show(1010, {}, CMsgBox::Icon::Information);
    } else if (fromButton) {
        view->setFocus(Qt::OtherFocusReason);
    }
    return found;
}

void CMainFrame::askFindText()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Find"), QStringLiteral("Find what:"),
                                               QLineEdit::Normal, m_searchText, &ok);
    if (ok && !text.isEmpty()) {
        m_searchText = text;
        find(false, true);
    }
}

void CMainFrame::postStartTasks()
{
    if (config().firstStart != 0) {
        config().firstStart = 0;
    }
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    if (!m_documents.saveAllModified()) {
        event->ignore();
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
        QTimer::singleShot(0, this, [this] {
            postStartTasks();
            emit firstShown();
        });
    }
}

void CMainFrame::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // When the window becomes active the keyboard goes to the active tape.
        if (CTallixView *view = activeView(); view && !m_tabs->isAncestorOf(QApplication::focusWidget())) {
            view->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

bool CMainFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+Shift+F1 .. F12 run custom buttons before any window sees the key.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key->key() >= Qt::Key_F1 &&
            key->key() <= Qt::Key_F12 && isAncestorOf(qobject_cast<QWidget *>(watched))) {
            if (runCustomButtonShortcut(112 + (key->key() - Qt::Key_F1))) {
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tallix
