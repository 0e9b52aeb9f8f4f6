// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The ribbon and the application button's page, both built from the command table.
#include "app/backstage.h"
#include "app/backstagepageprint.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/ribbon.h"
#include "app/statusbar.h"
#include "resources/commandicons.h"
#include "resources/icons.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "session/config.h"
#include "view/tallixview.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace tallix {

namespace {

// The maker's logo: the program's mark and the maker's name, drawn here.
class LogoButton : public QToolButton
{
public:
    explicit LogoButton(QWidget *parent) : QToolButton(parent)
    {
        // The logo never takes keyboard focus, so clicking it leaves the focus where it was. Its
        // fixed 132 by 66 pixel size holds the drawing below: the icon plus 80 pixels of text
        // starting at x = 50 end at x = 130.
        setObjectName(QStringLiteral("ribbonLogo"));
        setAutoRaise(true);
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(132, 66);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The base class paints the raised button and its hover frame first, so the icon and text are
    // drawn on top of it. Both font sizes scale the widget's own font (1.35 and 0.8 times), so the
    // logo follows the system font size.
    void paintEvent(QPaintEvent *event) override
    {
        QToolButton::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The icon fills a 40 by 40 square at the left, vertically centred in the 66 pixel height
        // (13 + 40 + 13).
        tallixIcon(IconId::Application).paint(&p, QRect(6, 13, 40, 40));
        QFont big = font();
        big.setBold(true);
        big.setPointSizeF(big.pointSizeF() * 1.35);
        p.setFont(big);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(50, 12, 80, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tallix"));
        QFont small = font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        p.setFont(small);
        p.setPen(palette().color(QPalette::PlaceholderText));
        // The second, smaller line uses the placeholder colour so it reads as secondary to the
        // bold name above it.
        p.drawText(QRect(50, 34, 80, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("velmonte"));
    }
};

// A menu of the actions of a range of commands.
QMenu *commandMenu(CommandTable &t, QWidget *parent, std::initializer_list<int> ids)
{
    // The menu is parented to the given widget and is deleted with it.
    auto *menu = new QMenu(parent);
    CommandTable::showDisabledReasons(menu);
    // An id of 0 stands for a separator. An id without an action in the table is skipped without a
    // gap. The colours menu uses this 0 to split its text colours from its pane colours.
    for (int id : ids) {
        if (id == 0) {
            menu->addSeparator();
        } else if (QAction *a = t.action(id)) {
            menu->addAction(a);
        }
    }
    return menu;
}

} // namespace

void CMainFrame::buildRibbon()
{
    // Both tables must exist before this runs. The ribbon's order of categories, panels and
    // buttons is the order of these calls.
    CommandTable &t = *m_commands;
    Ribbon &r = *m_ribbon;
    // Each menu refreshes every command's state just before it appears, so its checks and captions
    // match the current settings.
    auto refreshOnShow = [this](QMenu *menu) {
        connect(menu, &QMenu::aboutToShow, this, [this] { m_commands->refreshStates(); });
        return menu;
    };
    // A menu button: the command's action opens a menu of other commands.
    auto menuButton = [&](int id, std::initializer_list<int> items) {
        // The command's own action carries the menu, so the same action shows as a button that
        // drops down the listed commands.
        QAction *a = t.action(id);
        a->setMenu(refreshOnShow(commandMenu(t, this, items)));
        return a;
    };

    // Start.
    RibbonCategory *start = r.addCategory(resourceString(1079), u'S');
    RibbonPanel *clipboard = start->addPanel(resourceString(1080));
    clipboard->addLargeButton(t.action(Cmd::Paste));
    clipboard->addSmallButton(t.action(Cmd::Cut));
    clipboard->addSmallButton(t.action(Cmd::Copy));
    RibbonPanel *edit = start->addPanel(resourceString(1084));
    edit->addSmallButton(t.action(Cmd::Undo));
    edit->addSmallButton(t.action(Cmd::Redo));
    edit->addSmallButton(t.action(Cmd::SelectAll));
    RibbonPanel *style = start->addPanel(resourceString(1161));
    style->addLargeButton(t.action(Cmd::StandardStyle));
    style->addLargeButton(t.action(Cmd::FixedDecimalsStyle));
    RibbonPanel *mode = start->addPanel(resourceString(1092));
    mode->addLargeButton(t.action(Cmd::CalculatorMode));
    // The flags are read only here, while the ribbon is built. Turning experimental features on or
    // off therefore shows or hides this button only after the restart that the settings command
    // asks for.
    if (config().deskCalc || config().experimentalFeatures) {
        mode->addLargeButton(t.action(Cmd::DesktopCalculatorMode));
    }
    mode->addLargeButton(t.action(Cmd::TextEditorMode));
    RibbonPanel *findPanel = start->addPanel(resourceString(1095));
    // The box belongs to the find panel. The frame is installed as its event filter, so the frame
    // sees the box's key events before the box does.
    m_searchBox = new QLineEdit(findPanel);
    m_searchBox->setObjectName(QStringLiteral("ribbonSearch"));
    m_searchBox->setPlaceholderText(resourceString(1141));
    // The clear button shows only over text; its icon comes from the desktop's icon theme, whose
    // look-up costs a tenth of the start, so it is made with the first text.
    connect(m_searchBox, &QLineEdit::textChanged, m_searchBox, [box = m_searchBox](const QString &text) {
        // The clear button is switched on once, with the first non-empty text, and is never
        // switched off again.
        if (!text.isEmpty() && !box->isClearButtonEnabled()) {
            box->setClearButtonEnabled(true);
        }
    });
    m_searchBox->setFixedWidth(120);
    m_searchBox->installEventFilter(this);
    findPanel->addSmallWidget(m_searchBox);
    findPanel->addSmallButton(t.action(Cmd::FindNext));
    findPanel->addSmallButton(t.action(Cmd::FindPrevious));

    // Only the Start category passes true and gets the link to other applications; Settings shows
    // just the two online links.
    auto addLinks = [&](RibbonCategory *category, bool all) {
        RibbonPanel *links = category->addPanel(Texts::tr("Links"));
        if (all) {
            links->addSmallButton(t.action(Cmd::LinkOtherApplications));
        }
        links->addSmallButton(t.action(Cmd::LinkOnlineVersion));
        links->addSmallButton(t.action(Cmd::LinkOnlineHelp));
        // The logo panel is added only when the setting was on at build time. The Show company
        // logo option therefore asks for a restart instead of changing the ribbon directly.
        if (config().showCompanyLogo) {
            RibbonPanel *logoPanel = category->addPanel(QString());
            auto *logo = new LogoButton(logoPanel);
            logo->setToolTip(resourceString(46005));
            connect(logo, &QToolButton::clicked, this, [this] { m_commands->run(Cmd::CompanyLogo); });
            logoPanel->addLargeWidget(logo);
        }
    };
    addLinks(start, true);

    // Settings.
    RibbonCategory *settings = r.addCategory(resourceString(1098), u'T');
    RibbonPanel *format = settings->addPanel(resourceString(1099));
    // The nine items, DecimalsFirst to DecimalsFirst + 8, match the nine commands registered for 0
    // to 8 decimals.
    format->addSmallButton(
        menuButton(Cmd::MenuDecimals, {Cmd::DecimalsFirst, Cmd::DecimalsFirst + 1, Cmd::DecimalsFirst + 2,
                                       Cmd::DecimalsFirst + 3, Cmd::DecimalsFirst + 4, Cmd::DecimalsFirst + 5,
                                       Cmd::DecimalsFirst + 6, Cmd::DecimalsFirst + 7, Cmd::DecimalsFirst + 8}));
    // The eleven items match the commands for indentations 6 to 16: IndentationFirst + 4, for
    // example, sets an indentation of 10.
    format->addSmallButton(menuButton(Cmd::MenuIndentation,
                                      {Cmd::IndentationFirst, Cmd::IndentationFirst + 1, Cmd::IndentationFirst + 2,
                                       Cmd::IndentationFirst + 3, Cmd::IndentationFirst + 4, Cmd::IndentationFirst + 5,
                                       Cmd::IndentationFirst + 6, Cmd::IndentationFirst + 7, Cmd::IndentationFirst + 8,
                                       Cmd::IndentationFirst + 9, Cmd::IndentationFirst + 10}));
    format->addSmallButton(menuButton(Cmd::MenuRounding, {Cmd::RoundNothing, Cmd::RoundResults, Cmd::RoundAll}));
    format->addSmallButton(menuButton(Cmd::MenuDigitGrouping, {Cmd::GroupingStandard, Cmd::GroupingIndian}));
    format->addSmallButton(t.action(Cmd::ThousandsSeparator));
    format->addSmallButton(menuButton(Cmd::MenuAngularUnit, {Cmd::Degree, Cmd::Radian}));
    RibbonPanel *groups = settings->addPanel(resourceString(1088));
    groups->addSmallButton(t.action(Cmd::TabGroups1));
    groups->addSmallButton(t.action(Cmd::TabGroups2));
    groups->addSmallButton(t.action(Cmd::TabGroups3));
    RibbonPanel *keypad = settings->addPanel(resourceString(41008));
    keypad->addLargeButton(menuButton(
        Cmd::MenuKeySize, {Cmd::KeySizeFirst, Cmd::KeySizeFirst + 1, Cmd::KeySizeFirst + 2, Cmd::KeySizeFirst + 3}));
    RibbonPanel *custom = settings->addPanel(resourceString(40712));
    custom->addLargeButton(t.action(Cmd::SeparateColumns));
    custom->addLargeButton(t.action(Cmd::SingleColumn));
    RibbonPanel *general = settings->addPanel(resourceString(1103));
    general->addLargeButton(
        menuButton(Cmd::MenuStyle, {Cmd::LookBlue, Cmd::LookBlack, Cmd::LookSilver, Cmd::LookStandard}));
    general->addLargeButton(
        menuButton(Cmd::MenuPaper, {Cmd::PaperFirst, Cmd::PaperFirst + 1, Cmd::PaperFirst + 2, Cmd::PaperFirst + 3}));
    // The 0 in the middle becomes a separator. The seven text colours and their reset come first,
    // then the seven pane colours and their reset. The highlight colour has no entry here; only
    // the pane reset changes it.
    general->addLargeButton(
        menuButton(Cmd::MenuColors, {32940, 32941, 32942, 32943, 32944, 32945, 32946, Cmd::ResetTextColors, 0, 40311,
                                     40312, 40313, 40314, 40315, 40316, 40324, Cmd::ResetPaneColors}));
    // The menu lists the languages in its own order, which differs from the order of the language
    // table. Each item is matched by command number, so the two orders are independent.
    general->addLargeButton(menuButton(Cmd::MenuLanguage, {34000, 34001, 34002, 34006, 34007, 34004, 34003, 34005}));
    general->addLargeButton(menuButton(Cmd::MenuOptions, {Cmd::RunAtStartup, Cmd::CheckForUpdates, Cmd::EmptyScratchpad,
                                                          Cmd::RestoreWorkspace, Cmd::SaveAlways, Cmd::ShowCompanyLogo,
                                                          Cmd::ExperimentalFeatures}));
    addLinks(settings, false);

    // The title row.
    for (int id : {Cmd::New, Cmd::Open, Cmd::Save, Cmd::Undo, Cmd::Redo, Cmd::QuickPrint}) {
        r.addQuickAccess(t.action(id));
    }
    r.addTabRowButton(t.action(Cmd::ToggleRibbon));
    r.addTabRowButton(t.action(Cmd::AlwaysOnTop));
    r.addTabRowButton(t.action(Cmd::About));
    // Command states are refreshed again after the ribbon folds or unfolds.
    connect(&r, &Ribbon::minimizedChanged, this, [this](bool) { scheduleStateRefresh(); });
    // The application menu is built last; it uses the same command table.
    buildApplicationMenu();
}

void CMainFrame::buildApplicationMenu()
{
    CommandTable &t = *m_commands;
    // Until this line runs, m_backstage is null, which is why refreshRecentMenu checks it first.
    m_backstage = new Backstage(this);
    for (int id : {Cmd::Save, Cmd::SaveAs, Cmd::New, Cmd::Open, Cmd::Close}) {
        m_backstage->addCommand(t.action(id));
    }
    m_backstage->addSeparator();
    // The print page, with its preview and the print system's printers, is made when it is first
    // opened: made at once it would cost the start of the window a tenth of its time.
    m_printPageIndex = m_backstage->addPage(resourceString(57607).remove(u'&'), commandIcon(Cmd::Print), [this] {
        m_printPage = new CBackstagePagePrint(nullptr);
        // The page asks for the active view each time it needs one, so it always prints whichever
        // view is current and not the one active when the page was made.
        m_printPage->setViewProvider([this] { return activeView(); });
        connect(m_printPage, &CBackstagePagePrint::printed, m_backstage, &Backstage::close);
        connect(m_printPage, &CBackstagePagePrint::pdfWritten, this, [this](const QString &path) {
            // The message stays for 30000 ms, that is 30 seconds, and shows the path with the
            // platform's separators.
            m_statusBar->showMessage(Texts::tr("Printed to %1").arg(QDir::toNativeSeparators(path)), 30000);
        });
        return m_printPage;
    });
    m_backstage->addCommand(t.action(Cmd::QuickPrint));
    m_backstage->addCommand(t.action(Cmd::SendMail));
    m_backstage->addCommand(t.action(Cmd::SendMailWithHtml));
    m_backstage->addCommand(t.action(Cmd::ExportCsv));
    m_backstage->addSeparator();
    m_backstage->addCommand(t.action(Cmd::DocumentsFolder));
    m_backstage->addCommand(t.action(Cmd::ResetWindowLayout));
    m_backstage->addSeparator();
    m_backstage->addCommand(t.action(Cmd::About));
    m_backstage->addCommand(t.action(Cmd::Manual));
    m_backstage->addCommand(t.action(Cmd::Exit));
    connect(m_backstage, &Backstage::recentFileChosen, this,
            [this](const QString &path) { m_documents.openDocumentFile(path, true); });
    // When the page closes, the focus returns to the active view, if there is one, so typing goes
    // back to the tape.
    connect(m_backstage, &Backstage::closed, this, [this] {
        if (CTallixView *view = activeView()) {
            view->setFocus(Qt::OtherFocusReason);
        }
    });

    QToolButton *button = m_ribbon->applicationButton();
    button->setText(resourceString(1064));
    button->setToolTip(resourceString(1064));
    // The states are refreshed and the recent list is reloaded from the configuration before the
    // page opens. The page always opens on the recent files.
    connect(button, &QToolButton::clicked, this, [this] {
        m_commands->refreshStates();
        m_backstage->setRecentFiles(config().recentFiles());
        m_backstage->showPage(m_backstage->recentPage());
        m_backstage->open();
    });
    // This fills the recent list once at start, since the button handler above only runs when the
    // menu is opened.
    refreshRecentMenu();
}

void CMainFrame::refreshRecentMenu()
{
    // This may be called before the application menu exists; in that case it does nothing.
    if (m_backstage) {
        m_backstage->setRecentFiles(config().recentFiles());
    }
}

} // namespace tallix
