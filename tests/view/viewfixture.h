// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// What every test of the tape view needs: a private home and settings folder, the offscreen platform,
// one settings object, a clipboard in memory, documents with their views, and pixels to look at.
#pragma once

#include "document/clipboard.h"
#include "platform/localefacts.h"
#include "platform/textconvert.h"
#include "session/config.h"
#include "session/msgbox.h"
#include "session/tallixdoc.h"
#include "tests/support/testprofile.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tallix::test {

/// The private profile of a view test program (home, XDG folders, settings and temporary folder) and,
/// unless told otherwise, the offscreen platform. Runs before the application exists.
inline void prepareEnvironment(bool offscreen = true)
{
    prepareTestProfile(offscreen ? TestDisplay::OffscreenUnlessChosen : TestDisplay::Desktop);
}

/// One settings object, a memory clipboard and message boxes that answer at once, for a test's life.
class ViewEnvironment
{
public:
    ViewEnvironment()
    {
        setUserLocaleForTesting(LocaleFacts{}); // '.' and ',' whatever the machine's locale
        m_config = std::make_unique<CConfig>();
        m_config->decimals = 2;
        setConfig(m_config.get());
        CTallixDoc::setClipboard(&clipboard);
        CMsgBox::setResponder([this](const CMsgBox::Shown &shown) {
            messages.push_back(shown.text);
            return static_cast<int>(CMsgBox::IdOk);
        });
    }
    ~ViewEnvironment()
    {
        CMsgBox::setResponder({});
        CTallixDoc::setClipboard(nullptr);
        setConfig(nullptr);
    }
    ViewEnvironment(const ViewEnvironment &) = delete;
    ViewEnvironment &operator=(const ViewEnvironment &) = delete;

    CConfig &config() { return *m_config; }

    MemoryClipboard clipboard;
    QStringList messages;

private:
    std::unique_ptr<CConfig> m_config;
};

/// A document showing `lines` (joined by line feeds and calculated) in a view of the given size,
/// shown offscreen.
struct ShownTape {
    std::unique_ptr<CTallixDoc> document;
    // Declared after the document: the view goes first.
    std::unique_ptr<CTallixView> view;

    CTallixView &operator*() { return *view; }
    CTallixView *operator->() { return view.get(); }
    TapeCalculator &tape() { return document->tape(); }
};

inline ShownTape showTape(const QStringList &lines, QSize size = QSize(480, 360), bool scratchpad = false)
{
    ShownTape shown;
    shown.document = std::make_unique<CTallixDoc>();
    if (scratchpad) {
        shown.document->loadScratchpad();
    }
    if (!lines.isEmpty()) {
        shown.document->tape().setText(toU16(lines.join(u'\n')));
        shown.document->tape().setCaret(0, 0);
        shown.document->core().afterChange();
    }
    shown.view = std::make_unique<CTallixView>(shown.document.get());
    shown.view->resize(size);
    shown.view->show();
    QApplication::processEvents();
    return shown;
}

/// Gives the view the keyboard focus (its window becomes the active one).
inline void focus(CTallixView &view)
{
    view.activateWindow();
    QApplication::setActiveWindow(&view);
    view.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

/// The drawing area as the user sees it now.
inline QImage grabTape(CTallixView &view)
{
    QApplication::processEvents();
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// The window y of a line's top.
inline int lineTop(const CTallixView &view, std::int32_t line)
{
    return line * view.fonts().lineHeight() + view.topMargin() - view.verticalScrollBar()->value();
}

/// The window x where column `column` of the text starts.
inline int columnLeft(const CTallixView &view, int column)
{
    return view.leftMargin() + column * view.fonts().charWidth() - view.horizontalScrollBar()->value();
}

/// How many pixels of a rectangle have exactly that colour.
inline int countColor(const QImage &image, const QRect &area, QRgb color)
{
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF) ? 1 : 0;
        }
    }
    return count;
}

/// The rows of a rectangle in which some pixel has that colour.
inline std::vector<int> rowsWithColor(const QImage &image, const QRect &area, QRgb color)
{
    std::vector<int> rows;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        if (countColor(image, QRect(inside.left(), y, inside.width(), 1), color) > 0) {
            rows.push_back(y);
        }
    }
    return rows;
}

} // namespace tallix::test

/// A Qt Test main for the view tests: a private environment first, then the application.
#define TALLIX_VIEW_TEST_MAIN(TestClass)                                                                               \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        tallix::test::prepareEnvironment();                                                                            \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
