// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "platform/folderevents.h"
#include "services/documentfolder.h"
#include "session/tallixdoc.h"

#include <QDate>
#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

namespace tallix {

class PaneHost;

/// The documents pane: "LOCAL", the Tallix documents of the documents folder, and "EXTERNAL", the
/// open documents stored elsewhere. A click opens an entry (an open one comes forward); a click on a
/// header collapses its section or, expanding it, looks at the folder again. The folder is read on
/// a worker thread, so a folder of thousands of files never holds up the window.
class CDocumentListBox : public QListWidget
{
    Q_OBJECT
public:
    CDocumentListBox(PaneHost *host, QWidget *parent = nullptr);

    /// Reads the documents folder of the settings again (in the background) and the open documents;
    /// the folder is watched from then on, and what other programs or Tallix itself change in it is
    /// listed without asking.
    void rescan();
    /// The open documents changed (one opened, closed, saved, renamed or lost its file): EXTERNAL
    /// follows them.
    void openDocumentsChanged();
    /// The tab of this document became active: its entry is marked.
    void setActiveDocument(CTallixDoc *document);
    /// Collapses or expands a section (0 local, 1 external); expanding rescans.
    void setCollapsed(int section, bool collapsed);
    bool isCollapsed(int section) const { return m_collapsed[section]; }
    QVector<DocumentListEntry> localEntries() const { return m_local; }
    QVector<DocumentListEntry> externalEntries() const { return m_external; }
    QString folder() const { return m_folder; }
    /// A scan is running.
    bool scanning() const { return m_scanning; }
    /// The folder whose changes are followed now; empty when none could be watched.
    QString watchedFolder() const { return m_watch >= 0 ? m_watchedFolder : QString(); }

    /// The Tallix documents of a folder, by name (a missing or unreadable folder has none).
    static QVector<DocumentListEntry> scanFolder(const QString &folder) { return scanDocumentFolder(folder); }

signals:
    /// A scan finished and the list shows its result.
    void refreshed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void rebuild();
    void takeScan(const QString &folder, QVector<DocumentListEntry> entries);
    QVector<DocumentListEntry> externalDocuments() const;
    QStringList openPaths() const;
    void watchFolder(const QString &folder);
    void onFolderEvents(const QList<RawFolderEvent> &events);

    PaneHost *m_host;
    QString m_folder;
    QVector<DocumentListEntry> m_local;
    QVector<DocumentListEntry> m_external;
    QStringList m_open; // the open documents' paths, lower case, as the list last showed them
    FolderEvents *m_events; // owned as a child
    QTimer *m_rescanSoon;   // gathers a burst of folder changes into one scan
    QString m_watchedFolder;
    int m_watch = -1;
    QPointer<CTallixDoc> m_active;
    bool m_collapsed[2] = {false, false};
    bool m_scanning = false;
    int m_generation = 0;
};

} // namespace tallix
