// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// The thousands separator switched on a long tape: the window lays out the lines it shows at once and
// the others in slices after the frame. Whatever the user does straight after the click (scrolling,
// copying, saving) meets every line in the new grouping, never one left as it was.
#include "tests/app/mainwindowfixture.h"
#include "tests/app/userpath.h"

#include "app/ribbon.h"
#include "platform/textconvert.h"
#include "session/config.h"

#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

#include <functional>

namespace tallix {
namespace {

class RegroupTest : public test::MainWindowWithTapesFixture
{
protected:
    RegroupTest()
    {
        // 20,000 lines of calculations whose amounts are all over a thousand, so that every number
        // shows whether it is grouped. Written without grouping: the tape lays them out.
        const TapeSettings &settings = doc->tape().settings();
        const std::u16string decimal(1, settings.decimalSeparator);
        std::u16string text;
        for (int block = 0; block < 4000; ++block) {
            text += u"+ 1234" + decimal + u"56\n+ 98765" + decimal + u"4\n- 5000\n-------\n+ 0\n";
        }
        doc->tape().setText(text);
        // The caret on the empty last line: the line being typed in keeps its layout until it is left.
        doc->tape().setCaret(doc->tape().lineCount() - 1, 0);
        doc->core().afterChange();
        frame.activateDocument(doc);
        view = frame.activeView();
        view->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    // The thousands separator switched with its ribbon button, as the user does.
    void clickThousandsSeparator()
    {
        QTabBar *tabs = frame.ribbon().tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCoreApplication::processEvents();
        QAction *action = frame.commands().action(Cmd::ThousandsSeparator);
        QToolButton *button = nullptr;
        for (QToolButton *b : frame.ribbon().findChildren<QToolButton *>()) {
            if (b->defaultAction() == action && b->isVisible()) {
                button = b;
            }
        }
        ASSERT_NE(button, nullptr);
        const bool before = config().showThousandSeparator;
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_NE(config().showThousandSeparator, before);
        view->setFocus(Qt::MouseFocusReason);
    }

    // The tape view drawn as it paints, without the caret (whose blink differs from one moment to
    // the next).
    QImage drawnTape() const
    {
        QImage image(view->viewport()->size(), QImage::Format_ARGB32);
        view->viewport()->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { test::pressKey(frame, key, modifiers); }

    CTallixView *view = nullptr;
};

// A text has its numbers in the grouping now chosen: with it every amount over a thousand shows its
// separator, without it none does.
::testing::AssertionResult inTheNewGrouping(const QString &text, const TapeSettings &settings)
{
    const QString thousands = QRegularExpression::escape(QString(QChar(settings.thousandsSeparator)));
    const QString decimal = QRegularExpression::escape(QString(QChar(settings.decimalSeparator)));
    const QRegularExpression grouped(QStringLiteral("\\d") + thousands + QStringLiteral("\\d{3}") + decimal);
    const QRegularExpression ungrouped(QStringLiteral("\\d{4}") + decimal);
    const bool shown = settings.showThousandsSeparator;
    const QRegularExpressionMatch stale = (shown ? ungrouped : grouped).match(text);
    if (stale.hasMatch()) {
        const auto at = std::max<qsizetype>(0, stale.capturedStart() - 20);
        return ::testing::AssertionFailure()
               << "a number in the old grouping: \"" << text.mid(at, 60).toStdString() << "\"";
    }
    if (!(shown ? grouped : ungrouped).match(text).hasMatch()) {
        return ::testing::AssertionFailure() << "no number in the new grouping";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(RegroupTest, WhatIsDoneStraightAfterTheClickMeetsTheNewGroupingEverywhere)
{
    const QString savedAs = profile.path(QStringLiteral("regrouped.tlx"));
    // What a save wrote, once it is on the disk (a document never saved before has no file yet).
    auto written = [](const QString &path) {
        EXPECT_FALSE(path.isEmpty());
        EXPECT_TRUE(test::eventually([&] { return QFile::exists(path); })) << path.toStdString();
        return QString::fromUtf8(test::readFile(path));
    };
    const struct {
        const char *what;
        std::function<QString()> act; // what the user does, and what it gives
    } cases[] = {
        {"copy everything",
         [this] {
             press(Qt::Key_A, Qt::ControlModifier);
             press(Qt::Key_C, Qt::ControlModifier);
             return toQString(clipboard.text().value_or(std::u16string()));
         }},
        // A new document is saved under the name it was given, without a dialog.
        {"save",
         [&] {
             EXPECT_FALSE(doc->pathName().isEmpty() || QFile::exists(doc->pathName()));
             press(Qt::Key_S, Qt::ControlModifier);
             return written(doc->pathName());
         }},
        {"save as",
         [&] {
             saveAnswer = savedAs;
             press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
             EXPECT_EQ(doc->pathName(), savedAs);
             return written(savedAs);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        clickThousandsSeparator();
        // The point of the test: lines are still waiting when the user acts.
        ASSERT_TRUE(doc->tape().relayoutPending());
        const QString seen = c.act();
        EXPECT_TRUE(inTheNewGrouping(seen, doc->tape().settings()));
        EXPECT_TRUE(test::eventually([this] { return !doc->tape().relayoutPending(); }));
    }
}

TEST_F(RegroupTest, TheLinesShownBeforeTheRestIsLaidOutAreTheLinesKept)
{
    // Scrolled down straight after the click, the window draws exactly what it draws once every line
    // is laid out.
    const struct {
        const char *what;
        std::function<void()> scroll;
    } cases[] = {
        {"page down", [this] { press(Qt::Key_PageDown); }},
        {"half way", [this] { view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2); }},
        {"to the end", [this] { press(Qt::Key_End, Qt::ControlModifier); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        clickThousandsSeparator();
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
