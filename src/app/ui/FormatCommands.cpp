/*
 * Registers the formatting commands in the command registry and carries them out. Most handlers
 * choose at call time between formatting the rich-text selection directly and, when shell.webdoc
 * is set, writing HTML tags through the insertion layer. The pressed and open state of the buttons
 * lives in the shared FormatState. setPressed writes it, and selectionChanged rewrites it from the
 * selection whenever the active document's selection changes or another document is activated. Two
 * colour swatches hold a current and a reserve colour: the colour dialogs fill both, and the
 * swatch clicks copy black or the reserve into the current one.
 */
#include "FormatCommands.h"

#include "ActiveDocument.h"
#include "Seams.h"
#include "Settings.h"
#include "ShellState.h"
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "ElementWriter.h"
#include "FontNames.h"
#include "InsertionLayer.h"
#include "RichTextSink.h"
#include "UndoHistory.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>

namespace {

using Key = FormatState::Key;

// The web tags of the attribute buttons.
struct TagButton
{
    Key key;
    const char *tag;
};
// webFormat finds a button's tag here by key; a key with no row writes nothing. The colour-coding
// path re-applies every other key listed here whose button is pressed.
constexpr TagButton kTagButtons[] = {
    {FormatState::Bold, "B"}, {FormatState::Italic, "I"}, {FormatState::Underline, "U"}, {FormatState::Strike, "STRIKE"}};

// By alignment number 0, 1, 2, with the value the P tag takes.
constexpr Key kAlignKeys[] = {FormatState::Left, FormatState::Right, FormatState::Center};
// Indexed by the RichTextBox alignment number, so index 1 gives "right" and index 2 gives
// "center", matching the order of kAlignKeys.
constexpr const char *kAlignValues[] = {"left", "right", "center"};

} // namespace

