// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/htmlexport.h"

#include "document/tapecalculator.h"
#include "document/tapefile.h"
#include "document/textencoding.h"

#include <cstdio>

namespace tallix {

namespace {

// Each {{...}} placeholder appears once and is filled in by documentHtml; tapeHtml leaves them as
// they are. Class names combine, so a span can be "number negative sum".
constexpr std::u16string_view StyleBlock =
    u"<style>body { font-family: Helvetica, Tahoma, Arial, sans-serif; color: {{color-body}}; } \n"
    u".indent, \n"
    u".number, \n"
    u".operator, \n"
    u".variable, \n"
    u".percent-hint, \n"
    u".divider { font-family: Courier, Monaco, Menlo, Consolas, monospace, 'Courier New'; } \n"
    u".operator, \n"
    u".sum, \n"
    u".variable { font-weight: bold; } \n"
    u".variable { color: {{color-variable}}; } \n"
    u".negative { color: {{color-negative}}; } \n"
    u".comment { color: {{color-comment}}; } \n"
    u".percent-hint { color: {{color-percenthint}}; } \n"
    u".indent { white-space: pre; } \n"
    u"</style>\n";

// Only ampersands and angle brackets are escaped; every other character, quotes included, is
// copied as it is.
void appendEscaped(std::u16string &out, std::u16string_view text)
{
    for (char16_t c : text) {
        switch (c) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        default:
            out.push_back(c);
        }
    }
}

// A line whose value is one number, with or without an operator in front.
bool plainNumberLine(const TapeLine &line)
{
    // Like valueToken, but it also requires that no significant token follows the number.
    const std::int32_t first = line.firstSignificant();
    if (first < 0) {
        return false;
    }
    const std::int32_t number = line.tokenKind(first) == TokenKind::Operator ? line.nextSignificant(first) : first;
    return number >= 0 && line.tokenKind(number) == TokenKind::Number && line.nextSignificant(number) < 0;
}

void appendLine(std::u16string &out, const TapeCalculator &tape, std::int32_t index)
{
    const TapeLine &line = *tape.lineAt(index);
    // Entries are number lines and definitions that are result assignments. Only these and
    // dividers get indentation and comment spans.
    const bool entry =
        line.type() == LineType::NumberLine || (line.type() == LineType::Definition && line.isResultAssignment());
    const bool divider = line.type() == LineType::Divider;
    const bool sum = tape.isResultLine(index);
    // On a plain number line with a minus operator, the number gets the negative class even when
    // its value is positive.
    const bool minusLine = plainNumberLine(line) && line.operatorChar() == u'-';
    std::int32_t dashes = -1; // the run of dashes: the first text of a divider line
    for (std::int32_t i = 0; divider && i < line.tokenCount(); ++i) {
        if (line.tokenKind(i) == TokenKind::Text) {
            dashes = i;
            break;
        }
    }
    // On entries, whitespace tokens before the last non-whitespace token are marked as
    // indentation. Trailing whitespace is written without a span.
    std::int32_t lastSolid = -1; // whitespace after the last other token is not indentation
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        if (line.tokenKind(i) != TokenKind::Whitespace) {
            lastSolid = i;
        }
    }
    for (std::int32_t i = 0; i < line.tokenCount(); ++i) {
        const LineToken &t = line.token(i);
        const std::u16string_view text = line.tokenText(i);
        std::u16string_view span;
        bool comment = false;
        switch (t.kind) {
        case TokenKind::VariableRef:
        case TokenKind::VariableName:
            span = u"variable";
            break;
        case TokenKind::Number: {
            const bool negative = t.value.isNegative() || minusLine;
            span = negative ? (sum ? u"number negative sum" : u"number negative") : (sum ? u"number sum" : u"number");
            break;
        }
        case TokenKind::Operator:
            span = !text.empty() && text.front() == u'-' ? u"operator negative" : u"operator";
            break;
        case TokenKind::PercentHint:
            span = u"percent-hint";
            break;
        case TokenKind::Whitespace:
            // On dividers, only a whitespace token at index 0 is indentation.
            if ((entry && i < lastSolid) || (divider && i == 0)) {
                span = u"indent";
            }
            break;
        case TokenKind::Text:
            // A divider's token 0 and its first Text token get the divider style. Any other Text
            // on an entry or divider starts a comment.
            if (divider && (i == dashes || i == 0)) {
                span = u"divider";
            } else if (entry || divider) {
                comment = true;
            }
            break;
        default:
            break;
        }
        if (comment) {
            // The comment runs to the end of the line in one span.
            out += u"<span class=\"comment\">";
            // The comment span takes every remaining token and the function returns, so nothing
            // after it gets a span of its own.
            for (std::int32_t k = i; k < line.tokenCount(); ++k) {
                appendEscaped(out, line.tokenText(k));
            }
            out += u"</span>";
            return;
        }
        // Tokens with no role, such as Text on plain lines, are written escaped without a span.
        if (!span.empty()) {
            out += u"<span class=\"";
            out += span;
            out += u"\">";
        }
        appendEscaped(out, text);
        if (!span.empty()) {
            out += u"</span>";
        }
    }
}

