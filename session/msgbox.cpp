// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "session/msgbox.h"

#include "resources/strings.h"

#include <utility>

namespace tallix {

namespace {

// Function-local statics: each hook is built on first use and kept for the rest of the process;
// the setters replace it in place.
std::function<int(const CMsgBox::Shown &)> &responder()
{
    static std::function<int(const CMsgBox::Shown &)> r;
    return r;
}

std::function<int(const CMsgBox::Shown &)> &presenter()
{
    static std::function<int(const CMsgBox::Shown &)> p;
    return p;
}

std::function<void()> &beeper()
{
    static std::function<void()> b;
    return b;
}

} // namespace

// Each list follows the set's button order; show() answers with its last entry when no hook is
// set, e.g. YesNoCancel gives IdCancel.
std::vector<int> CMsgBox::resultsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return {IdOk};
    case Buttons::OkCancel:
        return {IdOk, IdCancel};
    case Buttons::AbortRetryIgnore:
        return {IdAbort, IdRetry, IdIgnore};
    case Buttons::YesNoCancel:
        return {IdYes, IdNo, IdCancel};
    case Buttons::YesNo:
        return {IdYes, IdNo};
    case Buttons::RetryCancel:
        return {IdRetry, IdCancel};
    }
    // Only a value outside the enumerators reaches here; it counts as a lone OK button.
    return {IdOk};
}

int CMsgBox::show(const QString &text, Icon icon, Buttons buttons, const QList<unsigned> &captions)
{
    Shown shown;
    shown.text = text.left(1023);
    shown.icon = icon;
    shown.buttons = buttons;
    for (unsigned id : captions) {
        // Captions are looked up in the string table here, so a hook receives finished words.
        shown.captions.append(resourceString(id));
    }
    // A responder wins over the presenter, so tests see every box even when the window layer's
    // dialog is set.
    if (responder()) {
        return responder()(shown);
    }
    if (presenter()) {
        return presenter()(shown);
    }
    // Nobody to ask: the answer that changes the least.
    return resultsOf(buttons).back();
}

int CMsgBox::show(unsigned textId, const QStringList &args, Icon icon, Buttons buttons, const QList<unsigned> &captions)
{
    // The 1023-character cut applies to the text after args are filled in.
    return show(substitute(resourceString(textId), args), icon, buttons, captions);
}

void CMsgBox::setResponder(std::function<int(const Shown &)> r)
{
    responder() = std::move(r);
}

void CMsgBox::setPresenter(std::function<int(const Shown &)> p)
{
    presenter() = std::move(p);
}

void CMsgBox::beep()
{
    if (beeper()) {
        beeper()();
    }
}

void CMsgBox::setBeeper(std::function<void()> b)
{
    beeper() = std::move(b);
}

} // namespace tallix
