#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The fixed lists the tag dialogs offer, exactly as the user reads them.
namespace TagLists {

// Protocol combos: the A and FORM dialogs offer "mailto:" too, BODY, IMG and
// INPUT only "http://".
QStringList protocols();           // "", "http://", "ftp://"
QStringList protocolsWithMail();   // ... and "mailto:"
QStringList protocolsWebOnly();    // "", "http://"

QStringList targets();             // "", "_blank", "_parent", "_self", "_top"

// The document type lines of the HTML dialog; the ninth is the default.
QStringList doctypes();
constexpr int kDefaultDoctype = 8;

QStringList linkRelations();
QStringList linkMedia();
// The 131 media types (the first one empty), for LINK and the form dialogs.
QStringList mediaTypes();

// The character sets of the form dialogs (the first one empty).
QStringList charsets();
// Access keys: "" and "A" to "Z".
QStringList accessKeys();
QStringList formMethods();       // "get", "post"
QStringList inputTypes();        // "button" ... "text"
QStringList inputAligns();       // "bottom" ... "top"
QStringList ruleAligns();        // "", "center", "left", "right"
QStringList imageAligns();       // "", "bottom" ... "top"
QStringList captionAligns();     // "", "bottom", "left", "right", "top"
QStringList tableAligns();       // "", "center", "left", "right"
QStringList tableFrames();
QStringList tableRules();
QStringList cellAligns();        // rows and cells, horizontally
QStringList cellVAligns();       // and vertically
// "from" to "to" as text: thicknesses "0" to "15", borders "0" to "10".
QStringList numbers(int from, int to);

QStringList metaHttpEquivs();
QStringList metaNames();

// Where the META dialog's content lists come from besides its own tables.
struct MetaSources
{
    QStringList authors;      // User/Name1..Name5
    QString copyright;        // Copy/Copyright
    QStringList mailto;       // the e-mail link list; empty when there is none
    QString webSite;          // the maker's site, ending in "/"
};

// What choosing an HTTP-EQUIV or NAME item does to the content combo: the
// text it gets (nothing: the text stays) and its new list.
struct MetaContent
{
    std::optional<QString> text;
    QStringList list;
};
MetaContent httpEquivContent(const QString &item, const MetaSources &sources);
MetaContent nameContent(const QString &item, const MetaSources &sources);

} // namespace TagLists
