#include "StatusBar.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// A small disk picture: red when there is something to save, grey when not.
QPixmap changePicture(bool changed)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body = changed ? QColor(200, 30, 30) : QColor(140, 140, 140);
    p.setBrush(body);
    p.setPen(body.darker(140));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(4, 2, 8, 5));
    p.setBrush(body.darker(160));
    p.drawRect(QRectF(5, 10, 6, 4));
    return pixmap;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &tooltip)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setToolTip(tooltip);
    label->setAccessibleName(tooltip.isEmpty() ? QLatin1String(name) : tooltip);
    return label;
}

} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
    , m_imgChange(makeLabel(this, "imgChange", QStringLiteral("Uložit změny")))
    , m_imgNoChange(makeLabel(this, "imgNoChange", QStringLiteral("Žádné změny")))
    , m_lblFileSize(makeLabel(this, "lblFileSize", QStringLiteral("Velikost souboru")))
    , m_lblDate(makeLabel(this, "lblDate", QStringLiteral("Datum")))
{
    setObjectName(QStringLiteral("picStatusBar"));
    setSizeGripEnabled(true);
    m_imgChange->setPixmap(changePicture(true));
    m_imgNoChange->setPixmap(changePicture(false));
    m_imgChange->setCursor(Qt::PointingHandCursor);
    m_imgChange->installEventFilter(this);
    m_lblFileSize->setText(QStringLiteral("0 kB "));
    addPermanentWidget(m_imgChange);
    addPermanentWidget(m_imgNoChange);
    addPermanentWidget(m_lblFileSize);
    addPermanentWidget(m_lblDate);
    showChanged(false);
}

void StatusBar::showChanged(bool changed)
{
    m_imgChange->setVisible(changed);
    m_imgNoChange->setVisible(!changed);
}

bool StatusBar::showsChanged() const
{
    return !m_imgChange->isHidden();
}

void StatusBar::setFileSizeText(const QString &text)
{
    m_lblFileSize->setText(text);
}

QString StatusBar::fileSizeText() const
{
    return m_lblFileSize->text();
}

void StatusBar::setDateText(const QString &text)
{
    m_lblDate->setText(text);
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_imgChange && event->type() == QEvent::MouseButtonRelease)
        emit saveRequested();
    return QStatusBar::eventFilter(watched, event);
}
