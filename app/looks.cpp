// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/looks.h"

namespace tallix {

namespace {

// Fields follow the order of Look, from background to pane; a null pane adds no pane rule in
// frameStyleSheet, so the tool panes keep their default ground.
constexpr Look Blue{"#DCE7F5", "#C5D7EE", "#EEF4FB", "#15335E", "#4A6890", "#A8C0DF",
                    "#FCE7A6", "#F7C86A", "#2B5EA7", "#FFFFFF", nullptr};
// The dark look has light text on dark grounds, and of the four looks it is the only one with a
// pane colour, so only 216 adds the tool-pane rule.
constexpr Look Black{"#4A4A4A", "#363636", "#5C5C5C", "#F2F2F2", "#C8C8C8", "#262626",
                     "#7A6A3A", "#9C7F2E", "#1E1E1E", "#FFFFFF", "#3A3A3A"};
constexpr Look Silver{"#EEF1F5", "#D8DEE6", "#F7F8FA", "#2E3640", "#5F6B78", "#B9C2CD",
                      "#FCE7A6", "#F7C86A", "#5D7590", "#FFFFFF", nullptr};
// Standard is the fallback for every value that lookOf does not name.
constexpr Look Standard{"#F3F3F3", "#E6E6E6", "#FBFBFB", "#202020", "#6A6A6A", "#D0D0D0",
                        "#DDEBFA", "#C4DCF5", "#2F6FBF", "#FFFFFF", nullptr};

} // namespace

// The looks are constexpr objects at namespace scope, so the returned reference stays valid for
// the whole run. For example, 216 gives Black, while 0 or 218 give Standard.
const Look &lookOf(int applicationLook)
{
    switch (applicationLook) {
    case 215:
        return Blue;
    case 216:
        return Black;
    case 217:
        return Silver;
    default:
        return Standard;
    }
}

QString frameStyleSheet(int applicationLook)
{
    const Look &l = lookOf(applicationLook);
    // The placeholders stand for Look fields in declaration order: %1 background through %9
    // accent, %10 accentText, and %11 the side padding of the docked panes' tabs. With PaneTabSide
    // at 7, %11 becomes 6, so "padding: 3px 6px" plus the 1px border gives 7 pixels at each side
    // of a title.
    QString sheet = QStringLiteral(R"(
#ribbon { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); border-bottom: 1px solid %6; }
#ribbonPages { background: %3; border-top: 1px solid %6; }
#ribbonPanel { border: none; border-right: 1px solid %6; background: transparent; }
#ribbonPanelTitle { color: %5; font-size: 8pt; padding-top: 1px; }
QFrame#ribbonPopup { background: %3; border: 1px solid %6; }
QFrame#ribbonPagePopup { background: %3; border-bottom: 1px solid %6; }
#ribbon QToolButton, #ribbonPages QToolButton { color: %4; border: 1px solid transparent; border-radius: 3px; padding: 1px 3px; }
#ribbon QToolButton:hover, #ribbonPages QToolButton:hover { background: %7; border-color: %6; }
#ribbon QToolButton:pressed, #ribbon QToolButton:checked, #ribbonPages QToolButton:pressed, #ribbonPages QToolButton:checked { background: %8; border-color: %6; }
#ribbon QToolButton:disabled, #ribbonPages QToolButton:disabled { color: %5; }
QToolButton#ribbonApplicationButton { background: %9; color: %10; font-weight: bold; border-radius: 3px; padding: 3px 14px; }
QToolButton#ribbonApplicationButton:hover { background: %9; border: 1px solid %10; }
QTabBar#ribbonTabs::tab { color: %4; background: transparent; border: 1px solid transparent; border-bottom: none; padding: 4px 14px; margin-right: 2px; border-top-left-radius: 3px; border-top-right-radius: 3px; }
QTabBar#ribbonTabs::tab:selected { background: %3; border-color: %6; }
QTabBar#ribbonTabs::tab:hover:!selected { background: %7; }
QLineEdit#ribbonSearch { border: 1px solid %6; border-radius: 2px; padding: 1px 3px; background: #FFFFFF; color: #202020; }
QStatusBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); color: %4; border-top: 1px solid %6; }
QStatusBar QLabel { color: %4; }
QStatusBar::item { border: none; border-left: 1px solid %6; }
#backstage { background: #FFFFFF; }
#backstageCommands { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %9, stop:1 %9); }
#backstageCommands QToolButton { color: %10; text-align: left; border: none; border-radius: 3px; padding: 4px 10px; font-size: 10pt; }
#backstageCommands QToolButton:hover, #backstageCommands QToolButton:checked { background: rgba(255, 255, 255, 60); }
#backstageCommands QToolButton:disabled { color: rgba(255, 255, 255, 110); }
QToolButton#backstageBack { font-size: 16pt; border-radius: 18px; border: 2px solid %10; }
#backstageSeparator { color: rgba(255, 255, 255, 90); }
#backstageHeading { font-size: 15pt; color: #2B2B2B; padding-bottom: 8px; }
#backstageRecent::item { padding: 6px; border-radius: 3px; }
#backstageRecent::item:hover { background: #E8F0FA; }
#paneTitle { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); border-bottom: 1px solid %6; }
#paneTitleText { color: %4; font-weight: bold; }
#paneBar { background: %2; border-left: 1px solid %6; spacing: 4px; }
QToolButton#paneTab { color: %4; border: 1px solid %6; border-radius: 2px; background: %1; }
QToolButton#paneTab:hover { background: %7; }
QLabel#ribbonKeyTip { background: #FFFFE1; color: #000000; border: 1px solid #767676; border-radius: 2px; font-size: 8pt; padding: 0 2px; }
QMainWindow::separator { background: %2; width: 4px; height: 4px; }
QMainWindow > QTabBar { background: %2; }
QMainWindow > QTabBar::tab { color: %4; background: %1; border: 1px solid %6; border-top: none; padding: 3px %11px; min-width: 0; }
QMainWindow > QTabBar::tab:selected { background: %3; }
QMainWindow > QTabBar::tab:hover:!selected { background: %7; }
)");
    // This rule gets its own two arguments at once, before it is appended. Its %1 and %2 are
    // therefore already colours when the later arg calls fill the main sheet, and are not taken by
    // them.
    if (l.pane) {
        // Every tool pane stands on the same ground: the variables, the documents, the keypad and the
        // custom buttons, and the room each leaves below its tiles or keys.
        sheet += QStringLiteral("#variablesPaneContent, #variableList, #documentList, #keypad, #comboKeypad, "
                                "#customButtons { background: %1; color: %2; }\n")
                     .arg(QLatin1String(l.pane), QLatin1String(l.text));
    }
    // The first arg call fills %1 through %9 with the nine colours. The second call then replaces
    // the lowest placeholders still left, which are %10 and %11, with accentText and the tab
    // padding.
    return sheet
        .arg(QLatin1String(l.background), QLatin1String(l.backgroundLow), QLatin1String(l.page), QLatin1String(l.text),
             QLatin1String(l.subtleText), QLatin1String(l.border), QLatin1String(l.hover), QLatin1String(l.pressed),
             QLatin1String(l.accent))
        .arg(QLatin1String(l.accentText), QString::number(PaneTabSide - 1));
}

} // namespace tallix
