// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/mailsender.h"

#include "document/htmlexport.h"
#include "platform/paths.h"
#include "platform/textconvert.h"
#include "resources/texts.h"
#include "session/config.h"
#include "session/log.h"
#include "session/msgbox.h"
#include "session/tallixdoc.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

namespace tallix {

namespace {

// The wait cursor for the whole command, whichever way it ends.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

Rgb rgb(Colorref c)
{
    return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
            static_cast<std::uint8_t>((c >> 16) & 0xFF)};
}

HtmlColours coloursOfSettings()
{
    const ConfigValues &c = config();
    return {rgb(c.textColorText), rgb(c.textColorNegativeNumber), rgb(c.textColorComment), rgb(c.textColorVariable)};
}

} // namespace

CMailSender::CMailSender(QObject *parent)
    : QObject(parent), m_spoolParent(Paths::temporaryFolder()), m_sweeper(new QTimer(this))
{
    connect(&m_handOff, &MailHandOff::finished, this, [](MailHandOff::Result result) {
        TALLIX_LOG("CTallixDoc::sendMail", QStringLiteral("xdg-email ended: %1").arg(static_cast<int>(result)));
        if (result != MailHandOff::Result::Handed) {
            CMsgBox::show(MailHandOff::message(result), CMsgBox::Icon::Error);
        }
    });
    m_sweeper->setInterval(60 * 60 * 1000);
    connect(m_sweeper, &QTimer::timeout, this, [this] { sweep(); });
    m_sweeper->start();
    // Left from earlier runs.
    QTimer::singleShot(0, this, [this] { sweep(); });
}

CMailSender::~CMailSender() = default;

QString CMailSender::makeSpool()
{
    // Only below a folder named in full: never one made where the program happened to start.
    if (m_spoolParent.isEmpty() || !QDir::isAbsolutePath(m_spoolParent) || !QDir().mkpath(m_spoolParent)) {
        return {};
    }
    // A fresh folder with an unpredictable name that only this user may enter.
    QTemporaryDir spool(QDir(m_spoolParent).filePath(SpoolPrefix + QStringLiteral("XXXXXX")));
    if (!spool.isValid()) {
        return {};
    }
    spool.setAutoRemove(false);
    return spool.path();
}

int CMailSender::sweep(const QDateTime &now)
{
    const QDir parent(m_spoolParent);
    int removed = 0;
    const QFileInfoList entries =
        parent.entryInfoList({SpoolPrefix + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        // Only folders of this user that are no links: a shared temporary folder holds other people's.
        if (entry.isSymLink() || entry.ownerId() != ::getuid()) {
            continue;
        }
        if (entry.lastModified().secsTo(now) < KeepSeconds) {
            continue;
        }
        if (QDir(entry.absoluteFilePath()).removeRecursively()) {
            ++removed;
        }
    }
    return removed;
}

bool CMailSender::sendMail(CTallixDoc *document, bool withHtml)
{
    if (!document) {
        return false;
    }
    const WaitCursor wait;
    if (MailHandOff::tool().isEmpty()) {
        CMsgBox::show(MailHandOff::message(MailHandOff::Result::ToolMissing), CMsgBox::Icon::Error);
        return false;
    }
    sweep();
    QString spool;
    auto ensureSpool = [&] {
        if (spool.isEmpty()) {
            spool = makeSpool();
            if (spool.isEmpty()) {
                CMsgBox::show(Texts::tr("Tallix could not make a private folder for the mail in %1. Check "
                                        "that the folder exists and that you may write to it.")
                                  .arg(QDir::toNativeSeparators(m_spoolParent)),
                              CMsgBox::Icon::Error);
            }
        }
        return !spool.isEmpty();
    };

    QStringList files;
    TapeCalculator &tape = document->tape();
    if (document->isTutorial() || document->pathName().isEmpty()) {
        // A document without a file of its own is attached as a copy under its title.
        if (!ensureSpool()) {
            return false;
        }
        QString name = document->title();
        if (QFileInfo(name).suffix().isEmpty()) {
            name += QStringLiteral(".tlx");
        }
        const QString copy = QDir(spool).filePath(name);
        if (!tape.file().write(std::u16string_view{}, toFilePath(copy))) {
            CMsgBox::show(Texts::tr("Unable to open file: %1").arg(QDir::toNativeSeparators(copy)),
                          CMsgBox::Icon::Error);
            return false;
        }
        files << copy;
    } else {
        // Mailing saves the document. A tape whose file was never written (a new one, unchanged) is
        // written now, as it is, so that the mail carries it.
        const QString path = document->pathName();
        const bool unwritten = !QFileInfo(path).isFile() && !document->isModified();
        if (unwritten) {
            document->setModifiedFlag(true);
        }
        // Saving reports its own failure; an older copy of the file is still mailed then.
        const bool saved = document->saveDocument(path, true);
        if (unwritten && !saved) {
            document->setModifiedFlag(false);
        }
        if (!QFileInfo(document->pathName()).isFile()) {
            if (saved) {
                CMsgBox::show(Texts::tr("Unable to open file: %1").arg(QDir::toNativeSeparators(document->pathName())),
                              CMsgBox::Icon::Error);
            }
            return false;
        }
        files << document->pathName();
    }

    if (withHtml) {
        if (!ensureSpool()) {
            return false;
        }
        const QString name = document->isScratchpad() ? QStringLiteral("Scratchpad.html")
                                                      : QFileInfo(files.first()).fileName() + QStringLiteral(".html");
        const QString html = QDir(spool).filePath(name);
        std::string error;
        if (!exportHtml(tape, toFilePath(html), coloursOfSettings(), error)) {
            CMsgBox::show(Texts::tr("Unable to open file: %1").arg(QDir::toNativeSeparators(html)),
                          CMsgBox::Icon::Error);
            return false;
        }
        files << html;
    }

    if (!m_handOff.send(files)) {
        CMsgBox::show(MailHandOff::message(MailHandOff::Result::ToolMissing), CMsgBox::Icon::Error);
        return false;
    }
    m_lastAttachments = files;
    TALLIX_LOG("CTallixDoc::sendMail", QStringLiteral("Handed %1 to xdg-email").arg(files.join(QStringLiteral(", "))));
    return true;
}

} // namespace tallix
