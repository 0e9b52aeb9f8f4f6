// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The file, edit, tape and window commands of the main window: one table that the ribbon, the keys
// and the tests read.
#include "app/backstage.h"
#include "app/backstagepageprint.h"
#include "app/childframe.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/ribbon.h"
#include "app/tabgroups.h"
#include "app/windowsystem.h"
#include "document/csvexport.h"
#include "panes/documentlist.h"
#include "platform/textconvert.h"
#include "resources/icons.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "services/mailsender.h"
#include "session/config.h"
#include "session/msgbox.h"
#include "session/tallixdoc.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tallix {

namespace {

// Reads the modifier state at the moment of the call, not from a key event, so a command started
// by a ribbon click while Ctrl is down also passes true.
bool ctrlHeld()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

} // namespace

// Fills the command table in positional form: id, a second unsigned id, shortcut keys, tip letter,
// action, enabled predicate, then the optional checked and text callbacks. All predicates are
// lambdas, run each time states are refreshed rather than once here. The settings, frame and tab
// commands are added after the main ones.
void CMainFrame::buildCommands()
{
    CommandTable &t = *m_commands;
    // Shared enabled predicate for commands that need an active document, whatever its kind.
    auto hasDocument = [this] { return activeDocument() != nullptr; };
    // Returns an action that looks up the active view when triggered, not when built; with no view
    // the command does nothing.
    auto viewCommand = [this](ViewCommand c) {
        return [this, c] {
            if (CTallixView *view = activeView()) {
                view->command(c, ctrlHeld());
            }
        };
    };
    // Like viewCommand: the view is looked up at each query, and no active view means disabled.
    auto viewEnabled = [this](ViewCommand c) {
        return [this, c] {
            CTallixView *view = activeView();
            return view && view->isCommandEnabled(c);
        };
    };
    auto viewChecked = [this](ViewCommand c) {
        return [this, c] {
            CTallixView *view = activeView();
            return view && view->isCommandChecked(c);
        };
    };
    // Captures t by reference, so it may only be called inside this function. The command id
    // doubles as the second id, and the checked predicate is attached only for checkable commands.
    auto addView = [&](int id, ViewCommand c, QList<QKeySequence> keys, QChar tip, bool checkable) {
        Command command{id, static_cast<unsigned>(id), std::move(keys), tip, viewCommand(c), viewEnabled(c), {}};
        if (checkable) {
            command.checked = viewChecked(c);
        }
        t.add(std::move(command));
    };

    // File.
    t.add({Cmd::New, Cmd::New, {QKeySequence(Qt::CTRL | Qt::Key_N)}, u'N', [this] { m_documents.newDocument(); }});
    t.add({Cmd::Open, Cmd::Open, {QKeySequence(Qt::CTRL | Qt::Key_O)}, u'O', [this] { m_documents.fileOpen(); }});
    // Close is disabled for the scratchpad and the tutorial, so neither can be closed through this
    // command.
    t.add({Cmd::Close,
           Cmd::Close,
           {},
           u'C',
           [this] { m_documents.closeDocument(activeDocument()); },
           [this] {
               CTallixDoc *doc = activeDocument();
               return doc && !doc->isScratchpad() && !doc->isTutorial();
           }});
    // The tutorial is typed in anew each time and never saved: saving is not offered for it.
    auto savable = [this] {
        const CTallixDoc *doc = activeDocument();
        return doc && !doc->isTutorial();
    };
    // Save and Save As share the same predicate; an active tutorial disables both.
    t.add({Cmd::Save,
           Cmd::Save,
           {QKeySequence(Qt::CTRL | Qt::Key_S)},
           u'S',
           [this] { m_documents.saveDocument(activeDocument()); },
           savable});
    t.add({Cmd::SaveAs,
           Cmd::SaveAs,
           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
           u'A',
           [this] { m_documents.saveDocumentAs(activeDocument()); },
           savable});
    // Print and Quick Print only need a document; Quick Print may still end on the print page when
    // there is no default printer.
    t.add({Cmd::Print, Cmd::Print, {}, u'P', [this] { openPrintPage(); }, hasDocument});
    t.add({Cmd::QuickPrint, Cmd::QuickPrint, {}, u'Q', [this] { quickPrint(); }, hasDocument});
    // Ctrl+P toggles: it closes the backstage only when the backstage is open on the print page,
    // and otherwise opens that page.
    t.add({Cmd::PrintPreview,
           Cmd::PrintPreview,
           {QKeySequence(Qt::CTRL | Qt::Key_P)},
           QChar(),
           [this] {
               // The key that opened the preview closes it again.
               if (m_backstage->isVisible() && m_backstage->currentPage() == m_printPageIndex) {
                   m_backstage->close();
               } else {
                   openPrintPage();
               }
           },
           hasDocument});
    // The two mail commands differ only in the boolean passed to sendMail, false here and true for
    // the HTML variant.
    t.add({Cmd::SendMail, Cmd::SendMail, {}, u'E', [this] { m_mail->sendMail(activeDocument(), false); }, hasDocument});
    t.add({Cmd::SendMailWithHtml,
           Cmd::SendMailWithHtml,
           {},
           u'H',
           [this] { m_mail->sendMail(activeDocument(), true); },
           hasDocument});
    t.add({Cmd::ExportCsv, Cmd::ExportCsv, {}, u'V', [this] { exportCsv(); }, hasDocument});
    // When m_folderPicker is set it replaces the folder dialog. An empty result means nothing was
    // chosen and changes nothing. The new folder is stored before ensureDocumentsFolder is
    // checked, so a folder that fails stays in the settings and only a warning is shown.
    t.add(
        {Cmd::DocumentsFolder, Cmd::DocumentsFolder, {}, u'D', [this] {
             const QString current = config().documentsFolderPath();
             const QString folder = m_folderPicker
                                        ? m_folderPicker(current)
                                        : QFileDialog::getExistingDirectory(this, resourceString(1166), current);
             if (!folder.isEmpty()) {
                 config().documentsFolder = folder;
                 if (!config().ensureDocumentsFolder()) {
                     CMsgBox::show(
                         Texts::tr("The folder %1 cannot be used for documents.").arg(QDir::toNativeSeparators(folder)),
                         CMsgBox::Icon::Warning);
                 }
                 // The document list shows and watches the new folder.
                 if (m_documentList) {
                     m_documentList->rescan();
                 }
             }
         }});
    // The panes are reset now, and the restart that is asked for carries the "-reset" argument.
    t.add({Cmd::ResetWindowLayout, Cmd::ResetWindowLayout, {}, u'R', [this] {
               resetPaneLayout();
               askRestart({QStringLiteral("-reset")});
           }});
    t.add({Cmd::About, Cmd::About, {}, u'B', [this] { showAbout(); }});
    t.add({Cmd::Manual, Cmd::Manual, {}, u'M', [this] { openLink(Cmd::Manual); }});
    // m_quitting is true only while close() runs and is cleared afterwards whether or not the
    // window really closed.
    t.add({Cmd::Exit, Cmd::Exit, {}, u'X', [this] {
               m_quitting = true;
               close();
               m_quitting = false;
           }});
    // Eight recent-file slots: ids RecentFirst to RecentFirst + 7 map to list indices 0 to 7, with
    // 0 as the second id.
    for (int id = Cmd::RecentFirst; id < Cmd::RecentFirst + 8; ++id) {
        const int index = id - Cmd::RecentFirst;
        t.add({id,
               0,
               {},
               QChar(),
               [this, index] {
                   // The list is read again when the slot is triggered, so a slot past its end
                   // does nothing. A file that fails to open is dropped from the list and the menu
                   // rebuilt, so its entry disappears.
                   const QStringList files = config().recentFiles();
                   if (index < files.size() && !m_documents.openDocumentFile(files[index], true)) {
                       config().removeRecentFile(files[index]);
                       refreshRecentMenu();
                   }
               },
               [index] { return index < config().recentFiles().size(); },
               {},
               [index] {
                   // The label numbers from 1: index 0 with the path "C:\A&B" gives "&1 C:\A&&B",
                   // where only the first "&" marks the mnemonic. A slot past the list gets an
                   // empty label.
                   const QStringList files = config().recentFiles();
                   // An "&" in a path is shown as it is, not taken for a mnemonic.
                   return index < files.size()
                              ? QStringLiteral("&%1 %2").arg(index + 1).arg(
                                    QDir::toNativeSeparators(files[index]).replace(u'&', QStringLiteral("&&")))
                              : QString();
               }});
    }

    // Edit.
    addView(Cmd::Undo, ViewCommand::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, u'Z', false);
    addView(Cmd::Redo, ViewCommand::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, u'Y', false);
    // Cut, Copy and Paste each have a second, older key sequence beside the Ctrl one.
    addView(Cmd::Cut, ViewCommand::Cut, {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
            u'X', false);
    addView(Cmd::Copy, ViewCommand::Copy, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
            u'C', false);
    addView(Cmd::Paste, ViewCommand::Paste,
            {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, u'V', false);
    addView(Cmd::SelectAll, ViewCommand::SelectAll, {QKeySequence(Qt::CTRL | Qt::Key_A)}, u'A', false);
    // The two result copies have neither a shortcut nor a tip letter; like the rest they follow
    // the active view's enabled state.
    addView(Cmd::CopyResult, ViewCommand::CopyResult, {}, QChar(), false);
    addView(Cmd::CopyGrandTotal, ViewCommand::CopyGrandTotal, {}, QChar(), false);
    // The ribbon is expanded before the search box is revealed, since a minimised ribbon would
    // hide it. Selecting all makes the next typing replace the previous search.
    t.add({Cmd::Find, Cmd::Find, {QKeySequence(Qt::CTRL | Qt::Key_F)}, u'F', [this] {
               m_ribbon->setMinimized(false);
               m_ribbon->reveal(m_searchBox);
               m_searchBox->setFocus(Qt::ShortcutFocusReason);
               m_searchBox->selectAll();
           }});
    // Find Next and Find Previous differ only in the first argument to find(), false here and true
    // for Previous.
    t.add({Cmd::FindNext, Cmd::FindNext, {QKeySequence(Qt::Key_F3)}, u'N', [this] { find(false, true); }, hasDocument});
    t.add({Cmd::FindPrevious,
           Cmd::FindPrevious,
           {QKeySequence(Qt::SHIFT | Qt::Key_F3)},
           u'P',
           [this] { find(true, true); },
           hasDocument});

    // Modes and input styles of the active tape.
    addView(Cmd::CalculatorMode, ViewCommand::CalculatorMode, {}, u'C', true);
    // The mode and style commands are checkable: their checked state comes from the active view,
    // so switching tapes updates the marks.
    addView(Cmd::TextEditorMode, ViewCommand::TextEditorMode, {}, u'T', true);
    addView(Cmd::DesktopCalculatorMode, ViewCommand::DesktopCalculatorMode, {}, u'D', true);
    addView(Cmd::StandardStyle, ViewCommand::StandardStyle, {}, u'S', true);
    addView(Cmd::FixedDecimalsStyle, ViewCommand::FixedDecimalsStyle, {}, u'F', true);

    buildSettingsCommands();
    buildFrameCommands();
    buildTabCommands();
}

// Adds the window, tray, pane-focus, link and update commands to the same table as buildCommands.
void CMainFrame::buildFrameCommands()
{
    CommandTable &t = *m_commands;
    t.add({Cmd::ToggleRibbon,
           Cmd::ToggleRibbon,
           {},
           QChar(),
           [this] { m_ribbon->setMinimized(!m_ribbon->isMinimized()); },
           {},
           {},
           [this] {
               // The label follows the ribbon's state; a missing ribbon gives the ordinary
               // resource text.
               return m_ribbon && m_ribbon->isMinimized() ? Texts::tr("Expand the Ribbon")
                                                          : resourceString(Cmd::ToggleRibbon);
           }});
    t.add({Cmd::AlwaysOnTop,
           Cmd::AlwaysOnTop,
           {},
           QChar(),
           [this] {
               // Changing a window flag in Qt hides a shown window, so it is shown again when it
               // was visible before. The new state is also written to the settings.
               const bool on = !windowFlags().testFlag(Qt::WindowStaysOnTopHint);
               const bool visible = isVisible();
               setWindowFlag(Qt::WindowStaysOnTopHint, on);
               if (visible) {
                   show();
               }
               config().alwaysOnTop = on;
           },
           [] { return WindowSystem::current().keepsWindowAbove; },
           [this] { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); },
           {},
           {},
           [] { return WindowSystem::keepAboveRefusal(); }});
    // Restoring from the tray also opens a new document when none is open, so the window never
    // comes back empty.
    t.add({Cmd::TrayShow, Cmd::TrayShow, {}, QChar(), [this] {
               showNormal();
               bringToFront(this);
               if (m_documents.documents().isEmpty()) {
                   m_documents.newDocument();
               }
           }});
    // The same m_quitting bracket as Exit, so a quit from the tray and from the menu behave alike.
    t.add({Cmd::TrayQuit, Cmd::TrayQuit, {}, QChar(), [this] {
               m_quitting = true;
               close();
               m_quitting = false;
           }});
    // F6 and Shift+F6 cycle focus through the tape and panes; these entries have 0 as their second
    // id.
    t.add({Cmd::NextPane, 0, {QKeySequence(Qt::Key_F6)}, QChar(), [this] { focusNextPane(false); }});
    t.add({Cmd::PreviousPane, 0, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}, QChar(), [this] { focusNextPane(true); }});
    t.add({Cmd::VariablesTutorial, Cmd::VariablesTutorial, {}, u'T', [this] { m_documents.openTutorial(); }});
    for (int id : {Cmd::LinkOtherApplications, Cmd::LinkOnlineVersion, Cmd::LinkOnlineHelp}) {
        Command link{id, static_cast<unsigned>(id), {}, QChar(), [this, id] { openLink(id); }};
        // Only the online-version link gets a text callback. It appends " (new)" until
        // isNewFeatureCalled is set, which openLink does on the first visit.
        if (id == Cmd::LinkOnlineVersion) {
            // The link carries a "new" mark until it was followed once.
            link.text = [] {
                return resourceString(Cmd::LinkOnlineVersion) +
                       (config().isNewFeatureCalled ? QString() : Texts::tr(" (new)"));
            };
        }
        t.add(std::move(link));
    }
    t.add({Cmd::CompanyLogo, Cmd::CompanyLogo, {}, QChar(), [this] { openLink(Cmd::CompanyLogo); }});
    // Enabled only once an update check has stored a download URL in m_updateInfo.
    t.add({Cmd::ShowUpdateDetails,
           Cmd::ShowUpdateDetails,
           {},
           QChar(),
           [this] { showUpdateDetails(); },
           [this] { return !m_updateInfo.downloadUrl.isEmpty(); }});
}

