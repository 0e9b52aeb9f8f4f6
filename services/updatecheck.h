// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <compare>
#include <optional>

class QNetworkAccessManager;

namespace tallix {

class SafeDownload;

/// A program version: major, minor and build.
struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
    auto operator<=>(const ProgramVersion &) const = default;
};

/// What an update check found: where the installer and the release notes are, or why the check
/// failed. All empty at the start of a check.
struct UpdateInfo {
    QString downloadUrl;
    QString releaseNotesUrl; // "xx" stands for the language code
    QString errorText;
    QString version; // the version offered, as the release description writes it
};

/// Reading the release description, a PAD file (an XML file of the Portable Application Description).
namespace Pad {
/// The largest release description read: 1 MiB.
constexpr qint64 MaxBytes = qint64{1} << 20;
/// A field's text: what stands between "<Name>" and the next closing tag, with the five XML entities
/// decoded and blanks around it removed; nothing when the opening tag or a closing tag is missing.
std::optional<QString> field(const QByteArray &pad, const char *name);
/// A version text "major.minor.build" (each a decimal number, separated by single characters, more
/// after the build ignored); nothing unless it has at least two dots and three numbers.
std::optional<ProgramVersion> parseVersion(const QString &text);
} // namespace Pad

/// Where updates come from and which addresses may be fetched.
namespace UpdateSource {
/// The environment variable that points the check at a local server ("http://127.0.0.1:8080"); it is
/// honoured only for a loopback address.
inline constexpr char OverrideVariable[] = "TALLIX_UPDATE_URL";
/// The release description of a major version: "https://" with the update host and the path
/// template ("%d" the major version), or the path at the loopback override.
QUrl descriptionUrl(const QString &host, const QString &pathTemplate, int major);
/// Only HTTPS to a named host, or plain HTTP to a loopback address (127.0.0.0/8 or ::1, as
/// numbers), may be fetched; nothing with a user name or password in it.
bool isAllowed(const QUrl &url);
/// The release notes address for an interface language (a primary language id): "xx" becomes "de"
/// for German and "en" for every other language.
QString releaseNotesUrl(const QString &url, int language);
} // namespace UpdateSource

/// One update check: downloads the release description and compares its version with the program's.
/// The network work runs outside the window's thread; finished() arrives on it.
class UpdateCheck : public QObject
{
    Q_OBJECT
public:
    /// A check for a program of version `own` against the release description at `description`.
    UpdateCheck(const QUrl &description, ProgramVersion own, QObject *parent = nullptr);
    ~UpdateCheck() override;

    /// Starts the check (once).
    void start();
    /// The result; errorText is empty when the check itself worked (whether or not there is an update).
    const UpdateInfo &info() const { return m_info; }
    bool isNewer() const { return m_newer; }
    bool isFinished() const { return m_finished; }
    /// Judges a release description as the check does: true when it offers a newer version; `info`
    /// receives the addresses or the error text.
    static bool evaluate(const QByteArray &pad, ProgramVersion own, UpdateInfo &info);

signals:
    /// The check is done; newer when an update is offered.
    void finished(bool newer);

private:
    void done(bool newer);

    QUrl m_description;
    ProgramVersion m_own;
    QNetworkAccessManager *m_network; // owned as a child
    QPointer<SafeDownload> m_download;
    UpdateInfo m_info;
    bool m_newer = false;
    bool m_finished = false;
};

} // namespace tallix
