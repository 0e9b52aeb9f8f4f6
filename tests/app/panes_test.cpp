// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The tool panes driven as a user drives them: keypad keys, custom buttons, variable tiles, the list
// of documents.
#include "app/commands.h"
#include "app/mainframe.h"
#include "document/keycontroller.h"
#include "document/keyscript.h"
#include "panes/custombuttons.h"
#include "panes/documentlist.h"
#include "panes/keypad.h"
#include "panes/variables.h"
#include "platform/settingsstore.h"
#include "platform/textconvert.h"
#include "session/config.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "tests/app/mainwindowfixture.h"
#include "view/tallixview.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tallix {

// A tile in failure messages as the pane shows it.
void PrintTo(const VariableEntry &e, std::ostream *os)
{
    *os << e.definitionLine << ": " << e.name.toStdString() << " " << e.valueText.toStdString() << " Ctrl+"
        << e.shortcutSlot;
}

namespace {

// Joins the tape's lines with a single newline and no trailing one, which is the form both
// typedTape and cliTape return, so the three can be compared directly.
QString tapeText(const CTallixDoc &doc)
{
    return toQString(doc.tape().text(u"\n"));
}

// The tape the same keys make when typed on the keyboard.
QString typedTape(const char16_t *script)
{
    // The document takes the current configuration's document settings, so its separators and
    // decimals match those of the window's documents the result is compared with.
    TapeDocument document(config().documentSettings());
    KeyController controller(document);
    std::vector<KeyAction> actions;
    std::string error;
    // EXPECT rather than ASSERT: on a parse error the failure and its message are recorded, and
    // the function still returns the tape of whatever actions were parsed.
    EXPECT_TRUE(parseKeyScript(script, actions, error)) << error;
    for (const KeyAction &action : actions) {
        runKeyAction(action, document, controller);
    }
    return toQString(document.tape().text(u"\n"));
}

// The tape tallix-cli prints for the same keys, with the separators and decimals of the settings.
QString cliTape(const QString &script)
{
    // The separators and decimals are passed on the command line so the tool formats numbers as
    // the window does; otherwise a comparison could fail only on formatting.
    const DocumentSettings s = config().documentSettings();
    QProcess cli;
    // TALLIX_CLI is a string macro naming the program to start; the keys go in as one `--keys`
    // argument in the same script syntax that parseKeyScript reads.
    cli.start(QStringLiteral(TALLIX_CLI),
              {QStringLiteral("--decimal-separator"), QString(QChar(s.decimalSeparator)),
               QStringLiteral("--thousands-separator"), QString(QChar(s.thousandsSeparator)),
               QStringLiteral("--decimals"), QString::number(s.decimals), QStringLiteral("--keys"), script});
    // Waits up to 60 seconds. A timeout or a nonzero exit code is recorded as a failure, and
    // whatever output there is still gets compared.
    EXPECT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    QString printed = QString::fromUtf8(cli.readAllStandardOutput());
    // The program ends its output with a newline, which tapeText never has, so exactly one
    // trailing newline is dropped.
    if (printed.endsWith(u'\n')) {
        printed.chop(1);
    }
    return printed;
}

class PanesTest : public test::MainWindowWithTapesFixture
{
protected:
    // Clicks the key through the mouse, as a user does, so the button's own click handling is what
    // gets exercised. An unknown caption fails the current test with that caption in the message.
    void press(const QString &caption)
    {
        CNumPadButton *key = frame.keypad()->keyWithCaption(caption);
        ASSERT_NE(key, nullptr) << caption.toStdString();
        QTest::mouseClick(key, Qt::LeftButton);
    }
    // Presses the keys on a cleared tape with an empty memory; the tape they leave.
    QString pressOnAClearTape(const QStringList &keys)
    {
        // Starts from an empty tape, so the result depends only on the keys pressed in this case
        // and not on earlier cases in the same loop.
        doc->core().allClear();
        // memoryValue() returns a reference to a memory value that outlives the tape. It is
        // emptied before the keys are pressed and again afterwards, so neither the "memory" case
        // nor whatever is evaluated next starts with a stored value.
        memoryValue() = Decimal();
        // The pad types into the active document, so `doc` is activated before any key is pressed.
        frame.activateDocument(doc);
        for (const QString &key : keys) {
            press(key);
        }
        memoryValue() = Decimal();
        return tapeText(*doc);
    }
};

// Each case pairs the captions pressed on the pad with the key script the keyboard would send. The
// tape the pad leaves must equal the tape the script produces in a fresh document.
TEST_F(PanesTest, KeypadKeysTypeWhatTheKeyboardTypes)
{
    const struct {
        const char *name;
        QStringList keys;
        const char16_t *script;
    } cases[] = {
        {"sum", {"1", "2", "+", "3", "4", "="}, u"12{KP+}34{Enter}"},
        {"percent and power",
         {"2", "0", "0", "+", "1", "9", "%", "=", "3", CNumPad::PowerCaption, "2", "="},
         u"200{KP+}19%{Enter}3^2{Enter}"},
        {"multiply and backspace",
         {"7", CNumPad::MultiplyCaption, "8", "9", CNumPad::BackspaceCaption, "6", "="},
         u"7{KP*}89{Backspace}6{Enter}"},
        {"clear entry and all clear", {"5", "-", "3", "CE", "4", "=", "AC", "1", "."}, u"5{KP-}3{CE}4{Enter}{AC}1."},
        {"memory", {"4", "=", "M+", "M+", "MR", "=", "MC", "MR"}, u"4{Enter}{M+}{M+}{MR}{Enter}{MC}{MR}"},
    };
    // SCOPED_TRACE attaches the case name to any failure inside the loop body, so the failing case
    // can be identified.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pressOnAClearTape(c.keys), typedTape(c.script));
    }
}

