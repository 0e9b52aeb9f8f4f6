// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The commands of the main window: one table that the menus, the keys and the tests read.
#include "app/childframe.h"
#include "app/commands.h"
#include "app/config.h"
#include "app/mainframe.h"
#include "app/tabgroups.h"
#include "app/tallixdoc.h"
#include "resources/strings.h"
#include "view/tallixview.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

namespace tallix {

namespace {

// Extra commands of this program, numbered outside the ranges of the standard ones.
constexpr int VariablesTutorial = 46001;

bool ctrlHeld()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

} // namespace

void CMainFrame::buildCommands()
{
    CommandTable &t = *m_commands;
    auto hasDocument = [this] { return activeDocument() != nullptr; };
    auto viewCommand = [this](ViewCommand c) {
        return [this, c] {
            if (CTallixView *view = activeView()) {
                view->command(c, ctrlHeld());
            }
        };
    };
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
    auto addView = [&](int id, ViewCommand c, QList<QKeySequence> keys, QChar tip, bool checkable) {
        Command command{id, static_cast<unsigned>(id), std::move(keys), tip, viewCommand(c), viewEnabled(c), {}};
        if (checkable) {
            command.checked = viewChecked(c);
        }
        t.add(std::move(command));
    };

    // File.
    t.add({Cmd::New,
           Cmd::New,
           {QKeySequence(Qt::CTRL | Qt::Key_N)},
           u'N',
           [this] { m_documents.newDocument(); },
           {},
           {}});
    t.add(
        {Cmd::Open, Cmd::Open, {QKeySequence(Qt::CTRL | Qt::Key_O)}, u'O', [this] { m_documents.fileOpen(); }, {}, {}});
    t.add({Cmd::Close,
           Cmd::Close,
           {},
           u'C',
           [this] { m_documents.closeDocument(activeDocument()); },
           [this] {
               CTallixDoc *doc = activeDocument();
               return doc && !doc->isScratchpad() && !doc->isTutorial();
           },
           {}});
    t.add({Cmd::Save,
           Cmd::Save,
           {QKeySequence(Qt::CTRL | Qt::Key_S)},
           u'S',
           [this] { m_documents.saveDocument(activeDocument()); },
           hasDocument,
           {}});
    t.add({Cmd::SaveAs,
           Cmd::SaveAs,
           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
           u'A',
           [this] { m_documents.saveDocumentAs(activeDocument()); },
           hasDocument,
           {}});
    t.add({Cmd::DocumentsFolder,
           Cmd::DocumentsFolder,
           {},
           u'D',
           [this] {
               const QString folder =
                   QFileDialog::getExistingDirectory(this, resourceString(1166), config().documentsFolderPath());
               if (!folder.isEmpty()) {
                   config().documentsFolder = folder;
                   config().ensureDocumentsFolder();
               }
           },
           {},
           {}});
    t.add({Cmd::Exit, Cmd::Exit, {}, u'X', [this] { close(); }, {}, {}});
    for (int id = Cmd::RecentFirst; id < Cmd::RecentFirst + 8; ++id) {
        const int index = id - Cmd::RecentFirst;
        t.add({id,
               0,
               {},
               QChar(),
               [this, index] {
                   const QStringList files = config().recentFiles();
                   if (index < files.size()) {
                       if (!m_documents.openDocumentFile(files[index], true)) {
                           config().removeRecentFile(files[index]);
                           refreshRecentMenu();
                       }
                   }
               },
               [index] { return index < config().recentFiles().size(); },
               {}});
    }

    // Edit.
    addView(Cmd::Undo, ViewCommand::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, u'Z', false);
    addView(Cmd::Redo, ViewCommand::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, u'Y', false);
    addView(Cmd::Cut, ViewCommand::Cut, {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
            u'X', false);
    addView(Cmd::Copy, ViewCommand::Copy, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
            u'C', false);
    addView(Cmd::Paste, ViewCommand::Paste,
            {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, u'V', false);
    addView(Cmd::SelectAll, ViewCommand::SelectAll, {QKeySequence(Qt::CTRL | Qt::Key_A)}, u'A', false);
    addView(Cmd::CopyResult, ViewCommand::CopyResult, {}, QChar(), false);
    addView(Cmd::CopyGrandTotal, ViewCommand::CopyGrandTotal, {}, QChar(), false);
    t.add(
        {Cmd::Find, Cmd::Find, {QKeySequence(Qt::CTRL | Qt::Key_F)}, u'F', [this] { askFindText(); }, hasDocument, {}});
    t.add({Cmd::FindNext,
           Cmd::FindNext,
           {QKeySequence(Qt::Key_F3)},
           u'N',
           [this] { find(false, true); },
           hasDocument,
           {}});
    t.add({Cmd::FindPrevious,
           Cmd::FindPrevious,
           {QKeySequence(Qt::SHIFT | Qt::Key_F3)},
           u'P',
           [this] { find(true, true); },
           hasDocument,
           {}});

    // Modes and input styles of the active tape.
    addView(Cmd::CalculatorMode, ViewCommand::CalculatorMode, {}, QChar(), true);
    addView(Cmd::TextEditorMode, ViewCommand::TextEditorMode, {}, QChar(), true);
    addView(Cmd::DesktopCalculatorMode, ViewCommand::DesktopCalculatorMode, {}, QChar(), true);
    addView(Cmd::StandardStyle, ViewCommand::StandardStyle, {}, QChar(), true);
    addView(Cmd::FixedDecimalsStyle, ViewCommand::FixedDecimalsStyle, {}, QChar(), true);

    t.add({VariablesTutorial, VariablesTutorial, {}, u'T', [this] { m_documents.openTutorial(); }, {}, {}});
}

void CMainFrame::buildMenus()
{
    CommandTable &t = *m_commands;
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(t.action(Cmd::New));
    file->addAction(t.action(Cmd::Open));
    m_recentMenu = file->addMenu(QStringLiteral("Recent"));
    for (int id = Cmd::RecentFirst; id < Cmd::RecentFirst + 8; ++id) {
        m_recentMenu->addAction(t.action(id));
    }
    file->addSeparator();
    file->addAction(t.action(Cmd::Save));
    file->addAction(t.action(Cmd::SaveAs));
    file->addAction(t.action(Cmd::Close));
    file->addSeparator();
    file->addAction(t.action(Cmd::DocumentsFolder));
    file->addSeparator();
    file->addAction(t.action(Cmd::Exit));

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    for (const int id : std::initializer_list<int>{Cmd::Undo, Cmd::Redo, 0, Cmd::Cut, Cmd::Copy, Cmd::Paste,
                                                   Cmd::SelectAll, 0, Cmd::Find, Cmd::FindNext, Cmd::FindPrevious, 0,
                                                   Cmd::CopyResult, Cmd::CopyGrandTotal}) {
        if (id == 0) {
            edit->addSeparator();
        } else {
            edit->addAction(t.action(id));
        }
    }

    QMenu *tape = menuBar()->addMenu(QStringLiteral("&Tape"));
    tape->addAction(t.action(Cmd::CalculatorMode));
    if (config().deskCalc || config().experimentalFeatures) {
        tape->addAction(t.action(Cmd::DesktopCalculatorMode));
    }
    tape->addAction(t.action(Cmd::TextEditorMode));
    tape->addSeparator();
    tape->addAction(t.action(Cmd::StandardStyle));
    tape->addAction(t.action(Cmd::FixedDecimalsStyle));

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(t.action(VariablesTutorial));

    for (QMenu *menu : {file, edit, tape, help, m_recentMenu}) {
        connect(menu, &QMenu::aboutToShow, this, [this] { m_commands->refreshStates(); });
    }
    refreshRecentMenu();
}

void CMainFrame::refreshRecentMenu()
{
    const QStringList files = config().recentFiles();
    for (int i = 0; i < 8; ++i) {
        QAction *action = m_commands->action(Cmd::RecentFirst + i);
        if (i < files.size()) {
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i])));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    m_recentMenu->setEnabled(!files.isEmpty());
}

} // namespace tallix
