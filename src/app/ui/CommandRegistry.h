#pragma once

#include "ActionTable.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

class QAction;

// Ties every menu item and tool bar button to its command. A command without a
// handler has no implementation yet: its items stay disabled whatever the enable
// rules say, so nothing on screen pretends to work.
class CommandRegistry : public QObject
{
    Q_OBJECT
public:
    explicit CommandRegistry(QObject *parent = nullptr);

    void setHandler(Command command, std::function<void()> handler);
    bool hasHandler(Command command) const;
    void run(Command command);

    // Links an action to its command; triggering it runs the handler.
    void bind(QAction *action, Command command);

    // The enable rule of one item (mode, activation...). The item is enabled
    // when its rule allows it and its command is implemented.
    static void setRuleEnabled(QAction *action, bool enabled);
    static bool ruleEnabled(const QAction *action);

    QList<QAction *> actions(Command command) const { return m_actions.value(command); }

private:
    void refresh(QAction *action) const;

    QHash<Command, std::function<void()>> m_handlers;
    QHash<Command, QList<QAction *>> m_actions;
};
