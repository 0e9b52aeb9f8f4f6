// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Printing: the header and footer templates, how words are fitted into a row, and whole print runs
// written to PDF and read back with pdftotext (pages, wrapped words, headers and footers), and the
// preview of a long tape.
#include "viewfixture.h"

#include "view/headerfooter.h"
#include "view/printpreview.h"
#include "view/tallixviewprint.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

using namespace tallix;
using namespace tallix::test;

namespace {

// Fixed moment of the print run, so the date and time in headers are the same on every machine;
// the expected strings are built from it in the same locale and short formats.
const QDateTime Taken(QDate(2026, 3, 14), QTime(9, 26, 53));
// One fixed locale is used both for the facts given to the formatter and for the expected strings,
// so the checks do not depend on the machine's own locale.
const QLocale Locale(QLocale::English, QLocale::UnitedStates);

// Facts handed to the formatter and, through setFactsProvider, to the renderer: the run's time,
// the user "ada", the host "ledger" and the locale; the rows expecting "Printed by ada (Computer:
// ledger)" rely on &u and &h giving these two names.
PrintFacts fixedFacts()
{
    return {Taken, QStringLiteral("ada"), QStringLiteral("ledger"), Locale};
}

// The text of every page of a PDF file, as pdftotext lays it out; each line with its runs of blanks
// made one blank and trimmed, empty lines dropped.
QList<QStringList> pdfPages(const QString &pdf)
{
    // pdftotext writes the text to standard output ("-"); after a timeout of 60 seconds or a
    // non-zero exit the result is an empty list, which makes the page-count checks of the callers
    // fail.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    QList<QStringList> pages;
    // pdftotext ends every page with a form feed, so splitting on it leaves one extra piece after
    // the last page.
    QStringList texts = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // Only a blank last piece is dropped: "a\fb\f" splits into "a", "b" and "", and gives two
    // pages, not three.
    if (!texts.isEmpty() && texts.last().trimmed().isEmpty()) {
        texts.removeLast();
    }
    for (const QString &text : std::as_const(texts)) {
        QStringList lines;
        for (const QString &line : text.split(u'\n')) {
            // -layout pads columns with runs of blanks; simplifying them lets expectations such as
            // "1 + 10.50" ignore how wide the gaps are.
            const QString simple = line.simplified();
            if (!simple.isEmpty()) {
                lines << simple;
            }
        }
        // A page without text still adds an empty list, so page indexes stay in step with the PDF.
        pages << lines;
    }
    return pages;
}

// A PDF printer for A4 paper used whole.
std::unique_ptr<QPrinter> pdfPrinter(const QString &file)
{
    // The layout is done in this printer's pixels, so metrics such as paperHeight and dpiY come
    // from the printer's own resolution.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    // Full page with zero printer margins: the paper is measured whole, and the only margins are
    // the renderer's own from the config.
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    return printer;
}

// A document holding `lines`, calculated, with a path of its own.
std::unique_ptr<CTallixDoc> document(const QStringList &lines, const QString &path = {})
{
    // The whole text is set at once, the caret is put at the start, and afterChange calculates the
    // tape, so line results and errors exist before any layout or print.
    auto doc = std::make_unique<CTallixDoc>();
    doc->tape().setText(toU16(lines.join(u'\n')));
    doc->tape().setCaret(0, 0);
    doc->core().afterChange();
    // The path is set only when one is given; the footer "&g" and the header tests that check the
    // path need it.
    if (!path.isEmpty()) {
        doc->setPathName(path);
    }
    return doc;
}

// Inches that become exactly `pixels` printer pixels once truncated.
double inches(int pixels, int dpi)
{
    // Half a pixel is added so that inches * dpi, once truncated, gives exactly `pixels`: 100
    // pixels at 1200 dpi become 100.5/1200 inches, and 100.5 truncates to 100, where 100/1200
    // might come back as 99.999… and truncate to 99.
    return (pixels + 0.5) / dpi;
}

// Lines "+ 10.50", "+ 11.50" and so on; on paper row n shows "n + (9+n).50", which lets tests find
// where a page starts or ends.
QStringList entries(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines << QStringLiteral("+ %1.50").arg(10 + i);
    }
    return lines;
}

} // namespace

