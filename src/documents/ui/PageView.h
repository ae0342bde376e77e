#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// The browser that shows a document as a web page. The real one lives in a
// module of its own that is loaded on the first preview, so the large web
// engine costs nothing until somebody asks for a page. A plain interface (no
// QObject) keeps the module boundary simple.
class PageView
{
public:
    virtual ~PageView() = default;

    // The view's widget; its parent widget owns it.
    virtual QWidget *widget() = 0;
    virtual void navigate(const QString &path) = 0;
    // Shows a page held in memory as though it were the file at `path`: its
    // relative links, pictures and style sheets come from that file's folder,
    // and nothing is written anywhere. The scroll position stays where it
    // was. Returns at once; a page given while the last one is still on its
    // way replaces it, so only the newest is shown.
    virtual void showText(const QString &html, const QString &path) = 0;
    virtual void reload() = 0;
    virtual void back() = 0;
    virtual QString title() const = 0;
    virtual QUrl url() const = 0;

    // Called when a page has finished loading, with whether it loaded.
    std::function<void(bool ok)> onLoadFinished;
};

// The module's one entry point.
extern "C" {
using CreatePageView = PageView *(*)(QWidget *parent);
}
