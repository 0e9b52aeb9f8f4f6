// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/tapesettings.h"
#include "session/journalentry.h"

#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>

namespace tallix {

class CTallixDoc;
class TextImage;

/// The crash journal: while a document has unsaved changes, its text, caret, settings and path are
/// written to a recovery folder at most a second after the last change, so that a crash loses
/// nothing. The text is taken as a snapshot that shares the tape's line texts (cheap on the window
/// thread) and written by a worker thread, atomically, only when it changed. A save or an orderly end
/// removes a document's journal. Each running program keeps its journals in a session folder that it
/// holds locked; at start, the journals of a session nobody holds are those of a crash, unless the
/// session was ended in order with its unsaved documents kept (the user's session ended).
class RecoveryJournal : public QObject
{
    Q_OBJECT
public:
    /// The journal format this program writes; journals of a newer one are left alone.
    static constexpr int FormatVersion = 1;

    explicit RecoveryJournal(const QString &folder = defaultFolder(), QObject *parent = nullptr);
    ~RecoveryJournal() override;

    /// The user's recovery folder: the data folder, "velmonte Software GmbH/Tallix/Recovery".
    static QString defaultFolder();
    QString folder() const { return m_folder; }
    QString sessionFolder() const { return m_session; }

    /// Where a document stands in the window (tab group, position), asked when it is journaled.
    void setLocator(std::function<std::pair<int, int>(CTallixDoc *)> locator) { m_locator = std::move(locator); }
    /// Starts and stops following a document; stopping removes its journal.
    void track(CTallixDoc *document);
    void untrack(CTallixDoc *document);
    /// Writes every pending journal now and waits for the writes (tests, and the end of a session).
    void flush();
    /// The orderly end: every journal of this session goes.
    void closeSession();
    /// The user's session is ending: every pending journal is written now and the session is marked
    /// as ended in order, so that the next start restores its documents without asking. Journals of
    /// documents without unsaved changes go.
    void keepForNextStart();
    /// After keepForNextStart, the program goes on after all: a crash counts as a crash again.
    void resumeAfterKeep();
    /// Ends this session keeping its journals for the next start: the documents are no longer
    /// followed and the session folder is let go.
    void releaseSession();
    /// The folder could not be written (reported once); editing goes on.
    QString lastProblem() const { return m_problem; }

    /// How a session that nobody holds any more ended.
    enum class Ended { Any, Crashed, InOrder };

    /// The journals of sessions that ended (crashed, or ended in order keeping their documents; `how`
    /// picks), oldest first. Every field of an
    /// entry is checked (an id of Tallix naming its files, separators and settings in their ranges, an
    /// absolute normalised path, a text that matches); an entry that fails is not returned but listed
    /// in `rejected` with the reason. Journals of a newer format are skipped and left where they are.
    static QList<JournalEntry> orphans(const QString &folder = defaultFolder(), Ended how = Ended::Any,
                                       QList<RejectedJournalEntry> *rejected = nullptr);
    /// Reads a journal's text; false when it is missing or does not match its entry.
    static bool readText(const JournalEntry &entry, QString &text);
    /// Removes the journals of ended sessions that orphans() returns.
    static void removeOrphans(const QString &folder = defaultFolder(), Ended how = Ended::Any);
    /// Removes the files of entries that orphans() returned (once their documents are journaled anew).
    static void removeRestored(const QList<JournalEntry> &entries);
    /// Moves rejected entries, untouched, into the folder "Set aside" (the user's alone) and returns it.
    static QString setAside(const QString &folder, const QList<RejectedJournalEntry> &rejected);
    /// Moves the journals of crashed sessions aside ("Declined"), where they stay until the next start;
    /// returns that folder.
    static QString declineOrphans(const QString &folder = defaultFolder());
    /// Removes the journals declined at the start before this one.
    static void forgetDeclined(const QString &folder = defaultFolder());

signals:
    /// A journal could not be written; said once per session.
    void problem(const QString &message);

private:
    struct Tracked {
        QString id;
        int crashSlot = -1; // where a crash report finds the latest text; -1 without one
        std::uint64_t generation = ~std::uint64_t{0};
        int caretLine = -1;
        int caretOffset = -1;
        bool written = false;
        bool writing = false;
        bool again = false; // changed while a write was running
    };
    void schedule();
    void writeDue();
    void write(CTallixDoc *document, Tracked &tracked);
    void remove(const Tracked &tracked);
    void report(const QString &message);

    QString m_folder;
    QString m_session;
    std::unique_ptr<QLockFile> m_lock;
    QHash<CTallixDoc *, Tracked> m_tracked;
    QTimer m_timer;
    QThreadPool m_pool;
    QSet<TextImage *> m_inFlight; // snapshots a worker reads; they are destroyed on this thread only
    std::function<std::pair<int, int>(CTallixDoc *)> m_locator;
    QString m_problem;
    bool m_kept = false;
};

} // namespace tallix
