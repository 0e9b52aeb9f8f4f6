// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The main window driven through its command table, as the ribbon, the keys and the menus drive it.
#include "app/childframe.h"
#include "app/commands.h"
#include "app/looks.h"
#include "app/mainframe.h"
#include "app/ribbon.h"
#include "app/statusbar.h"
#include "app/tabgroups.h"
#include "app/windowsystem.h"
#include "document/clipboard.h"
#include "panes/custombuttons.h"
#include "panes/keypad.h"
#include "panes/variables.h"
#include "platform/settingsstore.h"
#include "platform/textconvert.h"
#include "session/config.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "tests/app/mainwindowfixture.h"
#include "view/caret.h"
#include "view/tallixview.h"
#include "view/viewpalette.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

// Rectangles in failure messages as numbers.
void PrintTo(const QRect &rect, std::ostream *os)
{
    *os << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace tallix {
namespace {

// Feeds the text to the document one character at a time through the core's typeText, as
// keystrokes arrive, and sends each newline as a carriage return so that a line is entered; for
// example "1.5+2\n" is typed as six separate calls.
void type(CTallixDoc &doc, const QString &text)
{
    for (QChar c : text) {
        doc.core().typeText(std::u16string(1, c == u'\n' ? u'\r' : c.unicode()), false);
    }
}

// Reads tape line i as a QString; lineAt(i) is dereferenced without a check, so i must name a line
// the tape already has.
QString line(const CTallixDoc &doc, int i)
{
    return toQString(doc.tape().lineAt(i)->text());
}

// The scratchpad and a new document (active) in a shown main window.
using MainFrameTest = test::MainWindowWithTapesFixture;

TEST_F(MainFrameTest, FormatCommandsChangeTheSettingAndEveryDocument)
{
    type(*doc, QStringLiteral("1.5+2\n"));
    type(*pad, QStringLiteral("1234.5+1\n"));
    // One case: the command id, a check of the global config after it runs, the tape line to read
    // and the text that line must end with.
    const struct {
        int command;
        std::function<bool()> settingHolds;
        int line;
        std::string shows;
    } cases[] = {
        {32804, [] { return config().decimals == 3; }, 3, "3.500"},
        {32801, [] { return config().decimals == 0; }, 3, " 4"},
        {32803, [] { return config().decimals == 2; }, 3, "3.50"},
        {32826, [] { return config().feed == 11; }, 2, QString(11 + 2 + 3, u'-').toLatin1().constData()},
        {40303, [] { return config().digitGrouping == 40303; }, 3, "3.50"},
        {40307, [] { return !config().showThousandSeparator; }, 3, "3.50"},
    };
    // The cases share state: each sees the settings left by the ones before it, so after the third
    // case the decimals stay 2 and the later cases still expect "3.50".
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        // Stops the test when the command table refuses the command, since the checks below would
        // then read the previous command's state.
        ASSERT_TRUE(run(c.command));
        EXPECT_TRUE(c.settingHolds());
        // Both sides are trimmed, so padding such as the leading space of " 4" or of a
        // right-aligned number does not count; on failure the whole line is printed.
        EXPECT_TRUE(line(*doc, c.line).trimmed().endsWith(QString::fromStdString(c.shows).trimmed()))
            << line(*doc, c.line).toStdString();
    }
    // Every open document follows, not only the active one.
    EXPECT_TRUE(line(*pad, 3).endsWith(QStringLiteral("1235.50"))) << line(*pad, 3).toStdString();
    // Menu labels and check marks are brought up to date only by refreshStates, so it runs before
    // they are read; they reflect the last case of each kind: 2 decimals, indentation 11,
    // separator off.
    frame.commands().refreshStates();
    EXPECT_EQ(frame.commands().action(Cmd::MenuDecimals)->text(), QStringLiteral("Decimals: 2"));
    EXPECT_EQ(frame.commands().action(Cmd::MenuIndentation)->text(), QStringLiteral("Indentation: 11"));
    EXPECT_EQ(frame.commands().action(Cmd::ThousandsSeparator)->text(), QStringLiteral("Thousandseparator: no"));
    // Only the decimals command that ran last is checked; the one for three decimals, run first,
    // is cleared again.
    EXPECT_TRUE(frame.commands().isChecked(32803));
    EXPECT_FALSE(frame.commands().isChecked(32804));
}

// Splits the tapes over two tab groups, then runs every decimals and indentation command and
// counts the layout passes of each tape, so that a tape shown in more than one window is still
// laid out exactly once per command.
TEST_F(MainFrameTest, EveryDecimalsAndIndentationCommandLaysEachTapeOutOnce)
{
    type(*doc, QStringLiteral("1.5+2\n"));
    ASSERT_TRUE(run(Cmd::TabGroups2));
    // Lets the split into two groups finish its own layouts before any pass counts are sampled.
    QCoreApplication::processEvents();
    // A format command re-lays each open tape once, however many windows show tapes.
    auto check = [&](int command, std::int32_t TapeSettings::*field, int value) {
        SCOPED_TRACE(command);
        // The check records each tape's pass count, runs the command, drains the event loop, then
        // compares the field picked by the member pointer on both tapes and the change in count.
        const std::uint64_t docBefore = doc->tape().layoutPasses();
        const std::uint64_t padBefore = pad->tape().layoutPasses();
        ASSERT_TRUE(run(command));
        // A layout deferred to the event loop is counted here; a second one queued by another
        // window would show up as a difference of 2.
        QCoreApplication::processEvents();
        EXPECT_EQ(doc->tape().settings().*field, value);
        EXPECT_EQ(pad->tape().settings().*field, value);
        // Exactly one: 0 would mean this tape kept its old layout, 2 or more that it was laid out
        // again for each window.
        EXPECT_EQ(doc->tape().layoutPasses() - docBefore, 1u);
        EXPECT_EQ(pad->tape().layoutPasses() - padBefore, 1u);
        frame.commands().refreshStates();
        EXPECT_TRUE(frame.commands().isChecked(command));
    };
    // The nine decimals commands must be consecutive ids starting at DecimalsFirst; for example
    // DecimalsFirst + 4 must set 4 decimals on both tapes and in the config.
    for (int n = 0; n <= 8; ++n) {
        check(Cmd::DecimalsFirst + n, &TapeSettings::decimals, n);
        EXPECT_EQ(config().decimals, n);
    }
    // The loop ends at 8 decimals, so 3.5 shows with eight of them.
    EXPECT_TRUE(line(*doc, 3).endsWith(QStringLiteral("3.50000000"))) << line(*doc, 3).toStdString();
    // Indentation runs from 6 to 16, and its commands start at IndentationFirst for 6; for example
    // a feed of 11 is IndentationFirst + 5.
    for (int n = 6; n <= 16; ++n) {
        check(Cmd::IndentationFirst + n - 6, &TapeSettings::feed, n);
        EXPECT_EQ(config().feed, n);
    }
}

TEST_F(MainFrameTest, RoundingModesSetBothFlags)
{
    // Each rounding command sets both flags together; its result is not asserted here, only the
    // flags it leaves.
    run(Cmd::RoundAll);
    EXPECT_TRUE(config().roundLines && config().roundResults);
    run(Cmd::RoundResults);
    EXPECT_TRUE(!config().roundLines && config().roundResults);
    run(Cmd::RoundNothing);
    EXPECT_TRUE(!config().roundLines && !config().roundResults);
    frame.commands().refreshStates();
    EXPECT_EQ(frame.commands().action(Cmd::MenuRounding)->text(), QStringLiteral("Round Nothing"));
    // The global choice also reaches the open tape's own settings, not only the config.
    EXPECT_FALSE(doc->tape().settings().roundResults);
}

TEST_F(MainFrameTest, TheAngularUnitRecalculatesTheTape)
{
    // With angles in degrees, sin(90) is exactly 1, shown here as its scientific string.
    type(*doc, QStringLiteral("x = sin(90)\n"));
    // Guards the dereference on the next line.
    ASSERT_NE(doc->tape().findVariable(u"x"), nullptr);
    EXPECT_EQ(doc->tape().findVariable(u"x")->value.toScientificString(), "1.00000000000000000000000000000000");
    ASSERT_TRUE(run(Cmd::Radian));
    EXPECT_FALSE(config().angularUnitDegree);
    EXPECT_FALSE(doc->tape().settings().angleInDegrees);
    // A different value after switching to radians shows that the tape was calculated again rather
    // than only having its setting stored.
    EXPECT_NE(doc->tape().findVariable(u"x")->value.toScientificString(), "1.00000000000000000000000000000000");
    frame.commands().refreshStates();
    EXPECT_EQ(frame.commands().action(Cmd::MenuAngularUnit)->text(), QStringLiteral("Angular Unit: Radian"));
}

TEST_F(MainFrameTest, ThreeTabGroupsWithTwoDocumentsMakeAThirdAndOneGroupKeepsTheOrder)
{
    TabGroups &tabs = frame.tabGroups();
    // The fixture starts with two frames: the scratchpad and the new document.
    ASSERT_EQ(tabs.frames().size(), 2);
    // Three groups with only two documents: a third document is made so that each group gets one
    // frame, as the counts below check.
    ASSERT_TRUE(run(Cmd::TabGroups3));
    EXPECT_EQ(tabs.groupCount(), 3);
    EXPECT_EQ(documents.documents().size(), 3);
    // The document order across all groups is recorded here so it can be compared once everything
    // is merged back into one group.
    QList<CTallixDoc *> order;
    for (CChildFrame *f : tabs.frames()) {
        order.append(f->document());
        EXPECT_EQ(tabs.framesOf(tabs.groupOf(f)).size(), 1);
    }
    frame.commands().refreshStates();
    EXPECT_TRUE(frame.commands().isChecked(Cmd::TabGroups3));
    ASSERT_TRUE(run(Cmd::TabGroups1));
    EXPECT_EQ(tabs.groupCount(), 1);
    QList<CTallixDoc *> after;
    for (CChildFrame *f : tabs.frames()) {
        after.append(f->document());
    }
    EXPECT_EQ(after, order);
}

TEST_F(MainFrameTest, TheScratchpadTabNeverClosesAndF4BringsItForward)
{
    // The ordinary document is made active first so that Close is offered for it.
    frame.activateDocument(doc);
    ASSERT_EQ(frame.activeDocument(), doc);
    EXPECT_TRUE(frame.commands().isEnabled(Cmd::Close)); // an ordinary document may be closed
    // Emitted as the tab's close button would; the scratchpad stays open and is brought to the
    // front instead.
    emit frame.tabGroups().closeRequested(frame.frameOf(pad));
    EXPECT_TRUE(documents.documents().contains(pad));
    EXPECT_EQ(frame.activeDocument(), pad);

    frame.activateDocument(doc);
    // The keys go to the active view, so they pass through its own key handling; Shift+F4 leaves
    // the ordinary document in front, plain F4 brings the scratchpad forward.
    QTest::keyClick(static_cast<QWidget *>(frame.activeView()), Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(frame.activeDocument(), doc);
    QTest::keyClick(static_cast<QWidget *>(frame.activeView()), Qt::Key_F4);
    EXPECT_EQ(frame.activeDocument(), pad);
    // Close is disabled while the scratchpad is the active document.
    EXPECT_FALSE(frame.commands().isEnabled(Cmd::Close));
}

TEST_F(MainFrameTest, TheLanguageAsksForARestartOnlyWhenItChanges)
{
    // Counts the restart requests, each with its argument list.
    QSignalSpy restarts(&frame, &CMainFrame::restartRequested);
    // The language it picks is the one already set, so no message box appears.
    ASSERT_TRUE(run(34000)); // the system default is already set
    EXPECT_TRUE(profile.boxes.empty());
    // The queued answers are given, in order, to the message boxes that come up next.
    profile.answers = {CMsgBox::IdNo};
    // After this command the language setting is 7; the one box asks about a restart and is
    // answered No, so no restart is requested.
    ASSERT_TRUE(run(34002));
    EXPECT_EQ(config().language, 7);
    ASSERT_EQ(profile.boxes.size(), 1u);
    EXPECT_EQ(profile.boxes[0].text, QStringLiteral("This setting requires a restart of Tallix. Restart now?"));
    EXPECT_EQ(profile.boxes[0].captions, (QStringList{QStringLiteral("Restart"), QStringLiteral("Don't Restart")}));
    EXPECT_EQ(restarts.count(), 0);
    profile.answers = {CMsgBox::IdYes};
    // A change answered Yes requests exactly one restart.
    ASSERT_TRUE(run(34001));
    ASSERT_EQ(restarts.count(), 1);
    // The first argument of the first emission must be an empty string list.
    EXPECT_TRUE(restarts[0][0].toStringList().isEmpty());
}

TEST_F(MainFrameTest, ResettingColoursAsksFirst)
{
    config().textColorNegativeNumber = rgbColor(1, 2, 3);
    config().npACButtonColor = rgbColor(4, 5, 6);
    // Three answers for three boxes: No to the first text reset, Yes to the second, Yes to the
    // pane reset.
    profile.answers = {CMsgBox::IdNo, CMsgBox::IdYes, CMsgBox::IdYes};
    run(Cmd::ResetTextColors);
    // Answered No, the user's colour stays.
    EXPECT_EQ(config().textColorNegativeNumber, rgbColor(1, 2, 3));
    run(Cmd::ResetTextColors);
    // Answered Yes, the negative-number colour goes back to 238, 34, 34.
    EXPECT_EQ(config().textColorNegativeNumber, rgbColor(238, 34, 34));
    EXPECT_EQ(profile.boxes.back().captions, (QStringList{QStringLiteral("Reset"), QStringLiteral("Don't Reset")}));
    // Created only now so that only the pane reset's emission is counted.
    QSignalSpy repainted(&frame, &CMainFrame::paneColoursChanged);
    run(Cmd::ResetPaneColors);
    // The pane reset restores the button colour and tells the panes to repaint once.
    EXPECT_EQ(config().npACButtonColor, rgbColor(188, 98, 45));
    EXPECT_EQ(repainted.count(), 1);
}

TEST_F(MainFrameTest, OptionsLooksAndPaperChangeTheirSettings)
{
    // A build that checks for updates itself, where the weekly check starts on.
    config().updateCheckBuiltIn = true;
    config().checkForUpdates = true;
    // Each command with the check its setting must pass once that command has run.
    const struct {
        int command;
        std::function<bool()> holds;
    } cases[] = {
        {Cmd::SaveAlways, [] { return config().saveAlways; }},
        {Cmd::EmptyScratchpad, [] { return config().emptyScratchpad; }},
        {Cmd::CheckForUpdates, [] { return !config().checkForUpdates; }},
        {Cmd::ReportMissingDocuments, [] { return config().messageBoxesAtStartup; }},
        {Cmd::LookBlack, [] { return config().applicationLook == 216; }},
        {36031, [] { return config().paperBackgroundResId == 356; }},
        {36033, [] { return config().paperBackgroundResId == 358; }},
        {Cmd::AlwaysOnTop, [] { return config().alwaysOnTop; }},
    };
    // Each command runs once; check-for-updates starts on, so one run turns it off, while the
    // others start off and are turned on.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(run(c.command));
        EXPECT_TRUE(c.holds());
    }
    // LookBlack ran earlier in the table and no later case changes the look, so the frame's style
    // sheet still carries its colour.
    EXPECT_TRUE(frame.styleSheet().contains(QStringLiteral("#4A4A4A")));
    // Second run: it turns the setting off again.
    run(Cmd::AlwaysOnTop);
    EXPECT_FALSE(config().alwaysOnTop);
    // Turning Restore Workspace off forgets a stored workspace at once.
    config().loadDocuments = true;
    config().store().setString(SettingsKeys::Settings, QStringLiteral("Document 0 in Tab 1"), QStringLiteral("/a"));
    run(Cmd::RestoreWorkspace);
    EXPECT_FALSE(config().loadDocuments);
    // The stored document entry must be gone from the store as soon as the setting goes off.
    EXPECT_FALSE(config().store().string(SettingsKeys::Settings, QStringLiteral("Document 0 in Tab 1")));
}

TEST_F(MainFrameTest, PaneSettingsAreWrittenAtOnce)
{
    // 41051 is stored unchanged under that key.
    ASSERT_TRUE(run(41051));
    // A fresh store on the profile folder reads what was written to disk, not the frame's copy in
    // memory.
    EXPECT_EQ(SettingsStore(profile.folder->path()).dword(SettingsKeys::Settings, QStringLiteral("OnScreeKeySize")),
              41051u);
    // In the single-column arrangement there is no custom buttons pane.
    EXPECT_EQ(frame.customButtonsPane(), nullptr);
    // Separate columns create the custom buttons pane and store 2 for the arrangement.
    ASSERT_TRUE(run(Cmd::SeparateColumns));
    EXPECT_NE(frame.customButtonsPane(), nullptr);
    EXPECT_EQ(SettingsStore(profile.folder->path()).dword(SettingsKeys::Settings, QStringLiteral("ChildWindowDisplay")),
              2u);
    QDockWidget *keypad = frame.keypadPane();
    // Same pointer afterwards: the panes were not rebuilt.
    run(Cmd::SeparateColumns); // the arrangement it already has: nothing happens
    EXPECT_EQ(frame.keypadPane(), keypad);
    run(Cmd::SingleColumn);
    EXPECT_EQ(frame.customButtonsPane(), nullptr);

    // Auto-hiding the variables pane hides it and stores 1 at once.
    frame.setPaneAutoHidden(frame.variablesPane(), true);
    EXPECT_TRUE(frame.isPaneAutoHidden(frame.variablesPane()));
    EXPECT_FALSE(frame.variablesPane()->isVisible());
    EXPECT_EQ(SettingsStore(profile.folder->path()).dword(SettingsKeys::Settings, QStringLiteral("HiddenVariables")),
              1u);
    // The stored setting wins over the layout reset, so the pane stays collapsed.
    frame.resetPaneLayout(); // the setting keeps it collapsed
    EXPECT_TRUE(frame.isPaneAutoHidden(frame.variablesPane()));
    frame.setPaneAutoHidden(frame.variablesPane(), false);
    EXPECT_TRUE(frame.variablesPane()->isVisible());
}

// The tab bar under the panes that share the variables pane's place.
QTabBar *paneTabs(CMainFrame &frame)
{
    // Only the frame's direct children are searched; the first visible bar holding exactly two
    // tabs is taken, and null when there is none, so the caller asserts on it.
    for (QTabBar *bar : frame.findChildren<QTabBar *>(Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible() && bar->count() == 2) {
            return bar;
        }
    }
    return nullptr;
}

// The application's font, given back to the application when it goes (even after a failed check).
class ApplicationFontKept
{
public:
    // Takes the application font as it is when the guard is made.
    ApplicationFontKept() : m_font(QApplication::font()) {}
    // Puts the font back even when an ASSERT leaves the test early, so later tests start with the
    // same font.
    ~ApplicationFontKept() { QApplication::setFont(m_font); }
    // Not copyable, so the font is put back only once.
    ApplicationFontKept(const ApplicationFontKept &) = delete;
    ApplicationFontKept &operator=(const ApplicationFontKept &) = delete;

private:
    QFont m_font;
};

TEST_F(MainFrameTest, PaneTabsShowTheirWholeTitlesInEveryLookAndFontSize)
{
    frame.setPaneAutoHidden(frame.variablesPane(), false);
    // Made before any font changes, so that the starting font is the one restored.
    const ApplicationFontKept kept;
    const QFont desktop = QApplication::font();
    // Each of the three sizes is tried with every look; 0 keeps the starting point size.
    for (int points : {0, 11, 14}) { // 0: the font the test starts with
        QFont font = desktop;
        if (points > 0) {
            font.setPointSize(points);
        }
        QApplication::setFont(font);
        for (int look : {Cmd::LookStandard, Cmd::LookBlue, Cmd::LookBlack, Cmd::LookSilver}) {
            SCOPED_TRACE(testing::Message() << "look " << look << ", " << points << " pt");
            ASSERT_TRUE(run(look));
            // Lets the new look and font take effect and the tabs be laid out again before they
            // are measured.
            QCoreApplication::processEvents();
            QTabBar *tabs = paneTabs(frame);
            ASSERT_NE(tabs, nullptr);
            for (int i = 0; i < tabs->count(); ++i) {
                const QString title = tabs->tabText(i);
                SCOPED_TRACE(title.toStdString());
                // The whole title and the tab's padding, inside the bar.
                EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(title) + 12);
                // tabRect is in the bar's coordinates, so this checks that no tab runs past the
                // bar's edge.
                EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i)));
            }
        }
    }
}

