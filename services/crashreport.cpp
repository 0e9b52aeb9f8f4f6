// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/crashreport.h"

#include "app/tallixdoc.h"
#include "platform/crashhandler.h"
#include "platform/paths.h"
#include "platform/textconvert.h"
#include "services/log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <cxxabi.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace tallix {

namespace {

// Changes are copied at most this often; a document whose copy takes long waits longer.
constexpr int StageIntervalMs = 1000;
constexpr int CostFactor = 20;

// The readable names of the C++ functions in the stack trace ("_ZN6tallix..." as written in the code).
QString demangledTrace(const QString &report)
{
    static const QRegularExpression symbol(QStringLiteral("\\((_Z[^+)]+)"));
    QString out;
    const qsizetype start = report.indexOf(QStringLiteral("\nStack trace:\n"));
    if (start < 0) {
        return out;
    }
    const qsizetype end = report.indexOf(QStringLiteral("\n\n"), start + 1);
    const QStringList lines = report.mid(start + 14, end < 0 ? -1 : end - start - 14).split(u'\n');
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = symbol.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        int status = 0;
        const QByteArray mangled = match.captured(1).toLatin1();
        if (char *name = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status); name && status == 0) {
            out += QStringLiteral("  ") + QString::fromLatin1(name) + u'\n';
            std::free(name);
        }
    }
    return out;
}

} // namespace

QString makeRecoveryStagingFolder()
{
    const QString folder =
        QDir(Paths::temporaryFolder()).filePath(QStringLiteral("tallix-recovery-%1").arg(::getpid()));
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    // A folder of that name left by another user, or a link, is not ours to write into.
    struct stat info {
    };
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        return {};
    }
    ::chmod(name.constData(), 0700);
    return folder;
}

bool enableCrashDumps(int major, int minor, int build, const QString &stagingFolder)
{
    const QString version = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(build);
    const bool ok =
        CrashHandler::install(toFilePath(Paths::temporaryFolder()), version.toStdString(),
                              toFilePath(QCoreApplication::applicationFilePath()), toFilePath(stagingFolder));
    TALLIX_LOG("CTallixApp::InitInstance",
               ok ? QStringLiteral("Crash reports enabled") : QStringLiteral("Crash reports could not be enabled"));
    return ok;
}

int runCrashNotice(const QString &reportPath)
{
    const QFileInfo report(reportPath);
    // The readable function names are added now that a healthy process can work them out.
    QFile file(reportPath);
    if (file.open(QIODevice::ReadWrite)) {
        const QString text = QString::fromUtf8(file.readAll());
        const QString names = demangledTrace(text);
        if (!names.isEmpty() && !text.contains(QStringLiteral("\nStack trace (functions):\n"))) {
            file.seek(file.size());
            file.write(QStringLiteral("\nStack trace (functions):\n%1").arg(names).toUtf8());
        }
        file.close();
    }
    QString message = QStringLiteral("Tallix crashed! MiniDump has been written to \"%1\".").arg(reportPath);
    const QString manifest = report.absolutePath() + u'/' + report.completeBaseName() + QStringLiteral("-recovery.txt");
    if (QFileInfo::exists(manifest)) {
        message += QStringLiteral("\n\nYour unsaved documents were saved beside it; \"%1\" lists them.")
                       .arg(QFileInfo(manifest).fileName());
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tallix"), message, QMessageBox::Ok);
    box.exec();
    // The file manager shows the folder with the report selected; without one, the folder opens.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(report.absoluteFilePath()).toString()} << QString();
    const QDBusMessage answer = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    if (answer.type() != QDBusMessage::ReplyMessage) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(report.absolutePath()));
    }
    return 0;
}

CCrashRecovery::CCrashRecovery(const QString &stagingFolder, QObject *parent)
    : QObject(parent), m_folder(stagingFolder), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(StageIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &CCrashRecovery::stageNow);
}

CCrashRecovery::~CCrashRecovery()
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        CrashHandler::clearRecovery(it->slot);
    }
    // An orderly end saved or asked about every document: the copies are no longer needed.
    if (!m_folder.isEmpty()) {
        QDir(m_folder).removeRecursively();
    }
}

