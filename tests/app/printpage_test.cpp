// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The print page of the application menu, its commands and the dialog "Margins, Header and Footer".
#include "app/backstage.h"
#include "app/backstagepageprint.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/printdialogpagesetup.h"
#include "app/ribbon.h"
#include "app/statusbar.h"
#include "document/clipboard.h"
#include "platform/localefacts.h"
#include "platform/textconvert.h"
#include "session/config.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "tests/app/mainwindowfixture.h"
#include "view/printpreview.h"
#include "view/tallixview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace tallix {
namespace {

// Runs pdftotext with "-" as its output so the text of the PDF comes back on standard output; if
// the tool is missing or fails, the result is an empty string and the content checks that use it
// fail rather than stop the run.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // The exit status is not looked at: whatever reached standard output within the 60 seconds is
    // what the caller gets.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A shown main window whose active document holds a short calculation.
class PrintPageTest : public test::MainWindowWithTapesFixture
{
protected:
    // Every test starts from this tape, whose lines sum to 12.50 + 7.25 = 19.75; the PDF checks
    // below look for "rent" and "19.75" in the printed text.
    PrintPageTest()
    {
        doc->tape().setText(u"+ 12.50 rent\n+ 7.25 water\n---------------\n+ 19.75");
        // The tape's text is replaced directly, so afterChange is called before any test renders
        // or prints it.
        doc->core().afterChange();
    }
    // Dereferenced without a check: the tests call page() only after a print command or a click
    // has put the page on screen.
    CBackstagePagePrint &page() { return *frame.printPage(); }
    // Opens the print page with its preview, then points the output at the given PDF path, so that
    // print() writes a file instead of using a printer.
    void openAndChoose(const QString &pdf)
    {
        run(Cmd::PrintPreview);
        page().choosePdf(pdf);
    }
};

TEST_F(PrintPageTest, TheApplicationMenusPrintEntryMakesItsPageWhenFirstClicked)
{
    // The window starts without it: asking the print system for its printers waits until the page is wanted.
    EXPECT_EQ(frame.findChild<CBackstagePagePrint *>(), nullptr);
    // The page is built on the first click of its entry, not when the window is created, as the
    // check just above shows.
    QTest::mouseClick(frame.ribbon().applicationButton(), Qt::LeftButton);
    Backstage *menu = frame.backstage();
    ASSERT_TRUE(menu->isVisible());
    QToolButton *printEntry = nullptr;
    // Entries are compared without their mnemonic marker; if several match, the last one is kept.
    for (QToolButton *entry : menu->entries()) {
        if (Backstage::withoutMnemonic(entry->text()) == QStringLiteral("Print")) {
            printEntry = entry;
        }
    }
    ASSERT_NE(printEntry, nullptr);
    QTest::mouseClick(printEntry, Qt::LeftButton);
    auto *made = frame.findChild<CBackstagePagePrint *>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, frame.printPage());
    EXPECT_TRUE(made->isVisible());
    EXPECT_EQ(made->view(), frame.activeView());
    EXPECT_TRUE(made->printButton()->isEnabled());
    QComboBox *printers = made->printerBox();
    ASSERT_GT(printers->count(), 0);
    // "Print to PDF" is always the last entry, after whatever printers the print system reports,
    // so the list is never empty even on a machine without printers.
    EXPECT_EQ(printers->itemText(printers->count() - 1), QStringLiteral("Print to PDF"));
    EXPECT_GT(made->paperBox()->count(), 0);
    // Opened again, it is the same page.
    menu->close();
    // Opening the page a second time must reuse the page made on the first click; a second page
    // would show up as two children.
    frame.openPrintPage();
    EXPECT_EQ(frame.findChildren<CBackstagePagePrint *>().size(), 1);
}

TEST_F(PrintPageTest, PrintCommandsAreEnabledWithADocument)
{
    // States are refreshed first so that isEnabled reflects the open document rather than whatever
    // state the actions started with.
    frame.commands().refreshStates();
    for (int command : {Cmd::Print, Cmd::QuickPrint, Cmd::PrintPreview, Cmd::SendMail, Cmd::SendMailWithHtml}) {
        EXPECT_TRUE(frame.commands().isEnabled(command)) << command;
    }
    const Command *preview = frame.commands().find(Cmd::PrintPreview);
    ASSERT_NE(preview, nullptr);
    // Ctrl+P belongs to the preview command, which opens the print page, not to the command that
    // prints at once.
    EXPECT_EQ(preview->shortcuts.value(0), QKeySequence(Qt::CTRL | Qt::Key_P));
}

