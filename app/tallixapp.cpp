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
#include "platform/autostart.h"
#include "platform/instancechannel.h"
#include "platform/paths.h"
#include "platform/powerevents.h"
#include "platform/settingsstore.h"
#include "platform/terminationsignals.h"
#include "resources/icons.h"
#include "resources/strings.h"
#include "resources/texts.h"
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
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#ifndef TALLIX_VERSION
#define TALLIX_VERSION "0.0.0"
#endif

namespace tallix {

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
        if (!loadInterfaceLanguage(m_config.effectiveLanguage) || !lastLanguageError().isEmpty()) {
            TALLIX_LOG("CTallixApp::InitInstance", lastLanguageError());
        }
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
