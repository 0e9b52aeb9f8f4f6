// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/tallixdoc.h"

#include "app/config.h"
#include "app/msgbox.h"
#include "platform/localefacts.h"
#include "platform/textconvert.h"
#include "resources/strings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace tallix {

namespace {

// Clipboard handed to each new core; until setClipboard is called, cores get the in-memory
// fallback. The constructors read this pointer once, and setClipboard only replaces the pointer
// that later constructions read.
Clipboard *g_clipboard = nullptr;
MemoryClipboard g_fallbackClipboard;

// Every open document, for the automatic names (a title may not be taken twice).
QSet<const CTallixDoc *> &openDocuments()
{
    // Function-local static filled by both constructors and emptied by the destructor, so
    // automaticName sees exactly the documents still alive.
    static QSet<const CTallixDoc *> documents;
    return documents;
}

// "Budget.tlx" is shown as "Budget"; so is "Budget.tlx.tlx" or "Budget.tlxbak".
QString titleFromPath(const QString &path)
{
    QString title = QFileInfo(path).fileName();
    // Suffixes starting with "tlx" in any case are stripped one at a time: "Budget.tlx.tlx"
    // becomes "Budget.tlx", then "Budget"; "notes.txt" stops at once, and ".tlx" keeps its leading
    // dot because dot is 0.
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
    // Placeholders in resource texts become the user's locale characters, so under a locale with
    // ',' as decimal separator "1<DECIMALSEPARATOR>5" reads "1,5".
    text.replace(QStringLiteral("<DECIMALSEPARATOR>"), QString(QChar(locale.decimalSeparator)));
    text.replace(QStringLiteral("<THOUSANDSEPARATOR>"), QString(QChar(locale.thousandsSeparator)));
    return text;
}

} // namespace

// A new empty document: its core takes the current document settings from config and reports back
// through this object as its DocumentObserver.
CTallixDoc::CTallixDoc(QObject *parent)
    : QObject(parent), m_core(std::make_unique<TapeDocument>(config().documentSettings(),
                                                             g_clipboard ? g_clipboard : &g_fallbackClipboard,
                                                             static_cast<DocumentObserver *>(this)))
{
    openDocuments().insert(this);
}

// Expects loaded.core from a successful loadTape, where it was built with settings only; observer
// and clipboard are attached here before finishOpening triggers the first change. A failed
// loadTape leaves core null, so callers check it before building the document.
CTallixDoc::CTallixDoc(LoadedTape loaded, QObject *parent) : QObject(parent), m_core(std::move(loaded.core))
{
    openDocuments().insert(this);
    m_core->setObserver(this);
    m_core->setClipboard(g_clipboard ? g_clipboard : &g_fallbackClipboard);
    m_openedLossy = loaded.lossy;
    finishOpening(loaded.path);
}

namespace {

// The file's own words for what went wrong, as a sentence.
QString sentence(const std::string &error, const QString &fallback)
{
    // Prefers the file layer's message over the fallback, then capitalises it and adds a period:
    // "permission denied" becomes "Permission denied."; an empty message with an empty fallback
    // stays empty.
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
    return sentence(tape.file().lastError(), QStringLiteral("the file cannot be read"));
}

} // namespace

LoadedTape CTallixDoc::loadTape(const QString &path, const DocumentSettings &settings)
{
    LoadedTape loaded;
    const QFileInfo info(path);
    loaded.path = info.absoluteFilePath();
    loaded.core = std::make_unique<TapeDocument>(settings);
    if (!loaded.core->tape().load(toFilePath(loaded.path))) {
        // The reason is read before the core is reset, since it lives in the core's file; callers
        // tell failure by the null core and find the text in error.
        loaded.error = loadFailureReason(loaded.core->tape());
        loaded.core.reset();
        return loaded;
    }
    loaded.lossy = loaded.core->tape().file().lossy();
    return loaded;
}

