// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "panes/keypad.h"

#include "session/config.h"
#include "session/tallixdoc.h"
#include "engine/formatter.h"
#include "panes/custombuttons.h"
#include "panes/panehost.h"
#include "panes/screenmetrics.h"
#include "platform/localefacts.h"
#include "platform/textconvert.h"
#include "resources/strings.h"
#include "view/tallixview.h"
#include "view/viewpalette.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace tallix {

// Captions for the keys drawn as symbols; press compares a key's caption against these same
// strings, so changing one here changes what that key does.
const QString CNumPad::MultiplyCaption = QStringLiteral("\u00D7");
const QString CNumPad::PowerCaption = QStringLiteral("x\u207F");
const QString CNumPad::BackspaceCaption = QStringLiteral("\u232B");

namespace {

// Command numbers run from 100 for cell 0 to 127 for cell 27, so subtracting this gives back the
// cell.
constexpr int FirstCommand = 100;
// Seven rows of four cells.
constexpr int Cells = 28;

// Maps a key's colour class to its configured face colour, with the built-in default and the
// desktop's darkness passed along; any class other than 1 to 4 gets the standard key colour.
QColor colourOfClass(int colourClass)
{
    const CConfig &c = config();
    const ConfigValues defaults;
    const bool dark = desktopIsDark();
    switch (colourClass) {
    case 1:
        return effectivePaneColor(c.npMemoryButtonColor, defaults.npMemoryButtonColor, dark);
    case 2:
        return effectivePaneColor(c.npACButtonColor, defaults.npACButtonColor, dark);
    case 3:
        return effectivePaneColor(c.npOperatorButtonColor, defaults.npOperatorButtonColor, dark);
    case 4:
        return effectivePaneColor(c.npBackspaceButtonColor, defaults.npBackspaceButtonColor, dark);
    default:
        return effectivePaneColor(c.npButtonColor, defaults.npButtonColor, dark);
    }
}

} // namespace

CNumPadButton::CNumPadButton(const QString &caption, int command, int colourClass, bool wide, bool tall,
                             QWidget *parent)
    : ColoredButton(parent), m_command(command), m_colourClass(colourClass), m_wide(wide), m_tall(tall)
{
    setText(caption);
    // Object names follow the command number, for example key100 for cell 0 and key122 for the
    // decimal key in cell 22.
    setObjectName(QStringLiteral("key%1").arg(command));
}

CNumPad::CNumPad(PaneHost *host, bool withCustomButtons, QWidget *parent)
    : QWidget(parent), m_host(host), m_scroll(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(withCustomButtons ? QStringLiteral("comboKeypad") : QStringLiteral("keypad"));
    // The look may give the panes a ground of their own.
    setAttribute(Qt::WA_StyledBackground, true);
    // The key size must be known before the keys are made and laid out.
    m_key = keypadKeySize(config().onScreenKeySize);
    createKeys();
    m_scroll->hide();
    m_scroll->setSingleStep(20);
    // Scrolling moves the keys by a negative pixel offset rather than moving a child widget, so a
    // bar value of 30 lays every key out 30 pixels higher.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_offset = -value;
        layoutKeys();
    });
    if (withCustomButtons) {
        m_custom = new CustomButtonSet(host, this);
        // A change in the custom buttons changes the needed height, so the layout, the scroll
        // range and the size hint all follow.
        connect(m_custom, &CustomButtonSet::buttonsChanged, this, [this] {
            layoutKeys();
            updateScrollBar();
            updateGeometry();
        });
        m_custom->createButtons();
    }
    // Colours and the memory tooltip come after all keys and custom buttons exist, because both
    // walk or look up those widgets.
    applyColours();
    refreshMemoryDisplay();
    layoutKeys();
}