QString CCrashRecovery::pathFor(const CTallixDoc *document, int slot) const
{
    // The copy keeps its document's extension, so that it opens as the same kind of file.
    QString suffix = document->isScratchpad() ? QString() : QFileInfo(document->pathName()).suffix();
    if (suffix.isEmpty() || suffix.size() > 10) {
        switch (document->tape().file().kind()) {
        case FileKind::PlainText:
            suffix = QStringLiteral("txt");
            break;
        case FileKind::Sibling:
            suffix = QStringLiteral("nwd");
            break;
        case FileKind::Ant:
            suffix = QStringLiteral("ant");
            break;
        case FileKind::Native:
            suffix = QStringLiteral("tlx");
            break;
        }
    }
    return QDir(m_folder).filePath(QStringLiteral("%1.%2").arg(slot).arg(suffix));
}

QString CCrashRecovery::stagedPath(const CTallixDoc *document) const
{
    const auto it = m_entries.constFind(const_cast<CTallixDoc *>(document));
    return it != m_entries.cend() && it->staged ? pathFor(document, it->slot) : QString();
}

void CCrashRecovery::watch(CTallixDoc *document)
{
    if (!document || m_entries.contains(document)) {
        return;
    }
    std::vector<bool> used(CrashHandler::MaxRecoverySlots, false);
    for (const Entry &entry : std::as_const(m_entries)) {
        used[static_cast<std::size_t>(entry.slot)] = true;
    }
    const auto free = std::find(used.begin(), used.end(), false);
    if (free == used.end()) {
        return; // more documents open than can be recovered: the later ones are not
    }
    Entry entry;
    entry.slot = static_cast<int>(free - used.begin());
    m_entries.insert(document, entry);
    connect(document, &CTallixDoc::viewUpdate, this, [this, document](int hint) {
        if (hint == 0x1000) {
            changed(document);
        }
    });
    connect(document, &CTallixDoc::titleChanged, this, [this, document] { changed(document); });
    connect(document, &QObject::destroyed, this, [this, document] { forget(document); });
    changed(document);
}

void CCrashRecovery::forget(CTallixDoc *document)
{
    const auto it = m_entries.find(document);
    if (it == m_entries.end()) {
        return;
    }
    CrashHandler::clearRecovery(it->slot);
    if (it->staged) {
        QDir dir(m_folder);
        for (const QString &name : dir.entryList({QStringLiteral("%1.*").arg(it->slot)}, QDir::Files)) {
            dir.remove(name);
        }
    }
    disconnect(document, nullptr, this, nullptr);
    m_entries.erase(it);
}

void CCrashRecovery::changed(CTallixDoc *document)
{
    const auto it = m_entries.find(document);
    if (it == m_entries.end()) {
        return;
    }
    it->dirty = true;
    if (!m_timer->isActive()) {
        m_timer->start();
    }
}

void CCrashRecovery::stageNow()
{
    bool waiting = false;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (!it->dirty) {
            continue;
        }
        // A document that takes long to copy is copied less often, so copying costs little of the time.
        if (it->since.isValid() && it->since.elapsed() < it->lastCostMs * CostFactor) {
            waiting = true;
            continue;
        }
        stage(it.key(), *it);
    }
    if (waiting) {
        m_timer->start();
    }
}

void CCrashRecovery::stage(CTallixDoc *document, Entry &entry)
{
    entry.dirty = false;
    const QString path = pathFor(document, entry.slot);
    if (!document->isScratchpad() && !document->isModified()) {
        // Saved (or never changed): the file itself holds the document.
        if (entry.staged) {
            CrashHandler::clearRecovery(entry.slot);
            QFile::remove(path);
            entry.staged = false;
        }
        return;
    }
    QElapsedTimer cost;
    cost.start();
    if (!document->tape().file().write(std::u16string_view{}, toFilePath(path))) {
        TALLIX_LOG("CCrashRecovery::stage",
                   QStringLiteral("Could not keep a copy of %1: %2")
                       .arg(document->title(), QString::fromStdString(document->tape().file().lastError())));
        return;
    }
    entry.lastCostMs = cost.elapsed();
    entry.since.start();
    entry.staged = true;
    CrashHandler::setRecovery(entry.slot, QStringLiteral(".%1").arg(QFileInfo(path).suffix()).toStdString(),
                              toFilePath(document->workspaceName()));
}

} // namespace tallix
