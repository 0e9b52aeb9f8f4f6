// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The mouse, hover tips, the context menu, drops, searching and the view's commands, as a user meets
// them on the offscreen view.
#include "viewfixture.h"

#include "document/keyscript.h"

#include <QMenu>
#include <QMimeData>
#include <QWindow>

using namespace tallix;
using namespace tallix::test;

// Registers TapePosition so drops_data can hold positions in a data column.
Q_DECLARE_METATYPE(tallix::TapePosition)

namespace {

// A point in the middle of a character cell's right half: a click there puts the caret after it.
QPoint cellPoint(const CTallixView &view, std::int32_t line, int column)
{
    // The point lies three quarters of a character width into the column and half a line down.
    // With a width of 8 pixels, for example, that is 6 pixels right of the column's left edge.
    return QPoint(columnLeft(view, column) + view.fonts().charWidth() * 3 / 4,
                  lineTop(view, line) + view.fonts().lineHeight() / 2);
}

// The same point, a pixel into the cell: a click there puts the caret before the character.
QPoint cellStart(const CTallixView &view, std::int32_t line, int column)
{
    // One pixel right of the column's left edge, which falls in the cell's left half.
    return QPoint(columnLeft(view, column) + 1, lineTop(view, line) + view.fonts().lineHeight() / 2);
}

// The column where text first occurs on that line, or -1 when it does not occur. Callers add 1 to
// aim inside the word.
int columnOf(ShownTape &shown, std::int32_t line, const char16_t *text)
{
    const auto at = shown.tape().lineAt(line)->text().find(text);
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

// The copy icon of a line: where the icon last drawn sits, moved to that line.
QPoint iconPoint(ShownTape &shown, std::int32_t line)
{
    grabTape(*shown);
    const QRect icon = shown->copyIconRect();
    return icon.center() + QPoint(0, lineTop(*shown, line) - lineTop(*shown, shown->lineAtY(icon.center().y())));
}

// Sends enter, then move, then a drop only when the move was accepted, as Qt's drag handling
// would. entered reports the enter event. accepted ends as the drop's answer, or false when the
// move was refused.
void dropAt(CTallixView &view, const QPoint &point, const QString &text, bool &entered, bool &accepted,
            Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    entered = enter.isAccepted();
    QDragMoveEvent move(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    accepted = move.isAccepted();
    if (accepted) {
        QDropEvent drop(QPointF(point), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &drop);
        accepted = drop.isAccepted();
    }
}

const QStringList Sums = {QStringLiteral("+ 1234 rent"),     QStringLiteral("+ 16"),
                          QStringLiteral("---------------"), QStringLiteral("+ 0"),
                          QStringLiteral("Rate = 7.5"),      QStringLiteral("Prices"),
                          QStringLiteral("+ Rate"),          QStringLiteral("Price = 3 *")};

} // namespace

// Tests the mouse, tips, drops, menu and commands on a view. Each test run shows its own tape in a
// fresh environment.
class MouseTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_environment = std::make_unique<ViewEnvironment>(); }
    void cleanup() { m_environment.reset(); }

