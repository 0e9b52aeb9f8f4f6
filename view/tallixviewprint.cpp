// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Printing a tape: the metrics of a printer, pagination with word wrapping, and drawing one page with
// its header and footer.
#include "view/tallixviewprint.h"

#include "engine/cellwidth.h"
#include "platform/textconvert.h"
#include "session/config.h"
#include "session/msgbox.h"
#include "session/tallixdoc.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace tallix {

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// A row of at least five dashes is a divider's rule.
bool isRule(std::u16string_view text)
{
    return text.size() >= 5 && text.substr(0, 5) == u"-----";
}

// The last token of a line that shows anything; -1 when none does.
std::int32_t lastVisibleToken(const TapeLine &line)
{
    // Scans from the last token back, so trailing whitespace is passed over.
    for (std::int32_t t = line.tokenCount() - 1; t >= 0; --t) {
        if (line.tokenKind(t) != TokenKind::Whitespace) {
            return t;
        }
    }
    return -1;
}

// How many characters after a word stay with it on its row: a possessive "'s", an apostrophe, or one
// punctuation mark that must not begin the next row.
int attachedAfterWord(std::u16string_view next)
{
    // Examples: "'s." gives 2, a lone "'" or "'x" gives 1, "." or "?" gives 1, and "a" gives 0.
    if (next.empty()) {
        return 0;
    }
    if (next[0] == u'\'') {
        return next.size() > 1 && (next[1] == u's' || next[1] == u'S') ? 2 : 1;
    }
    return std::u16string_view(u"!\",-.:;?\u00BF").find(next[0]) != std::u16string_view::npos ? 1 : 0;
}

// How many characters from the start of text fit into `cells` cells: whole characters only, with the
// marks on the last one.
int fittingCharacters(std::u16string_view text, int cells)
{
    // Counts UTF-16 units, not code points. Zero-width code points such as combining marks are
    // always taken, even past the limit, so they stay with the character before them. Example:
    // four one-cell letters and three cells give 3; with three cells, a two-cell character after
    // two one-cell letters gives 2.
    int used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const CodePointAt at = codePointAt(text, i);
        const int width = cellWidth(at.codePoint);
        if (width > 0 && used + width > cells) {
            break;
        }
        used += width;
        i += static_cast<std::size_t>(at.units);
    }
    return static_cast<int>(i);
}

} // namespace

CTallixViewPrint::CTallixViewPrint(const CTallixDoc *document) : m_document(document) {}

CTallixViewPrint::~CTallixViewPrint() = default;

void CTallixViewPrint::setDocument(const CTallixDoc *document)
{
    m_document = document;
    // A new document makes the old layout meaningless, so the layout is dropped along with the
    // fonts.
    endPrinting();
}

void CTallixViewPrint::setPrintFontSize(int tenthsOfPoint)
{
    // The size is in tenths of a point, so it stays between 1 pt and 720 pt.
    m_printFontSize = std::clamp(tenthsOfPoint, 10, 7200);
}

const TapeCalculator *CTallixViewPrint::tape() const
{
    return m_document ? &m_document->tape() : nullptr;
}

QString CTallixViewPrint::documentName() const
{
    if (!m_document) {
        return {};
    }
    // The scratchpad and the tutorial are known by their titles, whatever file they live in.
    if (m_document->isScratchpad() || m_document->isTutorial() || m_document->pathName().isEmpty()) {
        return m_document->title();
    }
    return m_document->pathName();
}

bool CTallixViewPrint::isStale() const
{
    const TapeCalculator *t = tape();
    // A layout must be redone when none was made, when there is no tape, or when the tape has
    // changed since beginLayout.
    return !m_laidOut || !t || t->generation() != m_generation;
}

