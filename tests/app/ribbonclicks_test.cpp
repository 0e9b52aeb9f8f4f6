// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// Every button of the ribbon, every entry of the application menu and every quick-access button,
// clicked with the mouse where the user sees it: each runs the command its label names, once, and
// nothing else, and the window then shows what the command does.
#include "app/backstage.h"
#include "app/backstagepageprint.h"
#include "app/childframe.h"
#include "app/ribbon.h"
#include "app/systemclipboard.h"
#include "app/tabgroups.h"
#include "platform/textconvert.h"
#include "services/mailsender.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/userpath.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace tallix::test {

// The web pages the window asks the desktop to open, instead of opening them.
class OpenedPages : public QObject
{
    Q_OBJECT
public:
    // The URL scheme this object takes over. The fixture builds the maker's web address on it, so
    // every page a link command opens is sent here instead of to the desktop.
    static constexpr const char *Scheme = "tallix-test";
    // QDesktopServices invokes the handler's method by name, so "open" must stay a slot with
    // exactly that name and a QUrl argument.
    OpenedPages() { QDesktopServices::setUrlHandler(QString::fromLatin1(Scheme), this, "open"); }
    // Unregisters the scheme, so a later test never sends a URL to an object that is gone.
    ~OpenedPages() override { QDesktopServices::unsetUrlHandler(QString::fromLatin1(Scheme)); }
    // Addresses in the order they arrived. Tests read them by index or remove the last one, so
    // that each row sees only its own page.
    QStringList pages;

public slots:
    void open(const QUrl &url) { pages.append(url.toString()); }
};

} // namespace tallix::test

namespace tallix {
namespace {

using test::buttonLabel;
using test::OpenedPages;
using test::shownButtons;
using test::shownLabel;

// Joins the tape's lines with "\n", so a tape typed as "1\n2" reads back as "1\n2", and an empty
// tape gives an empty string.
QString tapeText(const CTallixDoc &doc)
{
    return toQString(doc.tape().text(u"\n"));
}

// Feeds the core one character per call. A "\n" in the test text is sent as '\r', the character
// this code uses for a line break, so "1\n2" arrives as '1', '\r', '2'.
void type(CTallixDoc &doc, const QString &text)
{
    for (QChar c : text) {
        doc.core().typeText(std::u16string(1, c == u'\n' ? u'\r' : c.unicode()), false);
    }
}

// A stand-in for xdg-email on PATH that notes each call in a file.
class FakeMailProgram
{
public:
    // Saves the old PATH first, then writes a shell script that appends each of its arguments, one
    // per line, to the log file. The folder is put at the front of PATH so this script is found
    // before any other program of that name.
    explicit FakeMailProgram(const QString &folder)
        : m_oldPath(qgetenv("PATH")), log(folder + QStringLiteral("/mail.log"))
    {
        const QString program = folder + QStringLiteral("/xdg-email");
        // The log path is quoted inside the script, so a folder name with spaces still works when
        // the script appends to it.
        test::writeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + QFile::encodeName(log) + "'\n");
        // Only the owner may read, write and run the script. Without the execute bit, a lookup on
        // PATH would not run it.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder) + ':' + m_oldPath);
    }
    // Puts back the PATH saved on construction, so later tests find the system's programs again.
    ~FakeMailProgram() { qputenv("PATH", m_oldPath); }
    // Copying is deleted: a second copy would restore PATH a second time, possibly after another
    // change to it.
    FakeMailProgram(const FakeMailProgram &) = delete;
    FakeMailProgram &operator=(const FakeMailProgram &) = delete;

private:
    // Declared before log, so it is filled before the log path is built, matching the order of the
    // initializer list.
    QByteArray m_oldPath;

public:
    // The log file exists only after the script has run once, so tests poll for it rather than
    // check it straight away.
    const QString log;
};

// One button where the user sees it and what a click on it must do.
struct Click {
    const char *panel; // the title of its panel ("" for the logo's panel)
    const char *label; // what the button shows (its tooltip when it shows only a picture)
    // A value of 0 is used for menu buttons: a click only opens their menu, so no command may be
    // logged.
    int command;       // the command the click runs, once; 0: none
    // Runs after the window is settled and before the category tab is clicked, so the state it
    // sets up is what the button sees.
    std::function<void()> prepare = {};
    std::function<void()> shows = {}; // checks what the window shows afterwards
};

// One menu button of the ribbon and its items, chosen one after the other.
struct MenuItem {
    // The item's text. The same text may appear twice in one menu; such items are told apart by
    // the order in which they appear.
    const char *label;
    // 0 means choosing the item must log no command, as for a greyed-out item.
    int command;
    std::function<void()> shows = {};
};
// A menu button found by panel and label, with its items listed in the order the menu shows them,
// separators left out.
struct MenuClicks {
    const char *panel;
    // The button is looked up by this label, so it must be the text shown while the settled window
    // is open.
    const char *label; // the button's label before any of its items is chosen
    std::vector<MenuItem> items;
};

// Clicks through the main window of the base fixture, records every command run through its
// command table, answers dialogs, and sends links and mail to the recorders declared at the end of
// the class.
class RibbonClicksTest : public test::MainWindowWithTapesFixture
{
protected:
    // The fake mail program lives in a "bin" folder of the test profile. Its PATH change lasts as
    // long as the fixture does.
    RibbonClicksTest() : mail(profile.path(QStringLiteral("bin")))
    {
        config().makerWebAddress = QString::fromLatin1(OpenedPages::Scheme) + QStringLiteral("://maker/");
        // Mail spool files go under the test profile, not under the user's folders.
        frame.mail().setSpoolParent(profile.path(QStringLiteral("spool")));
        // Whatever name the window suggests, the CSV export always writes to the same profile
        // file, which the Export as CSV row then reads back.
        frame.setCsvPathPicker([this](const QString &) { return profile.path(QStringLiteral("exported.csv")); });
        // Wide enough for every group of every category in full, the maker's logo included (a narrower
        // window gives up the logo first, then labels, then whole groups).
        frame.resize(1600, 760);
    }

    Ribbon &ribbon() { return frame.ribbon(); }

    // Leaves what a row opened and puts an ordinary document in front, as a user would before the next
    // click: no menu or application menu open, a document that may be closed active.
    void settle()
    {
        // An open popup menu runs an event loop of its own. Closing it first keeps the next click
        // from landing in that menu.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        // Closes the application menu in case the previous row left it open, for example on its
        // Print or Recent page.
        frame.backstage()->close();
        // Only the Exit row hides the window. The window is shown again so that later rows can
        // still click.
        if (!frame.isVisible()) {
            show();
        }
        // Rows may save, close or mail the active document. A scratchpad or tutorial, or no
        // document at all, is replaced by a new ordinary document first.
        CTallixDoc *active = frame.activeDocument();
        if (!active || active->isScratchpad() || active->isTutorial()) {
            documents.newDocument();
        }
        // doc is refreshed every time, because the active document may have changed since the last
        // row.
        doc = frame.activeDocument();
        // The buttons take the state of the window once the burst of changes is over.
        frame.commands().refreshStates();
    }

