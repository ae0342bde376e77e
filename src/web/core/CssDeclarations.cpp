/*
 * Builds the CSS declarations for one tab from a CssFields record and renders them as text or as
 * styled pieces. forTab picks one of ten builders by tab index; each builder appends a declaration
 * only for filled fields, in a fixed order, so an empty record yields an empty list. Each value
 * carries its own leading blank, so rendering joins property and value directly and adds the
 * indent, an optional "!important" and ";\n". The fixed lists below are read by index elsewhere in
 * this file, so their order matters to border() and tagForPseudo().
 */
#include "CssDeclarations.h"

namespace CssDeclarations {

namespace {

const QString kIndent = QStringLiteral("   ");
const QString kImportant = QStringLiteral("!important");

QStringList list(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *item : items)
        out.append(QString::fromLatin1(item));
    return out;
}

// An ordinary declaration: the property, a blank, the value.
CssDeclaration plain(const char *property, const QString &value)
{
    // The third member false marks an ordinary declaration; pieces() then puts "!important" in the
    // value's look. Example: "color:" with "red" gives property "color:" and value " red".
    return {QString::fromLatin1(property), QLatin1Char(' ') + value, false};
}

QString url(const QString &protocol, const QString &address)
{
    return QStringLiteral("url('") + protocol + address + QStringLiteral("')");
}

// Listed fonts come first, each followed by ", ", then the typed fontFamily, which is never
// quoted. With colorcode off, fonts {Arial, Times} and "serif" give "'Arial', 'Times', serif";
// with it on, "Arial, Times, serif".
QString fontFamily(const CssFields &f, bool colorcode)
{
    QString value;
    for (const QString &font : f.fonts)
        value += (colorcode ? font : QLatin1Char('\'') + font + QLatin1Char('\'')) + QStringLiteral(", ");
    return value + f.fontFamily;
}

// A number with its unit, or "pt" when no unit is given.
QString width(const QString &number, const QString &unit)
{
    // Used only by border(): "2" with "" gives "2pt", with "px" gives "2px". Other lengths in this
    // file append their unit as is, so there an empty unit leaves a bare number.
    return number + (unit.isEmpty() ? QStringLiteral("pt") : unit);
}

QList<CssDeclaration> background(const CssFields &f)
{
    QList<CssDeclaration> out;
    if (!f.backgroundColor.isEmpty())
        out.append(plain("background-color:", f.backgroundColor));
    // Position, repeat and attachment are written only together with an image; without bgUrl they
    // are dropped even if set.
    if (!f.bgUrl.isEmpty()) {
        out.append(plain("background-image:", url(f.bgProtocol, f.bgUrl)));
        if (!f.backgroundPosition.isEmpty())
            out.append(plain("background-position:", f.backgroundPosition));
        if (!f.backgroundRepeat.isEmpty())
            out.append(plain("background-repeat:", f.backgroundRepeat));
        if (f.backgroundAttachment)
            out.append(plain("background-attachment:", QStringLiteral("fixed")));
    }
    return out;
}

QList<CssDeclaration> font(const CssFields &f, bool colorcode)
{
    QList<CssDeclaration> out;
    if (!f.color.isEmpty())
        out.append(plain("color:", f.color));
    if (!f.fontFamily.isEmpty())
        out.append(plain("font-family:", fontFamily(f, colorcode)));
    // fontSize always gets "pt", while fontSize2 is taken as typed; when both are filled, two
    // font-size declarations are written, fontSize's first.
    if (!f.fontSize.isEmpty())
        out.append(plain("font-size:", f.fontSize + QStringLiteral("pt")));
    if (!f.fontSize2.isEmpty())
        out.append(plain("font-size:", f.fontSize2));
    if (!f.fontStyle.isEmpty())
        out.append(plain("font-style:", f.fontStyle));
    if (!f.fontVariant.isEmpty())
        out.append(plain("font-variant:", f.fontVariant));
    if (!f.fontWeight.isEmpty())
        out.append(plain("font-weight:", f.fontWeight));
    if (!f.textDecoration.isEmpty())
        out.append(plain("text-decoration:", f.textDecoration));
    return out;
}

QList<CssDeclaration> listStyle(const CssFields &f)
{
    // With all three parts filled, one shorthand is written in the order type, position, image,
    // e.g. "list-style: disc inside url('b.png')"; otherwise each filled part gets its own
    // declaration.
    if (!f.listUrl.isEmpty() && !f.listPosition.isEmpty() && !f.listType.isEmpty())
        return {plain("list-style:", f.listType + QLatin1Char(' ') + f.listPosition + QLatin1Char(' ') + url(f.listProtocol, f.listUrl))};
    QList<CssDeclaration> out;
    if (!f.listUrl.isEmpty())
        out.append(plain("list-style-image:", url(f.listProtocol, f.listUrl)));
    if (!f.listPosition.isEmpty())
        out.append(plain("list-style-position:", f.listPosition));
    if (!f.listType.isEmpty())
        out.append(plain("list-style-type:", f.listType));
    return out;
}

QList<CssDeclaration> margins(const CssFields &f)
{
    QList<CssDeclaration> out;
    // marginKind, when set, replaces the property name as given, e.g. "margin-top:"; the unit is
    // appended with no "pt" default.
    if (!f.margin.isEmpty())
        out.append({f.marginKind.isEmpty() ? QStringLiteral("margin:") : f.marginKind, QLatin1Char(' ') + f.margin + f.marginUnit});
    if (!f.padding.isEmpty())
        out.append({f.paddingKind.isEmpty() ? QStringLiteral("padding:") : f.paddingKind,
                    QLatin1Char(' ') + f.padding + f.paddingUnit});
    return out;
}

QList<CssDeclaration> text(const CssFields &f)
{
    QList<CssDeclaration> out;
    if (!f.letterSpacing.isEmpty())
        out.append(plain("letter-spacing:", f.letterSpacing + f.letterSpacingUnit));
    if (!f.lineHeight.isEmpty())
        out.append(plain("line-height:", f.lineHeight + f.lineHeightUnit));
    if (!f.textAlign.isEmpty())
        out.append(plain("text-align:", f.textAlign));
    if (!f.textIndent.isEmpty())
        out.append(plain("text-indent:", f.textIndent + f.textIndentUnit));
    if (!f.verticalAlign.isEmpty())
        out.append(plain("vertical-align:", f.verticalAlign));
    if (!f.wordSpacing.isEmpty())
        out.append(plain("word-spacing:", f.wordSpacing + f.wordSpacingUnit));
    return out;
}

QList<CssDeclaration> size(const CssFields &f)
{
    QList<CssDeclaration> out;
    if (!f.height.isEmpty())
        out.append(plain("height:", f.height + f.heightUnit));
    if (!f.width.isEmpty())
        out.append(plain("width:", f.width + f.widthUnit));
    if (!f.overflow.isEmpty())
        out.append(plain("overflow:", f.overflow));
    return out;
}

QList<CssDeclaration> position(const CssFields &f)
{
    QList<CssDeclaration> out;
    if (!f.position.isEmpty())
        out.append(plain("position:", f.position));
    // Both side and size must be filled; side is written as the property name exactly as given.
    if (!f.side.isEmpty() && !f.size.isEmpty())
        out.append({f.side, QLatin1Char(' ') + f.size + f.sizeUnit});
    if (!f.zIndex.isEmpty())
        out.append(plain("z-index:", f.zIndex));
    return out;
}

QList<CssDeclaration> other(const CssFields &f)
{
    QList<CssDeclaration> out;
    if (!f.clear.isEmpty())
        out.append(plain("clear:", f.clear));
    if (!f.display.isEmpty())
        out.append(plain("display:", f.display));
    if (!f.floatKind.isEmpty())
        out.append(plain("float:", f.floatKind));
    if (!f.visibility.isEmpty())
        out.append(plain("visibility:", f.visibility));
    return out;
}

} // namespace

