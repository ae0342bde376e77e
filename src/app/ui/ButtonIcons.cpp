#include "ButtonIcons.h"

#include <QIconEngine>
#include <QPainter>

namespace {

// Draws a short label for the key at whatever size the bar asks for.
class LabelIconEngine : public QIconEngine
{
public:
    explicit LabelIconEngine(QString label) : m_label(std::move(label)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor ink = mode == QIcon::Disabled ? QColor(150, 150, 150) : QColor(30, 60, 120);
        const QRectF frame = QRectF(rect).adjusted(1, 1, -1, -1);
        painter->setPen(QPen(ink, 1));
        painter->setBrush(state == QIcon::On ? QColor(200, 215, 240) : QColor(245, 245, 245));
        painter->drawRoundedRect(frame, 2, 2);
        QFont font = painter->font();
        font.setBold(true);
        font.setPixelSize(std::max(6, int(rect.height() * (m_label.size() > 2 ? 0.42 : 0.55))));
        painter->setFont(font);
        painter->drawText(frame, Qt::AlignCenter, m_label);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QIconEngine *clone() const override { return new LabelIconEngine(m_label); }

private:
    QString m_label;
};

} // namespace

QIcon tagIcon(const QString &tag)
{
    return QIcon(new LabelIconEngine(tag.left(3)));
}

QIcon buttonIcon(const QString &themeName, const QString &button)
{
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    QString label = button.section(QLatin1Char('/'), 1).left(3);
    if (!label.isEmpty())
        label[0] = label[0].toUpper();
    return QIcon(new LabelIconEngine(label));
}
