// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "view/tallixviewprint.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPaintDevice;
class QScrollArea;
class QSlider;
class QTimer;
class QToolButton;

namespace tallix {

class CTallixDoc;

/// The live preview of the print page: one page at a time as it will come out of the printer, with
/// buttons for the previous and the next page, the page label and a zoom slider. Only the page shown is
/// drawn, and the pages are counted in small steps while the preview already shows the first one, so a
/// tape of any length previews at once.
class CPrintPreview : public QWidget
{
    Q_OBJECT
public:
    explicit CPrintPreview(QWidget *parent = nullptr);
    ~CPrintPreview() override;

    /// Previews `document` (null shows nothing) with the tape font at printFontSize tenths of a point,
    /// laid out for `device` (the printer chosen; not owned, must live while the preview shows it).
    void setTarget(const CTallixDoc *document, int printFontSize, const QPaintDevice *device);
    /// Lays the pages out again (settings, paper or font changed) and shows the same page number.
    void refresh();

    /// The page shown, 1-based; the page count once known, -1 while the pages are still counted.
    int currentPage() const { return m_page; }
    int pageCount() const;
    void setCurrentPage(int page);
    /// The zoom in percent of the printed size, 10 to 100.
    int zoom() const;
    void setZoom(int percent);
    /// The zoom that shows a whole page in the preview's area (10 to 100).
    int fitZoom() const;

    /// The text under the page ("Page 2 of 7"), what the user reads.
    QString pageLabelText() const;
    /// Why nothing can be shown (the margins leave no room); empty when pages are shown.
    QString problem() const { return m_renderer.layoutError(); }
    /// The renderer the preview lays out with (its own, not the view's).
    const CTallixViewPrint &renderer() const { return m_renderer; }
    /// Lays out every remaining page now (tests, and printing the current page).
    void finishCounting();
    /// The page as drawn last.
    const QImage &pageImage() const { return m_image; }

signals:
    /// The page shown or the page count changed.
    void pageChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void countSome();
    void render();
    void updateLabels();

    CTallixViewPrint m_renderer;
    QPointer<const CTallixDoc> m_document;
    const QPaintDevice *m_device = nullptr; // not owned
    int m_page = 1;
    bool m_zoomChosen = false; // the user moved the slider: resizing keeps the zoom
    QImage m_image;
    QScrollArea *m_scroll;
    QLabel *m_pageView;
    QToolButton *m_previous;
    QToolButton *m_next;
    QLabel *m_pageLabel;
    QSlider *m_zoom;
    QLabel *m_zoomLabel;
    QTimer *m_counter;
    QTimer *m_changed;
};

} // namespace tallix