// Compares the pad with the command-line tool instead of with the in-process key script. The
// decimal point is taken from the settings, so the "point" key's caption matches a document that
// uses a comma.
TEST_F(PanesTest, EveryKeypadKeyTypesWhatTallixCliTypesForTheSameKeys)
{
    const QString point(QChar(config().documentSettings().decimalSeparator));
    const struct {
        const char *name;
        QStringList keys;
        QString script;
    } cases[] = {
        {"every digit and the point",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", point, "5", "="},
         QStringLiteral("1234567890.5{Enter}")},
        {"divide and subtract", {"9", "6", "/", "4", "-", "3", "="}, QStringLiteral("96{KP/}4{KP-}3{Enter}")},
        {"multiply and power",
         {"3", CNumPad::MultiplyCaption, "4", "=", "2", CNumPad::PowerCaption, "1", "0", "="},
         QStringLiteral("3{KP*}4{Enter}2^10{Enter}")},
        {"add a percentage", {"2", "0", "0", "+", "1", "9", "%", "="}, QStringLiteral("200{KP+}19%{Enter}")},
        {"corrections",
         {"7", "8", CNumPad::BackspaceCaption, "9", "CE", "5", "=", "AC", "6"},
         QStringLiteral("78{Backspace}9{CE}5{Enter}{AC}6")},
        {"memory",
         {"4", "=", "M+", "M+", "M-", "MR", "=", "MC", "MR"},
         QStringLiteral("4{Enter}{M+}{M+}{M-}{MR}{Enter}{MC}{MR}")},
    };
    // Collects every caption pressed across all cases, to prove afterwards that the table covers
    // the whole pad.
    QSet<QString> pressed;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pressOnAClearTape(c.keys), cliTape(c.script));
        for (const QString &key : c.keys) {
            pressed.insert(key);
        }
    }
    // The table reaches every key of the pad.
    for (int cell = 0; cell < 28; ++cell) {
        // keyAt returns null for cells covered by a wide or tall key, so only cells that hold a
        // key are checked. With a 28-cell loop, every key the pad has must appear in at least one
        // case.
        if (CNumPadButton *key = frame.keypad()->keyAt(cell)) {
            EXPECT_TRUE(pressed.contains(key->text())) << key->text().toStdString();
        }
    }
}

