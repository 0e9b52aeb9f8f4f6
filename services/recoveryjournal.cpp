// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/recoveryjournal.h"

#include "document/textimage.h"
#include "platform/crashhandler.h"
#include "platform/paths.h"
#include "platform/textconvert.h"
#include "session/tallixdoc.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRunnable>
#include <QSaveFile>
#include <QUuid>

#include <unistd.h>

#include <algorithm>

namespace tallix {

namespace {

constexpr int WriteDelayMs = 1000;
constexpr qint64 MaxMetaBytes = 64 * 1024;
const QString LockName = QStringLiteral("session.lock");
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

bool writeAtomically(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

QJsonObject metaOf(const JournalEntry &e)
{
    const TapeSettings &s = e.settings;
    return QJsonObject{
        {QStringLiteral("format"), RecoveryJournal::FormatVersion},
        {QStringLiteral("id"), e.id},
        {QStringLiteral("path"), e.path},
        {QStringLiteral("title"), e.title},
        {QStringLiteral("scratchpad"), e.scratchpad},
        {QStringLiteral("tutorial"), e.tutorial},
        {QStringLiteral("group"), e.group},
        {QStringLiteral("position"), e.position},
        {QStringLiteral("caretLine"), e.caretLine},
        {QStringLiteral("caretOffset"), e.caretOffset},
        {QStringLiteral("textFile"), e.textFile},
        {QStringLiteral("textBytes"), e.textBytes},
        {QStringLiteral("checksum"), static_cast<qint64>(e.checksum)},
        {QStringLiteral("decimalSeparator"), QString(QChar(s.decimalSeparator))},
        {QStringLiteral("thousandsSeparator"), QString(QChar(s.thousandsSeparator))},
        {QStringLiteral("decimals"), s.decimals},
        {QStringLiteral("feed"), s.feed},
        {QStringLiteral("showThousandsSeparator"), s.showThousandsSeparator},
        {QStringLiteral("roundLines"), s.roundLines},
        {QStringLiteral("roundResults"), s.roundResults},
        {QStringLiteral("angleInDegrees"), s.angleInDegrees},
        {QStringLiteral("indianGrouping"), s.indianGrouping},
        {QStringLiteral("mode"), static_cast<int>(s.textMode)},
        {QStringLiteral("style"), static_cast<int>(s.inputStyle)},
    };
}

bool entryOf(const QJsonObject &o, JournalEntry &e)
{
    if (o.value(QStringLiteral("format")).toInt(0) < 1 || o.value(QStringLiteral("format")).toInt() > 1) {
        return false;
    }
    e.id = o.value(QStringLiteral("id")).toString();
    e.path = o.value(QStringLiteral("path")).toString();
    e.title = o.value(QStringLiteral("title")).toString();
    e.scratchpad = o.value(QStringLiteral("scratchpad")).toBool();
    e.tutorial = o.value(QStringLiteral("tutorial")).toBool();
    e.group = o.value(QStringLiteral("group")).toInt();
    e.position = o.value(QStringLiteral("position")).toInt();
    e.caretLine = o.value(QStringLiteral("caretLine")).toInt();
    e.caretOffset = o.value(QStringLiteral("caretOffset")).toInt();
    e.textFile = o.value(QStringLiteral("textFile")).toString();
    e.textBytes = static_cast<qint64>(o.value(QStringLiteral("textBytes")).toDouble(-1));
    e.checksum = static_cast<quint32>(o.value(QStringLiteral("checksum")).toDouble());
    TapeSettings &s = e.settings;
    const QString ds = o.value(QStringLiteral("decimalSeparator")).toString();
    const QString ts = o.value(QStringLiteral("thousandsSeparator")).toString();
    s.decimalSeparator = ds.size() == 1 ? ds.front().unicode() : u'.';
    s.thousandsSeparator = ts.size() == 1 ? ts.front().unicode() : u',';
    s.decimals = std::clamp(o.value(QStringLiteral("decimals")).toInt(2), 0, 30);
    s.feed = std::clamp(o.value(QStringLiteral("feed")).toInt(10), 0, 19);
    s.showThousandsSeparator = o.value(QStringLiteral("showThousandsSeparator")).toBool(true);
    s.roundLines = o.value(QStringLiteral("roundLines")).toBool(false);
    s.roundResults = o.value(QStringLiteral("roundResults")).toBool(true);
    s.angleInDegrees = o.value(QStringLiteral("angleInDegrees")).toBool(true);
    s.indianGrouping = o.value(QStringLiteral("indianGrouping")).toBool(false);
    s.textMode = static_cast<TextMode>(std::clamp(o.value(QStringLiteral("mode")).toInt(), 0, 2));
    s.inputStyle = static_cast<InputStyle>(std::clamp(o.value(QStringLiteral("style")).toInt(), 0, 1));
    // A text file name never leads out of its session folder.
    return !e.id.isEmpty() && !e.textFile.isEmpty() && !e.textFile.contains(u'/') && e.textBytes >= 0;
}

// The session folders nobody holds: their program ended without cleaning up, or ended in order and
// kept its unsaved documents.
QStringList endedSessions(const QString &folder, RecoveryJournal::Ended how = RecoveryJournal::Ended::Any)
{
    QStringList sessions;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList({QStringLiteral("session-*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed)) {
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

// What a session folder holds that is ours and understood; the rest stays.
void removeUnderstood(const QString &session, const QList<JournalEntry> &entries)
{
    QDir dir(session);
    for (const JournalEntry &e : entries) {
        dir.remove(e.id + QStringLiteral(".json"));
        dir.remove(e.textFile);
    }
    dir.remove(LockName);
    dir.remove(EndedInOrderName);
    // Anything left (a damaged journal, one of a newer program) is kept, never deleted unasked.
    if (dir.isEmpty()) {
        QDir().rmdir(session);
    }
}

QList<JournalEntry> entriesIn(const QString &session)
{
    QList<JournalEntry> entries;
    const QDir dir(session);
    const bool endedInOrder = dir.exists(EndedInOrderName);
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.size() > MaxMetaBytes || !file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
        JournalEntry e;
        if (!json.isObject() || !entryOf(json.object(), e)) {
            continue;
        }
        e.textFile = dir.filePath(e.textFile);
        e.endedInOrder = endedInOrder;
        QString text;
        if (RecoveryJournal::readText(e, text)) {
            entries.append(e);
        }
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
        const QByteArray meta = QJsonDocument(metaOf(m_entry)).toJson(QJsonDocument::Indented);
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
    if (!QDir().mkpath(m_session)) {
        report(QStringLiteral("The recovery folder %1 cannot be created.").arg(m_session));
        return;
    }
    QFile::setPermissions(m_session, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_lock = std::make_unique<QLockFile>(QDir(m_session).filePath(LockName));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        report(QStringLiteral("The recovery folder %1 cannot be used.").arg(m_session));
        return;
    }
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
                    journal->report(QStringLiteral("Unsaved changes cannot be kept for recovery in %1: %2. "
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

QList<JournalEntry> RecoveryJournal::orphans(const QString &folder, Ended how)
{
    QList<JournalEntry> all;
    for (const QString &session : endedSessions(folder, how)) {
        all += entriesIn(session);
    }
    return all;
}

bool RecoveryJournal::readText(const JournalEntry &entry, QString &text)
{
    QFile file(entry.textFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() != entry.textBytes) {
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
        removeUnderstood(session, entriesIn(session));
    }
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
    QDir().mkpath(declined);
    for (const QString &session : sessions) {
        QDir().rename(session, QDir(declined).filePath(QFileInfo(session).fileName()));
    }
    return declined;
}

} // namespace tallix
