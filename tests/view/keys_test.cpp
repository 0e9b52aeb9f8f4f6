// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Keys pressed on the view reach the same tape as the same keys typed by tallix-cli: every script is
// sent to the view as the key events an X11 keyboard with a US layout produces (Shift for '+', the
// keypad modifier on keypad keys, DEL as the text of Delete, the digit as the text of Ctrl+1, ...), and
// the tape is compared with tallix-cli's output and with the same script run on a document without a
// window.
#include "viewfixture.h"

#include "document/keyscript.h"

#include <QInputMethodEvent>
#include <QProcess>

using namespace tallix;
using namespace tallix::test;

namespace {

// The three parts QTest::sendKeyEvent needs for one key event. The key starts as Key_unknown, so
// an action no case below maps still gives a complete event that carries only its text.
struct QtKey {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// How a US keyboard under X11 reports a key: the key, its modifiers and the text it carries.
QtKey realisticKey(const KeyAction &action, bool commaOnKeypad)
{
    // The modifiers are first copied as the script states them. The cases below then add the Shift
    // or keypad modifier the US layout implies, even where the script did not write Shift.
    const KeyEvent &e = action.event;
    QtKey q;
    q.modifiers.setFlag(Qt::ControlModifier, e.ctrl);
    q.modifiers.setFlag(Qt::ShiftModifier, e.shift);
    q.modifiers.setFlag(Qt::AltModifier, e.alt);
    const QChar produced(action.produced);
    // A produced character of 0 means the key types nothing, so the event gets empty text. The
    // navigation keys further down rely on this.
    q.text = action.produced != 0 ? QString(produced) : QString();
    // Every keypad key gets KeypadModifier. Ctrl without Shift strips the text, so Ctrl+KP+
    // arrives as a bare key. Ctrl+Shift+KP+ keeps its "+", which is what the row "Ctrl+Shift with
    // an operator types it" feeds to the view.
    auto keypad = [&](Qt::Key key, const QString &text) {
        q.key = key;
        q.modifiers |= Qt::KeypadModifier;
        q.text = e.ctrl && !e.shift ? QString() : text;
    };
    switch (e.key) {
    case Key::Digit:
        // Qt::Key_0 to Key_9 are consecutive, so the digit's distance from '0' picks the key. For
        // example, '7' gives Key_0 + 7, which is Key_7.
        q.key = static_cast<Qt::Key>(Qt::Key_0 + (e.code - u'0'));
        q.text = QString(QChar(e.code)); // Ctrl+1 still reports "1"
        break;
    case Key::KeypadDigit:
        keypad(static_cast<Qt::Key>(Qt::Key_0 + (e.code - u'0')), QString(QChar(e.code)));
        break;
    case Key::Letter:
        // e.code is an upper-case letter here, because the key is counted from 'A'. With Ctrl the
        // text becomes the control character: 'X' (0x58) & 0x1F gives 0x18. Without Ctrl, an
        // upper-case produced character adds Shift, as a real keyboard reports it.
        q.key = static_cast<Qt::Key>(Qt::Key_A + (e.code - u'A'));
        if (e.ctrl) {
            q.text = QString(QChar(static_cast<char16_t>(e.code & 0x1F)));
        } else if (produced.isUpper()) {
            q.modifiers |= Qt::ShiftModifier;
        }
        break;
    case Key::Plus:
        // On a US layout '+' is Shift on the '=' key. Ctrl alone therefore reports that key with
        // "=" as its text, while every other case reports Key_Plus with Shift added.
        if (e.ctrl && !e.shift) {
            q.key = Qt::Key_Equal; // Ctrl with the '=' key that carries '+'
            q.text = QStringLiteral("=");
        } else {
            q.key = Qt::Key_Plus;
            q.modifiers |= Qt::ShiftModifier;
            q.text = QStringLiteral("+");
        }
        break;
    case Key::Minus:
        // Ctrl+Shift on the minus key reports the underscore key and text, as the shifted key
        // does. Without both modifiers it stays Key_Minus with "-".
        q.key = e.ctrl && e.shift ? Qt::Key_Underscore : Qt::Key_Minus;
        q.text = e.ctrl && e.shift ? QStringLiteral("_") : QStringLiteral("-");
        break;
    case Key::KeypadAdd:
        keypad(Qt::Key_Plus, QStringLiteral("+"));
        break;
    case Key::KeypadSubtract:
        keypad(Qt::Key_Minus, QStringLiteral("-"));
        break;
    case Key::KeypadMultiply:
        keypad(Qt::Key_Asterisk, QStringLiteral("*"));
        break;
    case Key::KeypadDivide:
        keypad(Qt::Key_Slash, QStringLiteral("/"));
        break;
    case Key::KeypadDecimal:
        // A German keypad reports a comma; the tape still gets its own separator.
        keypad(commaOnKeypad ? Qt::Key_Comma : Qt::Key_Period,
               commaOnKeypad ? QStringLiteral(",") : QStringLiteral("."));
        break;
    case Key::Enter:
        q.key = Qt::Key_Return;
        // Enter is reported as the main Return key with a carriage return as its text, never as
        // the keypad Enter key.
        q.text = QStringLiteral("\r");
        break;
    case Key::Backspace:
        q.key = Qt::Key_Backspace;
        // Ctrl+Backspace carries DEL (0x7F) as its text and plain Backspace carries BS. The view
        // thus sees the same text it would see for Delete.
        q.text = e.ctrl ? QStringLiteral("\x7f") : QStringLiteral("\b");
        break;
    case Key::Delete:
        q.key = Qt::Key_Delete;
        q.text = QStringLiteral("\x7f");
        break;
    case Key::Tab:
        q.key = Qt::Key_Tab;
        q.text = QStringLiteral("\t");
        break;
    case Key::Escape:
        q.key = Qt::Key_Escape;
        q.text = QStringLiteral("\x1b");
        break;
    // Navigation and function keys carry no text. Only the key and the modifiers copied above
    // reach the view.
    case Key::PageUp:
        q.key = Qt::Key_PageUp;
        break;
    case Key::PageDown:
        q.key = Qt::Key_PageDown;
        break;
    case Key::End:
        q.key = Qt::Key_End;
        break;
    case Key::Home:
        q.key = Qt::Key_Home;
        break;
    case Key::Left:
        q.key = Qt::Key_Left;
        break;
    case Key::Right:
        q.key = Qt::Key_Right;
        break;
    case Key::Up:
        q.key = Qt::Key_Up;
        break;
    case Key::Down:
        q.key = Qt::Key_Down;
        break;
    case Key::Insert:
        q.key = Qt::Key_Insert;
        break;
    case Key::F5:
        q.key = Qt::Key_F5;
        break;
    // For ASCII the character upper-cased is the Qt key code, so ';' or 'a' gives the key of that
    // character. Anything above 0x7F becomes Key_unknown and is carried only by the text set
    // earlier.
    case Key::Other: {
        const char16_t c = action.produced;
        // Characters that need Shift on a US layout. Any produced character found here gets
        // ShiftModifier added, so that, for example, '(' arrives as a shifted key.
        static const QString shifted = QStringLiteral("*%()^_:\"<>?!@#$&{}|~");
        q.key = c < 0x80 ? static_cast<Qt::Key>(QChar(c).toUpper().unicode()) : Qt::Key_unknown;
        if (c == u' ') {
            q.key = Qt::Key_Space;
        }
        if (shifted.contains(QChar(c))) {
            q.modifiers |= Qt::ShiftModifier;
        }
        break;
    }
    }
    return q;
}

// One data row. Only the last two rows set commaOnKeypad or inputMethod, because the add helper
// leaves both false.
struct Scene {
    QString script;
    int mode = 0;  // 0 calculator, 1 text editor, 2 desktop calculator
    int style = 0; // 0 standard, 1 fixed decimals
    bool commaOnKeypad = false;
    bool inputMethod = false; // characters come as committed text of an input method
};

// The text of every line in order, with nothing else. The view and the windowless document are
// compared on exactly this.
std::vector<std::u16string> linesOf(const TapeCalculator &tape)
{
    std::vector<std::u16string> lines;
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        lines.emplace_back(tape.lineAt(i)->text());
    }
    return lines;
}

// Each line is wrapped in brackets so that trailing spaces and empty lines show in a failure
// message.
QString describe(const std::vector<std::u16string> &lines)
{
    QStringList out;
    for (const std::u16string &line : lines) {
        out << QStringLiteral("[%1]").arg(toQString(line));
    }
    return out.join(u'\n');
}

} // namespace

