// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/journalmeta.h"

#include "document/tapefile.h"
#include "platform/textconvert.h"
#include "resources/texts.h"
#include "services/recoveryjournal.h"

#include <QDir>
#include <QRegularExpression>
#include <QUuid>

#include <cmath>

namespace tallix {

namespace {

// Decimal text of a 64-bit value; bigNumber() reads it back.
QString number(std::uint64_t value)
{
    return QString::number(value);
}

} // namespace

// Each field that journalEntryOf checks is written here, with the tape settings flattened into the
// same object. The checksum, at most 32 bits, fits a JSON number exactly; enums go as their
// integer values and separators as one-character strings, where a NUL character is accepted back
// only for the thousands separator.
QJsonObject journalMetaOf(const JournalEntry &e)
{
    const TapeSettings &s = e.settings;
    return QJsonObject{
        {QStringLiteral("format"), RecoveryJournal::FormatVersion},
        {QStringLiteral("id"), e.id},
        {QStringLiteral("path"), e.path},
        {QStringLiteral("title"), e.title},
        {QStringLiteral("scratchpad"), e.scratchpad},
        {QStringLiteral("tutorial"), e.tutorial},
        {QStringLiteral("group"), e.group},
        {QStringLiteral("position"), e.position},
        {QStringLiteral("caretLine"), e.caretLine},
        {QStringLiteral("caretOffset"), e.caretOffset},
        {QStringLiteral("textFile"), e.textFile},
        {QStringLiteral("textBytes"), e.textBytes},
        {QStringLiteral("checksum"), static_cast<qint64>(e.checksum)},
        {QStringLiteral("decimalSeparator"), QString(QChar(s.decimalSeparator))},
        {QStringLiteral("thousandsSeparator"), QString(QChar(s.thousandsSeparator))},
        {QStringLiteral("decimals"), s.decimals},
        {QStringLiteral("feed"), s.feed},
        {QStringLiteral("showThousandsSeparator"), s.showThousandsSeparator},
        {QStringLiteral("roundLines"), s.roundLines},
        {QStringLiteral("roundResults"), s.roundResults},
        {QStringLiteral("angleInDegrees"), s.angleInDegrees},
        {QStringLiteral("indianGrouping"), s.indianGrouping},
        {QStringLiteral("mode"), static_cast<int>(s.textMode)},
        {QStringLiteral("style"), static_cast<int>(s.inputStyle)},
        {QStringLiteral("onDisk"), e.onDisk},
        // 64-bit numbers as text: a JSON number holds 53 bits exactly.
        {QStringLiteral("fileDevice"), number(e.fileStamp.device)},
        {QStringLiteral("fileInode"), number(e.fileStamp.inode)},
        {QStringLiteral("fileSize"), number(static_cast<std::uint64_t>(e.fileStamp.size))},
        {QStringLiteral("fileModifiedNs"), number(static_cast<std::uint64_t>(e.fileStamp.modifiedNs))},
        {QStringLiteral("kind"), static_cast<int>(e.kind)},
        {QStringLiteral("encoding"), static_cast<int>(e.encoding)},
        {QStringLiteral("lineSeparator"), e.lineSeparator},
    };
}

namespace {

// Reads the fields of an entry, each checked against what this program writes; the first field that
// fails is named in `reason` and the entry is not used.
class EntryReader
{
public:
    // Keeps references to the object and to the caller's reason, both of which must outlive the
    // reader; a reason already non-empty on entry makes failed() true at once.
    EntryReader(const QJsonObject &o, QString &reason) : m_o(o), m_reason(reason) {}

