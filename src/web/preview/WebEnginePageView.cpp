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
#include "MemoryPages.h"
#include "PageView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QOpenGLContext>
#include <QPointer>
#include <QQuickWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWindow>

#include <memory>

#include <signal.h>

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

// The browser itself. A page may ask for windows of its own (window.open,
// target="_blank"): the preview shows one page and opens none.
class Browser : public QWebEngineView
{
public:
    using QWebEngineView::QWebEngineView;

protected:
    QWebEngineView *createWindow(QWebEnginePage::WebWindowType) override { return nullptr; }
};

// How long the page may take to tell where it is scrolled to before a new
// text goes in anyway; a page whose script never ends never answers.
constexpr int kScrollAnswerMs = 1000;
// How long a text may take to load before the page is asked whether it still
// answers, with a newer text waiting.
constexpr int kLoadMs = 3000;
// How long a page that is loading may leave that question unanswered, on top
// of kScrollAnswerMs, per million characters of its text: reading a big page
// keeps the page as busy as a script that never ends, and only the latter is
// ended.
constexpr qint64 kBusyMsPerMillion = 5000;

class WebEnginePageView : public PageView
{
public:
    explicit WebEnginePageView(QWidget *parent)
        : m_page(new QWidget)
        , m_view(new Browser(m_page))
        , m_id(++s_views)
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
            textLoaded();
            if (onLoadFinished)
                onLoadFinished(ok);
        });
        m_scrollWait.setSingleShot(true);
        m_scrollWait.setInterval(kScrollAnswerMs);
        QObject::connect(&m_scrollWait, &QTimer::timeout, m_view, [this] { loadText(); });
        m_loadWait.setSingleShot(true);
        m_loadWait.setInterval(kLoadMs);
        QObject::connect(&m_loadWait, &QTimer::timeout, m_view, [this] {
            if (m_hasNext)
                probe();
        });
        m_probeWait.setSingleShot(true);
        QObject::connect(&m_probeWait, &QTimer::timeout, m_view, [this] {
            if (m_state == State::Ending) {
                loadAnyway(); // the end of the process was not reported
                return;
            }
            if (m_state != State::Probing)
                return;
            // The page's process is held by a script that does not end; it
            // shows nothing more and takes no next page, so it goes.
            const qint64 pid = m_view->page()->renderProcessPid();
            if (pid > 0 && ::kill(pid_t(pid), SIGKILL) == 0) {
                m_state = State::Ending; // the next text goes in once the process has gone
                m_probeWait.start(kScrollAnswerMs);
            } else {
                loadAnyway();
            }
        });
        QObject::connect(m_view->page(), &QWebEnginePage::renderProcessTerminated, m_view, [this] {
            if (m_state == State::Ending) {
                m_probeWait.stop();
                loadAnyway();
            }
        });
    }

    ~WebEnginePageView() override
    {
        // Answers still on their way find nobody.
        m_alive.reset();
        if (m_held)
            MemoryPages::instance().drop(m_id);
        // The page first: the frame deletes the host window, and with it any
        // window still inside.
        delete m_page;
        delete m_frame;
    }

    QWidget *widget() override { return m_frame; }
    void navigate(const QString &path) override
    {
        // The written page is the newest text: nothing waits any more.
        m_scrollWait.stop();
        m_loadWait.stop();
        m_probeWait.stop();
        m_state = State::Idle;
        m_hasNext = false;
        m_next.clear();
        m_textUrl.clear();
        m_view->load(QUrl::fromLocalFile(path));
    }

    void showText(const QString &html, const QString &path) override
    {
        m_next = html;
        m_nextPath = path;
        m_hasNext = true;
        if (m_state == State::Idle)
            measureScroll();
        else if (m_state == State::Loading && !m_loadWait.isActive())
            probe();
    }
    void reload() override { m_view->reload(); }
    void back() override { m_view->back(); }
    QString title() const override { return m_view->title(); }
    QUrl url() const override { return m_view->url(); }

private:
    enum class State { Idle, Measuring, Loading, Probing, Ending };

    // Asks the shown page where it is scrolled to; the answer (or the end of
    // the wait for it) sends the waiting text in.
    void measureScroll()
    {
        m_state = State::Measuring;
        m_scrollWait.start();
        const QUrl shown = m_view->url();
        if (shown != m_textUrl && !(shown.isLocalFile() && shown.toLocalFile() == m_nextPath)) {
            // Another page is shown: the text starts at its top.
            m_scroll = {};
            loadText();
            return;
        }
        std::weak_ptr<int> alive = m_alive;
        m_view->page()->runJavaScript(QStringLiteral("[window.scrollX, window.scrollY]"), [this, alive](const QVariant &at) {
            if (alive.expired() || m_state != State::Measuring)
                return;
            const QVariantList xy = at.toList();
            if (xy.size() == 2)
                m_scroll = {xy.at(0).toDouble(), xy.at(1).toDouble()};
            loadText();
        });
    }

    // The last text has not loaded in good time while a newer one waits: a
    // page that still answers is only slow and the newer text replaces it; one
    // that does not is stuck in its script.
    void probe()
    {
        m_state = State::Probing;
        m_probeWait.start(int(kScrollAnswerMs + kBusyMsPerMillion * m_loadingSize / 1000000));
        std::weak_ptr<int> alive = m_alive;
        m_view->page()->runJavaScript(QStringLiteral("0"), [this, alive](const QVariant &) {
            if (alive.expired() || m_state != State::Probing)
                return;
            m_probeWait.stop();
            loadAnyway();
        });
    }

    // The newest text goes in without asking the page anything.
    void loadAnyway()
    {
        m_state = State::Measuring;
        loadText();
    }

    void loadText()
    {
        if (m_state != State::Measuring)
            return;
        m_scrollWait.stop();
        m_state = State::Loading;
        m_loadWait.start();
        m_hasNext = false;
        m_held = true;
        m_loadingSize = m_next.size();
        m_textUrl = MemoryPages::instance().hold(m_id, m_nextPath, m_next);
        m_next.clear();
        // The same address again: the engine takes it as a reload of the
        // shown entry rather than a new step back.
        m_view->load(m_textUrl);
    }

    void textLoaded()
    {
        if (m_state != State::Loading)
            return;
        m_loadWait.stop();
        m_state = State::Idle;
        if (!m_scroll.isNull())
            m_view->page()->runJavaScript(
                QStringLiteral("window.scrollTo(%1, %2)").arg(m_scroll.x()).arg(m_scroll.y()));
        if (m_hasNext)
            measureScroll();
    }

    static inline int s_views = 0;

    QWidget *m_page;         // a window of its own, owned here
    QWebEngineView *m_view;  // owned by m_page
    const int m_id;          // names this view's page in memory
    QPointer<QWidget> m_frame; // owned by the document window
    bool m_focused = false;

    State m_state = State::Idle;
    QString m_next;      // the text waiting to be shown
    QString m_nextPath;
    bool m_hasNext = false;
    QUrl m_textUrl;      // the address of the text shown last
    QPointF m_scroll;
    QTimer m_scrollWait;
    QTimer m_loadWait;
    QTimer m_probeWait;
    bool m_held = false; // the memory pages hold a text of this view
    qsizetype m_loadingSize = 0; // characters of the text loading last
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // answers that come after the view are dropped
};

} // namespace

extern "C" Q_DECL_EXPORT PageView *vorna_create_page_view(QWidget *parent)
{
    ensureSharedContext();
    MemoryPages::registerScheme();
    return new WebEnginePageView(parent);
}
