// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/recoveryjournal.h"

#include "services/journalmeta.h"

#include "document/textimage.h"
#include "platform/crashhandler.h"
#include "platform/paths.h"
#include "platform/textconvert.h"
#include "resources/texts.h"
#include "session/tallixdoc.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRunnable>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace tallix {

namespace {

constexpr int WriteDelayMs = 1000;
constexpr qint64 MaxMetaBytes = 64 * 1024;
const QString LockName = QStringLiteral("session.lock");
// New files are written under this name first and renamed once complete.
const QString TemporaryPrefix = QStringLiteral(".write-");
// Present in a session folder whose program ended in order and kept its unsaved documents.
const QString EndedInOrderName = QStringLiteral("ended-in-order");

// FNV-1a over the bytes: enough to tell a torn or damaged text from the one the entry describes.
quint32 checksumOf(const QByteArray &bytes)
{
    quint32 hash = 2166136261u;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// A folder of this user's alone (0700), made with its parents where missing.
bool makePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path)) {
        return false;
    }
    return ::chmod(QFile::encodeName(path).constData(), S_IRWXU) == 0;
}

// Writes a new file of this user's alone (0600) in place of `path` in one step: the bytes go to a new
// file beside it, reach the disk, and the new file is renamed over the old one.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString &error)
{
    const QFileInfo target(path);
    QByteArray temporary = QFile::encodeName(target.absolutePath()) + "/" + TemporaryPrefix.toLatin1() + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // 0600, never an existing file
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        data += n > 0 ? n : 0;
        left -= n > 0 ? n : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    const int writeError = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.constData(), QFile::encodeName(path).constData()) == 0) {
        return true;
    }
    error = QString::fromLocal8Bit(std::strerror(ok ? errno : writeError));
    ::unlink(temporary.constData());
    return false;
}

// The session folders nobody holds: their program ended without cleaning up, or ended in order and
// kept its unsaved documents.
QStringList endedSessions(const QString &folder, RecoveryJournal::Ended how = RecoveryJournal::Ended::Any)
{
    QStringList sessions;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList({QStringLiteral("session-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                       QDir::Time | QDir::Reversed)) {
        // A link named like a session may lead anywhere: only real folders are sessions.
        const QString session = dir.filePath(name);
        QLockFile lock(QDir(session).filePath(LockName));
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) {
            lock.unlock();
            const bool inOrder = QDir(session).exists(EndedInOrderName);
            if (how == RecoveryJournal::Ended::Any || inOrder == (how == RecoveryJournal::Ended::InOrder)) {
                sessions.append(session);
            }
        }
    }
    return sessions;
}

// Removes a session folder once nothing but its lock and the leftovers of interrupted writes is in it;
// anything else (an entry set aside, one of a newer program) keeps it, never deleted unasked.
void removeSessionIfDone(const QString &session)
{
    QDir dir(session);
    for (const QString &name : dir.entryList({TemporaryPrefix + u'*'}, QDir::Files | QDir::Hidden)) {
        dir.remove(name);
    }
    QStringList left = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.removeAll(LockName);
    left.removeAll(EndedInOrderName);
    if (left.isEmpty()) {
        dir.remove(LockName);
        dir.remove(EndedInOrderName);
        QDir().rmdir(session);
    }
}

// The entries of one ended session that can be restored; those that fail a check are listed in
// `rejected` (when given), those of a newer program are left alone.
QList<JournalEntry> entriesIn(const QString &session, QList<RejectedJournalEntry> *rejected)
{
    QList<JournalEntry> entries;
    const QDir dir(session);
    auto reject = [&](const QString &metaFile, const QString &reason) {
        if (rejected) {
            rejected->append({metaFile, reason});
        }
    };
    const bool endedInOrder = dir.exists(EndedInOrderName);
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const QString metaFile = dir.filePath(name);
        const QFileInfo info(metaFile);
        if (info.isSymLink() || info.size() > MaxMetaBytes) {
            reject(metaFile, Texts::tr("it is not a journal entry"));
            continue;
        }
        QFile file(metaFile);
        if (!file.open(QIODevice::ReadOnly)) {
            reject(metaFile, file.errorString());
            continue;
        }
        QJsonParseError parseError{};
        const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (!json.isObject()) {
            reject(metaFile, Texts::tr("it is not a journal entry"));
            continue;
        }
        const QJsonValue format = json.object().value(QStringLiteral("format"));
        if (format.isDouble() && format.toDouble() > RecoveryJournal::FormatVersion) {
            continue; // a newer program's: it may read it again
        }
        if (format.toDouble() != RecoveryJournal::FormatVersion) {
            reject(metaFile, Texts::tr("its format is unknown"));
            continue;
        }
        JournalEntry e;
        QString reason;
        if (!journalEntryOf(json.object(), name, e, reason)) {
            reject(metaFile, reason);
            continue;
        }
        e.metaFile = metaFile;
        e.textFile = dir.filePath(e.textFile);
        e.endedInOrder = endedInOrder;
        QString text;
        if (!RecoveryJournal::readText(e, text)) {
            reject(metaFile, Texts::tr("its text is missing or damaged"));
            continue;
        }
        entries.append(e);
    }
    return entries;
}

