// The command registry on its own: rules and check marks shown on every action
// of a command, entries of their own (catalogue entries, keys), refresh after a run.
#include "CommandRegistry.h"
#include "FormatState.h"
#include "ShellState.h"

#include <QAction>
#include <QKeySequence>
#include <QTest>

class TestCommandRegistry : public QObject
{
    Q_OBJECT

    ShellState shell;
    FormatState format;
    bool document = false;

    CommandState state() const
    {
        CommandState s;
        s.shell = &shell;
        s.format = &format;
        s.document = document;
        return s;
    }

private slots:
    void init()
    {
        shell = ShellState();
        format = FormatState();
        document = false;
    }

    // A command's rule and mark reach every item bound to it, and a run shows
    // the state its handler left.
    void ruleAndMarkOnEveryItem()
    {
        CommandRegistry registry;
        registry.setStateSource([this] { return state(); });
        int runs = 0;
        registry.add(Command::WebMode, Enable::Document, [&] { ++runs; shell.webdoc = !shell.webdoc; })
            .checks(Checked::WebMode)
            .menu({MenuId::Tools, "mTweb", "Webový režim", "", true})
            .button({BarId::Main, "webdoc", "Webový režim"});
        QAction item, button;
        item.setCheckable(true);
        button.setCheckable(true);
        registry.bind(&item, Command::WebMode);
        registry.bind(&button, Command::WebMode);
        QCOMPARE(registry.menuPlace(Command::WebMode, MenuId::Tools)->name, "mTweb");
        QVERIFY(!registry.menuPlace(Command::WebMode, MenuId::File));
        QCOMPARE(registry.buttonPlace(Command::WebMode)->key, "webdoc");

        registry.refresh();
        QVERIFY(!item.isEnabled() && !button.isEnabled());
        document = true;
        registry.refresh();
        QVERIFY(item.isEnabled() && button.isEnabled() && !button.isChecked());
        button.trigger();
        QCOMPARE(runs, 1);
        QVERIFY(item.isChecked() && button.isChecked()); // refreshed after the run
        QCOMPARE(registry.actions(Command::WebMode).size(), 2);
        QVERIFY(registry.ruleAllows(&item));
    }

    // Registered twice is counted (the table test reports it); never
    // registered, an item stays disabled and does nothing.
    void registrationsAreCounted()
    {
        CommandRegistry registry;
        registry.setStateSource([this] { return state(); });
        int first = 0, second = 0;
        registry.add(Command::Save, Enable::Always, [&] { ++first; });
        registry.add(Command::Save, Enable::Always, [&] { ++second; });
        QCOMPARE(registry.registrations(Command::Save), 2);
        QCOMPARE(registry.registrations(Command::Open), 0);
        registry.run(Command::Save);
        QCOMPARE(first, 1);
        QCOMPARE(second, 0);

        QAction orphan;
        registry.bind(&orphan, Command::Open);
        registry.refresh();
        QVERIFY(!orphan.isEnabled());
        registry.run(Command::Open); // nothing to run, nothing breaks
    }

    // Entries of their own follow the same rules and the same refresh: one with
    // no handler stays disabled, a key entry runs only when its rule allows it.
    void entriesFollowTheSameRefresh()
    {
        CommandRegistry registry;
        registry.setStateSource([this] { return state(); });
        int written = 0;
        QAction button, waiting;
        registry.addEntry(Enable::Document, [&] { ++written; }, &button);
        registry.addEntry(Enable::Document, nullptr, &waiting);
        const int key = registry.addEntry(Enable::Document, [&] { ++written; });

        registry.refresh();
        QVERIFY(!button.isEnabled() && !waiting.isEnabled());
        QVERIFY(!registry.runEntry(key));
        QCOMPARE(written, 0);

        document = true;
        registry.refresh();
        QVERIFY(button.isEnabled());
        QVERIFY(!waiting.isEnabled());
        QVERIFY(registry.runEntry(key));
        button.trigger();
        QCOMPARE(written, 2);
        QVERIFY(!registry.runEntry(key + 1));
    }

    // A key the text claims still runs the shown item that owns it.
    void shortcutRunsTheEnabledItem()
    {
        CommandRegistry registry;
        registry.setStateSource([this] { return state(); });
        int undone = 0;
        registry.add(Command::Undo, Enable::Document, [&] { ++undone; });
        QAction item;
        item.setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
        registry.bind(&item, Command::Undo);
        registry.refresh();
        QVERIFY(registry.runShortcut(QKeySequence(QStringLiteral("Ctrl+Z")))); // owned, though disabled
        QCOMPARE(undone, 0);
        document = true;
        registry.refresh();
        QVERIFY(registry.runShortcut(QKeySequence(QStringLiteral("Ctrl+Z"))));
        QCOMPARE(undone, 1);
        QVERIFY(!registry.runShortcut(QKeySequence(QStringLiteral("Ctrl+K"))));
    }
};

QTEST_MAIN(TestCommandRegistry)
#include "tst_commandregistry.moc"
