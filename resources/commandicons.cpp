// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "resources/commandicons.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QSvgRenderer>

#include <cstdlib>
#include <vector>

namespace tallix {

namespace {

// Every icon is drawn on a 32 by 32 grid in a few shared colours.
#define INK "#3B4A5A"
#define BLUE "#2F6FBF"
#define RED "#D0413A"
#define GREEN "#3C9A5F"
#define GOLD "#E2A93B"
#define PAPER "#FFFFFF"
#define SHADE "#DCE6F2"

// A command number paired with the SVG shapes of its picture, written without the enclosing svg
// element, which render() adds.
struct IconSource {
    int command;
    const char *body;
};

// Shapes that several icons share.
#define SHEET(x, y, w, h)                                                                                              \
    "<rect x='" #x "' y='" #y "' width='" #w "' height='" #h "' rx='1.5' fill='" PAPER "' stroke='" INK                \
    "' stroke-width='1.6'/>"
// Three horizontal strokes of length x2, starting at x1 on rows y0, y0+4 and y0+8: LINES(17, 8,
// 17) draws from (17,17) to (25,17), from (17,21) to (25,21) and from (17,25) to (25,25).
#define LINES(x1, x2, y0)                                                                                              \
    "<path d='M" #x1 " " #y0 "h" #x2 "M" #x1 " " #y0 "m0 4h" #x2 "M" #x1 " " #y0 "m0 8h" #x2 "' stroke='" BLUE         \
    "' stroke-width='1.6'/>"
// Text centred on x with its baseline at y; the text is placed into the SVG as it stands, so
// markup characters must already be escaped, as the "&lt;/&gt;" entry does.
#define GLYPH(x, y, size, colour, text)                                                                                \
    "<text x='" #x "' y='" #y "' font-family='DejaVu Sans, Liberation Sans, sans-serif' font-weight='bold' "           \
    "font-size='" #size "' fill='" colour "' text-anchor='middle'>" text "</text>"
// Lens centred at (13,13) with radius 7 and a handle running to (25,25), leaving the top right
// corner free; two entries draw their arrows there.
#define MAGNIFIER                                                                                                      \
    "<circle cx='13' cy='13' r='7' fill='" SHADE "' stroke='" INK "' stroke-width='2.4'/>"                             \
    "<path d='M18 18l7 7' stroke='" INK "' stroke-width='3.4' stroke-linecap='round'/>"

// Each body is one string literal joined from the pieces at compile time. The bodies draw on the
// 32 by 32 grid that render() sets up with its viewBox. Only the first entry with a given number
// is ever found.
constexpr IconSource Sources[] = {
    // Clipboard and editing.
    {57637, "<rect x='6' y='5' width='18' height='23' rx='2' fill='" GOLD "' stroke='" INK "' stroke-width='1.6'/>"
            "<rect x='11' y='3' width='8' height='5' rx='1' fill='" SHADE "' stroke='" INK
            "' stroke-width='1.4'/>" SHEET(14, 12, 14, 17) LINES(17, 8, 17)},
    {57635, "<circle cx='9' cy='24' r='4' fill='none' stroke='" INK "' stroke-width='2'/>"
            "<circle cx='23' cy='24' r='4' fill='none' stroke='" INK "' stroke-width='2'/>"
            "<path d='M11.5 21L22 4M20.5 21L10 4' stroke='" BLUE "' stroke-width='2.2' stroke-linecap='round'/>"},
    {57634, SHEET(5, 4, 15, 19) SHEET(12, 9, 15, 19) LINES(15, 9, 14)},
    {57643, "<path d='M9 13h11a7 7 0 0 1 0 14h-6' fill='none' stroke='" BLUE "' stroke-width='3' "
            "stroke-linecap='round'/><path d='M3 13l8-7v14z' fill='" BLUE "'/>"},
    {57644, "<path d='M23 13h-11a7 7 0 0 0 0 14h6' fill='none' stroke='" BLUE "' stroke-width='3' "
            "stroke-linecap='round'/><path d='M29 13l-8-7v14z' fill='" BLUE "'/>"},
    {57642, "<rect x='4' y='5' width='24' height='22' fill='" SHADE "' stroke='" BLUE "' stroke-width='1.8' "
            "stroke-dasharray='3 2'/>" LINES(8, 16, 11)},
    // Input styles and modes.
    {40200, "<rect x='3' y='6' width='26' height='20' rx='3' fill='" PAPER "' stroke='" INK
            "' stroke-width='1.6'/>" GLYPH(16, 21, 12, INK, "1.5")},
    {40201, "<rect x='3' y='6' width='26' height='20' rx='3' fill='" PAPER "' stroke='" INK
            "' stroke-width='1.6'/>" GLYPH(16, 21, 11, BLUE, "0.00")},
    {40211,
     SHEET(7, 3, 18, 26) "<path d='M10 9h12M10 14h12' stroke='" INK "' stroke-width='1.6'/>"
                         "<path d='M10 18.5h12' stroke='" INK "' stroke-width='1'/><path d='M10 20h12' stroke='" INK
                         "' stroke-width='1'/><path d='M13 25h9' stroke='" BLUE "' stroke-width='2.2'/>"},
    {40210, "<rect x='6' y='3' width='20' height='26' rx='2.5' fill='" SHADE "' stroke='" INK "' stroke-width='1.6'/>"
            "<rect x='9' y='6' width='14' height='6' fill='" PAPER "' stroke='" INK "' stroke-width='1.2'/>"
            "<path d='M10 16h3v3h-3zM15 16h3v3h-3zM20 16h2v3h-2zM10 21h3v3h-3zM15 21h3v3h-3zM20 21h2v5h-2z' fill='" BLUE
            "'/>"},
    {40212,
     SHEET(6, 3, 20, 26) "<path d='M10 9h12M10 13h12M10 17h9M10 21h12M10 25h6' stroke='" INK "' stroke-width='1.5'/>"},
    // Finding.
    {57636, MAGNIFIER},
    {32788, MAGNIFIER "<path d='M25 3v9M21 8l4 5 4-5' fill='none' stroke='" GREEN "' stroke-width='2.2'/>"},
    {32785, MAGNIFIER "<path d='M25 13V4M21 8l4-5 4 5' fill='none' stroke='" GREEN "' stroke-width='2.2'/>"},
    // Number format.
    {32800, GLYPH(16, 22, 15, INK, ".00") "<path d='M4 27h24' stroke='" BLUE "' stroke-width='2'/>"},
    {32820, "<path d='M4 6v20' stroke='" INK "' stroke-width='2'/><path d='M8 16h13' stroke='" BLUE
            "' stroke-width='2.6'/><path d='M18 11l6 5-6 5' fill='none' stroke='" BLUE "' stroke-width='2.6'/>"
            "<path d='M28 6v20' stroke='" INK "' stroke-width='2'/>"},
    {32840, GLYPH(16, 24, 22, BLUE, "≈")},
    {40301, GLYPH(16, 21, 11, INK, "1,000") "<path d='M5 26h22' stroke='" BLUE "' stroke-width='2'/>"},
    {40307, GLYPH(16, 21, 11, INK, "9 999") "<circle cx='16' cy='25' r='2' fill='" RED "'/>"},
    {40350,
     "<path d='M5 26h22M5 26L23 8' stroke='" INK "' stroke-width='2.2' stroke-linecap='round'/>"
     "<path d='M15 26a10 10 0 0 0-3-7' fill='none' stroke='" BLUE "' stroke-width='2'/>" GLYPH(23, 22, 9, BLUE, "°")},
    // Tab groups.
    {32928, "<rect x='4' y='5' width='24' height='22' rx='1.5' fill='" PAPER "' stroke='" INK "' stroke-width='1.6'/>"
            "<path d='M4 10h24' stroke='" BLUE "' stroke-width='2'/>"},
    {32929,
     "<rect x='4' y='5' width='24' height='22' rx='1.5' fill='" PAPER "' stroke='" INK "' stroke-width='1.6'/>"
     "<path d='M4 10h24' stroke='" BLUE "' stroke-width='2'/><path d='M16 5v22' stroke='" INK "' stroke-width='1.6'/>"},
    {32930, "<rect x='3' y='5' width='26' height='22' rx='1.5' fill='" PAPER "' stroke='" INK "' stroke-width='1.6'/>"
            "<path d='M3 10h26' stroke='" BLUE "' stroke-width='2'/><path d='M11.7 5v22M20.3 5v22' stroke='" INK
            "' stroke-width='1.6'/>"},
    // Keypad and custom buttons.
    {41050, "<rect x='4' y='4' width='24' height='24' rx='2' fill='" SHADE "' stroke='" INK "' stroke-width='1.6'/>"
            "<path d='M8 8h4v4H8zM14 8h4v4h-4zM20 8h4v4h-4zM8 14h4v4H8zM14 14h4v4h-4zM8 20h4v4H8zM14 20h4v4h-4z' "
            "fill='" PAPER "' stroke='" INK "' stroke-width='0.8'/><path d='M20 14h4v10h-4z' fill='" RED "'/>"},
    {40715, "<rect x='3' y='5' width='12' height='22' rx='1.5' fill='" SHADE "' stroke='" INK "' stroke-width='1.5'/>"
            "<rect x='17' y='5' width='12' height='22' rx='1.5' fill='" PAPER "' stroke='" INK
            "' stroke-width='1.5'/><path d='M20 10h6M20 15h6M20 20h6' stroke='" BLUE "' stroke-width='2.2'/>"},
    {40716, "<rect x='9' y='3' width='14' height='26' rx='1.5' fill='" SHADE "' stroke='" INK "' stroke-width='1.5'/>"
            "<path d='M12 19h8M12 23h8' stroke='" BLUE "' stroke-width='2.2'/><path d='M12 7h3v3h-3zM17 7h3v3h-3z"
            "M12 12h3v3h-3zM17 12h3v3h-3z' fill='" INK "'/>"},
    // General.
    {32916, "<path d='M16 4a12 12 0 1 0 0 24c2 0 2-2 1-3.5s0-3.5 2-3.5h3a6 6 0 0 0 6-6C28 9 22.6 4 16 4z' fill='" PAPER
            "' stroke='" INK "' stroke-width='1.6'/><circle cx='10' cy='13' r='2.3' fill='" RED
            "'/><circle cx='15' cy='9' r='2.3' fill='" GOLD "'/><circle cx='21' cy='10' r='2.3' fill='" GREEN
            "'/><circle cx='10' cy='19' r='2.3' fill='" BLUE "'/>"},
    {32927, "<rect x='6' y='3' width='20' height='26' fill='#FFF7D6' stroke='" INK "' stroke-width='1.6'/>"
            "<path d='M6 10h20M6 15h20M6 20h20M6 25h20' stroke='#D9D9D9' stroke-width='1'/><path d='M10 3v26' "
            "stroke='#FFC9C9' stroke-width='1.4'/>"},
    {32934,
     "<circle cx='11' cy='12' r='7' fill='" RED "' fill-opacity='0.85'/><circle cx='21' cy='12' r='7' fill='" GREEN
     "' fill-opacity='0.85'/><circle cx='16' cy='21' r='7' fill='" BLUE "' fill-opacity='0.85'/>"},
    {32917,
     "<circle cx='16' cy='16' r='12' fill='" SHADE "' stroke='" INK "' stroke-width='1.6'/>"
     "<path d='M4 16h24M16 4c-6 6-6 18 0 24M16 4c6 6 6 18 0 24' fill='none' stroke='" BLUE "' stroke-width='1.5'/>"},
    {32900, "<circle cx='16' cy='16' r='5' fill='" PAPER "' stroke='" INK "' stroke-width='2'/><path d='M16 3v5M16 24v5"
            "M3 16h5M24 16h5M6.8 6.8l3.5 3.5M21.7 21.7l3.5 3.5M6.8 25.2l3.5-3.5M21.7 10.3l3.5-3.5' stroke='" INK
            "' stroke-width='3.2' stroke-linecap='round'/>"},
    {32921, "<path d='M8 19l8-8 8 8' fill='none' stroke='" INK "' stroke-width='2.6' stroke-linecap='round'/>"},
    {32922, "<path d='M12 4h8l-1 9 4 4H9l4-4z' fill='" RED "' stroke='" INK "' stroke-width='1.4'/>"
            "<path d='M16 17v11' stroke='" INK "' stroke-width='2'/>"},
    {57664, "<circle cx='16' cy='16' r='12' fill='" BLUE "'/>" GLYPH(16, 23, 18, PAPER, "i")},
    // Files.
    {57600,
     SHEET(7, 3, 18, 26) "<path d='M22 2l1.2 3.3 3.3 1.2-3.3 1.2L22 11l-1.2-3.3-3.3-1.2 3.3-1.2z' fill='" GOLD "'/>"},
    {57601, "<path d='M3 9h9l2 3h15v15H3z' fill='" GOLD "' stroke='" INK "' stroke-width='1.6'/>"
            "<path d='M3 27l5-11h23l-5 11z' fill='#F5D27A' stroke='" INK "' stroke-width='1.4'/>"},
    {57603, "<rect x='4' y='4' width='24' height='24' rx='2' fill='" BLUE "' stroke='" INK "' stroke-width='1.4'/>"
            "<rect x='9' y='4' width='14' height='9' fill='" PAPER "'/><rect x='8' y='18' width='16' height='10' "
            "fill='" SHADE "'/><rect x='18' y='6' width='3' height='5' fill='" INK "'/>"},
    {57604, "<rect x='3' y='6' width='21' height='21' rx='2' fill='" BLUE "' stroke='" INK "' stroke-width='1.4'/>"
            "<rect x='7' y='6' width='13' height='7' fill='" PAPER
            "'/><path d='M19 27l10-10-3-3-10 10-1 4z' fill='" GOLD "' stroke='" INK "' stroke-width='1.2'/>"},
    {57602, SHEET(6, 3, 18, 26) "<path d='M17 17l10 10M27 17L17 27' stroke='" RED "' stroke-width='3' "
                                "stroke-linecap='round'/>"},
    {57607, "<rect x='9' y='3' width='14' height='9' fill='" PAPER "' stroke='" INK "' stroke-width='1.4'/>"
            "<rect x='3' y='11' width='26' height='12' rx='2' fill='" SHADE "' stroke='" INK "' stroke-width='1.6'/>"
            "<rect x='9' y='19' width='14' height='10' fill='" PAPER "' stroke='" INK "' stroke-width='1.4'/>"
            "<circle cx='25' cy='15' r='1.5' fill='" GREEN "'/>"},
    {57608, "<rect x='3' y='11' width='22' height='12' rx='2' fill='" SHADE "' stroke='" INK "' stroke-width='1.6'/>"
            "<rect x='8' y='19' width='12' height='10' fill='" PAPER "' stroke='" INK "' stroke-width='1.4'/>"
            "<path d='M25 2l-5 9h4l-3 8 8-11h-4l3-6z' fill='" GOLD "' stroke='" INK "' stroke-width='0.8'/>"},
    {57609, SHEET(5, 3, 18, 24) MAGNIFIER},
    {40401, "<rect x='3' y='8' width='26' height='17' rx='2' fill='" PAPER "' stroke='" INK "' stroke-width='1.6'/>"
            "<path d='M3 9l13 9 13-9' fill='none' stroke='" BLUE "' stroke-width='1.8'/>"},
    {40403, "<rect x='3' y='8' width='26' height='17' rx='2' fill='" PAPER "' stroke='" INK "' stroke-width='1.6'/>"
            "<path d='M3 9l13 9 13-9' fill='none' stroke='" BLUE "' stroke-width='1.8'/>"
            "<rect x='15' y='18' width='16' height='11' rx='2' fill='" GOLD "'/>" GLYPH(23, 27, 8, INK, "&lt;/&gt;")},
    {46010, "<rect x='4' y='4' width='24' height='24' rx='2' fill='" PAPER "' stroke='" INK "' stroke-width='1.6'/>"
            "<path d='M4 11h24M4 18h24M12 4v24M20 4v24' stroke='" GREEN "' stroke-width='1.4'/>"
            "<rect x='4.8' y='4.8' width='22.4' height='5.4' fill='" GREEN "' fill-opacity='0.35'/>"},
    {33042, "<path d='M3 8h9l2 3h15v16H3z' fill='" GOLD "' stroke='" INK "' stroke-width='1.6'/>"
            "<path d='M7 15h12M7 19h12M7 23h8' stroke='" PAPER "' stroke-width='1.6'/>"},
    {339,
     "<rect x='3' y='4' width='26' height='24' rx='2' fill='" PAPER "' stroke='" INK "' stroke-width='1.6'/>"
     "<path d='M20 4v24' stroke='" INK "' stroke-width='1.4'/><path d='M6 20a6 6 0 1 0 2-8' fill='none' stroke='" GREEN
     "' stroke-width='2'/><path d='M5 9l3 4 4-3' fill='none' stroke='" GREEN "' stroke-width='2'/>"},
    {33038, "<path d='M4 6c5-2 9-2 12 1v20c-3-3-7-3-12-1z' fill='" PAPER "' stroke='" INK "' stroke-width='1.6'/>"
            "<path d='M28 6c-5-2-9-2-12 1v20c3-3 7-3 12-1z' fill='" SHADE "' stroke='" INK "' stroke-width='1.6'/>"},
    {57665, "<rect x='5' y='3' width='14' height='26' fill='" SHADE "' stroke='" INK "' stroke-width='1.6'/>"
            "<path d='M14 16h15M24 11l5 5-5 5' fill='none' stroke='" RED "' stroke-width='2.4'/>"},
    // Recent documents, the maker's links and the logo.
    {IconRecent, "<circle cx='16' cy='16' r='12' fill='" PAPER "' stroke='" INK "' stroke-width='1.8'/>"
                 "<path d='M16 8v8l6 4' fill='none' stroke='" BLUE "' stroke-width='2.4' stroke-linecap='round'/>"},
    {IconOtherApplications, "<path d='M4 4h10v10H4zM18 4h10v10H18zM4 18h10v10H4zM18 18h10v10H18z' fill='" SHADE
                            "' stroke='" BLUE "' stroke-width='1.6'/>"},
    {IconOnlineVersion,
     "<circle cx='16' cy='16' r='12' fill='" SHADE "' stroke='" BLUE "' stroke-width='1.6'/>"
     "<path d='M4 16h24M16 4c-6 6-6 18 0 24M16 4c6 6 6 18 0 24' fill='none' stroke='" BLUE "' stroke-width='1.4'/>"},
    {IconOnlineHelp, "<circle cx='16' cy='16' r='12' fill='" GREEN "'/>" GLYPH(16, 23, 19, PAPER, "?")},
};

// Linear scan over the table; nullptr when no entry has that number. commandIcon caches its
// result, so the scan runs once per command.
const char *sourceOf(int command)
{
    for (const IconSource &s : Sources) {
        if (s.command == command) {
            return s.body;
        }
    }
    return nullptr;
}

// Declared here because VectorIconEngine calls it before its definition.
QPixmap render(const char *body, int size, qreal ratio);

// Draws an icon's vector shapes when a size is first asked for, and keeps each size drawn: most icons
// are shown in one or two sizes, so drawing every size at start would be wasted.
class VectorIconEngine : public QIconEngine
{
public:
    // Keeps only the pointer: the bodies are string literals that live as long as the program, so
    // clones can share it.
    explicit VectorIconEngine(const char *body) : m_body(body) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The device's pixel ratio makes the picture sharp on dense screens; a painter without a
        // device draws at ratio 1.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap image = pixmapAt(rect.size(), ratio, mode, state);
        painter->drawPixmap(rect, image);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Asked for by size alone, so drawn at ratio 1 with size in device pixels.
        return pixmapAt(size, 1.0, mode, state);
    }

