// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Prints a sample tape of two pages with header and footer to a PDF file (docs/sample-print.pdf is
// made with it):  tallix-print-sample OUT.pdf
#include "viewfixture.h"

#include "view/tallixviewprint.h"

#include <QPrinter>

#include <cstdio>

using namespace tallix;
using namespace tallix::test;

namespace {

// Builds the tape: a title, a blank, a Rent definition and a blank, then ten lines for each of six
// months, 64 lines in all.
QStringList sampleTape()
{
    QStringList lines = {
        QStringLiteral("Household 2026: what came in, what went out"),
        QString(),
        QStringLiteral("Rent = 1150.00"),
        QString(),
    };
    const char *months[] = {"January", "February", "March", "April", "May", "June"};
    // The salary grows by 15 after each month, so January shows 3480.00 and June 3555.00.
    int salary = 3480;
    for (const char *month : months) {
        lines << QStringLiteral("%1").arg(QLatin1String(month));
        lines << QStringLiteral("+ %1.00 salary").arg(salary);
        lines << QStringLiteral("- Rent");
        lines << QStringLiteral("- 86.40 electricity and water: the landlord's estimate");
        lines << QStringLiteral("- 412.75 groceries");
        lines << QStringLiteral("- 49.99 broadband");
        lines << QStringLiteral("+ 2%");
        lines << QStringLiteral("---------------");
        lines << QStringLiteral("+ 0");
        lines << QString();
        salary += 15;
    }
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    prepareEnvironment();
    QApplication app(argc, argv);
    // The QApplication already exists here; a wrong argument count exits with 2, a failed print
    // with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tallix-print-sample OUT.pdf\n");
        return 2;
    }
    ViewEnvironment environment;
    ConfigValues &c = environment.config();
    c.fontName = QStringLiteral("Courier New");
    c.header = QStringLiteral("&cPrinted by &u (Computer: &h) on &d &t&rPage &p/&n");
    c.footer = QStringLiteral("&g");
    // Both header and footer are switched on so the sample shows the two format strings above.
    c.printHeader = c.printFooter = true;

    CTallixDoc doc;
    doc.tape().setText(toU16(sampleTape().join(u'\n')));
    // The caret goes to the start before afterChange so the core works out the tape from a settled
    // state.
    doc.tape().setCaret(0, 0);
    doc.core().afterChange();
    doc.setPathName(QStringLiteral("/home/ada/Documents/Tallix/Household 2026.tlx"));

    CTallixViewPrint renderer(&doc);
    renderer.setPrintFontSize(140);
    // Fixed facts stand in for the clock, user, host and locale, so every run prints the same
    // header.
    renderer.setFactsProvider([] {
        return PrintFacts{QDateTime(QDate(2026, 7, 1), QTime(18, 5)), QStringLiteral("ada"), QStringLiteral("ledger"),
                          QLocale(QLocale::English, QLocale::UnitedKingdom)};
    });
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[1]));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Zero printer margins leave the page layout to the renderer.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setCreator(QStringLiteral("Tallix"));
    printer.setDocName(QStringLiteral("Household 2026"));
    PrintJob job;
    job.direct = false;
    if (!renderer.print(printer, job)) {
        std::fprintf(stderr, "%s\n", qPrintable(renderer.lastError()));
        return 1;
    }
    // layoutPages is asked again after a successful print only to report how many pages were laid
    // out.
    std::printf("%d pages\n", renderer.layoutPages(printer));
    return 0;
}