bool CTallixViewPrint::setUpMetrics(const QPaintDevice &device)
{
    const ConfigValues &settings = config();
    PrintMetrics &m = m_metrics;
    m = PrintMetrics{};
    m.dpiX = std::max(1, device.logicalDpiX());
    m.dpiY = std::max(1, device.logicalDpiY());
    // Screen pixels are scaled to printer pixels by the ratio of the two resolutions. Example: a
    // 600 dpi printer and a 96 dpi screen give scale 6.25, unit 7 and header gap 13. The unit is
    // never below one device pixel.
    m.scale = static_cast<double>(m.dpiX) / m_screenDpi;
    m.unit = static_cast<int>(std::ceil(std::max(m.scale, 1.0)));
    m.headerGap = static_cast<int>(std::ceil(2.0 * m.scale));

    // The header is 9 pt on paper; the tape has the print size, and its normal face is never bold on paper.
    m_headerFont = QFont(CTallixFonts::smallFace());
    // 90 tenths of a point at dpiY is 9/72 inch, which comes to 75 pixels at 600 dpi.
    m_headerFont.setPixelSize(std::max(1, static_cast<int>(std::lround(90.0 * m.dpiY / 720.0))));
    const QFontMetrics headerMetrics(m_headerFont);
    m.textHeight = headerMetrics.height() + std::max(0, headerMetrics.leading());
    m_fonts.createFonts(&device, settings.fontName, m_printFontSize, 1.0, true);
    m_styles.setColors(TapeColors::fromConfig(settings));

    m.paperWidth = device.width();
    m.paperHeight = device.height();
    // Margins are in inches; negative ones count as 0, and fractions of a pixel are dropped.
    auto pixels = [](double inches, int dpi) { return static_cast<int>(std::max(0.0, inches) * dpi); };
    m.marginLeft = pixels(settings.marginLeft, m.dpiX);
    m.marginRight = pixels(settings.marginRight, m.dpiX);
    m.marginTop = pixels(settings.marginTop, m.dpiY);
    m.marginBottom = pixels(settings.marginBottom, m.dpiY);
    m.printHeader = settings.printHeader;
    m.printFooter = settings.printFooter;
    const int lineHeight = m_fonts.lineHeight();
    const int block = m.blockHeight(lineHeight);
    m.pageWidth = m.paperWidth - m.marginLeft - m.marginRight;
    // The header and the footer each take one block from the body only when they are printed; the
    // header's block also moves the body down.
    m.bodyHeight =
        m.paperHeight - m.marginTop - m.marginBottom - (m.printHeader ? block : 0) - (m.printFooter ? block : 0);
    m.bodyTop = m.marginTop + (m.printHeader ? block : 0);

    const PrintFacts facts = m_factsProvider ? m_factsProvider() : PrintFacts::current();
    m_header.setTemplate(settings.header, facts);
    m_footer.setTemplate(settings.footer, facts);

    m_layoutError.clear();
    // Layout stops here, with a message for the user, when not one character fits across the page
    // or not one line fits down it.
    if (m.pageWidth < m_fonts.charWidth()) {
        m_layoutError = QStringLiteral("The left and right margins leave no room on this paper: not one character "
                                       "of the tape fits between them. Make the margins smaller in \"Margins, Header "
                                       "and Footer\", or choose wider paper.");
    } else if (m.bodyHeight < lineHeight) {
        m_layoutError = QStringLiteral("The top and bottom margins, the header and the footer leave no room on this "
                                       "paper for one line of the tape. Make the margins smaller or switch the header "
                                       "or footer off in \"Margins, Header and Footer\", or choose larger paper.");
    }
    return m_layoutError.isEmpty();
}