    bool failed() const { return !m_reason.isEmpty(); }
    // Only the first reason is kept, and the result is false so that a check can end with return
    // r.fail(...).
    bool fail(const QString &why)
    {
        if (m_reason.isEmpty()) {
            m_reason = why;
        }
        return false;
    }
    bool has(const char *name) const { return m_o.contains(QLatin1String(name)); }
    /// A text of at most maxLength characters; a plain one (ids, file names) holds no line
    /// breaks or other control characters.
    QString string(const char *name, qsizetype maxLength, bool plain = true)
    {
        // An absent field counts as not a text. The length is counted in UTF-16 units, so a
        // character outside the Basic Multilingual Plane counts twice.
        const QJsonValue v = m_o.value(QLatin1String(name));
        if (!v.isString()) {
            fail(QStringLiteral("%1 is not a text").arg(QLatin1String(name)));
            return {};
        }
        const QString text = v.toString();
        if (text.size() > maxLength) {
            fail(QStringLiteral("%1 is too long").arg(QLatin1String(name)));
            return {};
        }
        for (QChar c : text) {
            if (plain && c.category() == QChar::Other_Control) {
                fail(QStringLiteral("%1 holds a control character").arg(QLatin1String(name)));
                return {};
            }
        }
        return text;
    }
    // Only a JSON number that is whole and within low to high passes; the NaN default makes any
    // other value fail the range test as well. Example for group (0 to 2): 2.0 gives 2, while 3
    // and 1.5 fail. An optional field that is absent gives `absent`, but one present as null
    // fails; on failure low is returned, keeping the field in range.
    qint64 integer(const char *name, qint64 low, qint64 high, bool required = true, qint64 absent = 0)
    {
        const QJsonValue v = m_o.value(QLatin1String(name));
        if (v.isUndefined() && !required) {
            return absent;
        }
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || !(d >= static_cast<double>(low) && d <= static_cast<double>(high)) || d != std::floor(d)) {
            fail(QStringLiteral("%1 is not a whole number from %2 to %3").arg(QLatin1String(name)).arg(low).arg(high));
            return low;
        }
        return static_cast<qint64>(d);
    }
    // An optional field that is absent gives `absent`; one present as null, a number or a text
    // fails.
    bool boolean(const char *name, bool required = true, bool absent = false)
    {
        const QJsonValue v = m_o.value(QLatin1String(name));
        if (v.isUndefined() && !required) {
            return absent;
        }
        if (!v.isBool()) {
            fail(QStringLiteral("%1 is not true or false").arg(QLatin1String(name)));
            return false;
        }
        return v.toBool();
    }
    // An absent field gives 0 without failing, which is what entries of earlier builds produce. A
    // present one must be a string whose first character is a digit and that parses as an unsigned
    // 64-bit number. Example: "18446744073709551615" passes; "-1", "+5", "" and a JSON number
    // fail.
    std::uint64_t bigNumber(const char *name)
    {
        const QJsonValue v = m_o.value(QLatin1String(name));
        if (v.isUndefined()) {
            return 0;
        }
        bool ok = false;
        const QString text = v.toString();
        const qulonglong n = text.toULongLong(&ok);
        if (!v.isString() || !ok || text.isEmpty() || !text.front().isDigit()) {
            fail(QStringLiteral("%1 is not a number").arg(QLatin1String(name)));
            return 0;
        }
        return n;
    }
    // Read with plain off so that NUL, itself a control character, reaches acceptableSeparator,
    // which allows it only when mayBeNone; an empty or longer text fails, and '.' is returned on
    // failure.
    char16_t separator(const char *name, bool mayBeNone)
    {
        const QString text = string(name, 1, false);
        if (text.size() != 1 || !acceptableSeparator(text.front(), mayBeNone)) {
            fail(QStringLiteral("%1 cannot separate digits").arg(QLatin1String(name)));
            return u'.';
        }
        return text.front().unicode();
    }

private:
    // A character that cannot be part of a number, a name or an operator of a tape.
    static bool acceptableSeparator(QChar c, bool mayBeNone)
    {
        if (c.unicode() == 0) {
            return mayBeNone;
        }
        // Refuses letters, digits, surrogate halves, control characters, line and paragraph
        // separators, unassigned code points and tab, then the listed operator and bracket
        // characters. Example: ',', ' ' and '\'' pass; '-', '%' and '7' do not.
        if (c.isLetterOrNumber() || c.isSurrogate() || c.category() == QChar::Other_Control ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph ||
            c.category() == QChar::Other_NotAssigned || c == u'\t') {
            return false;
        }
        return !QStringLiteral("+-*/^()=%;:<>\"[]{}#~$").contains(c);
    }

    const QJsonObject &m_o;
    QString &m_reason;
};

} // namespace

