// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/updatecheck.h"

#include "resources/strings.h"
#include "session/log.h"
#include "services/safedownload.h"

#include <QHostAddress>
#include <QNetworkAccessManager>

namespace tallix {

namespace Pad {

namespace {

// Only the five named XML entities are replaced; a numeric reference such as "&#38;" stays as
// written. For example, "a &lt;b&gt;" becomes "a <b>".
QString decodeEntities(QString text)
{
    static const std::pair<QLatin1StringView, QChar> entities[] = {
        {QLatin1StringView("&lt;"), u'<'},    {QLatin1StringView("&gt;"), u'>'},  {QLatin1StringView("&quot;"), u'"'},
        {QLatin1StringView("&apos;"), u'\''}, {QLatin1StringView("&amp;"), u'&'}, // last: "&amp;lt;" stays "&lt;"
    };
    for (const auto &[entity, character] : entities) {
        text.replace(entity, QString(character));
    }
    return text;
}

} // namespace

// For example, "<Program_Version> 1.2.3 </Program_Version>" gives "1.2.3". Only the first opening
// tag counts, and any "</" ends the text, so for A, "<A><B>x</B></A>" gives "<B>x".
std::optional<QString> field(const QByteArray &pad, const char *name)
{
    const QByteArray open = QByteArray("<") + name + '>';
    const qsizetype start = pad.indexOf(open);
    if (start < 0) {
        return std::nullopt;
    }
    const qsizetype from = start + open.size();
    const qsizetype close = pad.indexOf("</", from);
    // A "</" with no '>' after it anywhere in the description makes the field count as missing.
    if (close < 0 || pad.indexOf('>', close) < 0) {
        return std::nullopt;
    }
    return decodeEntities(QString::fromUtf8(pad.mid(from, close - from))).trimmed();
}

std::optional<ProgramVersion> parseVersion(const QString &text)
{
    if (text.count(u'.') < 2) {
        return std::nullopt;
    }
    // The read position is shared by the three calls of number(). Each call leaves it on the first
    // character that is not a digit.
    qsizetype at = 0;
    // A decimal number of at most nine digits (no version needs more, and it cannot overflow).
    auto number = [&]() -> std::optional<int> {
        int value = 0;
        int digits = 0;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
            // A tenth digit fails the whole parse rather than clamping; nine digits reach at most
            // 999999999, below the int maximum.
            if (++digits > 9) {
                return std::nullopt;
            }
            value = value * 10 + (text[at].unicode() - u'0');
            ++at;
        }
        // An empty part, as in "1..3", yields nothing.
        return digits > 0 ? std::optional<int>(value) : std::nullopt;
    };
    ProgramVersion version;
    const auto major = number();
    if (!major || at >= text.size()) {
        return std::nullopt;
    }
    // The skipped character is not checked to be a dot.
    ++at; // one separating character
    const auto minor = number();
    if (!minor || at >= text.size()) {
        return std::nullopt;
    }
    ++at;
    const auto build = number();
    if (!build) {
        return std::nullopt;
    }
    // For example, "2.10.345 beta" reads 2, skips '.', reads 10, skips '.', reads 345 and ignores
    // the rest.
    version.major = *major;
    version.minor = *minor;
    version.build = *build;
    return version;
}

} // namespace Pad

namespace UpdateSource {

namespace {

bool isLoopback(const QString &host)
{
    // Only numeric addresses parse; "localhost" gives a null address and so is not counted as
    // loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Characters that have no place in an address written in a release description (markup, quotes,
// blanks).
bool hasStrayCharacters(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() <= u' ' || c.unicode() == 0x7F || QStringView(u"<>\"'\\{}|^`").contains(c)) {
            return true;
        }
    }
    return false;
}

} // namespace

QUrl descriptionUrl(const QString &host, const QString &pathTemplate, int major)
{
    // The template is filled before a base is chosen, so the override server gets the same path as
    // the real host.
    const QString path = substitute(pathTemplate, {QString::number(major)});
    const QByteArray override = qgetenv(OverrideVariable);
    if (!override.isEmpty()) {
        // StrictMode rejects a malformed override instead of repairing it. The override keeps its
        // scheme, host and port; only its path is replaced.
        QUrl base(QString::fromUtf8(override), QUrl::StrictMode);
        if (base.isValid() && (base.scheme() == u"http" || base.scheme() == u"https") && isLoopback(base.host())) {
            base.setPath(path);
            return base;
        }
        // An override that fails any test is logged, and the check falls back to the real host
        // instead of stopping.
        TALLIX_LOG("UpdateSource::descriptionUrl",
                   QStringLiteral("Ignoring %1: only a loopback address may replace the update host")
                       .arg(QString::fromLatin1(OverrideVariable)));
    }
    return QUrl(QStringLiteral("https://") + host + path, QUrl::StrictMode);
}

