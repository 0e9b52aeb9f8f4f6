// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/backstagepageprint.h"

#include "app/printdialogpagesetup.h"
#include "resources/commandicons.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "session/config.h"
#include "session/msgbox.h"
#include "session/tallixdoc.h"
#include "view/printpreview.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tallix {

namespace {

// The sizes offered when printing to PDF (a printer offers its own).
const QList<QPageSize::PageSizeId> PdfPaperSizes = {QPageSize::A4,        QPageSize::Letter, QPageSize::Legal,
                                                    QPageSize::A3,        QPageSize::A5,     QPageSize::B5,
                                                    QPageSize::Executive, QPageSize::Tabloid};

// Lays out printing: a settings column for copies, printer or PDF file, page range, collation,
// orientation, paper, margins and font size, beside a CPrintPreview. The printer list and QPrinter
// are made lazily: ensurePrinters runs loadPrinters once, which fills the list. buildPrinter then
// makes the QPrinter for the selected entry, and fillPaperSizes and applyPaper give it paper and
// orientation. refresh runs on every show and after most setting changes; it takes the view from
// the provider, syncs the font slider and hands the document, font size and printer to the
// preview. print turns the widgets into a PrintJob for the view's print renderer.
QString stateText(QPrinter::PrinterState state)
{
    switch (state) {
    case QPrinter::Idle:
        return resourceString(32999);
    case QPrinter::Active:
        return resourceString(33000);
    case QPrinter::Aborted:
        return resourceString(33001);
    case QPrinter::Error:
        break;
    }
    return resourceString(33002);
}

// Centimetres keep four significant digits: A4's 210 x 297 mm reads "(21 cm x 29.7 cm)", and
// Letter's 215.9 mm width reads 21.59.
QString paperText(const QPageSize &size)
{
    const QSizeF mm = size.size(QPageSize::Millimeter);
    return QStringLiteral("%1 (%2 cm x %3 cm)")
        .arg(size.name())
        .arg(QString::number(mm.width() / 10.0, 'g', 4))
        .arg(QString::number(mm.height() / 10.0, 'g', 4));
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("backstageHeading"));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

CBackstagePagePrint::CBackstagePagePrint(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("backstagePrint"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(24, 16, 16, 16);
    outer->setSpacing(24);

    auto *settings = new QWidget(this);
    settings->setObjectName(QStringLiteral("printSettings"));
    settings->setFixedWidth(330);
    auto *column = new QVBoxLayout(settings);
    column->setContentsMargins(0, 0, 0, 0);
    // The & marks are removed from the resource string so the heading shows plain text.
    column->addWidget(heading(resourceString(57607).remove(u'&'), settings));

    auto *printRow = new QHBoxLayout;
    m_print = new QPushButton(commandIcon(57607), resourceString(58116), settings);
    m_print->setObjectName(QStringLiteral("printButton"));
    m_print->setIconSize(QSize(32, 32));
    m_print->setMinimumSize(96, 64);
    printRow->addWidget(m_print);
    auto *copiesLabel = new QLabel(Texts::tr("Copies:"), settings);
    m_copies = new QSpinBox(settings);
    m_copies->setObjectName(QStringLiteral("printCopies"));
    m_copies->setRange(1, 999);
    copiesLabel->setBuddy(m_copies);
    printRow->addStretch(1);
    printRow->addWidget(copiesLabel);
    printRow->addWidget(m_copies);
    column->addLayout(printRow);

    column->addSpacing(8);
    column->addWidget(heading(Texts::tr("Printer"), settings));
    // The printers are asked for when the page is first needed (loadPrinters): asking the print
    // system loads its library and may wait for its server, which the start of the window must not.
    m_printers = new QComboBox(settings);
    m_printers->setObjectName(QStringLiteral("printerChoice"));
    column->addWidget(m_printers);
    auto *stateRow = new QHBoxLayout;
    m_printerState = new QLabel(settings);
    m_printerState->setObjectName(QStringLiteral("printerState"));
    m_printerState->setWordWrap(true);
    m_properties = new QPushButton(Texts::tr("Printer Properties"), settings);
    stateRow->addWidget(m_printerState, 1);
    stateRow->addWidget(m_properties);
    column->addLayout(stateRow);
    m_pdfRow = new QWidget(settings);
    auto *pdfLayout = new QHBoxLayout(m_pdfRow);
    pdfLayout->setContentsMargins(0, 0, 0, 0);
    m_pdfPath = new QLineEdit(m_pdfRow);
    m_pdfPath->setObjectName(QStringLiteral("pdfPath"));
    m_pdfPath->setToolTip(Texts::tr("The PDF file the pages are written to"));
    m_browse = new QToolButton(m_pdfRow);
    m_browse->setText(QStringLiteral("\u2026"));
    m_browse->setToolTip(Texts::tr("Choose the PDF file"));
    pdfLayout->addWidget(m_pdfPath, 1);
    pdfLayout->addWidget(m_browse);
    column->addWidget(m_pdfRow);

    column->addSpacing(8);
    column->addWidget(heading(Texts::tr("Settings"), settings));
    m_pages = new QComboBox(settings);
    m_pages->setObjectName(QStringLiteral("printPages"));
    m_pages->addItems({Texts::tr("Print All Pages"), Texts::tr("Print Current Page"), Texts::tr("Print Custom Range")});
    column->addWidget(m_pages);
    auto *rangeRow = new QHBoxLayout;
    m_from = new QSpinBox(settings);
    m_from->setObjectName(QStringLiteral("printFrom"));
    m_to = new QSpinBox(settings);
    m_to->setObjectName(QStringLiteral("printTo"));
    rangeRow->addWidget(new QLabel(Texts::tr("From:"), settings));
    rangeRow->addWidget(m_from, 1);
    rangeRow->addWidget(new QLabel(Texts::tr("To:"), settings));
    rangeRow->addWidget(m_to, 1);
    column->addLayout(rangeRow);
    m_collation = new QComboBox(settings);
    m_collation->setObjectName(QStringLiteral("printCollation"));
    m_collation->addItems({Texts::tr("Collated"), Texts::tr("Uncollated")});
    column->addWidget(m_collation);
    m_orientation = new QComboBox(settings);
    m_orientation->setObjectName(QStringLiteral("printOrientation"));
    m_orientation->addItems({Texts::tr("Portrait Orientation"), Texts::tr("Landscape Orientation")});
    column->addWidget(m_orientation);
    m_paper = new QComboBox(settings);
    m_paper->setObjectName(QStringLiteral("printPaper"));
    column->addWidget(m_paper);
    m_margins = new QPushButton(resourceString(33026), settings);
    m_margins->setObjectName(QStringLiteral("printMargins"));
    column->addWidget(m_margins);

    column->addSpacing(8);
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel(Texts::tr("Font Size:"), settings));
    m_fontSize = new QSlider(Qt::Horizontal, settings);
    m_fontSize->setObjectName(QStringLiteral("printFontSize"));
    m_fontSize->setRange(6, 32);
    m_fontSizeLabel = new QLabel(settings);
    m_fontSizeLabel->setMinimumWidth(40);
    fontRow->addWidget(m_fontSize, 1);
    fontRow->addWidget(m_fontSizeLabel);
    column->addLayout(fontRow);
    column->addStretch(1);
    outer->addWidget(settings);

    m_preview = new CPrintPreview(this);
    outer->addWidget(m_preview, 1);

    // Runs before any printer or page count is loaded, so From and To start out inside 1 and the
    // renderer's known count.
    updateRange();

    connect(m_print, &QPushButton::clicked, this, [this] { print(); });
    // The order matters: buildPrinter makes the new QPrinter, fillPaperSizes reads the paper it
    // proposes, and refresh hands it to the preview in place of the printer just replaced.
    connect(m_printers, &QComboBox::currentIndexChanged, this, [this] {
        buildPrinter();
        fillPaperSizes();
        refresh();
    });
    connect(m_browse, &QToolButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, Texts::tr("Print to PDF"), m_pdfPath->text(),
                                                          Texts::tr("PDF files (*.pdf)"));
        if (!path.isEmpty()) {
            m_pdfPath->setText(path);
            m_pdfPathChosen = true;
        }
    });
    // textEdited fires only for typing, not for setText, so a proposed path never counts as the
    // user's choice.
    connect(m_pdfPath, &QLineEdit::textEdited, this, [this] { m_pdfPathChosen = true; });
    connect(m_properties, &QPushButton::clicked, this, [this] {
        QPageSetupDialog dialog(m_printer.get(), this);
        if (dialog.exec() == QDialog::Accepted) {
            // The driver's dialog may have changed the paper; the page follows it.
            m_printer->setFullPage(true);
            m_printer->setPageMargins(QMarginsF(0, 0, 0, 0));
            refresh();
        }
    });
    connect(m_pages, &QComboBox::currentIndexChanged, this, [this] { updateState(); });
    connect(m_orientation, &QComboBox::currentIndexChanged, this, [this] {
        applyPaper();
        refresh();
    });
    connect(m_paper, &QComboBox::currentIndexChanged, this, [this] {
        applyPaper();
        refresh();
    });
    connect(m_margins, &QPushButton::clicked, this, &CBackstagePagePrint::editMargins);
    // The renderer keeps tenths of a point, so 12 on the slider is stored as 120; a value that is
    // already stored triggers no new preview.
    connect(m_fontSize, &QSlider::valueChanged, this, [this](int points) {
        m_fontSizeLabel->setText(QStringLiteral("%1pt").arg(points));
        if (m_view && m_view->printRenderer().printFontSize() != points * 10) {
            m_view->printRenderer().setPrintFontSize(points * 10);
            refresh();
        }
    });
    // As the preview counts more pages, From and To widen with them.
    connect(m_preview, &CPrintPreview::pageChanged, this, &CBackstagePagePrint::updateRange);
}

