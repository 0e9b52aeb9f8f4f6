// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tallix {

/// The application's message box: caption "Tallix", owned by the main window, an icon, a button set
/// and optional custom button captions (string numbers, assigned to the buttons of the set in order).
/// The window layer shows the boxes (setPresenter); without it every box answers with the last button
/// of its set, the one that changes the least.
class CMsgBox
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
    /// The button that was pressed.
    enum Result { IdOk = 1, IdCancel = 2, IdAbort = 3, IdRetry = 4, IdIgnore = 5, IdYes = 6, IdNo = 7 };

    /// Shows the text (at most 1023 characters) and returns the pressed button.
    static int show(const QString &text, Icon icon = Icon::Information, Buttons buttons = Buttons::Ok,
                    const QList<unsigned> &captions = {});
    /// As show, with a text of the string table filled from args (%s, %d).
    static int show(unsigned textId, const QStringList &args, Icon icon = Icon::Information,
                    Buttons buttons = Buttons::Ok, const QList<unsigned> &captions = {});

    /// What a box would show, for tests and logs.
    struct Shown {
        QString text;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        QStringList captions;
    };
    /// Replaces the dialog: every box is handed to the responder, whose result is returned. Tests use
    /// this; an empty function shows real dialogs again.
    static void setResponder(std::function<int(const Shown &)> responder);
    /// The window layer's dialog, used whenever no responder is set.
    static void setPresenter(std::function<int(const Shown &)> presenter);
    /// The results of a button set's buttons, in order.
    static std::vector<int> resultsOf(Buttons buttons);

    /// The warning sound (a key that cannot be typed), through the window layer's bell.
    static void beep();
    static void setBeeper(std::function<void()> beeper);
};

} // namespace tallix
