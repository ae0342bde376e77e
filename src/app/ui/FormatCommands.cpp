#include "FormatCommands.h"

#include "CommandRegistry.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "MainWindow.h"
#include "WebCommands.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>

namespace {

// The web tags of the attribute buttons.
struct TagButton
{
    const char *key;
    const char *tag;
};
constexpr TagButton kTagButtons[] = {{"bold", "B"}, {"italic", "I"}, {"underline", "U"}, {"strike", "STRIKE"}};

constexpr const char *kAlignKeys[] = {"left", "right", "center"}; // by alignment number 0, 1, 2

} // namespace

FormatCommands::FormatCommands(MainWindow &window)
    : QObject(&window)
    , m_window(window)
{
    QToolBar *bar = window.tobFormat();
    m_swatchCurrent = bar->findChild<QLabel *>(QStringLiteral("picTcolor1"));
    m_swatchReserve = bar->findChild<QLabel *>(QStringLiteral("picTcolor2"));
    m_swatchCurrent->installEventFilter(this);
    m_swatchReserve->installEventFilter(this);

    const bool &web = window.context().shell.webdoc;
    CommandRegistry &c = window.commands();
    const auto attribute = [this, &web](Attribute a, const char *key) {
        return [this, &web, a, key] { web ? webFormat(QLatin1String(key)) : toggle(a); };
    };
    c.setHandler(Command::Bold, attribute(Attribute::Bold, "bold"));
    c.setHandler(Command::Italic, attribute(Attribute::Italic, "italic"));
    c.setHandler(Command::Underline, attribute(Attribute::Underline, "underline"));
    c.setHandler(Command::Strike, attribute(Attribute::Strike, "strike"));
    c.setHandler(Command::AlignLeft, [this, &web] { web ? webFormat(QStringLiteral("left")) : align(0); });
    c.setHandler(Command::AlignCenter, [this, &web] { web ? webFormat(QStringLiteral("center")) : align(2); });
    c.setHandler(Command::AlignRight, [this, &web] { web ? webFormat(QStringLiteral("right")) : align(1); });
    c.setHandler(Command::Bullets, [this, &web] {
        // In web mode the button opens the list dialog, which comes with the tag dialogs.
        web ? setPressed("bullets", false) : bullet();
    });
    c.setHandler(Command::FontColor, [this, &web] { web ? colorPick() : formatColor(); });
    c.setHandler(Command::Font, [this] { fontDialog(); });
    c.setHandler(Command::ApplyFont, [this, &web] {
        if (web)
            webFormat(QStringLiteral("ok"));
    });

    connect(window.cobFontName(), &QComboBox::textActivated, this, [this] { fontChosen(true); });
    connect(window.cobFontSize(), &QComboBox::textActivated, this, [this] { fontChosen(false); });

    connect(&window.documents(), &DocumentController::documentCreated, this, [this](DocWindow *doc) {
        connect(doc->rtbText(), &RichTextBox::selChange, this, [this, doc] {
            if (doc == m_window.activeDocument())
                selectionChanged(doc);
        });
        connect(doc->picRuler(), &Ruler::markerReleased, this, [this, doc](Ruler::Marker m) { rulerReleased(doc, m); });
    });
    connect(&window.documents(), &DocumentController::activatedDocument, this, &FormatCommands::selectionChanged);
}

void FormatCommands::setPressed(const char *key, bool on)
{
    if (QAction *b = m_window.button(m_window.tobFormat(), QLatin1String(key)))
        b->setChecked(on);
}

bool FormatCommands::pressed(const char *key) const
{
    QAction *b = m_window.button(m_window.tobFormat(), QLatin1String(key));
    return b && b->isChecked();
}

void FormatCommands::toggle(Attribute attribute)
{
    DocWindow *doc = m_window.activeDocument();
    if (!doc)
        return;
    RichTextBox *text = doc->rtbText();
    static constexpr const char *keys[] = {"bold", "italic", "underline", "strike"};
    const char *key = keys[int(attribute)];
    std::optional<bool> value;
    switch (attribute) {
    case Attribute::Bold: value = text->selBold(); break;
    case Attribute::Italic: value = text->selItalic(); break;
    case Attribute::Underline: value = text->selUnderline(); break;
    case Attribute::Strike: value = text->selStrikeThru(); break;
    }
    const bool on = value && !*value;
    if (value) {
        switch (attribute) {
        case Attribute::Bold: text->setSelBold(on); break;
        case Attribute::Italic: text->setSelItalic(on); break;
        case Attribute::Underline: text->setSelUnderline(on); break;
        case Attribute::Strike: text->setSelStrikeThru(on); break;
        }
    }
    // A mixed selection stays as it is and its button is released; the strike
    // button keeps its state.
    if (attribute != Attribute::Strike)
        setPressed(key, on);
    text->setFocus();
}

