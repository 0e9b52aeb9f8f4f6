// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/statusbar.h"

#include "app/commands.h"
#include "session/tallixdoc.h"
#include "engine/formatter.h"
#include "platform/textconvert.h"
#include "resources/strings.h"
#include "view/keymapping.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>

#include <cmath>

namespace tallix {

namespace {

// Plain text format keeps values containing markup characters from being rendered as rich text.
QLabel *pane(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setContentsMargins(6, 0, 6, 0);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Screens wider than full HD with a fine pixel pitch get the larger controls.
bool highResolutionScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return false;
    }
    // Physical pixels, so a screen scaled by its device pixel ratio still counts by its real
    // width.
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    const QSizeF mm = screen->physicalSize();
    // Screens up to 1920 pixels wide, or reporting no physical size, keep the smaller controls.
    if (pixels.width() <= 1920 || mm.width() <= 0 || mm.height() <= 0) {
        return false;
    }
    // Pixels per centimetre on each axis, truncated. For 3840×2160 on 600×340 mm: h = 64, v = 63,
    // and sqrt(64² + 63²) ≈ 89.8 reaches 86.
    const long v = 10L * pixels.height() / static_cast<long>(mm.height());
    const long h = 10L * pixels.width() / static_cast<long>(mm.width());
    return std::sqrt(static_cast<double>(v * v + h * h)) >= 86.0;
}

} // namespace

CTallixStatusBar::CTallixStatusBar(QWidget *parent)
    : QStatusBar(parent), m_result(pane(this, QString())), m_memory(pane(this, resourceString(40106) + u'0')),
      m_grandTotal(pane(this, resourceString(40310) + QStringLiteral(": calculating"))),
      m_fontSize(pane(this, QString())), m_slider(new QSlider(Qt::Horizontal, this))
{
    setSizeGripEnabled(true);
    m_result->setToolTip(substitute(resourceString(1018), {ctrlKeyName()}));
    m_grandTotal->setToolTip(substitute(resourceString(40309), {ctrlKeyName()}));
    m_result->setCursor(Qt::PointingHandCursor);
    m_grandTotal->setCursor(Qt::PointingHandCursor);
    m_result->installEventFilter(this);
    m_grandTotal->installEventFilter(this);
    // The result pane stretches and never hides; fitPanes and minimumSizeHint reserve exactly this
    // width for it.
    m_result->setMinimumWidth(120);
    m_slider->setRange(8, 24);
    m_slider->setFixedWidth(highResolutionScreen() ? 200 : 100);
    m_slider->setToolTip(QStringLiteral("Font size of the tape"));
    addWidget(m_result, 1);
    addPermanentWidget(m_memory);
    addPermanentWidget(m_grandTotal);
    addPermanentWidget(m_fontSize);
    addPermanentWidget(m_slider);
    // Reports tenths, e.g. 12 points as 120; setFontSize blocks this signal, so sizes set from
    // outside are not echoed back.
    connect(m_slider, &QSlider::valueChanged, this, [this](int points) {
        m_fontSize->setText(substitute(resourceString(1019), {QString::number(points)}));
        emit fontSizeChosen(points * 10);
    });
}

void CTallixStatusBar::showDocument(CTallixDoc *document)
{
    // Without a document only the result and grand total are cleared; the memory pane keeps its
    // text.
    if (!document) {
        setResult({});
        setGrandTotal({});
        return;
    }
    setResult(toQString(document->tape().resultTextAtCaret()));
    setGrandTotal(toQString(document->tape().grandTotalText()));
    refreshMemory(document);
}

void CTallixStatusBar::setResult(const QString &text)
{
    if (m_result->text() != text) {
        m_result->setText(text);
    }
}

void CTallixStatusBar::setGrandTotal(const QString &text)
{
    const QString shown = resourceString(40310) + QStringLiteral(": ") + text;
    if (m_grandTotal->text() != shown) {
        m_grandTotal->setText(shown);
        // The pane's width changes with its text, so the other panes are refitted.
        fitPanes();
    }
}

void CTallixStatusBar::refreshMemory(CTallixDoc *document)
{
    // Without a document the memory shows as 0; otherwise it is formatted with the document's
    // decimals, separator and grouping settings.
    QString value = QStringLiteral("0");
    if (document) {
        const TapeSettings &s = document->tape().settings();
        value = toQString(formatNumber(memoryValue(), false, s.decimals, s.decimalSeparator, s.groupingCharacter(),
                                       false, s.indianGrouping));
    }
    const QString shown = resourceString(40106) + value;
    if (m_memory->text() != shown) {
        m_memory->setText(shown);
        fitPanes();
    }
}

void CTallixStatusBar::setFontSize(int tenths)
{
    // Rounds half up to whole points: 115 tenths gives 12, 114 gives 11.
    const int points = (tenths + 5) / 10;
    m_fontSize->setText(substitute(resourceString(1019), {QString::number(points)}));
    // The label is set directly because the blocked slider does not update it; QSlider also clamps
    // the value into 8 to 24.
    const QSignalBlocker block(m_slider);
    m_slider->setValue(points);
}

QString CTallixStatusBar::resultText() const
{
    return m_result->text();
}

QString CTallixStatusBar::memoryText() const
{
    return m_memory->text();
}

QString CTallixStatusBar::grandTotalText() const
{
    return m_grandTotal->text();
}

QString CTallixStatusBar::fontSizeText() const
{
    return m_fontSize->text();
}

QWidget *CTallixStatusBar::resultPane() const
{
    return m_result;
}

QWidget *CTallixStatusBar::grandTotalPane() const
{
    return m_grandTotal;
}

QSize CTallixStatusBar::minimumSizeHint() const
{
    // Only the result pane's minimum plus a margin counts, so the bar never forces the window
    // wider; fitPanes hides other panes instead.
    return {m_result->minimumWidth() + 24, QStatusBar::minimumSizeHint().height()};
}

void CTallixStatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    fitPanes();
}

void CTallixStatusBar::fitPanes()
{
    QWidget *const leaving[] = {m_slider, m_fontSize, m_memory, m_grandTotal};
    // A pane's frame and the room between panes.
    constexpr int Between = 12;
    // Starts from the full need: the result pane's minimum, the gaps, 16 pixels for a size grip,
    // and every other pane at its preferred width.
    int needed = m_result->minimumWidth() + Between + (isSizeGripEnabled() ? 16 : 0);
    for (QWidget *pane : leaving) {
        needed += pane->sizeHint().width() + Between;
    }
    // In order, a pane hides while the total still exceeds the width and then stops counting; from
    // the first pane that fits on, all are shown. A 500-pixel bar needing 576 hides the slider
    // (112 with its gap), after which 464 fits.
    for (QWidget *pane : leaving) {
        const bool room = needed <= width();
        if (!room) {
            needed -= pane->sizeHint().width() + Between;
        }
        if (pane->isHidden() == room) {
            pane->setVisible(room);
        }
    }
}

bool CTallixStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release on either pane is consumed.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const bool ctrl = static_cast<QMouseEvent *>(event)->modifiers().testFlag(Qt::ControlModifier);
        if (watched == m_result) {
            emit copyRequested(Cmd::CopyResult, ctrl);
            return true;
        }
        if (watched == m_grandTotal) {
            emit copyRequested(Cmd::CopyGrandTotal, ctrl);
            return true;
        }
    }
    return QStatusBar::eventFilter(watched, event);
}

} // namespace tallix