bool isAllowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        hasStrayCharacters(url.toString(QUrl::FullyEncoded))) {
        return false;
    }
    if (url.scheme() == u"https") {
        return true;
    }
    // Every other scheme is refused, and so is plain http to a host that is not loopback.
    return url.scheme() == u"http" && isLoopback(url.host());
}

QString releaseNotesUrl(const QString &url, int language)
{
    QString result = url;
    // Only the last "xx" is replaced: with language 7, "n-xx/xx.html" becomes "n-xx/de.html".
    // Without any "xx", the address is returned unchanged.
    const qsizetype at = result.lastIndexOf(QLatin1StringView("xx"));
    if (at >= 0) {
        result.replace(at, 2, language == 7 ? QStringLiteral("de") : QStringLiteral("en"));
    }
    return result;
}

} // namespace UpdateSource

namespace {

// An address from the release description that may be fetched; empty otherwise.
QString allowedAddress(const std::optional<QString> &text)
{
    // The raw text is checked before parsing, so characters that parsing or encoding would alter
    // are still seen.
    if (!text || text->isEmpty() || UpdateSource::hasStrayCharacters(*text)) {
        return {};
    }
    const QUrl url(*text, QUrl::StrictMode);
    // The text is returned as the description writes it, not as QUrl would re-encode it.
    return UpdateSource::isAllowed(url) ? *text : QString();
}

} // namespace

UpdateCheck::UpdateCheck(const QUrl &description, ProgramVersion own, QObject *parent)
    : QObject(parent), m_description(description), m_own(own), m_network(new QNetworkAccessManager(this))
{}

UpdateCheck::~UpdateCheck() = default;

bool UpdateCheck::evaluate(const QByteArray &pad, ProgramVersion own, UpdateInfo &info)
{
    // Resetting first means a failing description never leaves fields from an earlier evaluation
    // behind.
    info = {};
    const std::optional<QString> versionText = Pad::field(pad, "Program_Version");
    if (!versionText) {
        // Without the field the description is damaged; the next check tries again.
        info.errorText = resourceString(1145);
        return false;
    }
    // A version that is not major, minor and build ("7") names no release newer than this one.
    const std::optional<ProgramVersion> version = Pad::parseVersion(*versionText);
    // The defaulted <=> compares major, then minor, then build: against 2.5.10, 2.6.0 is newer and
    // 2.5.9 is not. An older or equal version is no error, so errorText stays empty.
    if (!version || !(*version > own)) {
        return false;
    }
    info.version = *versionText;
    info.downloadUrl = allowedAddress(Pad::field(pad, "Primary_Download_URL"));
    if (info.downloadUrl.isEmpty()) {
        // Without an address that isAllowed accepts, the version text is cleared, so nothing
        // appears to be offered.
        info.version.clear();
        info.errorText = resourceString(1145);
        return false;
    }
    // Release notes are welcome but not needed: without them the dialog shows none.
    info.releaseNotesUrl = allowedAddress(Pad::field(pad, "Additional_Download_URL_2"));
    return true;
}

void UpdateCheck::start()
{
    // m_download is set while its download lives, and m_finished is set after done, so a second
    // start does nothing and a finished check never reruns.
    if (m_download || m_finished) {
        return;
    }
    m_info = {};
    m_download = new SafeDownload(m_network, this);
    connect(m_download, &SafeDownload::finished, this, [this](bool ok) {
        if (!ok) {
            // A network failure is worded with the download's own error text; success hands the
            // downloaded bytes to evaluate.
            m_info.errorText = substitute(resourceString(1030), {m_download->errorText()});
            done(false);
            return;
        }
        done(evaluate(m_download->data(), m_own, m_info));
    });
    m_download->start(m_description, Pad::MaxBytes);
}

void UpdateCheck::done(bool newer)
{
    // The result is stored before the signal, so a slot can read isNewer, isFinished and info at
    // once.
    m_newer = newer;
    m_finished = true;
    TALLIX_LOG("UpdateCheck::checkForUpdate",
               QStringLiteral("newer=%1 error=\"%2\"").arg(newer ? 1 : 0).arg(m_info.errorText));
    emit finished(newer);
}

} // namespace tallix