// Each row pairs a key-size setting command with the key size and font pixel size it must produce.
TEST_F(PanesTest, TheKeypadFollowsTheKeySizeAndScrollsWhenLow)
{
    const struct {
        int setting;
        QSize key;
        int font;
    } cases[] = {{41051, {120, 76}, 38}, {41052, {85, 54}, 27}, {41053, {60, 38}, 19}, {41054, {40, 26}, 13}};
    // A separate pad, not the frame's docked one, so its size can be set freely without the dock's
    // layout interfering. It is shown so that layout and scroll bar visibility are real.
    CNumPad standalone(&frame, true);
    CNumPad *keys = &standalone;
    standalone.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        // Running the command through the command table updates the stored setting. The separate
        // pad still has to be told the size explicitly, which is the next line.
        ASSERT_TRUE(frame.commands().run(c.setting));
        keys->applyKeySize(c.setting);
        // Four key columns plus 12 pixels of spacing, and 10 pixels more than the height the pad
        // asks for, so every key fits and no scroll bar should appear.
        keys->resize(4 * c.key.width() + 12, keys->neededHeight() + 10);
        QCoreApplication::processEvents();
        EXPECT_EQ(keys->keyWithCaption(QStringLiteral("7"))->size(), c.key);
        // The "0" key spans two columns and the 2-pixel gap between them. For the 120-pixel
        // setting that is 2*120+2 = 242 pixels; "+" spans two rows in the same way.
        EXPECT_EQ(keys->keyWithCaption(QStringLiteral("0"))->width(), 2 * c.key.width() + 2);
        EXPECT_EQ(keys->keyWithCaption(QStringLiteral("+"))->height(), 2 * c.key.height() + 2);
        EXPECT_EQ(keys->keyWithCaption(QStringLiteral("7"))->font().pixelSize(), c.font);
        // The backspace caption is drawn 1.2 times larger, using integer arithmetic. For the
        // largest size, 38*12/10 = 456/10 gives 45 pixels.
        EXPECT_EQ(keys->keyWithCaption(CNumPad::BackspaceCaption)->font().pixelSize(), c.font * 12 / 10);
        EXPECT_FALSE(keys->scrollBar()->isVisible());
    }
    // 120 pixels is far below the height the pad needs, so a scroll bar appears and the keys
    // shrink below the smallest setting's 40-pixel width.
    keys->resize(keys->width(), 120);
    QCoreApplication::processEvents();
    EXPECT_TRUE(keys->scrollBar()->isVisible());
    EXPECT_LT(keys->keyWithCaption(QStringLiteral("7"))->width(), 40);
    const int top = keys->keyWithCaption(QStringLiteral("AC"))->y();
    // One single step of the scroll bar moves the keys up by 20 pixels, which the next line checks
    // on the "AC" key.
    keys->scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(keys->keyWithCaption(QStringLiteral("AC"))->y(), top - 20);
    // The empty cells under wide and tall keys have no key.
    EXPECT_EQ(keys->keyAt(15), nullptr);
    EXPECT_EQ(keys->keyAt(21), nullptr);
    EXPECT_EQ(keys->keyAt(23), nullptr);
    EXPECT_EQ(keys->keyAt(20)->command(), 120);
}