void CNumPad::createKeys()
{
    struct KeySpec {
        QString caption;
        int colourClass;
        bool wide;
        bool tall;
        unsigned tooltip; // 0: none
    };
    // The decimal key's caption follows the user's locale, so pressing it types that separator.
    const QString decimal(QChar(userLocale().decimalSeparator));
    const QString none;
    // The 28 cells, row by row; an empty caption is a cell that a neighbour spreads over.
    const KeySpec specs[Cells] = {
        {QStringLiteral("AC"), 2, false, false, 40501},
        {BackspaceCaption, 4, false, false, 0},
        {PowerCaption, 3, false, false, 0},
        {QStringLiteral("%"), 3, false, false, 0},
        {QStringLiteral("CE"), 3, false, false, 40511},
        {QStringLiteral("/"), 3, false, false, 0},
        {MultiplyCaption, 3, false, false, 0},
        {QStringLiteral("-"), 3, false, false, 0},
        {QStringLiteral("7"), 0, false, false, 0},
        {QStringLiteral("8"), 0, false, false, 0},
        {QStringLiteral("9"), 0, false, false, 0},
        {QStringLiteral("+"), 3, false, true, 0},
        {QStringLiteral("4"), 0, false, false, 0},
        {QStringLiteral("5"), 0, false, false, 0},
        {QStringLiteral("6"), 0, false, false, 0},
        {none, 0, false, false, 0},
        {QStringLiteral("1"), 0, false, false, 0},
        {QStringLiteral("2"), 0, false, false, 0},
        {QStringLiteral("3"), 0, false, false, 0},
        {QStringLiteral("="), 3, false, true, 0},
        {QStringLiteral("0"), 0, true, false, 0},
        {none, 0, false, false, 0},
        {decimal, 0, false, false, 0},
        {none, 0, false, false, 0},
        {resourceString(40508), 1, false, false, 40503},
        {resourceString(40509), 1, false, false, 40504},
        {resourceString(40507), 1, false, false, 0},
        {resourceString(40510), 1, false, false, 40505},
    };
    // Every spec adds exactly one entry to m_cells, null for an empty caption, so m_cells holds 28
    // entries and its index equals the cell.
    for (int cell = 0; cell < Cells; ++cell) {
        const KeySpec &spec = specs[cell];
        if (spec.caption.isEmpty()) {
            m_cells.append(nullptr);
            continue;
        }
        auto *key = new CNumPadButton(spec.caption, FirstCommand + cell, spec.colourClass, spec.wide, spec.tall, this);
        // This tooltip id gets the backspace symbol appended to its text.
        if (spec.tooltip == 40501) {
            key->setToolTip(resourceString(40501) + BackspaceCaption);
        } else if (spec.tooltip != 0) {
            key->setToolTip(resourceString(spec.tooltip));
        }
        const int command = FirstCommand + cell;
        // The command is captured by value, so each key's click reaches press with its own number.
        connect(key, &QAbstractButton::clicked, this, [this, command] { press(command); });
        m_cells.append(key);
    }
}

CNumPadButton *CNumPad::keyAt(int cell) const
{
    // Out-of-range cells, such as those from a command outside 100..127, give null rather than
    // failing.
    return cell >= 0 && cell < m_cells.size() ? m_cells[cell] : nullptr;
}

CNumPadButton *CNumPad::keyWithCaption(const QString &caption) const
{
    // Returns the first key in cell order whose caption matches exactly.
    for (CNumPadButton *key : m_cells) {
        if (key && key->text() == caption) {
            return key;
        }
    }
    return nullptr;
}

int CNumPad::neededHeight() const
{
    // Seven key rows plus gaps and margins; for the default 60 by 38 key this is 7 × 38 + 18 = 284
    // pixels.
    int height = 7 * m_key.height() + 18;
    if (m_custom) {
        // Custom buttons add one key height plus a 2-pixel gap per pair, rounding up: three
        // buttons add (38 + 2) × 2 = 80 for the default key.
        height += (m_key.height() + 2) * ((static_cast<int>(m_custom->buttons().size()) + 1) / 2);
    }
    return height;
}

QSize CNumPad::sizeHint() const
{
    // Four columns of the setting's base width plus 12, for example 4 × 60 + 12 = 252 for the
    // default setting.
    return {4 * keySizeCode(config().onScreenKeySize) + 12, neededHeight()};
}