// Writes one journal: text (when given) and the entry that points at it. Runs on a worker thread; the
// snapshot is only read here and goes back to the window thread to be destroyed.
class WriteTask : public QRunnable
{
public:
    WriteTask(RecoveryJournal *journal, QString session, JournalEntry entry, TextImage *snapshot, QString oldText,
              int crashSlot, std::function<void(RecoveryJournal *, TextImage *, JournalEntry, QString)> done)
        : m_journal(journal), m_session(std::move(session)), m_entry(std::move(entry)), m_snapshot(snapshot),
          m_oldText(std::move(oldText)), m_crashSlot(crashSlot), m_done(std::move(done))
    {
        setAutoDelete(true);
    }

    void run() override
    {
        QString error;
        const QDir dir(m_session);
        if (m_snapshot) {
            const std::u16string text = m_snapshot->text(u"\n");
            const QByteArray bytes = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toUtf8();
            m_entry.textBytes = bytes.size();
            m_entry.checksum = checksumOf(bytes);
            if (!writeAtomically(dir.filePath(m_entry.textFile), bytes, error)) {
                finish(error);
                return;
            }
        }
        const QByteArray meta = QJsonDocument(journalMetaOf(m_entry)).toJson(QJsonDocument::Indented);
        const bool written = writeAtomically(dir.filePath(m_entry.id + QStringLiteral(".json")), meta, error);
        if (written && m_snapshot) {
            // A crash report puts the newest text beside itself; it is registered before the old one goes.
            const QString name = m_entry.scratchpad       ? QStringLiteral("SCRATCHPAD")
                                 : m_entry.path.isEmpty() ? m_entry.title
                                                          : m_entry.path;
            CrashHandler::setRecovery(m_crashSlot, toFilePath(m_entry.textFile), ".txt", toFilePath(name));
        }
        if (written && m_snapshot && !m_oldText.isEmpty() && m_oldText != m_entry.textFile) {
            // The entry points at the new text: the old one can go.
            QFile::remove(dir.filePath(m_oldText));
        }
        finish(error);
    }

private:
    void finish(const QString &error)
    {
        QMetaObject::invokeMethod(
            m_journal,
            [journal = m_journal, snapshot = m_snapshot, entry = m_entry, error, done = m_done] {
                done(journal, snapshot, entry, error);
            },
            Qt::QueuedConnection);
    }

    RecoveryJournal *m_journal;
    QString m_session;
    JournalEntry m_entry;
    TextImage *m_snapshot;
    QString m_oldText;
    int m_crashSlot;
    std::function<void(RecoveryJournal *, TextImage *, JournalEntry, QString)> m_done;
};

} // namespace

QString RecoveryJournal::defaultFolder()
{
    return QDir(Paths::applicationDataFolder()).filePath(QStringLiteral("velmonte Software GmbH/Tallix/Recovery"));
}

RecoveryJournal::RecoveryJournal(const QString &folder, QObject *parent) : QObject(parent), m_folder(folder)
{
    m_pool.setMaxThreadCount(1);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryJournal::writeDue);
    m_session = QDir(m_folder).filePath(
        QStringLiteral("session-%1-%2").arg(::getpid()).arg(QDateTime::currentMSecsSinceEpoch()));
    // Unsaved text is the user's alone: the folders are closed to everybody else.
    if (!makePrivateFolder(m_folder) || !makePrivateFolder(m_session)) {
        report(Texts::tr("The recovery folder %1 cannot be created.").arg(m_session));
        return;
    }
    m_lock = std::make_unique<QLockFile>(QDir(m_session).filePath(LockName));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        report(Texts::tr("The recovery folder %1 cannot be used.").arg(m_session));
        return;
    }
    ::chmod(QFile::encodeName(QDir(m_session).filePath(LockName)).constData(), S_IRUSR | S_IWUSR);
    CrashHandler::setRecoveryFolder(toFilePath(m_session));
}

