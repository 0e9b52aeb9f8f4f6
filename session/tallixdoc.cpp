// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "session/tallixdoc.h"

#include "platform/localefacts.h"
#include "platform/textconvert.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "session/config.h"
#include "session/filechangewatch.h"
#include "session/journalentry.h"
#include "session/log.h"
#include "session/msgbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <chrono>
#include <utility>

namespace tallix {

namespace {

Clipboard *g_clipboard = nullptr;
MemoryClipboard g_fallbackClipboard;

// Every open document, for the automatic names (a title may not be taken twice).
QSet<const CTallixDoc *> &openDocuments()
{
    static QSet<const CTallixDoc *> documents;
    return documents;
}

// "Budget.tlx" is shown as "Budget"; so is "Budget.tlx.tlx" or "Budget.tlxbak".
QString titleFromPath(const QString &path)
{
    QString title = QFileInfo(path).fileName();
    for (;;) {
        const qsizetype dot = title.lastIndexOf(u'.');
        if (dot <= 0 || !title.mid(dot + 1).startsWith(QLatin1String("tlx"), Qt::CaseInsensitive)) {
            return title;
        }
        title.truncate(dot);
    }
}

QString withSeparators(QString text)
{
    const LocaleFacts &locale = userLocale();
    text.replace(QStringLiteral("<DECIMALSEPARATOR>"), QString(QChar(locale.decimalSeparator)));
    text.replace(QStringLiteral("<THOUSANDSEPARATOR>"), QString(QChar(locale.thousandsSeparator)));
    return text;
}

} // namespace

CTallixDoc::CTallixDoc(QObject *parent)
    : QObject(parent), m_core(std::make_unique<TapeDocument>(config().documentSettings(),
                                                             g_clipboard ? g_clipboard : &g_fallbackClipboard,
                                                             static_cast<DocumentObserver *>(this)))
{
    openDocuments().insert(this);
    startRelayoutTimer();
}

CTallixDoc::CTallixDoc(LoadedTape loaded, QObject *parent) : QObject(parent), m_core(std::move(loaded.core))
{
    openDocuments().insert(this);
    startRelayoutTimer();
    m_core->setObserver(this);
    m_core->setClipboard(g_clipboard ? g_clipboard : &g_fallbackClipboard);
    m_openedLossy = loaded.lossy;
    finishOpening(loaded.path);
}

namespace {

// The file's own words for what went wrong, as a sentence.
QString sentence(const std::string &error, const QString &fallback)
{
    QString text = error.empty() ? fallback : QString::fromStdString(error);
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
        if (!text.endsWith(u'.')) {
            text += u'.';
        }
    }
    return text;
}

QString loadFailureReason(const TapeCalculator &tape)
{
    return sentence(tape.file().lastError(), Texts::tr("the file cannot be read"));
}

} // namespace

LoadedTape CTallixDoc::loadTape(const QString &path, const DocumentSettings &settings)
{
    LoadedTape loaded = loadTape(path, std::make_unique<TapeDocument>(settings));
    if (!loaded.error.isEmpty()) {
        loaded.core.reset();
    }
    return loaded;
}

LoadedTape CTallixDoc::loadTape(const QString &path, std::unique_ptr<TapeDocument> core)
{
    LoadedTape loaded;
    const QFileInfo info(path);
    loaded.path = info.absoluteFilePath();
    loaded.core = std::move(core);
    if (!loaded.core->tape().load(toFilePath(loaded.path))) {
        loaded.error = loadFailureReason(loaded.core->tape());
        return loaded;
    }
    loaded.lossy = loaded.core->tape().file().lossy();
    return loaded;
}

void CTallixDoc::beginLoading(const QString &path)
{
    m_loading = true;
    setPathName(path);
}

void CTallixDoc::finishLoading(LoadedTape loaded)
{
    // The empty tape goes only after everyone holding it took the new one.
    std::unique_ptr<TapeDocument> waiting = std::exchange(m_core, std::move(loaded.core));
    m_core->setObserver(this);
    m_core->setClipboard(g_clipboard ? g_clipboard : &g_fallbackClipboard);
    m_openedLossy = loaded.lossy;
    m_loading = false;
    emit coreReplaced();
    waiting.reset();
    finishOpening(loaded.path);
}

