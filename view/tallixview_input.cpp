// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Keyboard, mouse, hover tips, the context menu and drag and drop of the tape view. Every edit goes to
// the document; the view only decides where the mouse points and which gesture is under way.
#include "engine/cellwidth.h"
#include "platform/textconvert.h"
#include "resources/strings.h"
#include "session/tallixdoc.h"
#include "view/caret.h"
#include "view/copyicons.h"
#include "view/keymapping.h"
#include "view/tallixview.h"
#include "view/viewservices.h"

#include <QDrag>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>

namespace tallix {

namespace {

bool movesCaret(const KeyEvent &e)
{
    switch (e.key) {
    case Key::Up:
    case Key::Down:
        return !e.ctrl; // Ctrl+Up and Ctrl+Down scroll and leave the caret where it is
    case Key::PageUp:
    case Key::PageDown:
    case Key::End:
    case Key::Home:
    case Key::Left:
    case Key::Right:
        return true;
    default:
        return false;
    }
}

bool before(TapePosition a, TapePosition b)
{
    return a.line < b.line || (a.line == b.line && a.offset < b.offset);
}

// Ctrl held while a value is copied leaves out the thousands separators.
bool ctrlHeld(Qt::KeyboardModifiers fromEvent = Qt::NoModifier)
{
    return ((fromEvent | QGuiApplication::queryKeyboardModifiers()) & Qt::ControlModifier) != 0;
}

} // namespace

// ---- Keyboard ----

bool CTallixView::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && viewHandlesShortcut(*static_cast<QKeyEvent *>(event))) {
        event->accept(); // the tape's own keys come before the window's shortcuts
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void CTallixView::keyPressEvent(QKeyEvent *event)
{
    hideToolTip();
    const KeyEvent key = toKeyEvent(*event);
    const QString text = typedText(*event);
    m_functionKeyCode = functionKeyCode(*event);
    const bool caretKey = movesCaret(key);
    if (caretKey) {
        m_scrollCaretIntoView = true; // used up by the caret update that follows a move
    }
    const QPointer<CTallixView> alive(this);
    m_keys->keyDown(key);
    for (const QChar c : text) {
        if (!alive) {
            return;
        }
        m_keys->character(c.unicode());
    }
    if (!alive) {
        return;
    }
    m_functionKeyCode = 0;
    if (caretKey) {
        m_scrollCaretIntoView = false; // the caret did not move
    }
    if (key.key == Key::Other && text.isEmpty()) {
        event->ignore(); // function keys and Alt combinations belong to the window
    } else {
        event->accept();
    }
}

void CTallixView::inputMethodEvent(QInputMethodEvent *event)
{
    // Dead keys and input methods deliver finished characters here; each is typed as a fresh key.
    for (const QChar c : event->commitString()) {
        m_keys->press(KeyEvent{}, c.unicode());
    }
    event->accept();
}

QVariant CTallixView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return QRect(m_caret->position() + viewport()->pos(), QSize(1, m_fonts.lineHeight()));
    case Qt::ImFont:
        return m_fonts.normalFont();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// ---- Hit tests ----

QRect CTallixView::copyIconRectFor(std::int32_t line) const
{
    const int lineHeight = m_fonts.lineHeight();
    const int size = CopyIcons::iconSize(lineHeight);
    const int x = m_leftMargin - horizontalScrollBar()->value();
    const int y = line * lineHeight + m_topMargin - verticalScrollBar()->value();
    return QRect(x - size - 13, y + (lineHeight - size) / 2 - m_fonts.descent() + 1, size, size);
}

bool CTallixView::onCopyIcon(const QPoint &point, std::int32_t line) const
{
    if (!m_document->core().offersLineValue(line)) {
        return false; // only definitions and results show the icon
    }
    return copyIconRectFor(line).contains(point);
}

bool CTallixView::insideSelection(TapePosition position, bool strictly) const
{
    const TapeCalculator &tape = m_document->tape();
    if (!tape.hasSelection()) {
        return false;
    }
    const SelectionRange range = tape.selectionRange();
    const TapePosition first{range.firstLine, range.firstColumn};
    const TapePosition last{range.lastLine, range.lastColumn};
    if (strictly) {
        return before(first, position) && before(position, last);
    }
    return !before(position, first) && !before(last, position);
}

// ---- Mouse ----

void CTallixView::mousePressEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    TapeCalculator &tape = m_document->tape();
    const QPoint point = event->position().toPoint();
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    m_pressPoint = point;
    m_pressButton = button;
    m_buttonDown = true;
    m_dragCandidate = false;
    m_dragging = false;
    if (button == Qt::LeftButton) {
        m_doubleClick = false;
    }
    hideToolTip();
    setFocus(Qt::MouseFocusReason);

    const std::int32_t line = lineAtY(point.y());
    const TapePosition pressed{line, offsetAtX(point.x() + horizontalScrollBar()->value(), line)};
    m_pressPosition = pressed;
    m_hadSelection = tape.hasSelection();
    bool moveCaret = true;
    if (!m_hadSelection) {
        if (shift) {
            tape.setSelection(tape.caret(), tape.caret());
        }
    } else if (insideSelection(pressed, false)) {
        // A left press inside the selection may start dragging it; a right press keeps it for the menu.
        m_dragCandidate = button == Qt::LeftButton;
        moveCaret = button == Qt::LeftButton;
    } else if (!shift) {
        tape.clearSelection();
        viewport()->update();
    }
    if (shift && tape.selectionAnchor().line >= 0) {
        tape.setSelection(tape.selectionAnchor(), pressed);
        viewport()->update();
    }
    if (onCopyIcon(point, line)) {
        viewport()->update(); // the icon sinks in while the button is held
        m_pressPosition = {-1, -1};
        return;
    }
    if (!moveCaret) {
        m_pressPosition = {-1, -1};
        return;
    }
    m_scrollCaretIntoView = true;
    tape.setCaret(pressed.line, pressed.offset, false);
    updateCaret();
    m_document->core().onCaretLineChanged();
}

