// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

class QPainter;
class QRect;

namespace tallix {

/// What a header or footer may name besides the page: the moment the print run began, the user's logon
/// name, the computer's name and the locale that writes date and time.
struct PrintFacts {
    QDateTime taken;
    QString user;
    QString host;
    QLocale locale;

    /// Now, the logged-on user, this computer and the user's locale.
    static PrintFacts current();
};

/// The header or the footer of printed pages: a template cut into a left, a centre and a right part
/// ("&l", "&c", "&r" switch between them), whose placeholders are filled for each page.
class HeaderFooterFormatter
{
public:
    /// The three parts of one line.
    struct Parts {
        QString left;
        QString centre;
        QString right;
        friend bool operator==(const Parts &, const Parts &) = default;
    };

    /// Cuts the template into its parts and keeps the facts (date and time are those of this moment).
    void setTemplate(const QString &text, const PrintFacts &facts);
    /// The parts as cut, placeholders still in them.
    const Parts &parts() const { return m_parts; }

    /// The parts with "&d", "&t", "&p", "&n", "&f", "&g", "&u", "&h" and "&&" filled in for page `page`
    /// of `count` (a count below 1 is not known yet and shows as "?"). documentName is the document's
    /// path, or its title when it has no file of its own. Any other "&" stays as written.
    Parts expand(int page, int count, const QString &documentName) const;
    /// One part filled in, as expand does.
    QString expandPart(const QString &part, int page, int count, const QString &documentName) const;

    /// Draws the filled-in parts into `rect` with the painter's font and pen: the left part left-aligned,
    /// the centre part centred and the right part right-aligned, on one line.
    void drawHeaderFooter(QPainter &painter, const QRect &rect, int page, int count, const QString &documentName) const;

private:
    Parts m_parts;
    PrintFacts m_facts;
};

} // namespace tallix