    // A click gives the caret the place a click of the key handling gives it (snapped out of the gap
    // between operator and number), and a click left of a cell's middle lands before the character.
    void aClickPlacesTheCaret_data()
    {
        // The rows include a column left of the text (−3) and a line (30) far below the eight
        // lines of Sums. Each must still give the caret the place a click through the key handling
        // gives it.
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("cellStart");
        QTest::newRow("in a comment") << 0 << 14 << false;
        QTest::newRow("at the start of a cell") << 0 << 14 << true;
        QTest::newRow("in the gap after the operator") << 1 << 4 << false;
        QTest::newRow("in the gap before the number") << 1 << 10 << false;
        QTest::newRow("beyond the end of a line") << 5 << 40 << false;
        QTest::newRow("left of the text") << 5 << -3 << false;
        QTest::newRow("below the last line") << 30 << 2 << false;
    }
    void aClickPlacesTheCaret()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(bool, cellStart);
        ShownTape shown = showTape(Sums, QSize(500, 400));
        // The local bool named cellStart hides the helper of the same name, so the helper is
        // reached through ::.
        const QPoint point = cellStart ? ::cellStart(*shown, line, column) : cellPoint(*shown, line, column);
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, Qt::NoModifier, point);

        // A twin document with the same text receives a click at the line and offset the view
        // computes. The horizontal scroll value is added because offsetAtX takes a position in the
        // content, not in the viewport.
        MemoryClipboard clipboard;
        TapeDocument twin(m_environment->config().documentSettings(), &clipboard);
        twin.tape().setText(toU16(Sums.join(u'\n')));
        KeyController keys(twin);
        const std::int32_t clicked = shown->lineAtY(point.y());
        keys.click(clicked, shown->offsetAtX(point.x() + shown->horizontalScrollBar()->value(), clicked));
        QCOMPARE(shown.tape().caret(), twin.tape().caret());
        QVERIFY(!shown.tape().hasSelection());
        if (line == 0) {
            QCOMPARE(shown.tape().caret().offset, cellStart ? column : column + 1);
        }
    }

    void draggingSelects()
    {
        ShownTape shown = showTape({QStringLiteral("alpha beta"), QStringLiteral("gamma"), QStringLiteral("delta")});
        QTest::mousePress(shown->viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(*shown, 0, 6));
        QTest::mouseMove(shown->viewport(), cellStart(*shown, 1, 2));
        QTest::mouseMove(shown->viewport(), cellStart(*shown, 2, 3));
        QTest::mouseRelease(shown->viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(*shown, 2, 3));
        QCOMPARE(shown.tape().selectionAnchor(), (TapePosition{0, 6}));
        QCOMPARE(shown.tape().selectionEnd(), (TapePosition{2, 3}));
        QCOMPARE(shown.tape().caret(), (TapePosition{2, 3}));
        QCOMPARE(toQString(shown.tape().selectedText(u"|")), QStringLiteral("beta|gamma|del"));

        // Shift and a click move the end of the selection.
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellStart(*shown, 1, 1));
        QCOMPARE(toQString(shown.tape().selectedText(u"|")), QStringLiteral("beta|g"));

        // A click inside the selection that does not move drops it and puts the caret there.
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(*shown, 0, 8));
        QVERIFY(!shown.tape().hasSelection());
        QCOMPARE(shown.tape().caret(), (TapePosition{0, 8}));
    }

    void aRightClickInsideTheSelectionKeepsIt()
    {
        ShownTape shown = showTape({QStringLiteral("alpha beta gamma")});
        // The selection is offsets 2 to 12, with the caret at its end. A right press at 7 lies
        // inside it.
        shown.tape().setSelection({0, 2}, {0, 12});
        shown.tape().setCaret(0, 12);
        QTest::mousePress(shown->viewport(), Qt::RightButton, Qt::NoModifier, cellStart(*shown, 0, 7));
        QTest::mouseRelease(shown->viewport(), Qt::RightButton, Qt::NoModifier, cellStart(*shown, 0, 7));
        QVERIFY(shown.tape().hasSelection());
        QCOMPARE(shown.tape().caret(), (TapePosition{0, 12}));
        // Outside the selection the right button moves the caret and drops the selection.
        QTest::mouseClick(shown->viewport(), Qt::RightButton, Qt::NoModifier, cellStart(*shown, 0, 14));
        QVERIFY(!shown.tape().hasSelection());
        QCOMPARE(shown.tape().caret(), (TapePosition{0, 14}));
    }

    void aDoubleClickSelectsTheToken()
    {
        ShownTape shown = showTape({QStringLiteral("+ 1234 rent"), QStringLiteral("")});
        // Each double click lands inside its word, on the second character of "rent" and the third
        // of "1234". Each selects only the token under the mouse.
        const int rent = columnOf(shown, 0, u"rent");
        QTest::mouseDClick(shown->viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(*shown, 0, rent + 1));
        QCOMPARE(toQString(shown.tape().selectedText(u"")), QStringLiteral("rent"));
        const int number = columnOf(shown, 0, u"1234");
        QVERIFY(number > 0);
        QTest::mouseDClick(shown->viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(*shown, 0, number + 2));
        QCOMPARE(toQString(shown.tape().selectedText(u"")), QStringLiteral("1234"));

        // Through the window system: press, release, press, double click, release.
        QWindow *window = shown->window()->windowHandle();
        QVERIFY(window);
        // The point is mapped from the viewport into the window, because this part of the test
        // sends its events to the window handle, not to the viewport.
        const QPoint inWindow = shown->viewport()->mapTo(shown->window(), cellStart(*shown, 0, rent + 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
        QCOMPARE(toQString(shown.tape().selectedText(u"")), QStringLiteral("rent"));
    }

    // Moving the mouse with the button held on the selection drags it out of the view; a drag that
    // ends nowhere leaves the tape as it was, and the next click is a plain click again.
    void aDragThatEndsNowhereChangesNothing()
    {
        ShownTape shown = showTape({QStringLiteral("alpha beta gamma"), QStringLiteral("delta")}, QSize(400, 200));
        shown.tape().setSelection({0, 6}, {0, 10});
        shown.tape().setCaret(0, 10);
        // The press lands inside the selected "beta". The small 3-pixel move does not yet change
        // the selection, which the next check confirms.
        QTest::mousePress(shown->viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(*shown, 0, 7));
        QTest::mouseMove(shown->viewport(), cellStart(*shown, 0, 7) + QPoint(3, 3));
        QCOMPARE(toQString(shown.tape().selectedText(u"")), QStringLiteral("beta"));
        QTest::mouseMove(shown->viewport(), cellStart(*shown, 1, 3));
        QTest::mouseRelease(shown->viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(*shown, 1, 3));
        QCOMPARE(toQString(shown.tape().text(u"|")), QStringLiteral("alpha beta gamma|delta"));
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, Qt::NoModifier, cellStart(*shown, 1, 2));
        QVERIFY(!shown.tape().hasSelection());
        QCOMPARE(shown.tape().caret(), (TapePosition{1, 2}));
    }

    void releasingOnTheCopyIconCopiesTheLinesValue_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("copied");
        QTest::newRow("a result") << 3 << 0 << QStringLiteral("1,250.00");
        QTest::newRow("a result, Ctrl held") << 3 << int(Qt::ControlModifier) << QStringLiteral("1250.00");
        QTest::newRow("a definition") << 4 << 0 << QStringLiteral("7.50");
    }
    void releasingOnTheCopyIconCopiesTheLinesValue()
    {
        QFETCH(int, line);
        QFETCH(int, modifiers);
        QFETCH(QString, copied);
        ShownTape shown = showTape(Sums, QSize(500, 400));
        shown.tape().setCaret(5, 0);
        const QPoint icon = iconPoint(shown, line);
        QTest::mousePress(shown->viewport(), Qt::LeftButton, Qt::NoModifier, icon);
        // The press on the icon leaves the caret alone.
        QCOMPARE(shown.tape().caret(), (TapePosition{5, 0}));
        // Ctrl is given only with the release, so the format of the copy is decided at release.
        QTest::mouseRelease(shown->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), icon);
        QCOMPARE(m_environment->clipboard.text(), std::optional<std::u16string>(toU16(copied)));
    }

    void hoverTips_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("word"); // hover over it, or over the copy icon when empty
        QTest::addColumn<QString>("tip");
        QTest::newRow("an error") << 7 << QStringLiteral("Price") << QStringLiteral("Invalid variable definition");
        QTest::newRow("a variable") << 6 << QStringLiteral("Rate") << QStringLiteral("Rate = 7.50");
        QTest::newRow("a defined name") << 4 << QStringLiteral("Rate") << QStringLiteral("Rate = 7.50");
        QTest::newRow("plain text") << 5 << QStringLiteral("Prices") << QString();
        QTest::newRow("the copy icon") << 3 << QString()
                                       << QStringLiteral("Click to copy the value (1,250.00) to the clipboard.\n"
                                                         "Hint: Press and hold Ctrl to copy the result without "
                                                         "thousands separator.");
    }
    void hoverTips()
    {
        QFETCH(int, line);
        QFETCH(QString, word);
        QFETCH(QString, tip);
        ShownTape shown = showTape(Sums, QSize(500, 400));
        shown.tape().setCaret(5, 0);
        // With no word the mouse goes to line's copy icon. Otherwise it goes onto the word's
        // second character, the column returned by columnOf plus 1.
        const QPoint point = word.isEmpty() ? iconPoint(shown, line)
                                            : cellStart(*shown, line, columnOf(shown, line, toU16(word).c_str()) + 1);
        QTest::mouseMove(shown->viewport(), point);
        QCOMPARE(shown->toolTipText(), tip);
    }

    void theSelectionTipShowsItsSum()
    {
        ShownTape shown = showTape(Sums, QSize(500, 400));
        shown.tape().setSelection({0, 0}, {1, shown.tape().lineAt(1)->length()});
        QTest::mouseMove(shown->viewport(), cellStart(*shown, 1, 3));
        QCOMPARE(shown->toolTipText(), QStringLiteral("1,250.00"));
        // Below the last line nothing is explained.
        QTest::mouseMove(shown->viewport(), QPoint(100, lineTop(*shown, 20)));
        QCOMPARE(shown->toolTipText(), QString());
    }

    void theMouseShowsAnArrowOverProtectedText()
    {
        ShownTape shown = showTape(Sums, QSize(500, 400));
        QTest::mouseMove(shown->viewport(), cellStart(*shown, 3, 3));
        QCOMPARE(shown->viewport()->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(shown->viewport(), cellStart(*shown, 0, columnOf(shown, 0, u"rent") + 1));
        QCOMPARE(shown->viewport()->cursor().shape(), Qt::IBeamCursor);
        QTest::mouseMove(shown->viewport(), cellStart(*shown, 2, 3));
        QCOMPARE(shown->viewport()->cursor().shape(), Qt::ArrowCursor);
    }

    void drops_data()
    {
        QTest::addColumn<TapePosition>("at");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("into a comment") << TapePosition{5, 6} << true;
        QTest::newRow("onto a sum block") << TapePosition{3, 3} << false;
        QTest::newRow("onto a divider") << TapePosition{2, 5} << false;
        QTest::newRow("onto a defined name") << TapePosition{4, 2} << false;
        QTest::newRow("strictly inside the selection") << TapePosition{0, 14} << false;
        QTest::newRow("at the start of the selection") << TapePosition{0, 12} << true;
    }
    void drops()
    {
        QFETCH(TapePosition, at);
        QFETCH(bool, accepted);
        ShownTape shown = showTape(Sums, QSize(500, 400));
        shown.tape().setSelection({0, 12}, {0, 16});
        // The whole text is kept so that a refused drop can be shown to change nothing.
        const std::u16string before = shown.tape().text(u"\n");
        bool entered = false;
        bool dropped = false;
        dropAt(*shown, cellStart(*shown, at.line, at.offset), QStringLiteral("XY"), entered, dropped);
        QVERIFY(entered);
        QCOMPARE(dropped, accepted);
        if (!accepted) {
            QCOMPARE(toQString(shown.tape().text(u"\n")), toQString(before));
            return;
        }
        // A drop from elsewhere is a copy: the text is typed at the point and selected.
        QCOMPARE(toQString(shown.tape().selectedText(u"")), QStringLiteral("XY"));
        QVERIFY(toQString(shown.tape().lineAt(at.line)->text()).contains(QStringLiteral("XY")));
        QVERIFY(toQString(shown.tape().lineAt(0)->text()).contains(QStringLiteral("rent")));
    }

    // Qt hands a drop to the view even where it refused the drag a moment before: the drop is refused
    // there too, the caret (which followed the mouse onto the divider) goes back to the selection's
    // end, and the next key acts on the selection.
    void aRefusedDropLeavesCaretAndSelectionTogether_data()
    {
        QTest::addColumn<bool>("dropAnyway");
        QTest::newRow("dropped onto the divider") << true;
        QTest::newRow("the drag leaves from the divider") << false;
    }
    void aRefusedDropLeavesCaretAndSelectionTogether()
    {
        QFETCH(bool, dropAnyway);
        ShownTape shown = showTape(Sums, QSize(500, 400));
        focus(*shown);
        shown.tape().setSelection({5, 0}, {5, 6});
        shown.tape().setCaret(5, 6);
        const std::u16string before = shown.tape().text(u"\n");
        QMimeData data;
        data.setText(QStringLiteral("XY"));
        const QPoint divider = cellStart(*shown, 2, 5);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(divider, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(shown->viewport(), &enter);
        QDragMoveEvent move(divider, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(shown->viewport(), &move);
        QVERIFY(!move.isAccepted());
        if (dropAnyway) {
            QDropEvent drop(QPointF(divider), actions, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(shown->viewport(), &drop);
            QVERIFY(!drop.isAccepted());
        } else {
            QDragLeaveEvent leave;
            QApplication::sendEvent(shown->viewport(), &leave);
        }
        QCOMPARE(toQString(shown.tape().text(u"\n")), toQString(before));
        QCOMPARE(shown.tape().caret(), (TapePosition{5, 6}));
        QCOMPARE(toQString(shown.tape().selectedText(u"")), QStringLiteral("Prices"));
        // Focus is set before typing, so the keys reach the view. "Costs" replacing "Prices" shows
        // that the selection survived the refused drop.
        focus(*shown);
        QTest::keyClicks(shown.view.get(), QStringLiteral("Costs"));
        QCOMPARE(toQString(shown.tape().lineAt(5)->text()), QStringLiteral("Costs"));
    }

    // Clicks on a line with wide characters land on the nearer side of the character under the mouse:
    // the grid of cells the glyphs are drawn in.
    void clicksFindTheCellsOfWideCharacters_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("rightHalf");
        QTest::addColumn<int>("offset");
        // Notiz: 日本語 Größe: "Notiz: " in cells 0-6, the wide characters in 7-8, 9-10 and 11-12, 'G' in 14.
        QTest::newRow("left half of the second wide character") << 9 << false << 8;
        QTest::newRow("its left cell's right half") << 9 << true << 8;
        QTest::newRow("its right cell") << 10 << true << 9;
        QTest::newRow("after the G") << 14 << true << 12;
        QTest::newRow("past the end") << 40 << false << 16;
    }
    void clicksFindTheCellsOfWideCharacters()
    {
        QFETCH(int, cell);
        QFETCH(bool, rightHalf);
        QFETCH(int, offset);
        ShownTape shown =
            showTape({QStringLiteral("Notiz: \u65E5\u672C\u8A9E Gr\u00F6\u00DFe"), QString()}, QSize(500, 200));
        shown.tape().setCaret(1, 0);
        const QPoint point = rightHalf ? cellPoint(*shown, 0, cell) : cellStart(*shown, 0, cell);
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(shown.tape().caret(), (TapePosition{0, offset}));
    }

    void dataWithoutTextIsRefused()
    {
        ShownTape shown = showTape(Sums);
        QMimeData data;
        // Data carrying only an image type has no text, so the view refuses it as early as the
        // enter event.
        data.setData(QStringLiteral("image/png"), QByteArray("x"));
        QDragEnterEvent enter(QPoint(100, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(shown->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
    }

    void theContextMenuOffersCutCopyAndPaste()
    {
        ShownTape shown = showTape({QStringLiteral("Notes"), QStringLiteral("words")});
        shown.tape().setCaret(0, 0);
        m_environment->clipboard.setText(u"pasted");
        // The test owns the menu that createContextMenu returns and rebuilds it after changing the
        // selection. This is because the menu's enabled states are fixed when it is made.
        std::unique_ptr<QMenu> menu(shown->createContextMenu());
        QCOMPARE(menu->actions().size(), 3);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Cu&t"));
        QCOMPARE(menu->actions()[1]->text(), QStringLiteral("&Copy"));
        QCOMPARE(menu->actions()[2]->text(), QStringLiteral("&Paste"));
        QCOMPARE(menu->actions()[0]->shortcut(), QKeySequence(QKeySequence::Cut));
        QVERIFY(!menu->actions()[0]->isEnabled());
        QVERIFY(!menu->actions()[1]->isEnabled());
        QVERIFY(menu->actions()[2]->isEnabled());
        // Paste inserts at the caret (0,0), before "Notes", giving "pastedNotes".
        menu->actions()[2]->trigger();
        QCOMPARE(toQString(shown.tape().lineAt(0)->text()), QStringLiteral("pastedNotes"));

        // With "words" selected, a newly built menu enables Cut. Triggering Cut puts the word on
        // the environment's clipboard.
        shown.tape().setSelection({1, 0}, {1, 5});
        menu.reset(shown->createContextMenu());
        QVERIFY(menu->actions()[0]->isEnabled());
        menu->actions()[0]->trigger();
        QCOMPARE(m_environment->clipboard.text(), std::optional<std::u16string>(u"words"));
    }

    void commandStates()
    {
        ShownTape shown = showTape({});
        CTallixView &view = *shown;
        // On an empty tape, selecting all, undo, copy and paste are off, but copying the grand
        // total is on. Calculator mode and standard style are checked.
        QVERIFY(!view.isCommandEnabled(ViewCommand::SelectAll));
        QVERIFY(!view.isCommandEnabled(ViewCommand::Undo));
        QVERIFY(!view.isCommandEnabled(ViewCommand::Copy));
        QVERIFY(!view.isCommandEnabled(ViewCommand::Paste));
        QVERIFY(view.isCommandEnabled(ViewCommand::CopyGrandTotal));
        QVERIFY(view.isCommandChecked(ViewCommand::CalculatorMode));
        QVERIFY(view.isCommandChecked(ViewCommand::StandardStyle));
        QVERIFY(!view.isCommandChecked(ViewCommand::TextEditorMode));
        // Each "\r" acts as Enter, so the tape gets two entries and a closing Enter. This gives
        // the view something to undo and a result at the caret to copy.
        view.sendKeys(QStringLiteral("12\r5\r\r"));
        QVERIFY(view.isCommandEnabled(ViewCommand::SelectAll));
        QVERIFY(view.isCommandEnabled(ViewCommand::Undo));
        QVERIFY(!view.isCommandEnabled(ViewCommand::Redo));
        // A result at the caret can be copied without a selection.
        QVERIFY(view.isCommandEnabled(ViewCommand::Copy));
        QVERIFY(view.isCommandEnabled(ViewCommand::CopyResult));
        QVERIFY(!view.isCommandEnabled(ViewCommand::Cut));
        view.command(ViewCommand::Undo);
        QVERIFY(view.isCommandEnabled(ViewCommand::Redo));

        view.command(ViewCommand::FixedDecimalsStyle);
        QVERIFY(view.isCommandChecked(ViewCommand::FixedDecimalsStyle));
        // Choosing a style or a mode writes its number to the configuration: 1 for fixed decimals
        // and 1 for the text editor.
        QCOMPARE(m_environment->config().lastStyle, 1);
        view.command(ViewCommand::TextEditorMode);
        QVERIFY(view.isCommandChecked(ViewCommand::TextEditorMode));
        QVERIFY(!view.isCommandChecked(ViewCommand::CalculatorMode));
        QCOMPARE(m_environment->config().lastMode, 1);
        // Input styles belong to calculating.
        QVERIFY(!view.isCommandEnabled(ViewCommand::StandardStyle));
        QVERIFY(!view.isCommandEnabled(ViewCommand::DesktopCalculatorMode));
        // The desktop calculator command is read from experimentalFeatures when asked. Setting the
        // flag enables the command without any other step.
        m_environment->config().experimentalFeatures = true;
        QVERIFY(view.isCommandEnabled(ViewCommand::DesktopCalculatorMode));
        // Paste becomes enabled as soon as the clipboard holds text, here "7".
        m_environment->clipboard.setText(u"7");
        QVERIFY(view.isCommandEnabled(ViewCommand::Paste));
    }

    void findingScrollsTheMatchToTheMiddle()
    {
        QStringList lines;
        for (int i = 0; i < 200; ++i) {
            lines << (i == 150 ? QStringLiteral("Needle here") : QStringLiteral("hay %1").arg(i));
        }
        ShownTape shown = showTape(lines, QSize(400, 300));
        // The search ignores case, since "NEEDLE" finds "Needle". It selects the match and puts
        // the caret at its start.
        QVERIFY(shown->findNext(QStringLiteral("NEEDLE")));
        QCOMPARE(shown.tape().caret(), (TapePosition{150, 0}));
        QCOMPARE(toQString(shown.tape().selectedText(u"")), QStringLiteral("Needle"));
        const int middle = shown->viewport()->height() / 2;
        // The match must land within two line heights of the viewport's vertical middle.
        QVERIFY(qAbs(lineTop(*shown, 150) - middle) <= 2 * shown->fonts().lineHeight());
        QVERIFY(shown->findPrevious(QStringLiteral("hay 3")));
        // After the backward search the caret line is not above the viewport, so the view scrolled
        // to it. A failed search returns false.
        QVERIFY(lineTop(*shown, shown.tape().caretLine()) >= 0);
        QVERIFY(!shown->findNext(QStringLiteral("nowhere")));
    }

    void goingToADefinition()
    {
        QStringList lines{QStringLiteral("Rate = 7.5")};
        for (int i = 0; i < 100; ++i) {
            lines << QStringLiteral("+ Rate");
        }
        ShownTape shown = showTape(lines, QSize(400, 200));
        shown.tape().setCaret(100, 0);
        // The update hint makes the view follow the caret, which is why the scroll bar is expected
        // to leave 0.
        shown->onUpdate(static_cast<int>(UpdateHint::TapeChanged));
        QVERIFY(shown->verticalScrollBar()->value() > 0);
        // The lower-case name still reaches the definition "Rate". The caret ends at (0,2) and the
        // view scrolls back to the top.
        shown->goToDefinition(QStringLiteral("rate"), 2);
        QCOMPARE(shown.tape().caret(), (TapePosition{0, 2}));
        QCOMPARE(shown->verticalScrollBar()->value(), 0);
    }

private:
    std::unique_ptr<ViewEnvironment> m_environment;
};

// Builds the test program's main function around MouseTest.
TALLIX_VIEW_TEST_MAIN(MouseTest)
#include "mouse_test.moc"