void CTallixView::mouseMoveEvent(QMouseEvent *event)
{
    TapeCalculator &tape = m_document->tape();
    const QPoint point = event->position().toPoint();
    m_mouseInside = true;
    m_mousePoint = point;
    const std::int32_t line = lineAtY(point.y());
    const std::int32_t offset = offsetAtX(point.x() + horizontalScrollBar()->value(), line);
    const bool onIcon = onCopyIcon(point, line);
    const bool leftHeld = m_buttonDown && m_pressButton == Qt::LeftButton && event->buttons().testFlag(Qt::LeftButton);

    if (leftHeld && !m_dragging && m_dragCandidate) {
        // A drag starts once the mouse leaves the square of 4 pixels around the press.
        const QPoint moved = point - m_pressPoint;
        if (std::abs(moved.x()) > 4 || std::abs(moved.y()) > 4) {
            hideToolTip();
            startDrag();
            return;
        }
    }
    if (leftHeld && !onIcon) {
        hideToolTip();
        if (!tape.hasSelection()) {
            tape.setSelection(tape.caret(), tape.caret());
            m_hadSelection = false;
        } else if (m_dragCandidate) {
            viewport()->setCursor(Qt::IBeamCursor);
            return;
        }
        tape.setSelection(tape.selectionAnchor(), {line, offset});
        m_scrollCaretIntoView = true;
        tape.setCaret(line, offset, false);
        updateCaret();
        viewport()->update();
    } else if (tape.lineAt(line)) {
        updateCursor(line, offset);
        const int documentY = point.y() + verticalScrollBar()->value() - m_topMargin;
        if (documentY >= 0 && documentY < tape.lineCount() * m_fonts.lineHeight()) {
            showToolTip(hoverText(line, point));
        } else {
            hideToolTip();
        }
    } else {
        hideToolTip();
    }

    // The icon under the mouse is drawn highlighted, the one it left plain again.
    const QRect hovered = onIcon ? copyIconRectFor(line) : QRect();
    if (hovered != m_hoveredIcon || m_iconHover) {
        viewport()->update(m_hoveredIcon.adjusted(-1, -1, 2, 2));
        viewport()->update(hovered.adjusted(-1, -1, 2, 2));
        m_hoveredIcon = hovered;
    }
}