// A fresh profile has two custom buttons, +TAX and the subtract-tax button. Pressing the first
// after 100 must type what "100+20%" and Enter would type.
TEST_F(PanesTest, CustomButtonsStartWithTheTaxButtonsAndTypeTheirText)
{
    CustomButtonSet *set = frame.keypad()->customButtons();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->buttons().size(), 2);
    EXPECT_EQ(set->buttons()[0]->text(), QStringLiteral("+TAX"));
    EXPECT_EQ(set->buttons()[1]->toolTip(), QStringLiteral("Subtract Sales Tax"));
    frame.activateDocument(doc);
    press(QStringLiteral("1"));
    press(QStringLiteral("0"));
    press(QStringLiteral("0"));
    QTest::mouseClick(set->buttons()[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(tapeText(*doc), typedTape(u"100+20%{Enter}"));
    // In a document with a decimal comma the stored "/1.20" types a comma.
    doc->core().allClear();
    // Switches this document to a decimal comma. The button's stored text is kept with a point,
    // and must be typed with the document's separator.
    doc->tape().replaceSeparators(u',', u'.');
    // runButton(1) types the second button's stored text directly, without a click.
    set->runButton(1);
    EXPECT_TRUE(tapeText(*doc).contains(QStringLiteral("1,20"))) << tapeText(*doc).toStdString();
}

TEST_F(PanesTest, DeletingAButtonMovesTheLaterOnesWithTheirShortcuts)
{
    CConfig &c = config();
    // Adds a third button at index 2 whose text is typed without Enter. Its F2 shortcut and button
    // 0's F5 give the later steps shortcuts that have to move or be released.
    c.setCustomButtonCount(3);
    c.setCustomButtonCaption(2, QStringLiteral("Half"));
    c.setCustomButtonStoredText(2, QStringLiteral("/2"));
    c.setCustomButtonEnter(2, false);
    c.setCustomButtonShortcut(0, 116); // F5
    c.setCustomButtonShortcut(2, 113); // F2
    // After this command the pane's set holds the three configured buttons, which the next
    // assertion checks before anything is deleted.
    ASSERT_TRUE(frame.commands().run(Cmd::SeparateColumns));
    CustomButtonSet &set = frame.customButtons()->buttons();
    ASSERT_EQ(set.buttons().size(), 3);

    // Giving button 2 the shortcut of button 0 leaves button 0 without one.
    c.clearCustomButtonShortcut(2);
    c.setCustomButtonShortcut(2, 116);
    EXPECT_EQ(c.shortcutOfButton(0), 0);

    // The confirmation box is answered with its Yes button ("Delete"), so askDeleteButton goes on
    // to delete button 0.
    profile.answers = {CMsgBox::IdYes};
    set.askDeleteButton(0);
    ASSERT_EQ(set.buttons().size(), 2);
    EXPECT_EQ(c.customButtonCount(), 2);
    // The former button 2 is now at index 1 with its caption, text, no-Enter flag and its F5
    // shortcut. The stored entry for index 2 is gone, so no stale third button remains in the
    // settings.
    EXPECT_EQ(c.customButtonCaption(1), QStringLiteral("Half"));
    EXPECT_EQ(c.customButtonStoredText(1), QStringLiteral("/2"));
    EXPECT_FALSE(c.customButtonEnter(1));
    EXPECT_EQ(c.shortcutOfButton(1), 116);
    EXPECT_FALSE(c.store().string(SettingsKeys::Settings, QStringLiteral("CustomButtonCaption2")));
    EXPECT_EQ(profile.boxes.back().captions, (QStringList{QStringLiteral("Delete"), QStringLiteral("Don't Delete")}));

    // Its shortcut types the moved button; a key nobody holds is not taken.
    frame.activateDocument(doc);
    press(QStringLiteral("8"));
    // F5 now types the moved button's "/2" after the 8, with no Enter because the button's Enter
    // flag is off.
    EXPECT_TRUE(frame.runCustomButtonShortcut(116));
    EXPECT_EQ(tapeText(*doc), typedTape(u"8/2"));
    // F2 was released in the clear step above, so no button holds it and the shortcut is reported
    // as not taken.
    EXPECT_FALSE(frame.runCustomButtonShortcut(113));

    // The last button is never deleted.
    set.deleteButton(0);
    profile.boxes.clear();
    set.askDeleteButton(0);
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_EQ(profile.boxes[0].text, QStringLiteral("The last button cannot be deleted."));
    EXPECT_EQ(set.buttons().size(), 1);
}

TEST_F(PanesTest, TheButtonDialogStoresANewButtonAndRefusesAnEmptyOne)
{
    // A dialog for a new button at index 2 with empty fields. store refuses it and the button
    // count stays at 2.
    CustomButtonDialog empty(config().customButtonCount());
    EXPECT_FALSE(empty.store());
    EXPECT_EQ(config().customButtonCount(), 2);

    CustomButtonDialog dialog(config().customButtonCount());
    dialog.captionEdit()->setText(QStringLiteral("Net"));
    dialog.textEdit()->setText(QStringLiteral("/1.19"));
    dialog.enterBox()->setChecked(false);
    // Index 3 of the shortcut list is F3, which is stored as 114, as the assertion below shows.
    dialog.shortcutList()->setCurrentIndex(3); // F3
    ASSERT_TRUE(dialog.store());
    EXPECT_EQ(config().customButtonCount(), 3);
    EXPECT_EQ(config().customButtonCaption(2), QStringLiteral("Net"));
    EXPECT_EQ(config().shortcutOfButton(2), 114);
    EXPECT_FALSE(config().customButtonEnter(2));
}

TEST_F(PanesTest, TheVariablesPaneListsInsertsAndRepaintsOnlyOnChange)
{
    CVariableListDockWindow *pane = frame.variables();
    frame.activateDocument(doc);
    QCoreApplication::processEvents();
    // A tape without variables leaves the pane as the user left it: open, with its explanation.
    EXPECT_FALSE(frame.variablesPaneCollapsed());
    // Types character by character, with '\r' as the line end, as keystrokes would arrive. Two
    // definitions on two lines give two tiles.
    for (QChar ch : QStringLiteral("Rate = 19\rBase = 100\r")) {
        doc->core().typeText(std::u16string(1, ch.unicode()), false);
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.variablesPaneCollapsed());
    ASSERT_EQ(pane->list()->entries().size(), 2);
    EXPECT_EQ(pane->list()->entries()[0].name, QStringLiteral("Rate"));
    // The default format shows two decimals, so the value 100 reads "100.00".
    EXPECT_EQ(pane->list()->entries()[1].valueText, QStringLiteral("100.00"));

    // Typing that changes no variable paints nothing (the list itself is painted when asked).
    pane->list()->viewport()->repaint();
    const int paints = pane->list()->paintCount();
    ASSERT_GT(paints, 0);
    for (QChar ch : QStringLiteral("just a comment")) {
        doc->core().typeText(std::u16string(1, ch.unicode()), false);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->list()->paintCount(), paints);

    // A click on a tile types the name; above its definition it is refused.
    doc->core().typeText(u"\r", false);
    doc->core().typeText(u"+", false);
    const int item = pane->list()->itemHeight();
    // Clicks the middle of the second tile: with a tile height of 20 that is y = 20 + 10 = 30.
    // That tile is "Base", which must appear on the caret line.
    QTest::mouseClick(pane->list()->viewport(), Qt::LeftButton, {}, QPoint(20, item + item / 2));
    EXPECT_TRUE(toQString(doc->tape().currentLine()->text()).contains(QStringLiteral("Base")));
    doc->tape().setCaret(0, 0);
    profile.boxes.clear();
    QTest::mouseClick(pane->list()->viewport(), Qt::LeftButton, {}, QPoint(20, item / 2));
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_EQ(profile.boxes[0].text, QStringLiteral("Variables can only be inserted below the definition line."));
}

TEST_F(PanesTest, TheVariablesPaneFollowsEveryChangeOfAVariableAndOfTheFormat)
{
    // After each step the tiles are those the whole tape gives, though the pane makes again only the
    // tiles at and below the first changed line.
    CVariableListDockWindow *pane = frame.variables();
    frame.activateDocument(doc);
    KeyController controller(doc->core());
    // Runs a key script against the document's core through a controller shared by all steps, so
    // state such as the caret carries from one step to the next.
    auto keys = [&](const char16_t *script) {
        std::vector<KeyAction> actions;
        std::string error;
        // ASSERT inside the lambda only returns from the lambda. The step is then abandoned, but
        // the loop still compares the pane with the tape.
        ASSERT_TRUE(parseKeyScript(script, actions, error)) << error;
        for (const KeyAction &action : actions) {
            runKeyAction(action, doc->core(), controller);
        }
    };
    const struct {
        const char *what;
        std::function<void()> step;
    } steps[] = {
        {"definitions typed", [&] { keys(u"A = 1{Enter}B = A + 1{Enter}C = B * 3{Enter}"); }},
        {"a result named at the end", [&] { keys(u"1{Enter}2{Enter}{Up}{End}{Ctrl+5}"); }},
        {"the first definition changed: every value below follows", [&] { keys(u"{Click 0,5}{Backspace}4{Down}"); }},
        {"a line inserted on top moves every definition down", [&] { keys(u"{Click 0,0}{Enter}"); }},
        {"a definition renamed", [&] { keys(u"{Click 2,1}X{Down}"); }},
        {"a comment typed at the end changes nothing", [&] { keys(u"{Ctrl+End}just words"); }},
        {"a result named with the shortcut of a variable above takes it over",
         [&] { keys(u"{Enter}5{Enter}6{Enter}{Up}{End}{Ctrl+5}"); }},
        {"a definition removed", [&] { keys(u"{Click 2,0}{Ctrl+Shift+End}{Delete}"); }},
        {"undone", [&] { keys(u"{Ctrl+Z}"); }},
        {"three decimals", [&] { ASSERT_TRUE(frame.commands().run(32804)); }},
        {"no thousands separator", [&] { ASSERT_TRUE(frame.commands().run(40307)); }},
        {"everything undone", [&] { keys(u"{Ctrl+Z}{Ctrl+Z}{Ctrl+Z}{Ctrl+Z}{Ctrl+Z}{Ctrl+Z}{Ctrl+Z}{Ctrl+Z}"); }},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        step.step();
        QCoreApplication::processEvents();
        // entriesOf recomputes the tiles from the whole tape. The pane, which only rebuilds from
        // the first changed line, must match that result exactly after every step.
        const QVector<VariableEntry> whole = CVariableListDockWindow::entriesOf(*doc);
        EXPECT_EQ(pane->list()->entries(), whole) << tapeText(*doc).toStdString();
        // The list is visible exactly when the tape has at least one variable.
        EXPECT_EQ(pane->list()->isVisible(), !whole.isEmpty());
    }
}

TEST_F(PanesTest, SwitchingBackToADocumentShowsItsVariablesAsTheyAreNow)
{
    // The pane keeps each document's tiles while another is shown; coming back it shows what the tape
    // gives now, whatever happened to it meanwhile, and an unchanged tape's tiles are the kept ones.
    CVariableListDockWindow *pane = frame.variables();
    auto type = [](CTallixDoc *d, const QString &text) {
        for (QChar ch : text) {
            d->core().typeText(std::u16string(1, ch.unicode()), false);
        }
    };
    // A second document with one variable of its own, so switching between the two always changes
    // what the pane shows.
    CTallixDoc *other = documents.newDocument();
    type(doc, QStringLiteral("A = 1\rB = A + 1\r"));
    type(other, QStringLiteral("X = 5\r"));
    const struct {
        const char *what;
        std::function<void()> whileAway;
        bool unchanged;
    } steps[] = {
        {"nothing", [] {}, true},
        {"a definition typed at the end", [&] { type(doc, QStringLiteral("C = B * 3\r")); }, false},
        {"the first definition changed",
         [&] {
             doc->tape().setCaret(0, 5);
             type(doc, QStringLiteral("0"));
         },
         false},
        {"three decimals", [&] { ASSERT_TRUE(frame.commands().run(32804)); }, false},
        {"nothing again", [] {}, true},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        frame.activateDocument(doc);
        QCoreApplication::processEvents();
        // Confirms the pane follows the activated document before its current tiles are recorded.
        ASSERT_EQ(pane->document(), doc);
        // QVector shares its data when copied, so `left` points at the very storage the pane holds
        // now. An equal constData pointer later means the pane did not rebuild its tiles.
        const QVector<VariableEntry> left = pane->list()->entries();
        frame.activateDocument(other);
        QCoreApplication::processEvents();
        // While the other document is active, the pane shows that document's tiles.
        EXPECT_EQ(pane->list()->entries(), CVariableListDockWindow::entriesOf(*other));
        step.whileAway();
        QCoreApplication::processEvents();
        frame.activateDocument(doc);
        QCoreApplication::processEvents();
        EXPECT_EQ(pane->list()->entries(), CVariableListDockWindow::entriesOf(*doc)) << tapeText(*doc).toStdString();
        // Nothing made again: the very tiles shown before.
        EXPECT_EQ(pane->list()->entries().constData() == left.constData(), step.unchanged);
    }

    // A closed document's tiles are never shown for a new one, even one at the same address.
    frame.activateDocument(other);
    QCoreApplication::processEvents();
    // Clears the modified flag so closeDocument closes without asking to save.
    doc->setModifiedFlag(false);
    ASSERT_TRUE(documents.closeDocument(doc));
    // The new document may be allocated at the freed document's address. An empty list shows that
    // the kept tiles are not looked up by address alone.
    doc = documents.newDocument();
    frame.activateDocument(doc);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pane->list()->entries().isEmpty());
}

