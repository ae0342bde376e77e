/*
 * Drives the step panel from typing in web documents. Each key typed into a newly created document
 * goes through TypingAssistant::react. That call updates the in-tag and in-rule flags kept in
 * ShellState, may clear the help box, sets the insertion look, and names a list to fill.
 * Highlighting a panel entry reads its help from HTML.ini or CSS.ini. Taking an entry records it
 * in ShellState as the current tag, attribute or CSS property and writes it at the caret. Later
 * fill and showHelp calls use those recorded names to choose attributes, values and help sections.
 */
#include "WebAssistant.h"

#include "ActiveDocument.h"
#include "AppPaths.h"
#include "CodeStyle.h"
#include "CssAssistant.h"
#include "DocWindow.h"
#include "HelpSections.h"
#include "HtmlAssistant.h"
#include "IniFile.h"
#include "MarkupCase.h"
#include "Settings.h"
#include "ShellState.h"
#include "StandardMarks.h"
#include "StepPanel.h"
#include "Texts.h"

#include <QComboBox>
#include <QListWidget>
#include <QTextEdit>

namespace {

// What the help box shows for a missing file or section.
const QString kNone = QStringLiteral("none");

// The mark each entry shows beside it ("HTML5", "CSS3", "zastaralé").
template <typename MarkOf> QStringList marksOf(const QStringList &entries, MarkOf markOf)
{
    // Each entry gets one label, in the same order, so a list and its marks line up index by
    // index.
    QStringList out;
    out.reserve(entries.size());
    for (const QString &entry : entries)
        out += StandardMarks::label(markOf(entry));
    return out;
}

void writeHelp(QTextEdit *box, const QList<std::pair<QString, bool>> &runs)
{
    // Each call replaces the whole box. In every run only the weight is set.
    box->clear();
    QTextCursor cursor(box->document());
    for (const auto &[text, bold] : runs) {
        QTextCharFormat format;
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        cursor.insertText(text, format);
    }
}

} // namespace

WebAssistant::WebAssistant(ActiveDocument &active, ShellState &shell, const EditorSettings &editor, const Texts &texts,
                           const AppPaths &paths, const std::function<QStringList()> &screenFonts, StepPanel &panel,
                           QObject *parent)
    : QObject(parent)
    , m_active(active)
    , m_shell(shell)
    , m_editor(editor)
    , m_texts(texts)
    , m_paths(paths)
    , m_screenFonts(screenFonts)
    , m_panel(panel)
{
    connect(&active, &ActiveDocument::created, this, [this](DocWindow *doc) {
        // The key hook ignores its second argument. The character is passed on by value, so the
        // assistant never changes what is typed.
        connect(doc->rtbText(), &RichTextBox::keyPress, this, [this, doc](QChar *typed, bool *) { keyPress(doc, *typed); });
    });
    connect(&panel, &StepPanel::highlighted, this, &WebAssistant::showHelp);
    connect(&panel, &StepPanel::taken, this, &WebAssistant::take);
}

void WebAssistant::keyPress(DocWindow *doc, QChar typed)
{
    ShellState &state = m_shell;
    // Outside web mode nothing happens, and the typing flags keep their values.
    if (!state.webdoc)
        return;
    // The flags are copied in, react may change them, and they are written back, so the next key
    // is judged with the updated state.
    TypingAssistant::Flags flags{state.gInTag, state.gInRule};
    const TypingAssistant::Reaction reaction =
        TypingAssistant::react(typed, m_panel.cobWebStandard()->currentText(), state.colorcode, flags);
    state.gInTag = flags.gInTag;
    state.gInRule = flags.gInRule;
    if (reaction.clearHelp)
        m_panel.rtbHelp()->clear();
    if (reaction.style != TypingAssistant::Style::None)
        applyStyle(doc, reaction.style);
    // Lists are filled only while the panel is visible. The style is applied either way.
    if (reaction.list != TypingAssistant::List::None && m_panel.isVisible())
        fill(reaction.list);
}

void WebAssistant::applyStyle(DocWindow *doc, TypingAssistant::Style style)
{
    if (style == TypingAssistant::Style::None)
        return;
    // The look comes from the editor settings. It is set on the selection, which makes it the
    // insertion style for the next typed text.
    const CodeStyle::Look look = CodeStyle::look(CodeStyle::of(style), m_editor);
    RichTextBox *text = doc->rtbText();
    text->setSelBold(look.bold);
    text->setSelColor(look.color);
}

