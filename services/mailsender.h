// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "platform/mailhandoff.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

namespace tallix {

class CTallixDoc;

/// The two mail commands: the document's file, and with HTML also the tape as a web page, handed to the
/// mail program. The document is saved first (the scratchpad into its own file). Copies made only for
/// the mail (the HTML page, the tutorial, which has no file) are written into a folder of their own in
/// the user's temporary folder that only the user may enter, and kept there for a day: the mail program
/// may read an attachment only when the mail is sent, long after it took the message.
class CMailSender : public QObject
{
    Q_OBJECT
public:
    /// How long copies made for a mail are kept: one day, in seconds.
    static constexpr qint64 KeepSeconds = 24 * 60 * 60;
    /// The name of the folders the copies live in, followed by six random characters.
    static inline const QString SpoolPrefix = QStringLiteral("tallix-mail-");

    /// A sender using the user's temporary folder; copies older than a day are removed at once and
    /// then every hour while it lives.
    explicit CMailSender(QObject *parent = nullptr);
    ~CMailSender() override;

    /// Puts the folders of the copies below another folder (tests).
    void setSpoolParent(const QString &folder) { m_spoolParent = folder; }
    QString spoolParent() const { return m_spoolParent; }

    /// Runs a mail command for `document`; false (after telling the user why, where there is something
    /// to say) when nothing was handed to the mail program.
    bool sendMail(CTallixDoc *document, bool withHtml);
    /// Removes the folders of copies made more than a day before `now`; returns how many.
    int sweep(const QDateTime &now = QDateTime::currentDateTime());

    /// The files handed over by the last mail command (tests).
    QStringList lastAttachments() const { return m_lastAttachments; }
    MailHandOff &handOff() { return m_handOff; }

private:
    QString makeSpool();

    MailHandOff m_handOff;
    QString m_spoolParent;
    QStringList m_lastAttachments;
    QTimer *m_sweeper;
};

} // namespace tallix