RecoveryJournal::~RecoveryJournal()
{
    m_pool.waitForDone();
    // Completions that never ran leave their snapshots here.
    QCoreApplication::sendPostedEvents(this);
    qDeleteAll(m_inFlight);
    m_inFlight.clear();
}

void RecoveryJournal::report(const QString &message)
{
    if (m_problem.isEmpty()) {
        m_problem = message;
        emit problem(message);
    }
}

void RecoveryJournal::track(CTallixDoc *document)
{
    if (!document || m_tracked.contains(document)) {
        return;
    }
    Tracked tracked;
    tracked.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSet<int> usedSlots;
    for (const Tracked &other : std::as_const(m_tracked)) {
        usedSlots.insert(other.crashSlot);
    }
    for (int slot = 0; slot < CrashHandler::MaxRecoverySlots; ++slot) {
        if (!usedSlots.contains(slot)) {
            tracked.crashSlot = slot;
            break;
        }
    }
    m_tracked.insert(document, tracked);
    connect(document, &CTallixDoc::viewUpdate, this, [this](int) { schedule(); });
    connect(document, &CTallixDoc::titleChanged, this, [this] { schedule(); });
    connect(document, &QObject::destroyed, this, [this, document] {
        const auto it = m_tracked.find(document);
        if (it != m_tracked.end()) {
            remove(*it);
            m_tracked.erase(it);
        }
    });
    if (document->core().isModified()) {
        // Unsaved from the start (brought back from a crash): written without waiting for a change.
        schedule();
    }
}

void RecoveryJournal::untrack(CTallixDoc *document)
{
    const auto it = m_tracked.find(document);
    if (it == m_tracked.end()) {
        return;
    }
    disconnect(document, nullptr, this, nullptr);
    remove(*it);
    m_tracked.erase(it);
}

void RecoveryJournal::schedule()
{
    // At most a second after the first change that is not written yet.
    if (!m_timer.isActive()) {
        m_timer.start(WriteDelayMs);
    }
}

void RecoveryJournal::remove(const Tracked &tracked)
{
    CrashHandler::clearRecovery(tracked.crashSlot);
    const QString &id = tracked.id;
    QDir dir(m_session);
    dir.remove(id + QStringLiteral(".json"));
    for (const QString &name : dir.entryList({id + QStringLiteral("-*.txt")}, QDir::Files)) {
        dir.remove(name);
    }
}

void RecoveryJournal::writeDue()
{
    if (m_kept) {
        // Work goes on after the session was kept: what follows is journaled as usual.
        resumeAfterKeep();
    }
    for (auto it = m_tracked.begin(); it != m_tracked.end(); ++it) {
        CTallixDoc *doc = it.key();
        Tracked &tracked = it.value();
        if (doc->isTutorial()) {
            continue;
        }
        if (!doc->core().isModified()) {
            // Saved (or never changed): nothing to recover.
            if (tracked.written && !tracked.writing) {
                remove(tracked);
                tracked.written = false;
                tracked.generation = ~std::uint64_t{0};
            }
            continue;
        }
        if (tracked.writing) {
            tracked.again = true;
            continue;
        }
        write(doc, tracked);
    }
}

