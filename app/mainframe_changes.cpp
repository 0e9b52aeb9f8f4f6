// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// What the main window does when another program changed the files of open documents, and the
// message panel above a tape that tells the user.
#include "app/childframe.h"
#include "app/mainframe.h"
#include "panes/documentmsgpanel.h"
#include "platform/filestamp.h"
#include "session/log.h"
#include "session/tallixdoc.h"
#include "view/tallixview.h"

#include <QFileInfo>

namespace tallix {

CTallixDoc *CMainFrame::documentAt(const QString &path) const
{
    if (path.isEmpty()) {
        return nullptr;
    }
    for (CTallixDoc *doc : m_documents.documents()) {
        if (!doc->isTutorial() && doc->pathName() == path) {
            return doc;
        }
    }
    return nullptr;
}

void CMainFrame::onShellChanges(const QList<ShellChange> &changes)
{
    for (const ShellChange &change : changes) {
        handleShellChange(change);
    }
}

void CMainFrame::handleShellChange(const ShellChange &change)
{
    if (change.code == ShellChange::None) {
        return;
    }
    TALLIX_LOG("CMainFrame::OnShellChange", QStringLiteral("Got change event %1 for \"%2\" -> \"%3\"")
                                                .arg(shellEventName(change.code), change.path1, change.path2));
    // A reaction may close nothing, but it may change paths: the list is copied.
    const QList<CTallixDoc *> documents = m_documents.documents();
    switch (change.code) {
    case ShellChange::RenameFolder:
        for (CTallixDoc *doc : documents) {
            doc->handleExternalChange(ExternalChange::FolderRenamed, change.path1, change.path2);
        }
        break;
    case ShellChange::RenameItem: {
        CTallixDoc *from = documentAt(change.path1);
        CTallixDoc *to = documentAt(change.path2);
        if (from && to) {
            // One open document's file replaced another's: the first lost its file, the second has
            // new content.
            from->handleExternalChange(ExternalChange::Deleted);
            to->handleExternalChange(ExternalChange::Modified);
        } else if (from) {
            from->handleExternalChange(ExternalChange::Renamed, change.path2);
        } else if (to) {
            to->handleExternalChange(ExternalChange::Modified);
        }
        break;
    }
    case ShellChange::Delete:
        // A new document never saved has no file to lose.
        if (CTallixDoc *doc = documentAt(change.path1); doc && doc->isOnDisk()) {
            doc->handleExternalChange(ExternalChange::Deleted);
        }
        break;
    case ShellChange::RmDir:
        for (CTallixDoc *doc : documents) {
            if (doc->isOnDisk() && !doc->pathName().isEmpty() && !QFileInfo::exists(doc->pathName())) {
                doc->handleExternalChange(ExternalChange::Deleted);
            }
        }
        break;
    case ShellChange::UpdateItem:
        if (CTallixDoc *doc = documentAt(change.path1)) {
            doc->handleExternalChange(ExternalChange::Modified);
        }
        break;
    case ShellChange::UpdateDir:
        // Events were lost: every document compares itself with its file.
        for (CTallixDoc *doc : documents) {
            if (doc->isOnDisk()) {
                doc->handleExternalChange(ExternalChange::Modified);
            }
        }
        break;
    default:
        break;
    }
}

void CMainFrame::showDocumentMessage(CTallixDoc *document, const DocumentMessage &message)
{
    CChildFrame *frame = frameOf(document);
    if (!frame) {
        return;
    }
    CTallixView *view = frame->view();
    const bool created = qobject_cast<CDocumentMsgPanel *>(view->topPanel()) == nullptr;
    CDocumentMsgPanel *panel = CDocumentMsgPanel::of(view);
    if (created) {
        connect(panel, &CDocumentMsgPanel::actionChosen, this,
                [this, panel](int index) { onMessageAction(panel, index); });
    }
    panel->showMessage(message);
}

void CMainFrame::onMessageAction(CDocumentMsgPanel *panel, int index)
{
    const MsgPanelAction action = panel->action(index);
    if (!action) {
        return;
    }
    const QString path = action->fileToOpen();
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        m_documents.openDocumentFile(path, true);
    }
}

} // namespace tallix