void FormatCommands::align(int alignment)
{
    DocWindow *doc = m_window.activeDocument();
    if (!doc)
        return;
    doc->rtbText()->setSelAlignment(RichTextBox::Alignment(alignment));
    for (int i = 0; i < 3; ++i)
        setPressed(kAlignKeys[i], i == alignment);
    doc->rtbText()->setFocus();
}

void FormatCommands::bullet()
{
    DocWindow *doc = m_window.activeDocument();
    if (!doc)
        return;
    RichTextBox *text = doc->rtbText();
    const bool on = text->selBullet() != true;
    text->setSelBullet(on);
    if (on) {
        const int upper = doc->picRuler()->position(Ruler::Marker::Upper);
        text->setSelIndent(upper);
        text->setSelHangingIndent(upper + 250);
    }
    setPressed("bullets", on);
    text->setFocus();
}

void FormatCommands::setSwatch(QLabel *swatch, QColor &slot, const QColor &color)
{
    slot = color;
    swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;").arg(color.name()));
}

void FormatCommands::formatColor()
{
    DocWindow *doc = m_window.activeDocument();
    const std::optional<QColor> color = m_window.context().prompts.color(m_reserve);
    if (!color)
        return;
    if (doc)
        doc->rtbText()->setSelColor(*color);
    setSwatch(m_swatchCurrent, m_current, *color);
    setSwatch(m_swatchReserve, m_reserve, *color);
    if (doc)
        doc->rtbText()->setFocus();
}

void FormatCommands::colorPick()
{
    const std::optional<QColor> color = m_window.context().prompts.color(m_reserve);
    if (!color)
        return;
    setSwatch(m_swatchCurrent, m_current, *color);
    setSwatch(m_swatchReserve, m_reserve, *color);
}

void FormatCommands::fontDialog()
{
    DocWindow *doc = m_window.activeDocument();
    const std::optional<FontChoice> choice = m_window.context().prompts.fontWithColor();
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
    m_window.cobFontName()->setCurrentText(font.family());
    m_window.cobFontSize()->setCurrentText(QLocale().toString(font.pointSizeF()));
    setSwatch(m_swatchReserve, m_reserve, choice->color);
    text->setFocus();
}

void FormatCommands::currentSwatchClicked()
{
    DocWindow *doc = m_window.activeDocument();
    if (doc && !m_window.context().shell.webdoc)
        doc->rtbText()->setSelColor(Qt::black);
    setSwatch(m_swatchCurrent, m_current, Qt::black);
    if (doc)
        doc->rtbText()->setFocus();
}

void FormatCommands::reserveSwatchClicked()
{
    DocWindow *doc = m_window.activeDocument();
    if (doc && !m_window.context().shell.webdoc)
        doc->rtbText()->setSelColor(m_reserve);
    setSwatch(m_swatchCurrent, m_current, m_reserve);
    if (doc)
        doc->rtbText()->setFocus();
}

void FormatCommands::fontChosen(bool name)
{
    DocWindow *doc = m_window.activeDocument();
    if (!doc || m_window.context().shell.webdoc)
        return; // web mode reads the combos when "ok" writes a SPAN
    if (name) {
        doc->rtbText()->setSelFontName(m_window.cobFontName()->currentText());
    } else if (const double size = QLocale().toDouble(m_window.cobFontSize()->currentText()); size > 0) {
        doc->rtbText()->setSelFontSize(size);
    } else if (const double plain = m_window.cobFontSize()->currentText().toDouble(); plain > 0) {
        doc->rtbText()->setSelFontSize(plain);
    }
    doc->rtbText()->setFocus();
}

void FormatCommands::applyAttribute(DocWindow *doc, const QString &key, bool on)
{
    RichTextBox *text = doc->rtbText();
    if (key == QLatin1String("bold"))
        text->setSelBold(on);
    else if (key == QLatin1String("italic"))
        text->setSelItalic(on);
    else if (key == QLatin1String("underline"))
        text->setSelUnderline(on);
    else if (key == QLatin1String("strike"))
        text->setSelStrikeThru(on);
}

