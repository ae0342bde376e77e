#include "CommandRegistry.h"

#include <QAction>

namespace {
// Kept on the action itself so the rule survives the handler arriving later.
constexpr char kRuleProperty[] = "ruleEnabled";
constexpr char kCommandProperty[] = "command";
constexpr char kImplementedProperty[] = "implemented";
} // namespace

CommandRegistry::CommandRegistry(QObject *parent)
    : QObject(parent)
{
}

void CommandRegistry::setHandler(Command command, std::function<void()> handler)
{
    m_handlers.insert(command, std::move(handler));
    for (QAction *a : m_actions.value(command))
        refresh(a);
}

bool CommandRegistry::hasHandler(Command command) const
{
    return m_handlers.contains(command);
}

void CommandRegistry::run(Command command)
{
    if (const auto it = m_handlers.constFind(command); it != m_handlers.constEnd())
        (*it)();
}

void CommandRegistry::bind(QAction *action, Command command)
{
    action->setProperty(kCommandProperty, int(command));
    if (!action->property(kRuleProperty).isValid())
        action->setProperty(kRuleProperty, true);
    m_actions[command].append(action);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    refresh(action);
}

void CommandRegistry::setRuleEnabled(QAction *action, bool enabled)
{
    if (!action)
        return;
    action->setProperty(kRuleProperty, enabled);
    const QVariant command = action->property(kCommandProperty);
    // Without a bound command there is nothing to implement: the rule decides.
    const bool implemented = action->property(kImplementedProperty).toBool() || !command.isValid();
    action->setEnabled(enabled && implemented);
}

bool CommandRegistry::ruleEnabled(const QAction *action)
{
    return action && action->property(kRuleProperty).toBool();
}

void CommandRegistry::refresh(QAction *action) const
{
    const Command command = Command(action->property(kCommandProperty).toInt());
    action->setProperty(kImplementedProperty, hasHandler(command));
    setRuleEnabled(action, ruleEnabled(action));
}