// The colour of the window as drawn at a point of one of its parts.
QColor drawnAt(const QImage &window, const QWidget &part, QPoint at)
{
    // Maps the point from the part's coordinates into its top-level window's and reads that pixel;
    // the image must be a grab of that whole window.
    return window.pixelColor(part.mapTo(part.window(), at));
}

TEST_F(MainFrameTest, EveryPaneStandsOnTheGroundOfTheLook)
{
    // The variables pane is shown so that it is in the grab.
    frame.setPaneAutoHidden(frame.variablesPane(), false);
    for (int arrangement : {Cmd::SingleColumn, Cmd::SeparateColumns}) {
        ASSERT_TRUE(run(arrangement));
        for (int look : {Cmd::LookStandard, Cmd::LookBlue, Cmd::LookBlack, Cmd::LookSilver}) {
            SCOPED_TRACE(testing::Message() << "look " << look << ", arrangement " << arrangement);
            ASSERT_TRUE(run(look));
            QCoreApplication::processEvents();
            // One grab of the whole frame, so every pane is read from the same picture.
            const QImage window = frame.grab().toImage();
            // Below the last key and beside the empty variables list: the ground of each pane.
            const QColor variables = drawnAt(window, *frame.variables(),
                                             QPoint(frame.variables()->width() - 3, frame.variables()->height() - 3));
            const QColor keypad =
                drawnAt(window, *frame.keypad(), QPoint(frame.keypad()->width() - 3, frame.keypad()->height() - 3));
            // Colour names are compared as strings so that a failure prints them.
            EXPECT_EQ(keypad.name().toStdString(), variables.name().toStdString());
            // Only separate columns have custom buttons; in one column this check is skipped.
            if (frame.customButtons()) {
                const QColor custom =
                    drawnAt(window, *frame.customButtons(),
                            QPoint(frame.customButtons()->width() - 2, frame.customButtons()->height() - 2));
                EXPECT_EQ(custom.name().toStdString(), variables.name().toStdString());
            }
            // The look's pane colour may be null; then only the agreement of the panes is checked.
            if (const char *pane = lookOf(config().applicationLook).pane) {
                EXPECT_EQ(variables.name().toStdString(), QColor(QLatin1String(pane)).name().toStdString());
            }
        }
    }
    // The black look's panes are dark like its frame.
    ASSERT_TRUE(run(Cmd::LookBlack));
    QCoreApplication::processEvents();
    const QImage window = frame.grab().toImage();
    // qGray runs from 0 to 255; below 100 counts as dark.
    EXPECT_LT(
        qGray(
            drawnAt(window, *frame.keypad(), QPoint(frame.keypad()->width() - 3, frame.keypad()->height() - 3)).rgb()),
        100);
}