void CTallixDoc::finishOpening(const QString &path)
{
    if (!config().deskCalc && m_core->tape().settings().textMode == TextMode::DesktopCalculator) {
        m_core->tape().setTextMode(TextMode::Calculator);
    }
    m_pathName = path;
    m_core->afterChange();
    markSaved();
    m_onDisk = true;
    m_fileStamp = FileStamp::of(path);
    startWatching(path);
}

CTallixDoc::~CTallixDoc()
{
    stopWatching();
    openDocuments().remove(this);
}

Clipboard *CTallixDoc::clipboard()
{
    return g_clipboard;
}

void CTallixDoc::setClipboard(Clipboard *clipboard)
{
    g_clipboard = clipboard;
}

QString CTallixDoc::workspaceName() const
{
    if (m_isScratchpad) {
        return ScratchpadName;
    }
    if (m_isTutorial) {
        return TutorialName;
    }
    return m_pathName;
}

QString CTallixDoc::displayTitle() const
{
    return isModified() ? m_title + u'*' : m_title;
}

bool CTallixDoc::isModified() const
{
    return !m_isScratchpad && !m_isTutorial && m_core->isModified();
}

void CTallixDoc::setModifiedFlag(bool modified)
{
    m_core->setModified(modified);
    updateTitle();
}

void CTallixDoc::markSaved()
{
    m_core->setModified(false);
    updateTitle();
}

void CTallixDoc::updateTitle()
{
    QString title;
    if (m_isScratchpad) {
        title = resourceString(1051);
    } else if (m_isTutorial) {
        title = Texts::tr("Variables Tutorial");
    } else {
        if (m_pathName.isEmpty()) {
            // A new document: its folder is watched once it was saved there.
            m_watchPending = true;
            setPathName(automaticName());
            return;
        }
        title = titleFromPath(m_pathName);
    }
    const bool modified = isModified();
    if (title != m_title || modified != m_lastModified) {
        m_title = title;
        m_lastModified = modified;
        emit titleChanged();
    }
}

void CTallixDoc::setPathName(const QString &path)
{
    m_pathName = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_core->tape().file().setPath(toFilePath(m_pathName));
    updateTitle();
}

QString CTallixDoc::automaticName()
{
    const QString folder = config().documentsFolderPath();
    for (int n = 1;; ++n) {
        const QString path = QDir(folder).filePath(QStringLiteral("Tallix %1.tlx").arg(n));
        if (QFileInfo::exists(path)) {
            continue;
        }
        const QString title = QStringLiteral("Tallix %1").arg(n);
        bool taken = false;
        for (const CTallixDoc *doc : openDocuments()) {
            if (doc->title() == title) {
                taken = true;
                break;
            }
        }
        if (!taken) {
            return path;
        }
    }
}

bool CTallixDoc::onOpenDocument(const QString &path)
{
    stopWatching();
    m_core->tape().clear(true);
    const QFileInfo info(path);
    if (!m_core->tape().load(toFilePath(info.absoluteFilePath()))) {
        reportOpenFailure(path, loadFailureReason(m_core->tape()));
        return false;
    }
    m_openedLossy = m_core->tape().file().lossy();
    finishOpening(info.absoluteFilePath());
    return true;
}

void CTallixDoc::reportOpenFailure(const QString &path, const QString &reason)
{
    // The reason names the file; without one the path is shown.
    CMsgBox::show(
        Texts::tr("Failed to open document.\n%1").arg(reason.isEmpty() ? QDir::toNativeSeparators(path) : reason),
        CMsgBox::Icon::Error);
}