// Each slot runs with a fresh environment and temporary folder from init(), and every message box
// goes to a responder that records it and answers from a queue.
class PrintTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new environment for each test, so config changes made by one test (margins, header
        // switches) do not reach the next; cleanup() drops it again.
        m_environment = std::make_unique<ViewEnvironment>();
        m_folder = std::make_unique<QTemporaryDir>();
        ConfigValues &c = m_environment->config();
        // A monospaced font gives every character the same width, which the cell arithmetic of the
        // tests (columns = pageWidth / charWidth) depends on.
        c.fontName = QStringLiteral("Courier New");
        c.marginLeft = c.marginRight = 0.75;
        c.marginTop = c.marginBottom = 1.0;
        // The same template as the "the default header" row; the footer "&g" puts the document's
        // full path on the left.
        c.header = QStringLiteral("&cPrinted by &u (Computer: &h) on &d &t&rPage &p/&n");
        c.footer = QStringLiteral("&g");
        c.printHeader = c.printFooter = true;
        m_answers.clear();
        m_boxes.clear();
        // Replaces real dialogs: each shown box is appended to m_boxes, and the answer is the next
        // queued one, or IdOk when none is queued.
        CMsgBox::setResponder([this](const CMsgBox::Shown &shown) {
            m_boxes << shown;
            return m_answers.isEmpty() ? static_cast<int>(CMsgBox::IdOk) : m_answers.takeFirst();
        });
    }
    void cleanup()
    {
        // Removing the temporary folder deletes the PDFs written during the test; the environment
        // is dropped after it.
        m_folder.reset();
        m_environment.reset();
    }

    // Rows pin down the template rules: &l, &c and &r choose the part, text before any switch is
    // left, a part chosen twice collects both pieces, && prints one ampersand, unknown or
    // upper-case codes and a trailing & stay as written, and &n with a count of -1 gives "?".
    void headerAndFooterTemplates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<QString>("right");
        // The expected run time is the short date, a blank and the short time, in the fixed
        // locale.
        const QString when = Locale.toString(Taken.date(), QLocale::ShortFormat) + u' ' +
                             Locale.toString(Taken.time(), QLocale::ShortFormat);
        QTest::newRow("the default header")
            << QStringLiteral("&cPrinted by &u (Computer: &h) on &d &t&rPage &p/&n") << 2 << 5 << QString()
            << QStringLiteral("Printed by ada (Computer: ledger) on %1").arg(when) << QStringLiteral("Page 2/5");
        QTest::newRow("path and file name")
            << QStringLiteral("&g&r&f") << 1 << 1 << QStringLiteral("/home/ada/Budget 2026.tlx") << QString()
            << QStringLiteral("Budget 2026.tlx");
        QTest::newRow("text before any switch is left")
            << QStringLiteral("Total") << 1 << 1 << QStringLiteral("Total") << QString() << QString();
        QTest::newRow("parts in any order")
            << QStringLiteral("&rright&lleft&ccentre") << 1 << 1 << QStringLiteral("left") << QStringLiteral("centre")
            << QStringLiteral("right");
        QTest::newRow("a part chosen twice collects both")
            << QStringLiteral("&ca&rb&cc") << 1 << 1 << QString() << QStringLiteral("ac") << QStringLiteral("b");
        QTest::newRow("unknown placeholder stays")
            << QStringLiteral("&x &Y &1") << 1 << 1 << QStringLiteral("&x &Y &1") << QString() << QString();
        QTest::newRow("double ampersand prints one")
            << QStringLiteral("Smith && Sons") << 1 << 1 << QStringLiteral("Smith & Sons") << QString() << QString();
        QTest::newRow("escaped ampersand before a switch letter")
            << QStringLiteral("&&c &&p") << 3 << 4 << QStringLiteral("&c &p") << QString() << QString();
        QTest::newRow("unfinished placeholder at the end")
            << QStringLiteral("Page &p of &") << 7 << 9 << QStringLiteral("Page 7 of &") << QString() << QString();
        QTest::newRow("lone ampersand") << QStringLiteral("&") << 1 << 1 << QStringLiteral("&") << QString()
                                        << QString();
        QTest::newRow("page count not known yet")
            << QStringLiteral("&p/&n") << 3 << -1 << QStringLiteral("3/?") << QString() << QString();
        QTest::newRow("date and time of the run")
            << QStringLiteral("&d|&t") << 1 << 1
            << QStringLiteral("%1|%2").arg(Locale.toString(Taken.date(), QLocale::ShortFormat),
                                           Locale.toString(Taken.time(), QLocale::ShortFormat))
            << QString() << QString();
        QTest::newRow("placeholder values are not read again")
            << QStringLiteral("&u") << 1 << 1 << QStringLiteral("ada") << QString() << QString();
        QTest::newRow("upper case is no placeholder")
            << QStringLiteral("&P &N &C") << 1 << 1 << QStringLiteral("&P &N &C") << QString() << QString();
    }

    // The template and facts are set once, then expand() fills in the page, the count and the
    // document path for one page and returns the three parts.
    void headerAndFooterTemplates()
    {
        QFETCH(QString, text);
        QFETCH(int, page);
        QFETCH(int, count);
        HeaderFooterFormatter formatter;
        formatter.setTemplate(text, fixedFacts());
        const HeaderFooterFormatter::Parts parts =
            formatter.expand(page, count, QStringLiteral("/home/ada/Budget 2026.tlx"));
        QTEST(parts.left, "left");
        QTEST(parts.centre, "centre");
        QTEST(parts.right, "right");
    }

    // fitChars answers how many characters of `text` go on a row whose next free cell is at x; 0
    // means the whole text moves to the next row. "foo bar" with 6 cells free gives 4 ("foo "
    // fits, "bar" does not); with 3 free, "foo" fits exactly and the blank after it is swallowed,
    // so also 4.
    void fittingIntoARow_data()
    {
        // room: the characters still free on the row; -1 is an empty row. expected -1: the whole row.
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("word");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("expected");
        QTest::newRow("fits exactly") << 5 << QStringLiteral("hello") << true << QString() << 5;
        QTest::newRow("colon stays with its word") << 6 << QStringLiteral("hello") << true << QStringLiteral(":") << 5;
        QTest::newRow("word moves when its colon does not fit")
            << 5 << QStringLiteral("hello") << true << QStringLiteral(":") << 0;
        QTest::newRow("possessive s stays") << 8 << QStringLiteral("Tallix") << true << QStringLiteral("'s") << 6;
        QTest::newRow("word moves when its 's does not fit")
            << 7 << QStringLiteral("Tallix") << true << QStringLiteral("'s") << 0;
        QTest::newRow("lone apostrophe stays") << 7 << QStringLiteral("Tallix") << true << QStringLiteral("'") << 6;
        QTest::newRow("question mark stays") << 5 << QStringLiteral("sure") << true << QStringLiteral("?") << 4;
        QTest::newRow("only words keep their punctuation")
            << 6 << QStringLiteral("255.50") << false << QStringLiteral(":") << 6;
        QTest::newRow("break after a hyphen") << 6 << QStringLiteral("well-known") << true << QString() << 5;
        QTest::newRow("break at a blank inside") << 6 << QStringLiteral("foo bar") << true << QString() << 4;
        QTest::newRow("blank at the edge is swallowed") << 3 << QStringLiteral("foo bar") << true << QString() << 4;
        QTest::newRow("full row swallows leading blanks") << 0 << QStringLiteral("   abc") << false << QString() << 3;
        QTest::newRow("full row takes nothing else") << 0 << QStringLiteral("abc") << true << QString() << 0;
        QTest::newRow("long word breaks only at the start of a row")
            << -1 << QString(500, u'x') << true << QString() << -1;
        QTest::newRow("long word moves to the next row") << 10 << QString(500, u'x') << true << QString() << 0;
        // Wide characters fill two cells each (expected -2: half the row's cells).
        QTest::newRow("wide word fills its cells")
            << 6 << QStringLiteral("\u65E5\u672C\u8A9E") << true << QString() << 3;
        QTest::newRow("wide word moves when its cells do not fit")
            << 5 << QStringLiteral("\u65E5\u672C\u8A9E") << true << QString() << 0;
        QTest::newRow("wide characters break where the row is full")
            << -1 << QString(500, QChar(0x65E5)) << true << QString() << -2;
    }

    // Each row lays out a one-line document only to get the fonts and metrics of a real printer.
    void fittingIntoARow()
    {
        QFETCH(int, room);
        QFETCH(QString, text);
        QFETCH(bool, word);
        QFETCH(QString, next);
        QFETCH(int, expected);
        auto doc = document({QStringLiteral("x")});
        CTallixViewPrint renderer(doc.get());
        auto printer = pdfPrinter(m_folder->filePath(QStringLiteral("unused.pdf")));
        // layoutPages must run first: only then do fonts() and metrics() hold the printer's
        // values.
        QVERIFY(renderer.layoutPages(*printer) > 0);
        const int w = renderer.fonts().charWidth();
        const int pageWidth = renderer.metrics().pageWidth;
        const int columns = pageWidth / w;
        // The 500-character texts must be longer than a row, or the breaking rows would not break.
        QVERIFY(columns < 500);
        // x lands on a cell boundary with exactly `room` whole cells left: pageWidth 1000 and w 30
        // give 33 columns and 10 pixels spare, so room 5 gives x = 1000 - 150 - 10 = 840, cell 28.
        // Room 0 gives 990, after the last cell; room -1 gives 0, an empty row.
        const int x = room < 0 ? 0 : pageWidth - room * w - pageWidth % w;
        // Expected -1 becomes every column of the row, -2 half of them (integer division),
        // anything else is taken as it stands.
        QCOMPARE(renderer.fitChars(x, toU16(text), word, toU16(next)), expected == -1   ? columns
                                                                       : expected == -2 ? columns / 2
                                                                                        : expected);
    }

    // On paper, too, a wide character takes two cells: the text after it is printed where the grid
    // puts it, and a row of wide characters ends within the page.
    void wideCharactersPrintInTwoCells()
    {
        ConfigValues &c = m_environment->config();
        // The body starts at the top margin, so the rows drawn below are found from bodyTop alone.
        c.printHeader = c.printFooter = false;
        const QString wide = QStringLiteral("Notiz: \u65E5\u672C\u8A9E Gr\u00F6\u00DFe \u20AC ok");
        const QString blanks = QStringLiteral("Notiz:        Gr\u00F6\u00DFe \u20AC ok");
        // The second line puts blanks where the first has its three wide characters, so the text
        // after them should land in the same cells; the third line has sixty wide characters that
        // must wrap.
        auto doc = document({wide, blanks, QString(60, QChar(0x8A9E))});
        CTallixViewPrint renderer(doc.get());
        QImage page(QSize(794, 1123), QImage::Format_RGB32); // A4 at 96 dots an inch
        // 3780 dots a metre is 96 dots an inch, the resolution the layout reads from the image.
        page.setDotsPerMeterX(3780);
        page.setDotsPerMeterY(3780);
        page.fill(Qt::white);
        QVERIFY(renderer.layoutPages(page) > 0);
        const PrintMetrics &m = renderer.metrics();
        {
            QPainter painter(&page);
            // drawPage draws in body coordinates, so the painter is moved to the body's top-left
            // corner; the row() rectangles add the same offsets.
            painter.translate(m.marginLeft, m.bodyTop);
            renderer.drawPage(painter, 1);
        }
        const int w = renderer.fonts().charWidth();
        const int h = renderer.fonts().lineHeight();
        // Copies the pixels of cells from..to of row r; equal copies mean the same glyphs were
        // drawn at the same cells.
        auto row = [&](int r, int from, int to) {
            return page.copy(QRect(m.marginLeft + from * w, m.bodyTop + r * h, (to - from) * w, h));
        };
        // Cells 13 to 25 hold the blank and "Größe € ok" on both lines, and cells 0 to 6 "Notiz:
        // "; cells 7 to 12 differ, as the wide characters stand only on the first line.
        QCOMPARE(row(0, 13, 26), row(1, 13, 26));
        QCOMPARE(row(0, 0, 7), row(1, 0, 7));
        QVERIFY(row(0, 7, 13) != row(1, 7, 13));
        // Sixty wide characters: as many rows as it takes, each inside the page's width.
        const int perRow = m.pageWidth / w / 2;
        const int rows = (60 + perRow - 1) / perRow;
        QVERIFY(rows > 1);
        // The strip right of the body, over the rows of the third line: it must stay white, so no
        // wide character is drawn past the page width.
        const QRect beyond(m.marginLeft + m.pageWidth, m.bodyTop + 2 * h, page.width() - m.marginLeft - m.pageWidth,
                           rows * h);
        QCOMPARE(countColor(page, beyond, 0xFFFFFFFF), beyond.width() * beyond.height());
        // The last row of the wide line has ink, and the row after it is white, so the line took
        // exactly `rows` rows.
        QVERIFY(countColor(page, QRect(m.marginLeft, m.bodyTop + (1 + rows) * h, m.pageWidth, h), 0xFFFFFFFF) <
                m.pageWidth * h);
        QCOMPARE(countColor(page, QRect(m.marginLeft, m.bodyTop + (2 + rows) * h, m.pageWidth, h), 0xFFFFFFFF),
                 m.pageWidth * h);
    }

    void twoPagesWithHeaderAndFooter()
    {
        // A one-line probe measures the line height and body height with header and footer on,
        // before the real document is built.
        const QString path = m_folder->filePath(QStringLiteral("Budget.tlx"));
        auto probe = document({QStringLiteral("+ 1")}, path);
        CTallixViewPrint measure(probe.get());
        auto printer = pdfPrinter(m_folder->filePath(QStringLiteral("two.pdf")));
        measure.layoutPages(*printer);
        const int lineHeight = measure.fonts().lineHeight();
        // How many rows fit in the body: with bodyHeight 1000 and lineHeight 90, (1000 - 90) / 90
        // + 1 = 11.
        const int rowsPerPage = (measure.metrics().bodyHeight - lineHeight) / lineHeight + 1;
        QVERIFY(rowsPerPage > 10);

        // Three rows more than a page holds.
        QStringList lines = entries(rowsPerPage + 3);
        auto doc = document(lines, path);
        CTallixViewPrint renderer(doc.get());
        renderer.setFactsProvider(fixedFacts);
        // The fixed facts make the header show the fixed user, host and time on every page.
        QVERIFY(renderer.print(*printer, PrintJob{}));
        const QList<QStringList> pages = pdfPages(printer->outputFileName());
        QCOMPARE(pages.size(), 2);
        const QString when = Locale.toString(Taken.date(), QLocale::ShortFormat) + u' ' +
                             Locale.toString(Taken.time(), QLocale::ShortFormat);
        for (int p = 0; p < 2; ++p) {
            const QStringList &page = pages[p];
            // The first line of each page is the header, its centre text followed by "Page p/2" on
            // the right; the last line is the footer, the full path.
            QVERIFY2(page.first().contains(QStringLiteral("Printed by ada (Computer: ledger) on %1").arg(when)),
                     qPrintable(page.first()));
            QVERIFY2(page.first().endsWith(QStringLiteral("Page %1/2").arg(p + 1)), qPrintable(page.first()));
            QCOMPARE(page.last(), path);
        }
        // The second page starts with the row after the first page's last and numbers on from there.
        QVERIFY2(pages[1][1].contains(
                     QRegularExpression(QStringLiteral("^%1 \\+ %2\\.50$").arg(rowsPerPage + 1).arg(10 + rowsPerPage))),
                 qPrintable(pages[1][1]));
        // Header, the three rows left over, and the footer.
        QCOMPARE(pages[1].size(), 2 + 3);
    }

    void rowEndingAtTheBottomOfTheBodyStaysOnItsPage_data()
    {
        // Whether one line more than fills the body is added to the twenty.
        QTest::addColumn<int>("extraLines");
        QTest::addColumn<int>("pages");
        QTest::newRow("exactly full") << 0 << 1;
        QTest::newRow("one line more") << 1 << 2;
    }

    void rowEndingAtTheBottomOfTheBodyStaysOnItsPage()
    {
        QFETCH(int, extraLines);
        ConfigValues &c = m_environment->config();
        c.printHeader = c.printFooter = false;
        auto probe = document({QStringLiteral("+ 1")});
        CTallixViewPrint measure(probe.get());
        auto printer = pdfPrinter(m_folder->filePath(QStringLiteral("exact.pdf")));
        measure.layoutPages(*printer);
        const PrintMetrics &m = measure.metrics();
        const int lineHeight = measure.fonts().lineHeight();
        // A bottom margin that leaves room for exactly 20 lines.
        const int rows = 20;
        // A bottom margin in inches chosen so the body is exactly 20 line heights tall once
        // converted back to pixels; inches() keeps the truncation from losing a pixel.
        c.marginBottom = inches(m.paperHeight - m.marginTop - rows * lineHeight, m.dpiY);

        auto doc = document(entries(rows + extraLines));
        CTallixViewPrint renderer(doc.get());
        // A row whose bottom meets the body's bottom stays on the first page: twenty rows make one
        // page, the twenty-first starts a second.
        QCOMPARE(renderer.layoutPages(*printer),
                 static_cast<int>(QTest::currentDataTag() == QByteArray("exactly full") ? 1 : 2));
        QCOMPARE(renderer.metrics().bodyHeight, rows * lineHeight);
        QFETCH(int, pages);
        QVERIFY(renderer.print(*printer, PrintJob{}));
        const QList<QStringList> printed = pdfPages(printer->outputFileName());
        QCOMPARE(printed.size(), pages);
        // In both cases the last row of the first page is the twentieth entry, "+ 29.50".
        QVERIFY2(printed[0].last().endsWith(QStringLiteral("+ %1.50").arg(10 + rows - 1)),
                 qPrintable(printed[0].last()));
    }

    void withoutHeaderAndFooterTheBodySpansTheMargins()
    {
        ConfigValues &c = m_environment->config();
        c.printHeader = c.printFooter = false;
        auto doc = document(entries(3));
        CTallixViewPrint renderer(doc.get());
        renderer.setFactsProvider(fixedFacts);
        auto printer = pdfPrinter(m_folder->filePath(QStringLiteral("bare.pdf")));
        // layoutPages is called again after print, and its metrics show the body takes the space
        // the header and footer would have used.
        QVERIFY(renderer.print(*printer, PrintJob{}));
        QVERIFY(renderer.layoutPages(*printer) == 1);
        const PrintMetrics &m = renderer.metrics();
        QCOMPARE(m.bodyTop, m.marginTop);
        QCOMPARE(m.bodyHeight, m.paperHeight - m.marginTop - m.marginBottom);
        const QList<QStringList> pages = pdfPages(printer->outputFileName());
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0],
                 (QStringList{QStringLiteral("1 + 10.50"), QStringLiteral("2 + 11.50"), QStringLiteral("3 + 12.50")}));
    }

    void wordsWrapAtTheirBoundaries()
    {
        ConfigValues &c = m_environment->config();
        c.printHeader = c.printFooter = false;
        auto probe = document({QStringLiteral("x")});
        CTallixViewPrint measure(probe.get());
        auto printer = pdfPrinter(m_folder->filePath(QStringLiteral("words.pdf")));
        measure.layoutPages(*printer);
        const int w = measure.fonts().charWidth();
        const PrintMetrics &m = measure.metrics();
        // Rows of exactly 30 characters (and half a character to spare).
        c.marginRight = inches(m.paperWidth - m.marginLeft - (30 * w + w / 2), m.dpiX);

        auto doc = document({QStringLiteral("Rent for the office: Tallix's ledger is well-known and "
                                            "supercalifragilisticexpialidociousnessxx"),
                             QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaa well-known")});
        CTallixViewPrint renderer(doc.get());
        QVERIFY(renderer.print(*printer, PrintJob{}));
        // The text rows expected below follow from these 30 columns.
        QCOMPARE(renderer.metrics().pageWidth / w, 30);
        const QList<QStringList> pages = pdfPages(printer->outputFileName());
        QCOMPARE(pages.size(), 1);
        // "Tallix's" ends at column 29, so "ledger" moves on; the 40-letter word cannot fit
        // anywhere and breaks after 30 letters; the last line breaks after the hyphen of "well-",
        // at column 29.
        QCOMPARE(pages[0], (QStringList{
                               QStringLiteral("Rent for the office: Tallix's"),
                               QStringLiteral("ledger is well-known and"),
                               QStringLiteral("supercalifragilisticexpialidoc"),
                               QStringLiteral("iousnessxx"),
                               QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaa well-"),
                               QStringLiteral("known"),
                           }));
    }

    // A line of dashes prints as a thin rule instead of a line of text.
    void dividerRowsAreThinRules()
    {
        ConfigValues &c = m_environment->config();
        c.printHeader = c.printFooter = false;
        auto printer = pdfPrinter(m_folder->filePath(QStringLiteral("rules.pdf")));
        auto probe = document({QStringLiteral("+ 1")});
        CTallixViewPrint measure(probe.get());
        measure.layoutPages(*printer);
        const int lineHeight = measure.fonts().lineHeight();
        // How many rows of text fill the body: (bodyHeight - lineHeight) / lineHeight + 1.
        const int rowsPerPage = (measure.metrics().bodyHeight - lineHeight) / lineHeight + 1;
        // A divider row is seven screen pixels high, far less than half a line: twice as many dividers
        // as lines of text fill a page still fit on one.
        QVERIFY(7 * measure.metrics().unit * 2 < lineHeight);
        QStringList dividers;
        QStringList texts;
        for (int i = 0; i < 2 * rowsPerPage; ++i) {
            dividers << QStringLiteral("---------------");
            texts << QStringLiteral("just words");
        }
        auto ruled = document(dividers);
        auto written = document(texts);
        CTallixViewPrint a(ruled.get());
        CTallixViewPrint b(written.get());
        // Twice a page's worth of dividers fits on one page, while the same number of text lines
        // needs two.
        QCOMPARE(a.layoutPages(*printer), 1);
        QCOMPARE(b.layoutPages(*printer), 2);
        // A divider followed by a comment keeps a full line.
        auto commented = document(QStringList(2 * rowsPerPage, QStringLiteral("--------------- subtotal")));
        CTallixViewPrint d(commented.get());
        QCOMPARE(d.layoutPages(*printer), 2);
    }

    void marginsWiderThanThePaperPrintNothing_data()
    {
        // Margins in inches for each side; A4 is about 8.27 by 11.69 inches, so 5 inches left and
        // right, or 7 inches top and bottom, leave no room.
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::newRow("left and right") << 5.0 << 1.0;
        QTest::newRow("top and bottom") << 0.75 << 7.0;
    }

    void marginsWiderThanThePaperPrintNothing()
    {
        QFETCH(double, left);
        QFETCH(double, top);
        ConfigValues &c = m_environment->config();
        c.marginLeft = c.marginRight = left;
        c.marginTop = c.marginBottom = top;
        auto doc = document(entries(5));
        CTallixViewPrint renderer(doc.get());
        const QString file = m_folder->filePath(QStringLiteral("none.pdf"));
        auto printer = pdfPrinter(file);
        // The layout finds no room: zero pages and an error text that print() reports as
        // lastError, and no PDF is created.
        QCOMPARE(renderer.layoutPages(*printer), 0);
        QVERIFY(!renderer.layoutError().isEmpty());
        QVERIFY(!renderer.print(*printer, PrintJob{}));
        QCOMPARE(renderer.lastError(), renderer.layoutError());
        QVERIFY(!QFileInfo::exists(file));
    }

    void aTapeWithErrorsAsksBeforePrinting_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("printed");
        QTest::newRow("print flawed document") << static_cast<int>(CMsgBox::IdYes) << true;
        QTest::newRow("don't print") << static_cast<int>(CMsgBox::IdNo) << false;
    }

    void aTapeWithErrorsAsksBeforePrinting()
    {
        QFETCH(int, answer);
        QFETCH(bool, printed);
        // "10/0" gives the first line an error once the document is calculated, which the check
        // below confirms.
        auto doc = document({QStringLiteral("Price = 10/0"), QStringLiteral("+ 1")});
        QVERIFY(doc->tape().lineAt(0)->error() != LineError::None);
        CTallixViewPrint renderer(doc.get());
        const QString file = m_folder->filePath(QStringLiteral("flawed.pdf"));
        auto printer = pdfPrinter(file);
        // The queued answer is what the responder returns for the question print() asks.
        m_answers << answer;
        QCOMPARE(renderer.print(*printer, PrintJob{}), printed);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].text, QStringLiteral("The document contains errors. Print anyway?"));
        QCOMPARE(m_boxes[0].captions,
                 (QStringList{QStringLiteral("Print flawed Document"), QStringLiteral("Don't Print")}));
        // Declining is no failure: lastError stays empty in both rows, and only the answer decides
        // whether the PDF exists.
        QVERIFY(renderer.lastError().isEmpty());
        QCOMPARE(QFileInfo::exists(file), printed);
        // The preview shows such a tape without asking.
        PrintJob preview;
        // With direct off, preparePrinting succeeds without asking: the count of shown boxes stays
        // at one.
        preview.direct = false;
        QVERIFY(renderer.preparePrinting(preview));
        QCOMPARE(m_boxes.size(), 1);
    }

    void copiesAndPageRanges_data()
    {
        // to 0 prints up to the last page; a range past the end stops at it. Collated copies
        // repeat the whole run, uncollated ones repeat each page.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QString>("order");
        QTest::newRow("all pages once") << 1 << 0 << 1 << true << QStringLiteral("123");
        QTest::newRow("two copies collated") << 1 << 0 << 2 << true << QStringLiteral("123123");
        QTest::newRow("two copies uncollated") << 1 << 0 << 2 << false << QStringLiteral("112233");
        QTest::newRow("the second page") << 2 << 2 << 1 << true << QStringLiteral("2");
        QTest::newRow("a range past the end stops at the last page") << 2 << 9 << 1 << true << QStringLiteral("23");
    }

    void copiesAndPageRanges()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QString, order);
        ConfigValues &c = m_environment->config();
        c.header = QStringLiteral("&rPage &p/&n");
        c.printFooter = false;
        auto printer = pdfPrinter(m_folder->filePath(QStringLiteral("range.pdf")));
        auto probe = document({QStringLiteral("+ 1")});
        CTallixViewPrint measure(probe.get());
        measure.layoutPages(*printer);
        const int lineHeight = measure.fonts().lineHeight();
        const int rowsPerPage = (measure.metrics().bodyHeight - lineHeight) / lineHeight + 1;
        // Twice the rows of a page plus one give three pages, the third holding a single row.
        auto doc = document(entries(2 * rowsPerPage + 1));
        CTallixViewPrint renderer(doc.get());
        PrintJob job;
        job.fromPage = from;
        job.toPage = to;
        job.copies = copies;
        job.collate = collate;
        QVERIFY(renderer.print(*printer, job));
        QString printed;
        for (const QStringList &page : pdfPages(printer->outputFileName())) {
            // The page number is read from the header "Page p/3"; a page without it adds "?", so a
            // missing header shows in the compared order.
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("^Page (\\d)/3$")).match(page.value(0));
            printed += match.hasMatch() ? match.captured(1) : QStringLiteral("?");
        }
        QCOMPARE(printed, order);
    }

    void aPdfThatCannotBeWrittenIsReported()
    {
        auto doc = document(entries(3));
        CTallixViewPrint renderer(doc.get());
        // A subfolder that does not exist, so the PDF cannot be created.
        auto printer = pdfPrinter(m_folder->filePath(QStringLiteral("no/such/folder/out.pdf")));
        QVERIFY(!renderer.print(*printer, PrintJob{}));
        QVERIFY2(renderer.lastError().contains(QStringLiteral("cannot be written")), qPrintable(renderer.lastError()));
    }

    void thePreviewShowsTheFirstPageBeforeCountingTheRest()
    {
        // Twenty thousand lines, every tenth a divider, give a document long enough that counting
        // its pages takes a while.
        QStringList lines;
        for (int i = 0; i < 20000; ++i) {
            lines << (i % 10 == 9 ? QStringLiteral("---------------") : QStringLiteral("+ %1.25 item").arg(i));
        }
        auto doc = document(lines);
        // A printer without a file name serves only to lay out pages for the preview.
        auto printer = pdfPrinter(QString());
        CPrintPreview preview;
        preview.resize(600, 800);
        preview.show();
        preview.setTarget(doc.get(), 120, printer.get());
        // Right after setTarget the first page is shown while counting is unfinished: the count is
        // -1 and the label ends with an ellipsis.
        QCOMPARE(preview.currentPage(), 1);
        QVERIFY(!preview.pageImage().isNull());
        QVERIFY(!preview.renderer().layoutComplete());
        QCOMPARE(preview.pageCount(), -1);
        QVERIFY2(preview.pageLabelText().endsWith(u'\u2026'), qPrintable(preview.pageLabelText()));

        preview.finishCounting();
        // A separate full layout of the same document gives the page count and page starts the
        // finished preview must match.
        CTallixViewPrint whole(doc.get());
        const int pages = whole.layoutPages(*printer);
        QCOMPARE(preview.pageCount(), pages);
        QCOMPARE(preview.pageLabelText(), QStringLiteral("Page 1 of %1").arg(pages));
        QCOMPARE(preview.renderer().pageStarts(), whole.pageStarts());
        // A page past the end is held to the last page.
        preview.setCurrentPage(pages + 5);
        QCOMPARE(preview.currentPage(), pages);
    }

    void thePreviewNamesWhyNothingFits()
    {
        // A left margin of 8 inches leaves no width on A4, so nothing fits.
        m_environment->config().marginLeft = 8.0;
        auto doc = document(entries(3));
        auto printer = pdfPrinter(QString());
        CPrintPreview preview;
        preview.setTarget(doc.get(), 120, printer.get());
        // The preview gives a reason, reports 0 pages and shows no page label.
        QVERIFY(!preview.problem().isEmpty());
        QCOMPARE(preview.pageCount(), 0);
        QVERIFY(preview.pageLabelText().isEmpty());
    }

private:
    // Fresh each test; holds the config the renderers read.
    std::unique_ptr<ViewEnvironment> m_environment;
    // Temporary folder for the PDFs a test writes; removed in cleanup().
    std::unique_ptr<QTemporaryDir> m_folder;
    // Answers for the message boxes, used in order; when it is empty, IdOk is returned.
    QList<int> m_answers;
    // Every message box shown during the test, in order, as the responder saw it.
    QList<CMsgBox::Shown> m_boxes;
};

TALLIX_VIEW_TEST_MAIN(PrintTest)
#include "print_test.moc"