TEST_F(PrintPageTest, CtrlPOpensThePrintPageWithThePreviewOfTheActiveTape)
{
    ASSERT_TRUE(run(Cmd::PrintPreview));
    ASSERT_TRUE(frame.backstage()->isVisible());
    EXPECT_TRUE(page().isVisible());
    EXPECT_EQ(page().view(), frame.activeView());
    // The four-line tape fits on one page, hence "Page 1 of 1".
    EXPECT_EQ(page().preview()->pageCount(), 1);
    EXPECT_EQ(page().preview()->pageLabelText(), QStringLiteral("Page 1 of 1"));
    EXPECT_FALSE(page().preview()->pageImage().isNull());
    // The slider works in whole points while the configured size is in tenths of a point: a size
    // of 100 shows as 10 on the slider and as "10pt" on the label.
    EXPECT_EQ(page().fontSizeSlider()->value(), config().fontSize / 10);
    EXPECT_EQ(page().fontSizeLabel()->text(), QStringLiteral("%1pt").arg(config().fontSize / 10));
}

TEST_F(PrintPageTest, QuickPrintWithoutAPrinterOffersAPdfFile)
{
    // The test only makes sense on a machine with no default printer, where quick print has
    // nowhere to print but a PDF file.
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        GTEST_SKIP() << "this machine has a printer";
    }
    EXPECT_TRUE(run(Cmd::QuickPrint));
    EXPECT_TRUE(frame.backstage()->isVisible());
    EXPECT_TRUE(page().pdfChosen());
    EXPECT_TRUE(page().pdfPathEdit()->isVisible());
    // The proposed file is named after the document's title with ".pdf" added.
    EXPECT_TRUE(page().pdfPathEdit()->text().endsWith(doc->title() + QStringLiteral(".pdf")));
}

// The quick-access button the user sees in the title row, holding the command's action.
QToolButton *quickAccessButton(CMainFrame &frame, int command)
{
    for (QToolButton *button : frame.findChildren<QToolButton *>(QStringLiteral("ribbonQuickAccess"))) {
        if (button->defaultAction() == frame.commands().action(command)) {
            return button;
        }
    }
    return nullptr;
}

TEST_F(PrintPageTest, QuickPrintFromTheTitleRowOpensThePrintPageWithPdfAndAsksWhereToWrite)
{
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        GTEST_SKIP() << "this machine has a printer";
    }
    // The document lies in a folder of its own: the PDF is proposed beside it, named after it.
    const QString folder = profile.path(QStringLiteral("accounts"));
    QDir().mkpath(folder);
    // Saving the document under accounts/March.tlx is what makes the proposed PDF
    // accounts/March.pdf, checked below.
    ASSERT_TRUE(doc->saveDocument(folder + QStringLiteral("/March.tlx"), true));
    QToolButton *button = quickAccessButton(frame, Cmd::QuickPrint);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(frame.backstage()->isVisible());
    EXPECT_TRUE(page().isVisible());
    EXPECT_TRUE(page().pdfChosen());

    QStringList asked;
    const QString chosen = profile.path(QStringLiteral("out/March for the bank.pdf"));
    QDir().mkpath(QFileInfo(chosen).absolutePath());
    // The picker is replaced so that no file dialog opens; it records the path it was offered and
    // answers with a different file in another folder.
    page().setPdfPathPicker([&](const QString &proposed) {
        asked.append(proposed);
        return chosen;
    });
    QTest::mouseClick(page().printButton(), Qt::LeftButton);
    // Exactly one question is asked, and it offers the path beside the document, not the path that
    // is finally written.
    EXPECT_EQ(asked, QStringList{folder + QStringLiteral("/March.pdf")});
    ASSERT_TRUE(QFileInfo::exists(chosen));
    EXPECT_TRUE(pdfText(chosen).contains(QStringLiteral("19.75")));
    EXPECT_FALSE(frame.backstage()->isVisible());
    // The window says where the file went.
    EXPECT_TRUE(frame.statusBarPanes().currentMessage().contains(QDir::toNativeSeparators(chosen)))
        << frame.statusBarPanes().currentMessage().toStdString();
    // A successful print to PDF shows no message box at all.
    EXPECT_TRUE(profile.boxes.empty());
}

