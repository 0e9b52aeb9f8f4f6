// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "panes/variables.h"

#include "session/config.h"
#include "session/tallixdoc.h"
#include "engine/formatter.h"
#include "panes/panehost.h"
#include "platform/textconvert.h"
#include "resources/strings.h"
#include "view/keymapping.h"
#include "view/tallixview.h"
#include "view/viewpalette.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <tuple>

namespace tallix {

namespace {

// Uses the first of these families that is installed, at the given point size and weight.
QFont paneFont(qreal points, bool bold)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("Arial Unicode MS"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A pencil, dark for light tiles and light for dark ones.
void drawPencil(QPainter &p, const QPointF &at, bool light)
{
    // Saved and restored so the translation, pen and brush do not reach the caller's painter.
    p.save();
    p.translate(at);
    p.setRenderHint(QPainter::Antialiasing);
    // Light ink when light is true, which the caller passes for dark tiles.
    const QColor ink = light ? QColor(0xEE, 0xEE, 0xEE) : QColor(0x50, 0x50, 0x50);
    QPainterPath body;
    body.moveTo(3, 11);
    body.lineTo(11, 3);
    body.lineTo(13, 5);
    body.lineTo(5, 13);
    body.closeSubpath();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    QPainterPath tip;
    tip.moveTo(3, 11);
    tip.lineTo(5, 13);
    tip.lineTo(2, 14);
    tip.closeSubpath();
    p.setBrush(ink);
    p.drawPath(tip);
    p.restore();
}

int brightness(const QColor &c)
{
    // Weighted luminance from 0 to 255, for example 255 for white and 29 for pure blue.
    return static_cast<int>(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue());
}

} // namespace

// The list.

CVariableListBox::CVariableListBox(PaneHost *host, QWidget *parent)
    : QAbstractScrollArea(parent), m_host(host), m_nameFont(paneFont(10.5, true)), m_valueFont(paneFont(7.5, true)),
      m_shortcutFont(paneFont(7.5, false))
{
    setObjectName(QStringLiteral("variableList"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tracking lets the hover highlight follow the mouse with no button pressed.
    viewport()->setMouseTracking(true);
    // The key name is brought to one capital followed by lower case, so CTRL shows as Ctrl in the
    // shortcut labels.
    QString ctrl = ctrlKeyName().toLower();
    if (!ctrl.isEmpty()) {
        ctrl[0] = ctrl[0].toUpper();
    }
    m_shortcutPrefix = ctrl;
}

void CVariableListBox::measure() const
{
    // Heights are measured once and cached in mutable fields; a positive name height marks the
    // cache as filled.
    if (m_nameHeight > 0) {
        return;
    }
    // The sample mixes tall, descending and accented glyphs so the measured height covers any
    // name.
    const QString sample = QStringLiteral("W|ilpq'^\u00B4");
    m_nameHeight = QFontMetrics(m_nameFont).boundingRect(sample).height();
    m_valueHeight = QFontMetrics(m_valueFont).boundingRect(sample).height();
    // Width for the widest label, the prefix, a plus sign and one digit, with 2 pixels to spare.
    m_shortcutWidth = QFontMetrics(m_shortcutFont).horizontalAdvance(m_shortcutPrefix + QStringLiteral("+0")) + 2;
}

int CVariableListBox::itemHeight() const
{
    measure();
    // For example 16- and 11-pixel text lines make a 36-pixel item.
    return m_nameHeight + m_valueHeight + 9;
}

int CVariableListBox::pencilAreaWidth() const
{
    // About three per cent of the screen's width, at least 28 pixels.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->physicalSize().width() <= 0) {
        return 28;
    }
    const int hs = static_cast<int>(screen->physicalSize().width());
    const int hr = static_cast<int>(screen->size().width() * screen->devicePixelRatio());
    // Three per cent of the width in whole millimetres times whole pixels per millimetre: 600 mm
    // and 3840 pixels give 18 × 6 = 108; smaller results are raised to 28.
    return std::max(28, (hs * 3 / 100) * (hr / hs));
}

bool CVariableListBox::setEntries(QVector<VariableEntry> entries)
{
    // Equal entries return false and skip the repaint; true means the list changed.
    if (entries == m_entries) {
        return false;
    }
    m_entries = std::move(entries);
    entriesReplaced();
    return true;
}

bool CVariableListBox::replaceEntriesFrom(qsizetype from, QVector<VariableEntry> tail)
{
    // Entries before from are kept; the start is clamped, so a start past the end only appends.
    from = std::clamp<qsizetype>(from, 0, m_entries.size());
    // An unchanged tail returns false without touching hover, press or scroll state.
    if (m_entries.size() - from == tail.size() && std::equal(tail.begin(), tail.end(), m_entries.cbegin() + from)) {
        return false;
    }
    m_entries.resize(from);
    m_entries.append(std::move(tail));
    entriesReplaced();
    return true;
}

void CVariableListBox::entriesReplaced()
{
    // A hover past the new end is dropped, and any press in progress is cancelled because its item
    // may now be another.
    if (m_hovered >= m_entries.size()) {
        m_hovered = -1;
    }
    m_pressed = -1;
    updateScrollRange();
    viewport()->update();
}

void CVariableListBox::setShortcutSlot(qsizetype item, int slot)
{
    // as_const reads without detaching the shared vector; only a real change is written and
    // repainted.
    if (item >= 0 && item < m_entries.size() && std::as_const(m_entries)[item].shortcutSlot != slot) {
        m_entries[item].shortcutSlot = slot;
        viewport()->update();
    }
}

void CVariableListBox::updateScrollRange()
{
    const int h = itemHeight();
    const int total = static_cast<int>(m_entries.size()) * h;
    // The scroll bar counts whole items, not pixels; paintEvent and itemAt multiply its value by
    // the item height.
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height() / h));
    verticalScrollBar()->setSingleStep(1);
    // The range is the overflow rounded up to whole items: ten 40-pixel items in a 150-pixel
    // viewport give (400 − 150 + 39) / 40 = 7, so at the end items 7 to 9 are in view.
    verticalScrollBar()->setRange(0, std::max(0, (total - viewport()->height() + h - 1) / h));
}

void CVariableListBox::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

int CVariableListBox::itemAt(const QPoint &pos) const
{
    // The viewport y plus the pixels of the scrolled-off items, divided by the item height; a y
    // above the viewport or past the last item gives -1.
    const int item = (pos.y() + verticalScrollBar()->value() * itemHeight()) / itemHeight();
    return pos.y() >= 0 && item < m_entries.size() ? item : -1;
}

void CVariableListBox::paintEvent(QPaintEvent *event)
{
    ++m_paints;
    QPainter p(viewport());
    const QColor background = palette().color(QPalette::Window);
    p.fillRect(event->rect(), background);
    const int h = itemHeight();
    const int w = viewport()->width();
    const int pencil = pencilAreaWidth();
    const QColor tile =
        effectivePaneColor(config().variablesButtonColor, ConfigValues().variablesButtonColor, desktopIsDark());
    // A tile counts as dark when its brightness is at most 150, and then gets light text and a
    // light pencil.
    const bool darkTile = 255 - brightness(tile) >= 105;
    const QColor text = darkTile ? QColor(0xEE, 0xEE, 0xEE) : QColor(0x50, 0x50, 0x50);
    const int first = verticalScrollBar()->value();
    // Only the tiles in the window are drawn.
    for (int i = first; i < m_entries.size(); ++i) {
        const int top = (i - first) * h;
        // Rows stack from the first visible item; drawing stops at the first row below the damaged
        // area and skips rows wholly above it.
        if (top > event->rect().bottom()) {
            break;
        }
        if (top + h < event->rect().top()) {
            continue;
        }
        const VariableEntry &e = std::as_const(m_entries)[i];
        const QRect tileRect(5, top + 3, w - 10, h - 4);
        p.fillRect(tileRect, tile);
        // The hovered or pressed item gets a blue border, the others grey.
        p.setPen((i == m_hovered || i == m_pressed) ? QColor(0x00, 0x78, 0xD7) : QColor(0xAD, 0xAD, 0xAD));
        p.drawRect(tileRect.adjusted(0, 0, -1, -1));
        // Text stops short of the pencil area; at least 1 pixel so eliding never gets a negative
        // width.
        const int textWidth = std::max(1, w - pencil - 9);
        QRect nameRect(10, top + 5, textWidth, m_nameHeight);
        QRect valueRect(10, top + 4 + m_nameHeight, textWidth, m_valueHeight);
        p.setPen(text);
        p.setFont(m_nameFont);
        p.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(m_nameFont).elidedText(e.name, Qt::ElideRight, nameRect.width()));
        // Slots 1 to 10 get a label showing only the last digit, so slot 10 reads 0; the value
        // text then gives up the label's width.
        if (e.shortcutSlot >= 1 && e.shortcutSlot <= 10) {
            const QString label = QStringLiteral("%1+%2").arg(m_shortcutPrefix).arg(e.shortcutSlot % 10);
            p.setFont(m_shortcutFont);
            p.drawText(QRect(nameRect.right() - m_shortcutWidth, valueRect.top(), m_shortcutWidth, m_valueHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, label);
            valueRect.setRight(valueRect.right() - m_shortcutWidth);
        }
        p.setFont(m_valueFont);
        p.drawText(valueRect, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(m_valueFont).elidedText(e.valueText, Qt::ElideRight, valueRect.width()));
        // A divider line sets the pencil area off at the right.
        const int areaLeft = w - pencil;
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(areaLeft, top + 4, areaLeft, top + h - 4);
        // In an area wider than 28 the pencil's 28-pixel slot is centred, so a 48-pixel area puts
        // the pencil at areaLeft + 16.
        const int x = areaLeft + (pencil >= 29 ? (pencil - 28) / 2 + 6 : 6);
        drawPencil(p, QPointF(x, (h - 8 - 16) / 2 + 3 + top), darkTile);
    }
}

void CVariableListBox::mouseMoveEvent(QMouseEvent *event)
{
    const int item = itemAt(event->position().toPoint());
    if (item != m_hovered) {
        m_hovered = item;
        viewport()->update();
    }
    // The hand cursor marks every tile as clickable anywhere on it.
    setCursor(item >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CVariableListBox::leaveEvent(QEvent *event)
{
    if (m_hovered >= 0) {
        m_hovered = -1;
        viewport()->update();
    }
    QAbstractScrollArea::leaveEvent(event);
}

void CVariableListBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The press only highlights the item; the action waits for the release.
        m_pressed = itemAt(event->position().toPoint());
        viewport()->update();
    }
}

void CVariableListBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_pressed = -1;
    viewport()->update();
    const QPoint pos = event->position().toPoint();
    const int item = itemAt(pos);
    // The action takes the item under the release point, which may differ from the pressed one;
    // nothing happens without a document.
    if (item < 0 || !m_document) {
        return;
    }
    // A release within the right-hand pencil area goes to the definition; anywhere else on the
    // tile inserts the name.
    activate(item, pos.x() >= viewport()->width() - pencilAreaWidth());
}

