// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "view/headerfooter.h"

#include <QFileInfo>
#include <QPainter>
#include <QRect>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace tallix {

namespace {

QString logonName()
{
    // The account's name as the system knows it; the environment only when the account has no entry
    // (a container started with a bare user id).
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_name && entry->pw_name[0]) {
        return QString::fromLocal8Bit(entry->pw_name);
    }
    for (const char *name : {"USER", "LOGNAME"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return QString::number(::getuid());
}

} // namespace

PrintFacts PrintFacts::current()
{
    // The time is taken once, so every page of one print run shows the same date and time.
    return {QDateTime::currentDateTime(), logonName(), QSysInfo::machineHostName(), QLocale::system()};
}

void HeaderFooterFormatter::setTemplate(const QString &text, const PrintFacts &facts)
{
    // Each call starts from empty parts, and text before any switch goes into the left part.
    m_parts = Parts{};
    m_facts = facts;
    QString *current = &m_parts.left;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A trailing ampersand, or one followed by any other character, is kept as it stands for
        // expandPart to deal with.
        if (c == u'&' && i + 1 < text.size()) {
            const QChar k = text[i + 1];
            if (k == u'l' || k == u'c' || k == u'r') {
                // Returning to a part appends to what it already holds: "&lA&cB&lC" gives left
                // "AC" and centre "B".
                current = k == u'l' ? &m_parts.left : k == u'c' ? &m_parts.centre : &m_parts.right;
                ++i;
                continue;
            }
            if (k == u'&') {
                // An escaped ampersand stays a pair until the page is drawn, so that "&&c" means the
                // text "&c" and not a switch to the centre.
                *current += QStringLiteral("&&");
                ++i;
                continue;
            }
        }
        *current += c;
    }
}

QString HeaderFooterFormatter::expandPart(const QString &part, int page, int count, const QString &documentName) const
{
    QString out;
    out.reserve(part.size() + 32);
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar c = part[i];
        // A lone ampersand at the very end is printed as it is.
        if (c != u'&' || i + 1 >= part.size()) {
            out += c;
            continue;
        }
        const QChar k = part[i + 1];
        QString value;
        switch (k.unicode()) {
        case u'd':
            value = m_facts.locale.toString(m_facts.taken.date(), QLocale::ShortFormat);
            break;
        case u't':
            value = m_facts.locale.toString(m_facts.taken.time(), QLocale::ShortFormat);
            break;
        case u'p':
            value = QString::number(page);
            break;
        case u'n':
            // A count of 0 or less shows "?", so "&p / &n" reads "3 / ?".
            value = count > 0 ? QString::number(count) : QStringLiteral("?");
            break;
        case u'f':
            // Only the last path component is kept: "docs/budget.tlx" becomes "budget.tlx".
            value = QFileInfo(documentName).fileName();
            break;
        case u'g':
            value = documentName;
            break;
        case u'u':
            value = m_facts.user;
            break;
        case u'h':
            value = m_facts.host;
            break;
        case u'&':
            // The "&&" pair that setTemplate keeps becomes a single ampersand here.
            value = QStringLiteral("&");
            break;
        default:
            // The index is not advanced here, so the following character is read normally: "&x"
            // prints "&x".
            out += c; // an ampersand that starts no placeholder is printed as written
            continue;
        }
        out += value;
        // Skips the placeholder letter that was just filled in.
        ++i;
    }
    return out;
}

HeaderFooterFormatter::Parts HeaderFooterFormatter::expand(int page, int count, const QString &documentName) const
{
    return {expandPart(m_parts.left, page, count, documentName), expandPart(m_parts.centre, page, count, documentName),
            expandPart(m_parts.right, page, count, documentName)};
}

void HeaderFooterFormatter::drawHeaderFooter(QPainter &painter, const QRect &rect, int page, int count,
                                             const QString &documentName) const
{
    const Parts parts = expand(page, count, documentName);
    const int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    // All three parts are drawn into the whole rectangle; only the alignment tells them apart.
    painter.drawText(rect, flags | Qt::AlignLeft, parts.left);
    painter.drawText(rect, flags | Qt::AlignHCenter, parts.centre);
    painter.drawText(rect, flags | Qt::AlignRight, parts.right);
}

} // namespace tallix
