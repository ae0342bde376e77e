// The preview browser module: a web engine view behind the PageView interface.
#include "PageView.h"

#include <QWebEngineView>

namespace {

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
    return new WebEnginePageView(parent);
}
