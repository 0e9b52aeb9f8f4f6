// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/commands.h"

#include "resources/commandicons.h"
#include "resources/strings.h"

#include <QHelpEvent>
#include <QShortcut>
#include <QToolTip>

namespace tallix {

namespace {

// The label without its mnemonic, and the shortcut in brackets.
QString labelTip(const QAction *action, const Command &command)
{
    // Mnemonic marks are stripped in three steps: a doubled "&&" is first parked as a placeholder,
    // every single "&" is removed, then the placeholder becomes one literal "&". For example,
    // "&Copy && Paste" becomes "Copy & Paste".
    QString tip = action->text();
    tip.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    tip.remove(u'&');
    tip.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    if (!command.shortcuts.isEmpty()) {
        // Only the first shortcut is shown, written the way the platform writes keys.
        tip += QStringLiteral(" (") + command.shortcuts.front().toString(QKeySequence::NativeText) + u')';
    }
    return tip;
}

// Shows the reason a disabled item of a menu gives; an enabled item shows nothing.
class DisabledReasonTips : public QObject
{
public:
    using QObject::QObject;

protected:
    // Only showDisabledReasons installs this filter, and only on menus, so the casts below hold.
    // Every tooltip event is consumed, so the menu never shows a tooltip of its own; all other
    // events pass on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        auto *menu = static_cast<QMenu *>(watched);
        const auto *help = static_cast<QHelpEvent *>(event);
        QAction *action = menu->actionAt(help->pos());
        const QString reason = action ? action->property(WhyDisabledProperty).toString() : QString();
        // An enabled item, or a spot with no item under the cursor, hides a tip still showing from
        // the item hovered before.
        if (reason.isEmpty()) {
            QToolTip::hideText();
        } else {
            // With the item's rectangle given, the tip disappears once the cursor leaves that
            // item.
            QToolTip::showText(help->globalPos(), reason, menu, menu->actionGeometry(action));
        }
        return true;
    }

public:
    // refreshToolTip writes the reason on the action under this name, and the filter reads it
    // back.
    static constexpr char WhyDisabledProperty[] = "whyDisabled";
};

} // namespace

CommandTable::CommandTable(QObject *parent) : QObject(parent) {}

QAction *CommandTable::add(Command command)
{
    const int id = command.id;
    // With a parent, the action belongs to the table's parent rather than the table itself.
    auto *action = new QAction(resourceString(command.labelId), parent() ? parent() : this);
    // The action's data holds the command number.
    action->setData(id);
    if (!command.shortcuts.isEmpty()) {
        // Menus show the shortcut beside the label; the key itself belongs to the window's shortcuts,
        // so the action never listens for it (its buttons never take the focus).
        action->setShortcut(command.shortcuts.front());
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    // An icon function wins over the fixed icon looked up by number.
    action->setIcon(command.icon ? command.icon() : commandIcon(id));
    if (!command.keyTip.isNull()) {
        action->setProperty("keyTip", QString(command.keyTip));
    }
    // A settings-dependent label replaces the resource label from the start.
    if (command.text) {
        action->setText(command.text());
    }
    // Only commands with a checked function can show a check mark; run and refreshStates set the
    // actual state.
    action->setCheckable(static_cast<bool>(command.checked));
    // A click goes through run, so the enabled state is tested again at that moment.
    connect(action, &QAction::triggered, this, [this, id] { run(id); });
    m_commands[id] = std::move(command);
    m_actions[id] = action;
    m_order.append(id);
    // This must come after both maps are filled, because refreshToolTip looks up the action and
    // the command and dereferences them unchecked.
    refreshToolTip(id);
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
    // A command without a handler counts as not run, even when it is enabled.
    if (!command || !command->handler || !isEnabled(id)) {
        return false;
    }
    // The handler may change what is enabled; a copy keeps it alive while it runs.
    const auto handler = command->handler;
    handler();
    emit commandRun(id);
    // A command may change what others show as checked (one arrangement or look replaces another):
    // every check mark follows at once, not only this command's.
    for (const auto &[other, entry] : m_commands) {
        if (entry.checked) {
            // Each entry in m_commands has an action, because add fills both maps together.
            m_actions[other]->setChecked(entry.checked());
        }
    }
    return true;
}

bool CommandTable::isEnabled(int id) const
{
    const Command *command = find(id);
    // Unknown numbers are disabled; a command without an enabled function is always enabled.
    return command && (!command->enabled || command->enabled());
}

bool CommandTable::isChecked(int id) const
{
    const Command *command = find(id);
    return command && command->checked && command->checked();
}

QString CommandTable::toolTip(int id) const
{
    const Command *command = find(id);
    const QAction *a = action(id);
    if (!command || !a) {
        return {};
    }
    if (command->whyDisabled && !isEnabled(id)) {
        // A whyDisabled that returns empty falls back to the label tip.
        if (QString reason = command->whyDisabled(); !reason.isEmpty()) {
            return reason;
        }
    }
    return labelTip(a, *command);
}

void CommandTable::refreshToolTip(int id)
{
    QAction *a = action(id);
    const Command *command = find(id);
    const QString tip = toolTip(id);
    if (a->toolTip() != tip) {
        a->setToolTip(tip);
    }
    const bool explains = command->whyDisabled && !isEnabled(id);
    // The menu property carries the tip only while it explains a disabled command; otherwise it is
    // emptied, so the menu filter hides the tip.
    a->setProperty(DisabledReasonTips::WhyDisabledProperty, explains ? tip : QString());
}

void CommandTable::showDisabledReasons(QMenu *menu)
{
    // The filter is a child of the menu, so it is deleted along with it.
    menu->installEventFilter(new DisabledReasonTips(menu));
}

void CommandTable::installShortcuts(QWidget *window)
{
    // Only commands added before this call get shortcuts. Each key sequence gets its own shortcut,
    // and run checks the enabled state when the key is pressed.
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
                // The label is part of the tooltip, so a new label needs a new tip.
                a->setText(text);
                refreshToolTip(id);
            }
        }
        if (command.whyDisabled) {
            // A reason can change while the label stays the same, so these tips are rebuilt on
            // every refresh.
            refreshToolTip(id);
        }
        if (command.icon) {
            const QIcon icon = command.icon();
            // An icon function that builds a new QIcon on each call gives a new cache key, so its
            // icon is set again on every refresh.
            if (a->icon().cacheKey() != icon.cacheKey()) {
                a->setIcon(icon);
            }
        }
    }
}

} // namespace tallix