void CVariableListBox::activate(int item, bool pencil)
{
    const VariableEntry entry = std::as_const(m_entries)[item];
    CTallixView *view = m_host ? m_host->paneTargetView() : nullptr;
    // Acts only when the active tape is the document this list shows, so a click never goes into
    // another tape.
    if (!view || view->document() != m_document) {
        return;
    }
    if (!pencil) {
        // The name is typed into the tape at its caret, then focus returns to the tape for more
        // typing.
        m_document->core().insertVariable(toU16(entry.name));
        view->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The caret goes behind the definition's expression, or behind the name of a named result.
    const TapeLine *line = m_document->tape().lineAt(entry.definitionLine);
    // The caret offset is 0 without a line and the line's end with one, unless a token below moves
    // it.
    int offset = line ? line->length() : 0;
    if (line) {
        // For a named result the search runs backwards to the last variable-name token.
        if (line->isResultAssignment()) {
            for (std::int32_t t = line->tokenCount() - 1; t >= 0; --t) {
                if (line->tokenKind(t) == TokenKind::VariableName) {
                    offset = line->tokenStart(t) + line->token(t).length;
                    break;
                }
            }
        } else {
            // Otherwise the caret goes after the last token that is neither whitespace nor text,
            // passing over any trailing ones.
            for (std::int32_t t = line->tokenCount() - 1; t >= 0; --t) {
                const TokenKind kind = line->tokenKind(t);
                if (kind != TokenKind::Whitespace && kind != TokenKind::Text) {
                    offset = line->tokenStart(t) + line->token(t).length;
                    break;
                }
            }
        }
    }
    view->goToDefinition(entry.name, offset);
    view->setFocus(Qt::OtherFocusReason);
}

// The pane.

CVariableListDockWindow::CVariableListDockWindow(PaneHost *host, QWidget *parent)
    : QWidget(parent), m_host(host), m_list(new CVariableListBox(host, this))
{
    setObjectName(QStringLiteral("variablesPaneContent"));
    setMouseTracking(true);
    // Hidden at first, so the pane paints its explanation and link until a document with variables
    // arrives.
    m_list->hide();
}

namespace {

VariableEntry entryOf(const Variable &variable, const TapeSettings &s)
{
    VariableEntry e;
    // A variable without a defining line gets -1, which entriesOf sorts last.
    e.definitionLine = variable.definingLine ? variable.definingLine->index() : -1;
    e.name = toQString(variable.name);
    // Values use the line rounding setting, not the result one.
    e.valueText = toQString(formatNumber(variable.value, s.roundLines, s.decimals, s.decimalSeparator,
                                         s.groupingCharacter(), false, s.indianGrouping));
    e.shortcutSlot = variable.shortcutSlot;
    return e;
}

bool sameSettings(const TapeSettings &a, const TapeSettings &b)
{
    // Only these fields are compared; a difference in any of them rebuilds every tile.
    auto fields = [](const TapeSettings &s) {
        return std::tie(s.decimalSeparator, s.thousandsSeparator, s.feed, s.decimals, s.showThousandsSeparator,
                        s.roundLines, s.roundResults, s.calculating, s.angleInDegrees, s.textMode, s.inputStyle,
                        s.indianGrouping);
    };
    return fields(a) == fields(b);
}

} // namespace

QVector<VariableEntry> CVariableListDockWindow::entriesOf(const CTallixDoc &document)
{
    const TapeCalculator &tape = document.tape();
    QVector<VariableEntry> entries;
    entries.reserve(static_cast<qsizetype>(tape.variables().size()));
    for (const auto &[key, variable] : tape.variables()) {
        entries.append(entryOf(*variable, tape.settings()));
    }
    // Cast to unsigned so -1 compares above every real line and sorts last; stable sorting keeps
    // the map's order among entries on the same line.
    std::stable_sort(entries.begin(), entries.end(), [](const VariableEntry &a, const VariableEntry &b) {
        return static_cast<unsigned>(a.definitionLine) < static_cast<unsigned>(b.definitionLine);
    });
    return entries;
}

QVector<VariableEntry> CVariableListDockWindow::entriesFrom(const TapeCalculator &tape, std::int32_t first)
{
    QVector<VariableEntry> entries;
    for (std::int32_t k = std::max(first, 0); k < tape.lineCount(); ++k) {
        const TapeLine *line = tape.lineAt(k);
        // Only a listed variable has a tile: a second definition of a name in use has none.
        const Variable *variable = line->variable();
        // The tile goes only to the line that defines the variable, and only if it is registered
        // under a key.
        if (variable && variable->definingLine == line && variable->registeredKey != nullptr) {
            entries.append(entryOf(*variable, tape.settings()));
        }
    }
    return entries;
}

void CVariableListDockWindow::updateEntries(bool documentChanged)
{
    // With no document the list is emptied and the next document is read in full.
    if (!m_document) {
        m_read = false;
        m_list->setEntries({});
        return;
    }
    if (documentChanged) {
        // A kept list for the document restores its tiles and baseline, so only changes since it
        // was kept are applied.
        m_read = restoreList();
    }
    const TapeCalculator &tape = m_document->tape();
    // A new format, or every line parsed anew (which may give free shortcuts away), changes any tile.
    if (!m_read || !sameSettings(tape.settings(), m_settings) || tape.layoutPasses() != m_layoutPasses) {
        m_list->setEntries(entriesOf(*m_document));
    } else if (const std::int32_t first = tape.firstChangeSince(m_generation); first != INT32_MAX) {
        // A variable's definition, value and listing depend only on its line and the lines above it;
        // so the tiles of lines above the first changed line stay, all but their shortcuts, which a
        // variable further down may have taken over.
        const QVector<VariableEntry> &shown = m_list->entries();
        const auto kept = std::partition_point(shown.begin(), shown.end(),
                                               [first](const VariableEntry &e) { return e.definitionLine < first; });
        const qsizetype keptCount = kept - shown.begin();
        m_list->replaceEntriesFrom(keptCount, entriesFrom(tape, first));
        // Kept tiles only refresh a non-zero shortcut slot from their variable, which reads 0 when
        // the line or variable is gone.
        for (qsizetype i = 0; i < keptCount; ++i) {
            const VariableEntry &e = m_list->entries()[i];
            if (e.shortcutSlot != 0) {
                const TapeLine *line = tape.lineAt(e.definitionLine);
                const Variable *variable = line ? line->variable() : nullptr;
                m_list->setShortcutSlot(i, variable ? variable->shortcutSlot : 0);
            }
        }
    }
    // The generation, layout passes and settings recorded here are the baseline the next call
    // compares against.
    m_read = true;
    m_generation = tape.generation();
    m_layoutPasses = tape.layoutPasses();
    m_settings = tape.settings();
}

void CVariableListDockWindow::keepList()
{
    // Kept lists whose document pointer now reads null are dropped first.
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        it = it->document ? std::next(it) : m_kept.erase(it);
    }
    // Only a list that was actually read is kept, together with the baseline it matches.
    if (m_document && m_read) {
        m_kept.insert(m_document.data(),
                      KeptList{m_document, m_list->entries(), m_generation, m_layoutPasses, m_settings});
    }
}

