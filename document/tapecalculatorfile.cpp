// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// A tape read from its file and written back.
#include "document/tapecalculator.h"

#include "engine/lineblocks.h"

#include <algorithm>

namespace tallix {

bool TapeCalculator::load(const std::string &path)
{
    const TapeSettings before = m_settings;
    std::u16string text;
    if (!m_file.read(path, text)) {
        return false;
    }
    return loadText(std::move(text), before);
}

bool TapeCalculator::loadBytes(std::string_view bytes, const std::string &name)
{
    const TapeSettings before = m_settings;
    std::u16string text;
    if (!m_file.decode(bytes, name, text)) {
        return false;
    }
    return loadText(std::move(text), before);
}

bool TapeCalculator::loadText(std::u16string text, const TapeSettings &before)
{
    const std::int32_t decimals = before.decimals;
    const char16_t decimalSeparator = before.decimalSeparator;
    const char16_t thousandsSeparator = before.thousandsSeparator;
    const auto &header = m_file.header();
    const auto cfgver = header.find(u"CFGVER");
    if (m_file.kind() == FileKind::Native && cfgver != header.end() && TapeFile::integerValue(cfgver->second) >= 2) {
        const std::string version = std::to_string(TapeFile::integerValue(cfgver->second));
        const std::string path = m_file.path();
        m_file.reset(); // written by a newer version
        return m_file.setError(FileError::NewerVersion, path + " was written by a newer version of Tallix (format " +
                                                            version + "); this version reads format 1");
    }
    // The lines, their texts and tokens made from here on come from large blocks, not one by one from
    // the heap; what later edits make or grow comes from the heap again.
    const LineBlocks blocks;
    clear(true);
    m_undo.clearAll();
    if (header.count(u"TXTMODE") == 0) {
        calculateForKind();
    }
    const bool convert = m_settings.decimalSeparator != decimalSeparator ||
                         m_settings.thousandsSeparator != thousandsSeparator || m_settings.decimals != decimals;
    // The most common conversion, a file written with the two separators the other way round (a decimal
    // comma read by a document with a decimal point), changes no boundary between tokens: every number
    // is read once with the file's separators and written straight away with the document's.
    const bool swap = convert && m_settings.decimals == decimals && m_settings.decimalSeparator == thousandsSeparator &&
                      m_settings.thousandsSeparator == decimalSeparator;
    if (const auto info = header.find(u"VARINFO"); info != header.end() && m_settings.calculating) {
        reserveNames(static_cast<std::size_t>(std::count(info->second.begin(), info->second.end(), u'(')));
    }
    if (m_settings.calculating && (!convert || swap)) {
        // Every line is parsed and calculated once, below; until then the lines are text.
        m_settings.calculating = false;
        insertTextLines(text, true);
        m_settings.calculating = true;
        // The lines hold their text now: the file's whole text (two bytes a character) goes before the
        // lines are parsed, so that it and their tokens are never in memory at the same time.
        std::u16string().swap(text);
    } else if (m_settings.calculating) {
        insertRawText(text); // parsed, so that its numbers can be converted below
    } else {
        input(text, false, true);
    }
    if (m_settings.calculating && swap) {
        m_parsedDecimalBecomes = decimalSeparator;
        m_parsedThousandsBecomes = thousandsSeparator;
        reformatAll();
        m_parsedDecimalBecomes = 0;
        m_parsedThousandsBecomes = 0;
        applyVariableInfo();
    } else if (m_settings.calculating) {
        if (m_settings.decimalSeparator != decimalSeparator || m_settings.thousandsSeparator != thousandsSeparator) {
            replaceSeparators(decimalSeparator, thousandsSeparator);
        }
        if (m_settings.decimals != decimals) {
            restoreDecimals(decimals);
        }
        reformatAll();
        applyVariableInfo();
    }
    if (header.count(u"CARETLINE") != 0 && header.count(u"CARETLINEOFFSET") != 0) {
        // Whatever the file says, the caret stays inside the document.
        setCaret(std::max(0, TapeFile::integerValue(header.at(u"CARETLINE"))),
                 std::max(0, TapeFile::integerValue(header.at(u"CARETLINEOFFSET"))), false);
    } else {
        setCaret(0, 0, false);
    }
    setModified(false);
    return true;
}

void TapeCalculator::calculateForKind()
{
    // Plain text is edited as text, every other kind calculates; the mode follows, so that the text
    // editor mode and calculating never disagree.
    // (Only the mode is switched: a typed line is not laid out, so the text stays what was saved.)
    const bool plain = m_file.kind() == FileKind::PlainText;
    if (plain) {
        m_settings.textMode = TextMode::TextEditor;
    } else if (m_settings.textMode == TextMode::TextEditor) {
        m_settings.textMode = TextMode::Calculator;
    }
    setCalculating(!plain);
}

void TapeCalculator::applyVariableInfo()
{
    // "Items(1,+)Price(2,+)": name, '(', shortcut slot, ',', operator text, ')'.
    const auto entry = m_file.header().find(u"VARINFO");
    if (entry == m_file.header().end()) {
        return;
    }
    // Read in place: a tape of 200,000 variables has as many entries here.
    const std::u16string_view info = entry->second;
    std::size_t pos = 0;
    while (pos < info.size()) {
        const auto open = info.find(u'(', pos);
        if (open == std::u16string_view::npos) {
            break;
        }
        const auto close = info.find(u')', open);
        const std::u16string_view name = info.substr(pos, open - pos);
        const std::u16string_view values =
            info.substr(open + 1, (close == std::u16string_view::npos ? info.size() : close) - open - 1);
        const auto comma = values.find(u',');
        if (Variable *variable = findVariable(name)) {
            const std::int32_t slot = TapeFile::integerValue(values.substr(0, comma));
            variable->shortcutSlot = slot >= 0 && slot <= 10 ? slot : 0;
            if (comma != std::u16string_view::npos) {
                variable->setOperatorText(values.substr(comma + 1));
            }
        }
        if (close == std::u16string_view::npos) {
            break;
        }
        pos = close + 1;
    }
}

bool TapeCalculator::save(std::u16string_view uuid, const std::string &path, bool replaceLossy)
{
    const FileKind before = m_file.kind();
    const FileKind after = TapeFile::kindForPath(path);
    // A text saved as a kind that is calculated is calculated from now on, so its file must hold the
    // laid-out tape and say that it is calculated; written as it stands, it would open as raw text in
    // the text editor mode. Should the save fail, the document goes back to what it was.
    const bool startsCalculating = after != before && after != FileKind::PlainText && !m_settings.calculating;
    std::u16string textBefore;
    const TextMode modeBefore = m_settings.textMode;
    const TapePosition caretBefore = caret();
    const bool modifiedBefore = isModified();
    if (startsCalculating) {
        textBefore = text(u"\n");
        if (m_settings.textMode == TextMode::TextEditor) {
            m_settings.textMode = TextMode::Calculator;
        }
        // Every line is laid out, the caret's too, as the file will show it when it is opened.
        const bool reformatCaret = reformatCaretLine();
        setReformatCaretLine(true);
        setCalculating(true);
        setReformatCaretLine(reformatCaret);
    }
    if (!m_file.saveAs(uuid, path, replaceLossy)) {
        if (startsCalculating) {
            m_settings.textMode = modeBefore;
            setCalculating(false);
            setText(textBefore);
            setCaret(caretBefore.line, caretBefore.offset);
            setModified(modifiedBefore);
        }
        return false;
    }
    if (m_file.kind() != before) {
        calculateForKind();
    }
    return true;
}

} // namespace tallix
