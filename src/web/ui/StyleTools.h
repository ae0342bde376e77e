#pragma once

#include "WebServices.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class ActiveDocument;
class FrmHstyle;
class InsertionLayer;
class QAction;
class QToolBar;
class TagDialogs;
struct CssBarRow;

// The CSS editor, the CSS tool bar, the symbol pickers and the colour
// command: what the web bars, the menus and the tag dialogs' STYLE buttons
// open.
class StyleTools : public QObject
{
    Q_OBJECT
public:
    StyleTools(ActiveDocument &active, const WebServices &services, InsertionLayer &layer, TagDialogs &dialogs,
               QObject *parent);

    // The names the HTML catalogue opens through here ("iColor", "frmSymbolsHTML").
    static bool has(const QString &name);
    void open(const QString &name);

    // Fills tobCSS from its table.
    void buildCssBar(QToolBar &bar);
    QAction *cssButton(const QString &key) const { return m_cssActions.value(key); }

    // The editor, made on first use and kept until the main window goes.
    FrmHstyle *editor();
    void openEditor();
    void openSymbols(const QString &fontName);
    void openHtmlSymbols();
    // Asks for a colour and writes it as "#RRGGBB" at the caret.
    void iColor();

private:
    void writeDeclaration(const CssBarRow &row);
    void enableBar();

    ActiveDocument &m_active;
    const WebServices m_services;
    InsertionLayer &m_layer;
    TagDialogs &m_dialogs;
    QPointer<FrmHstyle> m_editor;
    QHash<QString, QAction *> m_cssActions;
};
