#pragma once

#include "Snippet.h"

#include <QList>
#include <QString>
#include <QStringList>

// The fields of the CSS editor's ten tabs, as the user left them. Texts are
// taken as typed: nothing is trimmed or validated, an empty text is a field
// left empty.
struct CssFields
{
    // 0 background
    QString backgroundColor;
    QString bgProtocol;
    QString bgUrl;
    QString backgroundRepeat;
    QString backgroundPosition;
    bool backgroundAttachment = false;
    // 1 border
    QString border;          // the kind: "border:", "border-left-", ...
    QString borderColor;
    QString borderStyle;
    QString borderWidthKeyword;
    QString borderWidth;
    QString borderWidthUnit;
    // 2 font
    QString color;
    QString fontFamily;      // the generic family
    QStringList fonts;       // the ticked fonts, in list order
    QString fontSize;        // points
    QString fontSize2;       // keyword
    QString fontWeight;
    QString fontStyle;
    QString textDecoration;
    QString fontVariant;
    // 3 list
    QString listProtocol;
    QString listUrl;
    QString listPosition;
    QString listType;
    // 4 margins
    QString marginKind;
    QString margin;
    QString marginUnit;
    QString paddingKind;
    QString padding;
    QString paddingUnit;
    // 5 text
    QString letterSpacing;
    QString letterSpacingUnit;
    QString wordSpacing;
    QString wordSpacingUnit;
    QString lineHeight;
    QString lineHeightUnit;
    QString textIndent;
    QString textIndentUnit;
    QString textAlign;
    QString verticalAlign;
    // 6 text 2
    QString textTransform;
    // 7 size
    QString height;
    QString heightUnit;
    QString width;
    QString widthUnit;
    QString overflow;
    // 8 position
    QString position;
    QString side;            // "top:", "left:", ...
    QString size;
    QString sizeUnit;
    QString zIndex;
    // 9 other
    QString clear;
    QString display;
    QString floatKind;
    QString visibility;
};

// One declaration: the property with its colon and what follows it up to the
// optional "!important" (for ordinary declarations a blank and the value).
// Border declarations close with the colour already back to plain, so their
// "!important" is plain too.
struct CssDeclaration
{
    QString property;
    QString value;
    bool border = false;
    friend bool operator==(const CssDeclaration &, const CssDeclaration &) = default;
};

namespace CssDeclarations {

// The lists of the editor's fields that decide something.
QStringList borderKinds();   // "border:", "border-", "border-bottom:", ...
QStringList units();         // "", "in", "cm", ... "%"
QStringList selectorTags();  // the 81 tags of the selector combo
QStringList pseudoClasses(); // with the two "" separators where the combo has them

// The declarations the visible tab adds; `colorcode` decides how ticked fonts
// are written (quoted only without colour coding).
QList<CssDeclaration> forTab(int tab, const CssFields &fields, bool colorcode);

// The border of tab 1 as one shorthand declaration or as separate colour,
// style and width declarations; nothing when `border` is not one of the kinds.
QList<CssDeclaration> border(const CssFields &fields);

// A declaration line: three blanks, the property, the value, "!important"
// when asked, ";" and a line break.
QString text(const CssDeclaration &declaration, bool important);
QString text(const QList<CssDeclaration> &declarations, bool important);

// The same characters in their looks for colour coding: the blanks plain, the
// property and the value in the CSS colours, the closing plain.
QList<Piece> pieces(const CssDeclaration &declaration, bool important);

// The declaration box's text as one STYLE value: runs of three blanks go, each
// line break becomes one blank.
QString oneLine(const QString &boxText);

// A rule's selector: tag, own selector, "." and the class, pseudo-class, each
// only when given.
QString selector(const QString &tag, const QString &own, const QString &className, const QString &pseudo);

// The tag cboSelector takes when a pseudo-class is chosen: "a" for the link
// states, "p" for the first-line family, "" for the rest.
QString tagForPseudo(const QString &pseudo);

} // namespace CssDeclarations