bool CVariableListDockWindow::restoreList()
{
    const auto it = m_kept.constFind(m_document.data());
    // A document at the address of a closed one is another document.
    if (it == m_kept.constEnd() || it->document != m_document) {
        return false;
    }
    m_list->setEntries(it->entries);
    m_generation = it->generation;
    m_layoutPasses = it->layoutPasses;
    m_settings = it->settings;
    return true;
}

void CVariableListDockWindow::refreshVariables(bool documentChanged)
{
    // Read before the update so the step from no entries to one can be seen.
    const bool hadEntries = !m_list->entries().isEmpty();
    m_list->setDocument(m_document);
    updateEntries(documentChanged);
    const bool hasEntries = !m_list->entries().isEmpty();
    const bool wasOne = m_list->entries().size() == 1;
    // Whether the list is shown or gives way to the tutorial link is decided here whether or not
    // the pane is in sight: collapsed at the window's edge, it still follows the documents.
    if (m_list->isHidden() == hasEntries) {
        m_list->setVisible(hasEntries);
        if (hasEntries) {
            m_linkRect = QRect(); // the list covers the pane: no link to click
        }
        update();
    }
    // Only within the same document, and only when the list goes from empty to exactly one entry.
    if (!documentChanged && m_host && !hadEntries && wasOne) {
        // A tape's first variable brings the pane back, also when the user had put it away. Without
        // variables the pane stays where it is and offers the tutorial.
        m_host->setVariablesPaneCollapsed(false, true);
    }
}

