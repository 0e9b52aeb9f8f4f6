// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/settingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallix {

namespace {

// The file looks like an exported registry file, so that its values and their types can be read and
// edited by hand: "name"=dword:0000000a, "name"=qword:..., "name"="text".
constexpr char FileHeader[] = "Windows Registry Editor Version 5.00";

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20) {
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
    }
    return out;
}

// Reads a quoted string starting at text[pos] == '"'; pos ends after the closing quote.
bool readQuoted(const QString &text, qsizetype &pos, QString &out)
{
    if (pos >= text.size() || text[pos] != u'"') {
        return false;
    }
    ++pos;
    out.clear();
    while (pos < text.size()) {
        const QChar c = text[pos++];
        if (c == u'"') {
            return true;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash as the last character has nothing left to escape.
        if (pos >= text.size()) {
            return false;
        }
        const QChar e = text[pos++];
        switch (e.unicode()) {
        case u'\\':
        case u'"':
            out += e;
            break;
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        case u't':
            out += u'\t';
            break;
        case u'u': {
            if (pos + 4 > text.size()) {
                return false;
            }
            bool ok = false;
            const uint code = text.mid(pos, 4).toUInt(&ok, 16);
            if (!ok) {
                return false;
            }
            out += QChar(static_cast<char16_t>(code));
            pos += 4;
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

// QSettings separates groups with '/'; registry key paths use '\'.
QString groupOf(const QString &key)
{
    // E.g. the key "View\Grid" is the group "View/Grid", and keyOf turns it back.
    QString group = key;
    group.replace(u'\\', u'/');
    return group;
}

QString keyOf(const QString &group)
{
    QString key = group;
    key.replace(u'/', u'\\');
    return key;
}

// Reads the text of a settings file into `map`. A line that cannot be read (a broken number, an
// unterminated string, a value outside any key) is skipped and named in `damaged` ("line N: text");
// every other value is kept. False when the text is no settings file at all (no header line).
bool scanStore(const QString &content, QSettings::SettingsMap &map, QList<SettingsProblem::Line> *damaged)
{
    // Lines are numbered across the whole text, blank and comment lines included, so a reported
    // number matches the line in the file.
    const QStringList lines = content.split(u'\n');
    bool headerSeen = false;
    QString group;
    qsizetype number = 0;
    auto skip = [&](const QString &line) {
        if (damaged) {
            damaged->append({number, line.left(120)});
        }
    };
    for (QString line : lines) {
        ++number;
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        const QString trimmed = line.trimmed();
        // Lines starting with ';' are comments, even before the header.
        if (trimmed.isEmpty() || trimmed.startsWith(u';')) {
            continue;
        }
        if (!headerSeen) {
            // The first line that is neither blank nor a comment must be the header, or the text
            // is no store at all.
            if (trimmed != QLatin1String(FileHeader)) {
                return false;
            }
            headerSeen = true;
            continue;
        }
        if (trimmed.startsWith(u'[')) {
            // The values below a key that cannot be read belong nowhere: they are skipped with it.
            group =
                trimmed.endsWith(u']') && trimmed.size() >= 3 ? groupOf(trimmed.mid(1, trimmed.size() - 2)) : QString();
            // "[]" or a line lacking its closing bracket clears the group, so every value up to
            // the next readable key is skipped too.
            if (group.isEmpty()) {
                skip(trimmed);
            }
            continue;
        }
        qsizetype pos = 0;
        QString name;
        // A name holding '/' or '\' would split into further groups, so it is refused; so is any
        // value before the first key.
        if (group.isEmpty() || !readQuoted(trimmed, pos, name) || name.isEmpty() || name.contains(u'/') ||
            name.contains(u'\\') || pos >= trimmed.size() || trimmed[pos] != u'=') {
            skip(trimmed);
            continue;
        }
        ++pos;
        const QString rest = trimmed.mid(pos);
        QVariant value;
        bool ok = false;
        if (rest.startsWith(QLatin1String("dword:"))) {
            const QString digits = rest.mid(6);
            const qulonglong v = digits.toULongLong(&ok, 16);
            // toULongLong alone would accept up to 16 digits; the length test keeps a dword to 32
            // bits, so "dword:100000000" is skipped rather than cut short. Empty digits fail the
            // conversion.
            ok = ok && digits.size() <= 8;
            value = QVariant::fromValue(static_cast<quint32>(v));
        } else if (rest.startsWith(QLatin1String("qword:"))) {
            const QString digits = rest.mid(6);
            const qulonglong v = digits.toULongLong(&ok, 16);
            ok = ok && digits.size() <= 16;
            value = QVariant::fromValue(static_cast<quint64>(v));
        } else {
            QString text;
            qsizetype p = 0;
            // The quoted text must end the line; anything after the closing quote makes the line
            // damaged.
            ok = readQuoted(rest, p, text) && p == rest.size();
            value = QVariant(text);
        }
        if (!ok) {
            skip(trimmed);
            continue;
        }
        // A later line with the same key and name replaces an earlier one.
        map.insert(group + u'/' + name, value);
    }
    // Text without a header counts as a store only when it is blank, so an empty file reads as
    // empty settings while one holding only comments does not.
    return headerSeen || content.trimmed().isEmpty();
}

bool readStore(QIODevice &device, QSettings::SettingsMap &map)
{
    // QSettings gets no list of damaged lines; the constructor scans the file itself to report
    // them.
    return scanStore(QString::fromUtf8(device.readAll()), map, nullptr);
}

bool writeStore(QIODevice &device, const QSettings::SettingsMap &map)
{
    // Lines are gathered per key so each key is written once; QMap sorts the keys and, as the
    // settings map is a QMap too, the names within each key.
    QMap<QString, QStringList> byKey;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().lastIndexOf(u'/');
        // slash is -1 when there is no group and 0 for an empty one, as in "/name".
        if (slash <= 0) {
            continue; // a value outside any key cannot be written in this form
        }
        const QString group = it.key().left(slash);
        const QString name = it.key().mid(slash + 1);
        QString line = u'"' + escaped(name) + QStringLiteral("\"=");
        const QVariant &v = it.value();
        // Only UInt and ULongLong keep a number type; any other value is written as its text and
        // reads back as a string, e.g. an int 5 returns as "5".
        switch (v.typeId()) {
        case QMetaType::UInt:
            // Padded to eight hex digits: 10 becomes dword:0000000a.
            line += QStringLiteral("dword:%1").arg(v.toUInt(), 8, 16, QLatin1Char('0'));
            break;
        case QMetaType::ULongLong:
            line += QStringLiteral("qword:%1").arg(v.toULongLong(), 16, 16, QLatin1Char('0'));
            break;
        default:
            line += u'"' + escaped(v.toString()) + u'"';
        }
        byKey[keyOf(group)].append(line);
    }
    QByteArray out = QByteArray(FileHeader) + "\n";
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        out += "\n[" + it.key().toUtf8() + "]\n";
        for (const QString &line : it.value()) {
            out += line.toUtf8() + '\n';
        }
    }
    // A short write reports failure to QSettings.
    return device.write(out) == out.size();
}

QSettings::Format storeFormat()
{
    // The format is registered on the first call only, and every store shares it.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("reg"), readStore, writeStore);
    return format;
}

// The system's reason, as the end of a sentence of a message ("Permission denied.").
QString sentenceEnd(QString reason)
{
    // E.g. "Permission denied" becomes "Permission denied.", and an empty reason becomes "unknown
    // error.".
    reason = reason.trimmed();
    if (reason.isEmpty()) {
        reason = QStringLiteral("unknown error");
    }
    if (!reason.endsWith(u'.') && !reason.endsWith(u'!') && !reason.endsWith(u'?')) {
        reason += u'.';
    }
    return reason;
}

// A file that cannot be read as settings is kept under a new name beside the old one: moved, or with
// `copy` copied (its readable values stay in use). A failure leaves the system's words in `error` and
// its error number (0 when unknown) in `code`.
QString moveAside(const QString &path, QString &error, int &code, bool copy = false)
{
    code = 0;
    // The stamp has one-second resolution; another move within the same second gets "-2", then
    // "-3", and so on.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = path + QStringLiteral(".damaged-") + stamp + u'-' + QString::number(n);
    }
    if (!copy) {
        // The new name is in the same folder: a plain rename, whose error number says why it failed.
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
            // errno is read at once, before any other call can change it.
            code = errno;
            error = qt_error_string(code);
            return {};
        }
        return target;
    }
    QFile file(path);
    // A failed copy leaves QFile's words in error and code at 0.
    if (!file.copy(target)) {
        error = file.errorString();
        return {};
    }
    return target;
}

// Why a file cannot be opened for reading, as the system's error number (0 when it opens after all).
int openError(const QString &path)
{
    // QFile gives only a text; opening the file again recovers the error number.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    struct stat info {
    };
    // A folder opens read-only without error, so fstat tells it apart and it is reported as
    // EISDIR.
    const bool folder = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    ::close(fd);
    return folder ? EISDIR : 0;
}

