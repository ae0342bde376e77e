#pragma once

#include "DocWindow.h"
#include "PageView.h"

#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QTimer>

// Whether this process has a library of that name mapped (the web engine, the
// graphics drivers it loads).
inline bool libraryMapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    return maps.readAll().contains(library);
}

// Runs `command` and a real event loop until the document's page has loaded
// (the web engine's messages need the loop itself); returns the page's title,
// "<no browser>" when the command showed none, "<timeout>" after 30 seconds.
template<typename Command>
QString loadedTitle(DocWindow *doc, Command command)
{
    QEventLoop loop;
    bool loaded = false;
    const auto finished = [&](bool) {
        loaded = true;
        loop.quit();
    };
    if (doc->pageView())
        doc->pageView()->onLoadFinished = finished;
    command();
    if (!doc->pageView())
        return QStringLiteral("<no browser>");
    doc->pageView()->onLoadFinished = finished;
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (!loaded)
        loop.exec();
    doc->pageView()->onLoadFinished = nullptr;
    return loaded ? doc->pageView()->title() : QStringLiteral("<timeout>");
}
