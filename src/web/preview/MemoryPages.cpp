#include "MemoryPages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

const QByteArray MemoryPages::kScheme = QByteArrayLiteral("vorna-page");

namespace {

const QString kView = QStringLiteral("view");

} // namespace

void MemoryPages::registerScheme()
{
    if (QWebEngineUrlScheme::schemeByName(kScheme).name() == kScheme)
        return;
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // The page stands for a local file and may use what a local file may
    // (pictures given by a file: address too).
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

MemoryPages &MemoryPages::instance()
{
    static MemoryPages *pages = [] {
        auto *made = new MemoryPages;
        made->setParent(QCoreApplication::instance());
        QWebEngineProfile::defaultProfile()->installUrlSchemeHandler(kScheme, made);
        return made;
    }();
    return *pages;
}

QUrl MemoryPages::hold(int view, const QString &path, const QString &html)
{
    // A byte-order mark: the browser reads the letters right whatever the
    // page declares, as with the written preview page.
    m_pages.insert(view, {path, QByteArrayLiteral("\xEF\xBB\xBF") + html.toUtf8()});
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    url.setPath(path);
    url.setQuery(kView + QLatin1Char('=') + QString::number(view));
    return url;
}

void MemoryPages::drop(int view)
{
    m_pages.remove(view);
}

void MemoryPages::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    const QString path = url.path();
    bool isView = false;
    const int view = QUrlQuery(url).queryItemValue(kView).toInt(&isView);
    if (const auto held = m_pages.constFind(view); isView && held != m_pages.cend() && held->path == path) {
        auto *buffer = new QBuffer(job);
        buffer->setData(held->bytes);
        job->reply(QByteArrayLiteral("text/html"), buffer);
        return;
    }
    // Anything else the page refers to comes from the disk, as it would for
    // the file itself.
    auto *file = new QFile(path, job);
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply(QMimeDatabase().mimeTypeForFile(path).name().toUtf8(), file);
}
