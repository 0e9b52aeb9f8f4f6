// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "app/tallixargs.h"
#include "platform/filestamp.h"
#include "session/config.h"
#include "session/journalentry.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QTemporaryDir;

namespace tallix {

class CDocManagerEx;
class CMainFrame;
class InstanceLock;
class InstanceServer;
class PowerEvents;
class RecoveryJournal;
class Clipboard;
class CShellItemChangeWatcher;
class TerminationSignals;

/// The program: start-up with its options, one first instance per user that later starts hand their
/// files to, the main window with the scratchpad or the last workspace, and an orderly end that
/// saves documents, workspace and settings.
class CTallixApp : public QObject
{
    Q_OBJECT
public:
    /// The program version as four numbers.
    struct Version {
        int major = 0;
        int minor = 0;
        int build = 0;
        int revision = 0;
    };

    CTallixApp();
    ~CTallixApp() override;

    /// Starts the program; false when it ends without a window (exitCode() says how).
    bool initInstance(const QStringList &arguments);
    /// The orderly end after the event loop; returns the process's exit code.
    int exitInstance();
    int exitCode() const { return m_exitCode; }

    static Version version();
    /// "velmonteSoftwareGmbH.Tallix.Windows.major.minor.build": one first instance per version.
    static QString instanceId();

    /// Hands a text to the first instance, waiting up to 5 seconds while it starts; false when it did
    /// not take it (it does not run, or it does not answer: then it never acts on the text).
    bool sendToFirstInstance(const QString &text);
    /// Ends the program after the window closed and starts it again with these options.
    void requestRestart(const QStringList &parameters);
    /// Runs a verified installer once the program has ended (when the file is still the one that was
    /// verified, unchanged and executable); the window is asked to close.
    void setPendingInstaller(const QString &path, const FileStamp &stamp);
    /// The user cancelled the close: no restart and no installer follow (the installer is deleted).
    void cancelPendingExit();
    /// The installer waiting for the end; empty when none.
    QString pendingInstaller() const { return m_installer; }
    bool restartPending() const { return m_restart; }
    /// Runs the pending installer when it is still the file that was verified; true when started.
    bool runPendingInstaller();

    /// The user's session is ending: settings, workspace and scratchpad are written and the documents
    /// with unsaved changes kept in the recovery journal, so that nothing is lost however the process
    /// ends next and the next start finds everything as it was. The program goes on; a close that
    /// follows asks nothing.
    void commitSession();
    /// Ends the program in order without asking anything (a request to end by signal, or the session
    /// manager): as commitSession, then the documents close, the window closes and the event loop
    /// ends. An open dialog is closed first and the end follows from the main loop.
    void endInOrder(const QString &reason);
    /// Another instance holds the lock but did not answer: this window works on copies of its own
    /// (settings, scratchpad) and leaves the shared ones to the other.
    bool isLonelyInstance() const { return m_lonely; }

    CDocManagerEx *documents() const { return m_documents.get(); }
    CMainFrame *mainFrame() const { return m_frame.get(); }
    CConfig &settings() { return m_config; }
    bool ownsInstanceLock() const;

    /// Opens the scratchpad, or the documents of the last session in their tab groups.
    void restoreWorkspace();
    /// Missing documents of the workspace, reported once.
    QStringList missingDocuments() const { return m_missing; }
    /// The welcome dialog while it is shown (at the first start of a version); null otherwise.
    QDialog *welcomeDialog() const { return m_welcome; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchFirstPaint(QWidget *viewport);
    void startJournal();
    void offerRecovery();
    void restoreKeptDocuments();
    void restoreJournaled(QList<JournalEntry> entries);
    void saveWorkspace();
    void saveState();
    void applyTabWidths();
    void reportMissingDocuments();
    void onInstanceText(const QString &text);
    void handlePendingInstanceTexts();
    int registerWithDesktop(bool install);
    int terminateRunningInstance();
    void loadSettingsCopy();
    void tellAboutScratchpadCopy();

    CConfig m_config;
    CTallixArgs m_args;
    std::unique_ptr<Clipboard> m_clipboard;
    std::unique_ptr<CShellItemChangeWatcher> m_watcher;
    std::unique_ptr<InstanceLock> m_lock;
    std::unique_ptr<InstanceServer> m_server;
    std::unique_ptr<CDocManagerEx> m_documents;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<RecoveryJournal> m_journal;
    std::unique_ptr<QTemporaryDir> m_settingsCopy;
    TerminationSignals *m_signals = nullptr;
    QStringList m_pendingTexts; // from later starts, until the window can take them
    QPointer<QWidget> m_firstPaintWatched;
    PowerEvents *m_power = nullptr;
    QStringList m_missing;
    QPointer<QDialog> m_welcome;
    QStringList m_restartParameters;
    QString m_installer;
    FileStamp m_installerStamp;
    bool m_restart = false;
    bool m_setInstanceRunning = false;
    bool m_stateSaved = false;
    bool m_welcomeDue = false; // the first start of this version: the welcome dialog follows the window
    bool m_lonely = false;
    bool m_windowReady = false;
    bool m_mainLoopRunning = false;
    bool m_ending = false;
    bool m_endScheduled = false;
    bool m_sessionCommitted = false;
    int m_exitCode = 0;
};

} // namespace tallix