TEST_F(PrintPageTest, CancellingWhereThePdfGoesPrintsNothing)
{
    run(Cmd::Print);
    page().choosePdf();
    // An empty answer from the picker counts as the user cancelling.
    page().setPdfPathPicker([](const QString &) { return QString(); });
    EXPECT_FALSE(page().print());
    EXPECT_TRUE(frame.backstage()->isVisible());
    EXPECT_TRUE(profile.boxes.empty());
    // Cancelling must not leave even an empty file at the proposed path.
    EXPECT_FALSE(QFileInfo::exists(page().proposedPdfPath()));
}

TEST_F(PrintPageTest, PrintToPdfWritesTheTapeAndClosesTheMenu)
{
    run(Cmd::Print);
    const QString pdf = profile.path(QStringLiteral("out/tape.pdf"));
    QDir().mkpath(QFileInfo(pdf).absolutePath());
    page().choosePdf(pdf);
    QTest::mouseClick(page().printButton(), Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_FALSE(frame.backstage()->isVisible());
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("rent"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("19.75"))) << text.toStdString();
    EXPECT_TRUE(profile.boxes.empty());
}

TEST_F(PrintPageTest, AnExistingPdfIsReplacedOnlyWhenTheUserAgrees)
{
    const QString pdf = profile.path(QStringLiteral("there.pdf"));
    test::writeFile(pdf, "keep me");
    openAndChoose(pdf);
    // The queued answer No goes to the "already exists" question, so the old file is kept and
    // print() reports failure.
    profile.answers = {CMsgBox::IdNo};
    EXPECT_FALSE(page().print());
    EXPECT_EQ(test::readFile(pdf), QByteArray("keep me"));
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_TRUE(profile.boxes[0].text.contains(QStringLiteral("already exists")));
    profile.answers = {CMsgBox::IdYes};
    EXPECT_TRUE(page().print());
    // Once the user answers Yes the file is replaced; "%PDF" is the header every PDF file starts
    // with.
    EXPECT_TRUE(test::readFile(pdf).startsWith("%PDF"));
}

TEST_F(PrintPageTest, AFolderNamedAsThePdfIsRefusedWithAReason)
{
    const QString folder = profile.path(QStringLiteral("a folder.pdf"));
    QDir().mkpath(folder);
    openAndChoose(folder);
    // A folder whose name ends in .pdf is refused with one message box rather than written into or
    // replaced.
    EXPECT_FALSE(page().print());
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_TRUE(profile.boxes[0].text.contains(QStringLiteral("is a folder")));
}

TEST_F(PrintPageTest, TheFontSizeSliderSetsTheViewsPrintFontSize)
{
    run(Cmd::PrintPreview);
    // The slider's 24 points reach the view's print renderer as 240 tenths, and the preview
    // renders with the same size.
    page().fontSizeSlider()->setValue(24);
    EXPECT_EQ(frame.activeView()->printRenderer().printFontSize(), 240);
    EXPECT_EQ(page().fontSizeLabel()->text(), QStringLiteral("24pt"));
    EXPECT_EQ(page().preview()->renderer().printFontSize(), 240);
    // The tape's own font stays as it was.
    EXPECT_EQ(frame.activeView()->fonts().fontSize(), config().fontSize);
}

TEST_F(PrintPageTest, TheCurrentPageAndACustomRangeBecomeTheJob)
{
    QStringList lines;
    // Two hundred lines are enough to need at least three pages, so both a middle page and a range
    // can be chosen.
    for (int i = 0; i < 200; ++i) {
        lines << QStringLiteral("+ %1").arg(i);
    }
    doc->tape().setText(toU16(lines.join(u'\n')));
    doc->core().afterChange();
    run(Cmd::PrintPreview);
    // The page count is read only after finishCounting has been called.
    page().preview()->finishCounting();
    const int pages = page().preview()->pageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(page().toBox()->maximum(), pages);
    EXPECT_EQ(page().toBox()->value(), pages);
    page().preview()->setCurrentPage(2);
    page().pagesBox()->setCurrentIndex(static_cast<int>(CBackstagePagePrint::Pages::Current));
    // With "Current" chosen while page 2 is shown, the job runs from page 2 to page 2.
    EXPECT_EQ(page().job().fromPage, 2);
    EXPECT_EQ(page().job().toPage, 2);
    page().pagesBox()->setCurrentIndex(static_cast<int>(CBackstagePagePrint::Pages::Range));
    page().fromBox()->setValue(3);
    page().toBox()->setValue(pages + 4); // kept inside the document's pages
    EXPECT_EQ(page().job().fromPage, 3);
    // A range end of pages + 4 is cut back to the last page, while the start of 3 is kept.
    EXPECT_EQ(page().job().toPage, pages);
    page().pagesBox()->setCurrentIndex(static_cast<int>(CBackstagePagePrint::Pages::All));
    EXPECT_EQ(page().job().fromPage, 1);
    // "All" yields a job from page 1 to 0, the to-page being 0 rather than the page count.
    EXPECT_EQ(page().job().toPage, 0);
}

