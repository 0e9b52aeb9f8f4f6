// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/msgbox.h"

#include "resources/strings.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <utility>
#include <vector>

namespace tallix {

namespace {

// A function-local static holding the responder; it is empty until setResponder sets it, and while
// set, show() passes every box to it instead of opening a dialog.
std::function<int(const CMsgBox::Shown &)> &responder()
{
    static std::function<int(const CMsgBox::Shown &)> r;
    return r;
}

// Result ids come in the order the buttons are added, and the first becomes the default; a value
// outside the enum falls back to a single Ok.
std::vector<int> resultsOf(CMsgBox::Buttons buttons)
{
    using B = CMsgBox::Buttons;
    switch (buttons) {
    case B::Ok:
        return {CMsgBox::IdOk};
    case B::OkCancel:
        return {CMsgBox::IdOk, CMsgBox::IdCancel};
    case B::AbortRetryIgnore:
        return {CMsgBox::IdAbort, CMsgBox::IdRetry, CMsgBox::IdIgnore};
    case B::YesNoCancel:
        return {CMsgBox::IdYes, CMsgBox::IdNo, CMsgBox::IdCancel};
    case B::YesNo:
        return {CMsgBox::IdYes, CMsgBox::IdNo};
    case B::RetryCancel:
        return {CMsgBox::IdRetry, CMsgBox::IdCancel};
    }
    return {CMsgBox::IdOk};
}

QString standardCaption(int result)
{
    switch (result) {
    case CMsgBox::IdOk:
        return QStringLiteral("OK");
    case CMsgBox::IdCancel:
        return QStringLiteral("Cancel");
    case CMsgBox::IdAbort:
        return QStringLiteral("Abort");
    case CMsgBox::IdRetry:
        return QStringLiteral("Retry");
    case CMsgBox::IdIgnore:
        return QStringLiteral("Ignore");
    case CMsgBox::IdYes:
        return QStringLiteral("Yes");
    case CMsgBox::IdNo:
        return QStringLiteral("No");
    default:
        return {};
    }
}

// Ok, Yes and Retry accept; No and Ignore are destructive; Cancel, Abort and anything else reject.
// QMessageBox places buttons by these roles.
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

// The parent is the active window's top level, else the first visible QMainWindow; with neither,
// the box has no parent.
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

} // namespace

int CMsgBox::show(const QString &text, Icon icon, Buttons buttons, const QList<unsigned> &captions)
{
    Shown shown;
    // Text is cut to 1023 characters, and the responder sees that cut text too.
    shown.text = text.left(1023);
    shown.icon = icon;
    shown.buttons = buttons;
    for (unsigned id : captions) {
        // Captions are resolved before the responder check, so a responder sees the final words.
        shown.captions.append(resourceString(id));
    }
    if (responder()) {
        return responder()(shown);
    }
    if (!QApplication::instance()) {
        // With no QApplication no dialog can open, and the last result is returned: IdCancel for
        // YesNoCancel, IdNo for YesNo, IdOk for Ok.
        return resultsOf(buttons).back();
    }

    QMessageBox box(mainWindow());
    box.setWindowTitle(QStringLiteral("Tallix"));
    box.setText(shown.text);
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::None:
        break;
    }
    const std::vector<int> results = resultsOf(buttons);
    std::vector<std::pair<QAbstractButton *, int>> made;
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Captions replace button texts in order: YesNoCancel with two captions renames Yes and
        // No, and Cancel keeps its standard text. Extra captions are ignored.
        const QString caption = i < static_cast<std::size_t>(shown.captions.size())
                                    ? shown.captions[static_cast<qsizetype>(i)]
                                    : standardCaption(results[i]);
        QPushButton *button = box.addButton(caption, roleOf(results[i]));
        made.emplace_back(button, results[i]);
        if (i == 0) {
            box.setDefaultButton(button);
        }
        // Escape maps to the Cancel button, or to the only button of an Ok box; YesNo and
        // AbortRetryIgnore get no escape button.
        if (results[i] == IdCancel || (results.size() == 1)) {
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
        if (result == IdCancel) {
            return result;
        }
    }
    // With no cancel among the results, the last one stands, e.g. IdIgnore for AbortRetryIgnore.
    return results.back();
}

int CMsgBox::show(unsigned textId, const QStringList &args, Icon icon, Buttons buttons, const QList<unsigned> &captions)
{
    // The arguments are filled into the resource text before it reaches the text overload, so the
    // 1023-character cut applies to the result.
    return show(substitute(resourceString(textId), args), icon, buttons, captions);
}

void CMsgBox::setResponder(std::function<int(const Shown &)> r)
{
    // Passing an empty function turns real dialogs back on.
    responder() = std::move(r);
}

} // namespace tallix