CBackstagePagePrint::~CBackstagePagePrint() = default;

void CBackstagePagePrint::ensurePrinters() const
{
    if (!m_printersLoaded) {
        // Only the printer list and the printer object are filled in; the page stays what it is.
        const_cast<CBackstagePagePrint *>(this)->loadPrinters();
    }
}

void CBackstagePagePrint::loadPrinters()
{
    // Set first, because buildPrinter and fillPaperSizes end in applyPaper, which calls
    // ensurePrinters and would otherwise load the list a second time.
    m_printersLoaded = true;
    {
        // The blocker keeps each added item from firing currentIndexChanged; the printer is built
        // once, after the list is complete.
        const QSignalBlocker blocker(m_printers);
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        for (const QPrinterInfo &info : printers) {
            // A printer without a description is listed by its system name, and that name is the
            // item data in either case.
            m_printers->addItem(commandIcon(57607),
                                info.description().isEmpty() ? info.printerName() : info.description(),
                                info.printerName());
        }
        // The PDF entry is added last and carries an empty name, which buildPrinter,
        // fillPaperSizes, updateState and pdfChosen test for. When there is no default printer, or
        // it is not in the list, this entry is selected.
        m_printers->addItem(Texts::tr("Print to PDF"), QString());
        const QString defaultPrinter = QPrinterInfo::defaultPrinterName();
        const int defaultIndex = defaultPrinter.isEmpty() ? -1 : m_printers->findData(defaultPrinter);
        m_printers->setCurrentIndex(defaultIndex >= 0 ? defaultIndex : m_printers->count() - 1);
    }
    buildPrinter();
    fillPaperSizes();
}