QStringList borderKinds()
{
    return list({"border:", "border-", "border-bottom:", "border-bottom-", "border-left:", "border-left-", "border-right:",
                 "border-right-", "border-top:", "border-top-"});
}

QStringList units()
{
    return list({"", "in", "cm", "mm", "pt", "px", "pc", "em", "ex", "%"});
}

QStringList selectorTags()
{
    return list({"a", "abbr", "acronym", "address", "applet", "area", "b", "bdo", "big", "blockquote", "body", "br",
                 "button", "caption", "center", "cite", "code", "col", "colgroup", "dd", "del", "dfn", "dir", "div",
                 "dl", "dt", "em", "fieldset", "font", "form", "frame", "frameset", "h1", "h2", "h3", "h4", "h5", "h6",
                 "head", "hr", "html", "i", "iframe", "img", "input", "ins", "kbd", "label", "legend", "li", "map",
                 "menu", "noframes", "object", "ol", "optgroup", "option", "p", "pre", "q", "s", "samp", "select",
                 "small", "span", "strike", "strong", "sub", "sup", "table", "tbody", "td", "textarea", "tfoot", "th",
                 "thead", "tr", "tt", "u", "ul", "var"});
}

QStringList pseudoClasses()
{
    return list({":active", ":focus", ":hover", ":link", ":visited", "", ":first", ":first-child", ":first-letter",
                 ":first-line", "", ":after", ":before", ":lang", ":left", ":right"});
}

