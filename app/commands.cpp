// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/commands.h"

#include "resources/commandicons.h"
#include "resources/strings.h"

#include <QShortcut>

namespace tallix {

namespace {

// The label without its mnemonic, and the shortcut in brackets.
void refreshToolTip(QAction *action, const Command &command)
{
    QString tip = action->text();
    tip.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    tip.remove(u'&');
    tip.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    if (!command.shortcuts.isEmpty()) {
        tip += QStringLiteral(" (") + command.shortcuts.front().toString(QKeySequence::NativeText) + u')';
    }
    action->setToolTip(tip);
}

} // namespace

CommandTable::CommandTable(QObject *parent) : QObject(parent) {}

QAction *CommandTable::add(Command command)
{
    const int id = command.id;
    auto *action = new QAction(resourceString(command.labelId), parent() ? parent() : this);
    action->setData(id);
    if (!command.shortcuts.isEmpty()) {
        // Menus show the shortcut beside the label; the key itself belongs to the window's shortcuts,
        // so the action never listens for it (its buttons never take the focus).
        action->setShortcut(command.shortcuts.front());
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    action->setIcon(command.icon ? command.icon() : commandIcon(id));
    if (!command.keyTip.isNull()) {
        action->setProperty("keyTip", QString(command.keyTip));
    }
    if (command.text) {
        action->setText(command.text());
    }
    refreshToolTip(action, command);
    action->setCheckable(static_cast<bool>(command.checked));
    connect(action, &QAction::triggered, this, [this, id] { run(id); });
    m_commands[id] = std::move(command);
    m_actions[id] = action;
    m_order.append(id);
    return action;
}

const Command *CommandTable::find(int id) const
{
    const auto it = m_commands.find(id);
    return it == m_commands.end() ? nullptr : &it->second;
}

QAction *CommandTable::action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

bool CommandTable::run(int id)
{
    const Command *command = find(id);
    if (!command || !command->handler || !isEnabled(id)) {
        return false;
    }
    // The handler may change what is enabled; a copy keeps it alive while it runs.
    const auto handler = command->handler;
    handler();
    emit commandRun(id);
    if (QAction *a = action(id); a && command->checked) {
        a->setChecked(isChecked(id));
    }
    return true;
}

bool CommandTable::isEnabled(int id) const
{
    const Command *command = find(id);
    return command && (!command->enabled || command->enabled());
}

bool CommandTable::isChecked(int id) const
{
    const Command *command = find(id);
    return command && command->checked && command->checked();
}

void CommandTable::installShortcuts(QWidget *window)
{
    for (const int id : m_order) {
        for (const QKeySequence &sequence : m_commands[id].shortcuts) {
            auto *shortcut = new QShortcut(sequence, window);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, id] { run(id); });
        }
    }
}

void CommandTable::refreshStates()
{
    for (const auto &[id, command] : m_commands) {
        QAction *a = m_actions[id];
        a->setEnabled(isEnabled(id));
        if (command.checked) {
            a->setChecked(command.checked());
        }
        if (command.text) {
            const QString text = command.text();
            if (a->text() != text) {
                a->setText(text);
                refreshToolTip(a, command);
            }
        }
        if (command.icon) {
            const QIcon icon = command.icon();
            if (a->icon().cacheKey() != icon.cacheKey()) {
                a->setIcon(icon);
            }
        }
    }
}

} // namespace tallix