TEST_F(MainFrameTest, TheTutorialLinkOfAnEmptyVariablesPaneCanBeReadInEveryLook)
{
    frame.setPaneAutoHidden(frame.variablesPane(), false);
    for (int look : {Cmd::LookStandard, Cmd::LookBlue, Cmd::LookBlack, Cmd::LookSilver}) {
        SCOPED_TRACE(testing::Message() << "look " << look);
        ASSERT_TRUE(run(look));
        QCoreApplication::processEvents();
        // The pane is grabbed by itself, so the link rectangle is in the image's coordinates.
        const QImage pane = frame.variables()->grab().toImage();
        const QRect link = frame.variables()->linkRect();
        // An empty rectangle would make the scan below look at nothing and pass.
        ASSERT_FALSE(link.isEmpty()) << "a document without variables shows the link";
        // The ground is read at a point a few pixels in from the pane's bottom-right corner.
        const int ground = qGray(pane.pixel(pane.width() - 3, pane.height() - 3));
        // The link's ink: its pixel farthest from the ground, which must stand out from it.
        int contrast = 0;
        // QRect's bottom and right are the last row and column, hence the inclusive bounds; for
        // example a ground of gray 240 and a darkest link pixel of 30 give a contrast of 210.
        for (int y = link.top(); y <= link.bottom(); ++y) {
            for (int x = link.left(); x <= link.right(); ++x) {
                contrast = std::max(contrast, std::abs(qGray(pane.pixel(x, y)) - ground));
            }
        }
        EXPECT_GE(contrast, 100);
    }
}