bool CTallixDoc::saveDocument(const QString &path, bool real)
{
    if (m_isTutorial || path.isEmpty()) {
        return true;
    }
    TapeCalculator &tape = m_core->tape();
    const QString target = QFileInfo(path).absoluteFilePath();
    const bool samePath = toFilePath(target) == tape.file().path();
    FileChangeWatch *watcher = fileChangeWatch();
    bool ok = true;
    if (!samePath) {
        if (watcher) {
            watcher->ignoreChanges(target);
        }
        m_isScratchpad = false;
        m_openedLossy = false;
        ok = tape.save(newFileIdentifier(), toFilePath(target));
        if (ok) {
            m_pathName = target;
            if (real) {
                m_watchPending = false;
                startWatching(target); // counted in the new folder before the old one lets go
            } else {
                stopWatching();
            }
        }
    } else {
        if (!isModified() && !m_isScratchpad) {
            if (real) {
                markSaved();
                return true;
            }
            if (!config().saveAlways || tape.isEmpty()) {
                return true;
            }
        }
        if (!m_isScratchpad && m_onDisk && m_fileStamp.exists) {
            const FileStamp current = FileStamp::of(target);
            if (current.isFile && current != m_fileStamp) {
                // Someone else wrote the file since this document read or wrote it, and the news has
                // not reached us yet: their version is not overwritten.
                handleExternalChange(ExternalChange::Modified);
                return m_pathName == target || saveDocument(m_pathName, real);
            }
        }
        if (watcher) {
            watcher->ignoreChanges(target);
        }
        ok = tape.file().saveToCurrentPath();
        if (!ok && tape.file().lastErrorKind() == FileError::LossyText) {
            // Bytes of this file could not be read exactly; writing it back replaces them for good.
            const int answer =
                CMsgBox::show(Texts::tr("%1 contained characters that could not be read and are shown as replacement "
                                        "characters. Saving it over the original replaces them for good.\nSave anyway?")
                                  .arg(QDir::toNativeSeparators(target)),
                              CMsgBox::Icon::Warning, CMsgBox::Buttons::YesNo, {2003, 2002});
            if (answer != CMsgBox::IdYes) {
                return false;
            }
            ok = tape.file().saveToCurrentPath(true);
        }
        if (ok) {
            m_openedLossy = false;
            if (real && m_watchPending) {
                m_watchPending = false;
                startWatching(target);
            }
        }
    }
    if (watcher) {
        watcher->refreshFileTime(target);
    }
    if (!ok) {
        CMsgBox::show(Texts::tr("Failed to save document.\n%1")
                          .arg(sentence(tape.file().lastError(), QDir::toNativeSeparators(target))),
                      CMsgBox::Icon::Error);
        return false;
    }
    m_onDisk = true;
    m_fileStamp = FileStamp::of(target);
    markSaved();
    return true;
}

void CTallixDoc::onCloseDocument()
{
    // "Don't Save" was the answer: the changes go with the document, nothing is written.
    if (!m_discardOnClose || m_isScratchpad) {
        saveDocument(m_pathName, false);
    }
    stopWatching();
}

bool CTallixDoc::saveModified()
{
    m_discardOnClose = false;
    if (config().saveAlways || m_isScratchpad || m_isTutorial || !isModified()) {
        return true;
    }
    const int answer = CMsgBox::show(Texts::tr("Save changes to %1?").arg(m_title), CMsgBox::Icon::Question,
                                     CMsgBox::Buttons::YesNoCancel, {2003, 2004, 2002});
    if (answer == CMsgBox::IdCancel) {
        return false;
    }
    if (answer == CMsgBox::IdYes) {
        return saveDocument(m_pathName, true);
    }
    // The changes stay until the document really closes: a close that is cancelled later (another
    // document's question at the end) leaves them unsaved and asked about again.
    m_discardOnClose = true;
    return true;
}

void CTallixDoc::keepChanges()
{
    m_discardOnClose = false;
}

