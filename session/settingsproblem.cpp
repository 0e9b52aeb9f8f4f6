// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "session/settingsproblem.h"

#include <QCoreApplication>

#include <cerrno>

namespace tallix {

namespace {

// Every sentence is translated in the context of the window's own texts; the log keeps the English.
class Words
{
public:
    explicit Words(bool english) : m_english(english) {}
    QString operator()(const char *text) const
    {
        return m_english ? QString::fromUtf8(text) : QCoreApplication::translate("Tallix", text);
    }

private:
    bool m_english;
};

// The system's reason as the end of a sentence ("Permission denied."): the common ones in the
// interface language, any other in the system's words.
QString reasonSentence(const Words &say, int code, QString words)
{
    switch (code) {
    case EACCES:
    case EPERM:
        return say(QT_TRANSLATE_NOOP("Tallix", "Permission denied."));
    case EISDIR:
        return say(QT_TRANSLATE_NOOP("Tallix", "It is a folder."));
    case ENOENT:
        return say(QT_TRANSLATE_NOOP("Tallix", "The file does not exist."));
    case EIO:
        return say(QT_TRANSLATE_NOOP("Tallix", "Input/output error."));
    case EROFS:
        return say(QT_TRANSLATE_NOOP("Tallix", "The file system is read-only."));
    case ENOSPC:
        return say(QT_TRANSLATE_NOOP("Tallix", "No space is left on the disk."));
    default:
        break;
    }
    words = words.trimmed();
    if (words.isEmpty()) {
        words = say(QT_TRANSLATE_NOOP("Tallix", "unknown error"));
    }
    if (!words.endsWith(u'.') && !words.endsWith(u'!') && !words.endsWith(u'?')) {
        words += u'.';
    }
    return words;
}

} // namespace

QString settingsProblemMessage(const SettingsProblem &p, bool english)
{
    const Words say(english);
    // The log keeps the system's own words for a reason; the user reads the common ones in the
    // interface language.
    auto reason = [&](int code, const QString &words) { return reasonSentence(say, english ? 0 : code, words); };
    QString lead;
    switch (p.kind) {
    case SettingsProblem::Kind::None:
        return {};
    case SettingsProblem::Kind::Unwritable:
        break;
    case SettingsProblem::Kind::Damaged:
        lead = say(QT_TRANSLATE_NOOP("Tallix", "The settings file %1 is damaged.")).arg(p.path);
        break;
    case SettingsProblem::Kind::Unreadable:
        lead = say(QT_TRANSLATE_NOOP("Tallix", "The settings file %1 cannot be read: %2"))
                   .arg(p.path, reason(p.readError, p.readReason));
        break;
    case SettingsProblem::Kind::DamagedLines:
        lead =
            say(QT_TRANSLATE_NOOP("Tallix", "The settings file %1 has lines that cannot be read; they were left out."))
                .arg(p.path);
        break;
    }
    if (p.asideFailed) {
        lead += u' ' + say(QT_TRANSLATE_NOOP("Tallix", "It could not be moved aside either: %1"))
                           .arg(reason(p.asideError, p.asideReason));
    }
    if (p.unwritable) {
        const QString unwritable =
            say(QT_TRANSLATE_NOOP("Tallix",
                                  "The settings file %1 cannot be written: changes to the settings are not kept."))
                .arg(p.path);
        lead = lead.isEmpty() ? unwritable : lead + u' ' + unwritable;
    }
    if (!p.lines.isEmpty()) {
        // Only the damaged lines are lost; they are named so that the user can mend them.
        constexpr qsizetype Shown = 10;
        QString lines;
        for (qsizetype i = 0; i < p.lines.size() && i < Shown; ++i) {
            lines += QStringLiteral("\n    ") +
                     say(QT_TRANSLATE_NOOP("Tallix", "line %1: %2")).arg(p.lines[i].number).arg(p.lines[i].text);
        }
        if (p.lines.size() > Shown) {
            lines += say(QT_TRANSLATE_NOOP("Tallix", "\n    and %1 more")).arg(p.lines.size() - Shown);
        }
        return say(QT_TRANSLATE_NOOP("Tallix", "%1%2\nEvery other setting was kept; the file as it was is kept as %3."))
            .arg(lead, lines, p.copy);
    }
    if (!p.copy.isEmpty()) {
        return say(QT_TRANSLATE_NOOP("Tallix",
                                     "%1 Tallix starts with its default settings; the old file was kept as %2."))
            .arg(lead, p.copy);
    }
    return lead;
}

} // namespace tallix
