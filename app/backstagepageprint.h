// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "view/tallixview.h"
#include "view/tallixviewprint.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace tallix {

class CPrintPreview;

/// The print page of the application menu: the Print button with the number of copies, the printer
/// (every installed printer with its state, and "Print to PDF", which needs no printer), which pages,
/// collation, orientation, paper size, the margins, header and footer, the print font size, and the
/// live preview of the active tape.
class CBackstagePagePrint : public QWidget
{
    Q_OBJECT
public:
    /// Which pages the page choice prints.
    enum class Pages { All, Current, Range };

    explicit CBackstagePagePrint(QWidget *parent = nullptr);
    ~CBackstagePagePrint() override;

    /// Where the page finds the tape to print each time it is shown (the active view).
    void setViewProvider(std::function<CTallixView *()> provider) { m_viewProvider = std::move(provider); }
    /// Takes the active view again and lays the preview out anew.
    void refresh();
    CTallixView *view() const { return m_view; }

    /// The printer list: the installed printers first, "Print to PDF" last.
    QComboBox *printerBox() const
    {
        ensurePrinters();
        return m_printers;
    }
    /// Chooses "Print to PDF", writing to `path` (empty keeps the proposed file).
    void choosePdf(const QString &path = {});
    bool pdfChosen() const;
    QLineEdit *pdfPathEdit() const { return m_pdfPath; }
    QSpinBox *copiesBox() const { return m_copies; }
    QComboBox *pagesBox() const { return m_pages; }
    QSpinBox *fromBox() const { return m_from; }
    QSpinBox *toBox() const { return m_to; }
    QComboBox *collationBox() const { return m_collation; }
    QComboBox *orientationBox() const { return m_orientation; }
    QComboBox *paperBox() const
    {
        ensurePrinters();
        return m_paper;
    }
    QSlider *fontSizeSlider() const { return m_fontSize; }
    QLabel *fontSizeLabel() const { return m_fontSizeLabel; }
    QPushButton *printButton() const { return m_print; }
    QPushButton *marginsButton() const { return m_margins; }
    CPrintPreview *preview() const { return m_preview; }
    /// The printer the preview and the Print button use, set up as the page says.
    QPrinter &printer()
    {
        ensurePrinters();
        return *m_printer;
    }

    /// The job the controls describe.
    PrintJob job() const;
    /// Prints as the page says; false (after telling the user why, unless the user cancelled) when nothing
    /// was printed. Printing to PDF asks where to save unless the user typed or browsed a file on the
    /// page (the dialog starts beside the document, named after it); a PDF file that exists is replaced
    /// only when the user agrees.
    bool print();
    /// Replaces the dialog that asks where a PDF goes (tests); it gets the proposed path and returns the
    /// chosen one, empty when cancelled.
    void setPdfPathPicker(std::function<QString(const QString &proposed)> picker) { m_pdfPicker = std::move(picker); }
    /// Where the next PDF goes unless the user chooses otherwise.
    QString proposedPdfPath() const;
    /// Opens "Margins, Header and Footer"; OK lays the preview out again.
    void editMargins();

signals:
    /// A print went through: the application menu closes.
    void printed();
    /// A PDF file was written (the window says where).
    void pdfWritten(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Asks the print system for its printers the first time the page needs them.
    void ensurePrinters() const;
    void loadPrinters();
    void buildPrinter();
    void fillPaperSizes();
    void applyPaper();
    void updateRange();
    void updateState();

    std::function<CTallixView *()> m_viewProvider;
    std::function<QString(const QString &)> m_pdfPicker;
    QPointer<CTallixView> m_view;
    std::unique_ptr<QPrinter> m_printer;
    bool m_printersLoaded = false;
    QPushButton *m_print = nullptr;
    QSpinBox *m_copies = nullptr;
    QComboBox *m_printers = nullptr;
    QLabel *m_printerState = nullptr;
    QPushButton *m_properties = nullptr;
    QLineEdit *m_pdfPath = nullptr;
    QToolButton *m_browse = nullptr;
    QWidget *m_pdfRow = nullptr;
    QComboBox *m_pages = nullptr;
    QSpinBox *m_from = nullptr;
    QSpinBox *m_to = nullptr;
    QComboBox *m_collation = nullptr;
    QComboBox *m_orientation = nullptr;
    QComboBox *m_paper = nullptr;
    QPushButton *m_margins = nullptr;
    QSlider *m_fontSize = nullptr;
    QLabel *m_fontSizeLabel = nullptr;
    CPrintPreview *m_preview = nullptr;
    bool m_pdfPathChosen = false; // the user typed or browsed a PDF file: refreshing keeps it
};

} // namespace tallix