TEST_F(PanesTest, EditedButtonsTakeTheirShortcutAlongAndSurviveARestart)
{
    // A third button with F3, then the first one edited: renamed, and given F3 too.
    CustomButtonDialog add(config().customButtonCount());
    add.captionEdit()->setText(QStringLiteral("Net"));
    add.textEdit()->setText(QStringLiteral("/1.19"));
    add.enterBox()->setChecked(false);
    add.shortcutList()->setCurrentIndex(3); // F3
    ASSERT_TRUE(add.store());
    // The dialog for button 0 loads that button's stored values, so its caption field starts with
    // "+TAX".
    CustomButtonDialog edit(0);
    EXPECT_EQ(edit.captionEdit()->text(), QStringLiteral("+TAX"));
    edit.captionEdit()->setText(QStringLiteral("+VAT"));
    // Giving button 0 F3, which button 2 holds, moves the shortcut. Button 2 ends with no
    // shortcut, stored as 0.
    edit.shortcutList()->setCurrentIndex(3);
    ASSERT_TRUE(edit.store());
    EXPECT_EQ(config().shortcutOfButton(0), 114);
    EXPECT_EQ(config().shortcutOfButton(2), 0); // a shortcut belongs to one button only

    // The next start reads the same buttons, and a pane built from them shows them.
    CConfig next;
    // A second configuration loaded from the same profile folder, as a restart would load it. Each
    // value must read back as the running configuration holds it.
    next.load(false, false, profile.folder->path());
    ASSERT_EQ(next.customButtonCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(next.customButtonCaption(i), config().customButtonCaption(i));
        EXPECT_EQ(next.customButtonStoredText(i), config().customButtonStoredText(i));
        EXPECT_EQ(next.customButtonEnter(i), config().customButtonEnter(i));
        EXPECT_EQ(next.shortcutOfButton(i), config().shortcutOfButton(i));
    }
    EXPECT_EQ(next.customButtonCaption(0), QStringLiteral("+VAT"));
    EXPECT_EQ(next.customButtonStoredText(2), QStringLiteral("/1.19"));
    // The pad built next reads its buttons from the configuration set here, so it is built from
    // the reloaded one.
    setConfig(&next);
    {
        // The inner block destroys this pad before the profile's configuration is restored and
        // before `next` goes out of scope.
        CNumPad restarted(&frame, true);
        QStringList captions;
        for (CCustomButton *button : restarted.customButtons()->buttons()) {
            captions.append(button->text());
        }
        EXPECT_EQ(captions, (QStringList{QStringLiteral("+VAT"), QStringLiteral("-TAX"), QStringLiteral("Net")}));
    }
    // Restores the profile's configuration before `next`, a local, is destroyed, so nothing is
    // left pointing at it.
    setConfig(profile.config.get());
}