FormatCommands::FormatCommands(ActiveDocument &active, FormatState &state, const ShellState &shell,
                               const EditorSettings &editor, Prompts &prompts, CommandRegistry &commands,
                               InsertionLayer &layer, QToolBar &bar, QObject *parent)
    : QObject(parent)
    , m_active(active)
    , m_shell(shell)
    , m_editor(editor)
    , m_prompts(prompts)
    , m_commands(commands)
    , m_layer(layer)
    , m_state(state)
{
    // The combos and swatches are found by object name, so the bar must already contain widgets
    // with these names; both swatches then route their mouse releases through eventFilter.
    m_fontName = bar.findChild<QComboBox *>(QStringLiteral("cobFontName"));
    m_fontSize = bar.findChild<QComboBox *>(QStringLiteral("cobFontSize"));
    m_swatchCurrent = bar.findChild<QLabel *>(QStringLiteral("picTcolor1"));
    m_swatchReserve = bar.findChild<QLabel *>(QStringLiteral("picTcolor2"));
    m_swatchCurrent->installEventFilter(this);
    m_swatchReserve->installEventFilter(this);

    using C = Command;
    using E = Enable;
    using M = MenuId;
    using B = BarId;
    using K = Checked;
    // web refers to shell.webdoc itself and is captured by reference, so each handler reads the
    // mode at the moment it runs, not when it was registered.
    const bool &web = shell.webdoc;
    CommandRegistry &c = commands;
    // Builds one handler per attribute key: in web mode a click writes or closes the tag through
    // webFormat, in text mode toggle flips the attribute on the selection.
    const auto attribute = [this, &web](Key key) {
        return [this, &web, key] { web ? webFormat(key) : toggle(key); };
    };
    c.add(C::FontColor, E::Always, [this, &web] { web ? colorPick() : formatColor(); })
        .menu({M::Format, "mFocolor", "&Barva písma..."})
        .button({B::Format, "color", "Barva písma", "format-text-color"});
    c.add(C::Font, E::Always, [this] { fontDialog(); })
        .menu({M::Format, "mFfont", "&Písmo...", "Ctrl+D"});
    c.add(C::Bold, E::Always, attribute(FormatState::Bold))
        .checks(K::FormatBold)
        .menu({M::Format, "mFobold", "&Tučné", "Ctrl+B"})
        .button({B::Format, "bold", "Tučné písmo (Ctrl+B)", "format-text-bold"});
    c.add(C::Italic, E::Always, attribute(FormatState::Italic))
        .checks(K::FormatItalic)
        .menu({M::Format, "mFoitalic", "&Kurzíva", "Ctrl+I"})
        .button({B::Format, "italic", "Nakloněné písmo (Ctrl+I)", "format-text-italic"});
    c.add(C::Underline, E::Always, attribute(FormatState::Underline))
        .checks(K::FormatUnderline)
        .menu({M::Format, "mFounderline", "P&odtržené", "Ctrl+U"})
        .button({B::Format, "underline", "Podtržené písmo (Ctrl+U)", "format-text-underline"});
    c.add(C::Strike, E::Always, attribute(FormatState::Strike))
        .checks(K::FormatStrike)
        .menu({M::Format, "mFostrike", "Přeš&krtnuté", "Ctrl+Q"})
        .button({B::Format, "strike", "Přeškrtnuté písmo", "format-text-strikethrough"});
    // The numbers passed to align follow kAlignKeys: left is 0, right is 1 and centre is 2.
    c.add(C::AlignLeft, E::Always, [this, &web] { web ? webFormat(FormatState::Left) : align(0); })
        .checks(K::FormatLeft)
        .menu({M::Format, "mFoleft", "Zarovnat v&levo", "Ctrl+L"})
        .button({B::Format, "left", "Zarovnání vlevo (Ctrl+L)", "format-justify-left"});
    c.add(C::AlignCenter, E::Always, [this, &web] { web ? webFormat(FormatState::Center) : align(2); })
        .checks(K::FormatCenter)
        .menu({M::Format, "mFocenter", "Zarovnat na &střed", "Ctrl+E"})
        .button({B::Format, "center", "Zarovnání nastřed (Ctrl+E)", "format-justify-center"});
    c.add(C::AlignRight, E::Always, [this, &web] { web ? webFormat(FormatState::Right) : align(1); })
        .checks(K::FormatRight)
        .menu({M::Format, "mForight", "Zarovnat v&pravo", "Ctrl+R"})
        .button({B::Format, "right", "Zarovnání vpravo (Ctrl+R)", "format-justify-right"});
    c.add(C::Bullets, E::Always, [this, &web] {
            if (!web) {
                bullet();
                return;
            }
            // In web mode the button opens the list dialog and does not stay pressed.
            setPressed(FormatState::Bullets, false);
            // The list dialog opens only when setListDialog has supplied one and a document is
            // active.
            if (m_openList && m_active.get())
                m_openList();
        })
        .checks(K::FormatBullets)
        .menu({M::Format, "mFobullets", "&Odrážky"})
        .button({B::Format, "bullets", "Odrážka", "format-list-unordered"});
    // The handler checks web itself, so running it in text mode does nothing.
    c.add(C::ApplyFont, E::WebMode, [this, &web] {
            if (web)
                webFormat(FormatState::Ok);
        })
        .checks(K::FormatOk)
        .button({B::Format, "ok", "Použít písmo", "dialog-ok-apply"});

    // A family pick applies the name and a size pick applies the size; in web mode fontChosen
    // returns early and the Ok button reads the combos instead.
    connect(m_fontName, &QComboBox::textActivated, this, [this] { fontChosen(true); });
    connect(m_fontSize, &QComboBox::textActivated, this, [this] { fontChosen(false); });

    // Each new document's selection changes reach selectionChanged only while that document is the
    // active one. Ruler releases go to rulerReleased for the ruler's own document.
    connect(&active, &ActiveDocument::created, this, [this](DocWindow *doc) {
        connect(doc->rtbText(), &RichTextBox::selChange, this, [this, doc] {
            if (doc == m_active.get())
                selectionChanged(doc);
        });
        connect(doc->picRuler(), &Ruler::markerReleased, this, [this, doc](Ruler::Marker m) { rulerReleased(doc, m); });
    });
    // Activation re-syncs the bar with the newly active document; a null document is ignored by
    // selectionChanged.
    connect(&active, &ActiveDocument::activated, this, &FormatCommands::selectionChanged);
}

