// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The tape view: construction, document notifications, scrolling, caret placement, commands and
// focus. Drawing lives in tallixview_paint.cpp, keyboard and mouse in tallixview_input.cpp.
#include "view/tallixview.h"

#include "engine/cellwidth.h"
#include "platform/textconvert.h"
#include "resources/strings.h"
#include "session/config.h"
#include "session/log.h"
#include "session/tallixdoc.h"
#include "view/caret.h"
#include "view/tallixviewaccessible.h"
#include "view/tallixviewhost.h"
#include "view/viewservices.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace tallix {

namespace {

constexpr int CaretBlinkTime = 500;

// The scratchpad's watermark face: an informal, rounded face where one is installed.
QString watermarkFace()
{
    for (const char *face : {"Comic Sans MS", "DejaVu Sans", "Liberation Sans"}) {
        if (CTallixFonts::isInstalled(QLatin1String(face))) {
            return QLatin1String(face);
        }
    }
    return CTallixFonts::smallFace();
}

} // namespace

CTallixView::CTallixView(CTallixDoc *document, ViewServices *services, QWidget *parent)
    : QAbstractScrollArea(parent), m_document(document), m_services(services), m_host(std::make_unique<Host>(*this)),
      m_keys(std::make_unique<KeyController>(document->core(), m_host.get())),
      m_print(std::make_unique<CTallixViewPrint>(document)), m_caret(new CCaret(viewport()))
{
    installTapeAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Drawing covers every pixel of the drawing area: nothing needs erasing first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::ArrowCursor);
    viewport()->setAcceptDrops(true);
    horizontalScrollBar()->installEventFilter(this);
    setAcceptDrops(true);
    connect(document, &CTallixDoc::viewUpdate, this, &CTallixView::onUpdate);
    connect(document, &CTallixDoc::coreReplaced, this, &CTallixView::takeNewCore);
    initialUpdate();
}

void CTallixView::takeNewCore()
{
    // The file read in the background arrived as a new tape: the keys act on it, and nothing worked
    // out from the empty one counts.
    m_keys = std::make_unique<KeyController>(m_document->core(), m_host.get());
    m_keys->setPageLines(std::max(1, pageHeight() / m_fonts.lineHeight()));
    m_print->setDocument(m_document);
    m_seenGeneration = 0;
    m_sumGeneration = 0;
    m_itemNumbers = ItemNumbering{};
    m_placedCaretLine = -1;
    m_lastTotal = QSize(-1, -1);
    updateScrollSizes();
    updateCaret();
    viewport()->update();
}

CTallixView::~CTallixView() = default;

void CTallixView::initialUpdate()
{
    updateMargins();
    m_caret->setCaretHeight(10);
    m_caret->setBlinkTime(CaretBlinkTime);
    const bool dark = tapeIsDark(config());
    m_palette = dark ? ViewPalette::dark() : ViewPalette::light();
    m_styles.setColors(effectiveTapeColors(config(), dark));
    m_styles.setUndefinedReferenceColor(m_palette.undefinedReference);
    setTapeFont(config().fontName, config().fontSize);
    m_print->setPrintFontSize(m_fonts.fontSize());
    m_print->setScreenDpi(viewport()->logicalDpiY());
    updateScrollSizes();
}

void CTallixView::updateMargins()
{
    const bool paper = PaperBackground::isTexture(config().paperBackgroundResId);
    if (m_document->isScratchpad() && m_watermarkText.isEmpty()) {
        m_watermarkText = resourceString(1051);
        m_watermarkFont = QFont(watermarkFace());
        m_watermarkFont.setPixelSize(std::max(1, qRound(100.0 * viewport()->logicalDpiY() / 720.0)));
        m_watermarkFont.setWeight(QFont::Bold);
        m_watermarkFont.setItalic(true);
        m_watermarkHeight = QFontMetrics(m_watermarkFont).height();
        m_watermarkPeriod = 0;
    }
    // The scratchpad on paper writes its name up the left edge and keeps the text clear of it.
    m_leftMargin = m_document->isScratchpad() && paper ? 40 + m_watermarkHeight + 4 : 40;
    m_topMargin = 16;
    m_rightMargin = 8;
    m_bottomMargin = 8;
}

void CTallixView::setTapeFont(const QString &face, int tenthsOfPoint)
{
    m_fonts.createFonts(viewport(), face, tenthsOfPoint, 1.0, false);
    m_caret->setCaretHeight(m_fonts.lineHeight());
    viewport()->update();
    m_lastTotal = QSize(-1, -1); // the line height changed: the scroll steps must follow
    updateScrollSizes();
    updateCaret();
}