// Registers Scene so that QTest can hold it in a data column and QFETCH can read it back.
Q_DECLARE_METATYPE(Scene)

class KeysTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test run gets a fresh ViewEnvironment, and cleanup destroys it. Settings such as
    // lastMode therefore do not carry from one data row to the next.
    void init() { m_environment = std::make_unique<ViewEnvironment>(); }
    void cleanup() { m_environment.reset(); }

    void keysReachTheSameTapeAsTheHeadlessTool_data()
    {
        QTest::addColumn<Scene>("scene");
        // Mode and style default to 0, the calculator with standard input.
        auto add = [](const char *name, const char *script, int mode = 0, int style = 0) {
            QTest::newRow(name) << Scene{QString::fromUtf8(script), mode, style};
        };
        add("typing and Enter", "12.5{Enter}7{Enter}-3{Enter}{Enter}");
        add("Backspace over a divider", "5{Enter}6{Enter}{Enter}{Backspace}{Backspace}");
        add("Ctrl+digit names a result and types it", "10{Enter}20{Enter}{Enter}{Ctrl+1}{Down}{Enter}+{Ctrl+1}");
        add("Ctrl+0 is the tenth shortcut", "3{Enter}4{Enter}{Enter}{Ctrl+0}");
        // Style 1 runs the same key path with fixed decimals. "{KP.}" types the keypad decimal key
        // between 7 and 5.
        add("fixed decimals", "1250{Enter}399{Enter}7{KP.}5{Enter}{Enter}", 0, 1);
        // Mode 1 is the text editor. The cut and the double paste exercise the clipboard of each
        // side.
        add("text editor", "hello 12+3{Enter}world{Tab}x{Left}{Left}{Delete}{Home}{Shift+End}{Ctrl+X}{Ctrl+V}{Ctrl+V}",
            1);
        add("undo and redo", "12{Enter}34{Enter}{Ctrl+Z}{Ctrl+Z}{Ctrl+Shift+Z}");
        add("keypad operators", "12{KP+}5{KP*}2{KP-}1{KP/}4{Enter}");
        add("main keyboard operators", "12+5*2-1/4{Enter}");
        add("keypad digits and decimal", "{KP1}{KP2}{KP.}{KP5}{Enter}");
        add("memory keys", "42{Ctrl++}{Enter}8{Ctrl+-}{Enter}{Enter}{Ctrl+M}{Ctrl+B}{Enter}{Ctrl+M}");
        add("Ctrl+Shift with an operator types it", "5{Ctrl+Shift+KP+}3{Ctrl+Shift+KP*}{Ctrl+Shift+-}{Ctrl+Shift+KP/}");
        add("all clear", "1{Enter}2{Enter}{Ctrl+Shift+Backspace}7");
        add("caret keys with Shift select",
            "1{Enter}22{Enter}333{Enter}{Up}{Up}{Shift+Down}{Shift+Right}{Delete}{Ctrl+Home}{Ctrl+End}{PageUp}"
            "{PageDown}{Ctrl+Left}{Ctrl+Right}9");
        add("F5 switches to the text editor", "{F5}12+3{Enter}{F5}4{Enter}");
        add("Escape types nothing", "1{Esc}2{Enter}");
        add("select all and overtype", "1{Enter}2{Enter}{Ctrl+A}5{Enter}");
        // Mode 2 is the desktop calculator, which tallix-cli receives as "--mode desktop".
        add("desktop calculator", "12+5*2{Enter}3-{Enter}", 2);
        add("Ctrl+Up and Ctrl+Down leave the caret", "1{Enter}2{Enter}{Ctrl+Up}{Ctrl+Down}3");
        add("copy and paste with Insert", "1{Enter}2{Enter}{Ctrl+A}{Ctrl+Insert}{Ctrl+End}{Shift+Insert}");
        add("Shift+Delete cuts", "abc{Shift+Home}{Shift+Delete}{Ctrl+V}{Ctrl+V}", 1);
        add("Tab and Backspace in a comment", "12 rent{Tab}x{Backspace}{Backspace}{Enter}");
        // These two rows need flags that the add helper does not take, so they build the whole
        // Scene.
        QTest::newRow("keypad decimal on a comma keypad")
            << Scene{QStringLiteral("3{KP.}25{Enter}{KP.}5{Enter}"), 0, 0, true, false};
        QTest::newRow("characters from an input method")
            << Scene{QStringLiteral("Grüße, café{Enter}12{Enter}"), 1, 0, false, true};
    }
    // One script is replayed three ways: as Qt key events on the view, as key actions on a
    // document with no window, and through tallix-cli. All three must end with the same lines.
    void keysReachTheSameTapeAsTheHeadlessTool()
    {
        QFETCH(Scene, scene);
        std::vector<KeyAction> actions;
        std::string error;
        // A script that fails to parse stops the test, and the parser's message becomes the
        // failure text.
        QVERIFY2(parseKeyScript(toU16(scene.script), actions, error), error.c_str());
        // Mode and style go into the shared configuration before the view is shown and before
        // documentSettings() is read for the windowless document. Both sides therefore start in
        // the same mode.
        m_environment->config().lastMode = scene.mode;
        m_environment->config().lastStyle = scene.style;

        // The view, fed by key events.
        memoryValue() = Decimal();
        ShownTape shown = showTape({}, QSize(400, 300));
        focus(*shown);
        for (const KeyAction &action : actions) {
            // Every action in these scripts must be a key. The loop has no way to send any other
            // kind to the view.
            QVERIFY(action.kind == KeyAction::Kind::Key);
            const QtKey key = realisticKey(action, scene.commaOnKeypad);
            // Only plain characters without Ctrl take the input-method path as committed text.
            // Ctrl combinations and special keys always go as key events.
            const bool printable = action.event.key == Key::Other || action.event.key == Key::Letter;
            if (scene.inputMethod && printable && !action.event.ctrl) {
                QInputMethodEvent commit;
                commit.setCommitString(key.text);
                QApplication::sendEvent(shown.view.get(), &commit);
            } else {
                QTest::sendKeyEvent(QTest::Click, shown.view.get(), key.key, key.text, key.modifiers);
            }
        }
        // The view's lines are kept before the second run starts, because the windowless run
        // changes the shared memory value.
        const std::vector<std::u16string> viewLines = linesOf(shown.tape());

        // The same keys on a document without a window.
        memoryValue() = Decimal();
        // The windowless document gets a clipboard of its own, so its cuts and pastes never touch
        // the clipboard the view used.
        MemoryClipboard clipboard;
        TapeDocument headless(m_environment->config().documentSettings(), &clipboard);
        KeyController controller(headless);
        for (const KeyAction &action : actions) {
            runKeyAction(action, headless, controller);
        }
        // On a mismatch both tapes are printed line by line in brackets, so the differing line
        // shows in the failure message.
        QVERIFY2(viewLines == linesOf(headless.tape()),
                 qPrintable(QStringLiteral("view:\n%1\nwithout a window:\n%2")
                                .arg(describe(viewLines), describe(linesOf(headless.tape())))));
        // Besides the text, the caret must match, and so must the selection's first line and last
        // column.
        QCOMPARE(shown.tape().caret(), headless.tape().caret());
        QCOMPARE(shown.tape().selectionRange().firstLine, headless.tape().selectionRange().firstLine);
        QCOMPARE(shown.tape().selectionRange().lastColumn, headless.tape().selectionRange().lastColumn);

        // And tallix-cli prints the same tape.
        QStringList arguments{QStringLiteral("--keys"), scene.script};
        const char *modes[] = {"calculator", "text", "desktop"};
        arguments << QStringLiteral("--mode") << QLatin1String(modes[scene.mode]);
        arguments << QStringLiteral("--style") << QLatin1String(scene.style == 1 ? "fixed" : "standard");
        QProcess cli;
        cli.start(QStringLiteral(TALLIX_CLI), arguments);
        // The tool has 60 seconds to finish and must exit with code 0 before its output is read.
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        QStringList printed = QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n');
        // The output ends with a newline, which leaves an empty last element after the split. That
        // element is dropped so the list holds only tape lines.
        if (!printed.isEmpty() && printed.back().isEmpty()) {
            printed.removeLast();
        }
        QStringList shownLines;
        for (const std::u16string &line : viewLines) {
            shownLines << toQString(line);
        }
        QCOMPARE(shownLines, printed);
    }

    // A keypad plus press sets the view's operator-key flag, but Shift with '=' reporting Key_Plus
    // does not. The release between the two presses makes the second press stand alone.
    void theKeypadPlusIsAnOperatorKeyAndShiftEqualsIsNot()
    {
        ShownTape shown = showTape({}, QSize(400, 300));
        focus(*shown);
        QTest::sendKeyEvent(QTest::Press, shown.view.get(), Qt::Key_Plus, QStringLiteral("+"), Qt::KeypadModifier);
        QVERIFY(shown->keys().operatorKeyFlag());
        QTest::sendKeyEvent(QTest::Release, shown.view.get(), Qt::Key_Plus, QStringLiteral("+"), Qt::KeypadModifier);
        QTest::sendKeyEvent(QTest::Press, shown.view.get(), Qt::Key_Plus, QStringLiteral("+"), Qt::ShiftModifier);
        QVERIFY(!shown->keys().operatorKeyFlag());
    }

    // "taken" states whether the view accepts the ShortcutOverride event. Accepting it claims the
    // key before the window's shortcuts see it.
    void theViewTakesItsOwnShortcutsBeforeTheWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("taken");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << true;
        QTest::newRow("typing") << int(Qt::Key_5) << 0 << true;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << true;
        QTest::newRow("F5") << int(Qt::Key_F5) << 0 << true;
        QTest::newRow("Ctrl+S belongs to the window") << int(Qt::Key_S) << int(Qt::ControlModifier) << false;
        QTest::newRow("F1 belongs to the window") << int(Qt::Key_F1) << 0 << false;
        QTest::newRow("Ctrl+Shift+F3 runs a custom button")
            << int(Qt::Key_F3) << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("Alt+F opens a menu") << int(Qt::Key_F) << int(Qt::AltModifier) << false;
    }
    void theViewTakesItsOwnShortcutsBeforeTheWindow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, taken);
        ShownTape shown = showTape({}, QSize(300, 200));
        // Only a plain digit carries text. Key_0 to Key_9 equal the codes of '0' to '9', so
        // QChar(key) is the digit itself.
        const QString text = key >= Qt::Key_0 && key <= Qt::Key_9 && modifiers == 0 ? QString(QChar(key)) : QString();
        QKeyEvent override(QEvent::ShortcutOverride, key, Qt::KeyboardModifiers(modifiers), text);
        // A new QKeyEvent starts accepted. Ignoring it first makes isAccepted() report only what
        // the view decided.
        override.ignore();
        QApplication::sendEvent(shown.view.get(), &override);
        QCOMPARE(override.isAccepted(), taken);
    }

private:
    std::unique_ptr<ViewEnvironment> m_environment;
};

// Builds the test program's main function around KeysTest.
TALLIX_VIEW_TEST_MAIN(KeysTest)
#include "keys_test.moc"
