// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The tape as drawn: pixels at known cells of the offscreen view, its geometry and scrolling.
#include "viewfixture.h"

#include "document/invariants.h"
#include "engine/cellwidth.h"
#include "view/caret.h"
#include "view/copyicons.h"
#include "view/paperbackground.h"
#include "view/viewservices.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

using namespace tallix;
using namespace tallix::test;

namespace {

constexpr QRgb White = 0xFFFFFFFF;

// The cells of a line from column `from` up to `to` (window coordinates).
QRect cells(const CTallixView &view, std::int32_t line, int from, int to)
{
    return QRect(columnLeft(view, from), lineTop(view, line), (to - from) * view.fonts().charWidth(),
                 view.fonts().lineHeight());
}

// The column where a text first appears on a line.
int columnOf(ShownTape &shown, std::int32_t line, const char16_t *text)
{
    const std::u16string_view lineText = shown.tape().lineAt(line)->text();
    const auto at = lineText.find(text);
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

void setCaret(ShownTape &shown, std::int32_t line, std::int32_t offset)
{
    shown.tape().setCaret(line, offset);
    shown.document->core().onCaretLineChanged();
}

// Collects what a widget repaints.
class PaintRecorder : public QObject
{
public:
    QRegion painted;
    bool recording = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (recording && event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }
};

// Does what `act` does to the view and tells the first pixel that a full repaint draws differently
// afterwards but the view did not repaint (what the window would keep showing stale); empty when none.
template <typename Act> QString staleAfter(ShownTape &shown, Act act)
{
    shown->clearFocus(); // the caret, a widget of its own, stays out of the pictures
    const QImage before = grabTape(*shown);
    PaintRecorder recorder;
    shown->viewport()->installEventFilter(&recorder);
    recorder.recording = true;
    act();
    QApplication::processEvents();
    recorder.recording = false;
    shown->viewport()->removeEventFilter(&recorder);
    shown->clearFocus();
    const QImage after = grabTape(*shown);
    if (before == after) {
        return QStringLiteral("nothing changed");
    }
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y) && !recorder.painted.contains(QPoint(x, y))) {
                return QStringLiteral("pixel %1,%2 (line %3) changed but was not repainted")
                    .arg(x)
                    .arg(y)
                    .arg(shown->lineAtY(y));
            }
        }
    }
    return {};
}

// Pixels of an area that are not the background.
int ink(const QImage &image, const QRect &area)
{
    return (area & image.rect()).width() * (area & image.rect()).height() - countColor(image, area, White);
}

} // namespace

class RenderingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_environment = std::make_unique<ViewEnvironment>(); }
    void cleanup() { m_environment.reset(); }

    void fontsFallBackToAnInstalledMonospaceFace()
    {
        const QString face = CTallixFonts::resolveFace(QStringLiteral("Consolas"));
        QVERIFY(CTallixFonts::isInstalled(face));
        if (!CTallixFonts::isInstalled(QStringLiteral("Consolas")) &&
            !CTallixFonts::isInstalled(QStringLiteral("Courier New")) &&
            CTallixFonts::isInstalled(QStringLiteral("Liberation Mono"))) {
            QCOMPARE(face, QStringLiteral("Liberation Mono"));
        }
        QCOMPARE(CTallixFonts::resolveFace(QStringLiteral("No Such Face Anywhere")),
                 CTallixFonts::resolveFace(QStringLiteral("Courier New")));
        QVERIFY(CTallixFonts::isInstalled(CTallixFonts::smallFace()));
    }

    // Glyphs drawn in one piece end where the grid says: the fortieth character of a line lies in the
    // fortieth cell, whatever fraction of a pixel the face's own advance has.
    void textFollowsTheGrid_data()
    {
        QTest::addColumn<int>("fontSize");
        for (const int size : {80, 100, 110, 120, 140, 180}) {
            QTest::addRow("%d tenths", size) << size;
        }
    }
    void textFollowsTheGrid()
    {
        QFETCH(int, fontSize);
        m_environment->config().fontSize = fontSize;
        ShownTape shown = showTape({QString(40, u'W')}, QSize(40 * 20 + 80, 120));
        shown->clearFocus();
        const QImage image = grabTape(*shown);
        const int cell = shown->fonts().charWidth();
        QCOMPARE(shown->textWidth(u"WWWWWWWWWW", 0, 10), 10 * cell);
        // Ink of the last W lies in its own cell, and nothing is drawn beyond it.
        QVERIFY(countColor(image, cells(*shown, 0, 39, 40), White) < cell * shown->fonts().lineHeight());
        const QRect beyond(columnLeft(*shown, 40) + 1, lineTop(*shown, 0), 3 * cell, shown->fonts().lineHeight());
        QCOMPARE(countColor(image, beyond, White), beyond.width() * beyond.height());
    }

    void dividerRules_data()
    {
        QTest::addColumn<QString>("divider");
        QTest::addColumn<bool>("rule");
        QTest::newRow("standard divider") << QStringLiteral("---------------") << true;
        QTest::newRow("five dashes") << QStringLiteral(" -----") << true;
        QTest::newRow("four dashes stay text") << QStringLiteral("----") << false;
    }
    void dividerRules()
    {
        QFETCH(QString, divider);
        QFETCH(bool, rule);
        ShownTape shown = showTape({QStringLiteral("+ 1"), QStringLiteral("+ 2"), divider, QStringLiteral("+ 3")});
        setCaret(shown, 0, 0);
        QCOMPARE(shown.tape().lineAt(2)->type(), LineType::Divider);
        const QImage image = grabTape(*shown);
        const int dash = columnOf(shown, 2, u"-");
        const QRect line = cells(*shown, 2, dash, shown.tape().lineAt(2)->length());
        const std::vector<int> dark = rowsWithColor(image, line, CTallixView::RuleDarkColor);
        const std::vector<int> light = rowsWithColor(image, line, CTallixView::RuleLightColor);
        if (!rule) {
            QVERIFY(dark.empty());
            QVERIFY(light.empty());
            return;
        }
        // Three rows a pixel apart: dark, light, dark, each as wide as the dashes.
        const int top = lineTop(*shown, 2) + shown->fonts().lineHeight() / 2 - shown->fonts().descent();
        QCOMPARE(dark, (std::vector<int>{top, top + 2}));
        QCOMPARE(light, std::vector<int>{top + 1});
        QCOMPARE(countColor(image, QRect(line.left(), top + 1, line.width(), 1), CTallixView::RuleLightColor),
                 line.width());
    }

    void numbersTakeTheColourOfTheirSign_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("negative");
        QTest::newRow("positive number on a plus line") << QStringLiteral("+ 12.5") << false;
        QTest::newRow("negative number on a plus line") << QStringLiteral("+ -12.5") << true;
        QTest::newRow("positive number on a minus line") << QStringLiteral("- 12.5") << true;
    }
    void numbersTakeTheColourOfTheirSign()
    {
        QFETCH(QString, entry);
        QFETCH(bool, negative);
        ShownTape shown = showTape({QStringLiteral("Title"), entry});
        setCaret(shown, 0, 0);
        const QImage image = grabTape(*shown);
        const int digit = columnOf(shown, 1, u"12");
        const QRect number = cells(*shown, 1, digit, digit + 2);
        const QRgb negativeColor = toQColor(m_environment->config().textColorNegativeNumber).rgb();
        const QRgb positiveColor = toQColor(m_environment->config().textColorPositiveNumber).rgb();
        QCOMPARE(countColor(image, number, negativeColor) > 0, negative);
        QCOMPARE(countColor(image, number, positiveColor) > 0, !negative);
    }

    void newSettingsAreDrawnOnceApplied()
    {
        ShownTape shown = showTape({QStringLiteral("Title"), QStringLiteral("- 12.5")});
        setCaret(shown, 0, 0);
        const int digit = columnOf(shown, 1, u"12");
        const QRect number = cells(*shown, 1, digit, digit + 2);
        const QRgb green = 0xFF00A000;
        QCOMPARE(countColor(grabTape(*shown), number, green), 0);
        m_environment->config().textColorNegativeNumber = fromQColor(QColor::fromRgb(green));
        m_environment->config().fontSize = 160;
        shown.document->applySettings(true);
        const int moved = columnOf(shown, 1, u"12");
        QVERIFY(countColor(grabTape(*shown), cells(*shown, 1, moved, moved + 2), green) > 0);
        QCOMPARE(shown->fonts().fontSize(), 160);
    }

    void aReferenceToAVariableThatIsGoneIsDarkRed()
    {
        ShownTape shown = showTape({QStringLiteral("Gone = 3"), QStringLiteral("+ 1"), QStringLiteral("+ Gone"),
                                    QStringLiteral("---------------"), QStringLiteral("+ 0")});
        const int at = columnOf(shown, 2, u"Gone");
        const QRgb variableColor = toQColor(m_environment->config().textColorVariable).rgb();
        QVERIFY(countColor(grabTape(*shown), cells(*shown, 2, at, at + 4), variableColor) > 0);
        QCOMPARE(countColor(grabTape(*shown), cells(*shown, 2, at, at + 4), TokenStyleTable::UndefinedReferenceColor),
                 0);
        // Deleting the definition leaves the reference of the calculation without its variable.
        shown.tape().setSelection({0, 0}, {1, 0});
        shown->keys().keyDown(KeyEvent{Key::Delete});
        const TapeLine &line = *shown.tape().lineAt(1);
        const int moved = columnOf(shown, 1, u"Gone");
        QCOMPARE(line.tokenKind(line.tokenAt(moved)), TokenKind::VariableRef);
        QVERIFY(countColor(grabTape(*shown), cells(*shown, 1, moved, moved + 4),
                           TokenStyleTable::UndefinedReferenceColor) > 0);
    }

    void theSumBlockIsFramedWhileTheCaretIsInIt()
    {
        ShownTape shown = showTape({QStringLiteral("+ 1"), QStringLiteral("+ 2"), QStringLiteral("---------------"),
                                    QStringLiteral("+ 3"), QStringLiteral("")});
        const int frameX = shown->leftMargin() - 2;
        const QRect frameEdge(frameX, lineTop(*shown, 2), 1, 2 * shown->fonts().lineHeight());
        setCaret(shown, 4, 0);
        QCOMPARE(shown->highlightedSumLine(), -1);
        QCOMPARE(countColor(grabTape(*shown), frameEdge, CTallixView::FrameColor), 0);

        setCaret(shown, 3, 5);
        QCOMPARE(shown->highlightedSumLine(), 3);
        const QImage image = grabTape(*shown);
        // The left edge runs down the divider and the result line; inside is the light fill.
        QVERIFY(countColor(image, frameEdge, CTallixView::FrameColor) >= 2 * shown->fonts().lineHeight() - 4);
        QVERIFY(countColor(image, cells(*shown, 3, 0, 1), CTallixView::SumFillColor) > 0);
        QCOMPARE(countColor(image, cells(*shown, 1, 0, 1), CTallixView::SumFillColor), 0);
    }

    void aDefinedNameIsHighlightedUnderTheCaret()
    {
        ShownTape shown = showTape({QStringLiteral("Rate = 7.5"), QStringLiteral("")});
        setCaret(shown, 1, 0);
        QCOMPARE(countColor(grabTape(*shown), cells(*shown, 0, 0, 4), CTallixView::NameFillColor), 0);
        setCaret(shown, 0, 2);
        QCOMPARE(shown->highlightedDefinitionLine(), 0);
        QVERIFY(countColor(grabTape(*shown), cells(*shown, 0, 0, 4), CTallixView::NameFillColor) > 0);
    }

    void selectionFillAndOutline_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::newRow("focused") << true;
        QTest::newRow("not focused") << false;
    }
    void selectionFillAndOutline()
    {
        QFETCH(bool, focused);
        ShownTape shown = showTape(
            {QStringLiteral("alpha beta"), QStringLiteral(""), QStringLiteral("gamma delta"), QStringLiteral("")});
        if (focused) {
            focus(*shown);
        } else {
            shown->clearFocus();
        }
        shown.tape().setSelection({0, 6}, {3, 0});
        shown.tape().setCaret(3, 0);
        shown->onUpdate(static_cast<int>(UpdateHint::CaretChanged));
        const QImage image = grabTape(*shown);
        const QRgb fill = focused ? CTallixView::SelectionFillColor : CTallixView::InactiveSelectionFillColor;
        const QRgb outline = focused ? CTallixView::SelectionOutlineColor : CTallixView::InactiveSelectionOutlineColor;
        const int cell = shown->fonts().charWidth();
        const int height = shown->fonts().lineHeight();
        // "beta" is filled, "alpha" is not; the outline's top edge runs above "beta".
        QVERIFY(countColor(image, cells(*shown, 0, 6, 10), fill) > 0);
        QCOMPARE(countColor(image, cells(*shown, 0, 0, 5), fill), 0);
        QVERIFY(countColor(image, QRect(columnLeft(*shown, 6), lineTop(*shown, 0), 4 * cell, 1), outline) >= 4 * cell);
        // The empty line inside the selection shows one filled cell.
        QVERIFY(countColor(image, cells(*shown, 1, 0, 1), fill) > cell * height / 2);
        QCOMPARE(countColor(image, cells(*shown, 1, 1, 3), fill), 0);
        // Ending at offset 0 of its last line, the selection has no width there: no fill, no edges.
        const QRect lastLine(columnLeft(*shown, 0) - 1, lineTop(*shown, 3) + 1, 8 * cell, height - 1);
        QCOMPARE(countColor(image, lastLine, fill), 0);
        QCOMPARE(countColor(image, lastLine, outline), 0);
        // The line above closes the outline along its bottom (the caret stands at its first pixel).
        QVERIFY(countColor(image, QRect(columnLeft(*shown, 0) + 1, lineTop(*shown, 3), 10 * cell, 1), outline) >=
                10 * cell);
    }

    void theCaretStaysInViewWhenTypingAtTheEndOfALongTape()
    {
        QStringList lines;
        for (int i = 0; i < 300; ++i) {
            lines << QStringLiteral("+ %1").arg(i);
        }
        ShownTape shown = showTape(lines, QSize(400, 300));
        focus(*shown);
        QCOMPARE(shown->verticalScrollBar()->value(), 0);
        QTest::keyClick(shown.view.get(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(shown.view.get(), QStringLiteral("5"));
        QTest::keyClick(shown.view.get(), Qt::Key_Return);
        QTest::keyClick(shown.view.get(), Qt::Key_Return);
        const std::int32_t caretLine = shown.tape().caretLine();
        QVERIFY(caretLine > 300);
        const int top = lineTop(*shown, caretLine);
        QVERIFY(top >= 0);
        QVERIFY(top + shown->fonts().lineHeight() <= shown->viewport()->height());
        QCOMPARE(shown->caret().position().y(), top);
        // Back to the first line: the top margin shows again.
        QTest::keyClick(shown.view.get(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(shown->verticalScrollBar()->value(), 0);
    }

    // However the caret takes the tape down (to its end, a page at a time, typing past the bottom), the
    // first line shown is whole: the view stops on a line's top, also at the very end of the tape.
    void noLineIsCutAtTheTopWhenTheCaretScrollsTheTape_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("keys");
        for (int height : {300, 307, 333}) {
            const QByteArray h = QByteArray::number(height);
            QTest::newRow("to the end " + h) << height << QStringLiteral("end");
            QTest::newRow("a page down " + h) << height << QStringLiteral("page");
            QTest::newRow("typing below the bottom " + h) << height << QStringLiteral("type");
        }
    }
    void noLineIsCutAtTheTopWhenTheCaretScrollsTheTape()
    {
        QFETCH(int, height);
        QFETCH(QString, keys);
        QStringList lines;
        for (int i = 0; i < 60; ++i) {
            lines << QStringLiteral("+ %1").arg(i);
        }
        ShownTape shown = showTape(lines, QSize(400, height));
        focus(*shown);
        if (keys == QLatin1String("end")) {
            QTest::keyClick(shown.view.get(), Qt::Key_End, Qt::ControlModifier);
        } else if (keys == QLatin1String("page")) {
            QTest::keyClick(shown.view.get(), Qt::Key_PageDown);
            QTest::keyClick(shown.view.get(), Qt::Key_PageDown);
        } else {
            for (int i = 0; i < 30; ++i) {
                QTest::keyClick(shown.view.get(), Qt::Key_Down);
            }
            QTest::keyClick(shown.view.get(), Qt::Key_End);
            QTest::keyClicks(shown.view.get(), QStringLiteral("5"));
        }
        QVERIFY(shown->verticalScrollBar()->value() > 0);
        const std::int32_t first = shown->lineAtY(0);
        QVERIFY2(lineTop(*shown, first) >= 0,
                 qPrintable(QStringLiteral("line %1 starts at %2").arg(first).arg(lineTop(*shown, first))));
        const std::int32_t caretLine = shown.tape().caretLine();
        QVERIFY(lineTop(*shown, caretLine) + shown->fonts().lineHeight() <= shown->viewport()->height());
    }

    // After each edit the view repaints only from the first changed line down; the window must still
    // show exactly what a full repaint draws.
    void repaintingOnlyTheChangedLinesLeavesTheWindowRight_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("typing at the end") << QStringLiteral("7");
        QTest::newRow("Enter completes a calculation") << QStringLiteral("7\r\r");
        QTest::newRow("Backspace over a divider") << QStringLiteral("\r\b\b");
        QTest::newRow("a name defined above is used") << QStringLiteral("Sum\r");
    }
    void repaintingOnlyTheChangedLinesLeavesTheWindowRight()
    {
        QFETCH(QString, keys);
        QStringList lines;
        for (int i = 0; i < 60; ++i) {
            lines << (i % 6 == 5 ? QStringLiteral("---------------") : QStringLiteral("+ %1").arg(i));
        }
        lines << QStringLiteral("+ 0 = Sum") << QStringLiteral("Notes") << QStringLiteral("+ 4");
        ShownTape shown = showTape(lines, QSize(360, 300));
        focus(*shown);
        QTest::keyClick(shown.view.get(), Qt::Key_End, Qt::ControlModifier);
        shown->clearFocus(); // the caret, a widget of its own, stays out of the pictures
        QApplication::processEvents();
        PaintRecorder recorder;
        shown->viewport()->installEventFilter(&recorder);
        const QImage first = grabTape(*shown);
        for (const QChar key : keys) {
            const QImage before = grabTape(*shown);
            const Qt::Key code = key == u'\r' ? Qt::Key_Return : key == u'\b' ? Qt::Key_Backspace : Qt::Key_A;
            recorder.painted = QRegion();
            recorder.recording = true;
            QTest::sendKeyEvent(QTest::Click, shown.view.get(), code, QString(key), Qt::NoModifier);
            QApplication::processEvents();
            recorder.recording = false;
            const QImage after = grabTape(*shown);
            // Every pixel that changed was repainted.
            for (int y = 0; y < after.height(); ++y) {
                for (int x = 0; x < after.width(); ++x) {
                    if (before.pixel(x, y) != after.pixel(x, y) && !recorder.painted.contains(QPoint(x, y))) {
                        QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed but was not repainted").arg(x).arg(y)));
                    }
                }
            }
        }
        // A single key shows something new; in a sequence a step may not (an Enter that opens an empty
        // line in view), but the keys as a whole do.
        QVERIFY(grabTape(*shown) != first);
        QVERIFY(recorder.painted.boundingRect().height() < shown->viewport()->height() || keys.size() > 1);
    }

    void longLinesScrollSideways()
    {
        const QString comment = QStringLiteral("+ 1 ") + QString(600, u'x') + QStringLiteral("END");
        ShownTape shown = showTape({comment, QStringLiteral("+ 2")}, QSize(400, 200));
        focus(*shown);
        QVERIFY(shown->horizontalScrollBar()->maximum() > 0);
        QTest::keyClick(shown.view.get(), Qt::Key_End);
        QCOMPARE(shown->horizontalScrollBar()->value(), shown->horizontalScrollBar()->maximum());
        // The end of the long comment is drawn where its cells are, though the token began far left.
        const int end = shown.tape().lineAt(0)->length();
        QVERIFY(countColor(grabTape(*shown), cells(*shown, 0, end - 3, end), White) <
                3 * shown->fonts().charWidth() * shown->fonts().lineHeight());
        QTest::keyClick(shown.view.get(), Qt::Key_Home);
        QCOMPARE(shown->horizontalScrollBar()->value(), 0);
    }

    void theScratchpadOnPaperCarriesItsNameUpTheMargin_data()
    {
        QTest::addColumn<int>("paper");
        QTest::newRow("yellow paper") << int(PaperBackground::Yellow);
        QTest::newRow("gray paper") << int(PaperBackground::Gray);
        QTest::newRow("no paper") << int(PaperBackground::NoPaper);
    }
    void theScratchpadOnPaperCarriesItsNameUpTheMargin()
    {
        QFETCH(int, paper);
        m_environment->config().paperBackgroundResId = paper;
        ShownTape shown = showTape({QStringLiteral("+ 1")}, QSize(300, 600), true);
        QVERIFY(shown.document->isScratchpad());
        const QImage image = grabTape(*shown);
        const QRect watermark(2, 0, 16, image.height());
        if (paper == PaperBackground::NoPaper) {
            // The ordinary margin and the gray gutter with its edge.
            QCOMPARE(shown->leftMargin(), 40);
            QCOMPARE(image.pixel(5, 100) & 0xFFFFFF, CTallixView::GutterColor & 0xFFFFFF);
            QCOMPARE(image.pixel(30, 100) & 0xFFFFFF, CTallixView::FrameColor & 0xFFFFFF);
            QCOMPARE(countColor(image, watermark, CTallixView::FrameColor), 0);
            return;
        }
        QVERIFY(shown->leftMargin() > 40 + 4);
        QVERIFY(countColor(image, watermark, CTallixView::FrameColor) > 50);
        // The margin lines are green on the scratchpad: paper ANDed with #A9CFA9.
        const QColor margin = QColor::fromRgb(image.pixel(shown->leftMargin() - 11, 200));
        QVERIFY(margin.green() > margin.red());
        QCOMPARE(margin.red() & ~0xA9, 0);
    }

    void paperIsRuledOnEveryBaseline_data()
    {
        QTest::addColumn<int>("paper");
        QTest::newRow("gray") << int(PaperBackground::Gray);
        QTest::newRow("yellow") << int(PaperBackground::Yellow);
        QTest::newRow("white") << int(PaperBackground::White);
    }
    void paperIsRuledOnEveryBaseline()
    {
        QFETCH(int, paper);
        const QImage texture = PaperBackground::texture(paper);
        QCOMPARE(texture.size(), QSize(PaperBackground::TextureWidth, PaperBackground::TextureHeight));
        m_environment->config().paperBackgroundResId = paper;
        ShownTape shown = showTape({QStringLiteral("Notes"), QStringLiteral("")}, QSize(300, 200));
        shown->clearFocus();
        const QImage image = grabTape(*shown);
        // Far right of any text, each baseline row is the paper ANDed with the rule colour; the row above
        // is plain paper.
        const int x = 250;
        for (std::int32_t line = 0; line < 5; ++line) {
            const int baseline = lineTop(*shown, line) + shown->fonts().ascent();
            const QRgb ruled = image.pixel(x, baseline);
            QCOMPARE(ruled & ~PaperBackground::RuleColor & 0xFFFFFF, 0u);
            QVERIFY(qGray(image.pixel(x, baseline - 1)) > qGray(ruled));
        }
        // Ordinary documents have red margin lines, two pixels apart.
        const QColor margin = QColor::fromRgb(image.pixel(shown->leftMargin() - 11, 100));
        QVERIFY(margin.red() > margin.green());
        QVERIFY(image.pixel(shown->leftMargin() - 10, 100) != image.pixel(shown->leftMargin() - 11, 100));
    }

    void copyIconSize_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("band"); // 0: line height up to 14, 1: up to 24, 2: above 24
        QTest::newRow("small") << 80 << 0;
        QTest::newRow("medium") << 120 << 1;
        QTest::newRow("large") << 200 << 2;
    }
    void copyIconSize()
    {
        QFETCH(int, fontSize);
        QFETCH(int, band);
        m_environment->config().fontSize = fontSize;
        ShownTape shown = showTape({QStringLiteral("+ 1"), QStringLiteral("---------------"), QStringLiteral("+ 1")});
        setCaret(shown, 0, 0);
        grabTape(*shown);
        const int lineHeight = shown->fonts().lineHeight();
        const int expected[] = {lineHeight - 2, 14, 22};
        QCOMPARE(lineHeight <= 14 ? 0 : lineHeight <= 24 ? 1 : 2, band);
        QCOMPARE(shown->copyIconRect().size(), QSize(expected[band], expected[band]));
        QCOMPARE(CopyIcons::iconSize(lineHeight), expected[band]);
        // The icon lies left of the text column on the result line, in the gutter.
        QVERIFY(shown->copyIconRect().right() < shown->leftMargin() - 10);
        QVERIFY(shown->copyIconRect().intersects(cells(*shown, 2, -5, 0).adjusted(-40, 0, 0, 0)));
    }

    void itemNumbers_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("scrollLines");
        QTest::addColumn<QList<int>>("numbers"); // per line, 0 for none
        const QStringList calculation = {
            QStringLiteral("+ 1"), QStringLiteral("+ 2"), QStringLiteral("---------------"),
            QStringLiteral("+ 3"), QStringLiteral("+ 4"), QStringLiteral("Text"),
            QStringLiteral("+ 5")};
        QTest::newRow("results continue the count") << calculation << 0 << 0 << QList<int>{1, 2, 0, 0, 3, 0, 1};
        QTest::newRow("counted from above when drawing starts below")
            << calculation << 0 << 4 << QList<int>{1, 2, 0, 0, 3, 0, 1};
        const QStringList products = {QStringLiteral("+ 2"), QStringLiteral("* 3"), QStringLiteral("+ 4"),
                                      QStringLiteral("/ 2"), QStringLiteral("+ 1")};
        QTest::newRow("desktop calculator: a product belongs to its item")
            << products << 2 << 0 << QList<int>{1, 1, 2, 2, 3};
        QTest::newRow("calculator: every entry is an item") << products << 0 << 0 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("desktop calculator, drawn from below the first lines")
            << products << 2 << 3 << QList<int>{1, 1, 2, 2, 3};
    }
    void itemNumbers()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, mode);
        QFETCH(int, scrollLines);
        QFETCH(QList<int>, numbers);
        m_environment->config().lastMode = mode;
        // Empty lines below leave room to scroll the first lines out of the window.
        ShownTape shown = showTape(lines + QStringList(20, QString()), QSize(300, 160));
        shown->clearFocus();
        shown->verticalScrollBar()->setValue(
            scrollLines == 0 ? 0 : shown->topMargin() + scrollLines * shown->fonts().lineHeight());
        const QImage image = grabTape(*shown);
        const QFontMetrics metrics(shown->fonts().smallFont());
        for (std::int32_t line = 0; line < numbers.size(); ++line) {
            const int top = lineTop(*shown, line);
            if (top < 0) {
                continue;
            }
            const int number = numbers[line];
            // The rows of this line that the copy icon of the line below cannot reach.
            const QRect area(0, top, shown->leftMargin() - 10, shown->fonts().lineHeight() - 2);
            const int ink = area.width() * area.height() - countColor(image, area, CTallixView::GutterColor);
            if (number == 0) {
                QVERIFY2(ink == 0 || shown.tape().isResultLine(line), qPrintable(QStringLiteral("line %1").arg(line)));
                continue;
            }
            // The number as the view draws it: small font, right edge 13 pixels left of the text.
            QImage expected(image.size(), QImage::Format_RGB32);
            expected.fill(QColor::fromRgb(CTallixView::GutterColor));
            {
                QPainter painter(&expected);
                painter.setFont(shown->fonts().smallFont());
                painter.setPen(QColor::fromRgb(CTallixView::ItemNumberColor));
                const QString text = QString::number(number);
                painter.drawText(
                    QPoint(shown->leftMargin() - metrics.horizontalAdvance(text) - 13, top + shown->fonts().ascent()),
                    text);
            }
            QCOMPARE(image.copy(area), expected.copy(area));
        }
    }

    // F5 into Desktop Calculator mode numbers the products with the entry above them: every line whose
    // number changes is repainted, the lines above the caret too.
    void aModeChangeRepaintsEveryRenumberedLine()
    {
        m_environment->config().deskCalc = true;
        QStringList lines;
        for (int i = 0; i < 12; ++i) {
            lines << (i % 2 == 0 ? QStringLiteral("+ %1").arg(i + 2) : QStringLiteral("* 3"));
        }
        ShownTape shown = showTape(lines, QSize(360, 400));
        focus(*shown);
        QTest::keyClick(shown.view.get(), Qt::Key_End, Qt::ControlModifier);
        const QString stale = staleAfter(shown, [&] { QTest::keyClick(shown.view.get(), Qt::Key_F5); });
        QCOMPARE(shown.tape().settings().textMode, TextMode::DesktopCalculator);
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
        // And back: every entry is an item again.
        focus(*shown);
        const QString back = staleAfter(shown, [&] {
            QTest::keyClick(shown.view.get(), Qt::Key_F5);
            QTest::keyClick(shown.view.get(), Qt::Key_F5);
        });
        QCOMPARE(shown.tape().settings().textMode, TextMode::Calculator);
        QVERIFY2(back.isEmpty(), qPrintable(back));
    }

    // Switching from the text editor to the calculator lays every line out anew: scrolled sideways,
    // every line is redrawn in its new style at once, not only once the view scrolls.
    void leavingTheTextEditorScrolledSidewaysRedrawsEveryLine()
    {
        m_environment->config().lastMode = 1;
        QStringList lines;
        for (int i = 0; i < 14; ++i) {
            lines << QStringLiteral("+%1 a comment long enough to reach past the right edge of the window %1").arg(i);
        }
        ShownTape shown = showTape(lines, QSize(300, 360));
        QCOMPARE(shown.tape().settings().textMode, TextMode::TextEditor);
        focus(*shown);
        QTest::keyClick(shown.view.get(), Qt::Key_End);
        QVERIFY(shown->horizontalScrollBar()->value() > 0);
        const QString stale = staleAfter(shown, [&] { QTest::keyClick(shown.view.get(), Qt::Key_F5); });
        QCOMPARE(shown.tape().settings().textMode, TextMode::Calculator);
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
    }

    // The tape is a grid: a wide character takes two cells and is drawn inside them, so the text after
    // it stands exactly where the grid puts it.
    void wideCharactersTakeTwoCells_data()
    {
        QTest::addColumn<int>("fontSize");
        for (const int size : {100, 120, 160}) {
            QTest::addRow("%d tenths", size) << size;
        }
    }
    void wideCharactersTakeTwoCells()
    {
        QFETCH(int, fontSize);
        m_environment->config().fontSize = fontSize;
        // The three wide characters take cells 7 to 12; blanks stand in for them on the second line.
        const QString wide = QStringLiteral("Notiz: \u65E5\u672C\u8A9E Gr\u00F6\u00DFe \u20AC ok");
        const QString blanks = QStringLiteral("Notiz:        Gr\u00F6\u00DFe \u20AC ok");
        ShownTape shown = showTape({wide, blanks}, QSize(420, 120));
        shown->clearFocus();
        QCOMPARE(cellsOf(toU16View(wide)), 24);
        const QImage image = grabTape(*shown);
        // Before and after the wide characters both lines are drawn alike, to the pixel.
        QCOMPARE(image.copy(cells(*shown, 0, 13, 26)), image.copy(cells(*shown, 1, 13, 26)));
        QCOMPARE(image.copy(cells(*shown, 0, 0, 7)), image.copy(cells(*shown, 1, 0, 7)));
        // The wide characters are drawn, within their six cells.
        QVERIFY(ink(image, cells(*shown, 0, 7, 9)) > 0);
        QVERIFY(ink(image, cells(*shown, 0, 11, 13)) > 0);
        // The window scrolls as far as the grid reaches.
        QCOMPARE(shown.tape().longestWidth(), 24);
    }

    // The caret after the text and a selection over it agree with the glyphs: both end where the last
    // character's cell ends.
    void theCaretAndTheSelectionEndWithTheGlyphs()
    {
        const QString wide = QStringLiteral("Notiz: \u65E5\u672C\u8A9E Gr\u00F6\u00DFe \u20AC ok");
        ShownTape shown = showTape({wide, QString()}, QSize(420, 120));
        focus(*shown);
        QTest::keyClick(shown.view.get(), Qt::Key_End);
        QCOMPARE(shown.tape().caret(), (TapePosition{0, static_cast<std::int32_t>(wide.size())}));
        QCOMPARE(shown->caret().position().x(), columnLeft(*shown, 24));
        // Back over "ok", " ", "€", " ", "Größe", " " and the last wide character: two cells for it.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(shown.view.get(), Qt::Key_Left);
        }
        QCOMPARE(shown.tape().caret().offset, 9);
        QCOMPARE(shown->caret().position().x(), columnLeft(*shown, 11));
        // Selected from the end back to the start, so that the caret stands at the left, not on the edge.
        QTest::keyClick(shown.view.get(), Qt::Key_End);
        QTest::keyClick(shown.view.get(), Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(shown.tape().caret(), (TapePosition{0, 0}));
        const QImage image = grabTape(*shown);
        const int middle = lineTop(*shown, 0) + shown->fonts().lineHeight() / 2;
        const int cell = shown->fonts().charWidth();
        // The selection's fill reaches into the last cell, and its outline stands right after it.
        QCOMPARE(image.pixel(columnLeft(*shown, 23) + cell / 2, lineTop(*shown, 0) + 1) & 0xFFFFFF,
                 CTallixView::SelectionFillColor & 0xFFFFFF);
        QCOMPARE(image.pixel(columnLeft(*shown, 24), middle) & 0xFFFFFF, CTallixView::SelectionOutlineColor & 0xFFFFFF);
        QCOMPARE(image.pixel(columnLeft(*shown, 24) + 2, middle) & 0xFFFFFF, White & 0xFFFFFF);
    }

    // The status bar asks for the result at the caret after each key: the question leaves no error on
    // the line, so no red mark and no error tip appear that the same text read afresh does not have.
    void askingForTheResultMarksNoError_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("markedOnceCalculated");
        // A product may stand alone; a calculation that starts with a percentage has nothing to take it
        // of, and once the line is left and calculated it says so (as the same keys in the headless tool).
        QTest::newRow("a lone product") << QStringLiteral("*2") << false;
        QTest::newRow("a lone percentage") << QStringLiteral("+19%") << true;
    }
    void askingForTheResultMarksNoError()
    {
        QFETCH(QString, keys);
        QFETCH(bool, markedOnceCalculated);
        struct StatusBar : ViewServices {
            int reports = 0;
            void currentResultChanged(const QString &) override { ++reports; }
        } statusBar;
        auto document = std::make_unique<CTallixDoc>();
        document->tape().setText(u"Notes\n\nMore notes");
        document->tape().setCaret(1, 0);
        document->core().afterChange();
        CTallixView view(document.get(), &statusBar);
        view.resize(400, 200);
        view.show();
        focus(view);
        QTest::keyClicks(&view, keys);
        QTRY_VERIFY(statusBar.reports > 0);
        QCOMPARE(toQString(document->tape().lineAt(1)->text()), keys);
        QCOMPARE(document->tape().lineAt(1)->error(), LineError::None);
        QCOMPARE(QString::fromStdString(compareWithReparse(document->tape())), QString());
        // Pointed at, the line explains no error.
        QTest::mouseMove(view.viewport(), QPoint(columnLeft(view, 1), lineTop(view, 1) + 3));
        QCOMPARE(view.toolTipText(), QString());
        // Once the caret left it, the line is calculated: it is underlined exactly when the calculation
        // itself finds an error, whatever the status bar asked meanwhile.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(columnLeft(view, 3), lineTop(view, 2) + 3));
        QCOMPARE(document->tape().caretLine(), 2);
        QCOMPARE(document->tape().lineAt(1)->error() != LineError::None, markedOnceCalculated);
        const QRect underline(view.leftMargin(), lineTop(view, 1), 100, view.fonts().lineHeight());
        QCOMPARE(countColor(grabTape(view), underline, CTallixView::ErrorColor) > 0, markedOnceCalculated);
    }

    // A word right under a divider is no result: it gets no copy icon.
    void noCopyIconBesideAWordUnderADivider()
    {
        ShownTape shown = showTape({QStringLiteral("+ 1"), QStringLiteral("+ 2"), QStringLiteral("---------------"),
                                    QStringLiteral("+ 3"), QString(), QStringLiteral("+ 4"),
                                    QStringLiteral("---------------"), QStringLiteral("Words"), QString()},
                                   QSize(400, 300));
        shown.tape().setCaret(8, 0);
        shown->clearFocus();
        const QImage image = grabTape(*shown);
        // The one icon drawn is the result's; where a word's icon would be, the gutter is empty.
        const QRect icon = shown->copyIconRect();
        QCOMPARE(shown->lineAtY(icon.center().y()), 3);
        const QRect wordIcon = icon.translated(0, lineTop(*shown, 7) - lineTop(*shown, 3));
        QCOMPARE(countColor(image, wordIcon, CTallixView::GutterColor), wordIcon.width() * wordIcon.height());
        QVERIFY(countColor(image, icon, CTallixView::GutterColor) < icon.width() * icon.height());
    }

    void errorsAreUnderlinedOnceTheCaretLeavesTheLine()
    {
        ShownTape shown = showTape({QStringLiteral("Price = 3 *"), QStringLiteral("+ 1"), QStringLiteral("")});
        QVERIFY(shown.tape().lineAt(0)->error() != LineError::None);
        QCOMPARE(shown.tape().lineAt(1)->error(), LineError::None);
        const int height = shown->fonts().lineHeight();
        auto underline = [&](std::int32_t line) {
            const QRect rows(shown->leftMargin(), lineTop(*shown, line) + height - 3, 60, 3);
            return countColor(grabTape(*shown), rows, CTallixView::ErrorColor);
        };
        setCaret(shown, 0, 3);
        QCOMPARE(underline(0), 0);
        setCaret(shown, 2, 0);
        QVERIFY(underline(0) > 20);
        QCOMPARE(underline(1), 0);
    }

    void geometry()
    {
        ShownTape shown = showTape({QStringLiteral("abc"), QStringLiteral("defgh")}, QSize(300, 200));
        const int cell = shown->fonts().charWidth();
        const int left = shown->leftMargin();
        QCOMPARE(shown->lineAtY(-50), 0);
        QCOMPARE(shown->lineAtY(lineTop(*shown, 1) + 1), 1);
        QCOMPARE(shown->lineAtY(5000), 1);
        QCOMPARE(shown->offsetAtX(0, 1), 0);
        QCOMPARE(shown->offsetAtX(left + 2, 1), 0);
        QCOMPARE(shown->offsetAtX(left + 3, 1), 1);
        QCOMPARE(shown->offsetAtX(left + 2 * cell + 2, 1), 2);
        QCOMPARE(shown->offsetAtX(left + 100 * cell, 1), 5);
        QCOMPARE(shown->offsetAtX(left + 3, 7), 0);
        QCOMPARE(shown->textWidth(u"abc", 0, 4), 0);
        QCOMPARE(shown->textWidth(u"abc", 2, 2), 0);
        QCOMPARE(shown->textWidth(u"abc", -1, 2), 0);
        QCOMPARE(shown->textWidth(u"abc", 1, 3), 2 * cell);
        QCOMPARE(shown->lineRect(1),
                 QRect(0, lineTop(*shown, 1), shown->viewport()->width(), shown->fonts().lineHeight()));
        // Scroll extent: the longest line and every line, with the margins.
        shown->resize(60, 40);
        QApplication::processEvents();
        QCOMPARE(shown->horizontalScrollBar()->maximum() + shown->horizontalScrollBar()->pageStep(),
                 5 * cell + shown->rightMargin() + left);
    }

    void changingTheFontRebuildsTheGeometry()
    {
        ShownTape shown = showTape({QStringLiteral("+ 1"), QStringLiteral("+ 2")});
        const int before = shown->fonts().lineHeight();
        shown->setTapeFont(QStringLiteral("Consolas"), 200);
        QVERIFY(shown->fonts().lineHeight() > before);
        QCOMPARE(shown->caret().caretHeight(), shown->fonts().lineHeight());
        QCOMPARE(shown->verticalScrollBar()->singleStep(), shown->fonts().lineHeight());
        QCOMPARE(shown->keys().pageLines(), shown->viewport()->height() / shown->fonts().lineHeight());
    }

    void aPanelAboveTheTapeKeepsItsRoom()
    {
        ShownTape shown = showTape({QStringLiteral("+ 1")}, QSize(400, 300));
        auto *panel = new QLabel(QStringLiteral("The file was changed by another program."));
        panel->setMinimumHeight(30);
        shown->setTopPanel(panel);
        QApplication::processEvents();
        QCOMPARE(panel->parentWidget(), shown.view.get());
        QCOMPARE(panel->geometry().top(), 0);
        QCOMPARE(shown->viewport()->geometry().top(), panel->geometry().bottom() + 1);
        QCOMPARE(panel->width(), shown->width());
        shown->resize(500, 300);
        QApplication::processEvents();
        QCOMPARE(panel->width(), 500);
        // Esc hides the panel, and the tape takes the room back.
        QTest::keyClick(shown.view.get(), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(panel->isHidden());
        QCOMPARE(shown->viewport()->geometry().top(), 0);
        panel->show();
        QApplication::processEvents();
        QCOMPARE(shown->viewport()->geometry().top(), panel->geometry().bottom() + 1);
    }

private:
    std::unique_ptr<ViewEnvironment> m_environment;
};

TALLIX_VIEW_TEST_MAIN(RenderingTest)
#include "rendering_test.moc"
