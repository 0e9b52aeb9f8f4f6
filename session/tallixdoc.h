// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/tapedocument.h"
#include "platform/filestamp.h"
#include "session/documentmessage.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace tallix {

class Clipboard;
struct JournalEntry;

/// A file read into a new tape, ready to become a document.
struct LoadedTape {
    std::unique_ptr<TapeDocument> core;
    QString path;  // absolute
    QString error; // why it could not be read; empty on success
    bool lossy = false;
};

/// What another program did to a document's file.
enum class ExternalChange { Modified, Deleted, Renamed, FolderRenamed };

/// One open document: a tape (the window-free TapeDocument) with its file, title and modified mark,
/// and the two special documents, the scratchpad (always open, saved on close, never asks) and the
/// variables tutorial (never saved). It reports failures with message boxes and tells its views to
/// redraw through viewUpdate().
class CTallixDoc : public QObject, private DocumentObserver
{
    Q_OBJECT
public:
    /// A new empty document with the settings of new documents.
    explicit CTallixDoc(QObject *parent = nullptr);
    /// A document for a file that loadTape read successfully.
    explicit CTallixDoc(LoadedTape loaded, QObject *parent = nullptr);

    /// Reads a file into a new tape with the given settings.
    static LoadedTape loadTape(const QString &path, const DocumentSettings &settings);
    /// Reads a file into `core`, a new tape made on the window's thread (where it is also to go). It
    /// touches nothing shared (no settings object, no windows, no other tape), so a file may be read on
    /// another thread while the window goes on. On failure the core is kept for its owner to drop.
    static LoadedTape loadTape(const QString &path, std::unique_ptr<TapeDocument> core);
    ~CTallixDoc() override;

    TapeDocument &core() { return *m_core; }
    const TapeDocument &core() const { return *m_core; }
    TapeCalculator &tape() { return m_core->tape(); }
    const TapeCalculator &tape() const { return m_core->tape(); }

    /// The document's path (a new document has its automatic name until it is saved elsewhere).
    QString pathName() const { return m_pathName; }
    /// The name the workspace stores: the path, ScratchpadName or TutorialName.
    QString workspaceName() const;
    /// "Scratchpad", "Variables Tutorial" or the file name without the document extension.
    QString title() const { return m_title; }
    /// The title with "*" while there are unsaved changes (tabs show this).
    QString displayTitle() const;

    bool isScratchpad() const { return m_isScratchpad; }
    bool isTutorial() const { return m_isTutorial; }
    /// Never true for the scratchpad and the tutorial.
    bool isModified() const;
    void setModifiedFlag(bool modified);
    /// The file was opened with bytes that could not be decoded exactly: saving it over itself asks first.
    bool openedLossy() const { return m_openedLossy; }

    /// Opens a file into this document; false (after the message "Failed to open document." with the
    /// reason) when it cannot be read.
    bool onOpenDocument(const QString &path);
    /// "Failed to open document." with the path and the reason.
    static void reportOpenFailure(const QString &path, const QString &reason);
    /// Writes the document: real is a save the user asked for, false when the document closes. False
    /// (after the message "Failed to save document.") when it could not be written.
    bool saveDocument(const QString &path, bool real);
    /// The document closes: saved when it must be (the scratchpad always).
    void onCloseDocument();
    /// Before closing: true without asking for the scratchpad, the tutorial and with "Save Always";
    /// otherwise asks "Save changes to %1?" (Save, Don't Save, Cancel). False means cancel. "Don't
    /// Save" keeps the document modified: its changes are dropped only when it really closes.
    bool saveModified();
    /// The close that "Don't Save" was answered for did not happen: the changes are kept and asked
    /// about again at the next close.
    void keepChanges();
    /// "Don't Save" was answered for the close under way.
    bool discardsOnClose() const { return m_discardOnClose; }

    /// Makes this the scratchpad and loads it from its file (the welcome text the first time).
    void loadScratchpad();
    /// Makes this the variables tutorial, typed in from the built-in text.
    void loadTutorial();
    /// Stops being the scratchpad (it was saved under another name).
    void leaveScratchpad();
    /// Makes this the document of a file that is still being read: it has the file's path and title,
    /// and an empty tape until finishLoading.
    void beginLoading(const QString &path);
    /// The file is in: the document takes the tape read from it, as a document opened from it would be
    /// (its views follow through coreReplaced).
    void finishLoading(LoadedTape loaded);
    /// The file is still being read.
    bool isLoading() const { return m_loading; }

