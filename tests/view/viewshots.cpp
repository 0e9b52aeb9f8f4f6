// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// tallix-view-shots FOLDER: draws the tape view offscreen in its typical states (every kind of token,
// each paper, the scratchpad, a selection, large and small fonts) and writes one PNG per state, for
// looking at the tape as a user sees it. Run as a test it only checks that every state draws.
#include "viewfixture.h"

#include "view/paperbackground.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

using namespace tallix;
using namespace tallix::test;

// Shots address lines by their index in this list, so inserting or removing a line shifts every
// caret and selection set below. The list holds a title, sums under rules, a percentage,
// definitions, a function call, references, a division by zero, an unfinished definition and a row
// of equals signs that is not a rule.
const QStringList SampleTape = {
    QStringLiteral("Household, March"),
    QStringLiteral("+ 1250.00 rent"),
    QStringLiteral("+ 84.30 electricity"),
    QStringLiteral("- 45.00 refund"),
    QStringLiteral("+ -12.5 correction"),
    QStringLiteral("----------"),
    QStringLiteral("+ 0"),
    QStringLiteral("+ 19%"),
    QStringLiteral("----------"),
    QStringLiteral("+ 0 = Spent"),
    QStringLiteral(""),
    QStringLiteral("Rate = 7.5"),
    QStringLiteral("Area = round(sqrt(2) * 30; 2)"),
    QStringLiteral("Gone = 3"),
    QStringLiteral("+ Spent"),
    QStringLiteral("* Rate"),
    QStringLiteral("+ Gone"),
    QStringLiteral("+ 2 / 0 oops"),
    QStringLiteral("----------"),
    QStringLiteral("+ 0"),
    QStringLiteral(""),
    QStringLiteral("Price = 3 *"),
    QStringLiteral("===== not a rule"),
};

// One state to draw: the PNG's base name, the paper id, whether the tape is a scratchpad, the
// configured font size, whether the view holds focus, and the function that places caret or
// selection once the tape is shown.
struct Shot {
    const char *name;
    int paper;
    bool scratchpad;
    int fontSize;
    bool focused;
    void (*prepare)(ShownTape &);
};

// Index 6 is the "+ 0" under the first rule and column 3 its digit; like every preparer here, it
// calls the core's onCaretLineChanged after moving the caret.
void caretInSum(ShownTape &shown)
{
    shown.tape().setCaret(6, 3);
    shown.document->core().onCaretLineChanged();
}

void selection(ShownTape &shown)
{
    // The selection runs from index 2, column 4 to index 7, column 3, and the caret is set on its
    // far end.
    shown.tape().setSelection({2, 4}, {7, 3});
    shown.tape().setCaret(7, 3);
    shown.document->core().onCaretLineChanged();
}

void caretOnName(ShownTape &shown)
{
    // Index 11 is "Rate = 7.5"; column 2 lies inside the name.
    shown.tape().setCaret(11, 2);
    shown.document->core().onCaretLineChanged();
}

// The definition of Gone is deleted: the reference below it no longer names a variable.
void undefinedReference(ShownTape &shown)
{
    // From the start of index 13 to the start of index 14 spans the whole "Gone = 3" line with its
    // line break, so Delete removes it and the lines below move up by one. The caret line used by
    // caretInSum lies above and keeps its index.
    shown.tape().setSelection({13, 0}, {14, 0});
    shown.view->keys().keyDown(KeyEvent{Key::Delete});
    caretInSum(shown);
}

} // namespace

int main(int argc, char **argv)
{
    prepareEnvironment();
    QApplication app(argc, argv);
    // Without a folder argument the images go to the system's temporary folder; mkpath's result is
    // not checked, so a folder that cannot be made shows up only as failed saves.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(folder);
    ViewEnvironment environment;
    const Shot shots[] = {
        {"plain-sum", PaperBackground::NoPaper, false, 120, true, caretInSum},
        {"plain-selection", PaperBackground::NoPaper, false, 120, true, selection},
        {"plain-selection-unfocused", PaperBackground::NoPaper, false, 120, false, selection},
        {"plain-name", PaperBackground::NoPaper, false, 120, true, caretOnName},
        {"yellow", PaperBackground::Yellow, false, 120, true, undefinedReference},
        {"gray-selection", PaperBackground::Gray, false, 120, true, selection},
        {"white", PaperBackground::White, false, 120, true, caretInSum},
        {"scratchpad-yellow", PaperBackground::Yellow, true, 120, true, caretInSum},
        {"scratchpad-plain", PaperBackground::NoPaper, true, 120, true, caretInSum},
        {"large", PaperBackground::Yellow, false, 180, true, caretInSum},
        {"small", PaperBackground::NoPaper, false, 80, true, caretInSum},
    };
    int failures = 0;
    for (const Shot &shot : shots) {
        // Paper and font size go into the shared configuration before the tape is shown, so each
        // shot's view is built with its own settings.
        environment.config().paperBackgroundResId = shot.paper;
        environment.config().fontSize = shot.fontSize;
        // Every shot draws at 560 × 520 pixels.
        ShownTape shown = showTape(SampleTape, QSize(560, 520), shot.scratchpad);
        // Focus is set or cleared before prepare runs, so caret and selection are placed on a view
        // already in its final focus state.
        if (shot.focused) {
            focus(*shown);
        } else {
            shown->clearFocus();
        }
        shot.prepare(shown);
        const QImage image = grabTape(*shown);
        const QString path = QDir(folder).filePath(QString::fromLatin1(shot.name) + QStringLiteral(".png"));
        // A null image counts as a failure just like a failed save, and the loop goes on so that
        // every state is still tried.
        if (image.isNull() || !image.save(path)) {
            std::fprintf(stderr, "could not draw or save %s\n", shot.name);
            ++failures;
        }
    }
    // Any failed shot makes the exit status 1, which is how a test run reports a state that did
    // not draw.
    return failures == 0 ? 0 : 1;
}
