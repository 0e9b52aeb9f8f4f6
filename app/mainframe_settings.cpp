// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The commands of the Settings category: number format, tab groups, keypad, looks, paper, colours,
// language and options. Each changes its setting and lets the windows follow.
#include "app/childframe.h"
#include "app/commands.h"
#include "session/config.h"
#include "app/mainframe.h"
#include "session/msgbox.h"
#include "app/tabgroups.h"
#include "session/tallixdoc.h"
#include "resources/commandicons.h"
#include "resources/strings.h"
#include "view/tallixview.h"

#include <QColorDialog>

#include <array>

namespace tallix {

namespace {

// One colour command: its command number, the resource number of its label, the setting it edits
// (as a pointer to a member of the configuration), and the value the reset restores.
struct ColourSetting {
    int command;
    unsigned label;
    Colorref ConfigValues::*field;
    Colorref defaultValue;
};

// The seven colours of the tape's text.
const std::array<ColourSetting, 7> TextColours = {{
    {32940, 32940, &ConfigValues::textColorText, 0},
    {32941, 32941, &ConfigValues::textColorPositiveNumber, 0},
    {32942, 32942, &ConfigValues::textColorNegativeNumber, rgbColor(238, 34, 34)},
    {32943, 32943, &ConfigValues::textColorComment, rgbColor(108, 132, 158)},
    {32944, 32944, &ConfigValues::textColorVariable, rgbColor(8, 53, 98)},
    {32945, 32945, &ConfigValues::textColorFunction, rgbColor(15, 0, 0)},
    {32946, 32946, &ConfigValues::textColorSymbols, 0},
}};

// The colours of the keypad, the custom buttons and the variables pane.
const std::array<ColourSetting, 8> PaneColours = {{
    {40311, 40311, &ConfigValues::npMemoryButtonColor, rgbColor(197, 207, 216)},
    {40312, 40312, &ConfigValues::npACButtonColor, rgbColor(188, 98, 45)},
    {40313, 40313, &ConfigValues::npOperatorButtonColor, rgbColor(197, 207, 216)},
    {40314, 40314, &ConfigValues::npBackspaceButtonColor, rgbColor(108, 132, 158)},
    {40315, 40315, &ConfigValues::npButtonColor, rgbColor(251, 253, 252)},
    {40316, 40316, &ConfigValues::npCustomButtonColor, rgbColor(251, 253, 252)},
    {40324, 40324, &ConfigValues::variablesButtonColor, rgbColor(213, 223, 232)},
    // Not in the menu: the highlight follows the reset only.
    {0, 0, &ConfigValues::variablesHighlightButtonColor, rgbColor(0, 0, 160)},
}};

// Interface language commands and the language numbers they store.
const std::array<std::pair<int, int>, 8> Languages = {
    {{34000, 2048}, {34001, 9}, {34002, 7}, {34003, 22}, {34004, 10}, {34005, 25}, {34006, 12}, {34007, 16}}};

// The label's string is followed directly by the value's string, with nothing between them; any
// separator must be part of the label's text.
QString withValue(unsigned label, unsigned value)
{
    return resourceString(label) + resourceString(value);
}

} // namespace

// Each document is told to re-lay its tape. The state refresh then updates the checks and captions
// of the format menus, several of which show the current value.
void CMainFrame::applyFormatSettings()
{
    // Each document re-lays its tape once; its views repaint on the settings hint.
    for (CTallixDoc *doc : m_documents.documents()) {
        doc->applySettings(true);
    }
    scheduleStateRefresh();
}

// Unlike applyFormatSettings, this only has each visible view apply the settings again, without
// re-laying any document. It is enough for colours and paper.
void CMainFrame::redrawViews()
{
    for (CChildFrame *frame : m_tabs->frames()) {
        frame->view()->applySettings();
    }
}

bool CMainFrame::askRestart(const QStringList &parameters)
{
    // The frame asks for a restart only when the answer is Yes; it returns true in that case. On
    // No, the changed setting stays stored and takes effect at the next start.
    const int answer = CMsgBox::show(1047, {}, CMsgBox::Icon::Question, CMsgBox::Buttons::YesNo, {2000, 2001});
    if (answer == CMsgBox::IdYes) {
        emit restartRequested(parameters);
        return true;
    }
    return false;
}

void CMainFrame::buildSettingsCommands()
{
    CommandTable &t = *m_commands;
    // A plain setting's label number is its own command number. It has no accelerator character
    // and takes only a handler and a check test.
    auto setting = [&](int id, std::function<void()> handler, std::function<bool()> checked) {
        t.add({id, static_cast<unsigned>(id), {}, QChar(), std::move(handler), {}, std::move(checked)});
    };

    // Number format.
    t.add({Cmd::MenuDecimals, 0, {}, u'D', {}, {}, {}, [] {
               return substitute(resourceString(1060), {QString::number(config().decimals)});
           }});
    // Each command stores its own n, from 0 to 8, and reads as checked when the decimals equal it.
    for (int n = 0; n <= 8; ++n) {
        t.add({Cmd::DecimalsFirst + n,
               0,
               {},
               QChar(),
               [this, n] {
                   config().decimals = n;
                   applyFormatSettings();
               },
               {},
               [n] { return config().decimals == n; },
               [n] { return substitute(resourceString(1063), {QString::number(n)}); }});
    }
    t.add({Cmd::MenuIndentation, 0, {}, u'I', {}, {}, {}, [] {
               return substitute(resourceString(1061), {QString::number(config().feed)});
           }});
    // The commands are numbered from IndentationFirst, but the stored value starts at 6: n = 6 is
    // IndentationFirst and n = 16 is IndentationFirst + 10.
    for (int n = 6; n <= 16; ++n) {
        t.add({Cmd::IndentationFirst + n - 6,
               0,
               {},
               QChar(),
               [this, n] {
                   config().feed = n;
                   applyFormatSettings();
               },
               {},
               [n] { return config().feed == n; },
               [n] { return substitute(resourceString(1062), {QString::number(n)}); }});
    }
    t.add({Cmd::MenuRounding, 0, {}, u'R', {}, {}, {}, [] {
               const CConfig &k = config();
               // The caption follows the line flag first. If neither flag is set it uses 1100; if
               // lines are rounded it uses 1102 whatever the results flag is; if only results are
               // rounded it uses 1101.
               return resourceString(!k.roundResults && !k.roundLines ? 1100 : k.roundLines ? 1102 : 1101);
           }});
    // Each pair holds the line flag, then the results flag. RoundNothing clears both, RoundResults
    // sets only results, and RoundAll sets both. The three cases match the three captions chosen
    // above.
    const std::array<std::pair<bool, bool>, 3> rounding = {{{false, false}, {false, true}, {true, true}}};
    for (int i = 0; i < 3; ++i) {
        const auto [lines, results] = rounding[static_cast<std::size_t>(i)];
        setting(
            Cmd::RoundNothing + i,
            [this, lines, results] {
                config().roundLines = lines;
                config().roundResults = results;
                applyFormatSettings();
            },
            [lines, results] { return config().roundLines == lines && config().roundResults == results; });
    }
    t.add({Cmd::MenuDigitGrouping, 0, {}, u'G', {}, {}, {}, [] {
               return resourceString(40304) + QStringLiteral(": ") +
                      resourceString(config().digitGrouping == Cmd::GroupingIndian ? 40305 : 40306);
           }});
    // The command number itself is stored as the grouping, and the caption compares against
    // GroupingIndian, so any other stored value reads as standard grouping.
    for (int id : {Cmd::GroupingStandard, Cmd::GroupingIndian}) {
        setting(
            id,
            [this, id] {
                config().digitGrouping = id;
                applyFormatSettings();
            },
            [id] { return config().digitGrouping == id; });
    }
    t.add({Cmd::ThousandsSeparator,
           0,
           {},
           u'T',
           [this] {
               // The command flips the flag on each use. Its caption shows the new state after the
               // next refresh.
               config().showThousandSeparator = !config().showThousandSeparator;
               applyFormatSettings();
           },
           {},
           {},
           [] { return withValue(40308, config().showThousandSeparator ? 40601 : 40602); }});
    t.add({Cmd::MenuAngularUnit, 0, {}, u'U', {}, {}, {}, [] {
               return withValue(40353, config().angularUnitDegree ? 40354 : 40355);
           }});
    for (int id : {Cmd::Degree, Cmd::Radian}) {
        setting(
            id,
            [this, id] {
                // Only a flag is stored: true for Degree, false for Radian.
                config().angularUnitDegree = id == Cmd::Degree;
                applyFormatSettings();
            },
            [id] { return config().angularUnitDegree == (id == Cmd::Degree); });
    }

    // Tab groups.
    for (int n = 1; n <= 3; ++n) {
        setting(
            Cmd::TabGroups1 + n - 1, [this, n] { setTabGroupCount(n); },
            [this, n] { return m_tabs->groupCount() == n; });
    }

    // Keypad size and the arrangement of keypad and custom buttons.
    t.add({Cmd::MenuKeySize, 41060, {}, u'K', {}, {}, {}});
    for (int id = Cmd::KeySizeFirst; id < Cmd::KeySizeFirst + 4; ++id) {
        setting(
            id,
            [this, id] {
                // The command number itself is stored as the key size. The panes are laid out
                // again so the new size takes effect.
                config().setOnScreenKeySize(id);
                resetPaneLayout();
            },
            [id] { return config().onScreenKeySize == id; });
    }
    for (int id : {Cmd::SeparateColumns, Cmd::SingleColumn}) {
        const int display = id == Cmd::SeparateColumns ? 2 : 1;
        setting(
            id,
            [this, display] {
                // Choosing the arrangement already in use does nothing; the docking windows are
                // switched only on a real change, 2 for separate columns and 1 for a single
                // column.
                if (config().childWindowDisplay != display) {
                    config().setChildWindowDisplay(display);
                    switchDockingWindows();
                }
            },
            [display] { return config().childWindowDisplay == display; });
    }

    // Looks, paper and colours.
    t.add({Cmd::MenuStyle, 1104, {}, u'S', {}, {}, {}});
    for (int id : {Cmd::LookBlue, Cmd::LookBlack, Cmd::LookSilver, Cmd::LookStandard}) {
        setting(
            id,
            [this, id] {
                config().applicationLook = id;
                applyLook();
            },
            [id] { return config().applicationLook == id; });
    }
    t.add({Cmd::MenuPaper, 1117, {}, u'P', {}, {}, {}});
    for (int i = 0; i < 4; ++i) {
        setting(
            Cmd::PaperFirst + i,
            [this, i] {
                // The four paper commands store the numbers 355 to 358, one per item.
                config().paperBackgroundResId = 355 + i;
                redrawViews();
            },
            [i] { return config().paperBackgroundResId == 355 + i; });
    }
    t.add({Cmd::MenuColors, 1130, {}, u'C', {}, {}, {}});
    auto colourCommand = [&](const ColourSetting &s, std::function<void()> after) {
        // The pointer to the member is copied out of the table entry, so the handler and the
        // swatch read and write the same setting.
        const auto field = s.field;
        t.add({s.command,
               s.label,
               {},
               QChar(),
               [this, field, label = s.label, after] {
                   const QColor chosen =
                       QColorDialog::getColor(toQColor(config().*field), this, resourceString(label).remove(u'&'));
                   // A cancelled dialog returns an invalid colour, in which case the setting and
                   // the views stay as they were.
                   if (chosen.isValid()) {
                       config().*field = fromQColor(chosen);
                       after();
                   }
               },
               {},
               {},
               {},
               [field] { return colourSwatch(toQColor(config().*field)); }});
    };
    for (const ColourSetting &s : TextColours) {
        // The text colours only need the views repainted.
        colourCommand(s, [this] { redrawViews(); });
    }
    t.add({Cmd::ResetTextColors, Cmd::ResetTextColors, {}, QChar(), [this] {
               // After a Yes, all seven text colours return to their defaults. The state refresh
               // then redraws the swatches in the colours menu.
               if (CMsgBox::show(1139, {}, CMsgBox::Icon::Question, CMsgBox::Buttons::YesNo, {2016, 2017}) ==
                   CMsgBox::IdYes) {
                   for (const ColourSetting &s : TextColours) {
                       config().*s.field = s.defaultValue;
                   }
                   redrawViews();
                   scheduleStateRefresh();
               }
           }});
    for (const ColourSetting &s : PaneColours) {
        // The entry with command 0, the highlight, gets no command of its own.
        if (s.command != 0) {
            // Pane colours are announced by a signal instead of a repaint of the views.
            colourCommand(s, [this] { emit paneColoursChanged(); });
        }
    }
    t.add({Cmd::ResetPaneColors, Cmd::ResetPaneColors, {}, QChar(), [this] {
               // The question names the colours it resets: those of the keys and the variables, not the
               // tape's text.
               if (CMsgBox::show(QStringLiteral("Reset the colors of the keypad, the custom buttons and the variables "
                                                "to their defaults?"),
                                 CMsgBox::Icon::Question, CMsgBox::Buttons::YesNo, {2016, 2017}) == CMsgBox::IdYes) {
                   // The reset covers all eight entries, including the highlight that has no menu
                   // item.
                   for (const ColourSetting &s : PaneColours) {
                       config().*s.field = s.defaultValue;
                   }
                   emit paneColoursChanged();
                   scheduleStateRefresh();
               }
           }});

    // Interface language: a restart is asked for only when the choice changes.
    t.add({Cmd::MenuLanguage, 1109, {}, u'L', {}, {}, {}});
    for (const auto &[id, language] : Languages) {
        // The language is copied into a plain local before it is captured by the lambda.
        const int lang = language;
        setting(
            id,
            [this, lang] {
                // Choosing the language already set asks nothing. A new choice is stored before
                // the question, so it stays stored even if the restart is declined.
                if (config().language != lang) {
                    config().language = lang;
                    askRestart({});
                }
            },
            [lang] { return config().language == lang; });
    }

    // Options.
    t.add({Cmd::MenuOptions, 1113, {}, u'O', {}, {}, {}});
    setting(
        Cmd::RunAtStartup, [] { config().setRunAtStartup(!config().runAtStartup); },
        [] { return config().runAtStartup; });
    // The command only flips the stored flag. It reads as checked only when the update check is
    // built in and the flag is on; otherwise it shows the note from updatesFromSystemNote.
    t.add({Cmd::CheckForUpdates,
           Cmd::CheckForUpdates,
           {},
           QChar(),
           [] { config().checkForUpdates = !config().checkForUpdates; },
           [] { return config().updateCheckBuiltIn; },
           [] { return config().updateCheckBuiltIn && config().checkForUpdates; },
           {},
           {},
           [] { return updatesFromSystemNote(); }});
    setting(
        Cmd::EmptyScratchpad, [] { config().emptyScratchpad = !config().emptyScratchpad; },
        [] { return config().emptyScratchpad; });
    setting(
        Cmd::RestoreWorkspace,
        [] {
            config().loadDocuments = !config().loadDocuments;
            // Turning the option off also clears the stored workspace; turning it on restores
            // nothing by itself.
            if (!config().loadDocuments) {
                config().clearWorkspace();
            }
        },
        [] { return config().loadDocuments; });
    setting(
        Cmd::SaveAlways, [] { config().saveAlways = !config().saveAlways; }, [] { return config().saveAlways; });
    setting(
        Cmd::ReportMissingDocuments, [] { config().messageBoxesAtStartup = !config().messageBoxesAtStartup; },
        [] { return config().messageBoxesAtStartup; });
    // The logo panel is built only with the ribbon, so every change asks for a restart.
    setting(
        Cmd::ShowCompanyLogo,
        [this] {
            config().showCompanyLogo = !config().showCompanyLogo;
            askRestart({});
        },
        [] { return config().showCompanyLogo; });
    setting(
        Cmd::ExperimentalFeatures,
        [this] {
            // Experimental features decide, while the ribbon is built, whether the desktop
            // calculator button appears, so every change asks for a restart.
            config().experimentalFeatures = !config().experimentalFeatures;
            askRestart({});
        },
        [] { return config().experimentalFeatures; });
}

} // namespace tallix
