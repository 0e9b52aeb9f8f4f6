// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/msgboxdialog.h"

#include "resources/texts.h"
#include "session/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <utility>
#include <vector>

namespace tallix {

namespace {

QString standardCaption(int result)
{
    switch (result) {
    case CMsgBox::IdOk:
        return Texts::tr("OK");
    case CMsgBox::IdCancel:
        return Texts::tr("Cancel");
    case CMsgBox::IdAbort:
        return Texts::tr("Abort");
    case CMsgBox::IdRetry:
        return Texts::tr("Retry");
    case CMsgBox::IdIgnore:
        return Texts::tr("Ignore");
    case CMsgBox::IdYes:
        return Texts::tr("Yes");
    case CMsgBox::IdNo:
        return Texts::tr("No");
    default:
        return {};
    }
}

QMessageBox::ButtonRole roleOf(int result)
{
    switch (result) {
    case CMsgBox::IdOk:
    case CMsgBox::IdYes:
    case CMsgBox::IdRetry:
        return QMessageBox::AcceptRole;
    case CMsgBox::IdNo:
    case CMsgBox::IdIgnore:
        return QMessageBox::DestructiveRole;
    default:
        return QMessageBox::RejectRole;
    }
}

QWidget *mainWindow()
{
    if (QWidget *active = QApplication::activeWindow()) {
        return active->window();
    }
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits("QMainWindow")) {
            return w;
        }
    }
    return nullptr;
}

// A message box owned by the main window, with the captions asked for.
int showMessageBox(const CMsgBox::Shown &shown)
{
    QMessageBox box(mainWindow());
    box.setWindowTitle(QStringLiteral("Tallix"));
    box.setText(shown.text);
    switch (shown.icon) {
    case CMsgBox::Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case CMsgBox::Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case CMsgBox::Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case CMsgBox::Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case CMsgBox::Icon::None:
        break;
    }
    const std::vector<int> results = CMsgBox::resultsOf(shown.buttons);
    std::vector<std::pair<QAbstractButton *, int>> made;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const QString caption = i < static_cast<std::size_t>(shown.captions.size())
                                    ? shown.captions[static_cast<qsizetype>(i)]
                                    : standardCaption(results[i]);
        QPushButton *button = box.addButton(caption, roleOf(results[i]));
        made.emplace_back(button, results[i]);
        if (i == 0) {
            box.setDefaultButton(button);
        }
        if (results[i] == CMsgBox::IdCancel || (results.size() == 1)) {
            box.setEscapeButton(button);
        }
    }
    box.exec();
    for (const auto &[button, result] : made) {
        if (box.clickedButton() == button) {
            return result;
        }
    }
    // Closed without a button: the box's cancel, or its only button.
    for (int result : results) {
        if (result == CMsgBox::IdCancel) {
            return result;
        }
    }
    return results.back();
}

} // namespace

void installMessageBoxDialogs()
{
    CMsgBox::setPresenter(showMessageBox);
    CMsgBox::setBeeper([] { QApplication::beep(); });
}

} // namespace tallix