void CTallixView::applySettings()
{
    const bool dark = tapeIsDark(config());
    m_palette = dark ? ViewPalette::dark() : ViewPalette::light();
    m_styles.setColors(effectiveTapeColors(config(), dark));
    m_styles.setUndefinedReferenceColor(m_palette.undefinedReference);
    const int leftBefore = m_leftMargin;
    updateMargins();
    if (m_fonts.fontSize() != config().fontSize || m_fonts.faceName() != CTallixFonts::resolveFace(config().fontName)) {
        setTapeFont(config().fontName, config().fontSize);
    } else if (leftBefore != m_leftMargin) {
        m_lastTotal = QSize(-1, -1);
        updateScrollSizes();
        updateCaret();
    }
    viewport()->update();
}

void CTallixView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // The desktop turned dark or light: the tape follows.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) && m_document) {
        applySettings();
    }
}

// ---- Geometry ----

QPoint CTallixView::scrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

std::int32_t CTallixView::lineAtY(int y) const
{
    const std::int32_t line = (y + verticalScrollBar()->value() - m_topMargin) / m_fonts.lineHeight();
    return std::clamp(line, 0, std::max(0, m_document->tape().lineCount() - 1));
}

std::int32_t CTallixView::offsetAtX(int x, std::int32_t line) const
{
    const TapeLine *tapeLine = m_document->tape().lineAt(line);
    if (!tapeLine) {
        return 0;
    }
    // The boundary between cells nearest to the point, a couple of pixels to the left; a wide
    // character is entered before it from its left half and after it from its right half.
    const double cells = std::ceil(static_cast<double>(x - m_leftMargin - 2) / m_fonts.charWidth());
    if (cells <= 0) {
        return 0;
    }
    return offsetAtCell(tapeLine->text(), static_cast<std::int32_t>(std::min<double>(cells, INT32_MAX)));
}

QRect CTallixView::lineRect(std::int32_t line) const
{
    const int y = line * m_fonts.lineHeight() + m_topMargin - verticalScrollBar()->value();
    return QRect(0, y, viewport()->width(), m_fonts.lineHeight());
}

int CTallixView::pageHeight() const
{
    const int lineHeight = m_fonts.lineHeight();
    return std::max(lineHeight, viewport()->height() / lineHeight * lineHeight);
}

void CTallixView::updateScrollSizes()
{
    TapeCalculator &tape = m_document->tape();
    // While lines wait for a new grouping the width stays until they are laid out (LayoutCompleted,
    // or at once when the horizontal scroll bar is touched): the height is the line count's.
    const int width = tape.relayoutPending() && m_lastTotal.width() >= 0
                          ? m_lastTotal.width()
                          : tape.longestWidth() * m_fonts.charWidth() + m_rightMargin + m_leftMargin;
    const QSize total(width, tape.lineCount() * m_fonts.lineHeight() + m_bottomMargin + m_topMargin);
    if (total == m_lastTotal) {
        return;
    }
    m_lastTotal = total;
    applyScrollRanges();
    ensureCaretVisible();
}

void CTallixView::applyScrollRanges()
{
    if (m_lastTotal.width() < 0) {
        return;
    }
    const int page = pageHeight();
    m_keys->setPageLines(page / m_fonts.lineHeight());
    QScrollBar *vertical = verticalScrollBar();
    vertical->setPageStep(page);
    vertical->setSingleStep(m_fonts.lineHeight());
    // The end of the range is a line's top too: scrolled to the end, the first line shown is whole.
    vertical->setRange(0, lineTopAtOrBelow(m_lastTotal.height() - page));
    QScrollBar *horizontal = horizontalScrollBar();
    const int width = std::max(1, viewport()->width());
    horizontal->setPageStep(width);
    // One column per arrow click or wheel step; a wheel tilted sideways then moves by columns.
    horizontal->setSingleStep(m_fonts.charWidth());
    horizontal->setRange(0, std::max(0, m_lastTotal.width() - width));
}

void CTallixView::scrollRectIntoView(const QRect &rect)
{
    QScrollBar *vertical = verticalScrollBar();
    const int lineHeight = m_fonts.lineHeight();
    const int top = rect.y();
    const int bottom = rect.y() + rect.height();
    const int page = pageHeight();
    if (top < vertical->value()) {
        vertical->setValue(std::max(top, 0));
    } else if (bottom > vertical->value() + page) {
        // Scroll a line and a half further than needed, so that the line below the caret shows too,
        // and on to the next line's top, so that the first line shown is not cut in half.
        vertical->setValue(std::min(lineTopAtOrBelow(top + lineHeight * 3 / 2 - page), vertical->maximum()));
    }
    QScrollBar *horizontal = horizontalScrollBar();
    const int left = rect.x();
    const int right = rect.x() + rect.width();
    const int width = viewport()->width();
    if (left < horizontal->value()) {
        horizontal->setValue(std::max(left, 0));
    } else if (right > horizontal->value() + width) {
        horizontal->setValue(std::min(right - width * 3 / 4, horizontal->maximum()));
    }
}

