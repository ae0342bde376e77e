#pragma once

#include <QList>
#include <QObject>

class DocWindow;
class Document;
class QMdiArea;

// Which document window is the current one, for everyone who works on "the
// active document": a getter, and signals when a window is created and when
// another one (or none) becomes active. The document controller announces;
// the commands, bars and panels listen.
class ActiveDocument : public QObject
{
    Q_OBJECT
public:
    explicit ActiveDocument(QMdiArea &area, QObject *parent = nullptr);

    // The active document window, or nullptr when none is open.
    DocWindow *get() const;
    // The document the active window shows, or nullptr when none is open.
    // Commands that read the text or the selection read them here.
    Document *document() const;
    // The open document windows, in the order they were made.
    QList<DocWindow *> all() const;
    QMdiArea &area() const { return m_area; }

    void announceCreated(DocWindow *doc) { emit created(doc); }
    void announceActivated(DocWindow *doc) { emit activated(doc); }

signals:
    // A new document window exists and is about to be shown.
    void created(DocWindow *doc);
    // Another window became the active one, after the shell's own steps; nullptr
    // once the last window has closed.
    void activated(DocWindow *doc);

private:
    QMdiArea &m_area;
};