    // Clicks the tab of a category, as the user does before using its buttons.
    void showCategory(int index)
    {
        // The tab bar is found by its object name. The assertion stops the test if the ribbon was
        // built without it.
        auto *tabs = ribbon().findChild<QTabBar *>(QStringLiteral("ribbonTabs"));
        ASSERT_NE(tabs, nullptr);
        // Clicks the middle of the tab's rectangle, as a user would, rather than setting the index
        // in code.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_EQ(ribbon().currentCategory(), index);
    }

    // Returns the first visible panel with this title, or null if none is shown. A panel that the
    // window width has hidden does not count.
    RibbonPanel *panel(int category, const QString &title)
    {
        for (RibbonPanel *p : ribbon().category(category)->panels()) {
            if (p->isVisible() && p->title() == title) {
                return p;
            }
        }
        return nullptr;
    }

    // Finds a button by label, skipping the first occurrence matches. The count goes down only on
    // a match, because of &&. With labels A, B, A and occurrence 1, the first A lowers it to 0 and
    // the second A is returned.
    static QToolButton *labelled(const QList<QToolButton *> &buttons, const QString &label, int occurrence = 0)
    {
        for (QToolButton *b : buttons) {
            if (buttonLabel(*b) == label && occurrence-- == 0) {
                return b;
            }
        }
        return nullptr;
    }

    // The labels of the buttons, in the order the buttons are given, so the lists can be compared
    // with the order on screen.
    static QStringList labels(const QList<QToolButton *> &buttons)
    {
        QStringList out;
        for (QToolButton *b : buttons) {
            out.append(buttonLabel(*b));
        }
        return out;
    }

    // Clicks the button and checks that its command, and only that one, ran.
    void click(QToolButton *button, int command)
    {
        // A missing button fails here, not as a crash in the calls below.
        ASSERT_NE(button, nullptr);
        // Waits for the button to be enabled, because states are refreshed after events; clicking
        // a disabled button would run nothing.
        ASSERT_TRUE(test::eventually([button] { return button->isEnabled(); })) << "the button stays disabled";
        // Throws away commands logged by settle and prepare, so only this click is counted.
        log.take();
        // A menu button opens its menu, which runs a loop of its own until it closes: it is closed from
        // there once it shows, as by a user who changes their mind.
        const bool opensMenu = button->menu() || (button->defaultAction() && button->defaultAction()->menu());
        QString opened;
        // A zero single-shot timer fires inside the menu's own event loop, after the menu has
        // shown. It notes the popup's class and closes it, which lets mouseClick return.
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                opened = QString::fromLatin1(popup->metaObject()->className());
                popup->close();
            }
        });
        if (opensMenu) {
            // Started before the click, because mouseClick does not return while the menu is open.
            closer.start(0);
        }
        QTest::mouseClick(button, Qt::LeftButton);
        if (opensMenu) {
            // Only a QMenu counts. Any other popup that shows would leave opened holding another
            // class name.
            EXPECT_EQ(opened, QStringLiteral("QMenu")) << "the button opened no menu";
        }
        // Expects exactly one entry of the command. A command run twice gives {c, c} and fails,
        // and command 0 expects an empty log.
        EXPECT_EQ(log.take(), command ? std::vector<int>{command} : std::vector<int>{});
    }

    // The rows of one category, each clicked on a settled window.
    void clickAll(int category, const std::vector<Click> &rows)
    {
        // Each panel shows exactly the buttons of its rows, in their order.
        QStringList panels;
        // Collects the panel titles in the order they first appear among the rows, so each panel
        // is checked once.
        for (const Click &row : rows) {
            if (!panels.contains(QString::fromUtf8(row.panel))) {
                panels.append(QString::fromUtf8(row.panel));
            }
        }
        // The button lists are checked on a settled window, in the same state the rows are clicked
        // from.
        settle();
        showCategory(category);
        for (const QString &title : panels) {
            SCOPED_TRACE(title.toStdString());
            RibbonPanel *p = panel(category, title);
            ASSERT_NE(p, nullptr);
            QStringList expected;
            for (const Click &row : rows) {
                // A label listed twice for one panel counts once, because the panel shows that
                // button only once.
                if (QString::fromUtf8(row.panel) == title && !expected.contains(QString::fromUtf8(row.label))) {
                    expected.append(QString::fromUtf8(row.label));
                }
            }
            // The exact list, in order: an extra, missing or moved button in the panel fails here.
            EXPECT_EQ(labels(shownButtons(*p)), expected);
        }
        // Each row gets a freshly settled window, so a row never depends on what the row before it
        // left open.
        for (const Click &row : rows) {
            SCOPED_TRACE(testing::Message() << row.panel << " / " << row.label);
            settle();
            if (row.prepare) {
                row.prepare();
            }
            // The tab is clicked after prepare, because prepare may change the active document or
            // the states of the buttons.
            showCategory(category);
            RibbonPanel *p = panel(category, QString::fromUtf8(row.panel));
            ASSERT_NE(p, nullptr);
            // Clicks the first button with the label. A missing button arrives as null and fails
            // the assertion in click.
            click(labelled(shownButtons(*p), QString::fromUtf8(row.label)), row.command);
            if (row.shows) {
                row.shows();
            }
        }
    }

    // Every item of each menu button, chosen from the menu the button opens.
    void chooseAll(int category, const std::vector<MenuClicks> &menus)
    {
        // Each menu button gets a settled window before its label and items are checked.
        for (const MenuClicks &m : menus) {
            SCOPED_TRACE(testing::Message() << m.panel << " / " << m.label);
            settle();
            showCategory(category);
            RibbonPanel *p = panel(category, QString::fromUtf8(m.panel));
            ASSERT_NE(p, nullptr);
            QToolButton *button = labelled(shownButtons(*p), QString::fromUtf8(m.label));
            ASSERT_NE(button, nullptr) << labels(shownButtons(*p)).join(u'|').toStdString();
            // Prefers the default action's menu, the one the click opens, over a menu set on the
            // button itself.
            QMenu *menu = button->defaultAction() ? button->defaultAction()->menu() : button->menu();
            ASSERT_NE(menu, nullptr);
            QStringList expected;
            for (const MenuItem &item : m.items) {
                expected.append(QString::fromUtf8(item.label));
            }
            QStringList shown = test::menuLabels(*menu);
            // Separators come back with empty labels. They are removed so that only real items are
            // compared with the expected list.
            shown.removeAll(QString());
            EXPECT_EQ(shown, expected);
            // Opening the menu runs nothing.
            log.take();
            // Asking for an item that does not exist opens the menu and finds nothing to choose.
            // It proves that opening the menu alone logs no command.
            EXPECT_FALSE(test::chooseFromMenu(button, QStringLiteral("no such item")));
            EXPECT_EQ(log.take(), std::vector<int>{});
            // Counts the labels chosen so far. The first "Reset to Default" is chosen with
            // occurrence 0, the second with occurrence 1, so each of the two items is reached.
            QMap<QString, int> seen;
            for (const MenuItem &item : m.items) {
                SCOPED_TRACE(item.label);
                // Each item is chosen on a fresh window, because an item may change the button's
                // label or state.
                settle();
                showCategory(category);
                // Drops commands from settle, so the check below sees only what choosing the item
                // ran.
                log.take();
                const QString label = QString::fromUtf8(item.label);
                ASSERT_TRUE(test::chooseFromMenu(button, label, seen[label]++));
                EXPECT_EQ(log.take(), item.command ? std::vector<int>{item.command} : std::vector<int>{});
                if (item.shows) {
                    item.shows();
                }
            }
        }
    }

    // The item of the command shows as chosen in its menu.
    std::function<void()> shownChosen(int command)
    {
        // Refreshes the states before reading them, because an action's checked state follows the
        // configuration only at a refresh.
        return [this, command] {
            frame.commands().refreshStates();
            EXPECT_TRUE(frame.commands().action(command)->isChecked());
        };
    }

    // The application menu, opened with the application button.
    void openApplicationMenu()
    {
        // A click on the application button must show the backstage; the assertion stops the
        // caller if it does not.
        QTest::mouseClick(ribbon().applicationButton(), Qt::LeftButton);
        ASSERT_TRUE(frame.backstage()->isVisible());
    }
    QList<QToolButton *> applicationMenuEntries()
    {
        QList<QToolButton *> out;
        // Entries are found by object name, and hidden ones are left out, so the list matches what
        // the user sees.
        for (QToolButton *b : frame.backstage()->findChildren<QToolButton *>(QStringLiteral("backstageEntry"))) {
            if (b->isVisible()) {
                out.append(b);
            }
        }
        return out;
    }

    // Turns the QList from CommandLog into a std::vector, so it can be compared with the vector
    // literals in the tests.
    struct Log {
        explicit Log(CommandTable &t) : log(t) {}
        std::vector<int> take()
        {
            const QList<int> ids = log.take();
            return {ids.begin(), ids.end()};
        }
        test::CommandLog log;
    } log{frame.commands()};
    // Records the titles of the dialogs that opened. Tests that expect no dialog check that it
    // stays empty.
    test::DialogAnswerer dialogs;
    OpenedPages pages;
    // Built in the constructor's initializer list from the profile's "bin" folder. It is destroyed
    // first, which restores PATH before the rest of the fixture goes.
    FakeMailProgram mail;
};

