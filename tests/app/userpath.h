// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// What a test needs to drive the main window as a user does: the buttons and menu items as shown,
// clicked with the mouse; the commands that ran because of it; the dialogs that came up, answered.
#pragma once

#include "app/commands.h"
#include "app/ribbon.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace tallix::test {

/// A label as the user reads it: without mnemonic marks, the shortcut after a tab, or spaces around it.
inline QString shownLabel(QString text)
{
    const qsizetype tab = text.indexOf(u'\t');
    if (tab >= 0) {
        text.truncate(tab);
    }
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.trimmed();
}

/// The visible buttons among a widget's children, in the order they were made (the order they are
/// laid out in a ribbon panel, a row or a menu page).
inline QList<QToolButton *> shownButtons(const QWidget &parent)
{
    QList<QToolButton *> out;
    for (QToolButton *button : parent.findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->isVisible()) {
            out.append(button);
        }
    }
    return out;
}

/// The visible buttons of a ribbon panel's controls, in the order they were added (the controls sit
/// in a content widget of the panel, or in its drop-down while the panel is collapsed).
inline QList<QToolButton *> shownButtons(const RibbonPanel &panel)
{
    QList<QToolButton *> out;
    for (QWidget *control : panel.controls()) {
        auto *button = qobject_cast<QToolButton *>(control);
        if (button && button->isVisible()) {
            out.append(button);
        }
    }
    return out;
}

/// The text a button shows, or for a button that shows only its picture, its tooltip without the
/// shortcut in brackets.
inline QString buttonLabel(const QToolButton &button)
{
    if (button.toolButtonStyle() != Qt::ToolButtonIconOnly) {
        return shownLabel(button.text());
    }
    QString tip = button.toolTip();
    const qsizetype bracket = tip.lastIndexOf(QStringLiteral(" ("));
    if (bracket > 0 && tip.endsWith(u')')) {
        tip.truncate(bracket);
    }
    return shownLabel(tip);
}

/// Every command that ran, in order, from the moment it is made.
class CommandLog
{
public:
    explicit CommandLog(CommandTable &table) : m_spy(&table, &CommandTable::commandRun) {}
    /// The commands that ran since the last call.
    QList<int> take()
    {
        QList<int> ids;
        for (const QList<QVariant> &call : std::as_const(m_spy)) {
            ids.append(call.value(0).toInt());
        }
        m_spy.clear();
        return ids;
    }

private:
    QSignalSpy m_spy;
};

/// Answers every dialog window that comes up while it lives, as a user who closes it would
/// (Escape), and keeps their titles. Message boxes are answered by the profile instead.
class DialogAnswerer : public QObject
{
public:
    DialogAnswerer() { qApp->installEventFilter(this); }
    ~DialogAnswerer() override { qApp->removeEventFilter(this); }
    DialogAnswerer(const DialogAnswerer &) = delete;
    DialogAnswerer &operator=(const DialogAnswerer &) = delete;

    QStringList titles; // of the dialogs shown, in order

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isWindow()) {
            titles.append(dialog->windowTitle());
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }
};

/// Clicks a menu button of the ribbon, then, in the menu it opens, the item with this label; false
/// (and nothing chosen) when no menu opened or it had no such item.
inline bool chooseFromMenu(QToolButton *button, const QString &label, int occurrence = 0)
{
    bool chosen = false;
    // The menu runs a loop of its own from the button's press on: the item is clicked from there. A
    // button that opens no menu leaves the timer unfired; it goes with this function.
    QTimer pick;
    pick.setSingleShot(true);
    QObject::connect(&pick, &QTimer::timeout, [&chosen, label, occurrence] {
        QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        int seen = 0;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && shownLabel(action->text()) == label && seen++ == occurrence) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                chosen = true;
                break;
            }
        }
        if (menu && menu->isVisible()) {
            menu->close();
        }
    });
    pick.start(0);
    QTest::mouseClick(button, Qt::LeftButton);
    return chosen;
}

/// A key pressed where the keyboard focus is in the window (on the window itself when the focus is
/// elsewhere), as a user presses it.
inline void pressKey(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &window ? focus : &window, key, modifiers);
}

/// The labels of a menu's items in order, separators as empty strings.
inline QStringList menuLabels(const QMenu &menu)
{
    QStringList labels;
    for (QAction *action : menu.actions()) {
        labels.append(action->isSeparator() ? QString() : shownLabel(action->text()));
    }
    return labels;
}

} // namespace tallix::test
