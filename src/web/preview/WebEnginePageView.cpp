// The preview browser module: a web engine view behind the PageView interface.
//
// The view does not sit among the main window's widgets. It draws through
// OpenGL, and Qt composes a window that holds such a widget through OpenGL,
// deciding how when the native window is created: the first view would make
// Qt destroy and re-create the main window's native window (the keyboard focus
// is lost without a window manager, the window flickers with one), and
// composing the main window through OpenGL from the start would load the whole
// GL stack at start-up for a preview that may never come. So the view lives in
// a window of its own, made for OpenGL from its creation, embedded in the
// document window as a native child window.
#include "PageView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QOpenGLContext>
#include <QPointer>
#include <QQuickWidget>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWindow>

// Exported by the GUI library; the application normally creates this context
// at start-up when asked to share contexts.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

// The web engine wants one OpenGL context shared with its views. Creating it at
// start-up would load the whole GL stack, so it is made here, by the first
// preview.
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

// The plain window between the document window and the page's own window. A
// widget window placed straight inside another widget window hands its input
// and activation to the top level, so the page would never get the keys; under
// a plain window it keeps them. It only carries the page's window, sized to it,
// and passes on the activation it gets when the document window gives the
// preview the focus.
class PageHost : public QWindow
{
public:
    PageHost(QWidget *page, QWidget *view)
        : m_page(page)
        , m_view(view)
    {
        connect(this, &QWindow::widthChanged, this, &PageHost::fit);
        connect(this, &QWindow::heightChanged, this, &PageHost::fit);
        connect(this, &QWindow::visibleChanged, this, [this](bool shown) { m_page->setVisible(shown); });
    }

protected:
    void focusInEvent(QFocusEvent *) override
    {
        if (!m_page->focusWidget())
            m_view->setFocus(Qt::OtherFocusReason);
        if (QWindow *own = m_page->windowHandle())
            own->requestActivate();
    }

private:
    void fit() { m_page->setGeometry(0, 0, width(), height()); }

    QWidget *m_page;
    QWidget *m_view;
};

class WebEnginePageView : public PageView
{
public:
    explicit WebEnginePageView(QWidget *parent)
        : m_page(new QWidget)
        , m_view(new QWebEngineView(m_page))
    {
        m_page->setObjectName(QStringLiteral("webPage"));
        m_page->setAttribute(Qt::WA_QuitOnClose, false);
        auto *layout = new QVBoxLayout(m_page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);
        m_view->setAccessibleName(QStringLiteral("Web náhled"));
        // Qt chooses OpenGL composition for a window that holds an OpenGL
        // widget when it creates the native window; the view's own arrives only
        // with the first page, so a hidden one stands in for it from the start.
        (new QQuickWidget(m_page))->hide();
        m_page->winId();

        auto *host = new PageHost(m_page, m_view);
        m_page->windowHandle()->setParent(host);
        m_frame = QWidget::createWindowContainer(host, parent);
        m_frame->setObjectName(QStringLiteral("webBrowser"));
        m_frame->setAccessibleName(QStringLiteral("Web náhled"));
        m_frame->setFocusPolicy(Qt::StrongFocus);

        // The application counts the page's window as part of the main
        // window, so the widgets in it hear of the focus from here.
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, m_view, [this](QWindow *now) {
            const bool focused = now && now == m_page->windowHandle();
            if (focused == m_focused)
                return;
            m_focused = focused;
            QWidget *target = m_page->focusWidget() ? m_page->focusWidget() : m_view->focusProxy();
            if (!target)
                return;
            QFocusEvent event(focused ? QEvent::FocusIn : QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(target, &event);
        });
        QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [this](bool ok) {
            if (onLoadFinished)
                onLoadFinished(ok);
        });
    }

    ~WebEnginePageView() override
    {
        // The page first: the frame deletes the host window, and with it any
        // window still inside.
        delete m_page;
        delete m_frame;
    }

    QWidget *widget() override { return m_frame; }
    void navigate(const QString &path) override { m_view->load(QUrl::fromLocalFile(path)); }
    void reload() override { m_view->reload(); }
    void back() override { m_view->back(); }
    QString title() const override { return m_view->title(); }
    QUrl url() const override { return m_view->url(); }

private:
    QWidget *m_page;         // a window of its own, owned here
    QWebEngineView *m_view;  // owned by m_page
    QPointer<QWidget> m_frame; // owned by the document window
    bool m_focused = false;
};

} // namespace

extern "C" Q_DECL_EXPORT PageView *vorna_create_page_view(QWidget *parent)
{
    ensureSharedContext();
    return new WebEnginePageView(parent);
}
