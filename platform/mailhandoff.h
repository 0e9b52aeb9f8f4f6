// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

namespace tallix {

/// Hands a new mail with attachments to the desktop's mail program through xdg-email: a message
/// without recipients, subject or text, the files attached. The program is started directly with every
/// path as an argument of its own (no shell reads them). xdg-email may return at once or only when the
/// mail program ends, so the result arrives later, by `finished`.
class MailHandOff : public QObject
{
    Q_OBJECT
public:
    /// How a hand-off ended, from xdg-email's exit status.
    enum class Result {
        Handed,        // the mail program took the message (or the user cancelled it there)
        ToolMissing,   // xdg-email is not installed
        BadArguments,  // 1: xdg-email did not understand its arguments
        FileMissing,   // 2: an attachment does not exist
        NoMailProgram, // 3: no mail program is set up
        Failed,        // 4 or anything else: the mail program failed
        NoPermission,  // 5: an attachment cannot be read
    };
    Q_ENUM(Result)

    explicit MailHandOff(QObject *parent = nullptr);
    ~MailHandOff() override;

    /// The hand-off program found on PATH; empty when there is none.
    static QString tool();
    /// The arguments xdg-email gets for these attachments.
    static QStringList arguments(const QStringList &attachments);
    /// What to tell the user about a result (empty for Handed).
    static QString message(Result result);

    /// Starts the hand-off; false (and nothing started) when xdg-email is missing or cannot be started.
    bool send(const QStringList &attachments);
    /// Hand-offs still running.
    int running() const;

signals:
    /// A hand-off ended.
    void finished(tallix::MailHandOff::Result result);
};

} // namespace tallix
