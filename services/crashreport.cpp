// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/crashreport.h"

#include "platform/crashhandler.h"
#include "platform/paths.h"
#include "platform/textconvert.h"
#include "resources/languages.h"
#include "resources/texts.h"
#include "session/log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <cxxabi.h>

#include <cstdlib>

namespace tallix {

namespace {

// The readable names of the C++ functions in the stack trace ("_ZN6tallix..." as written in the code).
QString demangledTrace(const QString &report)
{
    // Captures a mangled name from its opening parenthesis up to the first "+" or ")", so the
    // offset that follows it is dropped; lines without a "(_Z" symbol do not match and are
    // skipped.
    static const QRegularExpression symbol(QStringLiteral("\\((_Z[^+)]+)"));
    QString out;
    const qsizetype start = report.indexOf(QStringLiteral("\nStack trace:\n"));
    if (start < 0) {
        return out;
    }
    const qsizetype end = report.indexOf(QStringLiteral("\n\n"), start + 1);
    // 14 is the length of "\nStack trace:\n", so the slice starts on the first frame and runs up
    // to the blank line that ends the section, or to the end of the text when there is none.
    const QStringList lines = report.mid(start + 14, end < 0 ? -1 : end - start - 14).split(u'\n');
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = symbol.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        int status = 0;
        const QByteArray mangled = match.captured(1).toLatin1();
        // A non-zero status or a null result means the name could not be demangled, and that frame
        // is left out; on success the buffer is allocated by the runtime and must be released with
        // std::free.
        if (char *name = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status); name && status == 0) {
            out += QStringLiteral("  ") + QString::fromLatin1(name) + u'\n';
            std::free(name);
        }
    }
    return out;
}

} // namespace

bool enableCrashDumps(int major, int minor, int build)
{
    // For example, 3, 1 and 42 give "3.1.42", the version written into the report's file name.
    const QString version = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(build);
    const bool ok = CrashHandler::install(toFilePath(Paths::temporaryFolder()), version.toStdString(),
                                          toFilePath(QCoreApplication::applicationFilePath()));
    TALLIX_LOG("CTallixApp::InitInstance",
               ok ? QStringLiteral("Crash reports enabled") : QStringLiteral("Crash reports could not be enabled"));
    return ok;
}

void completeCrashReport(const QString &reportPath)
{
    // The readable function names are added now that a healthy process can work them out.
    QFile file(reportPath);
    // A report that cannot be opened for reading and writing is left unchanged.
    if (file.open(QIODevice::ReadWrite)) {
        const QString text = QString::fromUtf8(file.readAll());
        const QString names = demangledTrace(text);
        // Checking for the section header keeps a second call from appending the names again; a
        // trace with no demangled names adds nothing.
        if (!names.isEmpty() && !text.contains(QStringLiteral("\nStack trace (functions):\n"))) {
            // Moves to the end so the new section is appended after the existing text.
            file.seek(file.size());
            file.write(QStringLiteral("\nStack trace (functions):\n%1").arg(names).toUtf8());
        }
        file.close();
    }
}

QString crashNoticeText(const QString &reportPath)
{
    const QFileInfo report(reportPath);
    QString message = Texts::tr("Tallix crashed! MiniDump has been written to \"%1\".").arg(reportPath);
    // completeBaseName drops only the last suffix, so "/tmp/TallixMiniDump-1.2.3-500.dmp" gives
    // "/tmp/TallixMiniDump-1.2.3-500-recovery.txt".
    const QString manifest = report.absolutePath() + u'/' + report.completeBaseName() + QStringLiteral("-recovery.txt");
    if (QFileInfo::exists(manifest)) {
        message += QStringLiteral("\n\n") + Texts::tr("Your unsaved documents were saved beside it; \"%1\" lists them. "
                                                      "Tallix offers to restore them when it starts again.")
                                                .arg(QFileInfo(manifest).fileName());
    }
    return message;
}

void loadCrashNoticeLanguage(const QString &code)
{
    // A language that fails to load is only logged, and the notice stays in English.
    if (!code.isEmpty() && !loadInterfaceLanguage(languageOfCode(code))) {
        TALLIX_LOG("CTallixApp::CrashNotice", lastLanguageError());
    }
}

void showCrashReportFile(const QString &reportPath)
{
    const QFileInfo report(reportPath);
    // The file manager shows the folder with the report selected; without one, the folder opens.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs and a startup id, which is left empty here.
    call << QStringList{QUrl::fromLocalFile(report.absoluteFilePath()).toString()} << QString();
    // Waits at most 5000 ms; an error reply or a timeout falls back to opening the folder.
    const QDBusMessage answer = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    if (answer.type() != QDBusMessage::ReplyMessage) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(report.absolutePath()));
    }
}

} // namespace tallix
