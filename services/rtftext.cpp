// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/rtftext.h"

#include "document/textencoding.h"

#include <QList>

#include <functional>

#include <algorithm>

#include <string>

namespace tallix {

namespace {

// Destinations whose content is not text for the reader.
bool isHiddenDestination(const QByteArray &word)
{
    // Each name is compared only when it is the first control word after a '{'; a match hides that
    // whole group, and every group nested in it, because a new group copies its parent's state.
    static const char *const hidden[] = {"fonttbl",
                                         "colortbl",
                                         "stylesheet",
                                         "info",
                                         "pict",
                                         "header",
                                         "headerl",
                                         "headerr",
                                         "headerf",
                                         "footer",
                                         "footerl",
                                         "footerr",
                                         "footerf",
                                         "object",
                                         "themedata",
                                         "colorschememapping",
                                         "latentstyles",
                                         "datastore",
                                         "xmlnstbl",
                                         "listtable",
                                         "listoverridetable",
                                         "rsidtbl",
                                         "generator",
                                         "fldinst",
                                         "filetbl",
                                         "revtbl",
                                         "bkmkstart",
                                         "bkmkend",
                                         "nonshppict"};
    // An exact, case-sensitive comparison of the whole word, so a word such as "fonttbls" matches
    // no name.
    for (const char *name : hidden) {
        if (word == name) {
            return true;
        }
    }
    return false;
}

struct Group {
    bool hidden = false;
    int fallbackCount = 1; // characters after \uN that stand in for it (\ucN)
    RtfFormat format;
};

// Caps the group stack at 256 entries so deeply nested braces cannot make it grow without limit.
constexpr int MaxDepth = 256;

} // namespace

bool looksLikeRtf(const QByteArray &data)
{
    // Leading whitespace is ignored and the test is case-sensitive: "  {\rtf1 ..." counts as RTF,
    // "{\RTF1" does not.
    return data.trimmed().startsWith("{\\rtf");
}

namespace {

// Reads the document and hands every piece of visible text, with its format, to `out`.
void readRtf(const QByteArray &rtf, const std::function<void(const QString &, RtfFormat)> &out)
{
    QString text;
    RtfFormat textFormat;
    // Text of one format is handed on in one piece.
    auto handOn = [&] {
        if (!text.isEmpty()) {
            out(text, textFormat);
            text.clear();
        }
    };
    QList<Group> groups{Group{}};
    int depthBeyond = 0; // groups opened past MaxDepth, all hidden
    int skipFallback = 0;
    // True only for the token right after a '{'; every other character clears it, so a destination
    // word or \* is recognised only in that first position.
    bool groupStart = false;
    std::string codePageBytes; // \'hh bytes waiting to be decoded together
    auto hidden = [&] { return depthBeyond > 0 || groups.back().hidden; };
    auto append = [&](const QString &piece) {
        // A change of format hands on the pending text first, so each piece passed to `out`
        // carries exactly one format.
        if (!(groups.back().format == textFormat)) {
            handOn();
            textFormat = groups.back().format;
        }
        text += piece;
    };
    // Code-page bytes are decoded together (before any change of group or format).
    auto flushBytes = [&] {
        if (!codePageBytes.empty()) {
            append(QString::fromStdU16String(decodeAnsi(codePageBytes)));
            codePageBytes.clear();
        }
    };
    auto put = [&](const QString &piece) {
        flushBytes();
        if (skipFallback > 0) {
            --skipFallback;
            return;
        }
        if (!hidden()) {
            append(piece);
        }
    };

    const qsizetype size = rtf.size();
    for (qsizetype i = 0; i < size;) {
        const char c = rtf[i];
        if (c == '{') {
            flushBytes();
            // At the cap no copy is pushed; only the counter grows, and hidden() treats the whole
            // excess depth as invisible.
            if (groups.size() >= MaxDepth) {
                ++depthBeyond;
            } else {
                groups.append(groups.back());
            }
            groupStart = true;
            skipFallback = 0;
            ++i;
            continue;
        }
        if (c == '}') {
            flushBytes();
            if (depthBeyond > 0) {
                --depthBeyond;
            } else if (groups.size() > 1) {
                groups.removeLast();
            }
            groupStart = false;
            skipFallback = 0;
            ++i;
            continue;
        }
        const bool atGroupStart = groupStart;
        groupStart = false;
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            // Each raw byte of 0x80 or more also counts as one fallback character; bytes in hidden
            // groups are not collected.
            if (static_cast<unsigned char>(c) >= 0x80) {
                if (skipFallback > 0) {
                    --skipFallback;
                } else if (!hidden()) {
                    codePageBytes.push_back(c);
                }
            } else {
                // Any other byte below 0x80, including tabs and spaces, is taken as one character
                // of text.
                put(QString(QChar(static_cast<char16_t>(static_cast<unsigned char>(c)))));
            }
            ++i;
            continue;
        }
        // A control word or symbol.
        ++i;
        if (i >= size) {
            break;
        }
        const char next = rtf[i];
        // A non-letter after the backslash is a control symbol of one character, which is consumed
        // here.
        if (!((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'))) {
            ++i;
            switch (next) {
            case '\'': {
                // Reads up to two hex digits: "\'e9" yields byte 0xE9. A cut-off or non-hex pair
                // emits nothing, but its characters are still skipped.
                const QByteArray hex = rtf.mid(i, 2);
                i += hex.size();
                bool ok = false;
                const int byte = hex.toInt(&ok, 16);
                if (ok && hex.size() == 2) {
                    if (skipFallback > 0) {
                        --skipFallback;
                    } else if (!hidden()) {
                        codePageBytes.push_back(static_cast<char>(byte));
                    }
                }
                break;
            }
            case '*':
                // "{\*\destination ...}": an optional destination this reader does not know.
                if (atGroupStart && depthBeyond == 0) {
                    groups.back().hidden = true;
                }
                break;
            case '~':
                put(QString(QChar(0x00A0)));
                break;
            case '_':
                put(QStringLiteral("-"));
                break;
            case '-':
                break; // an optional hyphen
            // A backslash followed by a line break stands for a paragraph break.
            case '\r':
            case '\n':
                put(QStringLiteral("\n"));
                break;
            default:
                // Escaped literals such as "\\", "\{" and "\}" yield the character itself.
                put(QString(QChar(static_cast<char16_t>(static_cast<unsigned char>(next)))));
                break;
            }
            continue;
        }
        QByteArray word;
        // A control word is read as at most 32 ASCII letters.
        while (i < size && word.size() < 32 && ((rtf[i] >= 'a' && rtf[i] <= 'z') || (rtf[i] >= 'A' && rtf[i] <= 'Z'))) {
            word.append(rtf[i++]);
        }
        bool hasParameter = false;
        long long parameter = 0;
        const qsizetype numberStart = i;
        if (i < size && rtf[i] == '-') {
            ++i;
        }
        // At most 11 characters are read, counting a leading minus, so the value stays below 10^11
        // and cannot overflow a long long.
        while (i < size && rtf[i] >= '0' && rtf[i] <= '9' && i - numberStart < 11) {
            parameter = parameter * 10 + (rtf[i] - '0');
            hasParameter = true;
            ++i;
        }
        // numberStart is within the data here, because at least one digit was read at or after it.
        if (hasParameter && rtf[numberStart] == '-') {
            parameter = -parameter;
        }
        if (i < size && rtf[i] == ' ') {
            ++i; // the space that ends a control word belongs to it
        }
        // A known hidden destination as the group's first word hides the group; the word itself
        // emits nothing.
        if (atGroupStart && isHiddenDestination(word) && depthBeyond == 0) {
            groups.back().hidden = true;
            continue;
        }
        if (word == "par" || word == "line" || word == "sect" || word == "page") {
            put(QStringLiteral("\n"));
        } else if (word == "tab") {
            put(QStringLiteral("\t"));
        } else if (word == "bullet") {
            put(QString(QChar(0x2022)));
        } else if (word == "emdash") {
            put(QString(QChar(0x2014)));
        } else if (word == "endash") {
            put(QString(QChar(0x2013)));
        } else if (word == "lquote") {
            put(QString(QChar(0x2018)));
        } else if (word == "rquote") {
            put(QString(QChar(0x2019)));
        } else if (word == "ldblquote") {
            put(QString(QChar(0x201C)));
        } else if (word == "rdblquote") {
            put(QString(QChar(0x201D)));
        } else if ((word == "b" || word == "i" || word == "ul" || word == "ulnone" || word == "plain") &&
                   depthBeyond == 0) {
            flushBytes();
            RtfFormat &format = groups.back().format;
            const bool on = !hasParameter || parameter != 0;
            if (word == "b") {
                format.bold = on;
            } else if (word == "i") {
                format.italic = on;
            } else if (word == "ul") {
                format.underline = on;
            } else if (word == "ulnone") {
                format.underline = false;
            } else {
                // \plain clears bold, italic and underline together.
                format = {};
            }
        } else if (word == "uc" && hasParameter && depthBeyond == 0) {
            groups.back().fallbackCount = static_cast<int>(std::clamp(parameter, 0LL, 10LL));
        } else if (word == "u" && hasParameter) {
            const long long code = parameter < 0 ? parameter + 65536 : parameter;
            if (code >= 0 && code <= 0xFFFF) {
                put(QString(QChar(static_cast<char16_t>(code))));
            }
            skipFallback = depthBeyond > 0 ? 0 : groups.back().fallbackCount;
        }
        // Every other control word only formats.
    }
    // Emits text still pending at the end of the data, including input that was cut short.
    flushBytes();
    handOn();
}

} // namespace

QString rtfToPlainText(const QByteArray &rtf)
{
    QString text;
    // Formats are dropped; only the text pieces are joined.
    readRtf(rtf, [&text](const QString &piece, RtfFormat) { text += piece; });
    return text;
}

QString rtfToHtml(const QByteArray &rtf)
{
    // pre-wrap keeps runs of spaces and tabs as they are in the text.
    QString html = QStringLiteral("<div style=\"white-space: pre-wrap\">");
    readRtf(rtf, [&html](const QString &piece, RtfFormat format) {
        // The text is escaped before any tags are added, so a '<' in it becomes "&lt;" and cannot
        // open a tag.
        QString escaped = piece.toHtmlEscaped();
        escaped.replace(u'\n', QStringLiteral("<br>"));
        if (format.underline) {
            escaped = QStringLiteral("<u>") + escaped + QStringLiteral("</u>");
        }
        if (format.italic) {
            escaped = QStringLiteral("<i>") + escaped + QStringLiteral("</i>");
        }
        // Tags nest with bold outermost: bold italic "x" becomes "<b><i>x</i></b>".
        if (format.bold) {
            escaped = QStringLiteral("<b>") + escaped + QStringLiteral("</b>");
        }
        html += escaped;
    });
    return html + QStringLiteral("</div>");
}

} // namespace tallix
