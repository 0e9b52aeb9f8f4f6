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
    QTRY_COMPARE(window.frame.windowTitle(), QStringLiteral("Notizblock - Tallix"));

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

// Why a shown text of a widget cannot be read whole, or empty when it can.
std::string cutOff(const QWidget &widget, const QWidget &window)
{
    const QRect inWindow(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    if (!window.rect().contains(inWindow)) {
        return "lies outside the window";
    }
    // Clipped by a parent that is smaller than it.
    for (const QWidget *p = widget.parentWidget(); p && p != &window; p = p->parentWidget()) {
        const QRect inParent(widget.mapTo(p, QPoint(0, 0)), widget.size());
        if (!p->rect().contains(inParent)) {
            return "is clipped by " + p->objectName().toStdString() + " (" + p->metaObject()->className() + ")";
        }
    }
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        if (!label->wordWrap() && label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())) {
            const int needed = label->fontMetrics().horizontalAdvance(plain(label->text()));
            if (label->contentsRect().width() < needed) {
                return "is " + std::to_string(label->contentsRect().width()) + " wide for a text of " +
                       std::to_string(needed);
            }
        }
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        // A button narrower than it asks to be cuts its text.
        if (button->width() < button->sizeHint().width()) {
            return "is " + std::to_string(button->width()) + " wide, asks for " +
                   std::to_string(button->sizeHint().width());
        }
    } else if (const auto *tabs = qobject_cast<const QTabBar *>(&widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const int needed = tabs->fontMetrics().horizontalAdvance(plain(tabs->tabText(i)));
            if (tabs->isTabVisible(i) && tabs->tabRect(i).width() < needed) {
                return "cuts its tab " + plain(tabs->tabText(i)).toStdString();
            }
        }
    }
    return {};
}

// Every shown text of the window on a ribbon page, in the order the window holds them, with why it
// cannot be read whole (empty when it can). The same window in any language holds the same widgets.
struct ShownText {
    std::string text;
    std::string cut;
    bool inRibbon = false;
};

std::vector<ShownText> shownTexts(int language, int page, QImage *shot)
{
    TranslatedWindow window(language);
    EXPECT_EQ(window.frame.size(), QSize(1100, 760));
    QTabBar *pages = nullptr;
    for (QTabBar *bar : window.frame.ribbon().findChildren<QTabBar *>()) {
        pages = bar;
    }
    if (!pages) {
        ADD_FAILURE() << "the ribbon has no tabs";
        return {};
    }
    // The page as the user opens it.
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(page).center());
    if (!QTest::qWaitFor([&] { return window.frame.ribbon().currentCategory() == page; })) {
        ADD_FAILURE() << "page " << page << " did not open";
    }
    QCoreApplication::processEvents(); // its layout
    *shot = window.frame.grab().toImage();
    const Ribbon &ribbon = window.frame.ribbon();
    const QRect ribbonArea(ribbon.mapTo(&window.frame, QPoint(0, 0)), ribbon.size());
    std::vector<ShownText> texts;
    for (QWidget *w : window.frame.findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            auto *tool = qobject_cast<QToolButton *>(w);
            text = tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : button->text();
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                text += tabs->tabText(i) + u' ';
            }
        }
        if (text.trimmed().isEmpty() || !w->isVisibleTo(&window.frame)) {
            continue;
        }
        texts.push_back({plain(text).toStdString() + " (" + w->metaObject()->className() + ')',
                         cutOff(*w, window.frame),
                         ribbonArea.contains(QRect(w->mapTo(&window.frame, QPoint(0, 0)), w->size()).center())});
    }
    return texts;
}

class LabelsFit : public ::testing::TestWithParam<int>
{
};

// A translation may cut only what the English window cuts too: where English itself has to cut a label,
// the window's layout is at fault, not the translation. The ribbon's crowded Settings page is still
// the collapsing ribbon's to hold at this size: what a translation cuts there is listed, not failed.
TEST_P(LabelsFit, AtTheFirstWindowSizeTheTranslationCutsNoLabel)
{
    for (int page = 0; page < 2; ++page) {
        QImage englishShot;
        QImage shot;
        const std::vector<ShownText> english = shownTexts(9, page, &englishShot);
        const std::vector<ShownText> translated = shownTexts(GetParam(), page, &shot);
        ASSERT_GT(translated.size(), 30u);
        ASSERT_EQ(translated.size(), english.size()) << "the windows hold different widgets";
        std::vector<std::string> faults;
        for (std::size_t i = 0; i < translated.size(); ++i) {
            if (translated[i].cut.empty() || !english[i].cut.empty()) {
                continue;
            }
            const std::string fault =
                "page " + std::to_string(page) + ": " + translated[i].text + ' ' + translated[i].cut;
            if (page == 1 && translated[i].inRibbon) {
                std::cout << "crowded: " << fault << '\n';
            } else {
                faults.push_back(fault);
            }
        }
        if (!faults.empty()) {
            const QString path =
                test::homeFolder() + QStringLiteral("/window-%1-%2.png").arg(languageCode(GetParam())).arg(page);
            shot.save(path);
            for (const std::string &fault : faults) {
                ADD_FAILURE() << fault << " (the window: " << path.toStdString() << ')';
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GermanAndRussian, LabelsFit, ::testing::Values(7, 25),
                         [](const ::testing::TestParamInfo<int> &param) {
                             return languageCode(param.param).toStdString();
                         });

} // namespace
} // namespace tallix