void FormatCommands::toggle(Key attribute)
{
    DocWindow *doc = m_active.get();
    if (!doc)
        return;
    RichTextBox *text = doc->rtbText();
    std::optional<bool> value;
    switch (attribute) {
    case FormatState::Bold: value = text->selBold(); break;
    case FormatState::Italic: value = text->selItalic(); break;
    case FormatState::Underline: value = text->selUnderline(); break;
    case FormatState::Strike: value = text->selStrikeThru(); break;
    default: return;
    }
    // An empty value means a mixed selection. For example, all bold gives value true, so on is
    // false and bold is removed; no bold gives on true; mixed gives on false and nothing is
    // applied.
    const bool on = value && !*value;
    if (value)
        applyAttribute(doc, attribute, on);
    // A mixed selection stays as it is and its button is released; the strike
    // button keeps its state.
    if (attribute != FormatState::Strike)
        setPressed(attribute, on);
    text->setFocus();
}

void FormatCommands::align(int alignment)
{
    DocWindow *doc = m_active.get();
    if (!doc)
        return;
    // Exactly one alignment button ends up pressed, the one whose index equals alignment.
    doc->rtbText()->setSelAlignment(RichTextBox::Alignment(alignment));
    for (int i = 0; i < 3; ++i)
        setPressed(kAlignKeys[i], i == alignment);
    doc->rtbText()->setFocus();
}

void FormatCommands::bullet()
{
    DocWindow *doc = m_active.get();
    if (!doc)
        return;
    RichTextBox *text = doc->rtbText();
    // A mixed selection reports no value, and != true treats it as off, so the click turns bullets
    // on.
    const bool on = text->selBullet() != true;
    text->setSelBullet(on);
    // Turning bullets on puts the left indent at the ruler's upper marker and the hanging indent
    // 250 beyond it. For example, upper at 720 gives indent 720 and hanging indent 970. Turning
    // them off leaves the indents as they are.
    if (on) {
        const int upper = doc->picRuler()->position(Ruler::Marker::Upper);
        text->setSelIndent(upper);
        text->setSelHangingIndent(upper + 250);
    }
    setPressed(FormatState::Bullets, on);
    text->setFocus();
}

void FormatCommands::setSwatch(QLabel *swatch, QColor &slot, const QColor &color)
{
    slot = color;
    // The colour is stored in the slot and painted through a style sheet using its #rrggbb name.
    swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;").arg(color.name()));
}

void FormatCommands::formatColor()
{
    DocWindow *doc = m_active.get();
    // The dialog starts from the reserve colour, and cancelling changes nothing. Both swatches
    // take an accepted colour even when no document is open.
    const std::optional<QColor> color = m_prompts.color(m_reserve);
    if (!color)
        return;
    if (doc)
        doc->rtbText()->setSelColor(*color);
    setSwatch(m_swatchCurrent, m_current, *color);
    setSwatch(m_swatchReserve, m_reserve, *color);
    if (doc)
        doc->rtbText()->setFocus();
}

void FormatCommands::paintSwatches(const QColor &color)
{
    setSwatch(m_swatchCurrent, m_current, color);
    setSwatch(m_swatchReserve, m_reserve, color);
}

// Only the swatches change here; in web mode the text takes the colour later, when Ok opens a SPAN
// with the current colour.
void FormatCommands::colorPick()
{
    const std::optional<QColor> color = m_prompts.color(m_reserve);
    if (!color)
        return;
    setSwatch(m_swatchCurrent, m_current, *color);
    setSwatch(m_swatchReserve, m_reserve, *color);
}

