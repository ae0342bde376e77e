/*
 * Builds the HTML tool bars, the HTML menu and the attribute bar from the HtmlCatalogue tables,
 * and keeps each action with its catalogue entry. registerEntries then hands these to the
 * CommandRegistry. Its handlers call run, which sends an entry to the insertion layer, to a tag or
 * style dialog, or on to another menu entry. keyDown maps Ctrl and Ctrl+Shift keys to the web-key
 * entries, which are registered in catalogue order. A page is coloured in one of two ways:
 * recolour applies Recolouring's spans as formats, and colourPage hands the formats to
 * PageColouring. Both choose CSS rules by the ".css" extension. The builders run in the
 * constructor, so registerEntries must be called afterwards to find the actions.
 */
#include "WebCommands.h"

#include "ActiveDocument.h"
#include "ButtonIcons.h"
#include "DocWindow.h"
#include "DocumentRules.h"
#include "PageColouring.h"
#include "CodeStyle.h"
#include "CommandRegistry.h"
#include "Recolouring.h"
#include "RichTextSink.h"
#include "Settings.h"
#include "ShellState.h"
#include "StyleTools.h"
#include "TagDialogs.h"
#include "UndoHistory.h"
#include "WebKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

namespace {

// Bars whose clicks give the focus back to the text: every HTML bar but the first.
bool barReturnsFocus(const QString &bar)
{
    // This is true for any bar name other than "tobHTML", including names of bars that are not
    // HTML bars.
    return bar != QLatin1String("tobHTML");
}

// The tag a button's tooltip starts with ("<BLOCKQUOTE> Odsazená citace"), or
// nothing for the buttons that are not tags (comment, characters, colours).
QString tooltipTag(const HtmlButtonRow &row)
{
    // Tooltips starting with "<!" yield no tag.
    const QString tip = QString::fromUtf8(row.tooltip);
    if (!tip.startsWith(QLatin1Char('<')) || tip.startsWith(QLatin1String("<!")))
        return QString();
    // For "<BLOCKQUOTE> Odsazená citace", the end is the ">" at index 11, so mid(1, 10) gives
    // BLOCKQUOTE. With no blank or ">", the rest of the tip is taken.
    const qsizetype end = tip.indexOf(QRegularExpression(QStringLiteral("[ >]")), 1);
    return tip.mid(1, end < 0 ? -1 : end - 1);
}

// A tag button shows its tag; where several buttons of a bar share one (the
// INPUT types, the two A buttons) each shows its own key instead.
QIcon htmlButtonIcon(const HtmlButtonRow &row)
{
    const QString tag = tooltipTag(row);
    if (tag.isEmpty())
        return buttonIcon(QString(), QLatin1String(row.bar) + QLatin1Char('/') + QLatin1String(row.key));
    // The count includes the row itself, so more than one means the tag is shared. The whole
    // catalogue is scanned once for each tag button.
    int sharing = 0;
    for (const HtmlButtonRow &other : HtmlCatalogue::buttons())
        sharing += qstrcmp(other.bar, row.bar) == 0 && tooltipTag(other) == tag;
    return tagIcon(sharing > 1 ? QString::fromLatin1(row.key).toUpper() : tag);
}

} // namespace

// m_styles takes *m_dialogs, so it relies on m_dialogs being declared, and so initialised, before
// it.
WebCommands::WebCommands(ActiveDocument &active, const WebServices &services, InsertionLayer &layer,
                         const QList<QToolBar *> &htmlBars, QToolBar &attributeBar, QMenu &htmlMenu, QObject *parent)
    : QObject(parent)
    , m_active(active)
    , m_services(services)
    , m_layer(layer)
    , m_dialogs(new TagDialogs(active, services, layer, this))
    , m_styles(new StyleTools(active, services, layer, *m_dialogs, this))
{
    // StyleTools adds its items to "tobCSS" after the catalogue buttons, so they come after them
    // on that bar.
    buildHtmlBars(htmlBars);
    for (QToolBar *bar : htmlBars)
        if (bar->objectName() == QLatin1String("tobCSS"))
            m_styles->buildCssBar(*bar);
    buildHtmlMenu(htmlMenu);
    buildAttributeBar(attributeBar);
    connect(&active, &ActiveDocument::created, this, [this](DocWindow *doc) {
        connect(doc->rtbText(), &RichTextBox::keyDown, this,
                [this, doc](QKeyEvent *event, bool *handled) { keyDown(doc, event, handled); });
        // After the open has put the window in its mode and shown it.
        connect(&doc->document(), &Document::loaded, doc, [this, doc] {
            // A zero-delay timer runs once the event loop resumes. With doc as its context, a
            // window destroyed first drops the call.
            QTimer::singleShot(0, doc, [this, doc] { colourOnOpen(doc); });
        });
    });
}