void CTallixDoc::finishOpening(const QString &path)
{
    // A tape saved in desktop-calculator mode opens in plain calculator mode while that mode is
    // switched off in config.
    if (!config().deskCalc && m_core->tape().settings().textMode == TextMode::DesktopCalculator) {
        m_core->tape().setTextMode(TextMode::Calculator);
    }
    m_pathName = path;
    m_core->afterChange();
    // markSaved comes after afterChange, so a freshly opened document counts as unmodified.
    markSaved();
}

CTallixDoc::~CTallixDoc()
{
    openDocuments().remove(this);
}

void CTallixDoc::setClipboard(Clipboard *clipboard)
{
    g_clipboard = clipboard;
}

QString CTallixDoc::workspaceName() const
{
    // Scratchpad and tutorial are named in the workspace by fixed names instead of a path.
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
    // Scratchpad and tutorial never count as modified, so they get no '*' in displayTitle and
    // saveModified never asks about them.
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
        title = QStringLiteral("Variables Tutorial");
    } else {
        if (m_pathName.isEmpty()) {
            // An unnamed regular document gets an automatic name; setPathName calls back here with
            // a non-empty path, which ends the recursion and emits the title.
            setPathName(automaticName());
            return;
        }
        title = titleFromPath(m_pathName);
    }
    const bool modified = isModified();
    // titleChanged is emitted only when title or modified state differ from the last emitted pair,
    // so repeated TapeChanged updates do not repeat the signal.
    if (title != m_title || modified != m_lastModified) {
        m_title = title;
        m_lastModified = modified;
        emit titleChanged();
    }
}

void CTallixDoc::setPathName(const QString &path)
{
    // An empty path stays empty, and for a regular document updateTitle then replaces it with an
    // automatic name.
    m_pathName = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_core->tape().file().setPath(toFilePath(m_pathName));
    updateTitle();
}

QString CTallixDoc::automaticName()
{
    const QString folder = config().documentsFolderPath();
    // Counts up from 1, skipping each number whose file exists in the documents folder or whose
    // title an open document holds: with "Tallix 1.tlx" on disk and a tab titled "Tallix 2", the
    // result is the path of "Tallix 3.tlx".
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
    // The core is cleared before the load; on failure the message is shown and false returned.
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
        QStringLiteral("Failed to open document.\n%1").arg(reason.isEmpty() ? QDir::toNativeSeparators(path) : reason),
        CMsgBox::Icon::Error);
}

bool CTallixDoc::saveDocument(const QString &path, bool real)
{
    // The tutorial is never written, and an empty path counts as success without writing anything.
    if (m_isTutorial || path.isEmpty()) {
        return true;
    }
    TapeCalculator &tape = m_core->tape();
    const QString target = QFileInfo(path).absoluteFilePath();
    const bool samePath = toFilePath(target) == tape.file().path();
    bool ok = true;
    // A different path, as for Save As: the document leaves the scratchpad role, the file gets a
    // new identifier and earlier lossy bytes no longer matter; m_pathName changes only if the
    // write succeeded.
    if (!samePath) {
        m_isScratchpad = false;
        m_openedLossy = false;
        ok = tape.save(newFileIdentifier(), toFilePath(target));
        if (ok) {
            m_pathName = target;
        }
    } else {
        // Unchanged regular document on its own path: a save the user asked for (real) only clears
        // the flag; a save on closing or commit writes only with saveAlways set and a non-empty
        // tape. The scratchpad skips this block and is always written.
        if (!isModified() && !m_isScratchpad) {
            if (real) {
                markSaved();
                return true;
            }
            if (!config().saveAlways || tape.isEmpty()) {
                return true;
            }
        }
        ok = tape.file().saveToCurrentPath();
        if (!ok && tape.file().lastErrorKind() == FileError::LossyText) {
            // Bytes of this file could not be read exactly; writing it back replaces them for good.
            const int answer = CMsgBox::show(
                QStringLiteral("%1 contained characters that could not be read and are shown as replacement "
                               "characters. Saving it over the original replaces them for good.\nSave anyway?")
                    .arg(QDir::toNativeSeparators(target)),
                CMsgBox::Icon::Warning, CMsgBox::Buttons::YesNo, {2003, 2002});
            // Declining returns false without the error box and leaves the file as it was.
            if (answer != CMsgBox::IdYes) {
                return false;
            }
            ok = tape.file().saveToCurrentPath(true);
        }
        if (ok) {
            m_openedLossy = false;
        }
    }
    // The error gives the file layer's reason, or the target path when it has none.
    if (!ok) {
        CMsgBox::show(QStringLiteral("Failed to save document.\n%1")
                          .arg(sentence(tape.file().lastError(), QDir::toNativeSeparators(target))),
                      CMsgBox::Icon::Error);
        return false;
    }
    markSaved();
    return true;
}

