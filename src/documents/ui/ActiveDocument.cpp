/*
 * Finds the current document window by asking the QMdiArea on each call instead of keeping it, and
 * passes the controller's created and activated announcements on as signals.
 */
#include "ActiveDocument.h"

#include "DocWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

ActiveDocument::ActiveDocument(QMdiArea &area, QObject *parent)
    : QObject(parent)
    , m_area(area)
{
}

DocWindow *ActiveDocument::get() const
{
    QMdiSubWindow *sub = m_area.currentSubWindow();
    // A subwindow whose widget is not a DocWindow counts as no active document.
    return sub ? qobject_cast<DocWindow *>(sub->widget()) : nullptr;
}

Document *ActiveDocument::document() const
{
    DocWindow *doc = get();
    return doc ? &doc->document() : nullptr;
}

QList<DocWindow *> ActiveDocument::all() const
{
    QList<DocWindow *> docs;
    // A closed window lingers hidden until it is deleted; it no longer counts.
    for (QMdiSubWindow *sub : m_area.subWindowList(QMdiArea::CreationOrder))
        if (auto *doc = qobject_cast<DocWindow *>(sub->widget()); doc && !sub->isHidden())
            docs.append(doc);
    return docs;
}
