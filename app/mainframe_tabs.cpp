// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The tab commands of the main window: switching tabs from the keyboard, closing a tab, moving a tab
// to another tab group, and the context menu of a tab.
#include "app/childframe.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/tabgroups.h"
#include "document/clipboard.h"
#include "platform/textconvert.h"
#include "session/msgbox.h"
#include "session/tallixdoc.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QUrl>

namespace tallix {

namespace {

// The file a tab's document was read from or written to; empty for one that has none yet.
QString fileOf(const CChildFrame *frame)
{
    const CTallixDoc *doc = frame ? frame->document() : nullptr;
    if (!doc || doc->isTutorial() || doc->pathName().isEmpty() || !QFileInfo(doc->pathName()).isFile()) {
        return {};
    }
    return QFileInfo(doc->pathName()).absoluteFilePath();
}

} // namespace

CChildFrame *CMainFrame::tabCommandTarget() const
{
    // The tab whose menu is open, otherwise the active one.
    return m_tabMenuFrame ? m_tabMenuFrame.data() : m_tabs->activeFrame();
}

// Each entry gives the command id twice, its key sequences, an empty character, the action to run
// and a predicate that decides whether the command is enabled.
void CMainFrame::buildTabCommands()
{
    CommandTable &t = *m_commands;
    // Only the active tab's own group is counted, so switching is off when that group holds a
    // single tab, even if other groups have several.
    auto hasOtherTab = [this] {
        CChildFrame *frame = m_tabs->activeFrame();
        return frame && m_tabs->framesOf(m_tabs->groupOf(frame)).size() > 1;
    };
    // activateNeighbour gets false here and true for PreviousTab; that argument alone picks the
    // direction.
    t.add({Cmd::NextTab,
           Cmd::NextTab,
           {QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
           QChar(),
           [this] { m_tabs->activateNeighbour(false); },
           hasOtherTab});
    t.add({Cmd::PreviousTab,
           Cmd::PreviousTab,
           {QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
           QChar(),
           [this] { m_tabs->activateNeighbour(true); },
           hasOtherTab});
    // As in the KDE and Qt applications: Ctrl+Tab goes back to the tab used before; pressed again
    // while Ctrl is held it goes further back, and the order is taken up when Ctrl is released.
    t.add({Cmd::NextTabUsed,
           Cmd::NextTabUsed,
           {QKeySequence(Qt::CTRL | Qt::Key_Tab)},
           QChar(),
           [this] { m_tabs->stepThroughUsed(false); },
           hasOtherTab});
    // With Shift held, Tab usually arrives as Backtab, so both forms are bound to catch the key on
    // every platform.
    t.add({Cmd::PreviousTabUsed,
           Cmd::PreviousTabUsed,
           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
           QChar(),
           [this] { m_tabs->stepThroughUsed(true); },
           hasOtherTab});
    t.add({Cmd::CloseTab,
           Cmd::CloseTab,
           {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)},
           QChar(),
           [this] {
               // closeDocument may ask about unsaved changes, and the tab can stay open if the
               // answer keeps it.
               if (CChildFrame *frame = tabCommandTarget()) {
                   m_documents.closeDocument(frame->document());
               }
           },
           [this] {
               CChildFrame *frame = tabCommandTarget();
               // The scratchpad tab is never closed by this command: it is disabled while the
               // scratchpad is the target.
               return frame && !frame->isScratchpad();
           }});
    t.add({Cmd::CloseOtherTabs,
           Cmd::CloseOtherTabs,
           {},
           QChar(),
           [this] {
               CChildFrame *keep = tabCommandTarget();
               if (!keep) {
                   return;
               }
               // Only the target's own group is touched, and the list is a copy, so tabs closing
               // during the loop do not change what is walked.
               const QList<CChildFrame *> group = m_tabs->framesOf(m_tabs->groupOf(keep));
               // Documents are collected first and held by QPointer: one destroyed while an
               // earlier one closes reads as null and is skipped.
               QList<QPointer<CTallixDoc>> others;
               for (CChildFrame *frame : group) {
                   if (frame != keep && !frame->isScratchpad()) {
                       others.append(frame->document());
                   }
               }
               for (const QPointer<CTallixDoc> &doc : std::as_const(others)) {
                   // A "Cancel" at a question about unsaved changes stops here.
                   if (doc && !m_documents.closeDocument(doc)) {
                       break;
                   }
               }
               // The frame is looked up again through keep's document rather than reusing keep, so
               // it is activated only if that document still has a frame after the closes.
               if (CChildFrame *frame = frameOf(keep->document())) {
                   m_tabs->activate(frame);
               }
           },
           [this] {
               CChildFrame *keep = tabCommandTarget();
               if (!keep) {
                   return false;
               }
               const QList<CChildFrame *> group = m_tabs->framesOf(m_tabs->groupOf(keep));
               // Enabled only when the group holds at least one other tab that is not the
               // scratchpad, which is exactly what the action would close.
               return std::any_of(group.cbegin(), group.cend(),
                                  [keep](CChildFrame *f) { return f != keep && !f->isScratchpad(); });
           }});
    t.add({Cmd::MoveToNextTabGroup,
           Cmd::MoveToNextTabGroup,
           {},
           QChar(),
           [this] {
               // The tab is activated only after a successful move, so focus follows it into its
               // new group.
               if (CChildFrame *frame = tabCommandTarget(); frame && m_tabs->moveToNextGroup(frame)) {
                   m_tabs->activate(frame);
               }
           },
           [this] {
               CChildFrame *frame = tabCommandTarget();
               // A negative result from nextGroupFor means there is no group to move to.
               return frame && m_tabs->nextGroupFor(frame) >= 0;
           }});
    t.add({Cmd::CopyFullPath,
           Cmd::CopyFullPath,
           {},
           QChar(),
           [this] {
               // fileOf gives an empty string for tutorials, unsaved documents and vanished files;
               // then nothing is copied and no warning is shown.
               const QString path = QDir::toNativeSeparators(fileOf(tabCommandTarget()));
               Clipboard *clipboard = CTallixDoc::clipboard();
               // The warning appears when there is no clipboard object or when setText reports
               // failure on the toU16 text.
               if (!path.isEmpty() && (!clipboard || !clipboard->setText(toU16(path)))) {
                   CMsgBox::show(QStringLiteral("The clipboard could not be written."), CMsgBox::Icon::Warning);
               }
           },
           [this] { return !fileOf(tabCommandTarget()).isEmpty(); }});
    t.add({Cmd::OpenContainingFolder,
           Cmd::OpenContainingFolder,
           {},
           QChar(),
           [this] {
               const QString path = fileOf(tabCommandTarget());
               if (path.isEmpty()) {
                   return;
               }
               // The folder holding the file is opened, not the file itself.
               const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
               // openUrl returns false when no handler took the URL.
               if (!QDesktopServices::openUrl(folder)) {
                   CMsgBox::show(QStringLiteral("The folder %1 could not be opened: no file manager answered.")
                                     .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())),
                                 CMsgBox::Icon::Warning);
               }
           },
           [this] { return !fileOf(tabCommandTarget()).isEmpty(); }});
}