void CTallixView::ensureCaretVisible()
{
    TapeCalculator &tape = m_document->tape();
    const TapePosition caret = tape.caret();
    const int cy = caret.line == 0 ? 0 : caret.line * m_fonts.lineHeight() + m_topMargin;
    const TapeLine *line = tape.lineAt(caret.line);
    const std::int32_t cells = line ? cellsOf(line->text(), 0, caret.offset) : 0;
    int cx = m_leftMargin + m_fonts.charWidth() * cells;
    if (caret.offset == 0) {
        cx = 0;
    } else if (line && caret.offset == line->length() && cells >= tape.longestWidth()) {
        cx = std::max(m_lastTotal.width(), 0);
    }
    scrollRectIntoView(QRect(cx, cy, m_fonts.charWidth(), m_fonts.lineHeight()));
}

void CTallixView::placeCaret()
{
    const TapeCalculator &tape = m_document->tape();
    const TapePosition caret = tape.caret();
    const TapeLine *line = tape.lineAt(caret.line);
    const int x = m_leftMargin + (line ? m_fonts.textWidth(toQStringView(line->text()), 0, caret.offset) : 0) -
                  horizontalScrollBar()->value();
    const int y = caret.line * m_fonts.lineHeight() + m_topMargin - verticalScrollBar()->value();
    m_caret->moveTo(QPoint(x, y));
    m_placedCaretLine = caret.line;
}

void CTallixView::updateCaret()
{
    if (m_scrollCaretIntoView) {
        m_scrollCaretIntoView = false;
        ensureCaretVisible();
    }
    placeCaret();
    const TapeCalculator &tape = m_document->tape();
    const TapePosition caret = tape.caret();
    const std::int32_t sumLine = tape.isProtected(caret.line, caret.offset) ? caret.line : -1;
    const std::int32_t nameLine = tape.definitionNameAt(caret.line, caret.offset) >= 0 ? caret.line : -1;
    if (sumLine != m_highlightedSumLine || nameLine != m_highlightedDefinitionLine) {
        m_highlightedSumLine = sumLine;
        m_highlightedDefinitionLine = nameLine;
        viewport()->update();
    }
}

void CTallixView::scrollContentsBy(int dx, int dy)
{
    // Everything drawn is anchored to the document except the gutter, which only moves sideways.
    if (dx == 0) {
        viewport()->scroll(0, dy);
    } else {
        viewport()->update();
    }
    placeCaret();
}

void CTallixView::scrollByLines(std::int32_t lines)
{
    QScrollBar *vertical = verticalScrollBar();
    const int value = vertical->value();
    const std::int32_t first = value <= 0 ? 0 : (value - m_topMargin) / m_fonts.lineHeight();
    const std::int64_t line = std::max<std::int64_t>(0, static_cast<std::int64_t>(first) + lines);
    const int target = line == 0 ? 0
                                 : lineTopAtOrBelow(static_cast<int>(std::min<std::int64_t>(
                                       line * m_fonts.lineHeight() + m_topMargin, INT32_MAX / 2)));
    vertical->setValue(std::min(target, vertical->maximum()));
    updateCaret();
}

int CTallixView::lineTopAtOrBelow(int y) const
{
    // Line 0 begins at the very top, with the margin above it; every other line at the margin plus
    // its lines above.
    if (y <= 0) {
        return 0;
    }
    const int lineHeight = m_fonts.lineHeight();
    const int lines = (std::max(0, y - m_topMargin) + lineHeight - 1) / lineHeight;
    return lines * lineHeight + m_topMargin;
}

void CTallixView::scrollToLine(std::int32_t firstVisible)
{
    const std::int32_t last = std::max(0, m_document->tape().lineCount() - 1);
    firstVisible = std::clamp(firstVisible, 0, last);
    verticalScrollBar()->setValue(firstVisible == 0 ? 0 : firstVisible * m_fonts.lineHeight() + m_topMargin);
}