void CTallixView::mouseReleaseEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    TapeCalculator &tape = m_document->tape();
    const QPoint point = event->position().toPoint();
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    // A click into a selection that did not become a drag drops the selection.
    if (m_hadSelection && m_pressButton == Qt::LeftButton && !m_doubleClick && !shift) {
        tape.clearSelection();
        viewport()->update();
    }
    const std::int32_t line = lineAtY(point.y());
    if (onCopyIcon(point, line)) {
        m_document->core().copyLineValue(line, ctrlHeld(event->modifiers()));
        viewport()->update();
    } else if (!m_dragging && m_pressPosition.line >= 0) {
        const TapePosition released{line, offsetAtX(point.x() + horizontalScrollBar()->value(), m_pressPosition.line)};
        if (released == m_pressPosition) {
            tape.snapCaretToToken();
            updateCaret();
        }
    }
    m_dragging = false;
    m_buttonDown = false;
    m_dragCandidate = false;
    if (tape.selectionAnchor() == tape.selectionEnd()) {
        tape.clearSelection();
    }
    viewport()->update();
}

void CTallixView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // The second press of a double click: the button is held again, and the token at the caret is
    // selected. Where the platform did not deliver that press first, it counts as one.
    if (event->position().toPoint() != m_pressPoint || !m_buttonDown) {
        mousePressEvent(event);
    }
    m_doubleClick = true;
    m_buttonDown = true;
    m_pressButton = Qt::LeftButton;
    m_dragCandidate = false;
    m_dragging = false;
    if (m_document->tape().selectTokenAtCaret()) {
        viewport()->update();
        m_scrollCaretIntoView = true;
        updateCaret();
    }
}

bool CTallixView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (m_toolTipText.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), m_toolTipText, viewport());
        }
        return true;
    }
    case QEvent::Leave:
        m_mouseInside = false;
        if (!m_hoveredIcon.isNull()) {
            viewport()->update(m_hoveredIcon.adjusted(-1, -1, 2, 2));
            m_hoveredIcon = QRect();
        }
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CTallixView::updateCursor(std::int32_t line, std::int32_t offset)
{
    const TapeCalculator &tape = m_document->tape();
    const TapeLine *tapeLine = tape.lineAt(line);
    // Over the protected start of a divider, definition or result the mouse cannot place text.
    const bool arrow = tapeLine &&
                       (tapeLine->type() == LineType::Divider || tapeLine->type() == LineType::Definition ||
                        tape.isResultLine(line)) &&
                       offset <= tape.protectedWidth(line);
    const Qt::CursorShape shape = arrow ? Qt::ArrowCursor : Qt::IBeamCursor;
    if (viewport()->cursor().shape() != shape) {
        viewport()->setCursor(shape);
    }
}

// ---- Hover tips ----

void CTallixView::showToolTip(const QString &text)
{
    if (text.isEmpty()) {
        hideToolTip();
        return;
    }
    if (text != m_toolTipText) {
        m_toolTipText = text;
        if (QToolTip::isVisible()) {
            QToolTip::showText(QCursor::pos(), text, viewport());
        }
    }
}

void CTallixView::hideToolTip()
{
    if (!m_toolTipText.isEmpty()) {
        m_toolTipText.clear();
        QToolTip::hideText();
    }
}

QString CTallixView::selectionSumText()
{
    TapeCalculator &tape = m_document->tape();
    if (tape.generation() != m_sumGeneration || tape.selectionAnchor() != m_sumAnchor ||
        tape.selectionEnd() != m_sumEnd) {
        m_sumGeneration = tape.generation();
        m_sumAnchor = tape.selectionAnchor();
        m_sumEnd = tape.selectionEnd();
        m_sumText = toQString(tape.selectionResult());
    }
    return m_sumText;
}

