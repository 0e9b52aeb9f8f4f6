// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tallix {

class CTallixDoc;
struct JournalEntry;
struct LoadedTape;

/// Where the documents' windows live (the main frame).
class DocumentHost
{
public:
    virtual ~DocumentHost() = default;
    /// Shows a new document in a tab of the current group.
    virtual void addDocumentWindow(CTallixDoc *document, bool activate) = 0;
    /// Brings a document's tab to the front and gives it the focus.
    virtual void activateDocument(CTallixDoc *document) = 0;
    /// Closes a document's window; the document is deleted by the manager afterwards.
    virtual void removeDocumentWindow(CTallixDoc *document) = 0;
    /// The document of the active tab, null when none.
    virtual CTallixDoc *activeDocument() const = 0;
};

/// The file dialogs the document manager asks, shown by the window layer (tests replace them). One
/// that is not set answers as if cancelled.
struct FileDialogs {
    /// Files to open; empty when cancelled.
    std::function<QStringList(const QString &folder)> open;
    /// The path to save under; empty when cancelled. proposed is a full path or empty.
    std::function<QString(const QString &folder, const QString &proposed)> saveAs;
    /// Shows that a file is being read in the background; the notice goes with the returned object.
    std::function<std::unique_ptr<QObject>(const QString &text)> busyNotice;
};

/// The open documents: new, open, save, save as, close, the recent-file list, and the two special
/// documents. Every document is owned here until it is closed.
class CDocManagerEx : public QObject
{
    Q_OBJECT
public:
    explicit CDocManagerEx(DocumentHost *host, QObject *parent = nullptr);
    ~CDocManagerEx() override;

    void setHost(DocumentHost *host) { m_host = host; }
    void setFileDialogs(FileDialogs dialogs);
    /// Files from this size on are read on a worker thread, so the window keeps repainting (4 MiB).
    void setBackgroundLoadBytes(qint64 bytes) { m_backgroundLoadBytes = bytes; }

    const QList<CTallixDoc *> &documents() const { return m_documents; }
    /// The open document with this path (compared as the file system does), null when none.
    CTallixDoc *findByPath(const QString &path) const;
    CTallixDoc *scratchpad() const;
    CTallixDoc *tutorial() const;

    /// A new document with its automatic name, in a new tab.
    CTallixDoc *newDocument();
    /// Opens a file in a new tab, or brings its tab forward when it is open already; null (after a
    /// message) when it cannot be opened.
    CTallixDoc *openDocumentFile(const QString &path, bool addToRecent = true);
    /// Opens a file in a new tab that shows an empty tape at once and gets the file's lines when
    /// readPendingDocuments has read them (the start shows its window before reading); brings the tab
    /// of an open document forward instead.
    CTallixDoc *openDocumentFileLater(const QString &path, bool addToRecent = true);
    /// Reads the files of the tabs opened by openDocumentFileLater, one after another on a worker
    /// thread while the window repaints (keys and clicks wait until each is in). A file that cannot
    /// be read closes its tab after the message. Returns how many files it read.
    int readPendingDocuments();
    /// The open dialog, then every chosen file.
    void fileOpen();
    /// Opens the scratchpad (or brings it forward); with emptyIt it starts empty.
    CTallixDoc *openScratchpad(bool emptyIt = false);
    CTallixDoc *openTutorial();

    /// The Save command: silent for documents with a path; the scratchpad and the tutorial ask for a
    /// name. False when nothing was saved.
    bool saveDocument(CTallixDoc *document);
    /// The Save As command: always asks for a name.
    bool saveDocumentAs(CTallixDoc *document);
    /// Closes a document (asking about unsaved changes); the scratchpad only comes to the front.
    /// False when the user cancelled.
    bool closeDocument(CTallixDoc *document);
    /// A document from the crash journal: its text, settings, caret and path, with unsaved changes.
    /// The scratchpad's journal goes into the scratchpad, and one of a file that is open already into
    /// that document.
    CTallixDoc *restoreDocument(const JournalEntry &entry, const QString &text);
    /// Asks about every modified document; false when the user cancelled.
    bool saveAllModified();
    /// Closes every document without asking (the scratchpad and "Save Always" documents are written).
    void closeAllDocuments();

signals:
    /// A document was opened or created (its window exists).
    void documentAdded(CTallixDoc *document);
    /// A document is about to be deleted.
    void documentClosing(CTallixDoc *document);
    /// The recent-file list changed.
    void recentFilesChanged();

private:
    CTallixDoc *adopt(CTallixDoc *document, bool activate);
    void discard(CTallixDoc *document);
    QString askSavePath(CTallixDoc *document);
    LoadedTape loadInBackground(const QString &path);
    struct PendingRead {
        QPointer<CTallixDoc> document;
        QString path;
        bool addToRecent = true;
    };

    DocumentHost *m_host;
    FileDialogs m_dialogs;
    QList<CTallixDoc *> m_documents;
    qint64 m_backgroundLoadBytes = 4 * 1024 * 1024;
    bool m_loadingInBackground = false;
    QList<PendingRead> m_pendingReads;
};

} // namespace tallix
