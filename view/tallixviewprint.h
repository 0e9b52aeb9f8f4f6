// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/itemnumbering.h"
#include "session/tallixdoc.h"
#include "view/headerfooter.h"
#include "view/tallixfonts.h"
#include "view/tokenstyle.h"

#include <QFont>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class QPaintDevice;
class QPainter;
class QPrinter;

namespace tallix {

class TapeCalculator;
class TapeLine;

/// Where a printed row begins: a line, a token of that line and a character offset in the token.
struct PrintPosition {
    std::int32_t line = 0;
    std::int32_t token = 0;
    std::int32_t offset = 0;
    friend bool operator==(const PrintPosition &, const PrintPosition &) = default;
};

/// The geometry of one print run, in pixels of the printer.
struct PrintMetrics {
    int dpiX = 0; // the printer's pixels per inch
    int dpiY = 0;
    double scale = 1.0; // printer pixels per screen pixel
    int unit = 1;       // one screen pixel on paper, at least one printer pixel; also the rule thickness
    int headerGap = 2;  // between the header text and its rule
    int textHeight = 0; // one line of the header font
    int paperWidth = 0; // the whole sheet
    int paperHeight = 0;
    int marginLeft = 0;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    int pageWidth = 0;  // between the left and the right margin
    int bodyHeight = 0; // what the tape lines may fill on one page
    int bodyTop = 0;    // y of the first row of the body
    bool printHeader = false;
    bool printFooter = false;
    /// The height of the header or the footer block: its text, the gap, the rule and one empty tape line.
    int blockHeight(int lineHeight) const { return textHeight + headerGap + unit + lineHeight; }
};

/// Which pages a print run prints, how many times and in which order.
struct PrintJob {
    int fromPage = 1; // 1-based, inclusive
    int toPage = 0;   // 0: to the last page
    int copies = 1;
    bool collate = true;
    /// The tape is printed directly (not previewed): a tape with errors asks first.
    bool direct = true;
};

/// Prints the tape of one document: lays the tape out in pages for a printer (rows as wide as the page,
/// long lines wrapped at word boundaries, dividers as thin rules) and draws any page with its header
/// and footer. Every view owns one; the print page's preview and the print commands use it.
class CTallixViewPrint
{
public:
    /// Colours of the printed page that no setting changes.
    static constexpr QRgb ItemNumberColor = 0xFF606060;
    static constexpr QRgb RuleDarkColor = 0xFF404040;
    static constexpr QRgb RuleLightColor = 0xFF909090;

    /// A renderer for `document` (not owned; may go away, then nothing is printed).
    explicit CTallixViewPrint(const CTallixDoc *document = nullptr);
    ~CTallixViewPrint();
    CTallixViewPrint(const CTallixViewPrint &) = delete;
    CTallixViewPrint &operator=(const CTallixViewPrint &) = delete;

    void setDocument(const CTallixDoc *document);
    const CTallixDoc *document() const { return m_document; }

    /// The size of the tape font on paper, in tenths of a point (the view's size until the print page
    /// changes it).
    int printFontSize() const { return m_printFontSize; }
    void setPrintFontSize(int tenthsOfPoint);
    /// The screen's vertical pixels per inch that one screen pixel of rules and gaps is measured against.
    void setScreenDpi(int dpi) { m_screenDpi = dpi > 0 ? dpi : 96; }
    /// The moment, user and computer headers and footers name; by default those of the moment the
    /// layout starts. Tests fix them.
    void setFactsProvider(std::function<PrintFacts()> provider) { m_factsProvider = std::move(provider); }

    /// Computes the metrics for `device` from the settings (margins, header, footer, fonts, colours) and
    /// lays out every page; returns the page count (0 when the page has no room: see layoutError).
    int layoutPages(const QPaintDevice &device);
    /// Starts a layout for `device` that layoutMore continues; the first page's start is known at once.
    /// False when the page has no room for one character (layoutError says why).
    bool beginLayout(const QPaintDevice &device);
    /// Lays out up to `rows` more rows; true once the last line is laid out.
    bool layoutMore(std::int64_t rows);
    /// Lays out until page n is known completely (its end is the next page's start or the tape's end).
    void layoutThroughPage(int n);
    bool layoutComplete() const { return m_complete; }
    /// Pages whose start is known so far; the page count once the layout is complete.
    int knownPageCount() const { return static_cast<int>(m_pages.size()); }
    /// Why the page cannot be printed (margins wider than the paper, no room for one character); empty
    /// when it can.
    QString layoutError() const { return m_layoutError; }
    const PrintMetrics &metrics() const { return m_metrics; }
    const CTallixFonts &fonts() const { return m_fonts; }
    const std::vector<PrintPosition> &pageStarts() const { return m_pages; }
    /// The layout was made for a tape that has changed since.
    bool isStale() const;

    /// How many characters of `text` (the rest of a token) go on a row that is `x` pixels full; `word` says
    /// the token is a word, whose following text `next` may stay attached (a colon, "'s").
    int fitChars(int x, std::u16string_view text, bool word, std::u16string_view next) const;

    /// Draws page n (1-based) whole: header, body and footer, in printer pixels from the sheet's corner.
    /// A page count below 1 prints "?" for "&n".
    void printPage(QPainter &painter, int n, int pageCount) const;
    /// Draws the body of page n with its origin at the painter's origin.
    void drawPage(QPainter &painter, int n) const;
    /// The document's name for headers and footers: its path, or its title when it has no file.
    QString documentName() const;

    /// The header and footer of the run laid out last.
    const HeaderFooterFormatter &header() const { return m_header; }
    const HeaderFooterFormatter &footer() const { return m_footer; }

    /// Asks before printing a tape with errors directly; false when the user chose not to print.
    bool preparePrinting(const PrintJob &job) const;
    /// Prints the job on `printer` (which must be set up: output, paper, orientation); false with
    /// lastError() when the printer refused or stopped. Every page is laid out first.
    bool print(QPrinter &printer, const PrintJob &job);
    /// Why the last print failed; empty after a success or a cancelled print.
    QString lastError() const { return m_lastError; }
    /// Forgets the page list and the print fonts.
    void endPrinting();

private:
    struct Row;
    template <typename Piece> PrintPosition layoutRow(const PrintPosition &at, int &height, Piece &&piece) const;
    int rowHeight(const TapeLine &line) const;
    bool setUpMetrics(const QPaintDevice &device);
    const TapeCalculator *tape() const;

    QPointer<const CTallixDoc> m_document; // not owned
    int m_printFontSize = 120;
    int m_screenDpi = 96;
    std::function<PrintFacts()> m_factsProvider;

    PrintMetrics m_metrics;
    CTallixFonts m_fonts;
    QFont m_headerFont;
    TokenStyleTable m_styles;
    HeaderFooterFormatter m_header;
    HeaderFooterFormatter m_footer;
    std::vector<PrintPosition> m_pages;
    mutable ItemNumbering m_itemNumbers;
    QString m_layoutError;
    QString m_lastError;
    // The layout in progress: the next row's start and the height used on the last page.
    PrintPosition m_next;
    int m_used = 0;
    bool m_complete = false;
    bool m_laidOut = false;
    std::uint64_t m_generation = 0; // the tape's generation the layout was made for
};

} // namespace tallix