TEST_F(PrintPageTest, LandscapePaperLaysThePreviewOutAgain)
{
    run(Cmd::PrintPreview);
    const int portraitWidth = page().printer().width();
    page().orientationBox()->setCurrentIndex(1);
    // Switching to the second orientation entry (landscape) makes the printer page wider, and the
    // preview takes the new paper width.
    EXPECT_GT(page().printer().width(), portraitWidth);
    EXPECT_EQ(page().preview()->renderer().metrics().paperWidth, page().printer().width());
}

// ---- Margins, Header and Footer ----

class PageSetupTest : public ::testing::Test
{
protected:
    // The locale is reset before and after each test, so the decimal comma set in one test does
    // not reach the next.
    PageSetupTest() { setUserLocaleForTesting(LocaleFacts{}); }
    ~PageSetupTest() override { setUserLocaleForTesting(LocaleFacts{}); }
    // Message boxes shown during a test are collected in profile.boxes, which the tests count and
    // read.
    test::ProfileFixture profile;
};

TEST_F(PageSetupTest, MarginsAreReadAsTheCLibraryReadsANumber)
{
    // Text is read like the C library reads a number: leading spaces are skipped, reading stops at
    // the first character that cannot continue the number ("2.5cm" gives 2.5, "1,5" gives 1.0 with
    // a decimal point), while text with no number, empty text and negative values give no value.
    const struct {
        const char *text;
        std::optional<double> value;
    } cases[] = {
        {"1.5", 1.5}, {"  2.25", 2.25}, {"2.5cm", 2.5}, {".5", 0.5},  {"3", 3.0},
        {"abc", {}},  {"", {}},         {"-1", {}},     {"1,5", 1.0}, {"+0.75", 0.75},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CPrintDialogPageSetup::parseMargin(QString::fromUtf8(c.text)), c.value);
    }
    // With a decimal comma the comma separates the decimals.
    LocaleFacts german;
    german.decimalSeparator = u',';
    german.thousandsSeparator = u'.';
    setUserLocaleForTesting(german);
    // With a decimal comma, "1,5" is read whole as 1.5 and margins are shown with two decimals and
    // a comma, 2.0 as "2,00".
    EXPECT_EQ(CPrintDialogPageSetup::parseMargin(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(CPrintDialogPageSetup::formatMargin(2.0), QStringLiteral("2,00"));
}

TEST_F(PageSetupTest, CentimetresAreStoredAsInchesAndShownAgainAsTyped)
{
    // A margin of 1 inch, shown in a dialog opened for centimetres, appears as 2.54.
    config().marginLeft = 1.0;
    {
        CPrintDialogPageSetup dialog(nullptr, true);
        EXPECT_EQ(dialog.findChild<QGroupBox *>()->title(), QStringLiteral("Margins (centimeter)"));
        EXPECT_EQ(dialog.marginEdit(CPrintDialogPageSetup::Left)->text(), QStringLiteral("2.54"));
        dialog.marginEdit(CPrintDialogPageSetup::Left)->setText(QStringLiteral("2.00"));
        // The dialog is accepted and destroyed inside this block, so the configuration is read
        // only after it has written its values.
        dialog.accept();
    }
    EXPECT_NEAR(config().marginLeft, 2.0 / 2.54, 1e-12);
    // 2.00 cm is 2.0 / 2.54 = 0.787401... inches; times 10000 and truncated, that is 7874.
    EXPECT_EQ(static_cast<std::uint32_t>(config().marginLeft * 10000), 7874u);
    CPrintDialogPageSetup again(nullptr, true);
    // Converted back, 0.787401... inches times 2.54 is 2.0, shown as typed: "2.00".
    EXPECT_EQ(again.marginEdit(CPrintDialogPageSetup::Left)->text(), QStringLiteral("2.00"));
    CPrintDialogPageSetup inches(nullptr, false);
    EXPECT_EQ(inches.findChild<QGroupBox *>()->title(), QStringLiteral("Margins (inch)"));
    // The same stored value, shown in inches to two decimals, rounds to "0.79".
    EXPECT_EQ(inches.marginEdit(CPrintDialogPageSetup::Left)->text(), QStringLiteral("0.79"));
}

TEST_F(PageSetupTest, ANonNumberIsRefusedWhenItsFieldIsLeftAndIgnoredOnOk)
{
    config().marginTop = 1.25;
    CPrintDialogPageSetup dialog(nullptr, false);
    QLineEdit *top = dialog.marginEdit(CPrintDialogPageSetup::Top);
    top->setText(QStringLiteral("wide"));
    // A field that holds no number fails its check, shows one message and is reset to "0.00".
    EXPECT_FALSE(dialog.checkMargin(CPrintDialogPageSetup::Top));
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_EQ(profile.boxes[0].text, QStringLiteral("Please enter a valid number!"));
    EXPECT_EQ(top->text(), QStringLiteral("0.00"));
    // Trailing text after a number is dropped, so "1.5in" passes and is shown again as "1.50".
    dialog.marginEdit(CPrintDialogPageSetup::Bottom)->setText(QStringLiteral("1.5in"));
    EXPECT_TRUE(dialog.checkMargin(CPrintDialogPageSetup::Bottom));
    EXPECT_EQ(dialog.marginEdit(CPrintDialogPageSetup::Bottom)->text(), QStringLiteral("1.50"));
    top->setText(QStringLiteral("still wide"));
    // Accepting while top still holds no number leaves the stored top margin at 1.25, while the
    // valid bottom margin of 1.5 is saved.
    dialog.accept();
    EXPECT_EQ(config().marginTop, 1.25);
    EXPECT_EQ(config().marginBottom, 1.5);
}

TEST_F(PageSetupTest, LeavingForCancelSkipsTheCheck)
{
    CPrintDialogPageSetup dialog(nullptr, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit *left = dialog.marginEdit(CPrintDialogPageSetup::Left);
    QLineEdit *right = dialog.marginEdit(CPrintDialogPageSetup::Right);
    left->setFocus();
    left->setText(QStringLiteral("oops"));
    // Leaving the left field for the cancel button must not trigger its check, so no message box
    // appears for "oops".
    dialog.cancelButton()->setFocus();
    // The check of a field that was left runs from the event loop, after the checks of fields left
    // before it: once the right margin, left afterwards, shows its checked form, a check of the left
    // margin would have come up already.
    right->setText(QStringLiteral("1"));
    right->setFocus();
    dialog.marginEdit(CPrintDialogPageSetup::Top)->setFocus();
    // Waiting for the right margin's checked form shows that the checks queued before it have
    // already run.
    ASSERT_TRUE(test::eventually([right] { return right->text() == QStringLiteral("1.00"); }));
    EXPECT_TRUE(profile.boxes.empty());
    EXPECT_EQ(left->text(), QStringLiteral("oops"));
    left->setFocus();
    // Leaving the left field for another margin field does check it: one message appears and the
    // field is reset to "0.00".
    dialog.marginEdit(CPrintDialogPageSetup::Right)->setFocus();
    ASSERT_TRUE(test::eventually([&] { return !profile.boxes.empty(); }));
    EXPECT_EQ(profile.boxes.size(), 1u);
    EXPECT_EQ(left->text(), QStringLiteral("0.00"));
}

TEST_F(PageSetupTest, HeaderAndFooterFollowTheirSwitches)
{
    // The header starts switched on and the footer off, so each edit starts enabled or disabled to
    // match its switch.
    config().printHeader = true;
    config().printFooter = false;
    config().header = QStringLiteral("mine");
    config().footer = QStringLiteral("&f");
    CPrintDialogPageSetup dialog(nullptr, false);
    EXPECT_TRUE(dialog.headerEdit()->isEnabled());
    EXPECT_FALSE(dialog.footerEdit()->isEnabled());
    dialog.footerCheck()->setChecked(true);
    EXPECT_TRUE(dialog.footerEdit()->isEnabled());
    dialog.headerCheck()->setChecked(false);
    EXPECT_FALSE(dialog.headerEdit()->isEnabled());
    // Reset restores the default header and footer texts but leaves both switches as they were, as
    // the stored flags after accept show.
    dialog.resetButton()->click();
    EXPECT_EQ(dialog.headerEdit()->text(), QStringLiteral("&cPrinted by &u (Computer: &h) on &d &t&rPage &p/&n"));
    EXPECT_EQ(dialog.footerEdit()->text(), QStringLiteral("&g"));
    dialog.accept();
    EXPECT_FALSE(config().printHeader);
    EXPECT_TRUE(config().printFooter);
    EXPECT_EQ(config().footer, QStringLiteral("&g"));
}

} // namespace
} // namespace tallix