// The problem in the words the log has always recorded.
QString englishText(const SettingsProblem &p)
{
    QString text;
    switch (p.kind) {
    case SettingsProblem::Kind::None:
    // Unwritable has no sentence of its own here; the unwritable flag below supplies it.
    case SettingsProblem::Kind::Unwritable:
        break;
    case SettingsProblem::Kind::Damaged:
        text = QStringLiteral("The settings file %1 is damaged.").arg(p.path);
        break;
    case SettingsProblem::Kind::Unreadable:
        text = QStringLiteral("The settings file %1 cannot be read: %2").arg(p.path, sentenceEnd(p.readReason));
        break;
    case SettingsProblem::Kind::DamagedLines:
        text = QStringLiteral("The settings file %1 has lines that cannot be read; they were left out.").arg(p.path);
        break;
    }
    // This can follow only a Damaged or Unreadable text, as only those move the file.
    if (p.asideFailed) {
        text += QStringLiteral(" It could not be moved aside either: %1").arg(sentenceEnd(p.asideReason));
    }
    if (p.unwritable) {
        const QString unwritable =
            QStringLiteral("The settings file %1 cannot be written: changes to the settings are not kept.").arg(p.path);
        // E.g. a damaged file in a read-only folder gives the damaged sentence, then the failed
        // move, then the unwritable one.
        text = text.isEmpty() ? unwritable : text + u' ' + unwritable;
    }
    return text;
}

