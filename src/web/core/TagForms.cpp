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
constexpr Field kAddressOrTarget[] = {F::Url, F::Target, F::OwnTarget};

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
constexpr Field kAddressOrName[] = {F::Url, F::Name};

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
constexpr Field kHttpEquiv[] = {F::HttpEquiv};

constexpr AttributeRule kMetaNameAttributes[] = {
    {"NAME", F::Name, true},
    {"CONTENT", F::Content, true},
};
constexpr Field kName[] = {F::Name};

constexpr TagForm kBase{"BASE", "   ", false, "", Placement::Head, kBaseAttributes, kAddressOrTarget};
constexpr TagForm kLink{"LINK", "   ", false, "", Placement::Head, kLinkAttributes, kAddressOrTarget};
constexpr TagForm kAnchor{"A", "", true, "", Placement::Selection, kAnchorAttributes, kAddressOrName};
constexpr TagForm kBody{"BODY", "", true, "\n", Placement::BodyStart, kBodyAttributes, {}};
constexpr TagForm kMetaHttpEquiv{"META", "   ", false, "", Placement::Selection, kMetaHttpEquivAttributes, kHttpEquiv};
constexpr TagForm kMetaName{"META", "   ", false, "", Placement::Selection, kMetaNameAttributes, kName};

void tagRun(QList<Piece> &out, const QString &tag)
{
    appendPiece(out, PieceStyle::Tag, tag);
}

void plain(QList<Piece> &out, const QString &text)
{
    appendPiece(out, PieceStyle::Plain, text);
}

void attribute(QList<Piece> &out, const char *name, const QString &value)
{
    appendPiece(out, PieceStyle::Attribute, QStringLiteral(" %1=").arg(QLatin1String(name)));
    appendPiece(out, PieceStyle::Value, QLatin1Char('"') + value + QLatin1Char('"'));
}

} // namespace

const TagForm &base() { return kBase; }
const TagForm &link() { return kLink; }
const TagForm &anchor() { return kAnchor; }
const TagForm &body() { return kBody; }
const TagForm &metaHttpEquiv() { return kMetaHttpEquiv; }
const TagForm &metaName() { return kMetaName; }

std::optional<Element> element(const TagForm &form, const Fields &fields)
{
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
        if (value.isEmpty() && !rule.always)
            continue;
        e.attributes.append({QLatin1String(rule.name), rule.afterProtocol ? fields[Field::Protocol] + value : value, true});
    }
    return e;
}

QList<Piece> metaLines(const Fields &fields)
{
    QList<Piece> out;
    for (const TagForm *form : {&kMetaHttpEquiv, &kMetaName})
        if (const std::optional<Element> meta = element(*form, fields))
            out += ElementWriter::head(*meta);
    plain(out, QStringLiteral("\n"));
    return out;
}

QList<Piece> documentSkeleton(const Skeleton &skeleton, const QString &selection)
{
    QList<Piece> out;
    tagRun(out, skeleton.doctype + QStringLiteral("\n<HTML>\n<HEAD>\n   <TITLE"));
    plain(out, QLatin1Char('>') + skeleton.title);
    tagRun(out, QStringLiteral("</TITLE"));
    plain(out, QStringLiteral(">\n"));
    if (!skeleton.sound.isEmpty()) {
        tagRun(out, QStringLiteral("   <BGSOUND"));
        attribute(out, "LOOP", QStringLiteral("infinite"));
        attribute(out, "SRC", skeleton.sound);
        plain(out, QStringLiteral(">\n"));
    }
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
    plain(out, QStringLiteral(">\n") + selection + QLatin1Char('\n'));
    tagRun(out, QStringLiteral("</BODY>\n</HTML"));
    plain(out, QStringLiteral(">"));
    return out;
}

} // namespace TagForms