void CBackstagePagePrint::buildPrinter()
{
    const QString name = m_printers->currentData().toString();
    if (name.isEmpty()) {
        // An empty name means the PDF entry: a printer with no device that writes a PDF file.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
        m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    }
    // Margins are the page's own (the settings); the printer's sheet is used whole.
    m_printer->setFullPage(true);
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    updateState();
}

void CBackstagePagePrint::fillPaperSizes()
{
    // Blocked so that clearing and refilling the list do not run applyPaper and refresh once per
    // item; applyPaper runs once at the end instead.
    const QSignalBlocker blocker(m_paper);
    m_paper->clear();
    const QString name = m_printers->currentData().toString();
    QList<QPageSize> sizes;
    if (!name.isEmpty()) {
        sizes = QPrinterInfo::printerInfo(name).supportedPageSizes();
    }
    // A printer that reports no sizes, like the PDF entry, gets the fixed PDF list.
    if (sizes.isEmpty()) {
        for (const QPageSize::PageSizeId id : PdfPaperSizes) {
            sizes.append(QPageSize(id));
        }
    }
    // The paper the printer (or, for PDF, the locale) proposes comes first in view.
    const QPageSize current = m_printer->pageLayout().pageSize();
    int chosen = 0;
    for (const QPageSize &size : sizes) {
        // When several sizes match, the last one wins; when none matches, the first item is
        // selected.
        if (size.isEquivalentTo(current)) {
            chosen = m_paper->count();
        }
        m_paper->addItem(paperText(size), QVariant::fromValue(size));
    }
    m_paper->setCurrentIndex(chosen);
    applyPaper();
}

