// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// New decimals chosen on a long tape: the values and results are worked out at once, the lines the
// window shows are laid out at once and the others in slices after the frame. Whatever the user does
// straight after the choice (copying, saving, scrolling) meets every number with the new decimals and
// every result rounded to them, never a line left as it was.
#include "tests/app/mainwindowfixture.h"
#include "tests/app/userpath.h"

#include "app/ribbon.h"
#include "document/tapecalculator.h"
#include "platform/textconvert.h"
#include "session/config.h"

#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace tallix {
namespace {

class RedecimalTest : public test::MainWindowWithTapesFixture
{
protected:
    RedecimalTest()
    {
        // 20,000 lines of calculations whose results the decimals cut (a third of a sum) and whose
        // entries show more or fewer decimals than are chosen.
        const TapeSettings &settings = doc->tape().settings();
        const std::u16string decimal(1, settings.decimalSeparator);
        std::u16string text;
        for (int block = 0; block < 4000; ++block) {
            text += u"+ 1234" + decimal + u"56\n+ 98765" + decimal + u"4\n/ 3\n-------\n+ 0\n";
        }
        doc->tape().setText(text);
        doc->tape().setCaret(doc->tape().lineCount() - 1, 0);
        doc->core().afterChange();
        frame.activateDocument(doc);
        view = frame.activeView();
        view->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    // Decimals chosen from the ribbon's Decimals menu, as the user does: the Settings page, the
    // button, the entry in its menu.
    void chooseDecimals(int n)
    {
        QTabBar *tabs = frame.ribbon().tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCoreApplication::processEvents();
        QAction *menuAction = frame.commands().action(Cmd::MenuDecimals);
        QToolButton *button = nullptr;
        for (QToolButton *b : frame.ribbon().findChildren<QToolButton *>()) {
            if (b->defaultAction() == menuAction && b->isVisible()) {
                button = b;
            }
        }
        ASSERT_NE(button, nullptr);
        QMenu *menu = menuAction->menu();
        ASSERT_NE(menu, nullptr);
        QAction *choice = frame.commands().action(Cmd::DecimalsFirst + n);
        ASSERT_NE(choice, nullptr);
        // The menu runs its own loop while it is open: the entry is clicked from there.
        bool clicked = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, menu, [&] {
            if (!clicked && menu->isVisible() && !menu->actionGeometry(choice).isEmpty()) {
                clicked = true;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choice).center());
            }
        });
        poll.start(10);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(clicked);
        poll.stop();
        QTRY_COMPARE(config().decimals, n);
        view->setFocus(Qt::MouseFocusReason);
    }

    QImage drawnTape() const
    {
        QImage image(view->viewport()->size(), QImage::Format_ARGB32);
        view->viewport()->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { test::pressKey(frame, key, modifiers); }

    CTallixView *view = nullptr;
};

// Every number of a text shows the decimals chosen; the whole text of the tape is also what reading it
// afresh with them gives.
::testing::AssertionResult withTheNewDecimals(const QString &text, const TapeSettings &settings, bool wholeText)
{
    const QString decimal = QRegularExpression::escape(QString(QChar(settings.decimalSeparator)));
    const QRegularExpression fraction(QStringLiteral("\\d") + decimal + QStringLiteral("(\\d+)"));
    int numbers = 0;
    for (auto it = fraction.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++numbers;
        if (m.capturedLength(1) != settings.decimals) {
            const auto at = std::max<qsizetype>(0, m.capturedStart() - 20);
            return ::testing::AssertionFailure()
                   << "a number with other decimals: \"" << text.mid(at, 60).toStdString() << "\"";
        }
    }
    if (settings.decimals > 0 && numbers < 4000) {
        return ::testing::AssertionFailure() << "only " << numbers << " numbers with decimals";
    }
    if (!wholeText) {
        return ::testing::AssertionSuccess();
    }
    TapeCalculator afresh(settings.decimalSeparator, settings.thousandsSeparator, settings.angleInDegrees,
                          settings.indianGrouping);
    afresh.setDecimals(settings.decimals);
    afresh.setFeed(settings.feed);
    afresh.setRoundLines(settings.roundLines);
    afresh.setRoundResults(settings.roundResults);
    afresh.setShowThousandsSeparator(settings.showThousandsSeparator);
    afresh.setText(toU16(text));
    afresh.setCaret(afresh.lineCount() - 1, 0);
    afresh.reformatAll();
    const QString again = toQString(afresh.text(u"\n"));
    if (again != text) {
        qsizetype k = 0;
        while (k < text.size() && k < again.size() && text[k] == again[k]) {
            ++k;
        }
        return ::testing::AssertionFailure()
               << "read afresh it differs: \"" << text.mid(std::max<qsizetype>(0, k - 30), 60).toStdString()
               << "\" against \"" << again.mid(std::max<qsizetype>(0, k - 30), 60).toStdString() << "\"";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(RedecimalTest, WhatIsDoneStraightAfterTheChoiceMeetsTheNewDecimalsEverywhere)
{
    const struct {
        const char *what;
        int decimals;
        bool wholeText; // what the action gives is the tape's text as it is
        std::function<QString()> act;
    } cases[] = {
        {"copy everything", 3, true,
         [this] {
             press(Qt::Key_A, Qt::ControlModifier);
             press(Qt::Key_C, Qt::ControlModifier);
             QString text = toQString(clipboard.text().value_or(std::u16string()));
             text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
             return text;
         }},
        {"copy everything again", 4, true,
         [this] {
             press(Qt::Key_A, Qt::ControlModifier);
             press(Qt::Key_C, Qt::ControlModifier);
             QString text = toQString(clipboard.text().value_or(std::u16string()));
             text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
             return text;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        chooseDecimals(c.decimals);
        // The point of the test: lines are still waiting when the user acts.
        ASSERT_TRUE(doc->tape().relayoutPending());
        const QString seen = c.act();
        EXPECT_TRUE(withTheNewDecimals(seen, doc->tape().settings(), c.wholeText));
        EXPECT_TRUE(test::eventually([this] { return !doc->tape().relayoutPending(); }));
    }
}

TEST_F(RedecimalTest, TheLinesShownBeforeTheRestIsLaidOutAreTheLinesKept)
{
    const struct {
        const char *what;
        int decimals;
        std::function<void()> scroll;
    } cases[] = {
        {"page down", 3, [this] { press(Qt::Key_PageDown); }},
        {"half way", 1, [this] { view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2); }},
        {"to the end", 5, [this] { press(Qt::Key_End, Qt::ControlModifier); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        chooseDecimals(c.decimals);
        ASSERT_TRUE(doc->tape().relayoutPending());
        c.scroll();
        const QImage first = drawnTape();
        EXPECT_TRUE(test::eventually([this] { return !doc->tape().relayoutPending(); }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(first == drawnTape()) << "the window showed lines it did not keep";
        press(Qt::Key_Home, Qt::ControlModifier);
    }
}

} // namespace
} // namespace tallix
