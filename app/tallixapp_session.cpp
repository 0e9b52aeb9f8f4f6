// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The session's end and the next start: everything kept for the next start, the orderly end on a
// logout or a signal, and the recovery journal of sessions that ended without it.
#include "app/tallixapp.h"

#include "app/childframe.h"
#include "app/mainframe.h"
#include "app/tabgroups.h"
#include "platform/settingsstore.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "services/recoveryjournal.h"
#include "session/docmanager.h"
#include "session/log.h"
#include "session/msgbox.h"
#include "session/tallixdoc.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace tallix {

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
        const QString where = aside.isEmpty()
                                  ? Texts::tr("were left where they are, in %1").arg(QDir::toNativeSeparators(folder))
                                  : Texts::tr("were set aside in %1").arg(QDir::toNativeSeparators(aside));
        CMsgBox::show(Texts::tr("Some of the changes kept after Tallix ended unexpectedly cannot be trusted and %1:%2")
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
    const int answer = CMsgBox::show(Texts::tr("Tallix did not end properly the last time. These documents had "
                                               "changes that were not saved:%1\n\nRestore them?")
                                         .arg(list),
                                     CMsgBox::Icon::Question, CMsgBox::Buttons::YesNo, {46020, 46021});
    if (answer != CMsgBox::IdYes) {
        const QString declined = RecoveryJournal::declineOrphans(folder);
        CMsgBox::show(Texts::tr("The unsaved changes are kept in %1 until Tallix starts again.").arg(declined),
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

} // namespace tallix