// Whether two places of a pane agree but for the pixel or two the layout's rounding gives or takes.
bool samePlace(const QRect &a, const QRect &b)
{
    // QMargins only holds the four edge differences; the places agree when no edge moved by more
    // than 2 pixels, so a left edge of 10 against 12 passes and 10 against 13 fails.
    const QMargins d(a.left() - b.left(), a.top() - b.top(), a.right() - b.right(), a.bottom() - b.bottom());
    return std::max({std::abs(d.left()), std::abs(d.top()), std::abs(d.right()), std::abs(d.bottom())}) <= 2;
}

TEST_F(MainFrameTest, AnArrangementChosenAtRunTimeLaysThePanesOutAsAtStart)
{
    // Started in one column, switched to separate columns and back: each time the panes stand where
    // they stand in a window of the same size that starts in that arrangement.
    for (int command : {Cmd::SeparateColumns, Cmd::SingleColumn}) {
        SCOPED_TRACE(command);
        // The frame under test switches its arrangement at run time.
        ASSERT_TRUE(run(command));
        QCoreApplication::processEvents();
        // A document manager of its own, so the second window does not take the fixture's
        // documents.
        CDocManagerEx others{nullptr};
        // This second window is built after the command has run, so it starts in the arrangement
        // just chosen, at the same size as the first.
        CMainFrame started{others};
        started.resize(frame.size());
        started.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&started));
        QCoreApplication::processEvents();
        // On failure EXPECT_PRED2 prints both rectangles through the PrintTo above.
        EXPECT_PRED2(samePlace, frame.keypadPane()->geometry(), started.keypadPane()->geometry());
        // Room for every key, not only the title bar.
        EXPECT_GE(frame.keypadPane()->height(), frame.keypad()->neededHeight());
        // Both windows must agree on whether there is a custom buttons pane before its places are
        // compared.
        ASSERT_EQ(frame.customButtonsPane() != nullptr, started.customButtonsPane() != nullptr);
        if (frame.customButtonsPane()) {
            EXPECT_PRED2(samePlace, frame.customButtonsPane()->geometry(), started.customButtonsPane()->geometry());
        }
        EXPECT_PRED2(samePlace, frame.variablesPane()->geometry(), started.variablesPane()->geometry());
    }
}