void CTallixDoc::loadScratchpad()
{
    m_isScratchpad = true;
    const QString path = CUtil::scratchpadFilename();
    m_pathName = path;
    TapeCalculator &tape = m_core->tape();
    bool loaded = false;
    if (QFileInfo::exists(path)) {
        loaded = tape.load(toFilePath(path));
        if (!loaded) {
            CMsgBox::show(Texts::tr("Failed to open document.\n%1\nThe scratchpad starts empty; the file is "
                                    "left as it is.")
                              .arg(QDir::toNativeSeparators(path)),
                          CMsgBox::Icon::Error);
            // The unreadable file stays untouched: the scratchpad is saved beside it from now on.
            m_pathName = path + QStringLiteral(".new");
            tape.file().setPath(toFilePath(m_pathName));
        }
        m_openedLossy = tape.file().lossy();
    } else {
        QString text = withSeparators(textResource(343));
        if (!text.isEmpty()) {
            // The caret waits below the greeting, on an empty line a blank line apart from it: where a
            // first calculation goes.
            while (text.endsWith(u'\n') || text.endsWith(u'\r')) {
                text.chop(1);
            }
            text += QStringLiteral("\n\n");
            m_core->typeText(toU16(text), false);
            tape.setCaret(tape.lineCount() - 1, 0);
            // The greeting is where the scratchpad starts, not an edit of the user's to take back.
            tape.undoStack().clearAll();
        }
        tape.save(newFileIdentifier(), toFilePath(path));
    }
    if (tape.file().path().empty()) {
        tape.file().setPath(toFilePath(m_pathName));
    }
    applySettings(false);
    m_core->afterChange();
    markSaved();
    updateTitle();
    m_onDisk = QFileInfo::exists(m_pathName);
    m_fileStamp = FileStamp::of(m_pathName);
    startWatching(m_pathName);
}

void CTallixDoc::loadTutorial()
{
    m_isTutorial = true;
    const QString text = withSeparators(textResource(344));
    if (!text.isEmpty()) {
        m_core->typeText(toU16(text), false);
    }
    TapeCalculator &tape = m_core->tape();
    tape.recalculateAll();
    tape.reformatAll();
    tape.setCaret(0, 0);
    tape.undoStack().clearAll();
    m_core->afterChange();
    markSaved();
    updateTitle();
}

void CTallixDoc::startWatching(const QString &path)
{
    FileChangeWatch *watcher = fileChangeWatch();
    if (!watcher || path.isEmpty() || path == m_watchedPath) {
        return;
    }
    // Counted once per document: the new folder first, so that a folder shared by both paths stays.
    watcher->watch(path);
    stopWatching();
    m_watchedPath = path;
}

void CTallixDoc::stopWatching()
{
    if (!m_watchedPath.isEmpty()) {
        if (FileChangeWatch *watcher = fileChangeWatch()) {
            watcher->unwatch(m_watchedPath);
        }
        m_watchedPath.clear();
    }
}

void CTallixDoc::movePath(const QString &path)
{
    const bool watched = !m_watchedPath.isEmpty();
    setPathName(path);
    if (watched) {
        startWatching(m_pathName);
    }
}

QString CTallixDoc::conflictedCopyName(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    QString stem = info.absoluteFilePath();
    if (!suffix.isEmpty()) {
        stem.chop(suffix.size() + 1);
    }
    const QString copy = resourceString(1148);
    for (int n = 0;; ++n) {
        QString name = QStringLiteral("%1 (%2%3)").arg(stem, copy, n == 0 ? QString() : QStringLiteral("-%1").arg(n));
        if (!suffix.isEmpty()) {
            name += u'.' + suffix;
        }
        if (!QFileInfo::exists(name)) {
            return name;
        }
    }
}

void CTallixDoc::showMessage(DocumentMessage message)
{
    m_lastMessage = message;
    emit messageRequested(m_lastMessage);
}

