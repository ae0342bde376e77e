// The preview browser module: a web engine view behind the PageView interface.
#include "PageView.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QWebEngineView>

// Exported by the GUI library; the application normally creates this context
// at start-up when asked to share contexts.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

// The web engine wants one OpenGL context shared with its views. Creating it at
// start-up would load the whole GL stack for a preview that may never come, so
// it is made here, by the first preview.
void ensureSharedContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto *context = new QOpenGLContext(qApp);
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}

class WebEnginePageView : public PageView
{
public:
    explicit WebEnginePageView(QWidget *parent)
        : m_view(new QWebEngineView(parent))
    {
        m_view->setObjectName(QStringLiteral("webBrowser"));
        m_view->setAccessibleName(QStringLiteral("Web náhled"));
        QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [this](bool ok) {
            if (onLoadFinished)
                onLoadFinished(ok);
        });
    }

    QWidget *widget() override { return m_view; }
    void navigate(const QString &path) override { m_view->load(QUrl::fromLocalFile(path)); }
    void reload() override { m_view->reload(); }
    void back() override { m_view->back(); }
    QString title() const override { return m_view->title(); }
    QUrl url() const override { return m_view->url(); }

private:
    QWebEngineView *m_view; // owned by its parent widget
};

} // namespace

extern "C" Q_DECL_EXPORT PageView *vorna_create_page_view(QWidget *parent)
{
    ensureSharedContext();
    return new WebEnginePageView(parent);
}