QTextCharFormat WebCommands::codeFormat(int codeStyleKind) const
{
    const CodeStyle::Look look = CodeStyle::look(CodeStyle::Kind(codeStyleKind), m_services.editor);
    QTextCharFormat f;
    f.setForeground(look.color);
    f.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
    return f;
}

QList<QTextCharFormat> WebCommands::codeFormats() const
{
    QList<QTextCharFormat> formats;
    // The list order must stay as it is. Each position serves as the format of the Recolouring
    // kind with that number, which recolour passes as int(span.kind).
    for (const auto kind : {Recolouring::Kind::Tag, Recolouring::Kind::Attribute, Recolouring::Kind::Value,
                            Recolouring::Kind::Entity, Recolouring::Kind::Comment, Recolouring::Kind::CssProperty,
                            Recolouring::Kind::CssValue, Recolouring::Kind::CssComment})
        formats.append(codeFormat(int(CodeStyle::of(kind))));
    return formats;
}

void WebCommands::colourPage(DocWindow *doc)
{
    if (!doc)
        return;
    // The comparison ignores case, so "site.CSS" is coloured as a style sheet.
    const bool styleSheet = doc->document().path().endsWith(QLatin1String(".css"), Qt::CaseInsensitive);
    PageColouring::start(*doc->rtbText(), codeFormats(),
                         styleSheet ? PageColouring::Language::Css : PageColouring::Language::Html);
}

void WebCommands::colourCodingOn(DocWindow *doc)
{
    // Untitled documents are coloured too, so a new page being written gets colour.
    if (doc && (doc->document().isUntitled() || DocumentRules::isWebFile(doc->document().path())))
        colourPage(doc);
}

void WebCommands::colourOnOpen(DocWindow *doc)
{
    const ShellState &shell = m_services.shell;
    // All four conditions are required: web mode, colour coding, the on-open option, and a web
    // file path.
    if (shell.webdoc && shell.colorcode && m_services.editor.colourOnOpen
        && DocumentRules::isWebFile(doc->document().path()))
        colourPage(doc);
}

void WebCommands::recolour(DocWindow *doc)
{
    if (!doc)
        return;
    const QList<QTextCharFormat> formats = codeFormats();
    const QString text = doc->document().text();
    const bool styleSheet = doc->document().path().endsWith(QLatin1String(".css"), Qt::CaseInsensitive);
    const QList<Recolouring::Span> spans = styleSheet ? Recolouring::css(text) : Recolouring::html(text);
    QList<RichTextBox::FormatRun> runs;
    runs.reserve(spans.size());
    for (const Recolouring::Span &span : spans)
        runs.append({span.start, span.length, int(span.kind)});
    // The whole text first takes the Plain look, and each run then takes the format at its kind's
    // position.
    doc->rtbText()->applyFormats(codeFormat(int(CodeStyle::Kind::Plain)), formats, runs);
}

bool WebCommands::isAvailable(const HtmlEntry &entry)
{
    // Entries that are not dialogs are always available. A dialog entry is available only if
    // TagDialogs or StyleTools knows its name.
    return entry.action != HtmlAction::Dialog || TagDialogs::has(QLatin1String(entry.text))
           || StyleTools::has(QLatin1String(entry.text));
}

void WebCommands::registerEntries(CommandRegistry &commands)
{
    // The registry is kept so that keyDown can run the web-key entries later.
    m_commands = &commands;
    // Every entry writes into a document: none is enabled while no document is.
    for (const EntryAction &item : std::as_const(m_entryActions)) {
        CommandRegistry::Handler handler;
        if (isAvailable(item.entry))
            handler = [this, entry = item.entry, focus = item.focusBack] { run(entry, focus); };
        commands.addEntry(Enable::Document, std::move(handler), item.action);
    }
    for (const auto &item : std::as_const(m_attributeActions)) {
        const AttributeButtonRow *row = item.second;
        commands.addEntry(Enable::Document, [this, row] { attributeClicked(*row); }, item.first);
    }
    // Clearing first keeps a second registration from appending duplicates. Index i here matches
    // index i of HtmlCatalogue::webKeys() in keyDown.
    m_keyEntries.clear();
    for (const WebKeyRow &row : HtmlCatalogue::webKeys())
        m_keyEntries.append(commands.addEntry(Enable::Document, [this, entry = row.entry] { run(entry, false); }));
}

