#pragma once

#include "AppContext.h"
#include "Seams.h"

#include <QDateTime>

// The benchmarks' seams: nothing ever stops to ask, opens or waits.
namespace bench {

// Ok to notices, No to questions, cancel to everything else.
class SilentPrompts : public Prompts
{
public:
    Answer message(const QString &, const QString &, Buttons buttons, Icon) override
    {
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return std::nullopt; }
    QString openFileName(const QString &, const QList<FileFilter> &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QList<FileFilter> &, const QString &) override { return {}; }
    std::optional<QColor> color(const QColor &) override { return std::nullopt; }
    std::optional<QFont> font(const QFont &) override { return std::nullopt; }
    using Prompts::fontWithColor;
    std::optional<FontChoice> fontWithColor() override { return std::nullopt; }
};

class NoShell : public Shell
{
public:
    bool open(const QUrl &) override { return false; }
};

class NowClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// The application's context over the seams above, its settings and files in `folder`.
struct SilentContext
{
    explicit SilentContext(const QString &folder)
        : context(AppPaths(folder), prompts, shell, clock)
    {
    }
    SilentPrompts prompts;
    NoShell shell;
    NowClock clock;
    AppContext context;
};

} // namespace bench