void CTallixDoc::handleExternalChange(ExternalChange kind, const QString &first, const QString &second)
{
    if (m_isTutorial) {
        return;
    }
    const QString oldTitle = m_title;
    switch (kind) {
    case ExternalChange::Modified: {
        const FileStamp current = FileStamp::of(m_pathName);
        if (!current.isFile) {
            // Gone again, or a folder now stands in its place: there is nothing to read.
            if (m_onDisk) {
                handleExternalChange(ExternalChange::Deleted);
            }
            return;
        }
        if (m_onDisk && current == m_fileStamp) {
            return; // the file is as this document left it
        }
        if (!m_core->isModified()) {
            reloadFromFile();
        } else if (m_isScratchpad) {
            // The scratchpad is ours alone: its text stays and is written at the end as always.
            TALLIX_LOG("CTallixDoc::handleExternalChange",
                       QStringLiteral("The scratchpad file changed; the open scratchpad keeps its text"));
        } else {
            moveToConflictedCopy();
        }
        break;
    }
    case ExternalChange::Deleted:
        m_onDisk = false;
        m_fileStamp = {};
        m_core->setModified(true);
        updateTitle();
        showMessage({1152, {oldTitle}, {std::make_shared<CDocumentMsgPanelBaseAction>(1151)}});
        break;
    case ExternalChange::Renamed:
        if (m_isScratchpad) {
            // The scratchpad keeps its own file name: it is written there again.
            handleExternalChange(ExternalChange::Deleted);
            return;
        }
        movePath(first);
        showMessage({1153, {oldTitle, m_title}, {std::make_shared<CDocumentMsgPanelBaseAction>(1151)}});
        break;
    case ExternalChange::FolderRenamed: {
        // Only a path inside the folder moves; a folder whose name merely begins the same stays.
        if (first.isEmpty() || !m_pathName.startsWith(first + u'/')) {
            return;
        }
        const QString moved = second + m_pathName.mid(first.size());
        if (m_watchedPath.startsWith(first + u'/')) {
            m_watchedPath = second + m_watchedPath.mid(first.size()); // the watcher followed the folder
        }
        setPathName(moved);
        break;
    }
    }
}

void CTallixDoc::reloadFromFile()
{
    const QString path = m_pathName;
    const FileStamp stamp = FileStamp::of(path);
    // Read on the side first: a file that cannot be read leaves the text on screen as it is.
    LoadedTape trial = loadTape(path, config().documentSettings());
    if (!trial.error.isEmpty()) {
        TALLIX_LOG("CTallixDoc::handleExternalChange",
                   QStringLiteral("Cannot read the changed file: %1").arg(trial.error));
        moveToConflictedCopy();
        return;
    }
    trial.core.reset();
    TapeCalculator &tape = m_core->tape();
    const TapePosition caret = tape.caret();
    m_core->beforeChange();
    if (!tape.load(toFilePath(path))) {
        moveToConflictedCopy();
        return;
    }
    if (!config().deskCalc && tape.settings().textMode == TextMode::DesktopCalculator) {
        tape.setTextMode(TextMode::Calculator);
    }
    m_openedLossy = tape.file().lossy();
    tape.setCaret(caret.line, caret.offset);
    m_core->afterChange();
    m_onDisk = true;
    m_fileStamp = stamp;
    markSaved();
}

void CTallixDoc::moveToConflictedCopy()
{
    const QString oldPath = m_pathName;
    const QString oldTitle = m_title;
    movePath(conflictedCopyName(oldPath));
    m_onDisk = false;
    m_fileStamp = {};
    m_core->setModified(true);
    updateTitle();
    showMessage({1149,
                 {oldTitle, m_title},
                 {std::make_shared<CDocumentMsgPanelExternalChangeAction>(1150, QStringList{oldTitle}, oldPath),
                  std::make_shared<CDocumentMsgPanelBaseAction>(1151)}});
}

