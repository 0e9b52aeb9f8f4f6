// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "view/printpreview.h"

#include "resources/strings.h"
#include "resources/texts.h"
#include "session/tallixdoc.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintDevice>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tallix {

namespace {

// The slider's range in percent of the printed size; setZoom and fitZoom clamp into it as well.
constexpr int MinZoom = 10;
constexpr int MaxZoom = 100;
// The preview counts pages in slices this long, so that it keeps answering while a long tape is laid out.
constexpr qint64 CountingSliceMs = 25;
// Pixels the shadow is offset right and down from the sheet; fitZoom also takes it off the room,
// so the sheet and its shadow fit together.
constexpr int ShadowWidth = 4;

} // namespace

CPrintPreview::CPrintPreview(QWidget *parent)
    : QWidget(parent), m_scroll(new QScrollArea(this)), m_pageView(new QLabel), m_previous(new QToolButton(this)),
      m_next(new QToolButton(this)), m_pageLabel(new QLabel(this)), m_zoom(new QSlider(Qt::Horizontal, this)),
      m_zoomLabel(new QLabel(this)), m_counter(new QTimer(this)), m_changed(new QTimer(this))
{
    setObjectName(QStringLiteral("printPreview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll->setObjectName(QStringLiteral("printPreviewArea"));
    // A resizable widget grows with the viewport, so the label's centred alignment keeps a small
    // page in the middle of the grey area.
    m_scroll->setWidgetResizable(true);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_pageView->setAlignment(Qt::AlignCenter);
    m_pageView->setWordWrap(true);
    // This 12-pixel margin on each side is the 2 * 12 that fitZoom takes off the viewport.
    m_pageView->setMargin(12);
    m_scroll->setWidget(m_pageView);
    layout->addWidget(m_scroll, 1);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 8, 4);
    m_previous->setObjectName(QStringLiteral("previewPrevious"));
    m_previous->setText(resourceString(58115));
    m_previous->setToolTip(Texts::tr("Previous page"));
    m_next->setObjectName(QStringLiteral("previewNext"));
    m_next->setText(resourceString(58114));
    m_next->setToolTip(Texts::tr("Next page"));
    m_pageLabel->setObjectName(QStringLiteral("previewPageLabel"));
    m_pageLabel->setMinimumWidth(140);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_previous);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_next);
    bar->addStretch(1);
    m_zoom->setObjectName(QStringLiteral("previewZoom"));
    m_zoom->setRange(MinZoom, MaxZoom);
    m_zoom->setFixedWidth(160);
    m_zoom->setToolTip(Texts::tr("Zoom"));
    m_zoomLabel->setMinimumWidth(48);
    bar->addWidget(m_zoom);
    bar->addWidget(m_zoomLabel);
    layout->addLayout(bar);

    connect(m_previous, &QToolButton::clicked, this, [this] { setCurrentPage(m_page - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { setCurrentPage(m_page + 1); });
    // Every value change redraws the page, whether it comes from the user, setZoom or resizeEvent;
    // refresh blocks these signals so that it draws only once.
    connect(m_zoom, &QSlider::valueChanged, this, [this](int) {
        m_zoomLabel->setText(QStringLiteral("%1 %").arg(m_zoom->value()));
        render();
    });
    // sliderMoved comes only from the user moving the handle, never from setValue, so only that
    // stops resizes from refitting the zoom.
    connect(m_zoom, &QSlider::sliderMoved, this, [this] { m_zoomChosen = true; });
    // An interval of 0 fires whenever the event loop is idle, so each tick counts one slice of
    // pages and input is handled between slices.
    m_counter->setInterval(0);
    connect(m_counter, &QTimer::timeout, this, &CPrintPreview::countSome);
    // Typing bursts lay the preview out once, after they end.
    m_changed->setSingleShot(true);
    m_changed->setInterval(200);
    connect(m_changed, &QTimer::timeout, this, &CPrintPreview::refresh);
    m_zoom->setValue(MinZoom);
    // With no document yet, the page label is empty and both buttons are disabled, because the
    // known page count is 0.
    updateLabels();
}

CPrintPreview::~CPrintPreview() = default;

void CPrintPreview::setTarget(const CTallixDoc *document, int printFontSize, const QPaintDevice *device)
{
    // A new document drops the old one's connections and starts at page 1; the same document keeps
    // its page number, so a settings change shows the same page again.
    if (m_document != document) {
        if (m_document) {
            disconnect(m_document, nullptr, this, nullptr);
        }
        m_page = 1;
        if (document) {
            // Only this hint, and only while the preview is visible, restarts the 200 ms
            // single-shot timer, so a burst of updates becomes one refresh 200 ms after the last;
            // a hidden preview relies on showEvent and isStale instead.
            connect(document, &CTallixDoc::viewUpdate, this, [this](int hint) {
                if (hint == 0x1000 && isVisible()) {
                    m_changed->start();
                }
            });
        }
    }
    // m_document is a QPointer, so it turns null when the document is destroyed and refresh then
    // shows nothing.
    m_document = document;
    m_device = device;
    m_renderer.setDocument(document);
    m_renderer.setPrintFontSize(printFontSize);
    m_renderer.setScreenDpi(logicalDpiY());
    refresh();
}

void CPrintPreview::refresh()
{
    // Both timers belong to the layout being replaced: a pending slice of counting would continue
    // the old layout, and a pending change would only repeat this refresh.
    m_counter->stop();
    m_changed->stop();
    // When both a document and a device are present but the layout cannot begin, the renderer's
    // error text takes the page's place; without either, the area stays blank.
    if (!m_document || !m_device || !m_renderer.beginLayout(*m_device)) {
        m_image = QImage();
        m_pageView->setPixmap(QPixmap());
        m_pageView->setText(m_document && m_device ? m_renderer.layoutError() : QString());
        updateLabels();
        emit pageChanged();
        return;
    }
    // The page shown first is laid out at once; the rest are counted while the user looks at it.
    m_renderer.layoutThroughPage(m_page);
    // For example, page 9 of a document that now has 7 pages becomes page 7.
    m_page = std::clamp(m_page, 1, m_renderer.knownPageCount());
    if (!m_renderer.layoutComplete()) {
        m_counter->start();
    }
    // The fitted zoom is set with signals blocked, so that valueChanged does not draw before the
    // render below; its label is therefore updated here by hand.
    if (!m_zoomChosen) {
        m_zoom->blockSignals(true);
        m_zoom->setValue(fitZoom());
        m_zoom->blockSignals(false);
        m_zoomLabel->setText(QStringLiteral("%1 %").arg(m_zoom->value()));
    }
    render();
    updateLabels();
    emit pageChanged();
}

// Lays out chunks of 512 until 25 ms have passed: if one chunk takes 10 ms, chunks start at 0, 10
// and 20 ms, and the check at 30 ms ends the slice.
void CPrintPreview::countSome()
{
    QElapsedTimer slice;
    slice.start();
    while (!m_renderer.layoutComplete() && slice.elapsed() < CountingSliceMs) {
        m_renderer.layoutMore(512);
    }
    // Once counting ends, the timer stops and the page is drawn again with the final page count.
    if (m_renderer.layoutComplete()) {
        m_counter->stop();
        render(); // "&n" in a header or footer is known now
    }
    updateLabels();
    emit pageChanged();
}

// Lays out the rest in large chunks without returning to the event loop; the knownPageCount check
// keeps the loop from running when no layout has begun.
void CPrintPreview::finishCounting()
{
    while (!m_renderer.layoutComplete() && m_renderer.knownPageCount() > 0) {
        m_renderer.layoutMore(1 << 16);
    }
    // An active timer means counting was still pending, so the page was last drawn without the
    // final page count and is drawn again here.
    if (m_counter->isActive()) {
        m_counter->stop();
        render();
    }
    updateLabels();
}

int CPrintPreview::pageCount() const
{
    if (m_renderer.knownPageCount() < 1) {
        return 0;
    }
    // Returns 0 when there are no pages and -1 while counting goes on; render passes this value to
    // printPage.
    return m_renderer.layoutComplete() ? m_renderer.knownPageCount() : -1;
}

void CPrintPreview::setCurrentPage(int page)
{
    if (m_renderer.knownPageCount() < 1) {
        return;
    }
    // The layout is extended first, so a page beyond the pages known so far can be reached; the
    // clamp then caps it at the last page that exists, and 0 or a negative number gives page 1.
    m_renderer.layoutThroughPage(page);
    page = std::clamp(page, 1, m_renderer.knownPageCount());
    if (page == m_page) {
        return;
    }
    m_page = page;
    render();
    updateLabels();
    // A new page is shown from its top.
    m_scroll->verticalScrollBar()->setValue(0);
    emit pageChanged();
}

int CPrintPreview::zoom() const
{
    return m_zoom->value();
}

void CPrintPreview::setZoom(int percent)
{
    // Marks the zoom as chosen, so later resizes keep it; setValue draws through valueChanged only
    // when the value actually changes.
    m_zoomChosen = true;
    m_zoom->setValue(std::clamp(percent, MinZoom, MaxZoom));
}

int CPrintPreview::fitZoom() const
{
    if (!m_device || m_device->width() < 1 || m_device->height() < 1) {
        return MinZoom;
    }
    // The printed size on this screen, against the room the scroll area gives.
    const double screen = logicalDpiX();
    const double width = m_device->width() * screen / std::max(1, m_device->logicalDpiX());
    const double height = m_device->height() * screen / std::max(1, m_device->logicalDpiY());
    // Both label margins and the shadow are taken off the viewport.
    const QSize room = m_scroll->viewport()->size() - QSize(2 * 12 + ShadowWidth, 2 * 12 + ShadowWidth);
    const double fit = std::min(room.width() / width, room.height() / height) * 100.0;
    return std::clamp(static_cast<int>(std::floor(fit)), MinZoom, MaxZoom);
}

void CPrintPreview::render()
{
    if (!m_device || m_renderer.knownPageCount() < 1) {
        return;
    }
    const double screen = logicalDpiX();
    const double factor = zoom() / 100.0;
    const qreal ratio = devicePixelRatioF();
    // Printer pixels are converted to screen pixels at the zoom: the page above at 50% is 397 ×
    // 561.
    const QSize size(static_cast<int>(std::lround(m_device->width() * screen / m_device->logicalDpiX() * factor)),
                     static_cast<int>(std::lround(m_device->height() * screen / m_device->logicalDpiY() * factor)));
    if (size.isEmpty()) {
        return;
    }
    // Allocated at devicePixelRatio times that size so the page stays sharp on high-density
    // screens, while painting still uses logical pixels.
    QImage page((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    page.setDevicePixelRatio(ratio);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The renderer draws in printer pixels; the scale maps them onto the image, for example
        // 397 / 4960 horizontally.
        painter.scale(static_cast<double>(size.width()) / m_device->width(),
                      static_cast<double>(size.height()) / m_device->height());
        m_renderer.printPage(painter, m_page, pageCount());
    }
    // m_image keeps the bare page without frame or shadow, as pageImage returns it.
    m_image = page;
    // A thin frame and a shadow make the sheet stand out from the grey around it.
    QImage framed(((QSizeF(size) + QSizeF(ShadowWidth, ShadowWidth)) * ratio).toSize(),
                  QImage::Format_ARGB32_Premultiplied);
    framed.setDevicePixelRatio(ratio);
    framed.fill(Qt::transparent);
    {
        QPainter painter(&framed);
        // The shadow is painted first, offset by ShadowWidth, so only its strips to the right and
        // below the page remain visible.
        painter.fillRect(QRectF(ShadowWidth, ShadowWidth, size.width(), size.height()), QColor(0, 0, 0, 70));
        painter.drawImage(QPointF(0, 0), page);
        painter.setPen(QColor(0xA0, 0xA0, 0xA0));
        // One pixel is taken off so that the 1-pixel frame lies inside the sheet.
        painter.drawRect(QRectF(0, 0, size.width() - 1, size.height() - 1));
    }
    m_pageView->setPixmap(QPixmap::fromImage(framed));
}

QString CPrintPreview::pageLabelText() const
{
    const int known = m_renderer.knownPageCount();
    if (known < 1) {
        return QString();
    }
    if (!m_renderer.layoutComplete()) {
        // While counting goes on, the count is the pages known so far, followed by an ellipsis,
        // e.g. "Page 2 of 7…".
        return Texts::tr("Page %1 of %2\u2026").arg(m_page).arg(known);
    }
    return Texts::tr("Page %1 of %2").arg(m_page).arg(known);
}

void CPrintPreview::updateLabels()
{
    m_pageLabel->setText(pageLabelText());
    const int known = m_renderer.knownPageCount();
    m_previous->setEnabled(known > 0 && m_page > 1);
    // Next stays enabled on the last known page while counting goes on, because setCurrentPage
    // lays out further pages on demand.
    m_next->setEnabled(known > 0 && (m_page < known || !m_renderer.layoutComplete()));
}

void CPrintPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The zoom is refitted only while the user has not chosen one and there are pages; setValue
    // then redraws through valueChanged.
    if (!m_zoomChosen && m_renderer.knownPageCount() > 0) {
        const int fit = fitZoom();
        if (fit != m_zoom->value()) {
            m_zoom->setValue(fit);
        }
    }
}

void CPrintPreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Refreshes only when the renderer reports a stale layout, since changes made while hidden did
    // not start the change timer.
    if (m_document && m_renderer.isStale()) {
        refresh();
    }
}

} // namespace tallix
