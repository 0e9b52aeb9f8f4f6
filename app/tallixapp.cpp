// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/tallixapp.h"

#include "app/childframe.h"
#include "app/filedialogs.h"
#include "app/mainframe.h"
#include "app/msgboxdialog.h"
#include "app/systemclipboard.h"
#include "app/tabgroups.h"
#include "app/welcomedialog.h"
#include "app/windowsystem.h"
#include "session/tallixdoc.h"
#include "platform/autostart.h"
#include "platform/desktopregistration.h"
#include "platform/instancechannel.h"
#include "platform/paths.h"
#include "platform/powerevents.h"
#include "platform/settingsstore.h"
#include "platform/terminationsignals.h"
#include "resources/icons.h"
#include "resources/strings.h"
#include "services/crashreport.h"
#include "services/recoveryjournal.h"
#include "services/shellitemchangewatcher.h"
#include "services/startuptime.h"
#include "session/docmanager.h"
#include "session/log.h"
#include "session/msgbox.h"
#include "session/tallixdoc.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

#ifndef TALLIX_VERSION
#define TALLIX_VERSION "0.0.0"
#endif

namespace tallix {

namespace {

const QString TerminateRequest = QStringLiteral("***TERMINATE***");

} // namespace

CTallixApp::CTallixApp()
{
    setConfig(&m_config);
}

CTallixApp::~CTallixApp()
{
    m_frame.reset();
    m_documents.reset();
    if (m_watcher) {
        m_watcher->stop();
        setChangeWatcher(nullptr);
        m_watcher.reset();
    }
    CTallixDoc::setClipboard(nullptr);
    setConfig(nullptr);
}

CTallixApp::Version CTallixApp::version()
{
    const QStringList parts = QStringLiteral(TALLIX_VERSION).split(u'.');
    Version v;
    v.major = parts.value(0).toInt();
    v.minor = parts.value(1).toInt();
    v.build = parts.value(2).toInt();
    v.revision = parts.value(3).toInt();
    return v;
}

QString CTallixApp::instanceId()
{
    const Version v = version();
    return QStringLiteral("velmonteSoftwareGmbH.Tallix.Windows.%1.%2.%3").arg(v.major).arg(v.minor).arg(v.build);
}

bool CTallixApp::ownsInstanceLock() const
{
    return m_lock && m_lock->isOwner();
}

bool CTallixApp::initInstance(const QStringList &arguments)
{
    installMessageBoxDialogs();
    m_args = CTallixArgs(arguments);
    if (m_args.logging) {
        enableLogging();
        TALLIX_LOG("CTallixApp::InitInstance",
                   QStringLiteral("Tallix instance successfully created, Logging initiated by startup-parameter"));
    }
    m_config.deskCalc = m_args.deskcalc;
    if (m_args.minidump) {
        const Version v = version();
        enableCrashDumps(v.major, v.minor, v.build);
    }

    if (m_args.runWithoutUI()) {
        int code = 0;
        if (m_args.installAdmin) {
            code = registerWithDesktop(true);
        } else if (m_args.installUser) {
            // Nothing to do.
        } else if (m_args.uninstall) {
            Autostart::disable();
            code = registerWithDesktop(false);
        } else if (m_args.terminate) {
            code = terminateRunningInstance();
        }
        TALLIX_LOG("CTallixApp::InitInstance", QStringLiteral("Terminating: runWithoutUI() == true"));
        m_exitCode = code;
        return false;
    }

    // A file named relative to the folder this start was made in means a file there, wherever the
    // instance that opens it runs.
    if (!m_args.fileName.isEmpty()) {
        m_args.fileName = QFileInfo(m_args.fileName).absoluteFilePath();
    }

    // One first instance per user and version: later starts hand over their file and end. The lock
    // comes before the settings, so that a later start reads them only when it keeps a window, and the
    // first instance listens at once, while it is still starting.
    m_lock = std::make_unique<InstanceLock>(instanceId());
    if (!m_lock->tryLock()) {
        TALLIX_LOG("CTallixApp::InitInstance", QStringLiteral("Terminating: Not first instance"));
        if (sendToFirstInstance(m_args.fileName)) {
            m_exitCode = 0;
            return false;
        }
        // Gone meanwhile: this start is the first now.
        m_lonely = !m_lock->tryLock();
    }
    if (ownsInstanceLock()) {
        m_server = std::make_unique<InstanceServer>(instanceId());
        connect(m_server.get(), &InstanceServer::textReceived, this, &CTallixApp::onInstanceText);
        if (!m_server->listen()) {
            TALLIX_LOG("CTallixApp::InitInstance",
                       QStringLiteral("Later starts cannot reach this one: %1").arg(m_server->socketPath()));
        }
    } else {
        // The first instance does not answer (stopped, hung): this one opens its own window rather than
        // losing the file it was asked to open, on copies of the settings and the scratchpad.
        TALLIX_LOG("CTallixApp::InitInstance", QStringLiteral("The first instance did not answer; opening a window"));
    }
    // From here on a request to end (the session manager, systemd, Ctrl+C) ends the program in order.
    m_signals = new TerminationSignals(this);
    connect(m_signals, &TerminationSignals::received, this,
            [this](int signalNumber) { endInOrder(QString::fromLatin1(TerminationSignals::nameOf(signalNumber))); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { commitSession(); });

    if (m_lonely) {
        loadSettingsCopy();
        CUtil::useScratchpadCopy();
    } else {
        m_config.load(m_args.reset);
    }
    if (m_args.trayOff) {
        m_config.showInTray = false;
    }
    if (m_args.tray) {
        m_config.showInTray = true;
    }
    if (m_config.firstStart != 0 && m_config.hasUnimportedOldSettings()) {
        m_config.importOldVersionSettings();
        m_config.store().setDword(SettingsKeys::Settings, QStringLiteral("ImportSettingsDlgShown"), 1);
        m_config.store().sync();
    }
    if (m_config.effectiveLanguage != 9) {
        loadInterfaceLanguage(m_config.effectiveLanguage);
        m_config.reloadHeaderFooter();
    }

    m_clipboard = std::make_unique<SystemClipboard>();
    CTallixDoc::setClipboard(m_clipboard.get());

    SettingsStore &store = m_config.store();
    if (ownsInstanceLock()) {
        store.setDword(SettingsKeys::Settings, QStringLiteral("MainWindowHandle"), 0);
        const bool crashed = store.dword(SettingsKeys::Settings, QStringLiteral("InstanceRunning")).value_or(0) == 1;
        if (crashed || m_args.reset) {
            TALLIX_LOG("CTallixApp::InitInstance",
                       QStringLiteral("Resetting Workspace after unexpected termination or via command line."));
            store.removeKey(SettingsKeys::Workspace);
            store.setDword(SettingsKeys::Settings, QStringLiteral("InstanceRunning"), 0);
        } else {
            store.setDword(SettingsKeys::Settings, QStringLiteral("InstanceRunning"), 1);
            m_setInstanceRunning = true;
        }
        if (!store.sync()) {
            m_setInstanceRunning = false;
        }
    }

    // The folder watcher counts the documents from the first one on; it reports once the window runs.
    m_watcher = std::make_unique<CShellItemChangeWatcher>();
    setChangeWatcher(m_watcher.get());
    m_documents = std::make_unique<CDocManagerEx>(nullptr);
    m_documents->setFileDialogs(standardFileDialogs());
    m_welcomeDue = m_config.firstStart != 0;
    m_frame = std::make_unique<CMainFrame>(*m_documents);
    m_documents->setHost(m_frame.get());
    m_frame->restoreWindowState();
    m_power = new PowerEvents(this);
    connect(m_power, &PowerEvents::suspending, this, [this] {
        TALLIX_LOG("CMainFrame::OnPowerBroadcast",
                   QStringLiteral("wparam = 0x4, lparam=0x0, visible=%1").arg(m_frame && m_frame->isVisible() ? 1 : 0));
        // What survives if the computer does not wake up again.
        saveState();
    });
    connect(m_power, &PowerEvents::resumed, this, [this] {
        TALLIX_LOG(
            "CMainFrame::OnPowerBroadcast",
            QStringLiteral("wparam = 0x12, lparam=0x0, visible=%1").arg(m_frame && m_frame->isVisible() ? 1 : 0));
    });
    startJournal();
    connect(m_frame.get(), &CMainFrame::closingDown, this, [this] {
        saveWorkspace();
        m_documents->closeAllDocuments();
        if (m_journal) {
            m_journal->closeSession();
        }
        saveState();
        m_stateSaved = true;
        QTimer::singleShot(0, qApp, &QApplication::quit);
    });
    connect(m_frame.get(), &CMainFrame::restartRequested, this, &CTallixApp::requestRestart);
    connect(m_frame.get(), &CMainFrame::installerReady, this, &CTallixApp::setPendingInstaller);
    connect(m_frame.get(), &CMainFrame::closeCancelled, this, &CTallixApp::cancelPendingExit);
    // Closing after the session manager's request: the window is out of its close event first.
    connect(
        m_frame.get(), &CMainFrame::endInOrderRequested, this,
        [this] { endInOrder(QStringLiteral("the end of the session")); }, Qt::QueuedConnection);
    connect(m_frame.get(), &CMainFrame::sessionResumed, this, [this] {
        m_sessionCommitted = false;
        if (m_journal) {
            m_journal->resumeAfterKeep();
        }
        if (m_setInstanceRunning) {
            // The run is followed again: a crash from now on is noticed at the next start.
            m_config.store().setDword(SettingsKeys::Settings, QStringLiteral("InstanceRunning"), 1);
            m_config.store().sync();
        }
    });
    connect(m_frame.get(), &CMainFrame::firstShown, this, [this] {
        applyTabWidths();
        if (ownsInstanceLock() && m_server && m_server->isListening()) {
            m_config.store().setDword(SettingsKeys::Settings, QStringLiteral("MainWindowHandle"),
                                      static_cast<std::uint32_t>(::getpid()));
            m_config.store().sync();
        }
        if (!m_config.storeProblem().isEmpty()) {
            CMsgBox::show(m_config.storeProblem(), CMsgBox::Icon::Warning);
        }
        if (!m_missing.isEmpty() && m_config.messageBoxesAtStartup) {
            reportMissingDocuments();
        }
        if (m_lonely) {
            tellAboutScratchpadCopy();
        }
        // Files other starts handed over meanwhile open now.
        m_windowReady = true;
        handlePendingInstanceTexts();
        if (m_welcomeDue) {
            // Modal to the window, and open beside the running program: the tape behind it is ready.
            m_welcomeDue = false;
            auto *welcome = new WelcomeDialog(m_frame.get());
            welcome->setAttribute(Qt::WA_DeleteOnClose);
            connect(welcome, &WelcomeDialog::tutorialWanted, this, [this] { m_documents->openTutorial(); });
            connect(welcome, &QDialog::finished, this, [this] {
                if (CTallixView *view = m_frame->activeView()) {
                    view->setFocus(Qt::OtherFocusReason);
                }
            });
            m_welcome = welcome;
            welcome->open();
        }
    });

    offerRecovery();
    if (m_config.loadDocuments) {
        TALLIX_LOG("CTallixApp::InitInstance", QStringLiteral("Start loading documents to recreate workspace."));
        restoreWorkspace();
        TALLIX_LOG("CTallixApp::InitInstance", QStringLiteral("Finished loading documents to recreate workspace."));
    } else {
        m_documents->openScratchpad(m_config.emptyScratchpad);
    }

    if (!m_args.fileName.isEmpty()) {
        m_documents->openDocumentFileLater(m_args.fileName, true);
    }

    TALLIX_LOG("CTallixApp::InitInstance", QStringLiteral("Main Window initialized"));
    TALLIX_LOG("CTallixApp::InitInstance", WindowSystem::current().describe());
    m_frame->show();
    if (CTallixDoc *doc = m_frame->activeDocument()) {
        m_frame->activateDocument(doc, true);
        if (CChildFrame *frame = m_frame->frameOf(doc)) {
            watchFirstPaint(frame->view()->viewport());
        }
    }
    // The window is up before the files of its tabs are read: it paints while they come in.
    if (m_documents->readPendingDocuments() > 0) {
        TALLIX_LOG(
            "CTallixApp::InitInstance",
            QStringLiteral("Documents of the tabs read %1 ms after the start").arg(millisecondsSinceProcessStart()));
    }
    // What the last session kept goes into the documents once their files are read.
    restoreKeptDocuments();
    // The first event the main loop handles: from then on an end requested by signal runs at once.
    QTimer::singleShot(0, this, [this] { m_mainLoopRunning = true; });
    TALLIX_LOG("CTallixApp::InitInstance", QStringLiteral("Tallix initialization complete"));
    return true;
}

void CTallixApp::loadSettingsCopy()
{
    // The settings belong to the instance that holds the lock: this window reads a copy of them and
    // writes only to the copy, which goes with the process.
    m_settingsCopy = std::make_unique<QTemporaryDir>(
        QDir(Paths::temporaryFolder()).filePath(QStringLiteral("tallix-settings-XXXXXX")));
    const QString original = QDir(SettingsStore::configurationFolder()).filePath(QStringLiteral("settings.reg"));
    if (m_settingsCopy->isValid()) {
        QFile::copy(original, m_settingsCopy->filePath(QStringLiteral("settings.reg")));
        m_config.load(m_args.reset, false, m_settingsCopy->path());
    } else {
        // Not even a copy: the settings are used as they are, and written by nobody but the first.
        m_config.load(true);
    }
}

void CTallixApp::tellAboutScratchpadCopy()
{
    CTallixDoc *pad = m_documents ? m_documents->scratchpad() : nullptr;
    const QString copy = CUtil::scratchpadFilename();
    TALLIX_LOG("CTallixApp::InitInstance", QStringLiteral("This window's scratchpad is %1").arg(copy));
    if (!pad) {
        return;
    }
    DocumentMessage message;
    message.textId = 46040;
    message.args = {QDir::toNativeSeparators(copy)};
    message.actions.push_back(std::make_shared<CDocumentMsgPanelBaseAction>(1151));
    pad->showMessage(message);
}

void CTallixApp::commitSession()
{
    if (!m_frame || !m_documents) {
        return;
    }
    TALLIX_LOG("CTallixApp::commitSession", QStringLiteral("Keeping everything for the next start"));
    // The scratchpad is always written; "Save Changes automatically" writes the documents as closing
    // them would. Everything else that is unsaved waits in the recovery journal.
    for (CTallixDoc *doc : m_documents->documents()) {
        if (doc->isScratchpad() || (m_config.saveAlways && doc->isModified() && !doc->pathName().isEmpty())) {
            doc->saveDocument(doc->pathName(), false);
        }
    }
    if (m_journal) {
        m_journal->keepForNextStart();
    }
    saveWorkspace();
    saveState();
    if (m_setInstanceRunning) {
        // What an orderly end leaves behind, whatever ends the process next.
        m_config.store().setDword(SettingsKeys::Settings, QStringLiteral("InstanceRunning"), 0);
        m_config.store().sync();
    }
    m_sessionCommitted = true;
    m_frame->setSessionEnding(true);
}

void CTallixApp::endInOrder(const QString &reason)
{
    if (m_ending || !m_frame) {
        return;
    }
    // Not while a dialog waits for an answer, nor before the main loop runs (the start may be asking
    // a question): the dialog is closed as if cancelled, and the end follows from the main loop.
    QWidget *modal = QApplication::activeModalWidget();
    if (!m_mainLoopRunning || modal || QThread::currentThread()->loopLevel() > 1) {
        if (modal) {
            if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        }
        if (!m_endScheduled) {
            m_endScheduled = true;
            QTimer::singleShot(50, this, [this, reason] {
                m_endScheduled = false;
                endInOrder(reason);
            });
        }
        return;
    }
    m_ending = true;
    TALLIX_LOG("CTallixApp::endInOrder", QStringLiteral("Ending in order on %1").arg(reason));
    // Nobody is there to see a restart or an installer through.
    cancelPendingExit();
    if (!m_sessionCommitted) {
        commitSession();
    }
    if (m_journal) {
        m_journal->releaseSession();
    }
    // Their text waits in the journal: closing them writes nothing over their files.
    for (CTallixDoc *doc : m_documents->documents()) {
        if (doc->isModified()) {
            doc->setModifiedFlag(false);
        }
    }
    m_documents->closeAllDocuments();
    m_stateSaved = true;
    m_frame->closeWithoutQuestions();
    QTimer::singleShot(0, qApp, &QApplication::quit);
}

void CTallixApp::startJournal()
{
    m_journal = std::make_unique<RecoveryJournal>();
    m_journal->setLocator([this](CTallixDoc *doc) {
        CChildFrame *frame = m_frame ? m_frame->frameOf(doc) : nullptr;
        if (!frame) {
            return std::pair<int, int>{0, 0};
        }
        const TabGroups &tabs = m_frame->tabGroups();
        const int group = tabs.groupOf(frame);
        return std::pair<int, int>{group, static_cast<int>(tabs.framesOf(group).indexOf(frame))};
    });
    connect(m_documents.get(), &CDocManagerEx::documentAdded, m_journal.get(),
            [this](CTallixDoc *doc) { m_journal->track(doc); });
    connect(m_documents.get(), &CDocManagerEx::documentClosing, m_journal.get(),
            [this](CTallixDoc *doc) { m_journal->untrack(doc); });
    connect(m_journal.get(), &RecoveryJournal::problem, this, [](const QString &message) {
        QTimer::singleShot(0, [message] { CMsgBox::show(message, CMsgBox::Icon::Warning); });
    });
    if (!m_journal->lastProblem().isEmpty()) {
        const QString message = m_journal->lastProblem();
        QTimer::singleShot(0, [message] { CMsgBox::show(message, CMsgBox::Icon::Warning); });
    }
}

void CTallixApp::offerRecovery()
{
    // Only the first instance looks after the journals of ended sessions.
    if (!ownsInstanceLock()) {
        return;
    }
    RecoveryJournal::forgetDeclined();
    const QString folder = RecoveryJournal::defaultFolder();
    QList<RejectedJournalEntry> rejected;
    QList<JournalEntry> entries = RecoveryJournal::orphans(folder, RecoveryJournal::Ended::Crashed, &rejected);
    if (!rejected.isEmpty()) {
        // Not acted on: kept where the user can look at them.
        const QString aside = RecoveryJournal::setAside(folder, rejected);
        QString list;
        for (const RejectedJournalEntry &r : std::as_const(rejected)) {
            list += QStringLiteral("\n    %1: %2").arg(QFileInfo(r.metaFile).fileName(), r.reason);
        }
        const QString where =
            aside.isEmpty()
                ? QStringLiteral("were left where they are, in %1")
                      .arg(QDir::toNativeSeparators(folder))
                : QStringLiteral("were set aside in %1").arg(QDir::toNativeSeparators(aside));
        CMsgBox::show(
            QStringLiteral("Some of the changes kept after Tallix ended unexpectedly cannot be trusted and %1:%2")
                .arg(where, list),
            CMsgBox::Icon::Warning);
    }
    if (entries.isEmpty()) {
        return;
    }
    QString list;
    for (const JournalEntry &e : entries) {
        list += QStringLiteral("\n    ") + e.title;
    }
    const int answer = CMsgBox::show(QStringLiteral("Tallix did not end properly the last time. These documents had "
                                                    "changes that were not saved:%1\n\nRestore them?")
                                         .arg(list),
                                     CMsgBox::Icon::Question, CMsgBox::Buttons::YesNo, {46020, 46021});
    if (answer != CMsgBox::IdYes) {
        const QString declined = RecoveryJournal::declineOrphans(folder);
        CMsgBox::show(QStringLiteral("The unsaved changes are kept in %1 until Tallix starts again.").arg(declined),
                      CMsgBox::Icon::Information);
        return;
    }
    restoreJournaled(entries);
}

void CTallixApp::restoreKeptDocuments()
{
    // What the last session kept when it ended in order (the user logged out) comes back unasked,
    // into the documents the workspace opened again.
    if (!ownsInstanceLock()) {
        return;
    }
    const QString folder = RecoveryJournal::defaultFolder();
    const QList<JournalEntry> entries = RecoveryJournal::orphans(folder, RecoveryJournal::Ended::InOrder);
    if (entries.isEmpty()) {
        return;
    }
    TALLIX_LOG("CTallixApp::InitInstance",
               QStringLiteral("Restoring %1 documents kept at the end of the last session").arg(entries.size()));
    CTallixDoc *active = m_frame->activeDocument();
    restoreJournaled(entries);
    for (const JournalEntry &e : entries) {
        // Never written to its file, but back all the same.
        m_missing.removeAll(e.path);
    }
    if (active) {
        m_frame->activateDocument(active, false);
    }
}

void CTallixApp::restoreJournaled(QList<JournalEntry> entries)
{
    // Each into its tab group, in the order the tabs had.
    std::stable_sort(entries.begin(), entries.end(), [](const JournalEntry &a, const JournalEntry &b) {
        return a.group != b.group ? a.group < b.group : a.position < b.position;
    });
    TabGroups &tabs = m_frame->tabGroups();
    QList<JournalEntry> restored;
    for (const JournalEntry &e : std::as_const(entries)) {
        QString text;
        if (!RecoveryJournal::readText(e, text)) {
            continue;
        }
        const bool wasOpen = !e.scratchpad && !e.tutorial && m_documents->findByPath(e.path) != nullptr;
        CTallixDoc *doc = m_documents->restoreDocument(e, text);
        restored.append(e);
        CChildFrame *frame = m_frame->frameOf(doc);
        if (!frame || wasOpen || e.scratchpad || e.tutorial || tabs.groupOf(frame) == e.group) {
            continue; // where it already stands
        }
        if (e.group < tabs.groupCount()) {
            tabs.moveToGroup(frame, e.group);
        } else {
            tabs.moveToNewGroup(frame);
        }
    }
    // The old entries go only once the restored documents are in this session's journal: a crash in
    // between offers them again.
    if (m_journal) {
        m_journal->flush();
    }
    if (m_journal && m_journal->lastProblem().isEmpty()) {
        RecoveryJournal::removeRestored(restored);
    }
}

void CTallixApp::watchFirstPaint(QWidget *viewport)
{
    m_firstPaintWatched = viewport;
    viewport->installEventFilter(this);
}

bool CTallixApp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_firstPaintWatched && event->type() == QEvent::Paint) {
        m_firstPaintWatched->removeEventFilter(this);
        m_firstPaintWatched = nullptr;
        // Reported once the paint is done: how long a user waited for the tape.
        QTimer::singleShot(0, this, [] {
            TALLIX_LOG("CTallixApp::InitInstance",
                       QStringLiteral("First tape painted %1 ms after the start").arg(millisecondsSinceProcessStart()));
        });
    }
    return QObject::eventFilter(watched, event);
}