void FormatCommands::webFormat(const QString &key)
{
    DocWindow *doc = m_window.activeDocument();
    if (!doc)
        return;
    InsertionLayer &layer = m_window.web().layer();
    RichTextBox &text = *doc->rtbText();
    const bool colour = m_window.context().shell.colorcode;
    const EditorSettings &editor = m_window.context().editor;
    layer.saveSelection(text);
    const QString selection = layer.gSelText;
    const bool open = m_open.value(key);

    if (key == QLatin1String("ok")) {
        const QString name = m_window.cobFontName()->currentText();
        const QString size = m_window.cobFontSize()->currentText();
        if (!open) {
            QString style = QStringLiteral("color: ") + m_current.name().toUpper() + QStringLiteral("; font-size: ") + size
                            + QStringLiteral("pt;");
            if (!name.isEmpty())
                style += QStringLiteral(" font-family: ") + name + QLatin1Char(';');
            layer.write(text, QStringLiteral("<SPAN STYLE=\"") + style + QStringLiteral("\">"));
            if (!name.isEmpty())
                text.setSelFontName(name);
            if (const double points = size.toDouble(); points > 0)
                text.setSelFontSize(points);
            text.setSelColor(m_current);
            text.setSelText(selection);
        } else {
            text.setSelFontSize(editor.fontSize);
            text.setSelColor(Qt::black);
            if (!name.isEmpty())
                text.setSelFontName(editor.fontName);
            layer.write(text, QStringLiteral("</SPAN>"));
        }
    } else if (key == QLatin1String("left") || key == QLatin1String("center") || key == QLatin1String("right")) {
        const int alignment = key == QLatin1String("left") ? 0 : key == QLatin1String("right") ? 1 : 2;
        if (!open) {
            layer.write(text, QStringLiteral("\n<P ALIGN=\"") + key + QStringLiteral("\">"));
            text.setSelAlignment(RichTextBox::Alignment(alignment));
            text.setSelText(selection);
        } else {
            layer.write(text, QStringLiteral("</P>\n"));
            text.setSelAlignment(RichTextBox::Alignment::Left);
        }
    } else {
        const auto *row = std::find_if(std::begin(kTagButtons), std::end(kTagButtons),
                                       [&](const TagButton &b) { return key == QLatin1String(b.key); });
        if (row == std::end(kTagButtons))
            return;
        const QString tag = QLatin1String(row->tag);
        const auto othersOn = [&] {
            if (!colour)
                return;
            for (const TagButton &b : kTagButtons)
                if (b.key != row->key && pressed(b.key))
                    applyAttribute(doc, QLatin1String(b.key), true);
        };
        if (!open) {
            layer.write(text, QLatin1Char('<') + tag + QLatin1Char('>'));
            applyAttribute(doc, key, true);
            othersOn();
            text.setSelText(selection);
        } else {
            if (!colour || key != QLatin1String("bold"))
                applyAttribute(doc, key, false);
            layer.write(text, QStringLiteral("</") + tag + QLatin1Char('>'));
            othersOn();
        }
    }
    m_open.insert(key, !open);
    setPressed(key.toLatin1().constData(), !open);
    text.setFocus();
}

void FormatCommands::selectionChanged(DocWindow *doc)
{
    if (!doc)
        return;
    RichTextBox *text = doc->rtbText();
    if (doc->rulerVisible()) {
        const int indent = text->selIndent().value_or(0);
        const int hanging = text->selHangingIndent().value_or(0);
        const int right = text->selRightIndent().value_or(0);
        Ruler *ruler = doc->picRuler();
        ruler->setMarkers(indent, indent + hanging, ruler->widthTwips() - right - 100);
    }
    if (m_window.context().shell.webdoc)
        return;
    if (const auto size = text->selFontSize())
        m_window.cobFontSize()->setCurrentText(QLocale().toString(*size));
    if (const auto name = text->selFontName())
        m_window.cobFontName()->setCurrentText(*name);
    if (const auto color = text->selColor())
        setSwatch(m_swatchCurrent, m_current, *color);
    setPressed("bold", text->selBold().value_or(false));
    setPressed("italic", text->selItalic().value_or(false));
    setPressed("underline", text->selUnderline().value_or(false));
    setPressed("strike", text->selStrikeThru().value_or(false));
    setPressed("bullets", text->selBullet().value_or(false));
    const auto alignment = text->selAlignment();
    for (int i = 0; i < 3; ++i)
        setPressed(kAlignKeys[i], alignment && int(*alignment) == i);
}

void FormatCommands::rulerReleased(DocWindow *doc, Ruler::Marker marker)
{
    RichTextBox *text = doc->rtbText();
    const Ruler *ruler = doc->picRuler();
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
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_swatchCurrent)
            currentSwatchClicked();
        else if (watched == m_swatchReserve)
            reserveSwatchClicked();
    }
    return QObject::eventFilter(watched, event);
}
