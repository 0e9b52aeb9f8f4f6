// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/keycontroller.h"
#include "engine/itemnumbering.h"
#include "session/tallixdoc.h"
#include "view/paperbackground.h"
#include "view/tallixfonts.h"
#include "view/tallixviewprint.h"
#include "view/tokenstyle.h"
#include "view/viewpalette.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class QMenu;

namespace tallix {

class CCaret;
class CTallixDoc;
class ViewServices;

/// The tape of one document in a scrollable window: draws the visible lines token by token in the
/// colours of their kinds, places the caret, and hands keys, mouse and drops to the document's key
/// handling. It holds no tape data of its own.
class CTallixView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    /// Fixed colours of the view.
    static constexpr QRgb GutterColor = 0xFFF0F0F0;
    static constexpr QRgb FrameColor = 0xFFD0D0D0; // gutter edge, sum-block frame, watermark
    static constexpr QRgb SumFillColor = 0xFFF0F0F0;
    static constexpr QRgb NameFrameColor = 0xFFDCC378;
    static constexpr QRgb NameFillColor = 0xFFFCE398;
    static constexpr QRgb SelectionFillColor = 0xFFB4D7FF;
    static constexpr QRgb SelectionOutlineColor = 0xFF82AFE1;
    static constexpr QRgb InactiveSelectionFillColor = 0xFFDCDCDC;
    static constexpr QRgb InactiveSelectionOutlineColor = 0xFFA0A0A0;
    static constexpr QRgb ItemNumberColor = 0xFF7878DD;
    static constexpr QRgb RuleDarkColor = 0xFF606060; // the top and bottom rows of a divider rule
    static constexpr QRgb RuleLightColor = 0xFFB0B0B0;
    static constexpr QRgb ErrorColor = 0xFFFF0000;

    /// A view of `document` (not owned, must outlive the view) with the font, colours and paper of the
    /// settings; `services` (not owned, may be null) is the main window around it.
    CTallixView(CTallixDoc *document, ViewServices *services = nullptr, QWidget *parent = nullptr);
    ~CTallixView() override;

    /// The document shown.
    CTallixDoc *document() const { return m_document; }
    /// The key handling every key, button and command of this view goes through.
    KeyController &keys() { return *m_keys; }

    /// Runs a command of the view (copy, paste, undo, modes, ...); ctrlHeld copies values without
    /// thousands separators.
    void command(ViewCommand command, bool ctrlHeld = false);
    /// Whether a command of the view can run now (Copy: a selection or a result at the caret; Paste: text
    /// on the clipboard; ...), and whether it shows a check mark (the mode and the input style).
    bool isCommandEnabled(ViewCommand command) const;
    bool isCommandChecked(ViewCommand command) const;

    /// Searches from the caret (case ignored), wrapping around, and selects the match; a match outside
    /// the window is scrolled to the window's middle.
    bool findNext(const QString &text);
    bool findPrevious(const QString &text);

    /// Types a button's text as keys, and one button character.
    void sendKeys(const QString &text);
    void sendKey(QChar c);

    /// Moves the caret to the line defining a variable, at an offset, and scrolls it into view.
    void goToDefinition(const QString &variable, int offset);

    /// Draws with this tape font (face, tenths of a point): metrics, caret height and scroll extent follow.
    void setTapeFont(const QString &face, int tenthsOfPoint);
    /// Takes the font, the colours, the paper and the margins of the settings again.
    void applySettings();

    /// Puts a panel (the message about external changes) above the tape, across the view, and keeps
    /// room for it while it is shown (a panel hidden on purpose stays hidden); null removes it. The
    /// view becomes the panel's parent.
    void setTopPanel(QWidget *panel);
    /// The panel above the tape; null when there is none.
    QWidget *topPanel() const { return m_topPanel; }

