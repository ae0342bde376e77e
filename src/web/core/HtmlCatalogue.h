#pragma once

#include <QString>

#include <span>

// What an HTML tool bar button, HTML menu entry or web key does.
enum class HtmlAction {
    Snippet,     // write `text` (a snippet template, see Snippet.h); `coloured` when its coloured form differs
    PairedTag,   // wrap the selection in the paired tag `text` (dHTtag with sTag = text)
    Anchor,      // iAnchor
    Comment,     // iComment
    Font,        // iFont
    Dialog,      // open the dialog named `text` (frmHtable, frmHinput, ...); `coloured` holds the input type for frmHinput
    Menu,        // run the HTML menu entry named `text` (keyboard rows)
    DivWrap,     // wrap the selection in a DIV aligned `text` (keyboard rows)
};

struct HtmlEntry
{
    HtmlAction action;
    const char *text;
    const char *coloured = nullptr;
};

// A tool bar button. `bar` is the object name of its tool bar ("tobText");
// `parentKey` names the button whose drop-down menu holds it ("h" for h1..h6).
struct HtmlButtonRow
{
    const char *bar;
    const char *key;
    const char *tooltip;
    HtmlEntry entry;
    const char *parentKey = nullptr;
};

// An entry of the HTML menu, in menu order. `parent` is the object name of the
// menu that holds it ("mHTML" for the top level). A row whose name is some
// other row's parent is a submenu; a row without a name is a separator.
struct HtmlMenuRow
{
    const char *parent;
    const char *name;
    const char *caption;
    HtmlEntry entry{HtmlAction::Snippet, nullptr};
};

// A key of the web keyboard: Ctrl alone (table A) or Ctrl+Shift (table D).
struct WebKeyRow
{
    bool shift;
    int key;           // Qt::Key value
    HtmlEntry entry;
};

// How frmHinput is preset before it is shown for one input type.
enum class Group { Hidden, Shown, Unchanged };
struct InputPresetRow
{
    const char *toolKey;
    const char *menuName;
    const char *type;
    Group checkRadio;
    Group fileTextPassword;
    Group accept;
    Group image;
};

// The attribute and entity tool bar.
enum class AttributeKind { Attribute, Entity, WrapEntities };
struct AttributeButtonRow
{
    const char *key;
    const char *tooltip;   // as shown (a single "&")
    AttributeKind kind;
    const char *name;      // " ALIGN=" for attributes, "&lt" for entities
    const char *value;     // "\"left\"" for attributes, nullptr otherwise
};

namespace HtmlCatalogue {
std::span<const HtmlButtonRow> buttons();
std::span<const HtmlMenuRow> menu();
std::span<const WebKeyRow> webKeys();
std::span<const InputPresetRow> inputPresets();
std::span<const AttributeButtonRow> attributeButtons();

// The template an attribute button writes: the plain characters, and the
// coloured form (bold on; name in the attribute colour, value in the value
// colour, then bold off with the value colour left set; entities without their
// ";" in the entity colour, the ";" plain).
QString attributeTemplate(const AttributeButtonRow &row);
} // namespace HtmlCatalogue