void CTallixView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    applyScrollRanges();
    if (m_lastTotal.width() >= 0 && viewport()->width() > 0) {
        // The tape is scrolled sideways no further than its caret needs: a view that was narrow while
        // it was laid out (at start, or before a restore) shows the left columns once it is wide.
        const TapeCalculator &tape = m_document->tape();
        const TapePosition caret = tape.caret();
        const TapeLine *line = tape.lineAt(caret.line);
        const int right = m_leftMargin + (line ? m_fonts.textWidth(toQStringView(line->text()), 0, caret.offset) : 0) +
                          m_fonts.charWidth();
        QScrollBar *horizontal = horizontalScrollBar();
        const int needed = std::max(0, right - viewport()->width());
        if (horizontal->value() > needed) {
            horizontal->setValue(needed);
        }
    }
    layoutTopPanel();
}

// ---- The panel above the tape ----

void CTallixView::setTopPanel(QWidget *panel)
{
    if (m_topPanel == panel) {
        return;
    }
    if (m_topPanel) {
        m_topPanel->removeEventFilter(this);
    }
    m_topPanel = panel;
    if (panel) {
        // A panel hidden on purpose stays hidden; any other shows with the view.
        const bool hidden = panel->isHidden() && panel->testAttribute(Qt::WA_WState_ExplicitShowHide);
        panel->setParent(this);
        panel->setVisible(!hidden);
        panel->installEventFilter(this);
    }
    layoutTopPanel();
}

void CTallixView::layoutTopPanel()
{
    int height = 0;
    if (m_topPanel && !m_topPanel->isHidden()) {
        const int width = std::max(0, this->width() - 2 * frameWidth());
        height = m_topPanel->hasHeightForWidth() ? m_topPanel->heightForWidth(width) : m_topPanel->sizeHint().height();
        height = std::max(height, m_topPanel->minimumHeight());
        m_topPanel->setGeometry(frameWidth(), frameWidth(), width, height);
    }
    if (viewportMargins().top() != height) {
        setViewportMargins(0, height, 0, 0);
    }
}

bool CTallixView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == horizontalScrollBar() && m_document && m_document->tape().relayoutPending()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            // The range must hold the widest line in its new layout before the bar moves.
            m_document->tape().finishRelayout();
            updateScrollSizes();
            break;
        default:
            break;
        }
    }
    if (watched == m_topPanel) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::LayoutRequest:
            layoutTopPanel();
            break;
        default:
            break;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

// ---- Document notifications ----

void CTallixView::onUpdate(int hint)
{
    TapeDocument &core = m_document->core();
    TapeCalculator &tape = core.tape();
    switch (static_cast<UpdateHint>(hint)) {
    case UpdateHint::TapeChanged: {
        const QPoint scrolled = scrollPosition();
        const std::int32_t caretBefore = m_placedCaretLine;
        if (tape.lineCount() != core.lineCountBeforeChange() ||
            core.longestWidth() != core.longestWidthBeforeChange()) {
            updateScrollSizes();
        }
        m_scrollCaretIntoView = true;
        updateCaret();
        // The lines above the first changed line, and above the caret's old and new line, look as
        // they did: typing at the end of a long tape repaints only its last lines.
        std::int32_t from = std::min(tape.firstChangeSince(m_seenGeneration), tape.caretLine());
        if (caretBefore >= 0) {
            from = std::min(from, caretBefore);
        }
        if (from <= 0 || scrollPosition() != scrolled) {
            viewport()->update();
        } else {
            const int top = from * m_fonts.lineHeight() + m_topMargin - verticalScrollBar()->value();
            // A line's copy icon reaches a little into the line above.
            viewport()->update(QRect(0, top - m_fonts.lineHeight(), viewport()->width(), viewport()->height()));
        }
        break;
    }
    case UpdateHint::CaretChanged:
        updateCaret();
        viewport()->update();
        break;
    case UpdateHint::LayoutCompleted:
        updateScrollSizes(); // the widths of the lines laid out since
        break;
    default:
        // New settings may have changed the colours, the font, the paper and every line's length.
        applySettings();
        updateScrollSizes();
        viewport()->update();
        break;
    }
    m_seenGeneration = tape.generation();
    reportCurrentResult();
    if (QAccessible::isActive()) {
        // Screen readers follow the caret.
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(this)) {
            if (QAccessibleTextInterface *text = accessible->textInterface()) {
                QAccessibleTextCursorEvent moved(this, text->cursorPosition());
                QAccessible::updateAccessibility(&moved);
            }
        }
    }
}

void CTallixView::reportCurrentResult()
{
    if (!m_services || m_resultReportPending) {
        return;
    }
    // Once per turn of the event loop, however many notifications came: finding the result can mean
    // evaluating a whole calculation.
    m_resultReportPending = true;
    QTimer::singleShot(0, this, [this] {
        m_resultReportPending = false;
        if (!m_document) {
            return;
        }
        const QString text = toQString(m_document->tape().resultTextAtCaret());
        if (text != m_lastResultText) {
            m_lastResultText = text;
            m_services->currentResultChanged(text);
        }
    });
}