void CTallixDoc::onCloseDocument()
{
    // Writes modified documents, the scratchpad, and with saveAlways unchanged non-empty ones;
    // after "No" in saveModified the flag is already cleared, so nothing is written then.
    saveDocument(m_pathName, false);
}

bool CTallixDoc::saveModified()
{
    // With saveAlways nothing is asked, since closing writes the changes through onCloseDocument.
    if (config().saveAlways || m_isScratchpad || m_isTutorial || !isModified()) {
        return true;
    }
    const int answer = CMsgBox::show(QStringLiteral("Save changes to %1?").arg(m_title), CMsgBox::Icon::Question,
                                     CMsgBox::Buttons::YesNoCancel, {2003, 2004, 2002});
    if (answer == CMsgBox::IdCancel) {
        return false;
    }
    if (answer == CMsgBox::IdYes && !saveDocument(m_pathName, true)) {
        return false;
    }
    // Also reached after "No": clearing the flag here is what keeps onCloseDocument from writing
    // the changes the user declined.
    markSaved();
    return true;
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
            CMsgBox::show(QStringLiteral("Failed to open document.\n%1\nThe scratchpad starts empty; the file is "
                                         "left as it is.")
                              .arg(QDir::toNativeSeparators(path)),
                          CMsgBox::Icon::Error);
            // The unreadable file stays untouched: the scratchpad is saved beside it from now on.
            m_pathName = path + QStringLiteral(".new");
            tape.file().setPath(toFilePath(m_pathName));
        }
        m_openedLossy = tape.file().lossy();
    } else {
        // No scratchpad file yet: the starting text is typed, the caret put back at the start, and
        // the file written at once so it exists from then on.
        const QString text = withSeparators(textResource(343));
        if (!text.isEmpty()) {
            m_core->typeText(toU16(text), false);
            tape.setCaret(0, 0);
        }
        tape.save(newFileIdentifier(), toFilePath(path));
    }
    // Later saves need a path even when neither load nor save set one.
    if (tape.file().path().empty()) {
        tape.file().setPath(toFilePath(m_pathName));
    }
    // Settings are applied without the view update signal.
    applySettings(false);
    m_core->afterChange();
    markSaved();
    updateTitle();
}

void CTallixDoc::loadTutorial()
{
    m_isTutorial = true;
    const QString text = withSeparators(textResource(344));
    if (!text.isEmpty()) {
        // The typed text is then recalculated and reformatted, and the undo stack cleared so the
        // tutorial cannot be undone back to an empty tape.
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

void CTallixDoc::leaveScratchpad()
{
    m_isScratchpad = false;
    // From here the title comes from titleFromPath of the path it still holds, and the document
    // can count as modified.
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
    // The SettingsApplied hint goes out only when asked for; loadScratchpad passes false.
    if (updateViews) {
        emit viewUpdate(static_cast<int>(UpdateHint::SettingsApplied));
    }
}

// What the editing core tells us.

void CTallixDoc::beep()
{
    QApplication::beep();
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
    // Only TapeChanged refreshes the title, so the '*' follows edits; every hint is then passed on
    // to the views as an int.
    if (hint == UpdateHint::TapeChanged) {
        updateTitle();
    }
    emit viewUpdate(static_cast<int>(hint));
}

void CTallixDoc::tapeDataChanged()
{
    emit tapeDataUpdated();
}

} // namespace tallix