void CVariableListDockWindow::onDocumentActivated(CTallixDoc *document)
{
    // The old document's list is kept before switching, so activating it again can restore it
    // instead of reading it in full.
    if (document != m_document) {
        keepList();
        m_document = document;
        refreshVariables(true);
    }
    // The pane stays as the user left it, whatever the document: one without variables shows the
    // explanation and the tutorial link.
    if (m_host && document && !m_host->variablesPaneKeptCollapsed()) {
        // Opens the pane without recording a setting, unless the user keeps it collapsed.
        m_host->setVariablesPaneCollapsed(false, false);
    }
}

void CVariableListDockWindow::applyColours()
{
    // Both the tiles and the explanation read their colours at paint time, so repainting is
    // enough.
    m_list->viewport()->update();
    update();
}

void CVariableListDockWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The list fills the whole pane.
    m_list->setGeometry(rect());
}

void CVariableListDockWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // With the list shown there is no link to hit.
    if (!m_list->isHidden()) {
        m_linkRect = QRect();
        return;
    }
    const QFont plain = paneFont(10, false);
    QFont link = plain;
    link.setUnderline(true);
    const QRect area = rect().adjusted(4, 4, -4, -4);
    p.setFont(plain);
    p.setPen(palette().color(QPalette::WindowText));
    QRect used;
    p.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, resourceString(1124), &used);
    // The link starts 16 pixels below the wrapped explanation, in a box 100 pixels high.
    const QRect linkArea(area.left(), used.bottom() + 16, area.width(), 100);
    p.setFont(link);
    // A link is blue; on a dark pane a light blue, which stays readable there.
    const bool darkPane = brightness(palette().color(QPalette::Window)) < 128;
    p.setPen(darkPane ? QColor(0x8C, 0xC8, 0xFF) : QColor(0x00, 0x00, 0xFF));
    // drawText stores the link's drawn bounds in m_linkRect, which the mouse handlers test.
    p.drawText(linkArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, resourceString(1125), &m_linkRect);
}

void CVariableListDockWindow::mouseMoveEvent(QMouseEvent *event)
{
    // The cursor becomes a hand only over the link text.
    setCursor(m_linkRect.contains(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CVariableListDockWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // The tutorial opens on a left-button release over the link.
    if (event->button() == Qt::LeftButton && m_linkRect.contains(event->position().toPoint()) && m_host) {
        m_host->openTutorial();
    }
}

} // namespace tallix