    QIconEngine *clone() const override { return new VectorIconEngine(m_body); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // Sizes offered to Qt when it picks one; pixmapAt draws any other size on request just as
        // well.
        return {{16, 16}, {20, 20}, {24, 24}, {32, 32}, {48, 48}};
    }

private:
    QPixmap pixmapAt(const QSize &size, qreal ratio, QIcon::Mode mode, QIcon::State state)
    {
        // A non-square size uses its shorter side, and at least one pixel.
        const int side = std::max(1, std::min(size.width(), size.height()));
        // Side, ratio in hundredths, mode and state packed into one key: side 24, ratio 1.5, mode
        // Disabled (1), state Off give (24 << 32) | (150 << 8) | (1 << 1) | 0.
        const quint64 key = (static_cast<quint64>(side) << 32) | (static_cast<quint64>(ratio * 100) << 8) |
                            (static_cast<quint64>(mode) << 1) | static_cast<quint64>(state == QIcon::On);
        const auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd()) {
            return *it;
        }
        QPixmap pixmap = render(m_body, side, ratio);
        // The fade is drawn over a transparent pixmap of the same size and ratio, at 35 percent
        // opacity.
        if (mode == QIcon::Disabled) {
            // A disabled command shows its picture faded.
            QPixmap faded(pixmap.size());
            faded.setDevicePixelRatio(pixmap.devicePixelRatio());
            faded.fill(Qt::transparent);
            QPainter p(&faded);
            p.setOpacity(0.35);
            p.drawPixmap(0, 0, pixmap);
            p.end();
            pixmap = faded;
        }
        // Each size, ratio, mode and state combination is drawn once and kept for the engine's
        // lifetime.
        m_cache.insert(key, pixmap);
        return pixmap;
    }