TEST_F(PanesTest, ThePencilGoesToTheDefinitionAndAChangedValueRepaints)
{
    frame.activateDocument(doc);
    for (QChar ch : QStringLiteral("Rate = 19\rBase = 100\r+ Base\r")) {
        doc->core().typeText(std::u16string(1, ch.unicode()), false);
    }
    QCoreApplication::processEvents();
    CVariableListBox *list = frame.variables()->list();
    ASSERT_TRUE(list->isVisible());
    // The pane that came back with the first variable lies in the window, in front of its neighbour.
    ASSERT_FALSE(list->viewport()->visibleRegion().isEmpty());
    ASSERT_EQ(list->entries().size(), 2);
    const int h = list->itemHeight();
    // Half the pencil area's width in from the viewport's right edge is the centre of the pencil
    // column. With a 180-pixel viewport and a 24-pixel area, x = 168.
    const int pencil = list->viewport()->width() - list->pencilAreaWidth() / 2;
    const struct {
        int row;
        TapePosition caret; // behind the definition's expression
    } cases[] = {{1, {1, 10}}, {0, {0, 9}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(pencil, c.row * h + h / 2));
        EXPECT_EQ(doc->tape().caret(), c.caret);
    }
    // Nothing typed by the pencil.
    EXPECT_EQ(toQString(doc->tape().lineAt(0)->text()), QStringLiteral("Rate = 19"));

    // A new value repaints the list; a space behind it changes no value and paints nothing.
    int paints = list->paintCount();
    // A forced repaint must raise the count by exactly one, which shows paintCount counts paints
    // of this viewport.
    list->viewport()->repaint();
    ASSERT_EQ(list->paintCount(), paints + 1);
    paints = list->paintCount();
    // The caret is still after "Rate = 19" from the last pencil click, so this makes Rate 195,
    // shown as "195.00", and the list must repaint.
    doc->core().typeText(u"5", false);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->entries()[0].valueText, QStringLiteral("195.00"));
    EXPECT_GT(list->paintCount(), paints);
    paints = list->paintCount();
    // A trailing space leaves every value as it was, so no paint may follow.
    doc->core().typeText(u" ", false);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->paintCount(), paints);
}