// Returns how many UTF-16 units of text go on the current row when it starts at x pixels: all of
// it, a prefix ending after a blank or hyphen, or 0 to send it to the next row. Example: with
// cells 10 px wide, 55 px left and text "ab cdefg", five characters fit, the scan back stops after
// the blank, and 3 units ("ab ") stay on the row.
int CTallixViewPrint::fitChars(int x, std::u16string_view text, bool word, std::u16string_view next) const
{
    const int n = static_cast<int>(text.size());
    const int w = m_fonts.charWidth();
    const int avail = m_metrics.pageWidth - x;
    if (avail < w) {
        // Blanks at the end of a full row are swallowed there.
        int blanks = 0;
        while (blanks < n && isBlank(text[static_cast<std::size_t>(blanks)])) {
            ++blanks;
        }
        return blanks;
    }
    // For a word, the punctuation in the next token that must stay with it is measured too. If the
    // pair does not fit, the word is broken or moved rather than leaving its period to start the
    // next row.
    const int extra = word ? cellsOf(next, 0, attachedAfterWord(next)) : 0;
    // Widened to 64 bits so that a long token cannot overflow the product of width and cells.
    if (static_cast<std::int64_t>(avail) >= static_cast<std::int64_t>(w) * (cellsOf(text) + extra)) {
        return n;
    }
    // The characters that fill the row's cells; a wide character that would stick out goes to the next.
    const int k = std::min(fittingCharacters(text, avail / w), n);
    // A blank right after the fitting part may still end this row, so it is included before the
    // scan back to the last blank or hyphen.
    int d = k < n && isBlank(text[static_cast<std::size_t>(k)]) ? k + 1 : k;
    while (d > 0) {
        const char16_t before = text[static_cast<std::size_t>(d - 1)];
        if (isBlank(before) || before == u'-') {
            break;
        }
        --d;
    }
    if (d == 0) {
        // A word wider than the page is broken where the row is full, but only when it starts the row;
        // otherwise it moves to the next row whole.
        return x < 1 ? k : 0;
    }
    // Blanks after the break are kept on this row so the next row does not start with them.
    while (d < n && isBlank(text[static_cast<std::size_t>(d)])) {
        ++d;
    }
    return d;
}

int CTallixViewPrint::rowHeight(const TapeLine &line) const
{
    // Example: with unit 7, a divider whose last visible token is a rule is 49 pixels high,
    // whatever the line height.
    if (line.type() == LineType::Divider) {
        const std::int32_t last = lastVisibleToken(line);
        if (last >= 0 && isRule(line.tokenText(last))) {
            return 7 * m_metrics.unit; // a plain divider is a thin rule, not a line of text
        }
    }
    return m_fonts.lineHeight();
}

// Lays out one printed row starting at position at. It calls piece for each fragment placed on the
// row, passing the token, start offset, unit count and x. It returns where the next row begins:
// inside the same token when that token was cut, or the start of the next line when the line is
// done. Layout and drawing both go through here, so their rows break alike.
template <typename Piece>
PrintPosition CTallixViewPrint::layoutRow(const PrintPosition &at, int &height, Piece &&piece) const
{
    const TapeLine &line = *tape()->lineAt(at.line);
    height = rowHeight(line);
    const int w = m_fonts.charWidth();
    const std::int32_t count = line.tokenCount();
    PrintPosition p = at;
    int x = 0;
    while (p.token < count) {
        const std::u16string_view whole = line.tokenText(p.token);
        const std::u16string_view rest =
            whole.substr(std::min<std::size_t>(static_cast<std::size_t>(p.offset), whole.size()));
        const bool word = line.tokenKind(p.token) == TokenKind::Text;
        const std::u16string_view next =
            word && p.token + 1 < count ? line.tokenText(p.token + 1) : std::u16string_view{};
        int chars = fitChars(x, rest, word, next);
        if (chars == 0 && x < 1 && !rest.empty()) {
            // Never an empty row that would repeat for ever: one character, even wider than the page.
            chars = std::max(1, fittingCharacters(rest, cellWidth(codePointAt(rest, 0).codePoint)));
        }
        if (chars > 0) {
            piece(line, p.token, p.offset, chars, x);
        }
        if (chars >= static_cast<int>(rest.size())) {
            // The token is finished on this row, so x moves past its cells and the next token
            // starts at offset 0.
            x += cellsOf(rest) * w;
            ++p.token;
            p.offset = 0;
            continue;
        }
        // Only part of the token was placed, or none of it; the row ends and the next row resumes
        // inside this token.
        p.offset += chars;
        return p;
    }
    return {at.line + 1, 0, 0};
}