TEST_F(RibbonClicksTest, EveryButtonOfTheStartCategoryRunsItsCommandOnce)
{
    // A user who has not visited the online version yet: its button is marked as new.
    config().isNewFeatureCalled = false;
    // Clears the tape, types the text and focuses the view, so that edit commands act on this tape
    // and not on the search box.
    auto withText = [this](const QString &text) {
        return [this, text] {
            doc->core().allClear();
            type(*doc, text);
            frame.activeView()->setFocus();
        };
    };
    // Selects the whole tape after typing, so that Cut and Copy have something to act on.
    // afterChange is called once the selection is set.
    auto selected = [this, withText](const QString &text) {
        return [this, withText, text] {
            withText(text)();
            doc->tape().selectAll();
            doc->core().afterChange();
        };
    };
    // Checks the active tape's text mode after the click.
    auto mode = [this](TextMode m) { return [this, m] { EXPECT_EQ(doc->tape().settings().textMode, m); }; };
    // Takes the last page opened and compares it with the maker address plus the page name. An
    // empty name gives the bare address, as opened by the logo's button.
    auto opened = [this](const char *page) {
        return [this, page] {
            ASSERT_FALSE(pages.pages.isEmpty());
            EXPECT_EQ(pages.pages.takeLast(), QStringLiteral("tallix-test://maker/") + QLatin1String(page));
        };
    };
    const std::vector<Click> rows = {
        {"Clipboard", "Paste", Cmd::Paste,
         [this] {
             // An empty tape, so that after the paste the tape holds exactly the clipboard text.
             doc->core().allClear();
             // Text another program put on the clipboard; the buttons follow at the window's next
             // refresh of its states.
             clipboard.setText(u"42");
             // Paste becomes enabled only at a refresh of the states, so it is asked for here
             // before the click.
             frame.commands().refreshStates();
         },
         [this] { EXPECT_EQ(tapeText(*doc), QStringLiteral("42")); }},
        {"Clipboard", "Cut", Cmd::Cut, selected(QStringLiteral("7 cut")),
         [this] {
             // Cut moves the selected text to the clipboard and leaves the tape empty. Copy, the
             // next row, must leave the tape as it was.
             EXPECT_EQ(clipboard.text(), std::u16string(u"7 cut"));
             EXPECT_EQ(tapeText(*doc), QString());
         }},
        {"Clipboard", "Copy", Cmd::Copy, selected(QStringLiteral("8 copied")),
         [this] {
             EXPECT_EQ(clipboard.text(), std::u16string(u"8 copied"));
             EXPECT_EQ(tapeText(*doc), QStringLiteral("8 copied"));
         }},
        {"Edit", "Undo", Cmd::Undo, withText(QStringLiteral("5")), [this] { EXPECT_EQ(tapeText(*doc), QString()); }},
        {"Edit", "Redo", Cmd::Redo,
         [this, withText] {
             // Types and then undoes, so Redo has one step to bring back: "6".
             withText(QStringLiteral("6"))();
             doc->core().undo();
         },
         [this] { EXPECT_EQ(tapeText(*doc), QStringLiteral("6")); }},
        {"Edit", "Select All", Cmd::SelectAll, withText(QStringLiteral("1\n2")),
         [this] { EXPECT_EQ(doc->tape().selectedText(u"\n"), doc->tape().text(u"\n")); }},
        {"Input Style", "Standard", Cmd::StandardStyle,
         [this] { doc->tape().setInputStyle(InputStyle::FixedDecimals); },
         [this] { EXPECT_EQ(doc->tape().settings().inputStyle, InputStyle::Standard); }},
        {"Input Style",
         "Fixed Decimals",
         Cmd::FixedDecimalsStyle,
         {},
         [this] { EXPECT_EQ(doc->tape().settings().inputStyle, InputStyle::FixedDecimals); }},
        {"Mode", "Calculator", Cmd::CalculatorMode, [this] { doc->tape().setTextMode(TextMode::TextEditor); },
         mode(TextMode::Calculator)},
        {"Mode", "Text Editor", Cmd::TextEditorMode, {}, mode(TextMode::TextEditor)},
        {"Find", "Find Next", Cmd::FindNext,
         [this, withText] {
             withText(QStringLiteral("a 1\nb x"))();
             doc->tape().setCaret(0, 0);
             frame.setSearchText(QStringLiteral("x"));
         },
         [this] {
             EXPECT_EQ(doc->tape().caretLine(), 1);
             EXPECT_EQ(QApplication::focusWidget(), frame.activeView());
         }},
        {"Find", "Find Previous", Cmd::FindPrevious,
         [this, withText] {
             withText(QStringLiteral("x a\nb 2"))();
             frame.setSearchText(QStringLiteral("x"));
         },
         [this] { EXPECT_EQ(doc->tape().caretLine(), 0); }},
        {"Links", "Other Applications", Cmd::LinkOtherApplications, {}, opened("software")},
        {"Links", "Online Version (new)", Cmd::LinkOnlineVersion,
         [this] {
             // Marks the online version as not yet visited again, so its label carries "(new)"
             // when the button is looked up.
             config().isNewFeatureCalled = false;
             frame.commands().refreshStates();
         },
         [this, opened] {
             // Besides opening the page, the first visit clears the flag. The label loses "(new)"
             // at a later refresh, which is why it is polled.
             opened("online")();
             // The first visit takes the mark away.
             EXPECT_TRUE(config().isNewFeatureCalled);
             EXPECT_TRUE(test::eventually([this] {
                 return shownLabel(frame.commands().action(Cmd::LinkOnlineVersion)->text()) ==
                        QStringLiteral("Online Version");
             }));
         }},
        {"Links", "Online Help", Cmd::LinkOnlineHelp, {}, opened("help")},
        {"", "velmonte Software", Cmd::CompanyLogo, {}, opened("")},
    };
    // Category 0 is the first tab. Every row is checked against the panels' contents and then
    // clicked in turn.
    clickAll(0, rows);
    // No row on this tab may open a dialog.
    EXPECT_TRUE(dialogs.titles.isEmpty());
}

