// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The pictures of the commands as the ribbon shows them on a dark frame.
#include "resources/commandicons.h"
#include "tests/app/apptestutil.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tallix {
namespace {

constexpr int Side = 32;

bool isDark(QRgb c)
{
    return qAlpha(c) > 200 && qGray(c) < 110;
}

bool isLight(QRgb c)
{
    return qAlpha(c) > 200 && qGray(c) > 200;
}

QImage rendered(const QIcon &icon)
{
    return icon.pixmap(QSize(Side, Side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts the pixels of a part of the picture that pass a test.
int count(const QImage &image, const QRect &part, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            n += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

class DarkFrame
{
public:
    DarkFrame() { setDarkFrame(true); }
    ~DarkFrame() { setDarkFrame(false); }
    DarkFrame(const DarkFrame &) = delete;
    DarkFrame &operator=(const DarkFrame &) = delete;
};

TEST(CommandIconsTest, OnADarkFrameOnlyTheInkOnTheFrameTurnsLight)
{
    struct Case {
        const char *what;
        int command;
        QRect part; // in the 32 by 32 picture
        bool keepsDarkInk;
    };
    const Case cases[] = {
        // The figures stand in the icon's own white box: they stay dark on it.
        {"figures of the standard input style", 40200, QRect(7, 10, 18, 13), true},
        {"keys on the keypad", 40716, QRect(12, 7, 8, 8), true},
        // Ink drawn straight on the frame would vanish in the dark: it turns light.
        {"outline of the standard input style", 40200, QRect(2, 12, 1, 8), false},
        {"figures of the number format", 32800, QRect(2, 8, 28, 16), false},
        {"arrow of the collapse command", 32921, QRect(6, 9, 20, 12), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage plain = rendered(commandIcon(c.command));
        ASSERT_GT(count(plain, c.part, isDark), 0) << "the part holds ink";
        const DarkFrame dark;
        const QImage onFrame = rendered(frameIcon(commandIcon(c.command)));
        if (c.keepsDarkInk) {
            EXPECT_EQ(count(onFrame, c.part, isDark), count(plain, c.part, isDark));
            EXPECT_EQ(count(onFrame, c.part, isLight), count(plain, c.part, isLight));
        } else {
            EXPECT_EQ(count(onFrame, c.part, isDark), 0);
            EXPECT_GT(count(onFrame, c.part, isLight), count(plain, c.part, isLight));
        }
    }
}

TEST(CommandIconsTest, OnALightFrameIconsKeepTheirColours)
{
    for (int command : {40200, 32800, 40716}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(rendered(frameIcon(commandIcon(command))), rendered(commandIcon(command)));
    }
}

} // namespace
} // namespace tallix