// ---- Commands ----

void CTallixView::command(ViewCommand command, bool ctrlHeld)
{
    m_keys->command(command, ctrlHeld);
}

bool CTallixView::isCommandEnabled(ViewCommand command) const
{
    TapeDocument &core = m_document->core();
    TapeCalculator &tape = core.tape();
    switch (command) {
    case ViewCommand::Copy:
        return tape.hasSelection() || !tape.resultTextAtCaret().empty();
    case ViewCommand::Cut:
        return tape.hasSelection();
    case ViewCommand::Paste: {
        Clipboard *clipboard = core.clipboard();
        const std::optional<std::u16string> text = clipboard ? clipboard->text() : std::nullopt;
        return text && !text->empty();
    }
    case ViewCommand::SelectAll:
        return !tape.isEmpty();
    case ViewCommand::Undo:
        return core.canUndo();
    case ViewCommand::Redo:
        return core.canRedo();
    case ViewCommand::DesktopCalculatorMode:
        return m_host->desktopCalculatorAllowed() || tape.settings().textMode == TextMode::DesktopCalculator;
    case ViewCommand::StandardStyle:
    case ViewCommand::FixedDecimalsStyle:
        return tape.settings().calculating;
    case ViewCommand::CopyResult:
        return !tape.resultTextAtCaret().empty();
    case ViewCommand::CalculatorMode:
    case ViewCommand::TextEditorMode:
    case ViewCommand::CopyGrandTotal:
        return true;
    }
    return false;
}

bool CTallixView::isCommandChecked(ViewCommand command) const
{
    const TapeSettings &settings = m_document->tape().settings();
    switch (command) {
    case ViewCommand::CalculatorMode:
        return settings.textMode == TextMode::Calculator;
    case ViewCommand::TextEditorMode:
        return settings.textMode == TextMode::TextEditor;
    case ViewCommand::DesktopCalculatorMode:
        return settings.textMode == TextMode::DesktopCalculator;
    case ViewCommand::StandardStyle:
        return settings.inputStyle == InputStyle::Standard;
    case ViewCommand::FixedDecimalsStyle:
        return settings.inputStyle == InputStyle::FixedDecimals;
    default:
        return false;
    }
}

bool CTallixView::findNext(const QString &text)
{
    return showFound(m_keys->findNext(toU16(text)));
}

bool CTallixView::findPrevious(const QString &text)
{
    return showFound(m_keys->findPrevious(toU16(text)));
}

bool CTallixView::showFound(bool found)
{
    if (!found) {
        return false;
    }
    // A match outside the window is brought to its middle, so that the lines around it show too.
    const std::int32_t line = m_document->tape().caretLine();
    const std::int32_t first = lineAtY(0);
    const std::int32_t last = lineAtY(viewport()->height() - 1);
    if (line < first || line > last) {
        scrollToLine(line - (last - first + 1) / 2);
    }
    m_scrollCaretIntoView = true;
    updateCaret();
    viewport()->update();
    return true;
}

void CTallixView::sendKeys(const QString &text)
{
    m_keys->sendKeys(toU16(text));
}

void CTallixView::sendKey(QChar c)
{
    m_keys->sendKey(c.unicode());
}

void CTallixView::goToDefinition(const QString &variable, int offset)
{
    TapeCalculator &tape = m_document->tape();
    const Variable *found = tape.findVariable(toU16(variable));
    if (!found || !found->definingLine || found->definingLine->index() < 0) {
        return;
    }
    m_scrollCaretIntoView = true;
    tape.setCaret(found->definingLine->index(), offset, false);
    updateCaret();
    m_document->core().onCaretLineChanged();
}

// ---- Focus ----

void CTallixView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (m_firstFocus) {
        m_firstFocus = false;
        m_caret->moveTo(QPoint(m_leftMargin, m_topMargin));
    }
    m_caret->setCaretHeight(m_fonts.lineHeight());
    m_caret->setBlinkTime(CaretBlinkTime);
    placeCaret();
    m_caret->showCaret();
    if (m_document->tape().hasSelection()) {
        viewport()->update(); // the selection takes its focused colours
    }
}

void CTallixView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    hideToolTip();
    m_caret->hideCaret();
    if (m_document->tape().hasSelection()) {
        viewport()->update();
    }
}

bool CTallixView::focusNextPrevChild(bool)
{
    return false; // Tab is typed into the tape
}

} // namespace tallix
