// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/invariants.h"
#include "document/keycontroller.h"
#include "document/keyscript.h"
#include "document/tapedocument.h"
#include "support/tapetestutil.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallix {
namespace {

using test::narrow;

class RecordingObserver : public DocumentObserver
{
public:
    void beep() override { ++beeps; }
    void showError(std::u16string_view message) override { errors.emplace_back(message); }
    void showInformation(std::u16string_view message) override { information.emplace_back(message); }
    void grandTotalChanged(std::u16string_view text) override { total = std::u16string(text); }
    int beeps = 0;
    std::vector<std::u16string> errors;
    std::vector<std::u16string> information;
    std::u16string total;
};

class FailingClipboard final : public Clipboard
{
public:
    bool setText(std::u16string_view) override { return false; }
    std::optional<std::u16string> text() override { return std::nullopt; }
};

DocumentSettings commaSettings()
{
    DocumentSettings s;
    s.decimalSeparator = u',';
    s.thousandsSeparator = u'.';
    return s;
}

class Editing : public ::testing::Test
{
protected:
    Editing() : m_document(commaSettings(), &m_clipboard, &m_observer), m_keys(m_document) {}

    void type(std::u16string_view script)
    {
        std::vector<KeyAction> actions;
        std::string error;
        ASSERT_TRUE(parseKeyScript(script, actions, error)) << error;
        for (const KeyAction &action : actions) {
            runKeyAction(action, m_document, m_keys);
        }
    }
    std::vector<std::u16string> lines() const
    {
        std::vector<std::u16string> out;
        for (std::int32_t i = 0; i < m_document.tape().lineCount(); ++i) {
            out.emplace_back(m_document.tape().lineAt(i)->text());
        }
        return out;
    }
    TapeCalculator &tape() { return m_document.tape(); }

