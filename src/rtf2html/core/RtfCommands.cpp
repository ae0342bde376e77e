#include "RtfCommands.h"

#include <string_view>
#include <unordered_map>

namespace RtfCommands {

namespace {

using Table = std::unordered_map<std::u16string_view, Entry>;

const Table &commands()
{
    static const Table table = [] {
        Table t;
        for (std::u16string_view d : {u"stylesheet", u"info", u"header", u"headerl", u"headerr", u"headerf",
                                      u"footer", u"footerl", u"footerr", u"footerf", u"footnote", u"fldinst",
                                      u"annotation", u"atnid", u"atnauthor", u"atndate", u"atnref", u"xe",
                                      u"tc", u"tcn", u"txe", u"rxe", u"bkmkstart", u"bkmkend", u"objdata",
                                      u"objclass", u"objname", u"listtable", u"listoverridetable", u"revtbl",
                                      u"rsidtbl", u"generator", u"filetbl", u"themedata", u"colorschememapping",
                                      u"latentstyles", u"datastore", u"xmlnstbl", u"mmathpr", u"pgdsctbl",
                                      u"nonshppict", u"template", u"docvar", u"private", u"pntxta", u"pntxtb",
                                      u"shpinst", u"sp", u"sn", u"sv", u"ftnsep", u"ftnsepc", u"aftnsep",
                                      u"aftnsepc", u"userprops", u"listpicture", u"datafield",
                                      u"formfield", u"wgrffmtfilter", u"defchp", u"defpap", u"blipuid",
                                      u"passwordhash", u"mhtmltag", u"htmltag", u"comment", u"company",
                                      u"author", u"operator", u"title", u"subject", u"keywords", u"doccomm"})
            t.emplace(d, Entry{Cmd::Skip});
        t.emplace(u"rtf", Entry{Cmd::Rtf});
        t.emplace(u"fonttbl", Entry{Cmd::FontTable});
        t.emplace(u"colortbl", Entry{Cmd::ColorTable});
        t.emplace(u"pict", Entry{Cmd::Pict});
        t.emplace(u"listtext", Entry{Cmd::ListLabel});
        t.emplace(u"pntext", Entry{Cmd::ListLabel});
        t.emplace(u"pn", Entry{Cmd::Pn});
        for (std::u16string_view d : {u"fldrslt", u"shppict", u"shprslt", u"result", u"shp"})
            t.emplace(d, Entry{Cmd::Body});
        t.emplace(u"field", Entry{Cmd::Field});
        t.emplace(u"upr", Entry{Cmd::Upr});
        t.emplace(u"ud", Entry{Cmd::Ud});
        t.emplace(u"ansi", Entry{Cmd::Ansi});
        t.emplace(u"mac", Entry{Cmd::Mac});
        t.emplace(u"pc", Entry{Cmd::Pc});
        t.emplace(u"pca", Entry{Cmd::Pca});
        t.emplace(u"ansicpg", Entry{Cmd::AnsiCpg});
        t.emplace(u"par", Entry{Cmd::Par});
        t.emplace(u"pard", Entry{Cmd::Pard});
        t.emplace(u"ql", Entry{Cmd::Ql});
        t.emplace(u"qc", Entry{Cmd::Qc});
        t.emplace(u"qr", Entry{Cmd::Qr});
        t.emplace(u"qj", Entry{Cmd::Qj});
        t.emplace(u"ls", Entry{Cmd::Ls});
        t.emplace(u"sect", Entry{Cmd::Sect});
        t.emplace(u"row", Entry{Cmd::Row});
        t.emplace(u"nestrow", Entry{Cmd::Row});
        t.emplace(u"cell", Entry{Cmd::Cell});
        t.emplace(u"nestcell", Entry{Cmd::Cell});
        t.emplace(u"line", Entry{Cmd::Line});
        t.emplace(u"tab", Entry{Cmd::Tab});
        t.emplace(u"page", Entry{Cmd::Page});
        t.emplace(u"column", Entry{Cmd::Page});
        t.emplace(u"plain", Entry{Cmd::Plain});
        t.emplace(u"b", Entry{Cmd::Bold});
        t.emplace(u"i", Entry{Cmd::Italic});
        for (std::u16string_view d : {u"ul", u"uld", u"uldb", u"uldash", u"uldashd", u"uldashdd", u"ulth",
                                      u"ulw", u"ulwave", u"ulhwave", u"ululdbwave", u"ulthd", u"ulthdash"})
            t.emplace(d, Entry{Cmd::Underline});
        t.emplace(u"ulnone", Entry{Cmd::UnderlineNone});
        t.emplace(u"f", Entry{Cmd::Font});
        t.emplace(u"fs", Entry{Cmd::FontSize});
        t.emplace(u"cf", Entry{Cmd::Colour});
        t.emplace(u"fcharset", Entry{Cmd::FontCharset});
        t.emplace(u"red", Entry{Cmd::Red});
        t.emplace(u"green", Entry{Cmd::Green});
        t.emplace(u"blue", Entry{Cmd::Blue});
        t.emplace(u"picwgoal", Entry{Cmd::PicWGoal});
        t.emplace(u"pichgoal", Entry{Cmd::PicHGoal});
        t.emplace(u"picw", Entry{Cmd::PicW});
        t.emplace(u"pich", Entry{Cmd::PicH});
        t.emplace(u"uc", Entry{Cmd::Uc});
        t.emplace(u"u", Entry{Cmd::U});
        t.emplace(u"chftn", Entry{Cmd::Chftn});
        const std::pair<std::u16string_view, char16_t> chars[] = {
            {u"emdash", 0x2014}, {u"endash", 0x2013}, {u"bullet", 0x2022}, {u"lquote", 0x2018},
            {u"rquote", 0x2019}, {u"ldblquote", 0x201C}, {u"rdblquote", 0x201D}, {u"enspace", 0x2002},
            {u"emspace", 0x2003}, {u"qmspace", 0x2005}, {u"~", 0x00A0}, {u"_", 0x2011},
            {u"\\", u'\\'}, {u"{", u'{'}, {u"}", u'}'}};
        for (const auto &[name, ch] : chars)
            t.emplace(name, Entry{Cmd::Char, ch});
        return t;
    }();
    return table;
}


} // namespace

const Entry *find(QStringView name)
{
    const Table &table = commands();
    const auto it = table.find(std::u16string_view(reinterpret_cast<const char16_t *>(name.utf16()),
                                                   static_cast<size_t>(name.size())));
    return it == table.end() ? nullptr : &it->second;
}

} // namespace RtfCommands
