// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QWidget>

#include <functional>
#include <map>

namespace tallix {

/// Command numbers of the application.
namespace Cmd {
enum : int {
    New = 57600,
    Open = 57601,
    Close = 57602,
    Save = 57603,
    SaveAs = 57604,
    Print = 57607,
    QuickPrint = 57608,
    PrintPreview = 57609,
    RecentFirst = 57616,
    RecentLast = 57631,
    Copy = 57634,
    Cut = 57635,
    Find = 57636,
    Paste = 57637,
    SelectAll = 57642,
    Undo = 57643,
    Redo = 57644,
    About = 57664,
    Exit = 57665,
    NextPane = 57680,
    PreviousPane = 57681,
    FindNext = 32788,
    FindPrevious = 32785,
    StandardStyle = 40200,
    FixedDecimalsStyle = 40201,
    DesktopCalculatorMode = 40210,
    CalculatorMode = 40211,
    TextEditorMode = 40212,
    CopyResult = 32908,
    CopyGrandTotal = 33041,
    DocumentsFolder = 33042,
    Manual = 33038,
    SendMail = 40401,
    SendMailWithHtml = 40403,
    ResetWindowLayout = 339,
    MenuDecimals = 32800,
    DecimalsFirst = 32801,
    MenuIndentation = 32820,
    IndentationFirst = 32821,
    MenuRounding = 32840,
    RoundNothing = 32841,
    RoundResults = 32842,
    RoundAll = 32843,
    MenuDigitGrouping = 40301,
    GroupingStandard = 40302,
    GroupingIndian = 40303,
    ThousandsSeparator = 40307,
    MenuAngularUnit = 40350,
    Degree = 40351,
    Radian = 40352,
    TabGroups1 = 32928,
    TabGroups2 = 32929,
    TabGroups3 = 32930,
    MenuKeySize = 41050,
    KeySizeFirst = 41051,
    SeparateColumns = 40715,
    SingleColumn = 40716,
    MenuStyle = 32916,
    MenuLanguage = 32917,
    LookBlue = 215,
    LookBlack = 216,
    LookSilver = 217,
    LookStandard = 219,
    MenuPaper = 32927,
    PaperFirst = 36030,
    MenuColors = 32934,
    TextColorFirst = 32940,
    ResetTextColors = 32935,
    PaneColorFirst = 40311,
    VariableButtonsColor = 40324,
    ResetPaneColors = 40323,
    LanguageFirst = 34000,
    MenuOptions = 32900,
    RunAtStartup = 35002,
    CheckForUpdates = 35003,
    RestoreWorkspace = 35004,
    SaveAlways = 35005,
    ReportMissingDocuments = 35006,
    ShowCompanyLogo = 35007,
    EmptyScratchpad = 35008,
    ExperimentalFeatures = 35009,
    ToggleRibbon = 32921,
    AlwaysOnTop = 32922,
    TrayShow = 32904,
    TrayQuit = 32905,
    ShowUpdateDetails = 338,
    VariablesTutorial = 46001,
    LinkOtherApplications = 46002,
    LinkOnlineVersion = 46003,
    LinkOnlineHelp = 46004,
    CompanyLogo = 46005,
    ExportCsv = 46010,
    MoveToNextTabGroup = 46030,
    CloseTab = 46031,
    CloseOtherTabs = 46032,
    CopyFullPath = 46033,
    OpenContainingFolder = 46034,
    NextTab = 46035,
    PreviousTab = 46036,
    NextTabUsed = 46037,
    PreviousTabUsed = 46038,
};
} // namespace Cmd

/// One command: its number, label (string number), shortcuts, key tip and behaviour. The handler
/// holds the behaviour; menus, buttons, accelerators and tests all run commands through the table.
struct Command {
    int id = 0;
    unsigned labelId = 0;
    QList<QKeySequence> shortcuts = {};
    QChar keyTip = {};
    std::function<void()> handler = {};
    std::function<bool()> enabled = {}; // empty: always enabled
    std::function<bool()> checked = {}; // empty: the command shows no check mark
    std::function<QString()> text = {}; // a label that follows the settings ("Decimals: 2"); empty: fixed
    std::function<QIcon()> icon = {};   // a picture that follows the settings (a colour); empty: fixed
    std::function<QString()> whyDisabled = {}; // while disabled, its tooltip says why; empty: the label
};

/// The application's command table. Each command gets one QAction (owned by the table's parent)
/// whose text, enabled and checked states follow the command. Shortcuts are separate from the
/// actions: a shortcut runs its command whenever it is enabled at that moment, whatever the menus
/// last showed, and a disabled command's key does nothing (it never reaches the tape as a key).
class CommandTable : public QObject
{
    Q_OBJECT
public:
    explicit CommandTable(QObject *parent = nullptr);

    /// Adds a command; its action is created at once.
    QAction *add(Command command);
    const Command *find(int id) const;
    /// The command's action; null for an unknown number.
    QAction *action(int id) const;
    /// Runs a command when it is known and enabled; false otherwise.
    bool run(int id);
    bool isEnabled(int id) const;
    bool isChecked(int id) const;
    /// Brings every action's enabled and checked state up to date.
    void refreshStates();
    /// Creates the shortcuts of every command on a window (call once all commands are added).
    void installShortcuts(QWidget *window);
    /// Every command number, in the order added.
    QList<int> ids() const { return m_order; }
    /// The tooltip a command's buttons and menu items show now: why it is disabled, when it says so;
    /// otherwise its label with the shortcut.
    QString toolTip(int id) const;

    /// Lets a menu tell, on hovering, why an item of it is disabled (menus show no other tooltips).
    static void showDisabledReasons(QMenu *menu);

signals:
    /// A command's handler ran (whatever started it: a button, a menu, a key or a call of run).
    void commandRun(int id);

private:
    void refreshToolTip(int id);

    std::map<int, Command> m_commands;
    std::map<int, QAction *> m_actions;
    QList<int> m_order;
};

} // namespace tallix
