#pragma once

#include "ElementWriter.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

// What the tag dialogs collect, and the rules that turn it into elements. A
// dialog fills Fields from its controls; everything it then writes is decided
// here, from the tables, without a widget.

// The fields of the tag dialogs, by meaning.
enum class Field {
    Protocol,   // the protocol combo, written in front of the URL
    Url,
    Target,     // the target combo
    OwnTarget,  // the user's own target name
    Name,
    Title,
    Class,
    Style,
    Rel,
    Media,
    Type,
    BgColor,
    Text,
    ALink,
    Link,
    VLink,
    HttpEquiv,
    Content,
    // forms
    Method,
    AcceptCharset,
    AccessKey,
    Accept,
    Align,
    Alt,
    Checked,    // ticked boxes hold "1"
    Disabled,
    Id,
    MaxLength,
    Size,
    TabIndex,
    Value,
    Label,
    Multiple,
    Selected,
    Cols,
    Rows,
    // rules, pictures, tables
    NoShade,
    Width,
    Height,
    Border,
    HSpace,
    VSpace,
    IsMap,
    UseMap,
    CellPadding,
    CellSpacing,
    Frame,
    Rules,
    VAlign,
    Char,
    CharOff,
    ColSpan,
    RowSpan,
    Caption,
    CaptionAlign,
    Count
};

class Fields
{
public:
    const QString &operator[](Field field) const { return m_values[size_t(field)]; }
    Fields &set(Field field, const QString &value)
    {
        m_values[size_t(field)] = value;
        return *this;
    }
    // A check box: ticked is "1", not ticked empty.
    Fields &tick(Field field, bool ticked) { return set(field, ticked ? QStringLiteral("1") : QString()); }

private:
    std::array<QString, size_t(Field::Count)> m_values;
};

// One attribute of a form: written as NAME="value" when its field is filled,
// or always; the value is the field's text exactly as typed, after the
// protocol for an address.
struct AttributeRule
{
    const char *name;
    Field field;
    bool always = false;
    bool afterProtocol = false;
    bool bare = false;             // a check box: the name alone (" CHECKED") when ticked
    const char *unless = nullptr;  // a preset that alone counts as empty ("#")
};

// How one dialog writes its element.
struct TagForm
{
    const char *tag;
    const char *indent;
    bool paired;
    const char *around;
    Placement placement;
    std::span<const AttributeRule> attributes; // in the order they are written
    std::span<const Field> keys; // nothing is written unless one of these is filled; none: always written
};

namespace TagForms {

const TagForm &base();
const TagForm &link();
const TagForm &anchor();
const TagForm &body();
const TagForm &metaHttpEquiv();
const TagForm &metaName();
const TagForm &form();
const TagForm &input();
const TagForm &select();
const TagForm &optgroup();
const TagForm &option();
const TagForm &textarea();
const TagForm &rule();
const TagForm &image();
const TagForm &table();
const TagForm &caption();
const TagForm &tableRow();
const TagForm &tableCell();        // TD
const TagForm &tableHeaderCell();  // TH

// The element the fields make, or nothing when the form's keys are all empty
// (the dialog then closes without writing).
std::optional<Element> element(const TagForm &form, const Fields &fields);

// One Add of the META dialog: an HTTP-EQUIV META when that field is filled, a
// NAME META when that one is (both on one line when both are), and a line
// break in any case.
QList<Piece> metaLines(const Fields &fields);

// The document skeleton: the type line, HTML, HEAD with the title, the
// background sound when there is one and the generator lines, BODY around the
// selection. Runs of tags without attributes are single tag-style pieces.
struct Skeleton
{
    QString doctype;
    QString title;
    QString sound;
};
QList<Piece> documentSkeleton(const Skeleton &skeleton, const QString &selection);

} // namespace TagForms