QString CTallixView::hoverText(std::int32_t line, const QPoint &point)
{
    TapeCalculator &tape = m_document->tape();
    const TapeLine &tapeLine = *tape.lineAt(line);
    if (tapeLine.error() != LineError::None) {
        return resourceString(2100 + static_cast<unsigned>(tapeLine.error()));
    }
    const int x = point.x() + horizontalScrollBar()->value();
    if (insideSelection({line, offsetAtX(x, line)}, false)) {
        return selectionSumText();
    }
    if (onCopyIcon(point, line)) {
        const QString value = toQString(m_document->core().lineValueText(line));
        // The Ctrl key as the keyboard labels it in shortcuts ("Ctrl").
        const QString shortcut = QKeySequence(Qt::ControlModifier | Qt::Key_C).toString(QKeySequence::NativeText);
        const QString ctrl = shortcut.left(shortcut.lastIndexOf(u'+'));
        QString text = substitute(resourceString(1053), {value, ctrl});
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text;
    }
    // The character under the mouse, not the caret position nearest to it.
    const int cell = x >= m_leftMargin ? (x - m_leftMargin) / m_fonts.charWidth() : -1;
    const std::int32_t column = characterAtCell(tapeLine.text(), cell);
    if (column >= 0) {
        const std::int32_t token = tapeLine.tokenAt(column);
        const TokenKind kind = token >= 0 ? tapeLine.tokenKind(token) : TokenKind::None;
        if (kind == TokenKind::VariableRef || kind == TokenKind::VariableName) {
            if (const Variable *variable = tape.findVariable(tapeLine.tokenText(token))) {
                return toQString(variable->name) + QStringLiteral(" = ") + toQString(tape.variableValueText(*variable));
            }
        }
    }
    return {};
}

// ---- Context menu ----

QMenu *CTallixView::createContextMenu()
{
    auto *menu = new QMenu(this);
    struct Item {
        ViewCommand command;
        unsigned label;
        QKeySequence::StandardKey key;
    };
    for (const Item &item :
         {Item{ViewCommand::Cut, 57635, QKeySequence::Cut}, Item{ViewCommand::Copy, 57634, QKeySequence::Copy},
          Item{ViewCommand::Paste, 57637, QKeySequence::Paste}}) {
        QAction *action = menu->addAction(resourceString(item.label));
        action->setShortcut(QKeySequence(item.key));
        action->setShortcutVisibleInContextMenu(true);
        action->setEnabled(isCommandEnabled(item.command));
        const ViewCommand command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { this->command(command, ctrlHeld()); });
    }
    return menu;
}

void CTallixView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

// ---- Drag and drop ----

void CTallixView::startDrag()
{
    const QString text = toQString(m_document->tape().selectedText(ClipboardLineBreak));
    if (text.isEmpty()) {
        return;
    }
    m_dragging = true;
    m_droppedHere = false;
    auto *mime = new QMimeData;
    mime->setText(text);
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    const QPointer<CTallixView> alive(this);
    const Qt::DropAction action = drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    if (!alive) {
        return;
    }
    // Moved to another document or program: the text leaves this tape.
    if (action == Qt::MoveAction && !m_droppedHere) {
        m_document->core().deleteDraggedText();
    } else if (!m_droppedHere) {
        restoreCaretAfterDrag(); // refused or let go elsewhere: the caret no longer follows the drag
    }
    m_caretBeforeDrag = {-1, -1};
    m_dragging = false;
    m_buttonDown = false;
    m_dragCandidate = false;
    if (hasFocus()) {
        m_caret->showCaret();
    }
}