std::u16string colourText(const Rgb &c)
{
    char buffer[8];
    // Writes # and two upper-case hex digits per channel, so {238, 34, 34} gives "#EE2222". The
    // buffer holds those 7 characters plus the terminator, which is not copied.
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", c.red, c.green, c.blue);
    return std::u16string(buffer, buffer + 7);
}

void replaceFirst(std::u16string &text, std::u16string_view placeholder, const std::u16string &value)
{
    // Only the first occurrence is replaced; if the placeholder is absent the text is unchanged.
    const auto at = text.find(placeholder);
    if (at != std::u16string::npos) {
        text.replace(at, placeholder.size(), value);
    }
}

} // namespace

std::u16string tapeHtml(const TapeCalculator &tape)
{
    std::u16string out = u"<html>\n<head>\n<meta charset=\"UTF-8\">";
    out += StyleBlock;
    out += u"</head>\n<body>";
    // Lines are joined by "<br>\n", with none after the last line.
    for (std::int32_t k = 0; k < tape.lineCount(); ++k) {
        if (k > 0) {
            out += u"<br>\n";
        }
        appendLine(out, tape, k);
    }
    out += u"</body></html>";
    return out;
}

std::u16string documentHtml(const TapeCalculator &tape, const HtmlColours &colours)
{
    std::u16string html = tapeHtml(tape);
    replaceFirst(html, u"{{color-variable}}", colourText(colours.variable));
    replaceFirst(html, u"{{color-negative}}", colourText(colours.negative));
    replaceFirst(html, u"{{color-comment}}", colourText(colours.comment));
    replaceFirst(html, u"{{color-body}}", colourText(colours.text));
    // The percent hint takes the comment colour.
    replaceFirst(html, u"{{color-percenthint}}", colourText(colours.comment));
    return html;
}

std::string htmlPathFor(const std::string &documentPath)
{
    // "tape.txt" gives "tape.txt.html"; the existing extension is kept.
    return documentPath + ".html";
}

bool exportHtml(const TapeCalculator &tape, const std::string &htmlPath, const HtmlColours &colours, std::string &error)
{
    std::u16string html = documentHtml(tape, colours);
    std::u16string crlf;
    // Room is reserved for the extra carriage returns, since each '\n' becomes "\r\n".
    crlf.reserve(html.size() + html.size() / 16);
    for (char16_t c : html) {
        if (c == u'\n') {
            crlf.push_back(u'\r');
        }
        crlf.push_back(c);
    }
    // The UTF-8 text is prefixed with the byte order mark.
    const std::string bytes = "\xEF\xBB\xBF" + encodeUtf8(crlf);
    QRBZeruSTLOutputStream stream(htmlPath);
    stream.write(bytes.data(), bytes.size());
    // Failure is judged only by commit's result, and error is set only in that case.
    if (!stream.commit()) {
        error = "Unable to open file: " + htmlPath;
        return false;
    }
    return true;
}

} // namespace tallix