TEST_F(PanesTest, AnEmptyScratchpadShowsTheTutorialLink)
{
    frame.activateDocument(documents.scratchpad());
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.variablesPaneCollapsed());
    // A separate pane, so it can be sized and shown as its own window without the frame's dock
    // layout deciding its size.
    CVariableListDockWindow standalone(&frame);
    CVariableListDockWindow *pane = &standalone;
    pane->resize(200, 300);
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    // The empty scratchpad has no variables, so the pane hides its list and offers the tutorial
    // link instead.
    pane->onDocumentActivated(documents.scratchpad());
    EXPECT_FALSE(pane->list()->isVisible());
    // Painted before the link's rectangle is read; the assertion below requires a non-empty place
    // for the click to hit.
    pane->repaint();
    ASSERT_FALSE(pane->linkRect().isEmpty());
    QTest::mouseClick(pane, Qt::LeftButton, {}, pane->linkRect().center());
    ASSERT_NE(documents.tutorial(), nullptr);
    EXPECT_EQ(frame.activeDocument(), documents.tutorial());
}

TEST_F(PanesTest, APaneOutOfSightFollowsTheDocumentsBetweenListAndTutorialLink)
{
    // Collapsed at the window's edge the pane is hidden; brought out, it shows what the document
    // that is active now has: its variables, or the tutorial link when it has none.
    CTallixDoc *withVariables = documents.newDocument();
    for (char16_t c : std::u16string_view(u"A = 1\r")) {
        withVariables->core().typeText(std::u16string(1, c), false);
    }
    CVariableListDockWindow pane(&frame);
    pane.resize(200, 300);
    const struct {
        CTallixDoc *whileHidden;
        CTallixDoc *shown;
        bool listed;
    } cases[] = {{withVariables, doc, false}, {doc, withVariables, true}, {withVariables, withVariables, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "shown: " << (c.listed ? "with" : "without") << " variables");
        pane.hide();
        pane.onDocumentActivated(c.whileHidden);
        pane.onDocumentActivated(c.shown);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
        pane.repaint();
        EXPECT_EQ(pane.list()->isVisible(), c.listed);
        EXPECT_EQ(pane.linkRect().isEmpty(), c.listed);
    }
}

