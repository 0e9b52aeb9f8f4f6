// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/csvexport.h"

#include "document/outputstream.h"
#include "document/tapecalculator.h"
#include "document/textencoding.h"
#include "engine/formatter.h"
#include "engine/variable.h"

#include <array>

namespace tallix {

namespace {

// A field is quoted when it holds a comma, a quote or a line break; quotes inside are doubled.
void appendField(std::u16string &row, std::u16string_view field)
{
    // The comma goes in front of a field only when the row already holds text, so an empty field
    // still leaves a bare comma between its neighbours.
    if (!row.empty()) {
        row.push_back(u',');
    }
    // Only a comma, a double quote, CR or LF causes quoting, so leading or trailing spaces pass
    // through bare. For example, the field say "hi", ok becomes "say ""hi"", ok".
    const bool quote = field.find_first_of(u",\"\r\n") != std::u16string_view::npos;
    if (!quote) {
        row += field;
        return;
    }
    row.push_back(u'"');
    for (char16_t c : field) {
        if (c == u'"') {
            row.push_back(u'"');
        }
        row.push_back(c);
    }
    row.push_back(u'"');
}

// Every digit the value carries, with '.' and no grouping.
std::u16string exact(const Decimal &value)
{
    return formatNumber(value, false, 0, u'.', u'\0', false, false);
}

// One CSV record before it is encoded. kind is a view because it is only ever set from string
// literals, whose storage outlives the row.
struct Row {
    std::u16string_view kind;
    std::u16string operatorText;
    std::u16string value;
    std::u16string shown;
    std::u16string name;
    std::u16string comment;
};

Row describe(const TapeCalculator &tape, std::int32_t index)
{
    const TapeLine &line = *tape.lineAt(index);
    Row row;
    // The comment is the line's words behind its entry; the shown value its first number.
    std::u16string comment;
    bool numberSeen = false;
    // For a divider, the index of the token to leave out of the comment; -1 on other lines, which
    // matches no token.
    const std::int32_t dashes = line.type() == LineType::Divider ? line.dividerToken() : -1;
    for (std::int32_t t = 0; t < line.tokenCount(); ++t) {
        const TokenKind kind = line.tokenKind(t);
        const std::u16string_view text = line.tokenText(t);
        // Only the first number token fills the shown column. Later numbers are neither shown nor
        // added to the comment, because the comment takes Text tokens only. If that first number
        // is the line's percent value, "15" is shown as "15%".
        if (kind == TokenKind::Number && !numberSeen) {
            row.shown = std::u16string(text);
            numberSeen = true;
            if (t == line.percentValueToken()) {
                row.shown.push_back(u'%');
            }
        } else if (kind == TokenKind::Text && t != dashes) {
            if (!comment.empty()) {
                comment.push_back(u' ');
            }
            comment += text;
        } else if (kind == TokenKind::VariableName) {
            row.name = std::u16string(text);
        }
    }
    const char16_t op = line.operatorChar();
    switch (line.type()) {
    case LineType::NumberLine:
        // A number line is labelled result when the tape counts it as the result line, otherwise
        // entry. A space operator leaves the operator column empty.
        row.kind = tape.isResultLine(index) ? u"result" : u"entry";
        if (op != u' ') {
            row.operatorText = std::u16string(1, op);
        }
        row.value = exact(line.value());
        // shown is still empty when the line had no number token, for example an entry made of a
        // variable name. The value is then formatted with the tape's line rounding.
        if (row.shown.empty()) {
            // An entry that names a variable shows its value as the tape would.
            row.shown = tape.formatValue(line.value(), tape.settings().roundLines, true);
        }
        row.comment = comment;
        break;
    case LineType::Divider:
        row.kind = u"divider";
        row.comment = comment;
        break;
    case LineType::Definition: {
        const Variable *variable = line.variable();
        row.kind = tape.isResultLine(index) ? u"result" : u"definition";
        // A definition reports its operator only when it is a result assignment.
        if (op != u' ' && line.isResultAssignment()) {
            row.operatorText = std::u16string(1, op);
        }
        // Without a variable, or with one that is not valid, the value and shown columns stay
        // empty and only the name found in the tokens remains.
        if (variable) {
            row.name = variable->name;
            if (variable->valid) {
                row.value = exact(variable->value);
                row.shown = tape.variableValueText(*variable);
            }
        }
        row.comment = comment;
        break;
    }
    case LineType::TextLine:
        row.kind = u"text";
        row.comment = std::u16string(line.text());
        break;
    case LineType::Plain:
        // An empty plain line is reported as text; a plain line with characters is reported as
        // comment.
        row.kind = line.length() == 0 ? u"text" : u"comment";
        row.comment = std::u16string(line.text());
        break;
    }
    return row;
}

} // namespace

std::string tapeCsv(const TapeCalculator &tape, bool withByteOrderMark)
{
    std::string out = withByteOrderMark ? "\xEF\xBB\xBF" : "";
    // The header's column order is the order in which the fields are appended below.
    out += "line,kind,operator,value,shown,variable,comment\r\n";
    std::u16string row;
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        const Row r = describe(tape, i);
        row.clear();
        // Line numbers count from 1. std::to_string yields ASCII digits, so widening each char to
        // char16_t is exact. The row buffer is reused and cleared for each line.
        for (char c : std::to_string(i + 1)) {
            row.push_back(static_cast<char16_t>(c));
        }
        appendField(row, r.kind);
        appendField(row, r.operatorText);
        appendField(row, r.value);
        appendField(row, r.shown);
        appendField(row, r.name);
        appendField(row, r.comment);
        // The row is converted to UTF-8 and ended with CR LF, the last row included.
        appendUtf8(out, row);
        out += "\r\n";
    }
    return out;
}

bool exportCsv(const TapeCalculator &tape, const std::string &path, bool withByteOrderMark, std::string &error)
{
    // The whole text is built in memory first and then handed to the stream in one write.
    const std::string bytes = tapeCsv(tape, withByteOrderMark);
    QRBZeruSTLOutputStream stream(path);
    stream.write(bytes.data(), bytes.size());
    // Success depends on commit, not on write. When commit fails, error takes the stream's message
    // and the function returns false.
    if (!stream.commit()) {
        error = stream.error();
        return false;
    }
    return true;
}

} // namespace tallix