void FormatCommands::fontDialog()
{
    DocWindow *doc = m_active.get();
    // The chooser starts from the font and colour of the selection.
    QFont current = doc ? doc->rtbText()->defaultFont() : QFont();
    QColor color = m_reserve;
    if (doc) {
        RichTextBox *text = doc->rtbText();
        if (const auto name = text->selFontName())
            current.setFamily(*name);
        if (const auto size = text->selFontSize())
            current.setPointSizeF(*size);
        // An attribute that is mixed across the selection starts unchecked in the chooser.
        current.setBold(text->selBold().value_or(false));
        current.setItalic(text->selItalic().value_or(false));
        current.setUnderline(text->selUnderline().value_or(false));
        current.setStrikeOut(text->selStrikeThru().value_or(false));
        if (const auto c = text->selColor())
            color = *c;
    }
    const std::optional<FontChoice> choice = m_prompts.fontWithColor(current, color);
    // A cancelled chooser or a missing document leaves text, combos and swatches unchanged.
    if (!choice || !doc)
        return;
    RichTextBox *text = doc->rtbText();
    const QFont &font = choice->font;
    text->setSelBold(font.bold());
    text->setSelItalic(font.italic());
    text->setSelFontName(font.family());
    text->setSelFontSize(font.pointSizeF());
    text->setSelStrikeThru(font.strikeOut());
    text->setSelUnderline(font.underline());
    text->setSelColor(choice->color);
    m_fontName->setCurrentText(font.family());
    // The size is shown in the user's locale format, which is the format fontChosen parses first.
    // Only the reserve swatch follows the chosen colour; the current swatch keeps its colour.
    m_fontSize->setCurrentText(QLocale().toString(font.pointSizeF()));
    setSwatch(m_swatchReserve, m_reserve, choice->color);
    text->setFocus();
}

void FormatCommands::currentSwatchClicked()
{
    DocWindow *doc = m_active.get();
    // In web mode only the swatch turns black; the text colour is written later by the SPAN.
    if (doc && !m_shell.webdoc)
        doc->rtbText()->setSelColor(Qt::black);
    setSwatch(m_swatchCurrent, m_current, Qt::black);
    if (doc)
        doc->rtbText()->setFocus();
}

void FormatCommands::reserveSwatchClicked()
{
    DocWindow *doc = m_active.get();
    if (doc && !m_shell.webdoc)
        doc->rtbText()->setSelColor(m_reserve);
    // The reserve colour is copied into the current swatch, and the reserve keeps its value.
    setSwatch(m_swatchCurrent, m_current, m_reserve);
    if (doc)
        doc->rtbText()->setFocus();
}

void FormatCommands::fontChosen(bool name)
{
    DocWindow *doc = m_active.get();
    if (!doc || m_shell.webdoc)
        return; // web mode reads the combos when "ok" writes a SPAN
    if (name) {
        doc->rtbText()->setSelFontName(m_fontName->currentText());
    } else if (const double size = QLocale().toDouble(m_fontSize->currentText()); size > 0) {
        doc->rtbText()->setSelFontSize(size);
    } else if (const double plain = m_fontSize->currentText().toDouble(); plain > 0) {
        doc->rtbText()->setSelFontSize(plain);
    }
    doc->rtbText()->setFocus();
}

// Only the four text attributes are handled; any other key is ignored.
void FormatCommands::applyAttribute(DocWindow *doc, Key key, bool on)
{
    RichTextBox *text = doc->rtbText();
    switch (key) {
    case FormatState::Bold: text->setSelBold(on); break;
    case FormatState::Italic: text->setSelItalic(on); break;
    case FormatState::Underline: text->setSelUnderline(on); break;
    case FormatState::Strike: text->setSelStrikeThru(on); break;
    default: break;
    }
}