void CTallixDoc::restoreFromJournal(const JournalEntry &entry, const QString &text)
{
    TapeCalculator &tape = m_core->tape();
    bool readFromFile = false;
    if (!entry.scratchpad && !entry.tutorial) {
        stopWatching();
        const FileStamp current = FileStamp::of(entry.path);
        if (entry.onDisk && current.isFile && current == entry.fileStamp && tape.load(toFilePath(entry.path))) {
            // The file is as the document left it: its form (and header) come from it.
            readFromFile = true;
            m_openedLossy = tape.file().lossy();
        } else {
            tape.file().reset();
            tape.file().setKind(entry.kind);
            tape.file().setEncoding(entry.encoding);
            tape.file().setLineSeparator(toU16(entry.lineSeparator));
        }
    }
    const TapeSettings &s = entry.settings;
    // The text is read with the separators it was typed with.
    tape.replaceSeparators(s.decimalSeparator, s.thousandsSeparator);
    tape.setDecimals(s.decimals);
    tape.setFeed(s.feed);
    tape.setRoundLines(s.roundLines);
    tape.setRoundResults(s.roundResults);
    tape.setShowThousandsSeparator(s.showThousandsSeparator);
    tape.setIndianGrouping(s.indianGrouping);
    tape.setAngleInDegrees(s.angleInDegrees);
    tape.setTextMode(s.textMode);
    tape.setInputStyle(s.inputStyle, true);
    m_core->beforeChange();
    tape.setText(toU16(text));
    tape.setCaret(entry.caretLine, entry.caretOffset);
    m_core->afterChange();
    tape.undoStack().clearAll();
    if (entry.scratchpad || entry.tutorial) {
        tape.setModified(true);
        return;
    }
    m_pathName = entry.path;
    tape.file().setPath(toFilePath(m_pathName));
    // What the document knew of its file; checkRestoredFile compares it with the file as it is now.
    m_onDisk = entry.onDisk;
    m_fileStamp = entry.onDisk ? entry.fileStamp : FileStamp{};
    m_watchPending = !entry.onDisk && !readFromFile;
    if (!m_watchPending) {
        startWatching(m_pathName);
    }
    m_core->setModified(true);
    updateTitle();
}

void CTallixDoc::checkRestoredFile()
{
    if (m_isScratchpad || m_isTutorial || m_pathName.isEmpty()) {
        return;
    }
    const FileStamp current = FileStamp::of(m_pathName);
    if (m_onDisk && !current.exists) {
        handleExternalChange(ExternalChange::Deleted);
    } else if (current.exists && (!m_onDisk || current != m_fileStamp)) {
        // Changed since the journal was written, or a file that was not there: not this document's to
        // overwrite.
        moveToConflictedCopy();
    }
}

void CTallixDoc::leaveScratchpad()
{
    m_isScratchpad = false;
    updateTitle();
}

void CTallixDoc::applySettings(bool updateViews)
{
    const CConfig &c = config();
    DocumentSettings settings = c.documentSettings();
    // The separators, mode and style belong to the document; only the number settings are applied.
    const TapeSettings &current = m_core->tape().settings();
    settings.decimalSeparator = current.decimalSeparator;
    settings.thousandsSeparator = current.thousandsSeparator;
    m_core->applySettings(settings);
    if (updateViews) {
        emit viewUpdate(static_cast<int>(UpdateHint::SettingsApplied));
    }
    if (m_core->tape().relayoutPending()) {
        m_relayoutTimer.start(16); // a frame later: the windows paint the lines they show first
    }
}

void CTallixDoc::startRelayoutTimer()
{
    m_relayoutTimer.setSingleShot(true);
    connect(&m_relayoutTimer, &QTimer::timeout, this, &CTallixDoc::relayoutSlice);
}

void CTallixDoc::relayoutSlice()
{
    // A new grouping: the lines not yet shown are laid out in slices of a few milliseconds between
    // frames, top down. Anything that reads the tape meanwhile has the rest laid out first.
    TapeCalculator &tape = m_core->tape();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(4);
    while (!tape.relayoutSlice(1024) && std::chrono::steady_clock::now() < until) {
    }
    if (tape.relayoutPending()) {
        m_relayoutTimer.start(0);
    } else {
        emit viewUpdate(static_cast<int>(UpdateHint::LayoutCompleted));
    }
}

// What the editing core tells us.

void CTallixDoc::beep()
{
    CMsgBox::beep();
}

void CTallixDoc::showError(std::u16string_view message)
{
    CMsgBox::show(toQString(message), CMsgBox::Icon::Error);
}

void CTallixDoc::showInformation(std::u16string_view message)
{
    CMsgBox::show(toQString(message), CMsgBox::Icon::Information);
}

void CTallixDoc::grandTotalChanged(std::u16string_view text)
{
    emit grandTotalTextChanged(toQString(text));
}

void CTallixDoc::update(UpdateHint hint)
{
    // Any step may change the modified mark; the tab and the window title show it.
    updateTitle();
    emit viewUpdate(static_cast<int>(hint));
}

void CTallixDoc::tapeDataChanged()
{
    emit tapeDataUpdated();
}

} // namespace tallix