TEST_F(MainFrameTest, TheStatusBarFollowsTheActiveDocumentAndCopiesOnClick)
{
    // 1234.5 plus 1000 is 2234.5; the empty line that follows closes the calculation.
    type(*doc, QStringLiteral("1234.5\n+1000\n\n"));
    frame.activateDocument(doc);
    QCoreApplication::processEvents();
    CTallixStatusBar &bar = frame.statusBarPanes();
    EXPECT_EQ(bar.grandTotalText(), QStringLiteral("Grand Total: 2,234.50"));
    doc->tape().setCaret(1, 0);
    doc->core().afterChange();
    EXPECT_EQ(bar.resultText(), QStringLiteral("2,234.50"));
    // A plain click copies the total as shown, with the grouping.
    QTest::mouseClick(bar.grandTotalPane(), Qt::LeftButton);
    EXPECT_EQ(clipboard.text(), std::u16string(u"2,234.50"));
    // A click with Control held copies the number without grouping, from either pane.
    QTest::mouseClick(bar.grandTotalPane(), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), std::u16string(u"2234.50"));
    QTest::mouseClick(bar.resultPane(), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), std::u16string(u"2234.50"));

    // Setting the memory alone changes nothing on screen; memoryChanged makes the bar show it.
    memoryValue() = Decimal::fromInt(7);
    frame.memoryChanged();
    EXPECT_EQ(bar.memoryText(), QStringLiteral("MR = 7.00"));
    // The memory is cleared again before the test moves on.
    memoryValue() = Decimal();
    // Switching to the scratchpad replaces the total with that tape's own.
    frame.activateDocument(pad);
    EXPECT_NE(bar.grandTotalText(), QStringLiteral("Grand Total: 2,234.50"));
    EXPECT_EQ(bar.fontSizeText(), QStringLiteral("Font Size: 12pt"));
}