int CNumPad::layoutKeys()
{
    // The key size is read again each time, so a changed setting takes effect on the next layout.
    m_key = keypadKeySize(config().onScreenKeySize);
    int w = m_key.width();
    const int h = m_key.height();
    // Decided from the pane's height by the same test updateScrollBar uses; while scrolling each
    // key gives up a quarter of the bar's width plus 3, rounded down, so a 17-pixel bar makes a
    // 60-pixel key 55 wide.
    const bool scrolling = height() < neededHeight();
    if (scrolling) {
        // The scroll bar stands beside the keys.
        w -= (m_scroll->sizeHint().width() + 3) / 4;
    }
    // Fonts depend only on half the key height, so they are rebuilt only when that changes;
    // applyKeySize zeroes m_fontHeight to force a rebuild.
    if (h / 2 != m_fontHeight) {
        m_fontHeight = std::max(1, h / 2);
        const QFont normal = buttonFont(m_fontHeight);
        // The backspace symbol gets a font one fifth larger, for example size 22 against 19 for a
        // 38-pixel key.
        const QFont large = buttonFont(m_fontHeight * 12 / 10);
        for (CNumPadButton *key : std::as_const(m_cells)) {
            if (key) {
                key->setFont(key->text() == BackspaceCaption ? large : normal);
            }
        }
        if (m_custom) {
            m_custom->setButtonFont(normal);
        }
    }
    int x = 2;
    int y = 2 + m_offset;
    // The position advances for every cell, null or not, so a covered cell stays empty under its
    // neighbour: the 0 key at cell 20 spans cells 20 and 21, + at cell 11 spans 11 and 15, and =
    // at cell 19 spans 19 and 23.
    for (int cell = 0; cell < Cells; ++cell) {
        if (cell > 0) {
            if (cell % 4 == 0) {
                x = 2;
                y += h + 2;
            } else {
                x += w + 2;
            }
        }
        if (CNumPadButton *key = m_cells[cell]) {
            // A wide or tall key takes two cells plus the 2-pixel gap between them.
            key->setGeometry(x, y, key->isWide() ? 2 * w + 2 : w, key->isTall() ? 2 * h + 2 : h);
            key->show();
        }
    }
    if (m_custom) {
        // Below the keys, in rows of two.
        const int bw = (4 * w + 4) / 2;
        int by = y + h + 2;
        const auto &buttons = m_custom->buttons();
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            // Even indexes go in the left column and odd ones in the right; the row advances after
            // each odd index, so an odd last button sits alone on the left.
            buttons[i]->setGeometry(i % 2 == 0 ? 2 : 2 + bw + 2, by, bw, h);
            if (i % 2 == 1) {
                by += h + 2;
            }
        }
    }
    // The top of the last key row, scroll offset included.
    return y;
}

void CNumPad::updateScrollBar()
{
    // The bar shows only while the pane is shorter than the keys need, and it always spans the
    // pane's full height at the right edge.
    const int needed = neededHeight();
    const bool show = height() < needed;
    const int barWidth = m_scroll->sizeHint().width();
    m_scroll->setGeometry(width() - barWidth, 0, barWidth, height());
    m_scroll->setVisible(show);
    if (!show) {
        m_offset = 0;
        // Signals are blocked so that setting the value here does not run the valueChanged handler
        // and move the keys.
        const QSignalBlocker block(m_scroll);
        m_scroll->setValue(0);
        return;
    }
    const QSignalBlocker block(m_scroll);
    // The range is the overflow in pixels: a 200-pixel pane needing 284 scrolls from 0 to 84, and
    // the offset is clamped to −84..0 so a smaller overflow cannot leave the keys scrolled past
    // their end.
    m_scroll->setRange(0, needed - height());
    m_scroll->setPageStep(height());
    m_offset = std::clamp(m_offset, height() - needed, 0);
    m_scroll->setValue(-m_offset);
}