bool CTallixViewPrint::beginLayout(const QPaintDevice &device)
{
    // All layout state is reset before any early return, so a failed start leaves nothing laid
    // out.
    m_pages.clear();
    m_next = {};
    m_used = 0;
    m_complete = false;
    m_laidOut = false;
    const TapeCalculator *t = tape();
    if (!t) {
        m_layoutError = QStringLiteral("There is no document to print.");
        return false;
    }
    if (!setUpMetrics(device)) {
        return false;
    }
    m_generation = t->generation();
    m_laidOut = true;
    // Page 1 begins at the start of the tape; an empty tape is complete at once with that single
    // page.
    m_pages.push_back({});
    m_complete = t->lineCount() == 0;
    return true;
}

// Lays out at most rows more rows, starting a new page when the next row would not fit. m_pages
// holds the start position of each page and m_used the height used on the last one. It returns
// whether the whole tape is done, so it can run in pieces.
bool CTallixViewPrint::layoutMore(std::int64_t rows)
{
    const TapeCalculator *t = tape();
    if (!m_laidOut || !t) {
        return true;
    }
    const std::int32_t lines = t->lineCount();
    const int lineHeight = m_fonts.lineHeight();
    auto ignore = [](const TapeLine &, std::int32_t, std::int32_t, int, int) {};
    for (; rows > 0 && !m_complete; --rows) {
        if (m_next.line >= lines) {
            m_complete = true;
            break;
        }
        int height = 0;
        const PrintPosition after = layoutRow(m_next, height, ignore);
        m_used += height;
        m_next = after;
        if (after.line >= lines) {
            m_complete = true;
            break;
        }
        // The next row stays on this page when it still fits, so a row that ends exactly at the bottom
        // of the body is printed there.
        if (m_used + lineHeight > m_metrics.bodyHeight) {
            m_pages.push_back(after);
            m_used = 0;
        }
    }
    return m_complete;
}

void CTallixViewPrint::layoutThroughPage(int n)
{
    // Runs until page n+1 has a start, so the end of page n is known too, or until the tape is
    // done.
    while (!m_complete && m_laidOut && knownPageCount() <= n) {
        layoutMore(4096);
    }
}

int CTallixViewPrint::layoutPages(const QPaintDevice &device)
{
    if (!beginLayout(device)) {
        return 0;
    }
    while (!layoutMore(1 << 20)) {
    }
    return knownPageCount();
}

void CTallixViewPrint::endPrinting()
{
    m_pages.clear();
    // shrink_to_fit frees the page table's memory as well as emptying it.
    m_pages.shrink_to_fit();
    m_laidOut = false;
    m_complete = false;
    m_fonts = CTallixFonts{};
}