void WebCommands::buildHtmlBars(const QList<QToolBar *> &htmlBars)
{
    QHash<QString, QToolBar *> bars;
    for (QToolBar *bar : htmlBars)
        bars.insert(bar->objectName(), bar);
    QHash<QString, QMenu *> dropDowns;
    for (const HtmlButtonRow &row : HtmlCatalogue::buttons()) {
        // Rows naming a bar that was not passed in are skipped.
        QToolBar *bar = bars.value(QLatin1String(row.bar));
        if (!bar)
            continue;
        const QString barName = QLatin1String(row.bar);
        const QString key = QLatin1String(row.key);
        auto *action = new QAction(htmlButtonIcon(row), QString::fromUtf8(row.tooltip), bar);
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(row.tooltip));
        if (row.parentKey) {
            // The drop-down entries keep the focus where it is.
            QMenu *&menu = dropDowns[barName + QLatin1Char('/') + QLatin1String(row.parentKey)];
            if (!menu)
                menu = new QMenu(bar);
            menu->addAction(action);
            m_entryActions.append({action, row.entry, false});
            // The parent is looked up in m_buttons, which fills as rows are processed, so the
            // parent row must come earlier in the catalogue. Otherwise the menu is never attached.
            if (QAction *parent = htmlButton(barName, QLatin1String(row.parentKey))) {
                parent->setMenu(menu);
                if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(parent)))
                    button->setPopupMode(QToolButton::MenuButtonPopup);
            }
        } else {
            bar->addAction(action);
            if (QWidget *w = bar->widgetForAction(action)) {
                w->setObjectName(key);
                w->setAccessibleName(action->text());
            }
            m_entryActions.append({action, row.entry, barReturnsFocus(barName)});
        }
        // Every action, drop-down children included, can be found under "bar/key".
        m_buttons.insert(barName + QLatin1Char('/') + key, action);
    }
}

void WebCommands::buildHtmlMenu(QMenu &htmlMenu)
{
    QHash<QString, QMenu *> menus;
    menus.insert(QStringLiteral("mHTML"), &htmlMenu);
    const auto rows = HtmlCatalogue::menu();
    // A row is a submenu when any row names it as its parent. Null names never match.
    const auto isParent = [&](const char *name) {
        for (const HtmlMenuRow &r : rows)
            if (name && r.parent && qstrcmp(r.parent, name) == 0)
                return true;
        return false;
    };
    for (const HtmlMenuRow &row : rows) {
        // A row whose parent menu has not yet been made by an earlier row is skipped.
        QMenu *parent = menus.value(QLatin1String(row.parent));
        if (!parent)
            continue;
        // A row with no name stands for a separator.
        if (!row.name) {
            parent->addSeparator();
            continue;
        }
        const QString name = QLatin1String(row.name);
        if (isParent(row.name)) {
            QMenu *sub = parent->addMenu(QString::fromUtf8(row.caption));
            sub->setObjectName(name);
            sub->menuAction()->setObjectName(name);
            menus.insert(name, sub);
            continue;
        }
        auto *action = parent->addAction(QString::fromUtf8(row.caption));
        action->setObjectName(name);
        // Menu entries never give the focus back.
        m_entryActions.append({action, row.entry, false});
        m_menuItems.insert(name, action);
        m_menuEntries.insert(name, row.entry);
    }
}

void WebCommands::buildAttributeBar(QToolBar &attributeBar)
{
    QToolBar *bar = &attributeBar;
    for (const AttributeButtonRow &row : HtmlCatalogue::attributeButtons()) {
        const QString key = QLatin1String(row.key);
        const QString tooltip = QString::fromUtf8(row.tooltip);
        // The icon is looked up under the same "tobAtribut/key" name the action is stored by.
        auto *action = new QAction(buttonIcon(QString(), QStringLiteral("tobAtribut/") + key), tooltip, bar);
        action->setObjectName(key);
        // Shown as written (the program shows tool tips as plain text), so a
        // button's state changes, which copy the action's tip to the button, keep it.
        action->setToolTip(tooltip);
        action->setIconText(tooltip);
        bar->addAction(action);
        if (QWidget *w = bar->widgetForAction(action)) {
            w->setObjectName(key);
            w->setAccessibleName(tooltip);
            w->setToolTip(tooltip);
        }
        // The row's address goes with the action. registerEntries binds it into the click handler.
        m_attributeActions.append({action, &row});
        m_buttons.insert(QStringLiteral("tobAtribut/") + key, action);
    }
}