    const char *m_body;
    QHash<quint64, QPixmap> m_cache;
};

QPixmap render(const char *body, int size, qreal ratio)
{
    // The viewBox maps the 32 by 32 grid onto whatever size is drawn.
    const QByteArray svg =
        QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 32' width='32' height='32'>") + body +
        "</svg>";
    QSvgRenderer renderer(svg);
    // Size in device pixels: 24 at ratio 1.5 gives a 36 by 36 pixmap that counts as 24 logical
    // pixels, so the painter's logical rectangle of 24 fills all of it.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return pixmap;
}

} // namespace

QIcon commandIcon(int command)
{
    // Unknown commands are cached too, as null icons, so the table is searched once per command.
    static QHash<int, QIcon> cache;
    const auto it = cache.constFind(command);
    if (it != cache.constEnd()) {
        return *it;
    }
    QIcon icon;
    if (const char *body = sourceOf(command)) {
        icon = QIcon(new VectorIconEngine(body));
    }
    cache.insert(command, icon);
    return icon;
}

namespace {

// Read on every FrameIconEngine::pixmap() call, so setDarkFrame() takes effect at the next
// drawing; nothing is repainted by the change itself.
bool g_darkFrame = false;

// The inks of the icons, and what they become on a dark frame: the dark grey turns light, the dark
// blue a light blue.
const QColor FrameInk(0x3B, 0x4A, 0x5A);
// FrameInk and BlueInk equal the INK and BLUE colours of the icon sources; only pixels near these
// two are ever turned light.
const QColor LightInk(0xE6, 0xEA, 0xEF);
const QColor BlueInk(0x2F, 0x6F, 0xBF);
const QColor LightBlueInk(0xB4, 0xD8, 0xFF);

bool near(QRgb c, const QColor &ink)
{
    // Within 11 of the ink in every channel: with FrameInk's red of 0x3B (59), a red of 70 is near
    // and 71 is not.
    return std::abs(qRed(c) - ink.red()) < 12 && std::abs(qGreen(c) - ink.green()) < 12 &&
           std::abs(qBlue(c) - ink.blue()) < 12;
}

bool isInk(QRgb c)
{
    // RED, GREEN, GOLD, SHADE and PAPER never count as ink, so they keep their colour on a dark
    // frame.
    return near(c, FrameInk) || near(c, BlueInk);
}

// The light ink that stands for a dark one.
QColor lightInkFor(QRgb c)
{
    // Callers pass only ink, so whatever is not near the blue is the dark grey.
    return near(c, BlueInk) ? LightBlueInk : LightInk;
}

// Nearly clear: the frame shows through.
bool isClear(QRgb c)
{
    // Alpha below 32 out of 255.
    return qAlpha(c) < 32;
}

QPixmap lightened(const QPixmap &pixmap)
{
    // The unpremultiplied format keeps the full colour in a half-covered edge pixel, so it still
    // compares near its ink and can be turned with it.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // Only the ink that stands on the frame turns light: it is reached from the icon's clear parts through
    // clear parts and ink alone. Ink inside a light part of the picture (the figures in a white box, the
    // keys on a grey keypad) is walled off by that part and stays dark on it.
    std::vector<char> reached(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    // An explicit stack instead of recursion, so a large clear area cannot exhaust the call stack.
    std::vector<QPoint> pending;
    const auto pixel = [&](int x, int y) { return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]; };
    // A pixel is marked when it is pushed, so each is pushed at most once however many neighbours
    // reach it.
    const auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) {
            return;
        }
        char &seen = reached[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
        const QRgb c = pixel(x, y);
        if (!seen && (isClear(c) || isInk(c))) {
            seen = 1;
            pending.emplace_back(x, y);
        }
    };
    // Every border pixel that is clear or ink starts the fill; a one-pixel-high image visits the
    // same pixel twice, and the mark drops the second visit.
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    // Spreads to the four direct neighbours only, so ink touching a clear area only at a corner
    // stays dark.
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        visit(p.x() - 1, p.y());
        visit(p.x() + 1, p.y());
        visit(p.x(), p.y() - 1);
        visit(p.x(), p.y() + 1);
    }
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x];
            // Ink and its anti-aliased edges keep their coverage; every other colour stays.
            if (reached[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] &&
                qAlpha(c) != 0 && isInk(c)) {
                const QColor light = lightInkFor(c);
                // Alpha is kept, so anti-aliased edges stay as smooth in the light ink as in the
                // dark.
                row[x] = qRgba(light.red(), light.green(), light.blue(), qAlpha(c));
            }
        }
    }
    QPixmap out = QPixmap::fromImage(image);
    // The result keeps the ratio of the pixmap it came from, so it is drawn at the same logical
    // size.
    out.setDevicePixelRatio(pixmap.devicePixelRatio());
    return out;
}