void RecoveryJournal::write(CTallixDoc *document, Tracked &tracked)
{
    const TapeCalculator &tape = document->tape();
    const bool textChanged = tape.generation() != tracked.generation;
    const TapePosition caret = tape.caret();
    if (!textChanged && tracked.written && caret.line == tracked.caretLine && caret.offset == tracked.caretOffset) {
        return;
    }
    JournalEntry entry;
    entry.id = tracked.id;
    entry.path = document->isTutorial() ? QString() : document->pathName();
    entry.title = document->title();
    entry.scratchpad = document->isScratchpad();
    entry.tutorial = document->isTutorial();
    if (m_locator) {
        const auto [group, position] = m_locator(document);
        entry.group = group;
        entry.position = position;
    }
    entry.caretLine = caret.line;
    entry.caretOffset = caret.offset;
    entry.settings = tape.settings();
    entry.onDisk = document->isOnDisk() && document->fileStamp().isFile;
    entry.fileStamp = entry.onDisk ? document->fileStamp() : FileStamp{};
    entry.kind = tape.file().kind();
    entry.encoding = tape.file().encoding();
    entry.lineSeparator = toQString(tape.file().lineSeparator());
    static std::uint64_t sequence = 0;
    entry.textFile = QStringLiteral("%1-%2.txt").arg(tracked.id).arg(++sequence);
    TextImage *snapshot = nullptr;
    if (textChanged || !tracked.written) {
        // Taking the snapshot costs a pointer per chunk of lines; the worker turns it into bytes.
        snapshot = new TextImage(document->core().tape().image());
        m_inFlight.insert(snapshot);
    }
    tracked.generation = tape.generation();
    tracked.caretLine = caret.line;
    tracked.caretOffset = caret.offset;
    tracked.writing = true;
    tracked.written = true;
    QString oldText;
    {
        const QDir dir(m_session);
        const QStringList old = dir.entryList({tracked.id + QStringLiteral("-*.txt")}, QDir::Files);
        oldText = old.isEmpty() ? QString() : old.front();
    }
    if (!snapshot) {
        // Only the caret moved: the entry keeps pointing at the text already written.
        entry.textFile = oldText;
        QFile meta(QDir(m_session).filePath(tracked.id + QStringLiteral(".json")));
        if (meta.open(QIODevice::ReadOnly)) {
            const QJsonObject previous = QJsonDocument::fromJson(meta.readAll()).object();
            entry.textBytes = static_cast<qint64>(previous.value(QStringLiteral("textBytes")).toDouble());
            entry.checksum = static_cast<quint32>(previous.value(QStringLiteral("checksum")).toDouble());
        }
    }
    CTallixDoc *doc = document;
    m_pool.start(new WriteTask(
        this, m_session, entry, snapshot, snapshot ? oldText : QString(), tracked.crashSlot,
        [doc, slot = tracked.crashSlot](RecoveryJournal *journal, TextImage *image, const JournalEntry &written,
                                        const QString &error) {
            if (image) {
                journal->m_inFlight.remove(image);
                delete image;
            }
            const auto it = journal->m_tracked.find(doc);
            if (it == journal->m_tracked.end()) {
                // The document went while its journal was written: what was written goes too.
                Tracked gone;
                gone.id = written.id;
                const bool slotTaken = std::any_of(journal->m_tracked.cbegin(), journal->m_tracked.cend(),
                                                   [slot](const Tracked &t) { return t.crashSlot == slot; });
                gone.crashSlot = slotTaken ? -1 : slot;
                journal->remove(gone);
            } else {
                it->writing = false;
                if (!error.isEmpty()) {
                    // Written again at the next change; the user hears of it once.
                    it->generation = ~std::uint64_t{0};
                    journal->report(Texts::tr("Unsaved changes cannot be kept for recovery in %1: %2. "
                                              "Editing goes on; save your documents.")
                                        .arg(journal->m_session, error));
                }
                if (it->again) {
                    it->again = false;
                    journal->schedule();
                }
            }
        }));
}

void RecoveryJournal::flush()
{
    m_timer.stop();
    writeDue();
    m_pool.waitForDone();
    QCoreApplication::sendPostedEvents(this);
    // A change that came in while writing is written too.
    if (m_timer.isActive()) {
        m_timer.stop();
        writeDue();
        m_pool.waitForDone();
        QCoreApplication::sendPostedEvents(this);
    }
}

void RecoveryJournal::closeSession()
{
    m_timer.stop();
    m_pool.waitForDone();
    QCoreApplication::sendPostedEvents(this);
    for (const Tracked &tracked : std::as_const(m_tracked)) {
        remove(tracked);
    }
    CrashHandler::setRecoveryFolder({});
    m_tracked.clear();
    if (m_lock) {
        m_lock->unlock();
    }
    QDir(m_session).removeRecursively();
}

void RecoveryJournal::keepForNextStart()
{
    flush();
    QFile marker(QDir(m_session).filePath(EndedInOrderName));
    if (marker.open(QIODevice::WriteOnly)) {
        marker.close();
    }
    m_kept = true;
}

void RecoveryJournal::resumeAfterKeep()
{
    m_kept = false;
    QDir(m_session).remove(EndedInOrderName);
}