// Each click opens or closes the button's tag according to m_state.open[key], then flips open and
// pressed to match. Because that state is shared, a tag opened in one document is closed by the
// next click even in another document.
void FormatCommands::webFormat(Key key)
{
    DocWindow *doc = m_active.get();
    if (!doc)
        return;
    RichTextBox &text = *doc->rtbText();
    RichTextSink sink(text);
    const bool colour = m_shell.colorcode;
    const EditorSettings &editor = m_editor;
    // Everything a click writes is one step of the history.
    UndoHistory::Step step(text.document());
    // The selection is saved before any tag is written, because writing replaces it. setSelText
    // then puts it back after the start tag, so the tag is written in front of the selected text.
    m_layer.saveSelection(sink);
    const QString selection = m_layer.gSelText();
    const bool open = m_state.open[key];

    // Every tag goes through the element writer: what the user typed into the
    // font combos is an attribute value, written as it is.
    const auto startTag = [&](const Element &element, const QString &before = QString()) {
        QList<Piece> pieces;
        appendPiece(pieces, PieceStyle::Plain, before);
        for (const Piece &piece : ElementWriter::head(element))
            appendPiece(pieces, piece.style, piece.text);
        m_layer.writePieces(sink, pieces);
    };
    const auto endTag = [&](const QString &tag, const QString &after = QString()) {
        QList<Piece> pieces = ElementWriter::end(tag);
        appendPiece(pieces, PieceStyle::Plain, after);
        m_layer.writePieces(sink, pieces);
    };

    if (key == FormatState::Ok) {
        const QString name = m_fontName->currentText();
        const QString size = m_fontSize->currentText();
        if (!open) {
            // For example, a red current colour, size "12" and name "Arial" give "color: #FF0000;
            // font-size: 12pt; font-family: Arial;". The editor formatting set below mirrors this
            // style.
            QString style = QStringLiteral("color: ") + m_current.name().toUpper() + QStringLiteral("; font-size: ") + size
                            + QStringLiteral("pt;");
            if (!name.isEmpty())
                style += QStringLiteral(" font-family: ") + name + QLatin1Char(';');
            startTag({QStringLiteral("SPAN"), {{QStringLiteral("STYLE"), style}}, {}, false});
            if (!name.isEmpty())
                text.setSelFontName(name);
            // Here the size is parsed only in the C locale; a size that does not parse to a
            // positive number leaves the editor size unchanged.
            if (const double points = size.toDouble(); points > 0)
                text.setSelFontSize(points);
            text.setSelColor(m_current);
            text.setSelText(selection);
        } else {
            // Closing restores the editor's default size and black, plus the default family when
            // the combo holds a name, before writing the end tag.
            text.setSelFontSize(editor.fontSize);
            text.setSelColor(Qt::black);
            if (!name.isEmpty())
                text.setSelFontName(editor.fontName);
            endTag(QStringLiteral("SPAN"));
        }
    } else if (key == FormatState::Left || key == FormatState::Center || key == FormatState::Right) {
        // For example, Right maps to 1, giving ALIGN="right". The P start tag is preceded by a
        // newline, and the end tag is followed by one.
        const int alignment = key == FormatState::Left ? 0 : key == FormatState::Right ? 1 : 2;
        if (!open) {
            startTag({QStringLiteral("P"), {{QStringLiteral("ALIGN"), QLatin1String(kAlignValues[alignment])}}, {}, false},
                     QStringLiteral("\n"));
            text.setSelAlignment(RichTextBox::Alignment(alignment));
            text.setSelText(selection);
        } else {
            endTag(QStringLiteral("P"), QStringLiteral("\n"));
            text.setSelAlignment(RichTextBox::Alignment::Left);
        }
    } else {
        const auto *row = std::find_if(std::begin(kTagButtons), std::end(kTagButtons),
                                       [&](const TagButton &b) { return key == b.key; });
        // Keys without a row, such as Bullets, return here before the open and pressed state is
        // flipped, so nothing changes.
        if (row == std::end(kTagButtons))
            return;
        const QString tag = QLatin1String(row->tag);
        // Runs only with colour coding on. It re-applies every other attribute whose button is
        // pressed, so the text written keeps all of the pressed attributes.
        const auto othersOn = [&] {
            if (!colour)
                return;
            for (const TagButton &b : kTagButtons)
                if (b.key != row->key && m_state.pressed[b.key])
                    applyAttribute(doc, b.key, true);
        };
        if (!open) {
            startTag({tag, {}, {}, false});
            applyAttribute(doc, key, true);
            othersOn();
            text.setSelText(selection);
        } else {
            // With colour coding on, closing B keeps the bold formatting; in every other case the
            // attribute is turned off before the end tag is written.
            if (!colour || key != FormatState::Bold)
                applyAttribute(doc, key, false);
            endTag(tag);
            othersOn();
        }
    }
    m_state.open[key] = !open;
    setPressed(key, !open);
    text.setFocus();
}