namespace {

// The local files a drag carries (a file manager's text/uri-list); empty when it carries anything else,
// such as a web address, which is dropped as text.
QStringList droppedFiles(const QMimeData &mime)
{
    QStringList paths;
    if (!mime.hasUrls()) {
        return paths;
    }
    for (const QUrl &url : mime.urls()) {
        if (!url.isLocalFile() || url.toLocalFile().isEmpty()) {
            return {};
        }
        paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

Qt::DropAction CTallixView::dropActionFor(const QDropEvent &event) const
{
    const bool copy = event.modifiers().testFlag(Qt::ControlModifier) || event.source() != this;
    const Qt::DropAction wanted = copy ? Qt::CopyAction : Qt::MoveAction;
    if (event.possibleActions() & wanted) {
        return wanted;
    }
    return (event.possibleActions() & Qt::CopyAction) ? Qt::CopyAction : Qt::MoveAction;
}

void CTallixView::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_services && !droppedFiles(*event->mimeData()).isEmpty()) {
        // Files to open, wherever they are let go.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    if (m_services) {
        m_services->activateDocument(m_document);
    }
    setFocus(Qt::OtherFocusReason);
    m_caret->showCaret();
    if (m_caretBeforeDrag.line < 0) {
        m_caretBeforeDrag = m_document->tape().caret();
    }
    event->setDropAction(dropActionFor(*event));
    event->accept();
}

void CTallixView::restoreCaretAfterDrag()
{
    TapeCalculator &tape = m_document->tape();
    if (m_caretBeforeDrag.line < 0 && !tape.hasSelection()) {
        return;
    }
    // The caret goes back where it was before the drag moved it about; with a selection it stands at
    // the selection's end, so that caret and selection agree and the next key acts on both.
    const TapePosition back = tape.hasSelection() ? tape.selectionEnd() : m_caretBeforeDrag;
    m_caretBeforeDrag = {-1, -1};
    if (back.line < 0) {
        return;
    }
    tape.setCaret(back.line, back.offset, false);
    m_scrollCaretIntoView = true;
    updateCaret();
    viewport()->update();
}

void CTallixView::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_services && !droppedFiles(*event->mimeData()).isEmpty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    TapeCalculator &tape = m_document->tape();
    const QPoint point = event->position().toPoint();
    std::int32_t line = lineAtY(point.y());
    if (line == lineAtY(0) && line > 0) {
        --line; // pointing at the first visible line scrolls up
    }
    tape.setCaret(line, offsetAtX(point.x() + horizontalScrollBar()->value(), line), false);
    m_scrollCaretIntoView = true;
    updateCaret();
    viewport()->update();
    if (!m_document->core().acceptsDropAt(tape.caret())) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    event->setDropAction(dropActionFor(*event));
    event->accept();
}

void CTallixView::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dragging = false;
    m_buttonDown = false;
    restoreCaretAfterDrag();
    // The caret followed the drag; without the focus it goes again.
    if (!hasFocus()) {
        m_caret->hideCaret();
    }
    event->accept();
}

void CTallixView::dropEvent(QDropEvent *event)
{
    if (const QStringList files = droppedFiles(*event->mimeData());
        m_services && !files.isEmpty() && m_services->openDroppedFiles(files)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        m_dragging = false;
        m_buttonDown = false;
        return;
    }
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    TapeCalculator &tape = m_document->tape();
    const Qt::DropAction action = dropActionFor(*event);
    const bool fromHere = event->source() == this;
    // Text dropped into the middle of itself goes nowhere, nor does text dropped where it may not stand.
    if (insideSelection(tape.caret(), true) ||
        !m_document->core().dropText(toU16(event->mimeData()->text()), action == Qt::MoveAction, fromHere)) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        m_dragging = false;
        m_buttonDown = false;
        restoreCaretAfterDrag();
        return;
    }
    m_droppedHere = true;
    m_caretBeforeDrag = {-1, -1};
    event->setDropAction(action);
    event->accept();
    m_dragging = false;
    m_buttonDown = false;
    if (hasFocus()) {
        m_caret->showCaret();
    }
}

} // namespace tallix