// When no print page is held yet, the backstage is asked for the page at m_printPageIndex first;
// the callers below use the result without a null check.
CBackstagePagePrint *CMainFrame::printPage()
{
    if (!m_printPage) {
        m_backstage->page(m_printPageIndex);
    }
    return m_printPage;
}

// Command states and the recent list are refreshed before the backstage opens so it shows current
// values. PDF output is chosen before refresh() so the page reflects it.
void CMainFrame::openPrintPage(bool pdf)
{
    if (!activeView()) {
        return;
    }
    m_commands->refreshStates();
    m_backstage->setRecentFiles(config().recentFiles());
    m_backstage->open();
    m_backstage->showPage(m_printPageIndex);
    if (pdf) {
        printPage()->choosePdf();
    }
    printPage()->refresh();
}

// Returns true only when printing succeeded. With no active view, no default printer or a failed
// print it returns false; the no-printer case instead opens the print page with PDF output chosen.
bool CMainFrame::quickPrint()
{
    CTallixView *view = activeView();
    if (!view) {
        return false;
    }
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        // No printer to print on at once: the tape can still become a PDF file.
        openPrintPage(true);
        return false;
    }
    // Margins are zeroed on the device; the renderer is given a default PrintJob.
    QPrinter device(printer, QPrinter::HighResolution);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The wait cursor is restored on both outcomes, before any error box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = view->printRenderer().print(device, PrintJob{});
    QApplication::restoreOverrideCursor();
    // A failed print with an empty lastError shows no message.
    if (!ok && !view->printRenderer().lastError().isEmpty()) {
        CMsgBox::show(view->printRenderer().lastError(), CMsgBox::Icon::Error);
    }
    return ok;
}