// Wraps any icon: on a light frame it hands out the icon's own pixmaps, on a dark frame lightened
// copies, faded more gently for disabled commands.
class FrameIconEngine : public QIconEngine
{
public:
    explicit FrameIconEngine(QIcon icon) : m_icon(std::move(icon)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // The pixmap is asked for in device pixels and then marked with the ratio, so it fills
        // rect at full sharpness.
        QPixmap image = pixmap(rect.size() * ratio, mode, state);
        image.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, image);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (!g_darkFrame) {
            return m_icon.pixmap(size, 1.0, mode, state);
        }
        // On a dark frame a disabled command fades its light picture less than a dark one fades on a
        // light frame: faded as far, it would hardly stand out from the dark ground.
        const bool disabled = mode == QIcon::Disabled;
        // A disabled picture is fetched in Normal mode, so the wrapped icon's own fade is not
        // applied on top of the lighter one below.
        const QPixmap plain = m_icon.pixmap(size, 1.0, disabled ? QIcon::Normal : mode, state);
        // A null pixmap means the icon has nothing at that size; it is passed on unchanged.
        if (plain.isNull()) {
            return plain;
        }
        // The wrapped pixmap's cache key, doubled, with one for disabled: key 7 gives 14 normal
        // and 15 disabled. An engine that returns the same cached pixmap each time, as
        // VectorIconEngine does, gets its lightened copy back instead of a new fill.
        const qint64 key = plain.cacheKey() * 2 + (disabled ? 1 : 0);
        const auto it = m_light.constFind(key);
        if (it != m_light.constEnd()) {
            return *it;
        }
        QPixmap light = lightened(plain);
        if (disabled) {
            QPixmap faded(light.size());
            faded.setDevicePixelRatio(light.devicePixelRatio());
            faded.fill(Qt::transparent);
            QPainter p(&faded);
            // 65 percent opacity, against 35 percent for a disabled picture on a light frame.
            p.setOpacity(0.65);
            p.drawPixmap(0, 0, light);
            p.end();
            light = faded;
        }
        m_light.insert(key, light);
        return light;
    }

    // The clone shares the wrapped icon but starts with no lightened copies.
    QIconEngine *clone() const override { return new FrameIconEngine(m_icon); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.availableSizes(mode, state);
    }

private:
    QIcon m_icon;
    QHash<qint64, QPixmap> m_light;
};

} // namespace

QIcon frameIcon(const QIcon &icon)
{
    // A null icon stays null, so callers' isNull() checks still hold.
    if (icon.isNull()) {
        return icon;
    }
    return QIcon(new FrameIconEngine(icon));
}

void setDarkFrame(bool dark)
{
    g_darkFrame = dark;
}

QIcon colourSwatch(const QColor &colour)
{
    // Keyed by colour.rgb(), which is always opaque, so colours differing only in alpha share one
    // swatch.
    static QHash<QRgb, QIcon> cache;
    const auto it = cache.constFind(colour.rgb());
    if (it != cache.constEnd()) {
        return *it;
    }
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x70, 0x70, 0x70));
    painter.setBrush(colour);
    // With the pen's outline this fills most of the 16 by 16 pixmap and leaves a transparent
    // margin around the square.
    painter.drawRect(1, 1, 13, 13);
    painter.end();
    // insert returns an iterator to the stored icon, so the new swatch is cached and returned in
    // one step.
    return *cache.insert(colour.rgb(), QIcon(pixmap));
}

} // namespace tallix
