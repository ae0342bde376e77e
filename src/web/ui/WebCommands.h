#pragma once

#include "HtmlCatalogue.h"
#include "InsertionLayer.h"
#include "WebServices.h"

#include <QHash>
#include <QObject>
#include <QTextCharFormat>

class ActiveDocument;
class CommandRegistry;
class DocWindow;
class QAction;
class QKeyEvent;
class QMenu;
class QToolBar;
class StyleTools;
class TagDialogs;

// The HTML tool bars, the HTML menu, the attribute bar and the web keys, all
// read from the catalogue tables and sent through the insertion layer.
class WebCommands : public QObject
{
    Q_OBJECT
public:
    // Fills the eight HTML bars (by their object names), the attribute bar and
    // the HTML menu from the catalogue.
    WebCommands(ActiveDocument &active, const WebServices &services, InsertionLayer &layer,
                const QList<QToolBar *> &htmlBars, QToolBar &attributeBar, QMenu &htmlMenu, QObject *parent = nullptr);

    InsertionLayer &layer() { return m_layer; }

    // Registers every entry of the bars, the menu, the attribute bar and the web
    // keys with its rule and handler; the registry enables them from then on.
    void registerEntries(CommandRegistry &commands);

    // Runs one catalogue entry on the active document; `focusBack` gives the
    // keyboard focus back to the text afterwards.
    void run(const HtmlEntry &entry, bool focusBack);
    // A whole page into a new document `doc`, as one step, coloured when colour
    // coding is on; the caret then stands at `caret`.
    void writePage(DocWindow *doc, const QString &templ, qsizetype caret);
    // A click on the attribute bar.
    void attributeClicked(const AttributeButtonRow &row);
    // Colours the whole document as the insertion layer would have: tags,
    // attributes, values, entities, comments, CSS properties and values.
    void recolour(DocWindow *doc);
    // Colours the page as recolour() does, but drawn by the view: no step of
    // the history, no changed mark, the window answering meanwhile. A style
    // sheet by the CSS rules, anything else as a page.
    void colourPage(DocWindow *doc);
    // Colour coding was switched on: the active page (or a page not yet
    // saved) is coloured as on opening.
    void colourCodingOn(DocWindow *doc);

    // The Ctrl and Ctrl+Shift keys of web mode, and Tab in both modes.
    void keyDown(DocWindow *doc, QKeyEvent *event, bool *handled);

    QAction *htmlButton(const QString &bar, const QString &key) const { return m_buttons.value(bar + QLatin1Char('/') + key); }
    QAction *attributeButton(const QString &key) const { return m_buttons.value(QStringLiteral("tobAtribut/") + key); }
    QAction *htmlMenuItem(const QString &name) const { return m_menuItems.value(name); }
    TagDialogs &dialogs() { return *m_dialogs; }
    StyleTools &styles() { return *m_styles; }

private:
    void buildHtmlBars(const QList<QToolBar *> &htmlBars);
    void buildHtmlMenu(QMenu &htmlMenu);
    void buildAttributeBar(QToolBar &bar);
    // Dialog entries wait for their dialogs; until then their items are disabled.
    static bool isAvailable(const HtmlEntry &entry);
    void divWrap(const QString &align);
    // The looks of Recolouring's kinds, in their order, and of plain text.
    QList<QTextCharFormat> codeFormats() const;
    QTextCharFormat codeFormat(int codeStyleKind) const;
    // A web page just opened in web mode with colour coding on is coloured,
    // unless the options say not to.
    void colourOnOpen(DocWindow *doc);

    ActiveDocument &m_active;
    const WebServices m_services;
    InsertionLayer &m_layer;
    QHash<QString, QAction *> m_buttons;
    QHash<QString, QAction *> m_menuItems;
    QHash<QString, HtmlEntry> m_menuEntries;
    // The bars' and the menu's actions with their entries, and the attribute bar's.
    struct EntryAction
    {
        QAction *action;
        HtmlEntry entry;
        bool focusBack;
    };
    QList<EntryAction> m_entryActions;
    QList<std::pair<QAction *, const AttributeButtonRow *>> m_attributeActions;
    // The registry's numbers of the web keys, in the catalogue's order.
    QList<int> m_keyEntries;
    CommandRegistry *m_commands = nullptr;
    TagDialogs *m_dialogs;
    StyleTools *m_styles;
};
