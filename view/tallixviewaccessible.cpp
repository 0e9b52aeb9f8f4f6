// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "view/tallixviewaccessible.h"

#include "platform/textconvert.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "session/tallixdoc.h"
#include "view/tallixview.h"

#include <QAccessible>

#include <algorithm>

namespace tallix {

namespace {

// Qt hands every installed factory the class name of the object that needs an interface. This one
// answers only for a CTallixView widget and returns nullptr otherwise, so other factories and Qt's
// defaults handle everything else.
QAccessibleInterface *tapeFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("tallix::CTallixView") && object && object->isWidgetType()) {
        if (auto *view = qobject_cast<CTallixView *>(object)) {
            return new TallixViewAccessible(view);
        }
    }
    return nullptr;
}

} // namespace

void installTapeAccessibility()
{
    // Repeated calls do nothing, so the factory is registered with Qt only once however often this
    // runs.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(tapeFactory);
        installed = true;
    }
}

// The EditableText role, together with the text interface from interface_cast, lets a screen
// reader treat the tape as a text field.
TallixViewAccessible::TallixViewAccessible(CTallixView *view) : QAccessibleWidget(view, QAccessible::EditableText) {}

CTallixView *TallixViewAccessible::view() const
{
    // The widget is always the view given to the constructor, so the static cast holds.
    return static_cast<CTallixView *>(widget());
}

void *TallixViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString TallixViewAccessible::text(QAccessible::Text kind) const
{
    CTallixDoc *doc = view()->document();
    if (!doc) {
        return {};
    }
    const TapeCalculator &tape = doc->tape();
    // Looked up once for the Value and Description cases; it may be null, and both cases check for
    // that.
    const TapeLine *line = tape.lineAt(tape.caretLine());
    switch (kind) {
    case QAccessible::Name:
        return doc->title();
    case QAccessible::Value:
        return line ? toQString(line->text()) : QString();
    case QAccessible::Description: {
        // The caret line's result and, when it has one, its error.
        QString description;
        const QString result = toQString(doc->tape().resultTextAtCaret());
        if (!result.isEmpty()) {
            description = Texts::tr("Result %1").arg(result);
        }
        if (line && line->error() != LineError::None) {
            if (!description.isEmpty()) {
                description += QStringLiteral(". ");
            }
            // The message string's id is 2100 plus the numeric value of the LineError, so it
            // follows the enum's order.
            description += resourceString(2100 + static_cast<unsigned>(line->error()));
        }
        return description;
    }
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State TallixViewAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.multiLine = true;
    s.focusable = true;
    s.selectableText = true;
    return s;
}

// Caches the start offset of each line, counting one unit for the break after every line but the
// last, and stores the total length as the final entry. Example: lines "ab" and "c" give starts 0
// and 3, and the end 4, which is the length of "ab\nc". With no document or no lines the vector
// holds just 0.
void TallixViewAccessible::refreshLineStarts() const
{
    const CTallixDoc *doc = view()->document();
    if (!doc) {
        m_lineStarts.assign(1, 0);
        return;
    }
    const TapeCalculator &tape = doc->tape();
    // An empty vector, as before the first call, always forces a build whatever the generation.
    if (tape.generation() == m_generation && !m_lineStarts.empty()) {
        return;
    }
    // Built only when a screen reader asks, and kept while the tape stays the same.
    m_generation = tape.generation();
    m_lineStarts.resize(static_cast<std::size_t>(tape.lineCount()) + 1);
    int offset = 0;
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        m_lineStarts[static_cast<std::size_t>(i)] = offset;
        offset += tape.lineAt(i)->length() + 1;
    }
    // The last line has no break after it, so one unit is taken back; max keeps the end at 0 for
    // an empty tape.
    m_lineStarts.back() = std::max(0, offset - 1);
}

int TallixViewAccessible::lineStart(std::int32_t line) const
{
    refreshLineStarts();
    // Lines past the end give the end offset and negative lines give 0, because the index is
    // clamped into the table, whose last entry is the end.
    const auto count = static_cast<std::int32_t>(m_lineStarts.size()) - 1;
    return m_lineStarts[static_cast<std::size_t>(std::clamp(line, 0, std::max(0, count)))];
}

void TallixViewAccessible::position(int offset, std::int32_t &line, std::int32_t &column) const
{
    refreshLineStarts();
    // Offsets outside the text are first pulled to its start or end.
    const int clamped = std::clamp(offset, 0, characterCount());
    const auto lines = static_cast<std::ptrdiff_t>(m_lineStarts.size()) - 1;
    auto it =
        std::upper_bound(m_lineStarts.begin(), m_lineStarts.begin() + std::max<std::ptrdiff_t>(lines, 1), clamped);
    line = static_cast<std::int32_t>(std::max<std::ptrdiff_t>(0, (it - m_lineStarts.begin()) - 1));
    column = clamped - m_lineStarts[static_cast<std::size_t>(line)];
}

int TallixViewAccessible::characterCount() const
{
    refreshLineStarts();
    return m_lineStarts.back();
}