void RecoveryJournal::releaseSession()
{
    m_timer.stop();
    m_pool.waitForDone();
    QCoreApplication::sendPostedEvents(this);
    for (auto it = m_tracked.cbegin(); it != m_tracked.cend(); ++it) {
        disconnect(it.key(), nullptr, this, nullptr);
        CrashHandler::clearRecovery(it->crashSlot);
    }
    m_tracked.clear();
    CrashHandler::setRecoveryFolder({});
    if (m_lock) {
        m_lock->unlock();
    }
    // With nothing unsaved left, the folder has nothing to give the next start.
    if (QDir(m_session).entryList({QStringLiteral("*.json")}, QDir::Files).isEmpty()) {
        QDir(m_session).removeRecursively();
    }
}

QList<JournalEntry> RecoveryJournal::orphans(const QString &folder, Ended how, QList<RejectedJournalEntry> *rejected)
{
    QList<JournalEntry> all;
    for (const QString &session : endedSessions(folder, how)) {
        all += entriesIn(session, rejected);
    }
    return all;
}

bool RecoveryJournal::readText(const JournalEntry &entry, QString &text)
{
    QFile file(entry.textFile);
    if (QFileInfo(entry.textFile).isSymLink() || !file.open(QIODevice::ReadOnly) || file.size() != entry.textBytes) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (checksumOf(bytes) != entry.checksum) {
        return false;
    }
    text = QString::fromUtf8(bytes);
    return true;
}

void RecoveryJournal::removeOrphans(const QString &folder, Ended how)
{
    for (const QString &session : endedSessions(folder, how)) {
        removeRestored(entriesIn(session, nullptr));
    }
}

void RecoveryJournal::removeRestored(const QList<JournalEntry> &entries)
{
    QSet<QString> sessions;
    for (const JournalEntry &e : entries) {
        // Only the files the entry was read from and checked: both lie in its session folder.
        QFile::remove(e.textFile);
        QFile::remove(e.metaFile);
        sessions.insert(QFileInfo(e.metaFile).absolutePath());
    }
    for (const QString &session : std::as_const(sessions)) {
        removeSessionIfDone(session);
    }
}

QString RecoveryJournal::setAside(const QString &folder, const QList<RejectedJournalEntry> &rejected)
{
    if (rejected.isEmpty()) {
        return {};
    }
    const QString aside = QDir(folder).filePath(QStringLiteral("Set aside"));
    if (!makePrivateFolder(aside)) {
        return {};
    }
    QSet<QString> sessions;
    for (const RejectedJournalEntry &r : rejected) {
        const QFileInfo meta(r.metaFile);
        const QString session = meta.absolutePath();
        const QString target = QDir(aside).filePath(QFileInfo(session).fileName());
        if (!makePrivateFolder(target)) {
            continue;
        }
        // The entry is moved as it is, under its own file name; nothing it names is followed.
        QDir().rename(meta.absoluteFilePath(), QDir(target).filePath(meta.fileName()));
        const QString stem = meta.completeBaseName();
        for (const QString &text : QDir(session).entryList({stem + QStringLiteral("-*.txt")}, QDir::Files)) {
            QDir().rename(QDir(session).filePath(text), QDir(target).filePath(text));
        }
        sessions.insert(session);
    }
    for (const QString &session : std::as_const(sessions)) {
        // A session with no entry left holds nothing to restore: what else lies in it (texts of no
        // entry, files put there by someone else) goes with its entries, moved as it is.
        const QDir dir(session);
        if (dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden).isEmpty()) {
            const QString target = QDir(aside).filePath(QFileInfo(session).fileName());
            for (const QString &name :
                 dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
                if (name != LockName && !name.startsWith(TemporaryPrefix)) {
                    QDir().rename(dir.filePath(name), QDir(target).filePath(name));
                }
            }
        }
        removeSessionIfDone(session);
    }
    return aside;
}

void RecoveryJournal::forgetDeclined(const QString &folder)
{
    // What was declined at the start before has had its one more start.
    QDir(QDir(folder).filePath(QStringLiteral("Declined"))).removeRecursively();
}

QString RecoveryJournal::declineOrphans(const QString &folder)
{
    const QString declined = QDir(folder).filePath(QStringLiteral("Declined"));
    // Only what the user was asked about: what ended in order is not in question.
    const QStringList sessions = endedSessions(folder, Ended::Crashed);
    if (sessions.isEmpty()) {
        return {};
    }
    makePrivateFolder(declined);
    for (const QString &session : sessions) {
        QDir().rename(session, QDir(declined).filePath(QFileInfo(session).fileName()));
    }
    return declined;
}

} // namespace tallix