void CNumPad::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateScrollBar();
    layoutKeys();
}

void CNumPad::wheelEvent(QWheelEvent *event)
{
    if (m_scroll->isVisible()) {
        // A wheel notch usually reports 120, which scrolls 60 pixels; the bar clamps the value to
        // its range and its valueChanged handler moves the keys.
        m_scroll->setValue(m_scroll->value() - event->angleDelta().y() / 2);
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void CNumPad::applyKeySize(int keySize)
{
    // layoutKeys reads the size from the configuration itself, so the argument is not needed.
    Q_UNUSED(keySize);
    m_fontHeight = 0;
    updateScrollBar();
    layoutKeys();
    updateGeometry();
}

void CNumPad::applyColours()
{
    for (CNumPadButton *key : std::as_const(m_cells)) {
        if (key) {
            key->setFaceColor(colourOfClass(key->colourClass()));
        }
    }
    if (m_custom) {
        m_custom->applyColours();
    }
}

void CNumPad::refreshMemoryDisplay()
{
    QString value;
    // The memory is shown in the active tape's number format, with its result rounding, decimals,
    // separator and grouping.
    CTallixView *view = m_host ? m_host->paneTargetView() : nullptr;
    if (view && view->document()) {
        const TapeSettings &s = view->document()->tape().settings();
        value = toQString(formatNumber(memoryValue(), s.roundResults, s.decimals, s.decimalSeparator,
                                       s.groupingCharacter(), false, s.indianGrouping));
    } else {
        // Without a tape a zero is built from the configured decimals and the locale's separator,
        // for example 0.00 for two decimals.
        value = QStringLiteral("0");
        if (config().decimals > 0) {
            value += QChar(userLocale().decimalSeparator) + QString(config().decimals, u'0');
        }
    }
    // Cell 26, the third key of the last row, carries the memory value in its tooltip below its
    // fixed text.
    if (CNumPadButton *mr = keyAt(26)) {
        mr->setToolTip(resourceString(40502) + u'\n' + value);
    }
}

void CNumPad::press(int command)
{
    CTallixView *view = m_host ? m_host->paneTargetView() : nullptr;
    CNumPadButton *key = keyAt(command - FirstCommand);
    // Commands outside 100..127, covered cells or the lack of an active tape do nothing.
    if (!view || !key) {
        return;
    }
    // Focus goes back to the tape first, so typing continues there after a click.
    view->setFocus(Qt::OtherFocusReason);
    CTallixDoc *doc = view->document();
    const QString caption = key->text();
    // Keys act by their captions, as they read in the interface language.
    if (caption == QLatin1String("CE")) {
        doc->core().clearEntry();
    } else if (caption == QLatin1String("=")) {
        view->sendKey(QChar(u'\n'));
    } else if (caption == MultiplyCaption) {
        view->sendKey(QChar(u'*'));
    } else if (caption == QLatin1String("AC")) {
        doc->core().allClear();
    } else if (caption == PowerCaption) {
        view->sendKey(QChar(u'^'));
    } else if (caption == QLatin1String("MC")) {
        // The memory keys refresh this tooltip and tell the host, which updates the other displays
        // of the register.
        doc->core().memoryClear();
        refreshMemoryDisplay();
        m_host->memoryChanged();
    } else if (caption == QLatin1String("M+")) {
        doc->tape().memoryAdd();
        refreshMemoryDisplay();
        m_host->memoryChanged();
    } else if (caption == QLatin1String("M-")) {
        doc->tape().memorySubtract();
        refreshMemoryDisplay();
        m_host->memoryChanged();
    } else if (caption == QLatin1String("MR")) {
        doc->core().memoryRecall();
    } else if (caption == BackspaceCaption || caption == QLatin1String("<-")) {
        view->sendKey(QChar(u'\b'));
    } else if (!caption.isEmpty()) {
        // Any other key, such as a digit, the decimal separator, /, -, + or %, types its first
        // character as if from the keyboard.
        view->sendKey(caption.front());
    }
}

} // namespace tallix