void FormatCommands::selectionChanged(DocWindow *doc)
{
    if (!doc)
        return;
    RichTextBox *text = doc->rtbText();
    // Mixed values count as 0. For example, indent 360, hanging 250, right indent 0 and a ruler
    // width of 10000 put the markers at 360, 610 and 9900.
    if (doc->rulerVisible()) {
        const int indent = text->selIndent().value_or(0);
        const int hanging = text->selHangingIndent().value_or(0);
        const int right = text->selRightIndent().value_or(0);
        Ruler *ruler = doc->picRuler();
        ruler->setMarkers(indent, indent + hanging, ruler->widthTwips() - right - 100);
    }
    // In web mode only the ruler follows the caret; the combos, swatches and buttons keep what the
    // user set for the next tag.
    if (m_shell.webdoc) {
        m_commands.refresh();
        return;
    }
    if (const auto size = text->selFontSize())
        m_fontSize->setCurrentText(QLocale().toString(*size));
    // The family the text really draws with: a stored name that is not
    // installed ("Arial CE") draws with another.
    if (const auto name = text->selFontName())
        m_fontName->setCurrentText(FontNames::drawnWith(*name));
    // A mixed colour leaves the current swatch as it was.
    if (const auto color = text->selColor())
        setSwatch(m_swatchCurrent, m_current, *color);
    setPressed(FormatState::Bold, text->selBold().value_or(false));
    setPressed(FormatState::Italic, text->selItalic().value_or(false));
    setPressed(FormatState::Underline, text->selUnderline().value_or(false));
    setPressed(FormatState::Strike, text->selStrikeThru().value_or(false));
    setPressed(FormatState::Bullets, text->selBullet().value_or(false));
    const auto alignment = text->selAlignment();
    for (int i = 0; i < 3; ++i)
        setPressed(kAlignKeys[i], alignment && int(*alignment) == i);
    m_commands.refresh();
}

void FormatCommands::rulerReleased(DocWindow *doc, Ruler::Marker marker)
{
    RichTextBox *text = doc->rtbText();
    const Ruler *ruler = doc->picRuler();
    // This inverts the marker placement of selectionChanged. Moving the upper marker sets the
    // indent and recomputes the hanging indent as lower minus upper, so the lower marker keeps its
    // place. The right marker uses the same offset of 100: for example, width 10000 and position
    // 9900 give a right indent of 0.
    const int upper = ruler->position(Ruler::Marker::Upper);
    const int lower = ruler->position(Ruler::Marker::Lower);
    switch (marker) {
    case Ruler::Marker::Upper:
        text->setSelIndent(upper);
        text->setSelHangingIndent(lower - upper);
        break;
    case Ruler::Marker::Lower:
        text->setSelHangingIndent(lower - upper);
        break;
    case Ruler::Marker::Right:
        text->setSelRightIndent(ruler->widthTwips() - ruler->position(Ruler::Marker::Right) - 100);
        break;
    }
}

bool FormatCommands::eventFilter(QObject *watched, QEvent *event)
{
    // A swatch acts on mouse release, and the event is still passed on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_swatchCurrent)
            currentSwatchClicked();
        else if (watched == m_swatchReserve)
            reserveSwatchClicked();
    }
    return QObject::eventFilter(watched, event);
}