QList<CssDeclaration> border(const CssFields &f)
{
    // An even index in borderKinds is a shorthand ending in ':', an odd one is a prefix ending in
    // '-' to which "color:", "style:" or "width:" is appended, e.g. "border-left-" (index 5) gives
    // "border-left-color:". A border not in the list yields nothing.
    const qsizetype kind = borderKinds().indexOf(f.border);
    if (kind < 0)
        return {};
    if (kind % 2 == 0) {
        QString value;
        if (!f.borderWidthKeyword.isEmpty())
            value += QLatin1Char(' ') + f.borderWidthKeyword;
        if (!f.borderWidth.isEmpty())
            value += QLatin1Char(' ') + width(f.borderWidth, f.borderWidthUnit);
        // Style and colour are appended even when empty, so keyword "thin", style "solid" and
        // colour "red" give " thin solid red", while empty style and colour leave trailing blanks.
        value += QLatin1Char(' ') + f.borderStyle + QLatin1Char(' ') + f.borderColor;
        return {{f.border, value, true}};
    }
    QList<CssDeclaration> out;
    if (!f.borderColor.isEmpty())
        out.append({f.border + QStringLiteral("color:"), QLatin1Char(' ') + f.borderColor, true});
    if (!f.borderStyle.isEmpty())
        out.append({f.border + QStringLiteral("style:"), QLatin1Char(' ') + f.borderStyle, true});
    // A width keyword takes precedence, so a typed width number is written only when no keyword is
    // chosen.
    if (!f.borderWidthKeyword.isEmpty())
        out.append({f.border + QStringLiteral("width:"), QLatin1Char(' ') + f.borderWidthKeyword, true});
    else if (!f.borderWidth.isEmpty())
        out.append({f.border + QStringLiteral("width:"), QLatin1Char(' ') + width(f.borderWidth, f.borderWidthUnit), true});
    return out;
}

QList<CssDeclaration> forTab(int tab, const CssFields &fields, bool colorcode)
{
    // Tab 6 is built inline from textTransform alone; any index outside 0 to 9 yields an empty
    // list.
    switch (tab) {
    case 0: return background(fields);
    case 1: return border(fields);
    case 2: return font(fields, colorcode);
    case 3: return listStyle(fields);
    case 4: return margins(fields);
    case 5: return text(fields);
    case 6: return fields.textTransform.isEmpty() ? QList<CssDeclaration>{} : QList{plain("text-transform:", fields.textTransform)};
    case 7: return size(fields);
    case 8: return position(fields);
    case 9: return other(fields);
    }
    return {};
}

QString text(const CssDeclaration &d, bool important)
{
    // Example: {"color:", " red"} with important gives "   color: red!important;\n", with no blank
    // before the mark.
    return kIndent + d.property + d.value + (important ? kImportant : QString()) + QStringLiteral(";\n");
}

QString text(const QList<CssDeclaration> &declarations, bool important)
{
    QString out;
    for (const CssDeclaration &d : declarations)
        out += text(d, important);
    return out;
}

QList<Piece> pieces(const CssDeclaration &d, bool important)
{
    const QString mark = important ? kImportant : QString();
    QList<Piece> out{{PieceStyle::Plain, kIndent}, {PieceStyle::CssProperty, d.property}};
    // For border declarations the mark goes in the plain piece after the value; for all others it
    // takes the value's look.
    if (d.border) {
        out.append({PieceStyle::CssValue, d.value});
        out.append({PieceStyle::Plain, mark + QStringLiteral(";\n")});
    } else {
        // "!important" goes on in the value's look.
        out.append({PieceStyle::CssValue, d.value + mark});
        out.append({PieceStyle::Plain, QStringLiteral(";\n")});
    }
    return out;
}

QString oneLine(const QString &boxText)
{
    QString line = boxText;
    // Every run of three blanks is removed, not only the indent text() writes, so blanks inside a
    // value go too; line breaks then become single blanks. "   a: b;\n   c: d;\n" becomes "a: b;
    // c: d; ".
    line.remove(QStringLiteral("   "));
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

QString selector(const QString &tag, const QString &own, const QString &className, const QString &pseudo)
{
    // Parts are joined in the order tag, own, class, pseudo, and the class alone gets a '.'
    // prefix. Example: "a", "", "menu", ":hover" give "a.menu:hover".
    return tag + own + (className.isEmpty() ? QString() : QLatin1Char('.') + className) + pseudo;
}

QString tagForPseudo(const QString &pseudo)
{
    // Indices 0 to 4 are the link states and give "a"; 6 to 9 are the first-* entries and give
    // "p"; the empty separators at 5 and 10, and every index from 11, give an empty tag.
    const qsizetype at = pseudoClasses().indexOf(pseudo);
    if (pseudo.isEmpty() || at < 0)
        return QString();
    if (at <= 4)
        return QStringLiteral("a");
    if (at >= 6 && at <= 9)
        return QStringLiteral("p");
    return QString();
}

} // namespace CssDeclarations
