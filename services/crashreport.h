// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;

namespace tallix {

class CTallixDoc;

/// Switches crash reports on (the "minidump" start option): a fatal signal or an uncaught exception
/// writes "TallixMiniDump-<major.minor.build>-<ms since boot>.dmp" to the temporary folder, then this
/// program is started again as "tallix --crash-notice REPORT" to tell the user and show the file.
/// stagingFolder holds the copies of unsaved documents (see CCrashRecovery). False when the handlers
/// could not be installed.
bool enableCrashDumps(int major, int minor, int build, const QString &stagingFolder);

/// The folder for the recovery copies of this process: "tallix-recovery-<pid>" in the temporary folder,
/// made so that only the user may enter it. Empty when it cannot be made.
QString makeRecoveryStagingFolder();

/// The notice after a crash, run by the new process: says where the report is (and that the unsaved
/// documents were saved beside it), then opens the folder with the report selected. Returns the exit code.
int runCrashNotice(const QString &reportPath);

/// Keeps a copy of the scratchpad and of every modified document in the staging folder, in the form of
/// the document's own file (a ".tlx" holds its header), written a moment after changes stop (at most
/// once a second, and rarer for documents that take long to write) and registered with the crash
/// handler, which puts them beside the report as "<report>-recovery-<n><extension>" and lists them with
/// their documents' names in "<report>-recovery.txt". Copies of saved documents are removed; the
/// folder goes when the program ends in order.
class CCrashRecovery : public QObject
{
    Q_OBJECT
public:
    explicit CCrashRecovery(const QString &stagingFolder, QObject *parent = nullptr);
    ~CCrashRecovery() override;

    /// Keeps a copy of this document from now on, until it closes.
    void watch(CTallixDoc *document);
    /// The document closes: its copy goes.
    void forget(CTallixDoc *document);
    /// Writes the copies of every document changed since the last time, now.
    void stageNow();
    /// Where a document's copy is (empty when it has none).
    QString stagedPath(const CTallixDoc *document) const;
    QString stagingFolder() const { return m_folder; }

private:
    struct Entry {
        int slot = -1;
        bool dirty = true;
        bool staged = false;
        qint64 lastCostMs = 0;
        QElapsedTimer since;
    };
    void changed(CTallixDoc *document);
    void stage(CTallixDoc *document, Entry &entry);
    QString pathFor(const CTallixDoc *document, int slot) const;

    QString m_folder;
    QHash<CTallixDoc *, Entry> m_entries;
    QTimer *m_timer;
};

} // namespace tallix
