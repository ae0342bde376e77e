#include "TagLists.h"

#include <span>

namespace TagLists {

namespace {

// Each item is converted as UTF-8, and the list is reserved to the known count first.
QStringList list(std::initializer_list<const char *> items)
{
    QStringList out;
    out.reserve(qsizetype(items.size()));
    for (const char *item : items)
        out.append(QString::fromUtf8(item));
    return out;
}

// Where a content list comes from: the row's own items, or one of the sources.
enum class From { Items, Mailto, Authors, Copyright };

// One row of a content table. `text` null: the content text stays; "{first}"
// is the first item of the list. "{site}" in an item is the maker's site.
struct ContentRow
{
    // Compared exactly with the chosen item; the empty row matches the combo's blank choice.
    const char *item;
    const char *text;
    From from;
    // Read only for From::Items; rows with other sources leave it empty.
    std::span<const char *const> items;
};

// One empty content choice, for rows whose content comes from no fixed list.
constexpr const char *kOneEmpty[] = {""};
constexpr const char *kLanguages[] = {"ar", "cs", "da", "de", "es", "fi", "fr", "hr", "hu", "it", "ja",
                                      "ko", "nl", "no", "pl", "pt", "ru", "sk", "sv", "tr", "zh"};
constexpr const char *kContentTypes[] = {
    "text/html; charset=iso-2022-jp", "text/html; charset=iso-2022-kr", "text/html; charset=iso-8859-1",
    "text/html; charset=iso-8859-2",  "text/html; charset=iso-8859-3",  "text/html; charset=iso-8859-4",
    "text/html; charset=iso-8859-5",  "text/html; charset=iso-8859-6",  "text/html; charset=iso-8859-7",
    "text/html; charset=iso-8859-8",  "text/html; charset=iso-8859-9",  "text/html; charset=windows-1250",
    "text/html; charset=windows-1251", "text/html; charset=windows-1252", "text/html; charset=windows-1253",
    "text/html; charset=windows-1254", "text/html; charset=windows-1255", "text/html; charset=windows-1256",
    "text/html; charset=windows-1257", "text/html; charset=EUC-JP",      "text/html; charset=SHIFT_JIS",
    "text/html; charset=Unicode",      "text/html; charset=utf-8",       "text/html; charset=utf-16",
};
constexpr const char *kExpires[] = {
    "Tue, 20 Aug 2005 14:25:27 GMT", "Tue, 20 Aug 2010 14:25:27 GMT", "Tue, 20 Aug 2015 14:25:27 GMT",
    "Tue, 20 Aug 2020 14:25:27 GMT", "Tue, 20 Aug 2025 14:25:27 GMT", "Tue, 20 Aug 2030 14:25:27 GMT",
    "Tue, 20 Aug 2035 14:25:27 GMT", "Tue, 20 Aug 2040 14:25:27 GMT", "Tue, 20 Aug 2045 14:25:27 GMT",
    "Tue, 20 Aug 2050 14:25:27 GMT",
};
// The last entry holds "{site}", which content() replaces with MetaSources::webSite.
constexpr const char *kRefresh[] = {"5;URL=http://", "10;URL=http://", "15;URL=http://", "20;URL=http://",
                                    "10;URL={site}index.php"};
constexpr const char *kCacheControl[] = {"Public", "Private", "no-cache", "no-store"};
constexpr const char *kPragma[] = {"no-cache"};
constexpr const char *kRobots[] = {"INDEX,FOLLOW", "INDEX,NOFOLLOW", "NOINDEX,FOLLOW", "NOINDEX,NOFOLLOW"};

// Rows follow the order of metaHttpEquivs(), and each text is what the content becomes on choosing
// that item. For example, Content-Language sets "cs" and offers kLanguages, and Reply-To takes its
// choices from the mailto source.
constexpr ContentRow kHttpEquivContent[] = {
    {"", nullptr, From::Items, kOneEmpty},
    {"Content-Language", "cs", From::Items, kLanguages},
    {"Content-Type", "text/html; charset=iso-8859-1", From::Items, kContentTypes},
    {"Expires", "Tue, 20 Aug 2005 14:25:27 GMT", From::Items, kExpires},
    {"Refresh", "10;URL=http://", From::Items, kRefresh},
    {"Reply-To", "@", From::Mailto, {}},
};

constexpr ContentRow kNameContent[] = {
    {"", nullptr, From::Items, kOneEmpty},
    {"Author", "{first}", From::Authors, {}},
    {"Cache-Control", "no-cache", From::Items, kCacheControl},
    {"Copyright", "{first}", From::Copyright, {}},
    {"Description", nullptr, From::Items, kOneEmpty},
    {"Keywords", nullptr, From::Items, kOneEmpty},
    {"Pragma", "no-cache", From::Items, kPragma},
    {"Robots", "NOINDEX,FOLLOW", From::Items, kRobots},
};

// Linear search, where the first row whose item equals `item` decides. The list is built fresh for
// each call.
MetaContent content(std::span<const ContentRow> table, const QString &item, const MetaSources &sources)
{
    for (const ContentRow &row : table) {
        if (item != QLatin1String(row.item))
            continue;
        MetaContent out;
        switch (row.from) {
        case From::Items:
            for (const char *entry : row.items)
                out.list.append(QString::fromUtf8(entry).replace(QLatin1String("{site}"), sources.webSite));
            break;
        case From::Mailto:
            // An empty mailto source still yields one empty choice, so the offered list never
            // comes back empty.
            out.list = sources.mailto.isEmpty() ? QStringList{QString()} : sources.mailto;
            break;
        case From::Authors:
            // Authors are offered as given, so an empty author source gives an empty list.
            out.list = sources.authors;
            break;
        case From::Copyright:
            out.list = {sources.copyright};
            break;
        }
        if (row.text)
            out.text = qstrcmp(row.text, "{first}") == 0 ? out.list.value(0) : QString::fromUtf8(row.text);
        return out;
    }
    // An item that is not in the list cannot be chosen; keep the text, offer nothing.
    return {std::nullopt, {QString()}};
}

} // namespace

// Each protocol list starts with the empty protocol, which leaves the URL as typed once it is
// prefixed; the lists differ only in what follows.
QStringList protocols() { return list({"", "http://", "ftp://"}); }
QStringList protocolsWithMail() { return list({"", "http://", "ftp://", "mailto:"}); }
QStringList protocolsWebOnly() { return list({"", "http://"}); }
// With the empty target, the combo writes no TARGET, though the own-target field still can.
QStringList targets() { return list({"", "_blank", "_parent", "_self", "_top"}); }

// Unlike most lists, this one has no empty entry.
QStringList doctypes()
{
    return list({
        "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Draft//EN\">",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\">",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">",
    });
}

QStringList linkRelations()
{
    return list({"", "alternate", "appendix", "bookmark", "chapter", "contents", "copyright", "glossary", "help",
                 "index", "next", "prev", "previous", "start", "section", "stylesheet", "subsection"});
}

QStringList linkMedia()
{
    return list({"", "all", "aural", "braille", "handheld", "print", "projection", "screen", "tv", "tty"});
}

QStringList mediaTypes()
{
    return list({
        "",
        "application/activemessage", "application/applefile", "application/atomicmail", "application/batch-smtp",
        "application/beep+xml", "application/cals-1840", "application/cybercash", "application/dca-rft",
        "application/dvcs", "application/eshop", "application/http", "application/hyperstudio", "application/Index",
        "application/Index.cmd", "application/Index.response", "application/Index.obj", "application/Index.vnd",
        "application/mac-binhex40", "application/macwriteii", "application/mathematica", "application/msword",
        "application/news-message-id", "application/news-transmission", "application/oda", "application/pdf",
        "application/postscript", "application/remote-printing", "application/rtf", "application/sgml",
        "application/sgml-open-catalog", "application/vnd.audiograph", "application/vnd.cybank",
        "application/vnd.eudora.data", "application/vnd.httphone", "application/vnd.mozilla.xul+xml",
        "application/vnd.ms-excel", "application/vnd.ms-lrm", "application/vnd.ms-powerpoint",
        "application/vnd.ms-project", "application/vnd.ms-tnef", "application/vnd.ms-works",
        "application/vnd.musician", "application/vnd.palm", "application/vnd.seemail", "application/vnd.svd",
        "application/vnd.visio", "application/vnd.wap.sic", "application/vnd.wap.slc", "application/vnd.wap.wbxml",
        "application/vnd.wap.wmlc", "application/vnd.wap.wmlscriptc", "application/vnd.webturbo",
        "application/vnd.xara", "application/wordperfect5.1", "application/x-netcdf", "application/x-textinfo",
        "application/x-troff", "application/x-troff-man", "application/x-troff-me", "application/x-troff-ms",
        "application/x-wais-source", "application/xml", "application/xml-dtd",
        "application/xml-external-parsed-entity", "application/zip",
        "audio/basic", "audio/mpeg", "audio/telephone-event", "audio/tone", "audio/vnd.qcelp", "audio/vnd.vmx.cvsd",
        "audio/x-aiff", "audio/x-wav", "audio/x-mp3", "audio/x-mid",
        "image/cgm", "image/gif", "image/ief", "image/jpeg", "image/png", "image/tiff", "image/vnd.dwg",
        "image/vnd.dxf", "image/vnd.fpx", "image/vnd.mix", "image/vnd.svf", "image/vnd.wap.wbmp",
        "image/x-cmu-raster", "image/x-portable-anymap", "image/x-portable-bitmap", "image/x-portable-graymap",
        "image/x-portable-pixmap", "image/x-rgb", "image/x-xbitmap", "image/x-xpixmap", "image/x-xwindowdump",
        "text/calendar", "text/css", "text/ecmascript", "text/enriched", "text/html", "text/jscript",
        "text/javascript", "text/plain", "text/prs.lines.tag", "text/rfc822-headers", "text/richtext", "text/rtf",
        "text/sgml", "text/tab-separated-values", "text/vbs", "text/vbscript", "text/vnd.abc", "text/vnd.curl",
        "text/vnd.DMClientScript", "text/vnd.ms-mediapackage", "text/vnd.wap.si", "text/vnd.wap.sl",
        "text/vnd.wap.wml", "text/vnd.wap.wmlscript", "text/x-setext", "text/xml", "text/xml-external-parsed-entity",
        "video/quicktime", "video/MP4V-ES", "video/mpeg", "video/pointer", "video/vnd.mpegurl", "video/x-msvideo",
        "video/x-sgi-movie",
    });
}

QStringList charsets()
{
    return list({"", "iso-2022-jp", "iso-2022-kr", "iso-8859-1", "iso-8859-2", "iso-8859-3", "iso-8859-4", "iso-8859-5",
                 "iso-8859-6", "iso-8859-7", "iso-8859-8", "iso-8859-9", "windows-1250", "windows-1251", "windows-1252",
                 "windows-1253", "windows-1254", "windows-1255", "windows-1256", "windows-1257", "EUC-JP", "SHIFT_JIS",
                 "Unicode", "utf-8", "utf-16"});
}

// An empty entry, then the letters A to Z, for 27 choices in all.
QStringList accessKeys()
{
    QStringList out{QString()};
    for (char c = 'A'; c <= 'Z'; ++c)
        out.append(QString(QLatin1Char(c)));
    return out;
}

// This list, like inputTypes and inputAligns, has no empty entry.
QStringList formMethods() { return list({"get", "post"}); }
QStringList inputTypes()
{
    return list({"button", "checkbox", "file", "hidden", "image", "password", "radio", "reset", "submit", "text"});
}
QStringList inputAligns() { return list({"bottom", "left", "middle", "right", "top"}); }
QStringList ruleAligns() { return list({"", "center", "left", "right"}); }
QStringList imageAligns() { return list({"", "bottom", "left", "middle", "right", "top"}); }
QStringList captionAligns() { return list({"", "bottom", "left", "right", "top"}); }
QStringList tableAligns() { return list({"", "center", "left", "right"}); }
QStringList tableFrames()
{
    return list({"", "above", "below", "border", "box", "hsides", "lhs", "rhs", "void", "vsides"});
}
QStringList tableRules() { return list({"", "all", "cols", "groups", "none", "rows"}); }
QStringList cellAligns() { return list({"", "center", "char", "justify", "left", "right"}); }
QStringList cellVAligns() { return list({"", "baseline", "bottom", "middle", "top"}); }

// Inclusive at both ends: numbers(1, 3) gives "1", "2", "3", and a `from` greater than `to` gives
// an empty list.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out.append(QString::number(i));
    return out;
}

// Each entry is looked up in kHttpEquivContent by exact text, so an entry with no row there gets
// the fallback of no text and one empty choice.
QStringList metaHttpEquivs()
{
    return list({"", "Content-Language", "Content-Type", "Expires", "Refresh", "Reply-To"});
}

// These entries are matched against kNameContent the same way, by exact text.
QStringList metaNames()
{
    return list({"", "Author", "Cache-Control", "Copyright", "Description", "Keywords", "Pragma", "Robots"});
}

MetaContent httpEquivContent(const QString &item, const MetaSources &sources)
{
    // The dialog's chosen item goes straight to the row lookup; nameContent does the same with the
    // NAME table.
    return content(kHttpEquivContent, item, sources);
}

MetaContent nameContent(const QString &item, const MetaSources &sources)
{
    return content(kNameContent, item, sources);
}

} // namespace TagLists
