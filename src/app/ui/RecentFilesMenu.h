#pragma once

#include "RecentFiles.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class DocumentController;
class IniFile;
class Prompts;
class QAction;
class QMenu;
struct Texts;

// The numbered list of recent files in the File menus (the main window's own
// and the documents'), just above their Exit item. Every file the documents
// open or save goes first; choosing an entry opens it, and an entry that can
// no longer be opened is reported and taken off the list.
class RecentFilesMenu : public QObject
{
    Q_OBJECT
public:
    RecentFilesMenu(const IniFile &ini, DocumentController &documents, Prompts &prompts, const Texts &texts,
                    const QList<QMenu *> &menus, QObject *parent = nullptr);

    // Reads the list from the settings and shows it.
    void load();
    const QList<QByteArray> &entries() const { return m_list.entries(); }

    // Opens the file of an entry, or reports why it cannot be and drops it.
    void open(const QByteArray &nativePath);

private:
    void used(const QByteArray &nativePath);
    void show();

    RecentFiles m_list;
    DocumentController &m_documents;
    Prompts &m_prompts;
    const Texts &m_texts;
    QList<QPointer<QMenu>> m_menus;
    QHash<QMenu *, QList<QAction *>> m_shown;
};
