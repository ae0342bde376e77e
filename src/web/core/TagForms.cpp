/*
 * Holds the constant tables that describe each tag dialog's element, and turns a dialog's Fields
 * into an Element or into styled pieces. Each TagForm names its tag, indent, pairing, surrounding
 * text and placement, its AttributeRule list in writing order, and its key fields. element()
 * checks the keys first, then walks the rules in order, and ElementWriter turns the resulting
 * Element into pieces. metaLines builds up to two META heads from one Fields. documentSkeleton
 * writes a whole page as pieces directly, without going through the form tables.
 */
#include "TagForms.h"

#include "Product.h"

#include <algorithm>

namespace TagForms {

namespace {

using F = Field;

// An address counts as given only when the URL itself is: a protocol alone
// writes no HREF (LINK writes its HREF anyway).
constexpr AttributeRule kBaseAttributes[] = {
    {"HREF", F::Url, false, true},
    {"TARGET", F::Target},
    {"TARGET", F::OwnTarget},
};
// Keys for BASE and LINK: the element is dropped only when the URL, the target combo and the own
// target are all empty.
constexpr Field kAddressOrTarget[] = {F::Url, F::Target, F::OwnTarget};

// HREF, REL and TYPE are forced, so a LINK made from a target alone still carries all three, with
// HREF holding just the chosen protocol.
constexpr AttributeRule kLinkAttributes[] = {
    {"HREF", F::Url, true, true},
    {"MEDIA", F::Media},
    {"REL", F::Rel, true},
    {"TARGET", F::Target},
    {"TARGET", F::OwnTarget},
    {"TYPE", F::Type, true},
};

constexpr AttributeRule kAnchorAttributes[] = {
    {"HREF", F::Url, false, true},
    {"NAME", F::Name},
    {"CLASS", F::Class},
    {"STYLE", F::Style},
    {"TARGET", F::Target},
    {"TARGET", F::OwnTarget},
    {"TITLE", F::Title},
};
// Keys for A: an anchor with only a name is still written, and its HREF is then left out because
// the URL is empty.
constexpr Field kAddressOrName[] = {F::Url, F::Name};

// BACKGROUND is an address and takes the protocol prefix. With no keys, BODY is written even when
// no field is filled.
constexpr AttributeRule kBodyAttributes[] = {
    {"BACKGROUND", F::Url, false, true},
    {"BGCOLOR", F::BgColor},
    {"ALINK", F::ALink},
    {"LINK", F::Link},
    {"VLINK", F::VLink},
    {"TEXT", F::Text},
    {"CLASS", F::Class},
    {"STYLE", F::Style},
};

constexpr AttributeRule kMetaHttpEquivAttributes[] = {
    {"HTTP-EQUIV", F::HttpEquiv, true},
    {"CONTENT", F::Content, true},
};
// Each META form is keyed on its own name field. CONTENT is forced, so for example HTTP-EQUIV
// "Refresh" with no content still writes an empty CONTENT.
constexpr Field kHttpEquiv[] = {F::HttpEquiv};

constexpr AttributeRule kMetaNameAttributes[] = {
    {"NAME", F::Name, true},
    {"CONTENT", F::Content, true},
};
constexpr Field kName[] = {F::Name};

// Shorthand for a check-box rule, neither forced nor prefixed, so an unticked (empty) box writes
// nothing.
constexpr AttributeRule bare(const char *name, Field field)
{
    return {name, field, false, false, true};
}

// ACTION is the address and takes the protocol. ENCTYPE reads the Type field, so one Field feeds
// differently named attributes in different forms.
constexpr AttributeRule kFormAttributes[] = {
    {"ACTION", F::Url, false, true},
    {"ACCEPT-CHARSET", F::AcceptCharset},
    {"ENCTYPE", F::Type},
    {"METHOD", F::Method},
    {"NAME", F::Name},
    {"TARGET", F::Target},
    {"TARGET", F::OwnTarget},
    {"CLASS", F::Class},
    {"STYLE", F::Style},
};

// Nearly alphabetical: ACCESSKEY comes before ACCEPT. Every attribute is
// written when filled, whether or not the type chosen shows its field.
constexpr AttributeRule kInputAttributes[] = {
    {"ACCESSKEY", F::AccessKey},
    {"ACCEPT", F::Accept},
    {"ALIGN", F::Align},
    {"ALT", F::Alt},
    bare("CHECKED", F::Checked),
    {"CLASS", F::Class},
    bare("DISABLED", F::Disabled),
    {"ID", F::Id},
    {"MAXLENGTH", F::MaxLength},
    {"NAME", F::Name},
    {"SIZE", F::Size},
    {"SRC", F::Url, false, true},
    {"STYLE", F::Style},
    {"TABINDEX", F::TabIndex},
    {"TITLE", F::Title},
    {"TYPE", F::Type},
    {"VALUE", F::Value},
};

// NAME is forced, so a SELECT carries NAME even when it is left empty. MULTIPLE is written bare.
constexpr AttributeRule kSelectAttributes[] = {
    {"NAME", F::Name, true},
    {"ID", F::Id},
    {"SIZE", F::Size},
    bare("MULTIPLE", F::Multiple),
    {"CLASS", F::Class},
    {"STYLE", F::Style},
};

// LABEL is forced, and CLASS and STYLE follow only when filled.
constexpr AttributeRule kOptgroupAttributes[] = {
    {"LABEL", F::Label, true},
    {"CLASS", F::Class},
    {"STYLE", F::Style},
};

constexpr AttributeRule kOptionAttributes[] = {
    {"LABEL", F::Label},
    {"VALUE", F::Value},
    bare("SELECTED", F::Selected),
    {"CLASS", F::Class},
    {"STYLE", F::Style},
};

// NAME is forced here as in SELECT, while COLS and ROWS are written only when filled.
constexpr AttributeRule kTextareaAttributes[] = {
    {"NAME", F::Name, true},
    {"ID", F::Id},
    {"COLS", F::Cols},
    {"ROWS", F::Rows},
    {"ACCESSKEY", F::AccessKey},
    {"TABINDEX", F::TabIndex},
    {"CLASS", F::Class},
    {"STYLE", F::Style},
};

constexpr AttributeRule kRuleAttributes[] = {
    {"ALIGN", F::Align},
    bare("NOSHADE", F::NoShade),
    {"SIZE", F::Size},
    {"WIDTH", F::Width},
    {"CLASS", F::Class},
    {"STYLE", F::Style},
};

// The map field starts as "#", which alone names no map. The address comes
// last, always: the picture is the point of the element.
constexpr AttributeRule kImageAttributes[] = {
    {"ALIGN", F::Align},
    {"ALT", F::Alt},
    {"BORDER", F::Border},
    {"HEIGHT", F::Height},
    {"WIDTH", F::Width},
    {"HSPACE", F::HSpace},
    {"VSPACE", F::VSpace},
    {"CLASS", F::Class},
    {"STYLE", F::Style},
    bare("ISMAP", F::IsMap),
    {"USEMAP", F::UseMap, false, false, false, "#"},
    {"SRC", F::Url, true, true},
};
// IMG's only key is the URL, so no IMG is written without one. SRC, being forced, is written with
// its protocol prefix whenever the IMG is.
constexpr Field kAddress[] = {F::Url};

// TABLE has no keys and no forced attributes. The caption is written separately, by
// TagAssembly::table through kCaptionAttributes.
constexpr AttributeRule kTableAttributes[] = {
    {"ALIGN", F::Align},
    {"BORDER", F::Border},
    {"HEIGHT", F::Height},
    {"WIDTH", F::Width},
    {"CELLPADDING", F::CellPadding},
    {"CELLSPACING", F::CellSpacing},
    {"FRAME", F::Frame},
    {"RULES", F::Rules},
    {"BGCOLOR", F::BgColor},
    {"CLASS", F::Class},
    {"STYLE", F::Style},
};

// The caption's ALIGN reads CaptionAlign, not Align, so it stays apart from the table's own
// alignment.
constexpr AttributeRule kCaptionAttributes[] = {
    {"ALIGN", F::CaptionAlign},
};

constexpr AttributeRule kRowAttributes[] = {
    {"ALIGN", F::Align},
    {"VALIGN", F::VAlign},
    {"BGCOLOR", F::BgColor},
    {"CLASS", F::Class},
    {"STYLE", F::Style},
};

constexpr AttributeRule kCellAttributes[] = {
    {"ALIGN", F::Align},
    {"VALIGN", F::VAlign},
    {"CHAR", F::Char},
    {"CHAROFF", F::CharOff},
    {"COLSPAN", F::ColSpan},
    {"ROWSPAN", F::RowSpan},
    {"HEIGHT", F::Height},
    {"WIDTH", F::Width},
    {"BGCOLOR", F::BgColor},
    {"CLASS", F::Class},
    {"STYLE", F::Style},
};

// An empty key span means element() makes the element whatever the fields hold; only BASE, LINK,
// A, the two META forms and IMG have keys.
constexpr TagForm kBase{"BASE", "   ", false, "", Placement::Head, kBaseAttributes, kAddressOrTarget};
constexpr TagForm kLink{"LINK", "   ", false, "", Placement::Head, kLinkAttributes, kAddressOrTarget};
constexpr TagForm kAnchor{"A", "", true, "", Placement::Selection, kAnchorAttributes, kAddressOrName};
constexpr TagForm kBody{"BODY", "", true, "\n", Placement::BodyStart, kBodyAttributes, {}};
constexpr TagForm kMetaHttpEquiv{"META", "   ", false, "", Placement::Selection, kMetaHttpEquivAttributes, kHttpEquiv};
constexpr TagForm kMetaName{"META", "   ", false, "", Placement::Selection, kMetaNameAttributes, kName};
constexpr TagForm kForm{"FORM", "", true, "", Placement::Selection, kFormAttributes, {}};
constexpr TagForm kInput{"INPUT", "", false, "", Placement::Selection, kInputAttributes, {}};
constexpr TagForm kSelect{"SELECT", "", false, "", Placement::Selection, kSelectAttributes, {}};
constexpr TagForm kOptgroup{"OPTGROUP", "", false, "", Placement::Selection, kOptgroupAttributes, {}};
constexpr TagForm kOption{"OPTION", "", false, "", Placement::Selection, kOptionAttributes, {}};
constexpr TagForm kTextarea{"TEXTAREA", "", true, "", Placement::Selection, kTextareaAttributes, {}};
// HR is the only form placed InFront.
constexpr TagForm kRule{"HR", "", false, "", Placement::InFront, kRuleAttributes, {}};
constexpr TagForm kImage{"IMG", "", false, "", Placement::Selection, kImageAttributes, kAddress};
constexpr TagForm kTable{"TABLE", "", false, "", Placement::Selection, kTableAttributes, {}};
constexpr TagForm kCaption{"CAPTION", "", true, "", Placement::Selection, kCaptionAttributes, {}};
constexpr TagForm kTableRow{"TR", "", false, "", Placement::Selection, kRowAttributes, {}};
// TD and TH share kCellAttributes and differ only in tag; preview() strips their three-blank
// indent.
constexpr TagForm kTableCell{"TD", "   ", false, "", Placement::Selection, kCellAttributes, {}};
constexpr TagForm kTableHeaderCell{"TH", "   ", false, "", Placement::Selection, kCellAttributes, {}};

void tagRun(QList<Piece> &out, const QString &tag)
{
    appendPiece(out, PieceStyle::Tag, tag);
}

void plain(QList<Piece> &out, const QString &text)
{
    appendPiece(out, PieceStyle::Plain, text);
}

// The leading blank separates the attribute from the tag or from the attribute before it. The name
// and the quoted value are separate pieces, so they can be styled apart.
void attribute(QList<Piece> &out, const char *name, const QString &value)
{
    appendPiece(out, PieceStyle::Attribute, QStringLiteral(" %1=").arg(QLatin1String(name)));
    appendPiece(out, PieceStyle::Value, ElementWriter::quoted(value));
}

} // namespace

const TagForm &base() { return kBase; }
const TagForm &link() { return kLink; }
const TagForm &anchor() { return kAnchor; }
const TagForm &body() { return kBody; }
const TagForm &metaHttpEquiv() { return kMetaHttpEquiv; }
const TagForm &metaName() { return kMetaName; }
const TagForm &form() { return kForm; }
const TagForm &input() { return kInput; }
const TagForm &select() { return kSelect; }
const TagForm &optgroup() { return kOptgroup; }
const TagForm &option() { return kOption; }
const TagForm &textarea() { return kTextarea; }
const TagForm &rule() { return kRule; }
const TagForm &image() { return kImage; }
const TagForm &table() { return kTable; }
const TagForm &caption() { return kCaption; }
const TagForm &tableRow() { return kTableRow; }
const TagForm &tableCell() { return kTableCell; }
const TagForm &tableHeaderCell() { return kTableHeaderCell; }

std::optional<Element> element(const TagForm &form, const Fields &fields)
{
    // With keys, the element is dropped only when every key field is empty; for example, an anchor
    // with an empty Url but Name "top" is still made.
    if (!form.keys.empty()
        && std::all_of(form.keys.begin(), form.keys.end(), [&](Field key) { return fields[key].isEmpty(); }))
        return std::nullopt;
    Element e;
    e.tag = QLatin1String(form.tag);
    e.indent = QLatin1String(form.indent);
    e.paired = form.paired;
    e.around = QLatin1String(form.around);
    e.placement = form.placement;
    for (const AttributeRule &rule : form.attributes) {
        const QString &value = fields[rule.field];
        // A value equal to the rule's `unless` text, such as a USEMAP of just "#", counts as
        // empty; "#map" does not.
        const bool preset = rule.unless && value == QLatin1String(rule.unless);
        // An empty or preset value is skipped unless the rule is forced, and forced rules are
        // written even when empty.
        if ((value.isEmpty() || preset) && !rule.always)
            continue;
        e.attributes.append({QLatin1String(rule.name), rule.afterProtocol ? fields[Field::Protocol] + value : value, true, rule.bare});
    }
    return e;
}

QList<Piece> metaLines(const Fields &fields)
{
    QList<Piece> out;
    // The HTTP-EQUIV META comes first, then the NAME META. Both read the same Fields, so one
    // Content value serves both, and a form whose key is empty adds nothing.
    for (const TagForm *form : {&kMetaHttpEquiv, &kMetaName})
        if (const std::optional<Element> meta = element(*form, fields))
            out += ElementWriter::head(*meta);
    plain(out, QStringLiteral("\n"));
    return out;
}

QList<Piece> documentSkeleton(const Skeleton &skeleton, const QString &selection)
{
    QList<Piece> out;
    // The doctype text opens the first tag-style piece, before "<HTML>", exactly as given.
    tagRun(out, skeleton.doctype + QStringLiteral("\n<HTML>\n<HEAD>\n   <TITLE"));
    plain(out, QLatin1Char('>') + skeleton.title);
    tagRun(out, QStringLiteral("</TITLE"));
    plain(out, QStringLiteral(">\n"));
    // BGSOUND is written only when a sound is given: LOOP is fixed at "infinite", and SRC is the
    // sound text unchanged.
    if (!skeleton.sound.isEmpty()) {
        tagRun(out, QStringLiteral("   <BGSOUND"));
        attribute(out, "LOOP", QStringLiteral("infinite"));
        attribute(out, "SRC", skeleton.sound);
        plain(out, QStringLiteral(">\n"));
    }
    // Both generator META lines are written on every call, with the version and site taken from
    // Product.
    const std::pair<QString, QString> generators[] = {
        {QStringLiteral("Generator"), QStringLiteral("Kalvi Text Editor v") + Product::version()},
        {QStringLiteral("Generator-WebSite"), Product::webSite()},
    };
    for (const auto &[name, content] : generators) {
        tagRun(out, QStringLiteral("   <META"));
        attribute(out, "NAME", name);
        attribute(out, "CONTENT", content);
        plain(out, QStringLiteral(">\n"));
    }
    tagRun(out, QStringLiteral("</HEAD>\n<BODY"));
    // The selection sits on its own line or lines between <BODY> and </BODY>, as plain text.
    plain(out, QStringLiteral(">\n") + selection + QLatin1Char('\n'));
    tagRun(out, QStringLiteral("</BODY>\n</HTML"));
    plain(out, QStringLiteral(">"));
    return out;
}

} // namespace TagForms
