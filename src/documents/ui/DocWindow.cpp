#include "DocWindow.h"

#include "DocLayout.h"
#include "DocumentRules.h"

#include <QMdiSubWindow>
#include <QPainter>

namespace {

constexpr int kRulerHeightTwips = 280;
constexpr double kTwipsPerPixel = 15.0;

// The ruler strip: a scale in centimetres. Its markers come with formatting.
class Ruler : public QWidget
{
public:
    explicit Ruler(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("picRuler")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, height() - 1, width(), height() - 1);
        const double pixelsPerCm = 567.0 / kTwipsPerPixel;
        p.setPen(palette().color(QPalette::WindowText));
        QFont f = font();
        f.setPixelSize(std::max(7, height() / 2));
        p.setFont(f);
        for (int i = 0; i * pixelsPerCm / 2 < width(); ++i) {
            const int x = int(i * pixelsPerCm / 2);
            const bool whole = i % 2 == 0;
            p.drawLine(x, height() - (whole ? height() / 3 : height() / 5), x, height() - 1);
            if (whole && i > 0)
                p.drawText(QRect(x - 10, 0, 20, height() / 2 + 2), Qt::AlignCenter, QString::number(i / 2));
        }
    }
};

} // namespace

DocWindow::DocWindow(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_text(new RichTextBox(this))
    , m_ruler(new Ruler(this))
{
    setObjectName(QStringLiteral("frmDoc"));
    m_text->setObjectName(QStringLiteral("rtbText"));
    m_text->setAccessibleName(QStringLiteral("Text dokumentu"));
    m_ruler->setAccessibleName(QStringLiteral("Pravítko"));
    setFocusProxy(m_text);
    setWindowTitle(caption);
    connect(m_text, &RichTextBox::change, this, [this] { setChanged(true); });
}

void DocWindow::setCaption(const QString &caption)
{
    m_caption = caption;
    setWindowTitle(caption);
    if (QMdiSubWindow *sub = subWindow())
        sub->setWindowTitle(caption);
    emit captionChanged(caption);
}

bool DocWindow::isUnsaved() const
{
    return DocumentRules::isUnsavedCaption(m_caption);
}

void DocWindow::setChanged(bool changed)
{
    const bool was = isChanged();
    m_text->setTag(changed ? QStringLiteral("*") : QString());
    if (was != changed)
        emit changedMarkChanged(changed);
}

void DocWindow::setTextMode(bool textMode)
{
    m_text->setViewKind(textMode ? RichTextBox::View::Rich : RichTextBox::View::Plain);
    m_rulerVisible = textMode;
    m_ruler->setVisible(textMode);
    docLayout();
}

DocWindow::~DocWindow() = default;

void DocWindow::setView(View view)
{
    m_view = view;
    m_text->setVisible(view != View::Preview);
    if (QWidget *page = browser())
        page->setVisible(view != View::Editing);
    docLayout();
}

void DocWindow::setPageView(std::unique_ptr<PageView> page)
{
    m_page = std::move(page);
    if (QWidget *w = browser()) {
        w->setParent(this);
        w->setVisible(m_view != View::Editing);
    }
    docLayout();
}

void DocWindow::docLayout()
{
    const int rulerHeight = int(kRulerHeightTwips / kTwipsPerPixel);
    const DocLayoutGeometry g = ::docLayout(width(), height(), m_view == View::Split, m_rulerVisible, rulerHeight);
    m_text->setGeometry(g.text);
    if (m_rulerVisible)
        m_ruler->setGeometry(g.ruler);
    if (QWidget *page = browser())
        page->setGeometry(g.browser);
}

QMdiSubWindow *DocWindow::subWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void DocWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    docLayout();
}