void CBackstagePagePrint::applyPaper()
{
    ensurePrinters();
    const QVariant size = m_paper->currentData();
    // An empty paper list has no size data; then only orientation and margins are set.
    if (size.canConvert<QPageSize>()) {
        m_printer->setPageSize(size.value<QPageSize>());
    }
    // Orientation index 1 is landscape and any other index portrait; margins are zeroed again
    // after the size and orientation change, so the sheet stays whole.
    m_printer->setPageOrientation(m_orientation->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0));
}

void CBackstagePagePrint::updateState()
{
    const QString name = m_printers->currentData().toString();
    const bool pdf = name.isEmpty();
    m_pdfRow->setVisible(pdf);
    m_properties->setVisible(!pdf);
    if (pdf) {
        m_printerState->setText(Texts::tr("No printer needed: the pages go to this PDF file."));
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        // A name the system no longer knows gives a null QPrinterInfo and a message of its own.
        m_printerState->setText(info.isNull() ? resourceString(33003) : stateText(info.state()));
    }
    // The combo's index is read as a Pages value; only the custom range enables From and To.
    const bool range = m_pages->currentIndex() == static_cast<int>(Pages::Range);
    m_from->setEnabled(range);
    m_to->setEnabled(range);
}

void CBackstagePagePrint::updateRange()
{
    // From and To stay inside the pages the tape has (while the pages are counted, inside those known).
    const int known = std::max(1, m_preview->renderer().knownPageCount());
    // While the preview is still counting (pageCount is 0) and 4 pages are known, last is 4; once
    // 7 pages are counted, it is 7.
    const int last = m_preview->pageCount() > 0 ? m_preview->pageCount() : known;
    const bool untouched = m_to->value() == m_to->maximum();
    m_from->setRange(1, last);
    m_to->setRange(1, last);
    // A To at its maximum was not narrowed by the user, so it follows the new last page: 4 of 4
    // becomes 7 of 7, while 2 of 4 stays 2. A To below From is also raised to the last page.
    if (untouched || m_to->value() < m_from->value()) {
        m_to->setValue(last);
    }
}

QString CBackstagePagePrint::proposedPdfPath() const
{
    // Beside the document, named after it; the scratchpad's and new documents' in the documents folder.
    const CTallixDoc *doc = m_view ? m_view->document() : nullptr;
    const QString title = doc ? doc->title() : QStringLiteral("Tallix");
    QString folder = config().documentsFolderPath();
    // Scratchpad, tutorial and pathless documents, and documents whose folder is gone, fall back
    // to the documents folder; with no view at all, the name is Tallix.pdf.
    if (doc && !doc->isScratchpad() && !doc->isTutorial() && !doc->pathName().isEmpty()) {
        const QFileInfo file(doc->pathName());
        if (file.absoluteDir().exists()) {
            folder = file.absolutePath();
        }
    }
    return QDir(folder).filePath(title + QStringLiteral(".pdf"));
}

void CBackstagePagePrint::choosePdf(const QString &path)
{
    ensurePrinters();
    // Selecting the last entry runs the printers signal, and so rebuilds the printer as PDF, only
    // when the selection actually changes.
    m_printers->setCurrentIndex(m_printers->count() - 1);
    if (!path.isEmpty()) {
        m_pdfPath->setText(path);
        m_pdfPathChosen = true;
    }
}

bool CBackstagePagePrint::pdfChosen() const
{
    ensurePrinters();
    // True when the entry with the empty name is selected; loading the list first keeps this from
    // reading an empty combo.
    return m_printers->currentData().toString().isEmpty();
}

