#include "PlainToolTips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMenu>
#include <QTabBar>
#include <QTextDocument>
#include <QToolTip>

namespace {

// Widgets that show tips of their parts (tabs, items, menu entries) rather
// than their own keep Qt's handling.
bool showsPartTips(const QWidget *widget)
{
    if (qobject_cast<const QTabBar *>(widget) || qobject_cast<const QMenu *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget))
        return true;
    const auto *view = qobject_cast<const QAbstractItemView *>(widget->parentWidget());
    return view && view->viewport() == widget;
}

} // namespace

bool PlainToolTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    const QString tip = widget->toolTip();
    if (tip.isEmpty() || !Qt::mightBeRichText(tip) || showsPartTips(widget))
        return QObject::eventFilter(watched, event);
    // Escaped into rich text, the characters come out as they were written.
    const auto *help = static_cast<QHelpEvent *>(event);
    QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpaceNoWrap), widget, QRect(),
                       widget->toolTipDuration());
    return true;
}