bool CTallixApp::sendToFirstInstance(const QString &text)
{
    // The first instance listens from its first moments on; until it does, it holds the lock.
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        switch (sendToInstance(instanceId(), text, static_cast<int>(deadline.remainingTime()))) {
        case SendResult::Delivered:
            return true;
        case SendResult::NoAnswer:
            // It listens but does not take the text (stopped, hung): it will not act on it either.
            TALLIX_LOG("CTallixApp::sendToFirstInstance", QStringLiteral("The first instance did not answer"));
            return false;
        case SendResult::NotListening:
            break;
        }
        if (m_lock && !m_lock->isHeldByAnother()) {
            return false; // nobody holds the lock any more
        }
        QThread::msleep(100);
    }
    return false;
}

int CTallixApp::terminateRunningInstance()
{
    // Nothing of the settings or the workspace is read or written here.
    m_lock = std::make_unique<InstanceLock>(instanceId());
    if (!m_lock->isHeldByAnother()) {
        std::fputs("Tallix is not running: there is nothing to terminate.\n", stderr);
        return 0;
    }
    if (sendToFirstInstance(TerminateRequest)) {
        return 0;
    }
    std::fputs("The running Tallix did not answer the request to terminate.\n", stderr);
    return 1;
}

int CTallixApp::registerWithDesktop(bool install)
{
    // The administrator registers for every user of the computer, anybody else for themselves.
    DesktopRegistration registration(::geteuid() == 0);
    bool ok = false;
    if (install) {
        ok = registration.registerShell(QCoreApplication::applicationFilePath(), desktopIcons(IconId::Application),
                                        desktopIcons(IconId::CalculatorDocument));
    } else {
        ok = registration.unregisterShell();
    }
    TALLIX_LOG("CTallixApp::InitInstance",
               QStringLiteral("Desktop registration in %1: %2")
                   .arg(registration.folder(), ok ? QStringLiteral("done") : registration.lastError()));
    if (!ok) {
        // No window to show it in: the installer or the terminal that ran this shows the reason.
        std::fprintf(stderr, "%s\n", registration.lastError().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

void CTallixApp::onInstanceText(const QString &text)
{
    // Taken from the main loop once the window is up; until then (the start may be asking a question)
    // it waits its turn.
    m_pendingTexts.append(text);
    if (m_windowReady) {
        QTimer::singleShot(0, this, &CTallixApp::handlePendingInstanceTexts);
    }
}

void CTallixApp::handlePendingInstanceTexts()
{
    while (m_frame && !m_pendingTexts.isEmpty() && !m_ending) {
        m_frame->handleInstanceText(m_pendingTexts.takeFirst());
    }
}

void CTallixApp::requestRestart(const QStringList &parameters)
{
    m_restart = true;
    m_restartParameters = parameters;
    if (m_frame) {
        QTimer::singleShot(0, m_frame.get(), &CMainFrame::closeForExit);
    }
}

void CTallixApp::setPendingInstaller(const QString &path, const FileStamp &stamp)
{
    m_installer = path;
    m_installerStamp = stamp;
    TALLIX_LOG("CTallixApp::setPendingInstaller", QStringLiteral("Installer %1 runs at the end").arg(path));
    if (m_frame) {
        QTimer::singleShot(0, m_frame.get(), &CMainFrame::closeForExit);
    }
}

void CTallixApp::cancelPendingExit()
{
    m_restart = false;
    m_restartParameters.clear();
    if (!m_installer.isEmpty()) {
        // Nothing will run it any more.
        QFile::remove(m_installer);
        m_installer.clear();
        m_installerStamp = {};
    }
}

bool CTallixApp::runPendingInstaller()
{
    if (m_installer.isEmpty()) {
        return false;
    }
    const QString path = std::exchange(m_installer, {});
    // Only the very file that was verified: not replaced, not rewritten, still executable.
    const FileStamp now = FileStamp::of(path);
    if (!now.isFile || now != m_installerStamp || !QFileInfo(path).isExecutable()) {
        TALLIX_LOG("CTallixApp::ExitInstance",
                   QStringLiteral("Not running %1: it changed since it was verified").arg(path));
        return false;
    }
    TALLIX_LOG("CTallixApp::ExitInstance", QStringLiteral("Running installer %1").arg(path));
    return QProcess::startDetached(path, {});
}

void CTallixApp::restoreWorkspace()
{
    const QList<QStringList> &groups = m_config.tabGroups;
    TabGroups &tabs = m_frame->tabGroups();
    bool scratchpadSeen = false;
    bool tutorialSeen = false;
    QList<int> activePositions;
    bool anyGroup = false;
    for (qsizetype c = 0; c < groups.size(); ++c) {
        int active = -1;
        bool movedToNewGroup = c == 0;
        for (qsizetype i = 0; i < groups[c].size(); ++i) {
            const QString &name = groups[c][i];
            CTallixDoc *opened = nullptr;
            if (name == ScratchpadName) {
                if (!scratchpadSeen) {
                    opened = m_documents->openScratchpad(m_config.emptyScratchpad);
                    scratchpadSeen = true;
                }
            } else if (name == TutorialName) {
                if (!tutorialSeen) {
                    opened = m_documents->openTutorial();
                    tutorialSeen = true;
                }
            } else if (!name.isEmpty()) {
                if (QFileInfo(name).isFile()) {
                    opened = m_documents->openDocumentFileLater(name, true);
                }
                if (!opened) {
                    m_missing.append(name);
                }
            }
            if (name == m_config.activeDocumentInTab.value(c)) {
                active = static_cast<int>(i);
            }
            // A later group begins with its first document that opened.
            if (!movedToNewGroup && opened) {
                if (CChildFrame *frame = m_frame->frameOf(opened); frame && tabs.groupCount() < TabGroups::MaxGroups) {
                    tabs.moveToNewGroup(frame);
                }
                movedToNewGroup = true;
            }
            anyGroup = true;
        }
        activePositions.append(active);
    }
    if (!scratchpadSeen || !anyGroup) {
        m_documents->openScratchpad(m_config.emptyScratchpad);
    }
    // The saved active tab of every group.
    for (int g = 0; g < tabs.groupCount() && g < activePositions.size(); ++g) {
        const QList<CChildFrame *> frames = tabs.framesOf(g);
        const int position = activePositions[g];
        if (position >= 0 && position < frames.size()) {
            tabs.activate(frames[position]);
        }
    }
    const QString &activeName = m_config.activeDocument;
    CTallixDoc *active = nullptr;
    if (activeName.isEmpty() || activeName == ScratchpadName) {
        active = m_documents->scratchpad();
    } else if (activeName == TutorialName) {
        active = m_documents->tutorial();
    } else {
        active = m_documents->findByPath(activeName);
    }
    if (active) {
        m_frame->activateDocument(active, false);
    }
}

void CTallixApp::applyTabWidths()
{
    if (!m_config.loadDocuments || m_config.tabWidths.isEmpty()) {
        return;
    }
    m_frame->tabGroups().setGroupWidths(m_config.tabWidths);
}

void CTallixApp::reportMissingDocuments()
{
    QString text = resourceString(2601) + u'\n';
    for (const QString &path : std::as_const(m_missing)) {
        text += path + u'\n';
    }
    CMsgBox::show(text, CMsgBox::Icon::Warning);
}

void CTallixApp::saveWorkspace()
{
    if (!m_frame) {
        return;
    }
    TabGroups &tabs = m_frame->tabGroups();
    QList<WorkspaceGroup> groups;
    const QList<int> widths = tabs.groupWidths();
    for (int g = 0; g < tabs.groupCount(); ++g) {
        WorkspaceGroup group;
        group.width = widths.value(g);
        const QList<CChildFrame *> frames = tabs.framesOf(g);
        for (qsizetype i = 0; i < frames.size(); ++i) {
            group.documents.append(frames[i]->document()->workspaceName());
            if (frames[i] == tabs.currentFrameOf(g)) {
                group.activeIndex = static_cast<int>(i);
            }
        }
        groups.append(group);
    }
    CTallixDoc *active = m_frame->activeDocument();
    m_config.saveWorkspace(groups, active ? active->workspaceName() : QString());
}

void CTallixApp::saveState()
{
    if (!ownsInstanceLock()) {
        TALLIX_LOG("CTallixApp::SaveState", QStringLiteral("Not saving state, because not first instance"));
        return;
    }
    if (m_frame) {
        m_frame->saveWindowState();
    }
    m_config.save();
}

int CTallixApp::exitInstance()
{
    // A request to end that comes now finds no event loop: it ends the process as it would anyway.
    delete m_signals;
    m_signals = nullptr;
    if (ownsInstanceLock()) {
        m_config.store().setDword(SettingsKeys::Settings, QStringLiteral("MainWindowHandle"), 0);
        m_config.store().sync();
    }
    if (!m_stateSaved) {
        saveState();
        m_stateSaved = true;
    }
    m_server.reset();
    if (m_lock) {
        m_lock->unlock();
    }
    if (m_restart) {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), m_restartParameters);
    } else {
        runPendingInstaller();
    }
    if (m_setInstanceRunning) {
        m_config.store().setDword(SettingsKeys::Settings, QStringLiteral("InstanceRunning"), 0);
        m_config.store().sync();
    }
    TALLIX_LOG("CTallixApp::ExitInstance", QStringLiteral("Done"));
    return m_exitCode;
}

} // namespace tallix