TEST_F(MainFrameTest, ExportAsCsvWritesTheTapeWithOrWithoutTheByteOrderMark)
{
    type(*doc, QStringLiteral("1234.5+2 tip\n"));
    frame.activateDocument(doc);
    // The CSV is written into the test profile's folder.
    const QString path = profile.path(QStringLiteral("tape.csv"));
    QString proposed;
    // The picker gets the proposed path and returns the one to use, with no dialog.
    frame.setCsvPathPicker([&](const QString &p) {
        proposed = p;
        return path;
    });
    ASSERT_TRUE(run(Cmd::ExportCsv));
    // The proposed name is taken from the document's title.
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/Tallix 1.csv"))) << proposed.toStdString();
    const QByteArray csv = test::readFile(path);
    // By default the file opens with the UTF-8 byte order mark, then a header line; rows end in CR
    // LF.
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBFline,kind,operator,value,shown,variable,comment\r\n"));
    // The entered row: line number, kind, operator, value, the value as shown, an empty variable
    // and the comment.
    EXPECT_TRUE(csv.contains("2,entry,+,2,2.00,,tip\r\n")) << csv.toStdString();
    config().csvByteOrderMark = false;
    run(Cmd::ExportCsv);
    // Without the mark the file starts with the header itself.
    EXPECT_TRUE(test::readFile(path).startsWith("line,"));
    // A place that cannot be written says why.
    frame.setCsvPathPicker([&](const QString &) { return profile.path(QStringLiteral("missing/folder/t.csv")); });
    run(Cmd::ExportCsv);
    ASSERT_FALSE(profile.boxes.empty());
    EXPECT_TRUE(profile.boxes.back().text.startsWith(QStringLiteral("The tape could not be exported.")));
}

TEST_F(MainFrameTest, TheRibbonHoldsEveryCategoryAndMinimizes)
{
    Ribbon &ribbon = frame.ribbon();
    // Exactly two categories; only the first five panels of each are checked.
    ASSERT_EQ(ribbon.categoryCount(), 2);
    QStringList titles;
    for (RibbonPanel *panel : ribbon.category(0)->panels()) {
        titles.append(panel->title());
    }
    EXPECT_EQ(titles.mid(0, 5),
              (QStringList{QStringLiteral("Clipboard"), QStringLiteral("Edit"), QStringLiteral("Input Style"),
                           QStringLiteral("Mode"), QStringLiteral("Find")}));
    titles.clear();
    for (RibbonPanel *panel : ribbon.category(1)->panels()) {
        titles.append(panel->title());
    }
    EXPECT_EQ(titles.mid(0, 5),
              (QStringList{QStringLiteral("Format"), QStringLiteral("Tab Groups"), QStringLiteral("Keypad"),
                           QStringLiteral("Custom Buttons"), QStringLiteral("General")}));
    QList<int> quick;
    // Each quick-access action carries its command id as its data; the ids are compared in order.
    for (QAction *a : ribbon.quickAccessActions()) {
        quick.append(a->data().toInt());
    }
    EXPECT_EQ(quick, (QList<int>{57600, 57601, 57603, 57643, 57644, 57608}));
    run(Cmd::ToggleRibbon);
    EXPECT_TRUE(ribbon.isMinimized());
    // Find takes the ribbon out of its minimized state so that its search box can be used.
    run(Cmd::Find); // finding brings the ribbon back for its search box
    EXPECT_FALSE(ribbon.isMinimized());
}

} // namespace
} // namespace tallix