TEST_F(PanesTest, TheDocumentListShowsTheFolderAndReactsToARescan)
{
    CDocumentListBox *list = frame.documentList();
    const QString folder = config().documentsFolderPath();
    test::writeFile(folder + QStringLiteral("/b.tlx"), "1\n");
    test::writeFile(folder + QStringLiteral("/a.tlx"), "2\n");
    test::writeFile(folder + QStringLiteral("/notes.txt"), "3\n");
    QSignalSpy refreshed(list, &CDocumentListBox::refreshed);
    // The rescan reports its end through the refreshed signal. Only the .tlx files are listed,
    // sorted by name, so "a.tlx" comes first even though "b.tlx" was written first.
    list->rescan();
    ASSERT_TRUE(refreshed.wait(5000));
    ASSERT_EQ(list->localEntries().size(), 2);
    EXPECT_EQ(list->localEntries()[0].fileName, QStringLiteral("a.tlx"));

    test::writeFile(folder + QStringLiteral("/c.tlx"), "4\n");
    // With group 0 collapsed, only the two group headers remain as items.
    list->setCollapsed(0, true);
    EXPECT_EQ(list->count(), 2); // two headers
    // Expanding the group starts a new scan, as the wait for refreshed shows, and the scan picks
    // up the file written in the meantime.
    list->setCollapsed(0, false);
    ASSERT_TRUE(refreshed.wait(5000));
    EXPECT_EQ(list->localEntries().size(), 3);

    // A document from elsewhere is listed under EXTERNAL; a click on an entry opens or activates it.
    const QString elsewhere = profile.path(QStringLiteral("elsewhere.tlx"));
    test::writeFile(elsewhere, "5\n");
    // A file outside the documents folder. Once it is the active document, the list shows it as
    // the single external entry.
    CTallixDoc *outside = documents.openDocumentFile(elsewhere);
    list->setActiveDocument(outside);
    ASSERT_EQ(list->externalEntries().size(), 1);
    frame.activateDocument(doc);
    // The external entry is the list's last item. Clicking it while another document is active
    // makes the opened document active again.
    QListWidgetItem *last = list->item(list->count() - 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(last).center());
    EXPECT_EQ(frame.activeDocument(), outside);

    // A folder that is gone lists nothing.
    EXPECT_TRUE(CDocumentListBox::scanFolder(profile.path(QStringLiteral("missing"))).isEmpty());
}

} // namespace
} // namespace tallix

namespace tallix {
namespace {

TEST_F(PanesTest, AScreenReaderReadsTheTapeAndItsCaretLine)
{
    frame.activateDocument(doc);
    for (QChar ch : QStringLiteral("12+30\r")) {
        doc->core().typeText(std::u16string(1, ch.unicode()), false);
    }
    doc->tape().setCaret(1, 3);
    // afterChange is called after moving the caret directly, so the accessible description and
    // text reflect the new caret line.
    doc->core().afterChange();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(frame.activeView());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), doc->title());
    EXPECT_TRUE(accessible->text(QAccessible::Description).contains(QStringLiteral("42.00")))
        << accessible->text(QAccessible::Description).toStdString();
    QAccessibleTextInterface *text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    int start = 0;
    int end = 0;
    // Asks for the line around the cursor offset. start and end are its bounds in the whole text,
    // so the cursor must lie 3 characters past start.
    const QString caretLine = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(caretLine, toQString(doc->tape().lineAt(1)->text()));
    EXPECT_EQ(text->text(start, end), caretLine);
    EXPECT_EQ(text->cursorPosition(), start + 3);
    // The interface's text is the whole tape joined by single newlines, the same length tapeText
    // gives.
    EXPECT_EQ(text->characterCount(), tapeText(*doc).size());
    // Moving the caret through the interface moves the tape's.
    text->setCursorPosition(0);
    EXPECT_EQ(doc->tape().caret(), (TapePosition{0, 0}));
    // An error on the caret line is read out with it.
    doc->core().allClear();
    for (QChar ch : QStringLiteral("5/0\r")) {
        doc->core().typeText(std::u16string(1, ch.unicode()), false);
    }
    // The caret moves to the line after "5/0". The description read for it must name the division
    // by zero.
    doc->tape().setCaret(1, 0);
    EXPECT_TRUE(accessible->text(QAccessible::Description).contains(QStringLiteral("Division by zero")))
        << accessible->text(QAccessible::Description).toStdString();
}

TEST_F(PanesTest, PaneButtonsAreReachedAndPressedWithTheKeyboard)
{
    frame.activateDocument(doc);
    CNumPadButton *seven = frame.keypad()->keyWithCaption(QStringLiteral("7"));
    // Focus arrives as by Tab, so Space and Return go to the button itself and press it.
    seven->setFocus(Qt::TabFocusReason);
    QTest::keyClick(seven, Qt::Key_Space);
    EXPECT_EQ(tapeText(*doc), typedTape(u"7"));
    QTest::keyClick(seven, Qt::Key_Return);
    EXPECT_EQ(tapeText(*doc), typedTape(u"77"));
    // The drop-down of a custom button opens from the keyboard too.
    CCustomButton *tax = frame.keypad()->customButtons()->buttons()[0];
    // Counts how often the button reports that its drop-down was opened.
    QSignalSpy menu(tax, &ColoredButton::dropDownClicked);
    // The menu runs a loop of its own while it is open; it is closed from there once it shows.
    QString shown;
    // keyClick does not return while the menu's own event loop runs. A zero-interval single-shot
    // timer fires inside that loop, records the class of the popup and closes it, which lets
    // keyClick return.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            shown = QString::fromLatin1(popup->metaObject()->className());
            popup->close();
        }
    });
    closer.start(0);
    // Shift+F10 is the keyboard's context-menu key combination. It must open the drop-down once
    // and show a QMenu.
    QTest::keyClick(tax, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(menu.count(), 1);
    EXPECT_EQ(shown, QStringLiteral("QMenu"));
}

} // namespace
} // namespace tallix