QString TallixViewAccessible::text(int startOffset, int endOffset) const
{
    const CTallixDoc *doc = view()->document();
    if (!doc || endOffset <= startOffset) {
        return {};
    }
    std::int32_t firstLine = 0;
    std::int32_t firstColumn = 0;
    std::int32_t lastLine = 0;
    std::int32_t lastColumn = 0;
    position(startOffset, firstLine, firstColumn);
    position(endOffset, lastLine, lastColumn);
    QString out;
    // The last line's column is exclusive, and a break is added only between lines, matching how
    // refreshLineStarts counts them.
    for (std::int32_t i = firstLine; i <= lastLine; ++i) {
        const QString lineText = toQString(doc->tape().lineAt(i)->text());
        const int from = i == firstLine ? firstColumn : 0;
        const int to = i == lastLine ? lastColumn : static_cast<int>(lineText.size());
        out += lineText.mid(from, to - from);
        if (i < lastLine) {
            out += u'\n';
        }
    }
    return out;
}

QString TallixViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                           int *endOffset) const
{
    const CTallixDoc *doc = view()->document();
    if (!doc) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // A line and a paragraph are the same here: the range covers the line's text without its
    // break. Other boundaries go to Qt's default implementation.
    if (boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::ParagraphBoundary) {
        std::int32_t line = 0;
        std::int32_t column = 0;
        position(offset, line, column);
        *startOffset = lineStart(line);
        *endOffset = *startOffset + doc->tape().lineAt(line)->length();
        return toQString(doc->tape().lineAt(line)->text());
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int TallixViewAccessible::cursorPosition() const
{
    const CTallixDoc *doc = view()->document();
    if (!doc) {
        return 0;
    }
    // The caret is stored as a line and an offset within it, so it is turned back into an offset
    // across the whole tape.
    return lineStart(doc->tape().caretLine()) + doc->tape().caretLineOffset();
}

void TallixViewAccessible::setCursorPosition(int position)
{
    CTallixDoc *doc = view()->document();
    if (!doc) {
        return;
    }
    std::int32_t line = 0;
    std::int32_t column = 0;
    // The this-> is needed because the parameter named position hides the member function. The
    // core hears of the caret line change before the view scrolls and repaints.
    this->position(position, line, column);
    doc->tape().setCaret(line, column);
    doc->core().onCaretLineChanged();
    view()->setScrollCaretIntoView();
    view()->updateCaret();
    view()->viewport()->update();
}

int TallixViewAccessible::selectionCount() const
{
    const CTallixDoc *doc = view()->document();
    // The tape has at most one selection, so the count is 0 or 1.
    return doc && doc->tape().hasSelection() ? 1 : 0;
}

void TallixViewAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const CTallixDoc *doc = view()->document();
    // The outputs were zeroed first, so an unknown index or no selection leaves an empty range at
    // 0.
    if (selectionIndex != 0 || !doc || !doc->tape().hasSelection()) {
        return;
    }
    const SelectionRange range = doc->tape().selectionRange();
    *startOffset = lineStart(range.firstLine) + range.firstColumn;
    *endOffset = lineStart(range.lastLine) + range.lastColumn;
}

void TallixViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    CTallixDoc *doc = view()->document();
    if (selectionIndex != 0 || !doc) {
        return;
    }
    std::int32_t l1 = 0;
    std::int32_t c1 = 0;
    std::int32_t l2 = 0;
    std::int32_t c2 = 0;
    position(startOffset, l1, c1);
    position(endOffset, l2, c2);
    // The caret goes to the end offset, and the selection then spans from start to end. Unlike
    // setCursorPosition, this neither tells the core nor scrolls.
    doc->tape().setCaret(l2, c2);
    doc->tape().setSelection({l1, c1}, {l2, c2});
    view()->updateCaret();
    view()->viewport()->update();
}

void TallixViewAccessible::addSelection(int startOffset, int endOffset)
{
    // With only one selection, adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void TallixViewAccessible::removeSelection(int selectionIndex)
{
    CTallixDoc *doc = view()->document();
    if (selectionIndex == 0 && doc) {
        doc->tape().clearSelection();
        view()->viewport()->update();
    }
}

QRect TallixViewAccessible::characterRect(int offset) const
{
    const CTallixDoc *doc = view()->document();
    if (!doc) {
        return {};
    }
    std::int32_t line = 0;
    std::int32_t column = 0;
    position(offset, line, column);
    const QRect row = view()->lineRect(line);
    const QString text = toQString(doc->tape().lineAt(line)->text());
    // The x runs from the left margin, less the horizontal scroll, plus the width of the line's
    // text before the column. It stays in viewport coordinates until the final mapping to screen
    // coordinates.
    const int x = view()->leftMargin() - view()->scrollPosition().x() + view()->textWidth(text, 0, column);
    // The rectangle is at least one pixel wide, so an offset at the end of a line, where there is
    // no character, still gets one.
    const int width = std::max(1, view()->textWidth(text, column, column + 1));
    const QRect local(x, row.top(), width, row.height());
    return QRect(view()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int TallixViewAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    const std::int32_t line = view()->lineAtY(local.y());
    // This is the inverse of characterRect: the scroll is added back because offsetAtX takes a
    // content position.
    const std::int32_t column = view()->offsetAtX(local.x() + view()->scrollPosition().x(), line);
    return lineStart(line) + column;
}

void TallixViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Only the start counts: moving the caret there makes the view scroll it into sight.
    Q_UNUSED(endIndex);
    setCursorPosition(startIndex);
}

QString TallixViewAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

} // namespace tallix