// Replays the layout of page n from its stored start, using the same row rule as layoutMore, and
// draws each fragment. Coordinates are relative to the top left of the body, which printPage sets
// up by translating the painter.
void CTallixViewPrint::drawPage(QPainter &painter, int n) const
{
    const TapeCalculator *t = tape();
    if (!t || !m_laidOut || n < 1 || n > knownPageCount()) {
        return;
    }
    const std::int32_t lines = t->lineCount();
    const int lineHeight = m_fonts.lineHeight();
    const int w = m_fonts.charWidth();
    const int ascent = m_fonts.ascent();
    const int u = m_metrics.unit;
    const QFontMetrics smallMetrics(m_fonts.smallFont());

    PrintPosition at = m_pages[static_cast<std::size_t>(n - 1)];
    int y = 0;
    int used = 0;
    TokenStyle current;
    bool styled = false;
    // The first word of the line being drawn: words after it on a divider are its comment.
    std::int32_t textLine = -1;
    std::int32_t firstText = -1;
    while (at.line < lines) {
        const TapeLine &line = *t->lineAt(at.line);
        if (at.token == 0 && at.offset == 0) {
            // Item numbers go only on the first row of a number line that is not a result line.
            // They are right-aligned two character widths left of the text, at negative x inside
            // the left margin.
            if (!t->isResultLine(at.line) && line.type() == LineType::NumberLine) {
                const QString number = QString::number(m_itemNumbers.itemNumber(*t, at.line));
                painter.setFont(m_fonts.smallFont());
                painter.setPen(QColor::fromRgb(ItemNumberColor));
                painter.drawText(QPoint(-2 * w - smallMetrics.horizontalAdvance(number), y + ascent), number);
                // The number changed the painter's font and pen, so the next token must set its
                // own.
                styled = false;
            }
        }
        const bool resultLine = t->isResultLine(at.line);
        const bool divider = line.type() == LineType::Divider;
        const std::int32_t lastVisible = lastVisibleToken(line);
        if (textLine != at.line) {
            textLine = at.line;
            firstText = -1;
            for (std::int32_t k = 0; k < line.tokenCount() && firstText < 0; ++k) {
                // Each non-text token resets firstText to -1, and the loop stops at the first text
                // token.
                firstText = line.tokenKind(k) == TokenKind::Text ? k : -1;
            }
        }
        const int rowTop = y;
        auto draw = [&](const TapeLine &l, std::int32_t token, std::int32_t from, int chars, int x) {
            const TokenKind kind = l.tokenKind(token);
            if (kind == TokenKind::Whitespace) {
                return;
            }
            const std::u16string_view text = l.tokenText(token);
            if (divider && isRule(text)) {
                // A rule followed by more visible tokens sits across the middle of a text line. A
                // plain rule sits two units below the top of its 7-unit row, so its three stripes
                // (dark, light and dark) fill units 2 to 4.
                const int top = token < lastVisible ? rowTop + lineHeight / 2 - m_fonts.descent() : rowTop + 2 * u;
                const int width = cellsOf(text, from, from + chars) * w;
                painter.fillRect(QRect(x, top, width, u), QColor::fromRgb(RuleDarkColor));
                painter.fillRect(QRect(x, top + u, width, u), QColor::fromRgb(RuleLightColor));
                painter.fillRect(QRect(x, top + 2 * u, width, u), QColor::fromRgb(RuleDarkColor));
                return;
            }
            // This is passed to the style so that the words after a line's first one, such as a
            // divider's comment, can look different.
            const bool earlierText = firstText >= 0 && firstText < token;
            const TokenStyle style = m_styles.style(*t, l, token, resultLine, earlierText);
            // The painter's font and pen are changed only when they differ from those of the last
            // fragment drawn.
            if (!styled || style.font != current.font) {
                painter.setFont(style.font == TapeFont::Bold ? m_fonts.boldFont() : m_fonts.normalFont());
            }
            if (!styled || style.color != current.color) {
                painter.setPen(style.color);
            }
            current = style;
            styled = true;
            m_fonts.drawCells(painter, x, rowTop + ascent, toQStringView(text).mid(from, chars),
                              style.font == TapeFont::Bold);
        };
        int height = 0;
        const PrintPosition after = layoutRow(at, height, draw);
        y += height;
        used += height;
        at = after;
        // This is the same stop test as in layoutMore, so this page ends where the next one
        // begins.
        if (at.line >= lines || used + lineHeight > m_metrics.bodyHeight) {
            break;
        }
    }
}

// Draws the header at the top margin with a rule under it, and the footer below a rule one line
// height past the end of the body. The painter is saved and restored so the font, pen and
// translation do not carry over to the next page.
void CTallixViewPrint::printPage(QPainter &painter, int n, int pageCount) const
{
    if (!m_laidOut) {
        return;
    }
    const PrintMetrics &m = m_metrics;
    const int lineHeight = m_fonts.lineHeight();
    const QString name = documentName();
    painter.save();
    if (m.printHeader) {
        painter.setFont(m_headerFont);
        painter.setPen(Qt::black);
        m_header.drawHeaderFooter(painter, QRect(m.marginLeft, m.marginTop, m.pageWidth, m.textHeight), n, pageCount,
                                  name);
        painter.fillRect(QRect(m.marginLeft, m.marginTop + m.textHeight + m.headerGap, m.pageWidth, m.unit), Qt::black);
    }
    if (m.printFooter) {
        const int rule = m.bodyTop + m.bodyHeight + lineHeight;
        painter.fillRect(QRect(m.marginLeft, rule, m.pageWidth, m.unit), Qt::black);
        painter.setFont(m_headerFont);
        painter.setPen(Qt::black);
        m_footer.drawHeaderFooter(painter, QRect(m.marginLeft, rule + m.unit + m.headerGap, m.pageWidth, m.textHeight),
                                  n, pageCount, name);
    }
    painter.translate(m.marginLeft, m.bodyTop);
    drawPage(painter, n);
    painter.restore();
}