    // Geometry. Window coordinates are those of the drawing area (the viewport); document coordinates
    // are window coordinates plus the scroll position.
    /// The view's fonts and metrics.
    const CTallixFonts &fonts() const { return m_fonts; }
    /// The token style table the view draws with.
    const TokenStyleTable &styles() const { return m_styles; }
    /// The fixed colours the tape is drawn with now (light, or dark on a dark desktop).
    const ViewPalette &tapePalette() const { return m_palette; }
    /// The view's print renderer (its print font size starts at the view's font size).
    CTallixViewPrint &printRenderer() { return *m_print; }
    /// The margins in pixels: x of the text column, y of line 0, and the room kept right of the longest
    /// line and below the last one.
    int leftMargin() const { return m_leftMargin; }
    int topMargin() const { return m_topMargin; }
    int rightMargin() const { return m_rightMargin; }
    int bottomMargin() const { return m_bottomMargin; }
    /// The scroll position in pixels.
    QPoint scrollPosition() const;
    /// The line under a window y, clamped to the tape.
    std::int32_t lineAtY(int y) const;
    /// The offset on a line under a document x: 0 left of the text, at most the line's length.
    std::int32_t offsetAtX(int x, std::int32_t line) const;
    /// Pixel width of text[from, to) in the normal font (0 for an invalid range).
    int textWidth(QStringView text, int from, int to) const { return m_fonts.textWidth(text, from, to); }
    /// A line's rectangle in window coordinates, across the drawing area.
    QRect lineRect(std::int32_t line) const;
    /// Where the copy icon was drawn last (window coordinates, the line it was drawn for).
    QRect copyIconRect() const { return m_copyIconRect; }
    /// The line the sum-block frame is drawn for, and the definition line whose name is highlighted
    /// (-1 for none).
    std::int32_t highlightedSumLine() const { return m_highlightedSumLine; }
    std::int32_t highlightedDefinitionLine() const { return m_highlightedDefinitionLine; }
    /// The text the hover tip shows now; empty when it is hidden.
    QString toolTipText() const { return m_toolTipText; }
    /// The text caret.
    const CCaret &caret() const { return *m_caret; }

    /// Recomputes the scroll extent from the line count and the longest line; does nothing when it
    /// did not change; otherwise hands it to the scroll bars and keeps the caret in view.
    void updateScrollSizes();
    /// Places the caret at the caret position (first scrolling it into view when asked to) and
    /// refreshes the sum and definition highlights.
    void updateCaret();
    /// Scrolls so that the caret's cell is visible (line 0 shows the top margin, offset 0 the left).
    void ensureCaretVisible();
    /// Scrolls so that a rectangle in document coordinates is visible.
    void scrollRectIntoView(const QRect &rect);
    /// The next updateCaret scrolls the caret into view first.
    void setScrollCaretIntoView() { m_scrollCaretIntoView = true; }
    /// Draws the window rectangle `clip` of the tape as it stands into a painter of the drawing area.
    void drawTape(QPainter &painter, const QRect &clip);
    /// The popup menu of the view (Cut, Copy, Paste), enabled as the commands are; the caller owns it.
    QMenu *createContextMenu();

public slots:
    /// A notification of the document: 0x1000 the tape changed, 0x1001 only caret or selection,
    /// anything else repaints.
    void onUpdate(int hint);

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Host;
    class PenState;
    // The horizontal extent of the selection on the line drawn before.
    struct Span {
        int left = 0;
        int right = 0;
        bool valid = false;
    };

    // Set-up and geometry (tallixview.cpp).
    void initialUpdate();
    void takeNewCore();
    void updateMargins();
    void applyScrollRanges();
    void placeCaret();
    void layoutTopPanel();
    void scrollToLine(std::int32_t firstVisible);
    void scrollByLines(std::int32_t lines);
    /// The scroll position at y or just below it where a line begins, so that no line is cut at the top.
    int lineTopAtOrBelow(int y) const;
    int pageHeight() const;
    void reportCurrentResult();
    bool showFound(bool found);

