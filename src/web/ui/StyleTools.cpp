/*
 * Gathers the web tools that act on the active document's rich text box: the CSS editor, which is
 * made on first use, the symbol pickers, the colour command and the CSS tool bar. Bar actions and
 * the colour command each write through a RichTextSink on the active DocWindow and do nothing when
 * no document is active. The bar's actions are kept by key in m_cssActions, so enableBar can
 * switch them all whenever ActiveDocument reports an activation and cssButton can hand them out.
 */
#include "StyleTools.h"

#include "ActiveDocument.h"
#include "ButtonIcons.h"
#include "CssBar.h"
#include "DocWindow.h"
#include "FrmHstyle.h"
#include "HexColor.h"
#include "InsertionLayer.h"
#include "PickerState.h"
#include "RichTextSink.h"
#include "Seams.h"
#include "SymbolPickers.h"
#include "TagDialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

StyleTools::StyleTools(ActiveDocument &active, const WebServices &services, InsertionLayer &layer, TagDialogs &dialogs,
                       QObject *parent)
    : QObject(parent)
    , m_active(active)
    , m_services(services)
    , m_layer(layer)
    , m_dialogs(dialogs)
{
    // The tag dialogs' STYLE buttons reach the editor through this callback, so it is made only
    // when first asked for.
    dialogs.setStylePicker([this] {
        editor()->openForField();
    });
    connect(&active, &ActiveDocument::activated, this, &StyleTools::enableBar);
}

bool StyleTools::has(const QString &name)
{
    return name == QLatin1String("iColor") || name == QLatin1String("frmSymbolsHTML");
}

void StyleTools::open(const QString &name)
{
    if (name == QLatin1String("iColor"))
        iColor();
    else if (name == QLatin1String("frmSymbolsHTML"))
        openHtmlSymbols();
}

FrmHstyle *StyleTools::editor()
{
    // m_editor is a QPointer: once the window is destroyed it reads null, and the next call makes
    // a new editor.
    if (!m_editor) {
        m_editor = new FrmHstyle(m_active, m_services.user, m_services.editor, m_services.shell, m_services.screenFonts,
                                 m_active.area().window());
        connect(m_editor, &FrmHstyle::styleChosen, this, [this](const QString &style) {
            // The style goes to the field of whichever dialog pickers.gStyleCaller names; when
            // that dialog gives no field, the style is dropped.
            if (QLineEdit *field = m_dialogs.styleField(m_services.pickers.gStyleCaller))
                field->setText(style);
        });
    }
    return m_editor;
}

void StyleTools::openEditor()
{
    editor()->openForDocument();
}

void StyleTools::openSymbols(const QString &fontName)
{
    (new FrmSymbols(fontName, m_active, m_services.user, m_active.area().window()))->open();
}

void StyleTools::openHtmlSymbols()
{
    (new FrmSymbolsHTML(m_active, m_services.user, m_services.editor, m_services.shell, m_active.area().window()))
        ->open();
}

void StyleTools::iColor()
{
    DocWindow *doc = m_active.get();
    if (!doc)
        return;
    // An invalid colour is passed as the start; a cancel or an invalid choice writes nothing.
    const std::optional<QColor> chosen = m_services.user.prompts.color(QColor());
    if (!chosen || !chosen->isValid())
        return;
    RichTextSink sink(*doc->rtbText());
    // beginStep and endStep bracket the insertion, so the colour goes in as one step of the sink.
    sink.beginStep();
    sink.insertText(HexColor(*chosen));
    sink.endStep();
}

void StyleTools::buildCssBar(QToolBar &bar)
{
    QHash<QString, QMenu *> menus;
    // Rows are read in table order: a row without parentKey makes a tool button with its own menu,
    // and each later row whose parentKey names it adds to that menu. A child row whose parent has
    // not come yet is skipped, though its action is still kept in m_cssActions.
    for (const CssBarRow &row : CssBar::rows()) {
        const QString key = QLatin1String(row.key);
        const QString caption = QString::fromUtf8(row.caption);
        auto *action = new QAction(caption, &bar);
        action->setObjectName(key);
        action->setToolTip(caption);
        const CssBarRow *rowPtr = &row;
        connect(action, &QAction::triggered, this, [this, rowPtr] { writeDeclaration(*rowPtr); });
        m_cssActions.insert(key, action);
        if (!row.parentKey) {
            action->setIcon(buttonIcon(QString(), QStringLiteral("tobCSS/") + key));
            auto *menu = new QMenu(&bar);
            menu->setObjectName(key + QStringLiteral("Menu"));
            menus.insert(key, menu);
            action->setMenu(menu);
            bar.addAction(action);
            if (auto *button = qobject_cast<QToolButton *>(bar.widgetForAction(action))) {
                button->setObjectName(key);
                button->setAccessibleName(caption);
                // MenuButtonPopup lets the button's main part write its own declaration while its
                // arrow opens the child rows.
                button->setPopupMode(QToolButton::MenuButtonPopup);
            }
            continue;
        }
        QMenu *menu = menus.value(QLatin1String(row.parentKey));
        if (!menu)
            continue;
        menu->addAction(action);
        if (row.separatorAfter)
            menu->addSeparator();
    }
    // The new actions start enabled or disabled to match whether a document is active when the bar
    // is built.
    enableBar();
}

void StyleTools::enableBar()
{
    const bool document = m_active.get() != nullptr;
    for (QAction *action : std::as_const(m_cssActions))
        action->setEnabled(document);
}

void StyleTools::writeDeclaration(const CssBarRow &row)
{
    DocWindow *doc = m_active.get();
    if (!doc)
        return;
    RichTextSink sink(*doc->rtbText());
    m_layer.saveSelection(sink);
    const QList<Piece> pieces = CssBar::pieces(row);
    // An empty piece list still saves the selection and returns focus to the text.
    if (!pieces.isEmpty())
        m_layer.writePieces(sink, pieces);
    // Focus goes back to the text, so typing continues there after a bar click.
    doc->rtbText()->setFocus();
}
