// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/mailhandoff.h"

#include <QProcess>
#include <QStandardPaths>

namespace tallix {

MailHandOff::MailHandOff(QObject *parent) : QObject(parent) {}

MailHandOff::~MailHandOff() = default;

QString MailHandOff::tool()
{
    // Empty when xdg-email is not on PATH; send relies on this to refuse without starting
    // anything.
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
}

QStringList MailHandOff::arguments(const QStringList &attachments)
{
    // Each file gets an --attach of its own, e.g. {"a.pdf", "b.csv"} gives --attach a.pdf --attach
    // b.csv.
    QStringList args;
    for (const QString &file : attachments) {
        args << QStringLiteral("--attach") << file;
    }
    return args;
}

QString MailHandOff::message(Result result)
{
    switch (result) {
    case Result::Handed:
        return {};
    case Result::ToolMissing:
        return QStringLiteral("Tallix hands mail to your mail program with the command xdg-email, which is not "
                              "installed. Install the package xdg-utils (for example with \"sudo apt install "
                              "xdg-utils\") and try again.");
    case Result::NoMailProgram:
        return QStringLiteral("No mail program is set up to write mail. Choose a mail program in your desktop's "
                              "settings (default applications) and try again.");
    case Result::FileMissing:
        return QStringLiteral("The mail program could not find the file to attach.");
    case Result::NoPermission:
        return QStringLiteral("The mail program may not read the file to attach.");
    // These two have no advice of their own and share the general message below.
    case Result::BadArguments:
    case Result::Failed:
        break;
    }
    return QStringLiteral("Send Mail failed to send message.");
}

bool MailHandOff::send(const QStringList &attachments)
{
    // A false return means no process was made; a process that fails to start later is reported
    // through finished(ToolMissing) instead.
    const QString program = tool();
    if (program.isEmpty()) {
        return false;
    }
    // Parented to this object so that running() finds it among the direct children until it is
    // deleted.
    auto *process = new QProcess(this);
    // The mail program may outlive the hand-off and keep what it inherits; it inherits nothing of ours.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
        Result result = Result::Failed;
        // A crash, or any exit code not listed here such as 4, stays Failed.
        if (status == QProcess::NormalExit) {
            switch (code) {
            case 0:
                result = Result::Handed;
                break;
            case 1:
                result = Result::BadArguments;
                break;
            case 2:
                result = Result::FileMissing;
                break;
            case 3:
                result = Result::NoMailProgram;
                break;
            case 5:
                result = Result::NoPermission;
                break;
            default:
                break;
            }
        }
        // deleteLater rather than delete, because the process is still emitting this signal.
        process->deleteLater();
        emit finished(result);
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // Only a failed start ends the hand-off here, as QProcess emits no finished for a process
        // that never started; after other errors, such as a crash, finished still follows and
        // reports Failed.
        if (error == QProcess::FailedToStart) {
            process->deleteLater();
            emit finished(Result::ToolMissing);
        }
    });
    process->start(program, arguments(attachments));
    return true;
}

int MailHandOff::running() const
{
    int count = 0;
    // A process that has ended but still waits for deletion is NotRunning and is not counted.
    for (const QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        count += process->state() != QProcess::NotRunning ? 1 : 0;
    }
    return count;
}

} // namespace tallix