TEST_F(RibbonClicksTest, TheSearchBoxSitsInTheFindPanel)
{
    // The box must be visible in the Find panel with its placeholder and a width of 120 pixels.
    showCategory(0);
    RibbonPanel *find = panel(0, QStringLiteral("Find"));
    ASSERT_NE(find, nullptr);
    auto *box = find->findChild<QLineEdit *>(QStringLiteral("ribbonSearch"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Search"));
    EXPECT_EQ(box->width(), 120);
    // Text brings the clear button; a click on it empties the box, and the button goes with the text.
    auto shownClearButton = [box]() -> QToolButton * {
        for (QToolButton *button : box->findChildren<QToolButton *>()) {
            if (button->isVisible()) {
                return button;
            }
        }
        return nullptr;
    };
    EXPECT_EQ(shownClearButton(), nullptr);
    // Typing brings up the clear button. A click on it must empty the box, and typing again must
    // bring it back.
    QTest::keyClicks(box, QStringLiteral("rent"));
    QToolButton *clear = shownClearButton();
    ASSERT_NE(clear, nullptr);
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(box->text().isEmpty());
    QTest::keyClicks(box, QStringLiteral("water"));
    EXPECT_NE(shownClearButton(), nullptr);
}

// Rows with command 0 are menu buttons. Opening their menu must run nothing; their items are
// tested separately.
TEST_F(RibbonClicksTest, EveryButtonOfTheSettingsCategoryRunsItsCommandOnce)
{
    const std::vector<Click> rows = {
        {"Format", "Decimals: 2", 0},
        {"Format", "Indentation: 10", 0},
        {"Format", "Round Results", 0},
        {"Format", "Digit Grouping: Standard", 0},
        {"Format",
         "Thousandseparator: yes",
         Cmd::ThousandsSeparator,
         {},
         [this] {
             // The label before the click reads "yes", so the click turns the separator off. After
             // a refresh, the label must read "no".
             EXPECT_FALSE(config().showThousandSeparator);
             frame.commands().refreshStates();
             EXPECT_EQ(shownLabel(frame.commands().action(Cmd::ThousandsSeparator)->text()),
                       QStringLiteral("Thousandseparator: no"));
         }},
        {"Format", "Angular Unit: Degree", 0},
        {"Tab Groups", "1 Tab Group", Cmd::TabGroups1, [this] { frame.setTabGroupCount(2); },
         [this] { EXPECT_EQ(frame.tabGroups().groupCount(), 1); }},
        {"Tab Groups", "2 Tab Groups", Cmd::TabGroups2, {}, [this] { EXPECT_EQ(frame.tabGroups().groupCount(), 2); }},
        {"Tab Groups", "3 Tab Groups", Cmd::TabGroups3, {}, [this] { EXPECT_EQ(frame.tabGroups().groupCount(), 3); }},
        {"Keypad", "Size", 0},
        {"Custom Buttons",
         "Separate Columns",
         Cmd::SeparateColumns,
         {},
         [this] { EXPECT_NE(frame.customButtonsPane(), nullptr); }},
        {"Custom Buttons",
         "Single Column",
         Cmd::SingleColumn,
         {},
         [this] { EXPECT_EQ(frame.customButtonsPane(), nullptr); }},
        {"General", "Style", 0},
        {"General", "Paper", 0},
        {"General", "Colors", 0},
        {"General", "Language", 0},
        {"General", "Options", 0},
        {"Links",
         "Online Version",
         Cmd::LinkOnlineVersion,
         {},
         [this] { EXPECT_EQ(pages.pages.value(0), QStringLiteral("tallix-test://maker/online")); }},
        {"Links",
         "Online Help",
         Cmd::LinkOnlineHelp,
         {},
         [this] { EXPECT_EQ(pages.pages.value(1), QStringLiteral("tallix-test://maker/help")); }},
        {"",
         "velmonte Software",
         Cmd::CompanyLogo,
         {},
         [this] { EXPECT_EQ(pages.pages.value(2), QStringLiteral("tallix-test://maker/")); }},
    };
    // A menu button opens its menu and runs nothing itself.
    clickAll(1, rows);
    // No row removes an entry from pages, so the three links land at indexes 0, 1 and 2, in row
    // order, and nothing else was opened.
    EXPECT_EQ(pages.pages.size(), 3);
}

TEST_F(RibbonClicksTest, EveryItemOfTheFormatAndKeypadMenusRunsItsCommandOnce)
{
    // Items 0 to 8: item n runs DecimalsFirst + n. For example, item 3 runs DecimalsFirst + 3,
    // sets decimals to 3 and shows as chosen.
    std::vector<MenuItem> decimals;
    for (int n = 0; n <= 8; ++n) {
        decimals.push_back({"", Cmd::DecimalsFirst + n, [this, n] {
                                EXPECT_EQ(config().decimals, n);
                                shownChosen(Cmd::DecimalsFirst + n)();
                            }});
    }
    // The label strings are kept in these vectors, because MenuItem holds only a const char* that
    // must stay valid while the menus are checked.
    std::vector<std::string> decimalLabels, indentLabels;
    for (int n = 0; n <= 8; ++n) {
        decimalLabels.push_back(std::to_string(n) + " Decimals");
    }
    std::vector<MenuItem> indentation;
    // Eleven items, 6 to 16 characters. For 10 characters, the item runs IndentationFirst + 4 and
    // sets feed to 10.
    for (int n = 6; n <= 16; ++n) {
        indentLabels.push_back(std::to_string(n) + " Characters");
        indentation.push_back({"", Cmd::IndentationFirst + n - 6, [this, n] {
                                   EXPECT_EQ(config().feed, n);
                                   shownChosen(Cmd::IndentationFirst + n - 6)();
                               }});
    }
    // Label pointers are taken only once both string vectors are complete. An earlier push_back
    // could move the strings and leave those pointers dangling.
    for (std::size_t i = 0; i < decimals.size(); ++i) {
        decimals[i].label = decimalLabels[i].c_str();
    }
    for (std::size_t i = 0; i < indentation.size(); ++i) {
        indentation[i].label = indentLabels[i].c_str();
    }
    // Builds the check for the two rounding flags. Round Results sets only results; Round All sets
    // both.
    auto rounding = [this](bool lines, bool results) {
        return [this, lines, results] {
            EXPECT_EQ(config().roundLines, lines);
            EXPECT_EQ(config().roundResults, results);
        };
    };
    const std::vector<MenuClicks> menus = {
        {"Format", "Decimals: 2", decimals},
        {"Format", "Indentation: 10", indentation},
        {"Format",
         "Round Results",
         {{"Round Nothing", Cmd::RoundNothing, rounding(false, false)},
          {"Round Results", Cmd::RoundResults, rounding(false, true)},
          {"Round All", Cmd::RoundAll, rounding(true, true)}}},
        {"Format",
         "Digit Grouping: Standard",
         {{"Standard", Cmd::GroupingStandard, [] { EXPECT_EQ(config().digitGrouping, 40302); }},
          {"Indian", Cmd::GroupingIndian, [] { EXPECT_EQ(config().digitGrouping, 40303); }}}},
        {"Format",
         "Angular Unit: Degree",
         {{"Degree", Cmd::Degree, [] { EXPECT_TRUE(config().angularUnitDegree); }},
          {"Radian", Cmd::Radian, [] { EXPECT_FALSE(config().angularUnitDegree); }}}},
        {"Keypad",
         "Size",
         {{"extra-large keys", 41051, shownChosen(41051)},
          {"large keys", 41052, shownChosen(41052)},
          {"medium keys", 41053, shownChosen(41053)},
          {"small keys", 41054, shownChosen(41054)}}},
    };
    // Category 1 is the second tab. Each item is chosen once, on a fresh window.
    chooseAll(1, menus);
    // Choosing any of these items must open no dialog.
    EXPECT_TRUE(dialogs.titles.isEmpty());
}

TEST_F(RibbonClicksTest, EveryItemOfTheGeneralMenusRunsItsCommandOnce)
{
    // The configuration stores the chosen look as the command's own number, and the item must show
    // as chosen.
    auto look = [this](int command) {
        return [this, command] {
            EXPECT_EQ(config().applicationLook, command);
            shownChosen(command)();
        };
    };
    auto paper = [](int resource) { return [resource] { EXPECT_EQ(config().paperBackgroundResId, resource); }; };
    // A colour item opens the colour dialog (closed here without a choice); the two resets ask first.
    auto colourDialog = [this] {
        return [this] {
            ASSERT_FALSE(dialogs.titles.isEmpty());
            dialogs.titles.clear();
        };
    };
    // Checks the text of the last message box and clears the list, so the next item is judged
    // alone.
    auto asked = [this](const char *question) {
        return [this, question] {
            ASSERT_FALSE(profile.boxes.empty());
            EXPECT_EQ(profile.boxes.back().text, QString::fromUtf8(question));
            profile.boxes.clear();
        };
    };
    // Choosing the system default asks nothing. Any named language must ask to restart.
    auto language = [this, asked](int value, bool asks) {
        return [this, value, asks, asked] {
            EXPECT_EQ(config().language, value);
            if (asks) {
                asked("This setting requires a restart of Tallix. Restart now?")();
            } else {
                EXPECT_TRUE(profile.boxes.empty());
            }
        };
    };
    // An option item turns its setting over and shows it as chosen or not; some ask for a restart.
    auto option = [this](int command, std::function<bool()> setting, const char *restart = nullptr) {
        const bool before = setting();
        return [this, command, setting, restart, before] {
            frame.commands().refreshStates();
            EXPECT_NE(setting(), before) << "the setting stayed as it was";
            EXPECT_EQ(frame.commands().action(command)->isChecked(), setting());
            // A message box must appear exactly for the options given a restart text, and for no
            // other.
            EXPECT_EQ(!profile.boxes.empty(), restart != nullptr);
            profile.boxes.clear();
        };
    };
    const std::vector<MenuClicks> menus = {
        {"General",
         "Style",
         {{"Blue", Cmd::LookBlue, look(Cmd::LookBlue)},
          {"Black", Cmd::LookBlack, look(Cmd::LookBlack)},
          {"Silver", Cmd::LookSilver, look(Cmd::LookSilver)},
          {"Standard", Cmd::LookStandard, look(Cmd::LookStandard)}}},
        {"General",
         "Paper",
         {{"Gray", 36030, paper(355)},
          {"Yellow", 36031, paper(356)},
          {"White", 36032, paper(357)},
          {"No Paper Background", 36033, paper(358)}}},
        {"General",
         "Colors",
         {{"Text", 32940, colourDialog()},
          {"Positive Numbers", 32941, colourDialog()},
          {"Negative Numbers", 32942, colourDialog()},
          {"Comments", 32943, colourDialog()},
          {"Variables", 32944, colourDialog()},
          {"Functions", 32945, colourDialog()},
          {"Symbols", 32946, colourDialog()},
          {"Reset to Default", Cmd::ResetTextColors, asked("Reset to default text colors?")},
          {"Memory Buttons", 40311, colourDialog()},
          {"AC Button", 40312, colourDialog()},
          {"Operator Buttons", 40313, colourDialog()},
          {"Backspace Button", 40314, colourDialog()},
          {"Standard Buttons", 40315, colourDialog()},
          {"Custom Buttons", 40316, colourDialog()},
          {"Variable Buttons", 40324, colourDialog()},
          {"Reset to Default", Cmd::ResetPaneColors,
           asked("Reset the colors of the keypad, the custom buttons and the variables to their defaults?")}}},
        {"General",
         "Language",
         {{"System Default", 34000, language(2048, false)},
          {"English", 34001, language(9, true)},
          {"Deutsch", 34002, language(7, true)},
          {"Français", 34006, language(12, true)},
          {"Italiano", 34007, language(16, true)},
          {"Español", 34004, language(10, true)},
          {"Português", 34003, language(22, true)},
          {"русский", 34005, language(25, true)}}},
        {"General",
         "Options",
         {{"Run at Startup", Cmd::RunAtStartup, option(Cmd::RunAtStartup, [] { return config().runAtStartup; })},
          // A build without an update check of its own leaves updates to the system's packages: the
          // item is greyed out and choosing it runs nothing.
          config().updateCheckBuiltIn ? MenuItem{"Check for Updates every Week", Cmd::CheckForUpdates,
                                                 option(Cmd::CheckForUpdates, [] { return config().checkForUpdates; })}
                                      : MenuItem{"Check for Updates every Week", 0,
                                                 [this, before = config().checkForUpdates] {
                                                     // The greyed-out item must stay disabled, and the
                                                     // setting must keep the value it had when the menus
                                                     // were built.
                                                     EXPECT_FALSE(
                                                         frame.commands().action(Cmd::CheckForUpdates)->isEnabled());
                                                     EXPECT_EQ(config().checkForUpdates, before);
                                                 }},
          {"Start with empty Scratchpad", Cmd::EmptyScratchpad,
           option(Cmd::EmptyScratchpad, [] { return config().emptyScratchpad; })},
          {"Restore Workspace", Cmd::RestoreWorkspace,
           option(Cmd::RestoreWorkspace, [] { return config().loadDocuments; })},
          {"Save Changes automatically", Cmd::SaveAlways, option(Cmd::SaveAlways, [] { return config().saveAlways; })},
          {"Show Company Logo", Cmd::ShowCompanyLogo,
           option(
               Cmd::ShowCompanyLogo, [] { return config().showCompanyLogo; }, "restart")},
          {"Enable Experimental Features", Cmd::ExperimentalFeatures,
           option(
               Cmd::ExperimentalFeatures, [] { return config().experimentalFeatures; }, "restart")}}},
    };
    // Every item of the five General menus, in order.
    chooseAll(1, menus);
}

TEST_F(RibbonClicksTest, TheButtonsBesideTheCategoryTabsRunTheirCommandsOnce)
{
    // The tab row: every button but the application button and the quick-access ones.
    auto tabRow = [this] {
        QList<QToolButton *> out;
        for (QToolButton *b : shownButtons(ribbon())) {
            if (b != ribbon().applicationButton() && b->objectName() != QStringLiteral("ribbonQuickAccess")) {
                out.append(b);
            }
        }
        return out;
    };
    // The label of the first button changes once it has been clicked, so the row list below names
    // it twice, under each of its labels.
    EXPECT_EQ(labels(tabRow()), (QStringList{QStringLiteral("Minimize the Ribbon"), QStringLiteral("Always on Top"),
                                             QStringLiteral("About")}));
    // Rows in click order. The second Minimize row and the second Always on Top row undo the first
    // ones, which leaves the window as it was.
    const struct {
        const char *label;
        int command;
        std::function<void()> shows;
    } rows[] = {
        {"Minimize the Ribbon", Cmd::ToggleRibbon, [this] { EXPECT_TRUE(ribbon().isMinimized()); }},
        {"Expand the Ribbon", Cmd::ToggleRibbon, [this] { EXPECT_FALSE(ribbon().isMinimized()); }},
        {"Always on Top", Cmd::AlwaysOnTop,
         [this] {
             EXPECT_TRUE(config().alwaysOnTop);
             EXPECT_TRUE(frame.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
         }},
        {"Always on Top", Cmd::AlwaysOnTop,
         [this] {
             EXPECT_FALSE(config().alwaysOnTop);
             EXPECT_FALSE(frame.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
         }},
        {"About", Cmd::About, [this] { EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("About Tallix")}); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        settle();
        // The label changes only at a later refresh, so the row waits until a button with the
        // label shows.
        ASSERT_TRUE(test::eventually([&] { return labelled(tabRow(), QString::fromUtf8(row.label)) != nullptr; }))
            << labels(tabRow()).join(u'|').toStdString();
        click(labelled(tabRow(), QString::fromUtf8(row.label)), row.command);
        row.shows();
    }
}

TEST_F(RibbonClicksTest, EveryQuickAccessButtonRunsItsCommandOnce)
{
    // Finds the quick-access buttons by object name, in the order they are shown.
    auto quick = [this] {
        QList<QToolButton *> out;
        for (QToolButton *b : shownButtons(ribbon())) {
            if (b->objectName() == QStringLiteral("ribbonQuickAccess")) {
                out.append(b);
            }
        }
        return out;
    };
    EXPECT_EQ(labels(quick()),
              (QStringList{QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Save"),
                           QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("Quick Print")}));
    // A small tape file for the Open row, which the open-dialog answer points to.
    const QString other = profile.path(QStringLiteral("other.tlx"));
    test::writeFile(other, "+ 5\n");
    // Filled in by a row's prepare and compared in its check, so a document count can be measured
    // across the click.
    qsizetype open = 0;
    const struct {
        const char *label;
        int command;
        std::function<void()> prepare;
        std::function<void()> shows;
    } rows[] = {
        {"New", Cmd::New, [&] { open = documents.documents().size(); },
         [&] {
             EXPECT_EQ(documents.documents().size(), open + 1);
             EXPECT_EQ(frame.activeDocument(), documents.documents().back());
         }},
        {"Open", Cmd::Open, [&] { openAnswer = {other}; },
         [&] {
             ASSERT_NE(frame.activeDocument(), nullptr);
             EXPECT_EQ(frame.activeDocument()->pathName(), other);
         }},
        {"Save", Cmd::Save, [this] { type(*doc, QStringLiteral("12")); },
         [this] {
             EXPECT_FALSE(doc->isModified());
             EXPECT_TRUE(QFileInfo::exists(doc->pathName()));
         }},
        {"Undo", Cmd::Undo,
         [this] {
             doc->core().allClear();
             type(*doc, QStringLiteral("3"));
         },
         [this] { EXPECT_EQ(tapeText(*doc), QString()); }},
        {"Redo", Cmd::Redo,
         [this] {
             doc->core().allClear();
             type(*doc, QStringLiteral("4"));
             doc->core().undo();
         },
         [this] { EXPECT_EQ(tapeText(*doc), QStringLiteral("4")); }},
        {"Quick Print",
         Cmd::QuickPrint,
         {},
         [this] {
             // With a default printer, nothing is checked but the command. Without one, the print
             // page must show with PDF output chosen.
             if (QPrinterInfo::defaultPrinter().isNull()) {
                 // Without a printer the print page offers a PDF file.
                 EXPECT_TRUE(frame.backstage()->isVisible());
                 EXPECT_TRUE(frame.printPage()->isVisible());
                 EXPECT_TRUE(frame.printPage()->pdfChosen());
             }
         }},
    };
    // Each quick-access button gets a settled window and its preparation before it is clicked.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        settle();
        if (row.prepare) {
            row.prepare();
        }
        click(labelled(quick(), QString::fromUtf8(row.label)), row.command);
        row.shows();
    }
}

TEST_F(RibbonClicksTest, EveryEntryOfTheApplicationMenuRunsItsCommandOnce)
{
    const QString other = profile.path(QStringLiteral("opened.tlx"));
    test::writeFile(other, "+ 5\n");
    // Read once, so that the Quick Print check matches what the window saw.
    const bool noPrinter = QPrinterInfo::defaultPrinter().isNull();
    // Counts closingDown signals, which only the Exit row may emit.
    QSignalSpy closing(&frame, &CMainFrame::closingDown);
    qsizetype open = 0;
    // Entries that run a command must close the application menu.
    auto closed = [this] { EXPECT_FALSE(frame.backstage()->isVisible()); };
    const struct {
        const char *label;
        int command; // 0: the entry shows a page of the menu
        std::function<void()> prepare;
        std::function<void()> shows;
    } rows[] = {
        {"Recent",
         0,
         {},
         [this] {
             EXPECT_TRUE(frame.backstage()->isVisible());
             EXPECT_EQ(frame.backstage()->currentPage(), frame.backstage()->recentPage());
         }},
        {"Save", Cmd::Save, [this] { type(*doc, QStringLiteral("1")); },
         [this, closed] {
             closed();
             EXPECT_FALSE(doc->isModified());
         }},
        {"Save As", Cmd::SaveAs, [this] { saveAnswer = profile.path(QStringLiteral("saved as.tlx")); },
         [this, closed] {
             closed();
             EXPECT_EQ(doc->pathName(), saveAnswer);
             EXPECT_TRUE(QFileInfo::exists(saveAnswer));
         }},
        {"New", Cmd::New, [&] { open = documents.documents().size(); },
         [&] {
             closed();
             EXPECT_EQ(documents.documents().size(), open + 1);
         }},
        {"Open", Cmd::Open, [&] { openAnswer = {other}; },
         [&] {
             closed();
             EXPECT_EQ(frame.activeDocument()->pathName(), other);
         }},
        {"Close", Cmd::Close, [&] { open = documents.documents().size(); },
         [&] {
             closed();
             EXPECT_EQ(documents.documents().size(), open - 1);
         }},
        {"Print",
         0,
         {},
         [this] {
             EXPECT_TRUE(frame.backstage()->isVisible());
             EXPECT_TRUE(frame.printPage()->isVisible());
             EXPECT_EQ(frame.printPage()->view(), frame.activeView());
         }},
        {"Quick Print",
         Cmd::QuickPrint,
         {},
         [&] {
             if (noPrinter) {
                 EXPECT_TRUE(frame.backstage()->isVisible() && frame.printPage()->isVisible() &&
                             frame.printPage()->pdfChosen());
             }
         }},
        {"Send Tallix-document as email", Cmd::SendMail, [this] { type(*doc, QStringLiteral("5")); },
         [&] {
             closed();
             EXPECT_EQ(frame.mail().lastAttachments().size(), 1);
         }},
        {"Send document and HTML as email", Cmd::SendMailWithHtml, [this] { type(*doc, QStringLiteral("6")); },
         [&] {
             closed();
             EXPECT_EQ(frame.mail().lastAttachments().size(), 2);
             // The mail program runs apart from the window, so its log appears only after a while.
             EXPECT_TRUE(test::eventually([&] { return QFileInfo::exists(mail.log); }));
         }},
        {"Export as CSV", Cmd::ExportCsv, [this] { type(*doc, QStringLiteral("9")); },
         [&] {
             closed();
             // The CSV picker always returns the same file, which must hold the "9" typed
             // beforehand.
             EXPECT_TRUE(test::readFile(profile.path(QStringLiteral("exported.csv"))).contains("9"));
         }},
        {"Default folder for documents",
         Cmd::DocumentsFolder,
         {},
         [&] {
             closed();
             EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("Default folder for documents")});
         }},
        {"Reset Window Layout",
         Cmd::ResetWindowLayout,
         {},
         [&] {
             closed();
             ASSERT_EQ(profile.boxes.size(), 1u);
             EXPECT_EQ(profile.boxes[0].text,
                       QStringLiteral("This setting requires a restart of Tallix. Restart now?"));
         }},
        {"About", Cmd::About, [this] { dialogs.titles.clear(); },
         [&] {
             closed();
             EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("About Tallix")});
         }},
        {"Manual",
         Cmd::Manual,
         {},
         [&] {
             closed();
             // No earlier row opened a page, so the manual's address is the only entry.
             EXPECT_EQ(pages.pages, QStringList{QStringLiteral("tallix-test://maker/manual")});
         }},
        {"Exit",
         Cmd::Exit,
         {},
         [&] {
             EXPECT_EQ(closing.count(), 1);
             EXPECT_FALSE(frame.isVisible());
         }},
    };
    // The entries are compared with the row labels, in order, before anything is clicked.
    settle();
    openApplicationMenu();
    QStringList expected;
    for (const auto &row : rows) {
        expected.append(QString::fromUtf8(row.label));
    }
    EXPECT_EQ(labels(applicationMenuEntries()), expected);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        settle();
        if (row.prepare) {
            row.prepare();
        }
        // The menu is opened after prepare, because prepare types into the document or sets a
        // dialog answer.
        openApplicationMenu();
        click(labelled(applicationMenuEntries(), QString::fromUtf8(row.label)), row.command);
        row.shows();
    }
}