    /// Takes the calculation settings of the application; with updateViews the views redraw.
    void applySettings(bool updateViews);
    /// Gives the document a path without saving (automatic names, moved files).
    void setPathName(const QString &path);
    /// The next free automatic name "Tallix n.tlx" in the documents folder.
    static QString automaticName();

    /// Reacts to another program's change of the file. Modified: reloaded silently when there are no
    /// unsaved changes (caret kept), otherwise the document moves to "NAME (Conflicted Copy).EXT" and
    /// says so. Deleted: marked modified, with a message. Renamed (first: the new path): takes the new
    /// path, with a message. FolderRenamed (first: old folder, second: new folder): a path inside the
    /// old folder moves into the new one silently. The text on screen is never lost.
    void handleExternalChange(ExternalChange kind, const QString &first = {}, const QString &second = {});
    /// The name for a document whose file someone else changed while it had unsaved changes: the first
    /// of "NAME (Conflicted Copy).EXT", "NAME (Conflicted Copy-1).EXT", ... that names no file.
    static QString conflictedCopyName(const QString &path);
    /// The document was read from its file or written to it (a new document is not until saved).
    bool isOnDisk() const { return m_onDisk; }
    /// The file as this document last read or wrote it.
    const FileStamp &fileStamp() const { return m_fileStamp; }

    /// Takes a document back from the crash journal: its text, settings, caret and path, unsaved. A file
    /// still as the document knew it is read for its form (kind, encoding, header), so that a save
    /// writes it back in that form; otherwise the form the journal names is taken.
    void restoreFromJournal(const JournalEntry &entry, const QString &text);
    /// Once the restored document has its window: a file that another program changed or removed
    /// since the journal was written is handled as such a change (a conflicted copy, a message), so
    /// that it is never overwritten unasked.
    void checkRestoredFile();
    /// The message shown about the file last; empty (text 0) when none was.
    const DocumentMessage &lastMessage() const { return m_lastMessage; }
    /// Shows a message in the panel above the document's tape.
    void showMessage(DocumentMessage message);

    /// The clipboard every document uses (the system clipboard; tests put a memory clipboard here).
    static void setClipboard(Clipboard *clipboard);
    /// That clipboard; null until one was set.
    static Clipboard *clipboard();

signals:
    /// The views redraw with this hint (UpdateHint values).
    void viewUpdate(int hint);
    /// The document took the tape of a file read in the background: core() is another object now, and
    /// whoever kept a reference to the old one takes the new one.
    void coreReplaced();
    /// Title or modified mark changed.
    void titleChanged();
    /// The grand total text changed.
    void grandTotalTextChanged(const QString &text);
    /// The tape's data changed (variables pane, frame title).
    void tapeDataUpdated();
    /// A message about the file for the panel above the tape.
    void messageRequested(const tallix::DocumentMessage &message);

private:
    void beep() override;
    void showError(std::u16string_view message) override;
    void showInformation(std::u16string_view message) override;
    void grandTotalChanged(std::u16string_view text) override;
    void update(UpdateHint hint) override;
    void tapeDataChanged() override;

    void updateTitle();
    void markSaved();
    void startRelayoutTimer();
    void relayoutSlice();
    void finishOpening(const QString &path);
    void startWatching(const QString &path);
    void stopWatching();
    void movePath(const QString &path);
    void reloadFromFile();
    void moveToConflictedCopy();

    // Replaced only when a file read in the background arrives (coreReplaced): views keep references.
    std::unique_ptr<TapeDocument> m_core;
    QTimer m_relayoutTimer; // the next slice of lines laid out for a new grouping
    bool m_loading = false;
    QString m_pathName;
    QString m_title;
    bool m_isScratchpad = false;
    bool m_isTutorial = false;
    bool m_openedLossy = false;
    bool m_watchPending = false; // a new document: the first save starts watching its folder
    bool m_lastModified = false;
    bool m_onDisk = false;
    bool m_discardOnClose = false; // "Don't Save" was answered for the close under way
    QString m_watchedPath;         // the path whose folder this document counts in the folder watcher
    FileStamp m_fileStamp;         // the file as this document last read or wrote it
    DocumentMessage m_lastMessage;
};

} // namespace tallix
