// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The keys of the main window pressed on the shown window where the keyboard focus is, as a user
// presses them: each runs its command once (or does its own job), and the key of a command that is
// not available does nothing.
#include "app/backstage.h"
#include "app/backstagepageprint.h"
#include "panes/custombuttons.h"
#include "panes/keypad.h"
#include "platform/textconvert.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/userpath.h"

#include <QDockWidget>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

namespace tallix {
namespace {

// Joins every line of the tape with "\n" into one string, so a row can compare the whole tape with
// a single expected string, such as "33" after the third custom button.
QString tapeText(const CTallixDoc &doc)
{
    return toQString(doc.tape().text(u"\n"));
}

// Feeds the text to the core one character at a time, sending each "\n" as '\r', so "a 1\nb x"
// becomes two tape lines, the same as typing Enter between them.
void type(CTallixDoc &doc, const QString &text)
{
    for (QChar c : text) {
        doc.core().typeText(std::u16string(1, c == u'\n' ? u'\r' : c.unicode()), false);
    }
}

// Copies the logged command ids into a std::vector so they can be compared with a vector literal.
std::vector<int> ids(const QList<int> &list)
{
    return {list.begin(), list.end()};
}

// One row for pressAll. The name goes into SCOPED_TRACE. prepare runs after the keyboard is in the
// tape and shows runs after the key, so both see the document the row acts on.
struct KeyPress {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int command; // the command the key runs, once; 0: the key does a job of its own and runs none
    // Both callbacks default to empty, so a row may leave them out; pressAll tests each one before
    // calling it.
    std::function<void()> prepare = {};
    std::function<void()> shows = {};
};

class WindowKeysTest : public test::MainWindowWithTapesFixture
{
protected:
    // Finds the ribbon's search field by its object name; returns nullptr when there is none.
    QLineEdit *searchBox() { return frame.findChild<QLineEdit *>(QStringLiteral("ribbonSearch")); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) { test::pressKey(frame, key, modifiers); }

    // The tape in front with the keyboard in it, as after a click into it.
    void intoTheTape()
    {
        // Closes the backstage first, so a preview opened by an earlier row does not keep the next
        // key away from the tape.
        frame.backstage()->close();
        CTallixDoc *active = frame.activeDocument();
        if (!active || active->isScratchpad()) {
            frame.activateDocument(doc);
        }
        // doc follows whatever is in front, so later rows act on the document an earlier row
        // opened. After the Ctrl+O row, for example, Ctrl+S saves into other.tlx.
        doc = frame.activeDocument();
        frame.activeView()->setFocus(Qt::MouseFocusReason);
        // Focus can move after setFocus returns, so this waits until the view really holds the
        // keyboard before any key is pressed.
        ASSERT_TRUE(test::eventually([this] { return QApplication::focusWidget() == frame.activeView(); }));
    }

    void pressAll(const std::vector<KeyPress> &rows)
    {
        for (const KeyPress &row : rows) {
            SCOPED_TRACE(row.name);
            intoTheTape();
            if (row.prepare) {
                row.prepare();
            }
            // Empties the log of anything that intoTheTape or prepare ran, so only the key's own
            // commands are compared.
            log.take();
            press(row.key, row.modifiers);
            // The log must hold exactly the one expected id. A command run twice by one key shows
            // up as two entries, and a row with command 0 expects none at all.
            EXPECT_EQ(ids(log.take()), row.command ? std::vector<int>{row.command} : std::vector<int>{});
            if (row.shows) {
                row.shows();
            }
        }
    }