void CMainFrame::showTabMenu(CChildFrame *frame, const QPoint &globalPos)
{
    // The menu is built on first use and kept; its actions are the shared command actions, so
    // their enabled state comes from the command table.
    if (!m_tabMenu) {
        m_tabMenu = new QMenu(this);
        m_tabMenu->setObjectName(QStringLiteral("tabMenu"));
        for (int id : {Cmd::MoveToNextTabGroup, Cmd::CloseTab, Cmd::CloseOtherTabs}) {
            m_tabMenu->addAction(m_commands->action(id));
        }
        m_tabMenu->addSeparator();
        for (int id : {Cmd::CopyFullPath, Cmd::OpenContainingFolder}) {
            m_tabMenu->addAction(m_commands->action(id));
        }
        connect(m_tabMenu, &QMenu::aboutToHide, this, [this] {
            // The chosen action runs after the menu hid: the target is dropped once it has.
            QTimer::singleShot(0, this, [this] {
                m_tabMenuFrame = nullptr;
                scheduleStateRefresh();
            });
        });
    }
    // The target is set before refreshStates, so each action's enabled state reflects the
    // right-clicked tab, not the active one.
    m_tabMenuFrame = frame;
    m_commands->refreshStates();
    // popup does not block; the menu runs while this method has already returned.
    m_tabMenu->popup(globalPos);
}

} // namespace tallix