void WebAssistant::fill(TypingAssistant::List list)
{
    using L = TypingAssistant::List;
    const ShellState &state = m_shell;
    switch (list) {
    case L::Tags: {
        const QStringList tags = HtmlAssistant::tags();
        // The tag list also serves for CSS properties, and the value list serves for both HTML and
        // CSS values.
        m_panel.showList(m_panel.cobTag(), tags, marksOf(tags, StandardMarks::htmlTag));
        break;
    }
    case L::Attributes: {
        const QStringList attributes = HtmlAssistant::attributes(state.gHtmlTag);
        m_panel.showList(m_panel.cobAtribut(), attributes, marksOf(attributes, [&](const QString &a) {
                             return StandardMarks::htmlAttribute(a, state.gHtmlTag);
                         }));
        break;
    }
    case L::Values: {
        const auto &fonts = m_screenFonts;
        // If no font callback was given, an empty font list is passed.
        const QStringList values =
            HtmlAssistant::values(state.gHtmlAttribute, state.gHtmlTag, fonts ? fonts() : QStringList());
        m_panel.showList(m_panel.cobHodnota(), values, marksOf(values, [&](const QString &v) {
                             return StandardMarks::htmlValue(v, state.gHtmlAttribute, state.gHtmlTag);
                         }));
        break;
    }
    case L::CssProperties: {
        const QStringList properties = CssAssistant::properties();
        m_panel.showList(m_panel.cobTag(), properties, marksOf(properties, [](const QString &p) {
                             return StandardMarks::cssProperty(p);
                         }));
        break;
    }
    case L::CssValues: {
        const QStringList values = CssAssistant::values(state.gCssProperty);
        m_panel.showList(m_panel.cobHodnota(), values, marksOf(values, [&](const QString &v) {
                             return StandardMarks::cssValue(v, state.gCssProperty);
                         }));
        break;
    }
    case L::Clear:
        m_panel.clearLists();
        break;
    case L::None:
        break;
    }
}

QString WebAssistant::htmlHelp(const QString &section, const char *key) const
{
    // The reference file is opened again on every call. kNone is returned when the file, section
    // or key is missing.
    return IniFile(m_paths.reference(QStringLiteral("data/HTML.ini"))).read(section, QLatin1String(key), kNone);
}

QString WebAssistant::cssHelp(const QString &section, const char *key) const
{
    return IniFile(m_paths.reference(QStringLiteral("data/CSS.ini"))).read(section, QLatin1String(key), kNone);
}

void WebAssistant::showHelp(QListWidget *list, const QString &entry)
{
    const ShellState &state = m_shell;
    const Texts &texts = m_texts;
    QTextEdit *box = m_panel.rtbHelp();
    if (entry.isEmpty()) {
        box->clear();
        return;
    }
    if (list == m_panel.cobTag()) {
        // For a tag, the help has three labelled parts. When both flags are set, the CSS call
        // below replaces this text.
        if (state.gInTag)
            writeHelp(box, {{texts.sLblTag, true}, {htmlHelp(entry, "tag") + QLatin1Char('\n'), false},
                            {texts.sLblPosition, true}, {htmlHelp(entry, "pos") + QLatin1Char('\n'), false},
                            {texts.sLblDescription, true}, {htmlHelp(entry, "help"), false}});
        if (state.gInRule)
            writeHelp(box, {{cssHelp(entry, "css") + QLatin1Char('\n'), true}, {cssHelp(entry, "help"), false}});
    } else if (list == m_panel.cobAtribut()) {
        if (state.gInTag)
            writeHelp(box, {{htmlHelp(HelpSections::attributeSection(entry, state.gHtmlTag), "help"), false}});
    } else if (list == m_panel.cobHodnota()) {
        if (state.gInTag)
            writeHelp(box, {{htmlHelp(HelpSections::htmlValueSection(entry, state.gHtmlAttribute, state.gHtmlTag), "help"), false}});
        if (state.gInRule)
            writeHelp(box, {{cssHelp(HelpSections::cssValueSection(entry, state.gCssProperty), "help"), false}});
    }
}

void WebAssistant::take(QListWidget *list, const QString &entry)
{
    // With no active document nothing is recorded.
    DocWindow *doc = m_active.get();
    if (!doc)
        return;
    ShellState &state = m_shell;
    const QString language = m_panel.cobWebStandard()->currentText();
    QString written = entry;
    if (list == m_panel.cobTag()) {
        // Tags are recorded and written in the case the editor settings ask for. CSS properties
        // are recorded but written as given.
        if (language == QLatin1String("HTML")) {
            state.gHtmlTag = entry;
            written = MarkupCase::name(entry, m_editor);
        }
        else if (language == QLatin1String("CSS"))
            state.gCssProperty = entry;
    } else if (list == m_panel.cobAtribut()) {
        state.gHtmlAttribute = entry;
        written = MarkupCase::name(entry, m_editor);
    } else if (list == m_panel.cobHodnota() && language == QLatin1String("HTML")) {
        // In HTML a value gets a closing quote, so center is written as center".
        written += QLatin1Char('"');
    }
    // In the insertion style the typing left at the caret.
    doc->rtbText()->setSelText(written);
    // The focus returns to the text so typing can go on at once.
    doc->rtbText()->setFocus();
}