    MemoryClipboard m_clipboard;
    RecordingObserver m_observer;
    TapeDocument m_document;
    KeyController m_keys;
};

TEST_F(Editing, UndoRestoresTextAndTheUnmodifiedState)
{
    EXPECT_FALSE(m_document.isModified());
    type(u"abc");
    EXPECT_TRUE(m_document.isModified());
    type(u"{Ctrl+Z}{Ctrl+Z}");
    EXPECT_EQ(lines(), std::vector<std::u16string>{u"a"});
    EXPECT_TRUE(m_document.isModified());
    type(u"{Ctrl+Z}");
    EXPECT_TRUE(tape().isEmpty());
    EXPECT_FALSE(m_document.canUndo());
    EXPECT_FALSE(m_document.isModified());
    type(u"{Ctrl+Shift+Z}");
    EXPECT_EQ(lines(), std::vector<std::u16string>{u"a"});
    EXPECT_TRUE(m_document.isModified());
    // A new change after undo forgets what could have been redone.
    type(u"{Ctrl+Z}x");
    EXPECT_FALSE(m_document.canRedo());
}

TEST_F(Editing, UndoRestoresTheSelection)
{
    tape().setCalculating(false);
    type(u"hello{Shift+Left}{Shift+Left}");
    ASSERT_TRUE(tape().hasSelection());
    type(u"x");
    EXPECT_EQ(lines(), std::vector<std::u16string>{u"helx"});
    type(u"{Ctrl+Z}");
    EXPECT_EQ(lines(), std::vector<std::u16string>{u"hello"});
    ASSERT_TRUE(tape().hasSelection());
    EXPECT_EQ(tape().selectedText(u"\n"), u"lo");
}

TEST_F(Editing, UndoStoreIsBoundedByItsMemoryEstimate)
{
    UndoStack &undo = tape().undoStack();
    // About 1.6 million characters: each state is estimated at about 3200 units.
    const std::u16string big(1600000, u'x');
    tape().setCalculating(false);
    tape().setText(big);
    for (int i = 0; i < 15; ++i) {
        m_document.beforeChange();
        m_document.afterChange();
    }
    EXPECT_GE(undo.undoCount(), 9u);
    EXPECT_LE(undo.undoCount(), 11u);
    EXPECT_LE(undo.memoryEstimate(), undo.limit() + 3300);
    // Even a single state beyond the limit is kept.
    undo.setLimit(10);
    m_document.beforeChange();
    EXPECT_EQ(undo.undoCount(), 1u);
}

TEST_F(Editing, ProtectedPositionsBeepInCalculatorMode)
{
    type(u"1{Enter}2{Enter}{Up}{Home}");
    const auto before = lines();
    type(u"5");
    EXPECT_EQ(m_observer.beeps, 1);
    EXPECT_EQ(lines(), before);
    EXPECT_FALSE(m_document.canRedo());
}

TEST_F(Editing, KeypadOperatorsAndFlags)
{
    // The keypad's '+' is an operator key: behind a number it opens the next entry.
    type(u"5{KP+}");
    EXPECT_EQ(lines()[1], u" + ");
    // Ctrl+Shift with a keypad operator inserts the character itself, and the character message that
    // follows is dropped, except '^'.
    tape().setCalculating(false);
    tape().setText(u"abc");
    tape().setCaret(0, 3);
    type(u"{Ctrl+Shift+KP*}");
    EXPECT_EQ(lines()[0], u"abc*");
    KeyEvent multiply;
    multiply.key = Key::KeypadMultiply;
    multiply.ctrl = multiply.shift = true;
    m_keys.keyDown(multiply);
    m_keys.character(u'*');
    EXPECT_EQ(lines()[0], u"abc**");
    m_keys.keyDown(multiply);
    m_keys.character(u'^');
    EXPECT_EQ(lines()[0], u"abc***^");
}

TEST_F(Editing, KeypadDecimalTypesTheDocumentsSeparator)
{
    type(u"12{KP.}5");
    EXPECT_EQ(lines()[0], u"12,5");
}

TEST_F(Editing, LeavingALineFormatsIt)
{
    tape().setText(u"+ 1\n+ 2\n---------------\n+ 0");
    tape().setCaret(1, 100);
    type(u"{Enter}");
    // A new entry typed unformatted inside the calculation ...
    tape().setCaret(1, 100);
    m_document.onCaretLineChanged();
    type(u"{Home}{End}");
    EXPECT_EQ(tape().lineAt(3)->text(), u" +          3,00");
}

TEST_F(Editing, ShiftArrowsSelectFromTheCaret)
{
    tape().setCalculating(false);
    type(u"abcdef{Left}{Shift+Left}{Shift+Left}");
    EXPECT_EQ(tape().selectedText(u"\n"), u"de");
    type(u"{Shift+Right}"); // the anchor stays where the selection began
    EXPECT_EQ(tape().selectedText(u"\n"), u"e");
    type(u"{Right}");
    EXPECT_FALSE(tape().hasSelection());
}

TEST_F(Editing, ClickAndDoubleClick)
{
    tape().setText(u" +          5,00 apples");
    type(u"{Click 0,5}");
    EXPECT_EQ(tape().caret(), (TapePosition{0, 2})); // snapped out of the padding
    type(u"{DoubleClick 0,19}");
    EXPECT_EQ(tape().selectedText(u"\n"), u"apples");
    type(u"{Click 0,1}");
    EXPECT_FALSE(tape().hasSelection());
}

TEST_F(Editing, FindWrapsAround)
{
    tape().setCalculating(false);
    tape().setText(u"Apple\nbanana\nAPPLE pie");
    tape().setCaret(0, 0);
    EXPECT_TRUE(m_keys.findNext(u"apple"));
    EXPECT_EQ(tape().caret(), (TapePosition{2, 0}));
    EXPECT_EQ(tape().selectedText(u"\n"), u"APPLE");
    // The only other match is behind: pass two finds it from line 0.
    EXPECT_TRUE(m_keys.findNext(u"apple"));
    EXPECT_EQ(tape().caret(), (TapePosition{0, 0}));
    EXPECT_TRUE(m_keys.findPrevious(u"apple"));
    EXPECT_EQ(tape().caret(), (TapePosition{2, 0}));
    EXPECT_FALSE(m_keys.findNext(u"cherry"));
    // The only match at the caret is found again only from line 0.
    tape().setText(u"x kiwi");
    tape().setCaret(0, 2);
    EXPECT_TRUE(m_keys.findNext(u"kiwi"));
    EXPECT_EQ(tape().caret(), (TapePosition{0, 2}));
}

TEST_F(Editing, ClipboardFailuresAreReported)
{
    FailingClipboard failing;
    m_document.setClipboard(&failing);
    tape().setText(u"+ 1\n+ 2\n---------------\n+ 0");
    tape().setCaret(3, 0);
    m_document.copyResultAtCaret();
    m_document.pasteClipboard();
    ASSERT_EQ(m_observer.information.size(), 2u);
    EXPECT_EQ(m_observer.information[0], DocumentText::CopyFailed);
    EXPECT_EQ(m_observer.information[1], DocumentText::PasteFailed);
}

TEST_F(Editing, PastingBeyondWhatAFileHoldsIsRefused)
{
    tape().setText(u"+ 1\n+ 2");
    tape().setCaret(1, 3);
    const std::vector<std::u16string> before = lines();
    const std::u16string tooManyLines(TapeFile::MaxLines, u'\n');
    m_clipboard.setText(tooManyLines);
    m_document.pasteClipboard();
    m_document.dropText(tooManyLines, false, false);
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(m_observer.errors, std::vector<std::u16string>(2, std::u16string(DocumentText::TooLargeToInsert)));
    EXPECT_FALSE(m_document.canUndo());
    m_clipboard.setText(u"5");
    m_document.pasteClipboard();
    EXPECT_EQ(lines().back(), u"+ 25");
}

TEST_F(Editing, CopyingValues)
{
    tape().setText(u"+ 1234\n+ 1\n---------------\n+ 0\nx = 2,5 * 1000");
    tape().setCaret(3, 0);
    m_document.copyResultAtCaret();
    EXPECT_EQ(m_clipboard.text(), u"1.235,00");
    m_document.copyResultAtCaret(true);
    EXPECT_EQ(m_clipboard.text(), u"1235,00");
    m_document.copyLineValue(4);
    EXPECT_EQ(m_clipboard.text(), u"2.500,00");
    m_document.copyGrandTotal(true);
    EXPECT_EQ(m_clipboard.text(), u"1235,00");
    m_document.copyLineValue(0); // neither a result nor a definition
    EXPECT_EQ(m_clipboard.text(), u"1235,00");
}

TEST_F(Editing, LineValueTextIsWhatCopyingALineTakes)
{
    tape().setText(u"+ 1\n- 1234\n---------------\n- 1233\nx = 2,5 * 1000\nText\n+ 7");
    ASSERT_EQ(tape().lineAt(3)->operatorChar(), u'-');
    EXPECT_EQ(m_document.lineValueText(3), u"-1.233,00");
    EXPECT_EQ(m_document.lineValueText(4), u"2.500,00");
    for (std::int32_t line : {0, 2, 5, 6, 7, -1}) {
        EXPECT_EQ(m_document.lineValueText(line), u"") << line;
    }
    m_document.copyLineValue(3, true);
    EXPECT_EQ(m_clipboard.text(), u"-1233,00");
}

// Only lines with a value have something to copy: a word right under a divider has none, so it gets
// no copy icon either.
TEST_F(Editing, OnlyDefinitionsAndResultNumbersOfferAValue)
{
    tape().setText(u"+ 1\n+ 2\n---------------\nText\n\n+ 4\n+ 5\n---------------\n+ 9,00\nx = 3\n"
                   u"+ 1\n---------------\n+ 0 = Sum");
    const struct {
        std::int32_t line;
        bool offers;
    } cases[] = {{0, false}, {2, false}, {3, false}, {4, false}, {8, true}, {9, true}, {12, true}, {99, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(m_document.offersLineValue(c.line), c.offers) << c.line;
        EXPECT_EQ(!m_document.lineValueText(c.line).empty(), c.offers) << c.line;
    }
}

// Lines copied or cut go to the clipboard joined by a line feed, as dragged lines do and as the other
// programs of the desktop expect.
TEST_F(Editing, CopiedLinesAreJoinedByALineFeed)
{
    tape().setCalculating(false);
    tape().setText(u"one\ntwo\nthree");
    tape().setSelection({0, 1}, {2, 2});
    m_document.copySelectionOrResult();
    EXPECT_EQ(m_clipboard.text(), u"ne\ntwo\nth");
    m_document.cutSelection();
    EXPECT_EQ(m_clipboard.text(), u"ne\ntwo\nth");
    EXPECT_EQ(lines(), std::vector<std::u16string>{u"oree"});
}

// Dropped text lands only where typed text could: not in a sum block, not on a defined name. A refused
// drop changes nothing and leaves nothing to undo.
TEST_F(Editing, DropsWhereTextMayNotStandAreRefused)
{
    tape().setText(u"Note\n+ 1\n+ 2\n---------------\n+ 3,00\nPrice = 4");
    const std::vector<std::u16string> before = lines();
    const struct {
        TapePosition at;
        bool accepted;
    } cases[] = {{{3, 3}, false}, {{4, 1}, false}, {{5, 2}, false}, {{0, 4}, true}, {{9, 0}, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(m_document.acceptsDropAt(c.at), c.accepted) << c.at.line << "," << c.at.offset;
    }
    tape().setCaret(3, 3);
    EXPECT_FALSE(m_document.dropText(u"7", false, false));
    EXPECT_EQ(lines(), before);
    EXPECT_FALSE(m_document.canUndo());
    tape().setCaret(0, 4);
    EXPECT_TRUE(m_document.dropText(u"7", false, false));
    EXPECT_EQ(lines()[0], u"Note7");
}

// The status bar asks for the result at the caret after every key. Asking must not leave marks that
// the same text read afresh (the command-line tool, the file opened again) does not have.
TEST_F(Editing, AskingForTheResultLeavesTheTapeAsItsTextGives)
{
    const struct {
        std::u16string_view keys;
        bool anyError; // whether reading the text afresh finds an error anywhere
    } cases[] = {{u"*2", false}, {u"+19%", false}, {u"100{Enter}+19%{Enter}*2", true}};
    for (const auto &c : cases) {
        type(u"{Ctrl+Shift+Backspace}");
        type(c.keys);
        (void)tape().resultTextAtCaret();
        tape().setSelection({0, 0}, {tape().lineCount() - 1, 10});
        (void)tape().selectionResult();
        tape().clearSelection();
        EXPECT_EQ(compareWithReparse(tape()), "") << narrow(c.keys);
        if (!c.anyError) {
            for (std::int32_t k = 0; k < tape().lineCount(); ++k) {
                EXPECT_EQ(tape().lineAt(k)->error(), LineError::None) << narrow(c.keys) << " line " << k;
            }
        }
    }
}

TEST_F(Editing, VariablesCanOnlyBeInsertedBelowTheirDefinition)
{
    tape().setText(u"\nPrice = 2");
    tape().findVariable(u"Price")->shortcutSlot = 1;
    tape().setCaret(0, 0);
    type(u"{Ctrl+1}");
    ASSERT_EQ(m_observer.errors.size(), 1u);
    EXPECT_EQ(m_observer.errors[0], DocumentText::VariableBelowDefinition);
    tape().setCaret(2, 0, true);
    type(u"{Ctrl+1}");
    EXPECT_EQ(tape().lineAt(2)->text(), u"Price");
    EXPECT_EQ(tape().lineAt(2)->type(), LineType::NumberLine);
}

TEST_F(Editing, MemoryClearIsForEveryDocument)
{
    type(u"5{Ctrl++}");
    EXPECT_EQ(memoryValue().toScientificString(), "5.00");
    TapeDocument other(commaSettings(), &m_clipboard);
    other.memoryClear();
    EXPECT_TRUE(memoryValue().isZero());
}

TEST_F(Editing, AllClearIsOneUndoableStep)
{
    type(u"1{Enter}2{Enter}{Ctrl+Shift+Backspace}");
    EXPECT_TRUE(tape().isEmpty());
    type(u"{Ctrl+Z}");
    EXPECT_EQ(tape().lineCount(), 5);
}

TEST_F(Editing, ModesAndStylesCommands)
{
    type(u"{F5}");
    EXPECT_EQ(tape().settings().textMode, TextMode::TextEditor);
    type(u"{F5}");
    EXPECT_EQ(tape().settings().textMode, TextMode::Calculator);
    m_keys.command(ViewCommand::FixedDecimalsStyle);
    EXPECT_EQ(tape().settings().inputStyle, InputStyle::FixedDecimals);
}

TEST_F(Editing, UndoThenRedoGivesBackTheSameText)
{
    // Pasted definitions of the same name, edited around: reparsing such a tape would rename them,
    // but undo and redo give back the text exactly.
    m_clipboard.setText(u"x = 5\n+ x\n+ 1");
    tape().setInputStyle(InputStyle::FixedDecimals, true);
    tape().setDecimals(3);
    type(u"{Ctrl+A}{Ctrl+X}{Ctrl+V}{Click 3,8}{PageUp}{Ctrl+V}{Click 3,8}{Ctrl+V}{Ctrl+V}{Ctrl+A}{Ctrl+X}"
         u"{Ctrl+V}{Click 3,8}{Home}{Ctrl+V}{Ctrl+Shift+Enter}/P7{Click 0,3}{Backspace}{Ctrl+1}5");
    const std::u16string before = tape().text(u"\n");
    m_document.undo();
    EXPECT_EQ(checkInvariants(tape()), "");
    m_document.redo();
    EXPECT_EQ(tape().text(u"\n"), before);
    EXPECT_EQ(checkInvariants(tape()), "");
}

// Undo and redo restore only the lines that differ and recalculate what depends on them; after every
// step the tape must be exactly what its whole text, restored afresh, gives.
struct UndoCase {
    const char16_t *tape;
    const char16_t *keys;
};

const UndoCase UndoCases[] = {
    // A digit near the start of subtotals that chain through the tape.
    {u"+ 1\n+ 2\n+ 3\n---\n+ 6\n+ 4\n+ 5\n---\n+ 15\n+ 1\n---\n+ 16\n* 2\n+ 1\n---\n+ 33",
     u"{Click 1,3}7{Click 5,3}9{Click 12,3}5"},
    // Enter completes a calculation (lines come), Backspace joins lines (lines go).
    {u"+ 1\n+ 2\n\n+ 3\n+ 4", u"{Click 1,3}{Enter}{Click 0,3}{Backspace}{Backspace}{End}{Enter}"},
    // A block whose start gets a stronger operator, a percent line, a division by zero.
    {u"+ 10\n+ 20\n---\n+ 30\n+ 5\n\n+ 100\n+ 3\n---\n+ 103",
     u"{Click 3,0}*{Click 4,3}%{Click 7,0}/{Click 7,3}{Backspace}0{Click 7,3}{Backspace}"},
    // A divider removed and typed again, text between calculations.
    {u"+ 1\n+ 2\n---\n+ 3\n+ 4\n---\n+ 7\nnotes\n+ 8\n+ 9",
     u"{Click 2,0}{Delete}{Click 7,5} more{Click 9,3}{Enter}{Click 5,0}{Delete}"},
    // Two-line calculations right below a result, which a whole restore leaves as they stand.
    {u"+ 1\n+ 2\n---\n+ 3\n/ 0\n---\n+ 0\n+ 1\n+ 1\n---\n+ 2", u"{Click 4,2}{Backspace}2{Click 7,3}0{Click 8,0}*"},
    // Definitions and references, and everything cut and pasted back.
    {u"Rate = 19\n+ 100\n* Rate%\n---\n+ 19 = Tax\n+ Tax\n+ 1",
     u"{Click 0,8}5{Click 6,3}2{Ctrl+A}{Ctrl+X}{Ctrl+V}{Click 5,2}{Backspace}"},
    // A value that passes through a definition built on another, a named result and the lines below.
    {u"A = 2\nB = A * 3\n+ B\n+ A\n---\n+ 8 = Total\n+ Total\n+ 1\n---\n+ 9\nC = Total + B",
     u"{Click 0,4}5{Click 1,8}{Backspace}4{Click 5,3}1{Click 2,3}{Backspace}A"},
    // Names typed, renamed, removed and defined twice; a reference above its definition.
    {u"+ Later\n+ 1\nPrice = 10\n+ Price\n+ 1\n---\n+ 11\nLater = 3",
     u"{Click 2,5}s{Click 2,0}{Delete}{Click 7,0}{Delete}{Delete}{Enter}Price = 4{Enter}{Click 2,0}{Backspace}"},
    // Definitions right below the change, inside the calculations worked out around it.
    {u"A = 1\n+ A\nB = A * 2\n+ B\n---\n+ 4\nC = B + 1\n+ C", u"{Click 0,4}5{Click 0,5}{Backspace}{Click 2,8}3"},
    // A name defined again below its first definition, which steps aside.
    {u"X = 1\n+ X\n+ 1", u"{Click 2,3}{End}{Enter}X = 2{Enter}+ X{Enter}{Click 0,4}{Backspace}7"},
    // A definition whose line above becomes a divider, and a named result that loses its divider.
    {u"+ 1\n+ 2\n---\n+ 3 = Sum\n+ Sum\n+ 4\nK = Sum * 2\n+ K",
     u"{Click 2,1}{Delete}{Click 2,0}-{Click 6,6}{Backspace}9"},
    // A named result below a failed calculation, which a line of text cuts off from it: the error the
    // calculation gave it goes with the calculation.
    {u"+ 12\n- 255,5\n/ 0\n^ 6\n+ 666\n---------------\n+ 0 = Tax", u"{Click 4,0}a{Enter}{Click 0,3}4"},
};

TEST_F(Editing, EveryUndoAndRedoGivesWhatTheWholeTextGives)
{
    // Typing may leave a line otherwise than reading its text would (a percent line's value, say); a
    // restore leaves the lines it does not touch as they are, so the comparison holds whenever the
    // tape before the step was what its text gives.
    for (const UndoCase &c : UndoCases) {
        SCOPED_TRACE(narrow(c.tape));
        tape().undoStack().clearAll();
        tape().setText(c.tape);
        type(c.keys);
        std::vector<std::u16string> texts{tape().text(u"\n")};
        int compared = 0;
        auto step = [&](bool undo) {
            const bool asRead = compareWithReparse(tape()).empty();
            undo ? m_document.undo() : m_document.redo();
            ASSERT_EQ(checkInvariants(tape()), "");
            if (asRead) {
                ++compared;
                ASSERT_EQ(compareWithReparse(tape()), "") << (undo ? "after undo " : "after redo ") << texts.size();
            }
        };
        while (m_document.canUndo()) {
            step(true);
            texts.push_back(tape().text(u"\n"));
        }
        texts.pop_back();
        while (m_document.canRedo()) {
            step(false);
            EXPECT_EQ(narrow(tape().text(u"\n")), narrow(texts.back()));
            texts.pop_back();
        }
        EXPECT_GT(compared, 2);
    }
}

TEST_F(Editing, UndoToAnEmptyTextEditorTapeIsWhatItsTextGives)
{
    tape().setTextMode(TextMode::TextEditor);
    type(u"a");
    m_document.undo();
    EXPECT_EQ(tape().text(u"\n"), u"");
    EXPECT_EQ(compareWithReparse(tape()), "");
}

// Keys that once left a result line with an error that reading its text does not give, after undo
// or redo: every step back and forth gives what the whole text gives.
TEST(UndoRedo, ResultErrorsAreWhatTheTextGives)
{
    const struct {
        TextMode mode;
        char16_t decimalSeparator;
        std::u16string_view keys;
    } cases[] = {
        // A named result cut off from its failed calculation by a line typed above its divider keeps
        // no error of that calculation.
        {TextMode::DesktopCalculator, u'.', u"2+-{KP-}6{Enter}{Ctrl+7}{Click 3,8}){Enter}"},
        {TextMode::DesktopCalculator, u'.',
         u"12+0255.50-6666666666{Click 3,8}66666/6666666666666666666666666666666666?6666666{KP-}666{Enter}"
         u"{Ctrl+7}33*2{Click 3,8}{Click 3,8}?^17{KP-}){Enter}"},
        // A failed lone entry on the first line above a divider: reading the text evaluates the first
        // line's calculation, so its result keeps the error when lines are joined above it.
        {TextMode::Calculator, u',', u")50000000{Click 3,8}{Enter}{Ctrl+Z}{Enter}{Backspace}"},
    };
    MemoryClipboard clipboard;
    for (const auto &c : cases) {
        SCOPED_TRACE(narrow(c.keys));
        DocumentSettings settings;
        settings.mode = c.mode;
        settings.decimalSeparator = c.decimalSeparator;
        settings.thousandsSeparator = c.decimalSeparator == u'.' ? u',' : u'.';
        settings.decimals = 0;
        memoryValue() = Decimal();
        TapeDocument document(settings, &clipboard);
        KeyController keys(document);
        std::vector<KeyAction> actions;
        std::string error;
        ASSERT_TRUE(parseKeyScript(c.keys, actions, error)) << error;
        for (const KeyAction &action : actions) {
            runKeyAction(action, document, keys);
            ASSERT_EQ(checkInvariants(document.tape()), "");
        }
        EXPECT_EQ(checkUndoRedo(document), "");
        // Back to the tape before the last key and forward again, each time what its text gives.
        document.undo();
        EXPECT_EQ(compareWithReparse(document.tape()), "");
        document.redo();
        EXPECT_EQ(compareWithReparse(document.tape()), "");
    }
}

TEST(KeyScript, UnknownKeysAreErrors)
{
    std::vector<KeyAction> actions;
    std::string error;
    EXPECT_FALSE(parseKeyScript(u"12{Entr}", actions, error));
    EXPECT_EQ(error, "unknown key {Entr}");
    actions.clear();
    EXPECT_FALSE(parseKeyScript(u"{Enter", actions, error));
    actions.clear();
    EXPECT_FALSE(parseKeyScript(u"{Click 1}", actions, error));
    actions.clear();
    ASSERT_TRUE(parseKeyScript(u"{{}a{Ctrl+Shift+Z}{KP7}{M+}{Click 2,5}", actions, error));
    ASSERT_EQ(actions.size(), 6u);
    EXPECT_EQ(actions[0].produced, u'{');
    EXPECT_TRUE(actions[2].event.ctrl && actions[2].event.shift);
    EXPECT_EQ(actions[3].event.key, Key::KeypadDigit);
    EXPECT_EQ(actions[4].kind, KeyAction::Kind::Button);
    EXPECT_EQ(actions[5].line, 2);
    EXPECT_EQ(actions[5].offset, 5);
}

} // namespace
} // namespace tallix