// Mailing a fresh, unchanged tape saves it first and then attaches the saved file.
TEST_F(RibbonClicksTest, ANewUnchangedTapeIsMailedAsItIs)
{
    const struct {
        const char *label;
        int command;
        qsizetype attachments;
    } rows[] = {
        {"Send Tallix-document as email", Cmd::SendMail, 1},
        {"Send document and HTML as email", Cmd::SendMailWithHtml, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        settle();
        // A tape just made with New: nothing typed, no file yet.
        CTallixDoc *fresh = documents.newDocument();
        ASSERT_EQ(frame.activeDocument(), fresh);
        ASSERT_FALSE(fresh->isModified());
        ASSERT_FALSE(QFileInfo::exists(fresh->pathName()));
        // Removes the log left by the row before, so the check below sees only this row's call.
        QFile::remove(mail.log);
        // The number of message boxes so far. Mailing must add none, since no box appears when the
        // mail goes out.
        const std::size_t boxesBefore = profile.boxes.size();
        openApplicationMenu();
        click(labelled(applicationMenuEntries(), QString::fromUtf8(row.label)), row.command);
        // Saved as mailing saves, under the name its tab shows, and handed to the mail program.
        EXPECT_TRUE(QFileInfo(fresh->pathName()).isFile());
        EXPECT_FALSE(fresh->isModified());
        EXPECT_EQ(frame.windowTitle(), fresh->displayTitle() + QStringLiteral(" - Tallix"));
        const QStringList attached = frame.mail().lastAttachments();
        ASSERT_EQ(attached.size(), row.attachments);
        // The first attachment is the saved tape itself, whichever mail entry was clicked.
        EXPECT_EQ(attached[0], fresh->pathName());
        // The script writes each argument on a line of its own, so the log must contain the
        // attachment's path in its encoded form.
        EXPECT_TRUE(
            test::eventually([&] { return test::readFile(mail.log).contains(QFile::encodeName(attached[0])); }));
        EXPECT_EQ(profile.boxes.size(), boxesBefore) << "no message: the mail went out";
        // The file holds the tape as it was: an empty one.
        CTallixDoc reread;
        ASSERT_TRUE(reread.onOpenDocument(fresh->pathName()));
        EXPECT_TRUE(reread.tape().isEmpty());
    }
}

TEST_F(RibbonClicksTest, ThePasteButtonFollowsTheClipboard)
{
    // The desktop's clipboard, as the program uses it, in place of the fixture's one in memory, for a
    // tape made now (it outlives the test: the tape keeps it until the window closes).
    static SystemClipboard system;
    // Documents made from here on use the desktop clipboard.
    CTallixDoc::setClipboard(&system);
    // The scope guard puts the test clipboard back even if an assertion ends the test early.
    const auto restore = qScopeGuard([this] { CTallixDoc::setClipboard(&clipboard); });
    QClipboard *desktop = QGuiApplication::clipboard();
    // Starts from an empty clipboard, so the first row's text is a real change.
    desktop->clear();
    settle();
    // The tape is made after the clipboard was switched, so it uses the desktop clipboard.
    doc = documents.newDocument();
    ASSERT_EQ(frame.activeDocument(), doc);
    showCategory(0);
    RibbonPanel *p = panel(0, QStringLiteral("Clipboard"));
    ASSERT_NE(p, nullptr);
    QToolButton *paste = labelled(shownButtons(*p), QStringLiteral("Paste"));
    ASSERT_NE(paste, nullptr);

    // What other programs put on the clipboard, one after the other; nothing in the window changes
    // meanwhile, so the button follows the clipboard alone.
    const struct {
        const char *what;
        std::function<void()> put;
        bool enabled;
    } rows[] = {
        {"text", [desktop] { desktop->setText(QStringLiteral("12")); }, true},
        {"emptied", [desktop] { desktop->clear(); }, false},
        {"text again", [desktop] { desktop->setText(QStringLiteral("3.5")); }, true},
        {"a picture without text",
         [desktop] {
             // QClipboard takes over the QMimeData passed to it. The data holds only an image, no
             // text.
             auto *data = new QMimeData;
             data->setImageData(QImage(4, 4, QImage::Format_RGB32));
             desktop->setMimeData(data);
         },
         false},
        {"an empty text", [desktop] { desktop->setText(QString()); }, false},
        {"text at last", [desktop] { desktop->setText(QStringLiteral("42")); }, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        row.put();
        // The desktop reports clipboard changes through events, so the button's state is polled
        // until it matches.
        EXPECT_TRUE(test::eventuallyEquals([paste] { return paste->isEnabled(); }, row.enabled));
        // The button and the command's action must agree on whether Paste can run.
        EXPECT_EQ(frame.commands().action(Cmd::Paste)->isEnabled(), row.enabled);
    }
    // The enabled button pastes what is there.
    doc->core().allClear();
    frame.activeView()->setFocus();
    click(paste, Cmd::Paste);
    EXPECT_EQ(tapeText(*doc), QStringLiteral("42"));
}

TEST_F(RibbonClicksTest, TheRecentPageOpensADocumentAndBackReturnsToTheTape)
{
    const QString recent = profile.path(QStringLiteral("recent.tlx"));
    test::writeFile(recent, "+ 7\n");
    // One entry in the recent list, so the list must show exactly one item.
    config().addRecentFile(recent);
    openApplicationMenu();
    EXPECT_EQ(frame.backstage()->currentPage(), frame.backstage()->recentPage());
    QListWidget *list = frame.backstage()->recentList();
    ASSERT_EQ(list->count(), 1);
    log.take();
    // Clicks the middle of the item within the list's viewport, where the mouse events arrive.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_FALSE(frame.backstage()->isVisible());
    ASSERT_NE(frame.activeDocument(), nullptr);
    EXPECT_EQ(frame.activeDocument()->pathName(), recent);
    // Opening a file from the recent list goes through no command in the command table.
    EXPECT_EQ(log.take(), std::vector<int>{});

    openApplicationMenu();
    // Back must close the menu, put focus back on the tape view and run no command.
    auto *back = frame.backstage()->findChild<QToolButton *>(QStringLiteral("backstageBack"));
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_FALSE(frame.backstage()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), frame.activeView());
    EXPECT_EQ(log.take(), std::vector<int>{});
}

TEST_F(RibbonClicksTest, TheDesktopCalculatorButtonIsOfferedWhenStartedForItAndRunsItsCommandOnce)
{
    // The button exists only in a window made while the option holds.
    config().deskCalc = true;
    // A second document manager and window, made after deskCalc was set, because the button is
    // added only when a window is built.
    CDocManagerEx otherDocuments{nullptr};
    CMainFrame other{otherDocuments};
    // Links the manager to its window, so the new tape opens in that window.
    otherDocuments.setHost(&other);
    CTallixDoc *tape = otherDocuments.newDocument();
    other.show();
    // Waits until the window is shown, so that the panels report what they will show.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    RibbonPanel *mode = nullptr;
    // Takes the panel titled "Mode" in the window's first category, without checking its
    // visibility.
    for (RibbonPanel *p : other.ribbon().category(0)->panels()) {
        if (p->title() == QStringLiteral("Mode")) {
            mode = p;
        }
    }
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(labels(shownButtons(*mode)),
              (QStringList{QStringLiteral("Calculator"), QStringLiteral("Desktop Calculator"),
                           QStringLiteral("Text Editor")}));
    // Records only the commands of the second window; the fixture's log does not see them.
    test::CommandLog otherLog(other.commands());
    QToolButton *button = labelled(shownButtons(*mode), QStringLiteral("Desktop Calculator"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(test::eventually([button] { return button->isEnabled(); }));
    QTest::mouseClick(button, Qt::LeftButton);
    // The click must run the desktop calculator mode command once and switch the tape to that
    // mode.
    EXPECT_EQ(otherLog.take(), QList<int>{Cmd::DesktopCalculatorMode});
    EXPECT_EQ(tape->tape().settings().textMode, TextMode::DesktopCalculator);
    // Closes the second window's documents and turns deskCalc off again, so windows made later
    // lack the button.
    otherDocuments.closeAllDocuments();
    config().deskCalc = false;
}

} // namespace
} // namespace tallix

#include "ribbonclicks_test.moc"