// Whether this user may write the settings file (or create it in its folder).
bool writable(const QString &folder, const QString &file)
{
    const QFileInfo info(file);
    // An existing file needs write access to itself and to its folder; a missing one needs only a
    // folder it can be created in.
    if (info.exists()) {
        return ::access(QFile::encodeName(file).constData(), W_OK) == 0 &&
               ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
    }
    return QFileInfo(folder).isDir() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

} // namespace

SettingsStore::SettingsStore(const QString &folder)
{
    // A failure here is not reported directly; writable below then finds the folder missing.
    QDir().mkpath(folder);
    m_path = QDir(folder).filePath(QStringLiteral("settings.reg"));
    m_problem.path = m_path;
    QFile file(m_path);
    if (file.exists()) {
        QSettings::SettingsMap probe;
        bool readable = file.open(QIODevice::ReadOnly);
        // The probe map is thrown away and only the damaged lines are kept; QSettings reads the
        // file again later.
        if (readable && !scanStore(QString::fromUtf8(file.readAll()), probe, &m_problem.lines)) {
            m_problem.kind = SettingsProblem::Kind::Damaged;
            readable = false;
            // A file that is no store at all keeps no line list, as its lines are not reported one
            // by one.
            m_problem.lines.clear();
        } else if (!readable) {
            m_problem.kind = SettingsProblem::Kind::Unreadable;
            m_problem.readReason = file.errorString();
            m_problem.readError = openError(m_path);
        }
        file.close();
        if (!readable) {
            // The unreadable or damaged file is renamed away, so QSettings below starts from empty
            // settings at the same path.
            m_problem.copy = moveAside(m_path, m_problem.asideReason, m_problem.asideError);
            m_problem.asideFailed = m_problem.copy.isEmpty();
        } else if (!m_problem.lines.isEmpty()) {
            // Every value that reads is kept; the file as it was stays beside it for the lines that did not.
            m_problem.kind = SettingsProblem::Kind::DamagedLines;
            QString ignored;
            int code = 0;
            // The original stays in place and its readable values are used; once QSettings
            // rewrites it the bad lines are gone, surviving only in this copy. A failed copy is
            // not reported.
            m_problem.copy = moveAside(m_path, ignored, code, true);
        }
    }
    for (const SettingsProblem::Line &line : std::as_const(m_problem.lines)) {
        m_damagedLines.append(QStringLiteral("line %1: %2").arg(line.number).arg(line.text));
    }
    m_damagedCopy = m_problem.copy;
    // Checked after any move, so a file renamed away is judged by whether its folder allows
    // creating it anew.
    if (!writable(folder, m_path)) {
        m_writable = false;
        m_problem.unwritable = true;
        if (m_problem.kind == SettingsProblem::Kind::None) {
            m_problem.kind = SettingsProblem::Kind::Unwritable;
        }
    }
    m_lastError = englishText(m_problem);
    m_settings = std::make_unique<QSettings>(m_path, storeFormat());
    m_settings->setFallbacksEnabled(false);
}

