// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>
#include <QStringList>

namespace tallix {

class CTallixDoc;

/// What a tape view asks of the window around it. The main frame provides it; a view without one
/// (tests, previews) works on its own.
class ViewServices
{
public:
    virtual ~ViewServices() = default;
    /// Ctrl+Shift and a key went down: runs the custom button with that shortcut (key codes 112..123
    /// for F1..F12); true when one ran.
    virtual bool runCustomButtonShortcut(int /*keyCode*/) { return false; }
    /// The memory register changed (the keypad and the status bar show it).
    virtual void memoryChanged() {}
    /// A drag entered the view: its document comes to the front.
    virtual void activateDocument(CTallixDoc * /*document*/) {}
    /// Files were dropped on the view (from a file manager): each opens in a tab. False when they are
    /// not taken (then nothing happens).
    virtual bool openDroppedFiles(const QStringList & /*paths*/) { return false; }
    /// The result at the caret changed (the status bar's result pane).
    virtual void currentResultChanged(const QString & /*text*/) {}
};

} // namespace tallix