bool CTallixViewPrint::preparePrinting(const PrintJob &job) const
{
    const TapeCalculator *t = tape();
    // Only direct jobs ask; otherwise, or with no tape, printing goes on. The scan stops at the
    // first line with an error.
    if (!job.direct || !t) {
        return true;
    }
    bool errors = false;
    for (std::int32_t i = 0; i < t->lineCount() && !errors; ++i) {
        errors = t->lineAt(i)->error() != LineError::None;
    }
    if (!errors) {
        return true;
    }
    return CMsgBox::show(1009, {}, CMsgBox::Icon::Question, CMsgBox::Buttons::YesNo, {2012, 2013}) == CMsgBox::IdYes;
}

bool CTallixViewPrint::print(QPrinter &printer, const PrintJob &job)
{
    m_lastError.clear();
    if (!preparePrinting(job)) {
        return false;
    }
    // Full-page mode makes the device coordinates cover the whole sheet, so the margins computed
    // from the settings are the only ones.
    printer.setFullPage(true);
    const int count = layoutPages(printer);
    if (count < 1) {
        m_lastError = m_layoutError;
        return false;
    }
    // Example: with 5 pages, from 0 and to 9 print pages 1 to 5; from 4 and to 2 print page 4
    // only; a to below 1 means through the last page.
    const int from = std::clamp(job.fromPage, 1, count);
    const int to = job.toPage < 1 ? count : std::clamp(job.toPage, from, count);
    const QString printerName = printer.outputFormat() == QPrinter::PdfFormat
                                    ? QStringLiteral("\"%1\"").arg(printer.outputFileName())
                                    : printer.printerName();
    // A printer that copies by itself is told the number; otherwise every copy is printed here.
    int copies = std::max(1, job.copies);
    if (printer.supportsMultipleCopies()) {
        printer.setCopyCount(copies);
        printer.setCollateCopies(job.collate);
        copies = 1;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_lastError = printer.outputFormat() == QPrinter::PdfFormat
                          ? QStringLiteral("The PDF file %1 cannot be written. Choose a folder you may write to.")
                                .arg(printerName)
                          : QStringLiteral("The printer %1 could not start printing. Check that it is switched on "
                                           "and connected, or choose another printer.")
                                .arg(printerName);
        endPrinting();
        return false;
    }
    std::vector<int> order;
    // Example, pages 1 and 2 in two copies: collated gives 1, 2, 1, 2 and uncollated gives 1, 1,
    // 2, 2. When the printer makes the copies itself, copies is 1 and each page appears once.
    for (int c = 0; c < (job.collate ? copies : 1); ++c) {
        for (int page = from; page <= to; ++page) {
            for (int k = 0; k < (job.collate ? 1 : copies); ++k) {
                order.push_back(page);
            }
        }
    }
    bool first = true;
    for (const int page : order) {
        // painter.begin already opened the first page, so only the later pages ask for a new one.
        if (!first && !printer.newPage()) {
            m_lastError = QStringLiteral("Printing stopped at page %1: the printer %2 did not take it.")
                              .arg(page)
                              .arg(printerName);
            painter.end();
            endPrinting();
            return false;
        }
        first = false;
        printPage(painter, page, count);
    }
    const bool ended = painter.end();
    // A failure seen only at the end still marks the job as failed, even though every page was
    // sent.
    if (!ended || printer.printerState() == QPrinter::Error) {
        m_lastError = QStringLiteral("The printer %1 reported an error; the pages may not all have been printed.")
                          .arg(printerName);
    }
    endPrinting();
    return m_lastError.isEmpty();
}

} // namespace tallix