void WebCommands::run(const HtmlEntry &entry, bool focusBack)
{
    DocWindow *doc = m_active.get();
    if (!doc)
        return;
    // The sink wraps the text box for this one call.
    RichTextSink text(*doc->rtbText());
    switch (entry.action) {
    case HtmlAction::Snippet:
        m_layer.insert(text, QString::fromUtf8(entry.text), entry.coloured ? QString::fromUtf8(entry.coloured) : QString());
        break;
    case HtmlAction::PairedTag:
        m_layer.dHTtag(text, QString::fromLatin1(entry.text));
        break;
    case HtmlAction::Anchor:
        m_layer.iAnchor(text);
        break;
    case HtmlAction::Comment:
        m_layer.iComment(text);
        break;
    case HtmlAction::Font:
        m_layer.iFont(text);
        break;
    case HtmlAction::Menu:
        // The named menu item's entry runs only if that item exists and is enabled. The outer
        // focusBack still applies after the break.
        if (QAction *item = htmlMenuItem(QLatin1String(entry.text)); item && item->isEnabled())
            run(m_menuEntries.value(QLatin1String(entry.text)), false);
        break;
    case HtmlAction::DivWrap:
        divWrap(QLatin1String(entry.text));
        break;
    case HtmlAction::Dialog:
        // The dialog writes when the user presses OK; the text keeps no focus meanwhile.
        if (StyleTools::has(QLatin1String(entry.text)))
            m_styles->open(QLatin1String(entry.text));
        else
            m_dialogs->open(QLatin1String(entry.text), entry.coloured ? QLatin1String(entry.coloured) : QString());
        // Dialog entries return here, before the focus step.
        return;
    }
    if (focusBack)
        doc->rtbText()->setFocus();
}

void WebCommands::divWrap(const QString &align)
{
    DocWindow *doc = m_active.get();
    if (!doc)
        return;
    // With align "center", the plain template becomes <DIV ALIGN="center">{S}</DIV>.
    const QString value = QLatin1Char('"') + align + QLatin1Char('"');
    // Coloured, the ">" and the selection stay in the value colour.
    RichTextSink sink(*doc->rtbText());
    m_layer.insert(sink, QStringLiteral("<DIV ALIGN=") + value + QStringLiteral(">{S}</DIV>"),
                   QStringLiteral("{tag}<DIV{attr} ALIGN={value}") + value + QStringLiteral(">{S}{tag}</DIV{plain}>"));
}

void WebCommands::writePage(DocWindow *doc, const QString &templ, qsizetype caret)
{
    RichTextSink sink(*doc->rtbText());
    m_layer.insert(sink, templ);
    // The caret is placed explicitly after the insert, at the offset given.
    doc->rtbText()->setSelStart(int(caret));
    doc->rtbText()->setFocus();
}

void WebCommands::attributeClicked(const AttributeButtonRow &row)
{
    DocWindow *doc = m_active.get();
    if (!doc)
        return;
    const QString templ = HtmlCatalogue::attributeTemplate(row);
    RichTextSink sink(*doc->rtbText());
    m_layer.insert(sink, templ);
    doc->rtbText()->setFocus();
}

void WebCommands::keyDown(DocWindow *doc, QKeyEvent *event, bool *handled)
{
    // Only these four modifiers are kept, so other flags such as the keypad flag do not upset the
    // equality tests below.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The selection is saved on every key, before anything else.
    m_layer.saveSelection(RichTextSink(*doc->rtbText()));
    // A plain Tab writes a tab character and is consumed, in both modes.
    if (event->key() == Qt::Key_Tab && mods == Qt::NoModifier) {
        doc->rtbText()->setSelText(QStringLiteral("\t"));
        *handled = true;
        return;
    }
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    const int key = webKeyOf(event->key());
    if (!m_services.shell.webdoc) {
        // Ctrl+Shift with a character does nothing in text mode.
        if (ctrlShift && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
            *handled = true;
        return;
    }
    // Any other modifier mix, such as Ctrl+Alt, is left to the text box.
    if (!ctrl && !ctrlShift)
        return;
    const auto keys = HtmlCatalogue::webKeys();
    for (qsizetype i = 0; i < qsizetype(keys.size()); ++i) {
        // The first matching row wins. The shift flag must match exactly, so Ctrl+X and
        // Ctrl+Shift+X are different rows. The key is consumed even when the registry has not been
        // set.
        if (keys[i].shift == ctrlShift && keys[i].key == key) {
            if (m_commands && i < m_keyEntries.size())
                m_commands->runEntry(m_keyEntries[i]);
            *handled = true;
            return;
        }
    }
    // Other Ctrl+Shift keys do nothing in web mode.
    if (ctrlShift && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        *handled = true;
}
