// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "panes/documentmsgpanel.h"

#include "resources/strings.h"
#include "view/tallixview.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace tallix {

namespace {

constexpr int LeftPadding = 12;
constexpr int TopPadding = 8;
constexpr int Gap = 8; // between the message and each choice
constexpr int CloseMarkSize = 16;
constexpr int CloseMarkInset = 8; // from the top and right edges
constexpr int BottomPadding = 12;
// The same flags are used for measuring in layoutFor and for drawing in paintEvent, so the
// measured rectangles match the painted text.
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont panelFont(int points, bool bold, bool underline)
{
    QFont font;
    // The first family in the list that is available on the system is used.
    font.setFamilies(
        {QStringLiteral("Arial Unicode MS"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace

// The panel is 12-point bold for the close mark, 10-point for the message and 10-point underlined
// for the choices.
CDocumentMsgPanel::CDocumentMsgPanel(QWidget *parent)
    : QWidget(parent), m_closeFont(panelFont(12, true, false)), m_messageFont(panelFont(10, false, false)),
      m_actionFont(panelFont(10, false, true))
{
    setObjectName(QStringLiteral("CDocumentMsgPanel"));
    setMouseTracking(true);
    // paintEvent fills the whole rectangle, so no background is drawn beneath it. The height is
    // fixed from heightForWidth, and the panel stays hidden until showMessage.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QWidget::hide();
}

CDocumentMsgPanel *CDocumentMsgPanel::of(CTallixView *view)
{
    // The panel already installed on the view is reused. If the view's top panel is missing or of
    // another type, a new panel replaces it.
    if (auto *panel = qobject_cast<CDocumentMsgPanel *>(view->topPanel())) {
        return panel;
    }
    auto *panel = new CDocumentMsgPanel(view);
    panel->hide();
    view->setTopPanel(panel);
    return panel;
}

void CDocumentMsgPanel::showMessage(const DocumentMessage &message)
{
    m_text = substitute(resourceString(message.textId), message.args);
    m_actions = message.actions;
    // A width of -1 marks the cached layout as stale, since the text and choices have changed.
    m_layout.width = -1;
    show();
    // The view above which the panel lies makes room for its new height.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
    update();
}

QStringList CDocumentMsgPanel::actionCaptions() const
{
    QStringList captions;
    for (const MsgPanelAction &action : m_actions) {
        captions.append(action->caption());
    }
    return captions;
}

MsgPanelAction CDocumentMsgPanel::action(int index) const
{
    // An out-of-range index returns nullptr instead of an action.
    if (index < 0 || static_cast<std::size_t>(index) >= m_actions.size()) {
        return nullptr;
    }
    return m_actions[static_cast<std::size_t>(index)];
}

const CDocumentMsgPanel::Layout &CDocumentMsgPanel::layoutFor(int width) const
{
    // The cache is keyed on width alone, so anything else that changes the layout must reset
    // m_layout.width, as showMessage does.
    if (m_layout.width == width) {
        return m_layout;
    }
    Layout layout;
    layout.width = width;
    layout.closeMark = QRect(width - CloseMarkInset - CloseMarkSize, CloseMarkInset, CloseMarkSize, CloseMarkSize);
    // The text keeps clear of the close mark.
    const int textWidth = std::max(40, width - LeftPadding - CloseMarkSize - 2 * CloseMarkInset);
    // The 100000-pixel height leaves the text free to wrap to the width only.
    const QRect bounds(LeftPadding, TopPadding, textWidth, 100000);
    layout.message = QFontMetrics(m_messageFont).boundingRect(bounds, TextFlags, m_text);
    int y = layout.message.bottom() + 1;
    const QFontMetrics actionMetrics(m_actionFont);
    for (const MsgPanelAction &action : m_actions) {
        const QRect area(LeftPadding, y + Gap, textWidth, 100000);
        const QRect rect = actionMetrics.boundingRect(area, TextFlags, action->caption());
        layout.actions.append(rect);
        y = rect.bottom() + 1;
    }
    // Example: a 16-pixel message line ends at y 23, one 16-pixel choice then spans 32 to 47, and
    // the height becomes max(48, 24) + 12 = 60.
    layout.height = std::max(y, layout.closeMark.bottom() + 1) + BottomPadding;
    m_layout = layout;
    return m_layout;
}

int CDocumentMsgPanel::heightForWidth(int width) const
{
    return layoutFor(width).height;
}

QSize CDocumentMsgPanel::sizeHint() const
{
    // Before the panel has a width, 400 pixels are assumed.
    const int width = this->width() > 0 ? this->width() : 400;
    return {width, heightForWidth(width)};
}

QRect CDocumentMsgPanel::closeMarkRect() const
{
    return layoutFor(width()).closeMark;
}

QRect CDocumentMsgPanel::actionRect(int index) const
{
    const Layout &layout = layoutFor(width());
    return index >= 0 && index < layout.actions.size() ? layout.actions[index] : QRect();
}

// The result is -1 for the close mark, which is checked first, the index of a choice under the
// point, or -2 for anything else.
int CDocumentMsgPanel::itemAt(const QPoint &point) const
{
    const Layout &layout = layoutFor(width());
    if (layout.closeMark.contains(point)) {
        return -1;
    }
    for (int i = 0; i < layout.actions.size(); ++i) {
        if (layout.actions[i].contains(point)) {
            return i;
        }
    }
    return -2;
}

void CDocumentMsgPanel::choose(int index)
{
    // Values from -1 (closed with the mark) up to the last choice are accepted. The panel hides
    // before emitting, so a slot that shows a new message is not hidden again.
    if (index < -1 || static_cast<std::size_t>(index + 1) > m_actions.size()) {
        return;
    }
    hide();
    emit actionChosen(index);
}

void CDocumentMsgPanel::paintEvent(QPaintEvent *)
{
    const Layout &layout = layoutFor(width());
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(BackgroundColor));

    painter.setFont(m_closeFont);
    painter.setPen(QColor::fromRgb(CloseMarkColor));
    // The close mark is a single character, centred in its square.
    painter.drawText(layout.closeMark, Qt::AlignCenter, QString(QChar(0x00D7)));

    painter.setFont(m_messageFont);
    painter.setPen(Qt::black);
    painter.drawText(layout.message, TextFlags, m_text);

    painter.setFont(m_actionFont);
    painter.setPen(QColor::fromRgb(ActionColor));
    for (std::size_t i = 0; i < m_actions.size() && static_cast<qsizetype>(i) < layout.actions.size(); ++i) {
        painter.drawText(layout.actions[static_cast<qsizetype>(i)], TextFlags, m_actions[i]->caption());
    }

    // Edges are drawn on the left, right and bottom only; the top is left open.
    painter.setPen(QColor::fromRgb(EdgeColor));
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.drawLine(0, 0, 0, bottom);
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}

void CDocumentMsgPanel::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking delivers moves without a pressed button, so the cursor turns into a hand over
    // the mark and the choices.
    setCursor(itemAt(event->position().toPoint()) == -2 ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QWidget::mouseMoveEvent(event);
}

void CDocumentMsgPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left-button release on the mark or a choice acts; everything else goes to QWidget.
    if (event->button() == Qt::LeftButton) {
        const int item = itemAt(event->position().toPoint());
        if (item != -2) {
            choose(item);
            return;
        }
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace tallix