namespace tallix {
namespace {

TEST_F(MainFrameTest, AStoredWindowStateThatCannotBeUsedLeavesTheDefaults)
{
    SettingsStore &store = config().store();
    // Neither stored value is one the window can use, so the restore must change nothing.
    store.setString(SettingsKeys::Workspace, QStringLiteral("MainWindowGeometry"), QStringLiteral("bm90IGEgd2luZG93"));
    store.setString(SettingsKeys::Workspace, QStringLiteral("DockState"), QStringLiteral("%%%"));
    const QSize before = frame.size();
    frame.restoreWindowState();
    // The size is unchanged and the keypad is still shown.
    EXPECT_EQ(frame.size(), before);
    EXPECT_TRUE(frame.keypadPane()->isVisible());

    // A window stored on a screen that is gone comes back onto the screen.
    frame.move(20000, 20000);
    frame.ribbon().setMinimized(true);
    frame.saveWindowState();
    // A new window on the same settings restores what was just saved.
    CDocManagerEx others{nullptr};
    CMainFrame next{others};
    next.restoreWindowState();
    // It must land at least partly inside the primary screen's available area.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().intersects(next.frameGeometry()));
    EXPECT_TRUE(next.ribbon().isMinimized());
}

using test::WindowSystemAs;

// Wayland: no window keeps itself above the others or comes forward on its own; on many of its
// desktops no notification area either.
const WindowSystem Wayland{false, false, false};

TEST_F(MainFrameTest, WithTheTrayIconClosingHidesAndQuitEnds)
{
    // A desktop with all three abilities for this test, so the tray icon can be made.
    WindowSystemAs desktop(WindowSystem{true, true, true});
    config().showInTray = true;
    frame.updateTrayIcon();
    ASSERT_TRUE(frame.hasTrayIcon());
    QSignalSpy ending(&frame, &CMainFrame::closingDown);
    // With the tray icon, closing only hides the window; closingDown is not sent.
    frame.close();
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(ending.count(), 0);
    run(Cmd::TrayShow);
    EXPECT_TRUE(frame.isVisible());
    // Quit from the tray ends, with closingDown sent once.
    run(Cmd::TrayQuit);
    EXPECT_EQ(ending.count(), 1);
    // Turning the setting off takes the icon away again.
    config().showInTray = false;
    frame.updateTrayIcon();
    EXPECT_FALSE(frame.hasTrayIcon());
}

TEST_F(MainFrameTest, WithoutANotificationAreaTheTrayIsNotMadeAndClosingEnds)
{
    // Many Wayland desktops have no notification area: an icon there would hide the window into
    // nothing, so there is none, closing ends Tallix, and a new start brings a minimised window back.
    WindowSystemAs desktop(Wayland);
    // The setting is on, but no icon is made on this desktop.
    config().showInTray = true;
    frame.updateTrayIcon();
    EXPECT_FALSE(frame.hasTrayIcon());
    frame.showMinimized();
    // What a second start sends; with no icon it must bring the minimized window back.
    frame.handleInstanceText({});
    EXPECT_FALSE(frame.isMinimized());
    QSignalSpy ending(&frame, &CMainFrame::closingDown);
    frame.close();
    // Closing ends Tallix at once, while the stored tray setting stays as it was.
    EXPECT_EQ(ending.count(), 1);
    EXPECT_TRUE(config().showInTray);
}

TEST_F(MainFrameTest, WhereNoWindowMayStayAboveOthersAlwaysOnTopIsNotOfferedAndSaysWhy)
{
    // The setting is on before the window is made, so the constructor is what has to refuse it.
    config().alwaysOnTop = true;
    WindowSystemAs desktop(Wayland);
    CDocManagerEx others{nullptr};
    CMainFrame wayland{others};
    wayland.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wayland));
    // The window is shown without the stay-on-top flag.
    EXPECT_FALSE(wayland.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    CommandTable &commands = wayland.commands();
    // Enabled state, check mark and tooltip are set only by refreshStates.
    commands.refreshStates();
    QAction *onTop = commands.action(Cmd::AlwaysOnTop);
    EXPECT_FALSE(onTop->isEnabled());
    EXPECT_FALSE(onTop->isChecked());
    EXPECT_EQ(onTop->toolTip(), WindowSystem::keepAboveRefusal());
    // Run by id it is refused as well, and the setting stays on.
    EXPECT_FALSE(commands.run(Cmd::AlwaysOnTop));
    // The setting waits for a window system that keeps windows above the others.
    EXPECT_TRUE(config().alwaysOnTop);
    EXPECT_FALSE(wayland.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // The button beside the category tabs shows the reason when the pointer rests on it.
    QToolButton *button = nullptr;
    // The visible tool button that carries the command's action; when several match, the last one
    // found is kept.
    for (QToolButton *b : wayland.findChildren<QToolButton *>()) {
        if (b->defaultAction() == onTop && b->isVisible()) {
            button = b;
        }
    }
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    // A tooltip event at the button's centre, with its global position; sendEvent delivers it at
    // once, so the tooltip text can be read on the next line.
    QHelpEvent hover(QEvent::ToolTip, button->rect().center(), button->mapToGlobal(button->rect().center()));
    QApplication::sendEvent(button, &hover);
    EXPECT_EQ(QToolTip::text(), WindowSystem::keepAboveRefusal());
    // Hidden so that the tooltip does not stay up into later checks.
    QToolTip::hideText();

    // Under X the same command is offered and works.
    WindowSystem::setForTesting(WindowSystem{});
    commands.refreshStates();
    EXPECT_TRUE(onTop->isEnabled());
    EXPECT_NE(onTop->toolTip(), WindowSystem::keepAboveRefusal());
    // The command now runs and sets the stay-on-top flag on the window.
    EXPECT_TRUE(commands.run(Cmd::AlwaysOnTop));
    EXPECT_TRUE(wayland.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
} // namespace tallix

namespace tallix {
namespace {

// A desktop with dark windows, for as long as the test runs.
class DarkDesktop
{
public:
    // Saves the application palette and sets one with dark window and base colours and light text;
    // every other role keeps QPalette's default.
    DarkDesktop() : m_saved(QApplication::palette())
    {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        QApplication::setPalette(dark);
    }
    // The saved palette comes back when the guard goes, even after a failed assertion.
    ~DarkDesktop() { QApplication::setPalette(m_saved); }
    // Not copyable, so the palette is put back only once.
    DarkDesktop(const DarkDesktop &) = delete;
    DarkDesktop &operator=(const DarkDesktop &) = delete;

private:
    QPalette m_saved;
};

TEST_F(MainFrameTest, OnADarkDesktopTheTapeIsDarkAndKeepsEveryDistinction)
{
    // Typed before the palette changes, so the tape has lines to draw in the dark colours.
    type(*doc, QStringLiteral("100-30\n"));
    frame.activateDocument(doc);
    // The dark palette arrives while the view already exists; processing events lets the view take
    // the change.
    const DarkDesktop dark;
    QCoreApplication::processEvents();
    CTallixView *view = frame.activeView();
    ASSERT_TRUE(desktopIsDark());
    const ViewPalette &palette = view->tapePalette();
    // Lightness runs from 0 to 255; below 60 counts as dark.
    EXPECT_LT(palette.background.lightness(), 60);
    const TapeColors &colors = view->styles().colors();
    for (const QColor &c : {colors.text, colors.positiveNumber, colors.negativeNumber, colors.comment, colors.variable,
                            colors.function, colors.symbols, palette.undefinedReference, palette.itemNumber}) {
        // Each tape colour needs a contrast ratio of at least 4.5 against the background; the
        // failing colour's name is printed.
        EXPECT_GE(contrastRatio(c, palette.background), 4.5) << c.name().toStdString();
    }
    // Negatives, comments and variables stay apart from the plain text.
    EXPECT_NE(colors.negativeNumber, colors.text);
    EXPECT_NE(colors.comment, colors.text);
    EXPECT_NE(colors.variable, colors.text);
    EXPECT_NE(palette.undefinedReference, colors.negativeNumber);
    EXPECT_NE(palette.selectionFill, palette.inactiveSelectionFill);
    // What is drawn is dark.
    const QImage shot = view->viewport()->grab().toImage();
    // A pixel a few pixels in from the viewport's bottom-right corner is checked as drawn, not
    // only the palette.
    EXPECT_LT(QColor(shot.pixel(shot.width() - 5, shot.height() - 5)).lightness(), 60);

    // A colour the user chose stays; a paper keeps the light colours that belong on it.
    config().textColorComment = rgbColor(1, 2, 3);
    view->applySettings();
    EXPECT_EQ(view->styles().colors().comment, QColor(1, 2, 3));
    // A paper background brings back the white ground and the light-scheme red for negatives.
    config().paperBackgroundResId = 356;
    view->applySettings();
    EXPECT_EQ(view->tapePalette().background, QColor(Qt::white));
    EXPECT_EQ(view->styles().colors().negativeNumber, QColor(238, 34, 34));
}

// Counts the paints and timer wake-ups of every object but the caret, whose blink (and the tape
// showing again where it hid) is the one thing an idle window may do.
class WakeUpCounter : public QObject
{
    // True when the watched object has a caret as a direct child whose rectangle holds the painted
    // area: the tape showing again where the caret hid. Both rectangles are in the watched
    // object's coordinates, since it is the caret's parent.
    static bool blinkBehind(QObject *watched, const QRect &painted)
    {
        const auto *caret = watched->findChild<CCaret *>(QString(), Qt::FindDirectChildrenOnly);
        return caret != nullptr && caret->geometry().contains(painted);
    }

public:
    // Installed on the application, so every object's events pass through the filter for as long
    // as the counter lives.
    WakeUpCounter() { qApp->installEventFilter(this); }
    // Removed when the counter goes, so each counter counts only during its own lifetime.
    ~WakeUpCounter() override { qApp->removeEventFilter(this); }
    // Counts of paints and timer events, and the first ten names of the objects involved, for the
    // failure message.
    int paints = 0;
    int timers = 0;
    QStringList painted;
    QStringList timed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The caret's own paints and blink timer are never counted.
        if (qobject_cast<CCaret *>(watched) != nullptr) {
            return false;
        }
        if (event->type() == QEvent::Paint && blinkBehind(watched, static_cast<QPaintEvent *>(event)->rect())) {
            return false;
        }
        if (event->type() == QEvent::Paint) {
            ++paints;
            // At most ten names are kept for the message, but every event is counted.
            if (painted.size() < 10) {
                painted.append(QString::fromLatin1(watched->metaObject()->className()) + QLatin1Char(' ') +
                               watched->objectName());
            }
        } else if (event->type() == QEvent::Timer) {
            // Qt's pixmap cache looks at its entries some seconds after they were cached and stops
            // once nothing is left to let go: a wake-up of the toolkit's own that ends by itself.
            if (qstrcmp(watched->metaObject()->className(), "QPMCache") == 0) {
                // That cache's timer is left out of the count.
                return false;
            }
            ++timers;
            if (timed.size() < 10) {
                timed.append(QString::fromLatin1(watched->metaObject()->className()) + QLatin1Char(' ') +
                             watched->objectName());
            }
        }
        // Returns false in each case, so every event still reaches its object; the filter only
        // watches.
        return false;
    }
};

TEST_F(MainFrameTest, AnIdleWindowPaintsNothingAndWakesForNothing)
{
    // Typing sets off one-off work, such as the journal's write, that has to end before the window
    // counts as idle.
    type(*doc, QStringLiteral("1.5+2\n"));
    frame.activateDocument(doc);
    // Let the first paints, the layout and the one-off timers (the journal's write after typing, a
    // deferred layout) run out: ended by the first half second in which nothing woke at all. A paint
    // loop or a repeating timer never gets there.
    for (int round = 0; round < 20; ++round) {
        // A new counter each round, so each half second is counted from zero.
        WakeUpCounter settle;
        QTest::qWait(500);
        if (settle.paints == 0 && settle.timers == 0) {
            break;
        }
    }
    WakeUpCounter idle;
    // qWait keeps the event loop running, so any paint or timer due in this second is delivered
    // and counted.
    QTest::qWait(1000);
    EXPECT_EQ(idle.paints, 0) << idle.painted.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(idle.timers, 0) << idle.timed.join(QStringLiteral(", ")).toStdString();
}

} // namespace
} // namespace tallix
