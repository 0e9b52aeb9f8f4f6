// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The main window started in another interface language: what it shows, and that every label of it
// fits at the window's first size.
#include "app/mainframe.h"
#include "app/printdialogpagesetup.h"
#include "app/ribbon.h"
#include "document/clipboard.h"
#include "panes/custombuttons.h"
#include "resources/languages.h"
#include "resources/strings.h"
#include "session/config.h"
#include "session/docmanager.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "tests/app/fitcheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace tallix {
namespace {

// The interface language while it lives, English again afterwards.
class LanguageScope
{
public:
    explicit LanguageScope(int language)
    {
        EXPECT_EQ(loadInterfaceLanguage(language), language != 9) << lastLanguageError().toStdString();
    }
    ~LanguageScope() { loadInterfaceLanguage(9); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;
};

// The main window of a fresh profile in a language, at the size it first opens with.
class TranslatedWindow
{
public:
    explicit TranslatedWindow(int language) : m_language(language)
    {
        QFile::remove(CUtil::scratchpadFilename());
        CTallixDoc::setClipboard(&clipboard);
        documents.setHost(&frame);
        documents.openScratchpad(true);
        documents.newDocument();
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }
    ~TranslatedWindow()
    {
        documents.closeAllDocuments();
        CTallixDoc::setClipboard(nullptr);
    }
    TranslatedWindow(const TranslatedWindow &) = delete;
    TranslatedWindow &operator=(const TranslatedWindow &) = delete;

    LanguageScope m_language; // first: the settings and the window are made in it
    test::ProfileFixture profile;
    MemoryClipboard clipboard;
    CDocManagerEx documents{nullptr};
    CMainFrame frame{documents};
};

QString plain(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

QStringList panelTitles(Ribbon &ribbon, int category)
{
    QStringList titles;
    for (RibbonPanel *panel : ribbon.category(category)->panels()) {
        titles.append(panel->title());
    }
    return titles;
}

QStringList shownButtonTexts(const QWidget &root)
{
    QStringList texts;
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(&root)) {
            texts.append(plain(button->text()));
        }
    }
    return texts;
}

TEST(TranslatedWindow, GermanRibbonStatusBarPanesAndDialogsSpeakGerman)
{
    TranslatedWindow window(7);
    Ribbon &ribbon = window.frame.ribbon();
    ASSERT_EQ(ribbon.categoryCount(), 2);
    EXPECT_EQ(panelTitles(ribbon, 0).mid(0, 5),
              (QStringList{QStringLiteral("Zwischenablage"), QStringLiteral("Bearbeiten"),
                           QStringLiteral("Eingabestil"), QStringLiteral("Modus"), QStringLiteral("Suchen")}));
    EXPECT_EQ(panelTitles(ribbon, 1).mid(0, 5),
              (QStringList{QStringLiteral("Format"), QStringLiteral("Tab-Gruppen"), QStringLiteral("Ziffernblock"),
                           QStringLiteral("Eigene Tasten"), QStringLiteral("Allgemein")}));
    const QStringList buttons = shownButtonTexts(window.frame);
    EXPECT_TRUE(buttons.contains(QStringLiteral("Einfügen"))) << buttons.join(u'|').toStdString();
    EXPECT_FALSE(buttons.contains(QStringLiteral("Paste")));
    // The default custom buttons of a fresh profile come in the language, with its tax rate.
    EXPECT_TRUE(buttons.contains(QStringLiteral("+MwSt"))) << buttons.join(u'|').toStdString();
    // The status bar and a window title.
    QStringList statusTexts;
    for (const QLabel *label : window.frame.statusBar()->findChildren<QLabel *>()) {
        statusTexts.append(label->text());
    }
    EXPECT_TRUE(statusTexts.join(u'|').contains(QStringLiteral("Gesamtsumme"))) << statusTexts.join(u'|').toStdString();
    QTest::keyClick(&window.frame, Qt::Key_F4);
    EXPECT_TRUE(
        test::eventuallyEquals([&] { return window.frame.windowTitle(); }, QStringLiteral("Notizblock - Tallix")));

    // A dialog: its title, labels and buttons as shown.
    CPrintDialogPageSetup dialog(&window.frame, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ränder, Kopf- und Fußzeile"));
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        labels.append(label->text());
    }
    EXPECT_TRUE(labels.contains(QStringLiteral("Links:"))) << labels.join(u'|').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("Unten:")));
    const QStringList dialogButtons = shownButtonTexts(dialog);
    EXPECT_TRUE(dialogButtons.contains(QStringLiteral("Kopfzeile:"))) << dialogButtons.join(u'|').toStdString();
    EXPECT_TRUE(dialogButtons.contains(QStringLiteral("Abbrechen")));
    EXPECT_FALSE(dialogButtons.contains(QStringLiteral("Cancel")));
}

// ---- Every label fits ----

class LabelsFit : public ::testing::TestWithParam<int>
{
};

// At the size the window first opens with, every label of both ribbon categories is whole and nothing
// overlaps: the ribbon collapses groups for the longer words, a translation never cuts one. A group
// that gave up all its room shows whole in its drop-down.
TEST_P(LabelsFit, AtTheFirstWindowSizeNoLabelIsCutInEitherCategory)
{
    TranslatedWindow window(GetParam());
    // The size the window opens with on a screen that holds it.
    window.frame.resize(1100, 760);
    EXPECT_TRUE(test::eventuallyEquals([&] { return window.frame.size(); }, QSize(1100, 760)));
    QCoreApplication::processEvents();
    Ribbon &ribbon = window.frame.ribbon();
    QTabBar *pages = ribbon.tabBar();
    ASSERT_EQ(ribbon.categoryCount(), 2);
    for (int category = 0; category < ribbon.categoryCount(); ++category) {
        SCOPED_TRACE(testing::Message() << languageCode(GetParam()).toStdString() << ", category " << category);
        // The category as the user opens it.
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(category).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return ribbon.currentCategory() == category; }));
        QCoreApplication::processEvents(); // its layout
        const QString cut = test::cutTexts(&window.frame).join(u'\n');
        const QString covered = test::overlaps(&window.frame).join(u'\n');
        if (!cut.isEmpty() || !covered.isEmpty()) {
            const QString path =
                test::homeFolder() + QStringLiteral("/window-%1-%2.png").arg(languageCode(GetParam())).arg(category);
            window.frame.grab().save(path);
            ADD_FAILURE() << "the window: " << path.toStdString();
        }
        EXPECT_EQ(cut.toStdString(), "");
        EXPECT_EQ(covered.toStdString(), "");
        for (RibbonPanel *panel : ribbon.category(category)->panels()) {
            if (panel->size() != RibbonPanel::Size::Collapsed || panel->isDecoration()) {
                continue;
            }
            panel->showPopup();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(panel->popup()));
            EXPECT_EQ(test::cutTexts(panel->popup()).join(u'\n').toStdString(), "") << panel->title().toStdString();
            EXPECT_EQ(test::overlaps(panel->popup()).join(u'\n').toStdString(), "") << panel->title().toStdString();
            panel->hidePopup();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GermanAndRussian, LabelsFit, ::testing::Values(7, 25),
                         [](const ::testing::TestParamInfo<int> &param) {
                             return languageCode(param.param).toStdString();
                         });

} // namespace
} // namespace tallix
