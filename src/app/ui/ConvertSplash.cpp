/*
 * A small always-on-top window with a picture and two labels, shown while a document is converted.
 * The caller calls showNow before the long work starts, so the window is already painted when the
 * event loop stops turning; paintEvent adds a navy frame over the filled background.
 */
#include "ConvertSplash.h"

#include "ButtonIcons.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

ConvertSplash::ConvertSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmConvert"));
    // Showing the splash does not take the keyboard focus from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setGeometry(100, 150, 367, 219);
    setAutoFillBackground(true);
    auto *picture = new QLabel(this);
    picture->setPixmap(tagIcon(QStringLiteral("RTF")).pixmap(96, 96));
    picture->setFrameShape(QFrame::Box);
    picture->setGeometry(16, 60, 100, 100);
    auto *working = new QLabel(QStringLiteral("Pracuji ..."), this);
    QFont big(QStringLiteral("Arial"));
    big.setPointSize(24);
    working->setFont(big);
    working->setAlignment(Qt::AlignCenter);
    working->setGeometry(130, 60, 220, 50);
    auto *wait = new QLabel(QStringLiteral("Prosím vyčkejte."), this);
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(9.75);
    small.setBold(true);
    wait->setFont(small);
    wait->setStyleSheet(QStringLiteral("color: red;"));
    wait->setAlignment(Qt::AlignCenter);
    wait->setGeometry(130, 115, 220, 30);
    setCursor(Qt::WaitCursor);
}

void ConvertSplash::showNow()
{
    show();
    raise();
    // Lets the window map and paint while leaving clicks and keys queued, so no command can start
    // during the work; repaint then paints at once instead of waiting for the loop.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void ConvertSplash::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    // Inset by one pixel so the two-pixel pen, which is centred on the rectangle's edge, stays
    // wholly inside the widget.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}