// The fields are read in a fixed order; a check that compares values runs only while nothing has
// failed, so it never judges the placeholders a failed read returns. After a failure later reads
// still fill e, but the reason stays the first one and the result is false.
bool journalEntryOf(const QJsonObject &o, const QString &metaName, JournalEntry &e, QString &reason)
{
    EntryReader r(o, reason);
    e.id = r.string("id", 64);
    const QUuid uuid(e.id);
    // Parsing the id and writing it back without braces must give the same text, so braces and
    // upper case are refused as well as anything that is not a UUID.
    if (!r.failed() && (uuid.isNull() || uuid.toString(QUuid::WithoutBraces) != e.id)) {
        return r.fail(QStringLiteral("id is not an identifier of Tallix"));
    }
    // The meta file must be named <id>.json, as WriteTask writes it, so an entry cannot be copied
    // under another file's name.
    if (!r.failed() && metaName != e.id + QStringLiteral(".json")) {
        return r.fail(Texts::tr("the file is not named after the entry"));
    }
    e.textFile = r.string("textFile", 128);
    // The text must be <id>-<1 to 19 digits>.txt with the 36-character part equal to the id, so an
    // entry can only point at its own texts inside its session folder. Example: <id>-7.txt passes;
    // ../x.txt or another id's text fails.
    static const QRegularExpression textName(QStringLiteral("^([0-9a-f-]{36})-[0-9]{1,19}\\.txt$"));
    const QRegularExpressionMatch match = textName.match(e.textFile);
    if (!r.failed() && (!match.hasMatch() || match.captured(1) != e.id)) {
        return r.fail(QStringLiteral("textFile is not a text of this entry"));
    }
    e.textBytes = r.integer("textBytes", 0, 4 * TapeFile::MaxFileBytes);
    // The range covers every 32-bit checksum that journalMetaOf writes.
    e.checksum = static_cast<quint32>(r.integer("checksum", 0, 0xFFFFFFFFLL));
    e.scratchpad = r.boolean("scratchpad");
    e.tutorial = r.boolean("tutorial");
    if (!r.failed() && e.scratchpad && e.tutorial) {
        return r.fail(Texts::tr("the entry is both the scratchpad and the tutorial"));
    }
    // File names may hold any character but NUL; a path is named in full and without "." or "..".
    e.path = r.string("path", 4096, false);
    if (!r.failed()) {
        // The tutorial must have no path, the scratchpad may have none and any other entry needs
        // one. A path given must start with '/', equal its QDir::cleanPath form and hold no NUL.
        // Example: /home/u/a.tlx passes; /home/u/../a.tlx, /home/u/ and a.tlx fail.
        if (e.tutorial ? !e.path.isEmpty()
                       : (e.path.isEmpty() && !e.scratchpad) ||
                             (!e.path.isEmpty() && (!e.path.startsWith(u'/') || QDir::cleanPath(e.path) != e.path ||
                                                    e.path.contains(QChar(0))))) {
            return r.fail(QStringLiteral("path is not an absolute, normalised path"));
        }
    }
    e.title = r.string("title", 1024, false); // only shown
    e.group = static_cast<int>(r.integer("group", 0, 2));
    e.position = static_cast<int>(r.integer("position", 0, 100000));
    e.caretLine = static_cast<int>(r.integer("caretLine", 0, TapeFile::MaxLines));
    e.caretOffset = static_cast<int>(r.integer("caretOffset", 0, TapeFile::MaxFileBytes));
    TapeSettings &s = e.settings;
    s.decimalSeparator = r.separator("decimalSeparator", false);
    s.thousandsSeparator = r.separator("thousandsSeparator", true);
    // The decimal separator can never be NUL, so a NUL thousands separator never matches it.
    if (!r.failed() && s.decimalSeparator == s.thousandsSeparator) {
        return r.fail(Texts::tr("the decimal and the thousands separator are the same"));
    }
    s.decimals = static_cast<std::int32_t>(r.integer("decimals", 0, 30));
    s.feed = static_cast<std::int32_t>(r.integer("feed", 0, 19));
    s.showThousandsSeparator = r.boolean("showThousandsSeparator");
    s.roundLines = r.boolean("roundLines");
    s.roundResults = r.boolean("roundResults");
    s.angleInDegrees = r.boolean("angleInDegrees");
    s.indianGrouping = r.boolean("indianGrouping");
    s.textMode = static_cast<TextMode>(r.integer("mode", 0, 2));
    s.inputStyle = static_cast<InputStyle>(r.integer("style", 0, 1));
    // Entries of earlier builds may lack the file's state and form: such a file counts as changed.
    e.onDisk = r.boolean("onDisk", false, false);
    e.fileStamp.device = r.bigNumber("fileDevice");
    e.fileStamp.inode = r.bigNumber("fileInode");
    e.fileStamp.size = static_cast<std::int64_t>(r.bigNumber("fileSize"));
    e.fileStamp.modifiedNs = static_cast<std::int64_t>(r.bigNumber("fileModifiedNs"));
    // The stamp describes an existing file only when the entry says onDisk; otherwise its numbers
    // are kept but it counts as no file.
    e.fileStamp.exists = e.onDisk;
    e.fileStamp.isFile = e.onDisk;
    // Kind is read before encoding because an absent encoding is derived from the kind, and an
    // absent kind from the path; values that are present but out of range fail.
    e.kind = static_cast<FileKind>(
        r.integer("kind", 0, 3, false, static_cast<qint64>(TapeFile::kindForPath(toFilePath(e.path)))));
    e.encoding = static_cast<TextEncoding>(
        r.integer("encoding", 1, 5, false, static_cast<qint64>(TapeFile::encodingForKind(e.kind))));
    // An absent field means "\n"; a present one is read with plain off, since line breaks are
    // control characters, and must be one of the four breaks below.
    e.lineSeparator = r.has("lineSeparator") ? r.string("lineSeparator", 2, false) : QStringLiteral("\n");
    if (!r.failed() && e.lineSeparator != QLatin1String("\n") && e.lineSeparator != QLatin1String("\r\n") &&
        e.lineSeparator != QLatin1String("\r") && e.lineSeparator != QLatin1String("\n\r")) {
        return r.fail(QStringLiteral("lineSeparator is not a line break"));
    }
    return !r.failed();
}

} // namespace tallix