// For a document titled "Budget" saved in /data, the proposal is /data/Budget.csv. Scratchpad,
// tutorial or a folder that no longer exists fall back to the documents folder. m_csvPath, when
// set, replaces the save dialog, and an empty answer cancels.
void CMainFrame::exportCsv()
{
    CTallixDoc *doc = activeDocument();
    if (!doc) {
        return;
    }
    // Beside the document, named after it; the scratchpad's go to the documents folder.
    const QFileInfo source(doc->pathName());
    const QString folder = doc->isScratchpad() || doc->isTutorial() || !source.absoluteDir().exists()
                               ? config().documentsFolderPath()
                               : source.absolutePath();
    const QString proposed = QDir(folder).filePath(doc->title() + QStringLiteral(".csv"));
    const QString path = m_csvPath ? m_csvPath(proposed)
                                   : QFileDialog::getSaveFileName(this, resourceString(Cmd::ExportCsv).remove(u'&'),
                                                                  proposed, Texts::tr("CSV files (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    std::string error;
    // exportCsv fills error on failure; whether a byte order mark is written follows the setting.
    if (!tallix::exportCsv(doc->tape(), toFilePath(path), config().csvByteOrderMark, error)) {
        CMsgBox::show(Texts::tr("The tape could not be exported.\n%1.").arg(QString::fromStdString(error)),
                      CMsgBox::Icon::Error);
    }
}

// Each link command picks a page name appended to the maker's web address; any other command, such
// as the logo, opens the bare address.
void CMainFrame::openLink(int command)
{
    QString page;
    switch (command) {
    case Cmd::Manual:
        page = QStringLiteral("manual");
        break;
    case Cmd::LinkOtherApplications:
        page = QStringLiteral("software");
        break;
    case Cmd::LinkOnlineVersion:
        page = QStringLiteral("online");
        // The first visit sets the flag and schedules a state refresh, which removes the " (new)"
        // mark from the link's label.
        if (!config().isNewFeatureCalled) {
            config().isNewFeatureCalled = true;
            scheduleStateRefresh();
        }
        break;
    case Cmd::LinkOnlineHelp:
        page = QStringLiteral("help");
        break;
    default:
        break;
    }
    const QUrl url(config().makerWebAddress + page);
    // An invalid URL and a refused openUrl both end in the same warning.
    if (!url.isValid() || !QDesktopServices::openUrl(url)) {
        CMsgBox::show(Texts::tr("The web page %1 could not be opened: no web browser answered.").arg(url.toString()),
                      CMsgBox::Icon::Warning);
    }
}

// The dialog lives on the stack and all its widgets are its children. Without the built-in update
// check it shows a note instead of the button and returns early.
void CMainFrame::showAbout()
{
    QDialog dialog(this);
    dialog.setWindowTitle(Texts::tr("About Tallix"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *picture = new QLabel(&dialog);
    picture->setPixmap(tallixIcon(IconId::Application).pixmap(64, 64));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    auto *text = new QLabel(Texts::tr("<h2>Tallix %1</h2><p>The adding machine with an editable paper "
                                      "tape.</p><p>Exact decimal arithmetic with 34 digits.</p>"
                                      "<p>Licensed under the GNU General Public License, version 3 or later."
                                      "</p>")
                                .arg(QCoreApplication::applicationVersion()),
                            &dialog);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    if (!config().updateCheckBuiltIn) {
        auto *updates = new QLabel(updatesFromSystemNote(), &dialog);
        updates->setObjectName(QStringLiteral("updatesFromSystem"));
        updates->setAlignment(Qt::AlignCenter);
        updates->setWordWrap(true);
        layout->addWidget(updates);
        layout->addWidget(buttons);
        dialog.exec();
        return;
    }
    QPushButton *check = buttons->addButton(Texts::tr("Check for Update"), QDialogButtonBox::ActionRole);
    check->setObjectName(QStringLiteral("checkForUpdate"));
    bool found = false;
    // The lambdas capture dialog and found by reference; the dialog is their connection context,
    // so the connections end when the dialog is destroyed at the end of this function.
    connect(check, &QPushButton::clicked, &dialog, [this, &dialog, check, &found] {
        check->setEnabled(false);
        check->setText(Texts::tr("Checking ..."));
        UpdateCheck *update = newUpdateCheck();
        update->setParent(&dialog);
        // The button is reset on every answer. An answer arriving after the dialog has closed is
        // dropped; otherwise a newer version stores its info and closes the dialog, an error text
        // is shown, or an information message appears.
        connect(update, &UpdateCheck::finished, &dialog, [this, &dialog, check, &found, update](bool newer) {
            update->deleteLater();
            check->setText(Texts::tr("Check for Update"));
            check->setEnabled(true);
            if (!dialog.isVisible()) {
                return; // closed meanwhile: the answer is not wanted any more
            }
            if (newer) {
                m_updateInfo = update->info();
                found = true;
                dialog.accept();
            } else if (!update->info().errorText.isEmpty()) {
                CMsgBox::show(update->info().errorText, CMsgBox::Icon::Error);
            } else {
                CMsgBox::show(1044, {}, CMsgBox::Icon::Information);
            }
        });
        update->start();
    });
    layout->addWidget(buttons);
    dialog.exec();
    // The update details are shown only after exec() has returned, so they never open on top of
    // the About dialog.
    if (found) {
        showUpdateDetails();
    }
}

} // namespace tallix