    // Drawing (tallixview_paint.cpp).
    void drawWatermark(QPainter &painter, const QRect &clip) const;
    void drawSelectionLine(QPainter &painter, const TapeLine &line, std::int32_t index, const SelectionRange &range,
                           int x, int y, bool focused, Span &previous) const;
    void drawTokens(QPainter &painter, PenState &pen, const TapeLine &line, std::int32_t index, int x, int y,
                    bool nameHighlight);
    void drawErrorUnderline(QPainter &painter, const TapeLine &line, int y) const;
    void drawCopyIcon(QPainter &painter, std::int32_t line, int y);

    // Input (tallixview_input.cpp).
    QRect copyIconRectFor(std::int32_t line) const;
    bool onCopyIcon(const QPoint &point, std::int32_t line) const;
    void showToolTip(const QString &text);
    void hideToolTip();
    QString hoverText(std::int32_t line, const QPoint &point);
    QString selectionSumText();
    void updateCursor(std::int32_t line, std::int32_t offset);
    void startDrag();
    bool insideSelection(TapePosition position, bool strictly) const;
    void restoreCaretAfterDrag();
    Qt::DropAction dropActionFor(const QDropEvent &event) const;

    QPointer<CTallixDoc> m_document; // not owned; a window may outlive its closed document briefly
    ViewServices *m_services;        // not owned; may be null
    std::unique_ptr<Host> m_host;
    std::unique_ptr<KeyController> m_keys;
    CTallixFonts m_fonts;
    std::unique_ptr<CTallixViewPrint> m_print;
    CCaret *m_caret;
    TokenStyleTable m_styles;
    ViewPalette m_palette = ViewPalette::light();
    PaperBackground m_paper;
    ItemNumbering m_itemNumbers;
    QPointer<QWidget> m_topPanel;

    int m_leftMargin = 40;
    int m_topMargin = 16;
    int m_rightMargin = 8;
    int m_bottomMargin = 8;
    QSize m_lastTotal{-1, -1};
    QFont m_watermarkFont;
    QString m_watermarkText;
    int m_watermarkHeight = 0;
    mutable int m_watermarkPeriod = 0;
    QRect m_copyIconRect;
    int m_copyIconLineTop = 0; // the top of the line the copy icon was drawn for
    QPoint m_mousePoint;       // where the mouse was last seen over the drawing area
    QRect m_hoveredIcon;       // the copy icon under the mouse, drawn highlighted
    bool m_mouseInside = false;
    bool m_buttonDown = false;
    bool m_iconHover = false;
    bool m_scrollCaretIntoView = false;
    bool m_firstFocus = true;
    std::int32_t m_placedCaretLine = -1; // the line the caret was last placed on
    std::uint64_t m_seenGeneration = 0;  // the tape's generation when the view last asked for a repaint
    std::int32_t m_highlightedSumLine = -1;
    std::int32_t m_highlightedDefinitionLine = -1;

    // The gesture of the mouse button last pressed.
    QPoint m_pressPoint;
    TapePosition m_pressPosition;
    Qt::MouseButton m_pressButton = Qt::NoButton;
    bool m_hadSelection = false;
    bool m_dragCandidate = false;
    bool m_dragging = false;
    bool m_doubleClick = false;
    bool m_droppedHere = false;
    TapePosition m_caretBeforeDrag{-1, -1}; // where the caret stood before a drag over the view moved it
    QString m_toolTipText;
    int m_functionKeyCode = 0; // 112 .. 123 while F1 .. F12 is handled, else 0
    QString m_lastResultText;
    bool m_resultReportPending = false;
    // The sum of the selection as last computed, for the hover tip.
    std::uint64_t m_sumGeneration = 0;
    TapePosition m_sumAnchor;
    TapePosition m_sumEnd;
    QString m_sumText;
};

} // namespace tallix
