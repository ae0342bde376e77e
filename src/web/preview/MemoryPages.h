#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

// Pages that live only in memory, shown by the preview while the user types.
// Each has an address of its own scheme that mirrors the file it stands for
// ("vorna-page:/home/jan/web/index.htm?view=3"), so the page's relative
// addresses resolve to that file's folder; those are served from disk. Nothing
// is ever written: the user's file keeps its bytes and no copy is left behind.
class MemoryPages : public QWebEngineUrlSchemeHandler
{
public:
    static const QByteArray kScheme;

    // Makes the scheme known to the web engine; before its first page.
    static void registerScheme();
    // The one handler, installed on the default profile at first use.
    static MemoryPages &instance();

    // Holds `html` for view `view` as the file at `path`; returns its address.
    QUrl hold(int view, const QString &path, const QString &html);
    void drop(int view);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    MemoryPages() = default;

    struct Page
    {
        QString path;
        QByteArray bytes;
    };
    QHash<int, Page> m_pages;
};