void CBackstagePagePrint::refresh()
{
    ensurePrinters();
    if (m_viewProvider) {
        m_view = m_viewProvider();
    }
    // A path the user picked is kept; otherwise the proposal follows the current document on each
    // refresh.
    if (!m_pdfPathChosen || m_pdfPath->text().isEmpty()) {
        m_pdfPath->setText(proposedPdfPath());
    }
    if (!m_view) {
        m_preview->setTarget(nullptr, 120, nullptr);
        // With no view there is nothing to print: the preview is cleared and Print is disabled,
        // and print() returns false in the same case.
        m_print->setEnabled(false);
        return;
    }
    m_print->setEnabled(true);
    // Stored tenths become whole points held within the slider's 6 to 32 range, so 95 gives 9 and
    // 400 gives 32. The blocker stops the slider from writing the clamped value back to the
    // renderer.
    const int points = std::clamp(m_view->printRenderer().printFontSize() / 10, 6, 32);
    {
        const QSignalBlocker blocker(m_fontSize);
        m_fontSize->setValue(points);
    }
    m_fontSizeLabel->setText(QStringLiteral("%1pt").arg(points));
    m_preview->setTarget(m_view->document(), m_view->printRenderer().printFontSize(), m_printer.get());
    updateRange();
}

void CBackstagePagePrint::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each showing refreshes the page, so it follows the document that is current at that moment.
    refresh();
}

PrintJob CBackstagePagePrint::job() const
{
    PrintJob job;
    job.copies = m_copies->value();
    job.collate = m_collation->currentIndex() == 0;
    // Current prints the preview's page alone; a range whose To is below From prints From only, so
    // 5 to 3 prints page 5.
    switch (static_cast<Pages>(m_pages->currentIndex())) {
    case Pages::All:
        break;
    case Pages::Current:
        job.fromPage = job.toPage = m_preview->currentPage();
        break;
    case Pages::Range:
        job.fromPage = m_from->value();
        job.toPage = std::max(m_from->value(), m_to->value());
        break;
    }
    return job;
}

bool CBackstagePagePrint::print()
{
    ensurePrinters();
    if (!m_view) {
        return false;
    }
    bool asked = false;
    if (pdfChosen()) {
        QString path = m_pdfPath->text().trimmed();
        if (!m_pdfPathChosen || path.isEmpty()) {
            // Where the file goes is the user's choice: asked, starting beside the document.
            path = m_pdfPicker ? m_pdfPicker(proposedPdfPath())
                               : QFileDialog::getSaveFileName(this, Texts::tr("Print to PDF"), proposedPdfPath(),
                                                              Texts::tr("PDF files (*.pdf)"));
            if (path.isEmpty()) {
                return false; // cancelled
            }
            asked = true; // the dialog asked before replacing a file
            m_pdfPath->setText(path);
            m_pdfPathChosen = true;
        }
        // A name without a suffix gets .pdf: "report" becomes "report.pdf", while "report.v2"
        // keeps its name because v2 counts as a suffix.
        if (QFileInfo(path).suffix().isEmpty()) {
            path += QStringLiteral(".pdf");
        }
        // A relative name is resolved against the working directory before the folder and
        // existence checks.
        path = QFileInfo(path).absoluteFilePath();
        if (QFileInfo(path).isDir()) {
            CMsgBox::show(Texts::tr("%1 is a folder. Enter the name of the PDF file to write.")
                              .arg(QDir::toNativeSeparators(path)),
                          CMsgBox::Icon::Warning);
            return false;
        }
        // An existing file at a typed or kept path is confirmed here; answering No keeps the file
        // and prints nothing.
        if (!asked && QFileInfo::exists(path) &&
            CMsgBox::show(Texts::tr("%1 already exists.\nReplace it?").arg(QDir::toNativeSeparators(path)),
                          CMsgBox::Icon::Question, CMsgBox::Buttons::YesNo) != CMsgBox::IdYes) {
            return false;
        }
        m_printer->setOutputFileName(path);
    }
    CTallixViewPrint &renderer = m_view->printRenderer();
    // The wait cursor covers only the renderer's print call and is restored whether or not that
    // call succeeds.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = renderer.print(*m_printer, job());
    QApplication::restoreOverrideCursor();
    if (!ok) {
        // A failure whose lastError is empty returns false without any message.
        if (!renderer.lastError().isEmpty()) {
            CMsgBox::show(renderer.lastError(), CMsgBox::Icon::Error);
        }
        return false;
    }
    // pdfWritten carries the absolute file name set above; printed follows for either kind of
    // output.
    if (pdfChosen()) {
        emit pdfWritten(m_printer->outputFileName());
    }
    emit printed();
    return true;
}

void CBackstagePagePrint::editMargins()
{
    CPrintDialogPageSetup dialog(this);
    // The preview is rebuilt only when the margins dialog is accepted.
    if (dialog.exec() == QDialog::Accepted) {
        refresh();
    }
}

} // namespace tallix
