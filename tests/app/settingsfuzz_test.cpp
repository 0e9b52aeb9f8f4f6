// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// Settings as a damaged disk, a hand edit or a hostile program may leave them: random and extreme values
// of every kind and type, damaged lines and stored window places. Whatever the file holds, the start
// finishes with every value in its range and the window on a screen, no larger than it.
#include "app/mainframe.h"
#include "document/clipboard.h"
#include "platform/settingsstore.h"
#include "session/config.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"

#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

namespace tallix {
namespace {

// K is a reference to SettingsKeys::Settings, the key under which every fuzzed number, colour and
// string below is written.
const QString &K = SettingsKeys::Settings;

// Every number the settings hold, read as a DWORD.
const char *const NumberNames[] = {"Language",
                                   "Decimals",
                                   "Feed",
                                   "FontSize",
                                   "DigitGrouping",
                                   "PaperBackgroundResId",
                                   "ApplicationLook",
                                   "FirstStart",
                                   "PrintMarginLeft",
                                   "PrintMarginTop",
                                   "PrintMarginRight",
                                   "PrintMarginBottom",
                                   "LastStyle",
                                   "LastMode",
                                   "OnScreeKeySize",
                                   "ChildWindowDisplay",
                                   "CustomButtonCount",
                                   "Version",
                                   "Tabwidth 1",
                                   "Tabwidth 2",
                                   "Tabwidth 3",
                                   "CustomButtonShortcut0",
                                   "CustomButtonShortcut1",
                                   "CustomButtonEnter0",
                                   "PrintHeader",
                                   "RoundLines",
                                   "RoundResults",
                                   "ShowThousandSeparator",
                                   "AngularUnitDegree",
                                   "AlwaysOnTop",
                                   "ShowInTray",
                                   "Save Always"};
// Each name here goes through put with colour set, so when it gets a dword, half the time that
// dword is a raw random 32-bit value rather than one of the extremes. Most such values lie above
// 0xFFFFFF, which expectInRange forbids for colours.
const char *const ColourNames[] = {"TextColorText",         "TextColorPositiveNumber", "TextColorNegativeNumber",
                                   "TextColorComment",      "TextColorVariable",       "TextColorFunction",
                                   "TextColorSymbols",      "NPMemoryButtonColor",     "NPACButtonColor",
                                   "NPOperatorButtonColor", "NPBackspaceButtonColor",  "NPButtonColor",
                                   "NPCustomButtonColor",   "VariablesButtonColor",    "VariablesHighlightButtonColor"};
// Strings are only ever written as text, each with two chances in three. Unlike the numbers and
// colours, they are never given a value of another type.
const char *const StringNames[] = {"FontName",
                                   "Header",
                                   "Footer",
                                   "CustomButtonText0",
                                   "CustomButtonCaption1",
                                   "Document 0 in Tab 1",
                                   "Document 0 in Tab 2",
                                   "Active Document"};

// Checks every clamped field against the limits CConfig declares, and checks fields that take a
// closed set of values against literal lists. startOn calls it after the load and again after the
// window has run, so anything the start writes back into the config must stay in range too.
void expectInRange(const CConfig &c)
{
    EXPECT_GE(c.decimals, CConfig::MinDecimals);
    EXPECT_LE(c.decimals, CConfig::MaxDecimals);
    EXPECT_GE(c.feed, CConfig::MinFeed);
    EXPECT_LE(c.feed, CConfig::MaxFeed);
    EXPECT_GE(c.fontSize, CConfig::MinFontSize);
    EXPECT_LE(c.fontSize, CConfig::MaxFontSize);
    // Grouping, paper background, look and language accept only the listed numbers; the test
    // checks membership, not what each number selects.
    EXPECT_TRUE(c.digitGrouping == 40302 || c.digitGrouping == 40303) << c.digitGrouping;
    EXPECT_TRUE(c.paperBackgroundResId >= 355 && c.paperBackgroundResId <= 358) << c.paperBackgroundResId;
    EXPECT_TRUE(QList<int>({215, 216, 217, 219}).contains(c.applicationLook)) << c.applicationLook;
    // The language setting may hold 2048, but the effective language must be one of the seven
    // other listed values.
    EXPECT_TRUE(QList<int>({2048, 9, 7, 12, 16, 10, 22, 25}).contains(c.language)) << c.language;
    EXPECT_TRUE(QList<int>({9, 7, 12, 16, 10, 22, 25}).contains(c.effectiveLanguage)) << c.effectiveLanguage;
    EXPECT_TRUE(c.lastStyle == 0 || c.lastStyle == 1) << c.lastStyle;
    EXPECT_TRUE(c.lastMode >= 0 && c.lastMode <= 2) << c.lastMode;
    EXPECT_TRUE(c.onScreenKeySize >= 41051 && c.onScreenKeySize <= 41054) << c.onScreenKeySize;
    EXPECT_TRUE(c.childWindowDisplay == 1 || c.childWindowDisplay == 2) << c.childWindowDisplay;
    for (const Colorref colour :
         {c.textColorText, c.textColorPositiveNumber, c.textColorNegativeNumber, c.textColorComment,
          c.textColorVariable, c.textColorFunction, c.textColorSymbols, c.npMemoryButtonColor, c.npACButtonColor,
          c.npOperatorButtonColor, c.npBackspaceButtonColor, c.npButtonColor, c.npCustomButtonColor,
          c.variablesButtonColor, c.variablesHighlightButtonColor}) {
        // A colour must fit in 24 bits. A stored dword such as 0x80000001 fails here unless the
        // load cuts or replaces it.
        EXPECT_LE(colour, 0xFFFFFFu);
    }
    for (const double margin : {c.marginLeft, c.marginTop, c.marginRight, c.marginBottom}) {
        EXPECT_GE(margin, 0.0);
        // Margins are doubles bounded by the integer limit MaxMargin scaled by 1/10000. A margin
        // equal to MaxMargin / 10000.0 is the largest that passes.
        EXPECT_LE(margin, CConfig::MaxMargin / 10000.0);
    }
    // The stored DocumentsFolder may be empty, partial or relative text, yet the loaded folder
    // must be an absolute path.
    EXPECT_TRUE(QDir::isAbsolutePath(c.documentsFolder)) << c.documentsFolder.toStdString();
    EXPECT_GE(c.customButtonCount(), 0);
    EXPECT_LE(c.customButtonCount(), CConfig::MaxCustomButtons);
    EXPECT_LE(c.tabGroups.size(), CConfig::MaxTabGroups);
    // Widths are signed 32-bit. A stored dword such as 0x80000000 taken as is would be negative,
    // and this check rules that out.
    for (const std::int32_t width : c.tabWidths) {
        EXPECT_GE(width, 0);
        EXPECT_LE(width, CConfig::MaxTabWidth);
    }
}

// The stored place of a window at a position and size.
QString geometryOf(const QRect &rect)
{
    // The window is only positioned, never shown. Its saveGeometry blob is returned as base64
    // Latin-1 text so the test can store it as a string value.
    QMainWindow window;
    window.setGeometry(rect);
    return QString::fromLatin1(window.saveGeometry().toBase64());
}

// The start as the application makes it, on the settings in `folder`: settings, window, its place, the
// scratchpad and a document; then a look at the settings and the window.
void startOn(const QString &folder)
{
    // settings is a local CConfig installed as the global config for this start. previous is kept
    // first and put back at the end, so the fixture's config is in force again afterwards.
    CConfig settings;
    CConfig *const previous = &config();
    settings.load(false, false, folder);
    setConfig(&settings);
    expectInRange(settings);
    {
        MemoryClipboard clipboard;
        // Documents reach the clipboard through this static pointer. It is set back to nullptr
        // before the MemoryClipboard goes out of scope.
        CTallixDoc::setClipboard(&clipboard);
        CDocManagerEx documents{nullptr};
        // The manager is built without a host because the frame needs the manager in its
        // constructor. The host is handed in once the frame exists.
        CMainFrame frame{documents};
        documents.setHost(&frame);
        // Reads the stored place, which may be a valid blob, random bytes or nothing. It runs
        // before show, so the first appearance already uses the restored place.
        frame.restoreWindowState();
        documents.openScratchpad(settings.emptyScratchpad);
        documents.newDocument();
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // Pending moves and resizes are delivered before frameGeometry is read.
        QCoreApplication::processEvents();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect outer = frame.frameGeometry();
        // frameGeometry includes title bar and borders, so the whole outer window must lie in the
        // primary screen's available area. The message also prints the minimum size hint, since a
        // minimum larger than the screen could never fit.
        EXPECT_TRUE(screen.contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height() << " (at least "
            << frame.minimumSizeHint().width() << "x" << frame.minimumSizeHint().height() << ") on " << screen.width()
            << "x" << screen.height();
        // Documents are closed while frame and manager still exist, before the scope ends and
        // destroys them.
        documents.closeAllDocuments();
        CTallixDoc::setClipboard(nullptr);
    }
    expectInRange(settings);
    setConfig(previous);
}

class SettingsFuzzTest : public ::testing::Test
{
protected:
    test::ProfileFixture profile;
};

// Each bad place is written as a real saveGeometry blob into a fresh folder, and startOn's
// on-screen check decides each case. A place fully on screen must then come back unchanged.
TEST_F(SettingsFuzzTest, AWindowOffEveryScreenOrLargerThanItComesBackOnScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char *what;
        QRect stored;
    } cases[] = {
        {"on a monitor that is gone", QRect(screen.right() + 3000, 200, 640, 480)},
        {"far above and left", QRect(-20000, -20000, 400, 300)},
        {"larger than any screen", QRect(0, 0, 100000, 100000)},
        {"its title row above the screen", QRect(50, -2000, 500, 2100)},
        {"half off the right edge", QRect(screen.right() - 200, 100, 500, 300)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // XXXXXX becomes random characters, so each case has its own folder, removed at the end of
        // the iteration.
        QTemporaryDir folder(test::homeFolder() + QStringLiteral("/place-XXXXXX"));
        {
            // The store is scoped so it is closed before startOn opens its own store on the same
            // folder.
            SettingsStore s(folder.path());
            s.setString(SettingsKeys::Workspace, QStringLiteral("MainWindowGeometry"), geometryOf(c.stored));
        }
        startOn(folder.path());
    }
    // A place on the screen is kept as it was.
    const QRect inside(screen.topLeft() + QPoint(40, 30), QSize(600, 420).boundedTo(screen.size() - QSize(60, 60)));
    // No startOn here: the place goes into the store of whichever config() is installed, and
    // restoreWindowState reads it from there.
    CDocManagerEx documents{nullptr};
    CMainFrame frame{documents};
    documents.setHost(&frame);
    SettingsStore &s = config().store();
    s.setString(SettingsKeys::Workspace, QStringLiteral("MainWindowGeometry"), geometryOf(inside));
    frame.restoreWindowState();
    // geometry(), not frameGeometry(), because the window is never shown and the client rectangle
    // must equal exactly what was stored.
    EXPECT_EQ(frame.geometry(), inside);
}

// Each of the 24 seeds gives a reproducible mt19937 stream, and the seed appears in the trace of
// any failure.
TEST_F(SettingsFuzzTest, RandomAndExtremeSettingsStartWithEveryValueInRange)
{
    // Boundaries of 16-bit and 32-bit signed and unsigned ranges, plus a few small numbers and
    // some values that expectInRange accepts.
    const std::uint32_t extremes[] = {0,          1,          2,       7,          100,        0x7fff,
                                      0x8000,     0xffff,     0x10000, 0x7fffffff, 0x80000000, 0x80000001,
                                      0xfffffffe, 0xffffffff, 40302,   41054,      219,        356};
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        // Returns 0..n-1 by modulo. Every call passes a positive n, so the modulo never divides by
        // zero.
        auto pick = [&](std::uint32_t n) { return static_cast<std::uint32_t>(random() % n); };
        auto anyNumber = [&]() -> std::uint32_t {
            // One time in three a raw 32-bit value, otherwise one of the 18 extremes.
            return pick(3) == 0 ? static_cast<std::uint32_t>(random()) : extremes[pick(std::size(extremes))];
        };
        auto anyText = [&]() {
            QString text;
            // One text in four is 8000 to 8399 characters long, around the 8191-character limit
            // the store test shows. The others are 0 to 39 characters.
            const std::uint32_t length = pick(4) == 0 ? 8000 + pick(400) : pick(40);
            for (std::uint32_t i = 0; i < length; ++i) {
                // One character in three is a control code 0x00..0x1F, and the rest fall in
                // 0x20..0x201F. This range stays below the surrogates, so each unit is a whole
                // character.
                text += QChar(static_cast<char16_t>(pick(3) == 0 ? pick(0x20) : 0x20 + pick(0x2000)));
            }
            return text;
        };
        QTemporaryDir folder(test::homeFolder() + QStringLiteral("/fuzz-XXXXXX"));
        {
            SettingsStore s(folder.path());
            // Each value present or not, of its own type or of another.
            auto put = [&](const QString &name, bool colour) {
                // Chances are 1/5 absent, 1/5 string, 1/5 qword and 2/5 dword.
                switch (pick(5)) {
                case 0:
                    break; // absent
                case 1:
                    s.setString(K, name, anyText());
                    break;
                case 2:
                    // High and low halves come from two 32-bit draws, so all 64 bits are random.
                    s.setQword(K, name, (std::uint64_t{random()} << 32) | random());
                    break;
                default:
                    s.setDword(K, name, colour && pick(2) ? static_cast<std::uint32_t>(random()) : anyNumber());
                }
            };
            for (const char *name : NumberNames) {
                put(QLatin1String(name), false);
            }
            for (const char *name : ColourNames) {
                put(QLatin1String(name), true);
            }
            for (const char *name : StringNames) {
                if (pick(3) != 0) {
                    s.setString(K, QLatin1String(name), anyText());
                }
            }
            // A documents folder named in part, or one level below a folder of the test (one that could
            // be made at the root of the disk is left out).
            QString documentsFolder = anyText().remove(u'/');
            if (pick(2) == 0) {
                // left(60) keeps an 8000-character text from becoming a file name of that length.
                documentsFolder = folder.filePath(QStringLiteral("docs ") + documentsFolder.left(60));
            }
            s.setString(K, QStringLiteral("DocumentsFolder"), documentsFolder);
            // random() % 200001 gives 0..200000, so x and y range over -100000..100000. Width and
            // height range over 1..100000.
            const QRect place(static_cast<int>(random() % 200001) - 100000,
                              static_cast<int>(random() % 200001) - 100000, 1 + static_cast<int>(random() % 100000),
                              1 + static_cast<int>(random() % 100000));
            // One run in three stores a valid blob, one stores base64 of 0 to 199 random bytes,
            // and one stores nothing.
            switch (pick(3)) {
            case 0:
                s.setString(SettingsKeys::Workspace, QStringLiteral("MainWindowGeometry"), geometryOf(place));
                break;
            case 1: {
                QByteArray noise;
                for (std::uint32_t i = pick(200); i > 0; --i) {
                    noise += static_cast<char>(random());
                }
                s.setString(SettingsKeys::Workspace, QStringLiteral("MainWindowGeometry"),
                            QString::fromLatin1(noise.toBase64()));
                break;
            }
            default:
                break;
            }
            // sync writes the file before the broken lines are appended and before startOn reads
            // the folder.
            s.sync();
        }
        // Half the seeds append a non-hex dword, an unclosed key header, a valid Decimals line and
        // a bare "= line. Under the store test's rules, a broken number moves the file aside, so
        // these runs also start on empty settings.
        if (pick(2) == 0) {
            // Lines no program wrote, among the others.
            QFile file(QDir(folder.path()).filePath(QStringLiteral("settings.reg")));
            // ASSERT inside the loop ends the whole test at the first failure.
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("\"Feed\"=dword:xyz\n[broken\n\"Decimals\"=dword:00000003\n\"=\n");
        }
        startOn(folder.path());
    }
}

} // namespace
} // namespace tallix
