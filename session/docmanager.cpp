// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "session/docmanager.h"

#include "platform/textconvert.h"
#include "session/config.h"
#include "session/journalentry.h"
#include "session/msgbox.h"
#include "session/tallixdoc.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

#include <thread>

#include <sys/stat.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tallix {

namespace {

// How long after the last document closed its memory is given back.
constexpr int ReturnMemoryDelayMs = 1000;

// A closed document's lines, layouts and undo steps were spread over the heaps of the threads that
// read and journaled it; the allocator keeps such freed pages for itself until told otherwise, so the
// process would grow with every document opened and closed. Once the closing is over (its window is
// deleted a moment later, many tabs close at once), the free pages go back to the system.
void returnMemoryLater()
{
    // One timer serves many closings: while it is pending, further calls return at once, so
    // closing many tabs leads to one trim a second after the first closing. Without an application
    // object, nothing is scheduled.
    static bool pending = false;
    QCoreApplication *application = QCoreApplication::instance();
    if (pending || !application) {
        return;
    }
    pending = true;
    // The timer is owned by the application object. It clears the flag when it fires, and only
    // glibc builds give pages back.
    QTimer::singleShot(ReturnMemoryDelayMs, application, [] {
        pending = false;
#if defined(__GLIBC__)
        ::malloc_trim(0);
#endif
    });
}

// Two names of one file: the same path once links are resolved, or the same file on disk.
bool sameFile(const QString &a, const QString &b)
{
    // An empty name never matches, not even another empty one, so documents without a path are
    // never found by findByPath.
    if (a.isEmpty() || b.isEmpty()) {
        return false;
    }
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    // Equal absolute paths match even when the file does not exist. Otherwise both files must
    // exist and stat, which follows links, must report the same device and inode, so a hard link
    // or a symbolic link to the file also matches.
    if (fa.absoluteFilePath() == fb.absoluteFilePath()) {
        return true;
    }
    if (fa.exists() && fb.exists()) {
        struct stat sa {
        };
        struct stat sb {
        };
        if (::stat(QFile::encodeName(fa.absoluteFilePath()).constData(), &sa) == 0 &&
            ::stat(QFile::encodeName(fb.absoluteFilePath()).constData(), &sb) == 0) {
            return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
        }
    }
    return false;
}

// A busy cursor while a long file operation runs.
class BusyCursor
{
public:
    BusyCursor()
    {
        // The cursor changes only when an application object exists. Copying is deleted so each
        // override is restored exactly once.
        if (qApp) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    ~BusyCursor()
    {
        if (qApp) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

CDocManagerEx::CDocManagerEx(DocumentHost *host, QObject *parent) : QObject(parent), m_host(host) {}

CDocManagerEx::~CDocManagerEx()
{
    // Documents still open here are deleted without documentClosing and without their windows
    // being removed.
    qDeleteAll(m_documents);
}

void CDocManagerEx::setFileDialogs(FileDialogs dialogs)
{
    // Only the dialogs that are set replace the current ones; an unset member keeps what was set
    // before.
    if (dialogs.open) {
        m_dialogs.open = std::move(dialogs.open);
    }
    if (dialogs.saveAs) {
        m_dialogs.saveAs = std::move(dialogs.saveAs);
    }
    if (dialogs.busyNotice) {
        m_dialogs.busyNotice = std::move(dialogs.busyNotice);
    }
}

CTallixDoc *CDocManagerEx::findByPath(const QString &path) const
{
    for (CTallixDoc *doc : m_documents) {
        if (!doc->isTutorial() && sameFile(doc->pathName(), path)) {
            return doc;
        }
    }
    return nullptr;
}

CTallixDoc *CDocManagerEx::scratchpad() const
{
    for (CTallixDoc *doc : m_documents) {
        if (doc->isScratchpad()) {
            return doc;
        }
    }
    return nullptr;
}

CTallixDoc *CDocManagerEx::tutorial() const
{
    for (CTallixDoc *doc : m_documents) {
        if (doc->isTutorial()) {
            return doc;
        }
    }
    return nullptr;
}

CTallixDoc *CDocManagerEx::adopt(CTallixDoc *document, bool activate)
{
    // The document is listed before the host builds its window, so it is already in documents()
    // then and when documentAdded is emitted.
    m_documents.append(document);
    if (m_host) {
        m_host->addDocumentWindow(document, activate);
    }
    emit documentAdded(document);
    return document;
}

void CDocManagerEx::discard(CTallixDoc *document)
{
    // documentClosing is emitted while the document is still listed and alive. Then its window
    // goes, it is unlisted and deleted, and memory return is scheduled.
    emit documentClosing(document);
    if (m_host) {
        m_host->removeDocumentWindow(document);
    }
    m_documents.removeOne(document);
    delete document;
    returnMemoryLater();
}

CTallixDoc *CDocManagerEx::newDocument()
{
    auto *doc = new CTallixDoc(this);
    doc->setPathName({});
    return adopt(doc, true);
}

LoadedTape CDocManagerEx::loadInBackground(const QString &path)
{
    // The tape is read on a worker thread while this thread only repaints: user input waits, so
    // nothing else uses the engine meanwhile.
    LoadedTape loaded;
    // The settings are read here on the calling thread, before the worker starts.
    const DocumentSettings settings = config().documentSettings();
    m_loadingInBackground = true;
    BusyCursor busy;
    std::unique_ptr<QObject> notice;
    if (m_dialogs.busyNotice) {
        notice = m_dialogs.busyNotice(QStringLiteral("Opening %1 ...").arg(QFileInfo(path).fileName()));
    }
    QEventLoop loop;
    // The tape is made and dropped on this thread; the worker only fills it.
    auto core = std::make_unique<TapeDocument>(settings);
    // The worker captures loaded, core and loop by reference; all of them outlive it because of
    // the join below. The quit is queued, so if the worker finishes before exec starts, the quit
    // waits and ends the loop once it runs.
    std::thread worker([&] {
        loaded = CTallixDoc::loadTape(path, std::move(core));
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Only user input is held back; paints and timers still run, and m_loadingInBackground makes
    // openDocumentFile postpone itself meanwhile.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    m_loadingInBackground = false;
    if (!loaded.error.isEmpty()) {
        // On an error, any partly filled tape is dropped here, on the thread that made it.
        loaded.core.reset();
    }
    return loaded;
}

CTallixDoc *CDocManagerEx::openDocumentFileLater(const QString &path, bool addToRecent)
{
    if (CTallixDoc *open = findByPath(path)) {
        if (m_host) {
            m_host->activateDocument(open);
        }
        return open;
    }
    auto *doc = new CTallixDoc(this);
    doc->beginLoading(path);
    // A guarded pointer lets a tab that closes before its file is read leave a null entry, which
    // is then skipped.
    m_pendingReads.append({doc, doc->pathName(), addToRecent});
    return adopt(doc, true);
}

int CDocManagerEx::readPendingDocuments()
{
    int read = 0;
    // Entries are taken one at a time while events run, so reads queued meanwhile are handled in
    // this same call. The count includes files that failed or whose tab closed during the read.
    while (!m_pendingReads.isEmpty()) {
        const PendingRead pending = m_pendingReads.takeFirst();
        if (!pending.document) {
            continue; // closed before its file was read
        }
        LoadedTape loaded = loadInBackground(pending.path);
        ++read;
        if (!pending.document) {
            continue; // closed while its file was read (the window went away)
        }
        if (!loaded.error.isEmpty()) {
            CTallixDoc::reportOpenFailure(pending.path, loaded.error);
            if (pending.document) {
                discard(pending.document);
            }
            continue;
        }
        pending.document->finishLoading(std::move(loaded));
        if (pending.addToRecent) {
            config().addRecentFile(pending.document->pathName());
            emit recentFilesChanged();
        }
    }
    return read;
}

CTallixDoc *CDocManagerEx::openDocumentFile(const QString &path, bool addToRecent)
{
    if (CTallixDoc *open = findByPath(path)) {
        if (m_host) {
            m_host->activateDocument(open);
        }
        return open;
    }
    if (m_loadingInBackground) {
        // Another file is being read: this one follows once it is in.
        QTimer::singleShot(200, this, [this, path, addToRecent] { openDocumentFile(path, addToRecent); });
        // The timer call repeats every 200 ms until the running read is over, and null is returned
        // meanwhile.
        return nullptr;
    }
    LoadedTape loaded;
    // With the 4 MiB default, a 5 MiB file goes to the worker thread. Smaller files, and all files
    // when there is no application to run an event loop, are read here.
    if (QFileInfo(path).size() >= m_backgroundLoadBytes && qApp) {
        loaded = loadInBackground(path);
    } else {
        BusyCursor busy;
        loaded = CTallixDoc::loadTape(path, config().documentSettings());
    }
    if (!loaded.error.isEmpty()) {
        CTallixDoc::reportOpenFailure(path, loaded.error);
        return nullptr;
    }
    auto *doc = new CTallixDoc(std::move(loaded), this);
    if (addToRecent) {
        config().addRecentFile(doc->pathName());
        emit recentFilesChanged();
    }
    return adopt(doc, true);
}

void CDocManagerEx::fileOpen()
{
    CTallixDoc *active = m_host ? m_host->activeDocument() : nullptr;
    QString folder = config().documentsFolderPath();
    // The dialog starts in the documents folder, or in the active document's folder when that
    // document is an ordinary file present on disk.
    if (active && !active->isScratchpad() && !active->isTutorial() && QFileInfo::exists(active->pathName())) {
        folder = QFileInfo(active->pathName()).absolutePath();
    }
    const QStringList chosen = m_dialogs.open ? m_dialogs.open(folder) : QStringList();
    for (const QString &path : chosen) {
        openDocumentFile(path, true);
    }
}

CTallixDoc *CDocManagerEx::openScratchpad(bool emptyIt)
{
    if (CTallixDoc *pad = scratchpad()) {
        if (m_host) {
            m_host->activateDocument(pad);
        }
        return pad;
    }
    auto *doc = new CTallixDoc(this);
    doc->loadScratchpad();
    // emptyIt acts only on a newly opened scratchpad; an open one is brought forward unchanged.
    // Clearing the modified flag keeps the emptied pad from counting as changed.
    if (emptyIt) {
        doc->core().allClear();
        doc->setModifiedFlag(false);
    }
    return adopt(doc, true);
}

CTallixDoc *CDocManagerEx::openTutorial()
{
    if (CTallixDoc *tutorialDoc = tutorial()) {
        if (m_host) {
            m_host->activateDocument(tutorialDoc);
        }
        return tutorialDoc;
    }
    auto *doc = new CTallixDoc(this);
    doc->loadTutorial();
    return adopt(doc, true);
}

QString CDocManagerEx::askSavePath(CTallixDoc *document)
{
    const QString folder = config().documentsFolderPath();
    // The scratchpad's own path is never proposed.
    const QString proposed = document->isScratchpad() ? QString() : document->pathName();
    for (;;) {
        const QString path = m_dialogs.saveAs ? m_dialogs.saveAs(folder, proposed) : QString();
        if (path.isEmpty()) {
            return {};
        }
        CTallixDoc *other = findByPath(path);
        // A path open in another tab is refused with a warning and treated as a cancel. The
        // document's own path is allowed, and the result is made absolute.
        if (other && other != document) {
            CMsgBox::show(1052, {QDir::toNativeSeparators(path)}, CMsgBox::Icon::Warning);
            return {};
        }
        return QFileInfo(path).absoluteFilePath();
    }
}

bool CDocManagerEx::saveDocument(CTallixDoc *document)
{
    if (!document || document->isTutorial()) {
        return false;
    }
    if (document->isScratchpad()) {
        return saveDocumentAs(document);
    }
    BusyCursor busy;
    return document->saveDocument(document->pathName(), true);
}

bool CDocManagerEx::saveDocumentAs(CTallixDoc *document)
{
    if (!document || document->isTutorial()) {
        return false;
    }
    const bool wasScratchpad = document->isScratchpad();
    if (wasScratchpad) {
        // The scratchpad keeps its own file up to date before its text goes elsewhere.
        document->saveDocument(document->pathName(), true);
    }
    const QString path = askSavePath(document);
    if (path.isEmpty()) {
        return false;
    }
    bool saved = false;
    {
        // The busy cursor ends with the write, before the recent-file signal and any new
        // scratchpad.
        BusyCursor busy;
        saved = document->saveDocument(path, true);
    }
    if (!saved) {
        return false;
    }
    config().addRecentFile(path);
    emit recentFilesChanged();
    // When saving under the new path made it an ordinary document, it leaves the scratchpad role.
    // A fresh scratchpad opens and takes the front, so the saved document is activated again.
    if (wasScratchpad && !document->isScratchpad()) {
        document->leaveScratchpad();
        openScratchpad();
        if (m_host) {
            m_host->activateDocument(document);
        }
    }
    return true;
}

bool CDocManagerEx::closeDocument(CTallixDoc *document)
{
    if (!document) {
        return false;
    }
    if (document->isScratchpad()) {
        if (m_host) {
            m_host->activateDocument(document);
        }
        return true;
    }
    if (!document->saveModified()) {
        return false;
    }
    // onCloseDocument runs while the window and the document still exist.
    document->onCloseDocument();
    discard(document);
    return true;
}

CTallixDoc *CDocManagerEx::restoreDocument(const JournalEntry &entry, const QString &text)
{
    CTallixDoc *doc = nullptr;
    // A document open already (the workspace brought its file back) takes the text it had.
    CTallixDoc *open = entry.scratchpad || entry.tutorial || entry.path.isEmpty() ? nullptr : findByPath(entry.path);
    if (entry.scratchpad) {
        doc = openScratchpad();
    } else if (entry.tutorial) {
        doc = openTutorial();
    } else if (open) {
        doc = open;
    } else {
        doc = new CTallixDoc(this);
    }
    doc->restoreFromJournal(entry, text);
    if (!entry.scratchpad && !entry.tutorial) {
        if (!open) {
            adopt(doc, true);
        }
        doc->checkRestoredFile();
    }
    return doc;
}

bool CDocManagerEx::saveAllModified()
{
    for (CTallixDoc *doc : std::as_const(m_documents)) {
        // A modified document comes to the front before its question is asked.
        if (doc->isModified() && m_host) {
            m_host->activateDocument(doc);
        }
        if (!doc->saveModified()) {
            // The end is cancelled: every document stays as it was, "Don't Save" answers included.
            for (CTallixDoc *asked : std::as_const(m_documents)) {
                asked->keepChanges();
            }
            return false;
        }
    }
    return true;
}

void CDocManagerEx::closeAllDocuments()
{
    // Each pass takes the last document, and discard unlists it, so the loop ends on an empty list
    // without asking anything.
    while (!m_documents.isEmpty()) {
        CTallixDoc *doc = m_documents.back();
        doc->onCloseDocument();
        discard(doc);
    }
}

} // namespace tallix