SettingsStore::~SettingsStore()
{
    // Unsaved changes are written on destruction; a failure there is only recorded in the store's
    // state.
    sync();
}

QString SettingsStore::configurationFolder()
{
    const QByteArray redirected = qgetenv("TALLIX_CONFIG_DIR");
    if (!redirected.isEmpty()) {
        // The variable is decoded in the local 8-bit encoding and used as given, even when
        // relative.
        return QString::fromLocal8Bit(redirected);
    }
    // Otherwise a fixed folder name inside the generic configuration location.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("velmonte Software GmbH"));
}

QString SettingsStore::fullName(const QString &key, const QString &name) const
{
    // E.g. key "View\Grid" and name "Size" give "View/Grid/Size".
    return groupOf(key) + u'/' + name;
}

bool SettingsStore::keyExists(const QString &key) const
{
    m_settings->beginGroup(groupOf(key));
    // allKeys includes nested groups, so a key holding only subkeys with values also exists; a key
    // without any value does not.
    const bool exists = !m_settings->allKeys().isEmpty();
    m_settings->endGroup();
    return exists;
}

std::optional<std::uint32_t> SettingsStore::dword(const QString &key, const QString &name) const
{
    const QVariant v = m_settings->value(fullName(key, name));
    // A value read from the file is UInt only when it came from a dword line, so the string "10"
    // gives nullopt.
    if (v.typeId() != QMetaType::UInt) {
        return std::nullopt;
    }
    return v.toUInt();
}

std::optional<std::uint64_t> SettingsStore::qword(const QString &key, const QString &name) const
{
    const QVariant v = m_settings->value(fullName(key, name));
    if (v.typeId() != QMetaType::ULongLong) {
        return std::nullopt;
    }
    return v.toULongLong();
}

std::optional<QString> SettingsStore::string(const QString &key, const QString &name, qsizetype maxLength) const
{
    const QVariant v = m_settings->value(fullName(key, name));
    // A string longer than maxLength counts as absent rather than being shortened.
    if (v.typeId() != QMetaType::QString || v.toString().size() > maxLength) {
        return std::nullopt;
    }
    return v.toString();
}

QStringList SettingsStore::valueNames(const QString &key) const
{
    m_settings->beginGroup(groupOf(key));
    // childKeys lists only the values directly in the key, not those of its subkeys.
    const QStringList names = m_settings->childKeys();
    m_settings->endGroup();
    return names;
}

void SettingsStore::setDword(const QString &key, const QString &name, std::uint32_t value)
{
    // Stored as quint32 so that the UInt check in dword and the dword form in writeStore both
    // apply.
    m_settings->setValue(fullName(key, name), QVariant::fromValue(static_cast<quint32>(value)));
}

void SettingsStore::setQword(const QString &key, const QString &name, std::uint64_t value)
{
    m_settings->setValue(fullName(key, name), QVariant::fromValue(static_cast<quint64>(value)));
}

void SettingsStore::setString(const QString &key, const QString &name, const QString &value)
{
    m_settings->setValue(fullName(key, name), QVariant(value));
}

void SettingsStore::removeValue(const QString &key, const QString &name)
{
    m_settings->remove(fullName(key, name));
}

void SettingsStore::removeKey(const QString &key)
{
    // Removing the group removes its values and all its subkeys.
    m_settings->remove(groupOf(key));
}

bool SettingsStore::sync()
{
    // QSettings writes only when something changed; its status afterwards tells how the last read
    // or write went.
    m_settings->sync();
    switch (m_settings->status()) {
    case QSettings::NoError:
        return true;
    case QSettings::AccessError:
        m_writable = false;
        // Any earlier problem, such as damaged lines, is replaced, and the last error now speaks
        // only of the failed write.
        m_problem = SettingsProblem{};
        m_problem.kind = SettingsProblem::Kind::Unwritable;
        m_problem.path = m_path;
        m_problem.unwritable = true;
        m_lastError = englishText(m_problem);
        return false;
    case QSettings::FormatError:
        // FormatError means readStore rejected the file; it is reported as damaged, but nothing is
        // moved aside here.
        m_problem = SettingsProblem{};
        m_problem.kind = SettingsProblem::Kind::Damaged;
        m_problem.path = m_path;
        m_lastError = englishText(m_problem);
        return false;
    }
    // Reached only for a status the switch does not name.
    return false;
}

} // namespace tallix