    // Built after the base fixture's frame, so frame.commands() already exists when the log
    // attaches to it.
    test::CommandLog log{frame.commands()};
};

TEST_F(WindowKeysTest, EveryWindowKeyRunsItsCommandOnce)
{
    const QString other = profile.path(QStringLiteral("other.tlx"));
    test::writeFile(other, "+ 5\n");
    // prepare records the document count just before Ctrl+N, so shows can check that exactly one
    // document was added.
    qsizetype open = 0;
    const std::vector<KeyPress> rows = {
        {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, Cmd::New, [&] { open = documents.documents().size(); },
         [&] {
             EXPECT_EQ(documents.documents().size(), open + 1);
             EXPECT_EQ(frame.activeDocument(), documents.documents().back());
             // The rows after this one act on the new document.
             doc = frame.activeDocument();
         }},
        {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, Cmd::Open, [&] { openAnswer = {other}; },
         [&] {
             ASSERT_NE(frame.activeDocument(), nullptr);
             EXPECT_EQ(frame.activeDocument()->pathName(), other);
         }},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, Cmd::Save, [this] { type(*doc, QStringLiteral("12")); },
         [this] {
             EXPECT_FALSE(doc->isModified());
             EXPECT_TRUE(test::readFile(doc->pathName()).contains("12"));
         }},
        {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, Cmd::SaveAs,
         [this] { saveAnswer = profile.path(QStringLiteral("saved as.tlx")); },
         [this] { EXPECT_TRUE(QFileInfo::exists(saveAnswer)); }},
        {"Ctrl+P",
         Qt::Key_P,
         Qt::ControlModifier,
         Cmd::PrintPreview,
         {},
         [this] {
             EXPECT_TRUE(frame.backstage()->isVisible());
             EXPECT_TRUE(frame.printPage()->isVisible());
             EXPECT_EQ(frame.printPage()->view(), frame.activeView());
         }},
        {"Ctrl+F",
         Qt::Key_F,
         Qt::ControlModifier,
         Cmd::Find,
         {},
         [this] { EXPECT_EQ(QApplication::focusWidget(), searchBox()); }},
        {"F3", Qt::Key_F3, Qt::NoModifier, Cmd::FindNext,
         [this] {
             doc->core().allClear();
             type(*doc, QStringLiteral("a 1\nb x"));
             doc->tape().setCaret(0, 0);
             frame.setSearchText(QStringLiteral("x"));
         },
         [this] {
             EXPECT_EQ(doc->tape().caretLine(), 1);
             EXPECT_EQ(QApplication::focusWidget(), frame.activeView());
         }},
        {"Shift+F3", Qt::Key_F3, Qt::ShiftModifier, Cmd::FindPrevious,
         [this] {
             doc->core().allClear();
             type(*doc, QStringLiteral("x a\nb 2"));
             frame.setSearchText(QStringLiteral("x"));
         },
         [this] { EXPECT_EQ(doc->tape().caretLine(), 0); }},
        {"F6",
         Qt::Key_F6,
         Qt::NoModifier,
         Cmd::NextPane,
         {},
         [this] {
             QWidget *focus = QApplication::focusWidget();
             ASSERT_NE(focus, nullptr);
             EXPECT_TRUE(frame.keypadPane()->isAncestorOf(focus)) << focus->metaObject()->className();
         }},
        {"Shift+F6",
         Qt::Key_F6,
         Qt::ShiftModifier,
         Cmd::PreviousPane,
         {},
         [this] {
             // Backwards from the tape the focus goes round to the last pane shown; forwards again it
             // comes back to the tape.
             QWidget *focus = QApplication::focusWidget();
             ASSERT_NE(focus, nullptr);
             bool inAPane = false;
             for (QDockWidget *pane :
                  {frame.keypadPane(), frame.customButtonsPane(), frame.variablesPane(), frame.documentsPane()}) {
                 inAPane = inAPane || (pane && pane->isAncestorOf(focus));
             }
             EXPECT_TRUE(inAPane) << focus->metaObject()->className();
             press(Qt::Key_F6, Qt::NoModifier);
             EXPECT_EQ(QApplication::focusWidget(), frame.activeView());
             // The extra F6 ran NextPane, which is taken out of the log here so it is not counted.
             log.take();
         }},
    };
    pressAll(rows);
}

TEST_F(WindowKeysTest, F4BringsTheScratchpadForwardWithoutShiftOnly)
{
    const std::vector<KeyPress> rows = {
        {"Shift+F4", Qt::Key_F4, Qt::ShiftModifier, 0, {}, [this] { EXPECT_EQ(frame.activeDocument(), doc); }},
        {"F4",
         Qt::Key_F4,
         Qt::NoModifier,
         0,
         {},
         [this] {
             EXPECT_EQ(frame.activeDocument(), pad);
             EXPECT_EQ(QApplication::focusWidget(), frame.activeView());
         }},
    };
    pressAll(rows);
}

TEST_F(WindowKeysTest, EnterInTheSearchBoxFindsForwardAndShiftEnterBackward)
{
    type(*doc, QStringLiteral("x 1\nb x\nc x"));
    doc->tape().setCaret(0, 0);
    QLineEdit *box = searchBox();
    ASSERT_NE(box, nullptr);
    // Into the box with the mouse, then typed.
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(test::eventually([box] { return QApplication::focusWidget() == box; }));
    QTest::keyClicks(box, QStringLiteral("x"));
    const struct {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        std::int32_t line; // where the caret ends
    } rows[] = {
        {"Enter", Qt::NoModifier, Qt::Key_Return, 1},
        {"Enter again", Qt::NoModifier, Qt::Key_Return, 2},
        {"Shift+Enter", Qt::ShiftModifier, Qt::Key_Return, 1},
        {"Keypad Enter", Qt::KeypadModifier, Qt::Key_Enter, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        log.take();
        press(row.key, row.modifiers);
        EXPECT_EQ(doc->tape().caretLine(), row.line);
        // Finding from the box leaves the keyboard there for the next Enter; it runs no command.
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(ids(log.take()), std::vector<int>{});
    }
    // As long as matches exist, no message box appears. The missing text below must give exactly
    // one.
    EXPECT_TRUE(profile.boxes.empty());
    // Nothing more to find: the user is told.
    box->clear();
    QTest::keyClicks(box, QStringLiteral("missing"));
    press(Qt::Key_Return, Qt::NoModifier);
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_EQ(profile.boxes[0].text, QStringLiteral("Text not found."));
}

TEST_F(WindowKeysTest, CtrlShiftFunctionKeysRunTheCustomButtonOfThatKey)
{
    // Twelve buttons, one on each key from F1 to F12, each typing its own number.
    CConfig &c = config();
    c.setCustomButtonCount(12);
    for (int i = 0; i < 12; ++i) {
        c.setCustomButtonCaption(i, QStringLiteral("B%1").arg(i + 1));
        // Button i types (i + 1) * 11, so Ctrl+Shift+F3 (i = 2) leaves "33" on the tape.
        c.setCustomButtonStoredText(i, QString::number((i + 1) * 11));
        c.setCustomButtonEnter(i, false);
        c.setCustomButtonShortcut(i, 112 + i);
    }
    frame.switchDockingWindows();
    std::vector<KeyPress> rows;
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back("Ctrl+Shift+F" + std::to_string(i + 1));
    }
    // All names are pushed before any c_str() is taken. Pushing into names inside this loop could
    // move the strings and leave earlier rows pointing at freed text.
    for (int i = 0; i < 12; ++i) {
        rows.push_back({names[static_cast<std::size_t>(i)].c_str(), static_cast<Qt::Key>(Qt::Key_F1 + i),
                        Qt::ControlModifier | Qt::ShiftModifier, 0, [this] { doc->core().allClear(); },
                        [this, i] { EXPECT_EQ(tapeText(*doc), QString::number((i + 1) * 11)); }});
    }
    pressAll(rows);
    // A key no button holds types nothing.
    c.clearCustomButtonShortcut(4);
    // This press runs outside pressAll, so the keyboard is put into the tape by hand.
    intoTheTape();
    doc->core().allClear();
    press(Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tapeText(*doc), QString());
}

// A window with no document at all: the commands that need one are off.
class WindowKeysWithoutDocumentsTest : public test::MainWindowFixture
{
protected:
    // This fixture derives from MainWindowFixture, not WindowKeysTest, so it needs its own press
    // helper and command log.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) { test::pressKey(frame, key, modifiers); }
    test::CommandLog log{frame.commands()};
};

TEST_F(WindowKeysWithoutDocumentsTest, TheKeyOfACommandThatIsOffDoesNothing)
{
    // With a search text set, F3 and Shift+F3 can only be off because there is no document, not
    // because there is nothing to search for.
    frame.setSearchText(QStringLiteral("x"));
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int command;
    } rows[] = {
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, Cmd::Save},
        {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, Cmd::SaveAs},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, Cmd::PrintPreview},
        {"F3", Qt::Key_F3, Qt::NoModifier, Cmd::FindNext},
        {"Shift+F3", Qt::Key_F3, Qt::ShiftModifier, Cmd::FindPrevious},
    };
    // States are recomputed first, so the isEnabled checks below reflect a window that has no
    // document.
    frame.commands().refreshStates();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(frame.commands().isEnabled(row.command));
        log.take();
        press(row.key, row.modifiers);
        EXPECT_EQ(ids(log.take()), std::vector<int>{});
        EXPECT_FALSE(frame.backstage()->isVisible());
        // None of these keys may create a document as a side effect.
        EXPECT_TRUE(documents.documents().isEmpty());
    }
    // No dialog or message box may come up for a command that is off.
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_TRUE(profile.boxes.empty());
    // The keys of commands that need no document still work.
    log.take();
    // Ctrl+N needs no document: it runs New once and leaves exactly one document.
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ids(log.take()), std::vector<int>{Cmd::New});
    EXPECT_EQ(documents.documents().size(), 1);
}

} // namespace
} // namespace tallix
