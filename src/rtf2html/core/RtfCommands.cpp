/*
 * Builds a hash table from control-word names to an Entry holding the command and, for character
 * words, the UTF-16 unit to emit; find() is the way in. The table is a function-local static
 * filled by an immediately called lambda, so it is built on the first lookup and only read
 * afterwards. Several spellings share one command, as the underline styles all map to Underline.
 * Keys are views of string literals, so they stay valid for the whole run.
 */
#include "RtfCommands.h"

#include <string_view>
#include <unordered_map>

namespace RtfCommands {

namespace {

using Table = std::unordered_map<std::u16string_view, Entry>;

// emplace keeps an existing key, so a name listed twice would keep the command it was first given.
void add(Table &t, std::initializer_list<std::u16string_view> names, Cmd cmd)
{
    for (std::u16string_view name : names)
        t.emplace(name, Entry{cmd});
}

const Table &commands()
{
    // The language runs this initialiser once, even if the first calls come from several threads
    // at the same time.
    static const Table table = [] {
        Table t;
        // Destinations whose content is never document text.
        add(t, {u"stylesheet", u"header", u"headerl", u"headerr", u"headerf", u"footer", u"footerl",
                u"footerr", u"footerf", u"annotation", u"atnid", u"atnauthor", u"atndate", u"atnref",
                u"xe", u"tc", u"tcn", u"txe", u"rxe", u"bkmkstart", u"bkmkend",
                u"objname", u"revtbl", u"rsidtbl", u"generator", u"filetbl", u"themedata",
                u"colorschememapping", u"latentstyles", u"datastore", u"xmlnstbl", u"mmathpr", u"pgdsctbl",
                u"nonshppict", u"template", u"docvar", u"private", u"pntxta", u"pntxtb", u"shpinst", u"sp",
                u"sn", u"sv", u"ftnsep", u"ftnsepc", u"aftnsep", u"aftnsepc", u"userprops", u"listpicture",
                u"datafield", u"formfield", u"wgrffmtfilter", u"defchp", u"defpap", u"blipuid",
                u"passwordhash", u"mhtmltag", u"htmltag", u"comment", u"company", u"author", u"operator",
                u"subject", u"keywords", u"doccomm", u"do", u"falt", u"panose", u"fname",
                u"nonesttables", u"leveltext", u"levelnumbers"},
            Cmd::Skip);
        // Each destination below has its own Cmd so the parser can choose a destination for it;
        // isDestination tests the range Rtf..ListOverrideTable in the enum, so the order of these
        // calls does not matter.
        add(t, {u"rtf"}, Cmd::Rtf);
        add(t, {u"fonttbl"}, Cmd::FontTable);
        add(t, {u"colortbl"}, Cmd::ColorTable);
        add(t, {u"pict"}, Cmd::Pict);
        add(t, {u"footnote"}, Cmd::Footnote);
        add(t, {u"nesttableprops"}, Cmd::NestTableProps);
        add(t, {u"listtext", u"pntext"}, Cmd::ListText);
        add(t, {u"pn"}, Cmd::Pn);
        // Groups whose content is what a reader without the feature should show.
        add(t, {u"shppict", u"shprslt", u"shp"}, Cmd::Body);
        add(t, {u"fldrslt"}, Cmd::FldRslt);
        add(t, {u"field"}, Cmd::Field);
        add(t, {u"fldinst"}, Cmd::FldInst);
        add(t, {u"upr"}, Cmd::Upr);
        add(t, {u"ud"}, Cmd::Ud);
        add(t, {u"object"}, Cmd::Object);
        add(t, {u"result"}, Cmd::Result);
        add(t, {u"objdata"}, Cmd::ObjData);
        add(t, {u"objclass"}, Cmd::ObjClass);
        add(t, {u"info"}, Cmd::Info);
        add(t, {u"title"}, Cmd::Title);
        add(t, {u"listtable"}, Cmd::ListTable);
        add(t, {u"listoverridetable"}, Cmd::ListOverrideTable);

        add(t, {u"ansi"}, Cmd::Ansi);
        add(t, {u"mac"}, Cmd::Mac);
        add(t, {u"pc"}, Cmd::Pc);
        add(t, {u"pca"}, Cmd::Pca);
        add(t, {u"ansicpg"}, Cmd::AnsiCpg);
        add(t, {u"deff"}, Cmd::Deff);
        add(t, {u"uc"}, Cmd::Uc);
        add(t, {u"u"}, Cmd::U);
        add(t, {u"bin"}, Cmd::Bin);
        add(t, {u"deflang"}, Cmd::DefLang);
        add(t, {u"lang"}, Cmd::Lang);

        // Text-flow words; the parser passes them on to the handler, which decides what each break
        // means.
        add(t, {u"par"}, Cmd::Par);
        add(t, {u"sect"}, Cmd::Sect);
        // \page and \column end up as the same command.
        add(t, {u"page", u"column"}, Cmd::Page);
        add(t, {u"line"}, Cmd::Line);
        add(t, {u"cell"}, Cmd::Cell);
        add(t, {u"row"}, Cmd::Row);
        add(t, {u"nestcell"}, Cmd::NestCell);
        add(t, {u"nestrow"}, Cmd::NestRow);
        add(t, {u"chftn"}, Cmd::Chftn);
        // Words and symbols that stand for one character. The parser looks a control symbol up by
        // its single character, so \\, \{, \} and \~ are found here too and emitted as Char.
        const std::pair<std::u16string_view, char16_t> chars[] = {
            {u"tab", u'\t'}, {u"emdash", 0x2014}, {u"endash", 0x2013}, {u"bullet", 0x2022},
            {u"lquote", 0x2018}, {u"rquote", 0x2019}, {u"ldblquote", 0x201C}, {u"rdblquote", 0x201D},
            {u"enspace", 0x2002}, {u"emspace", 0x2003}, {u"qmspace", 0x2005}, {u"~", 0x00A0}, {u"_", 0x2011},
            {u"\\", u'\\'}, {u"{", u'{'}, {u"}", u'}'}};
        for (const auto &[name, ch] : chars)
            t.emplace(name, Entry{Cmd::Char, ch});

        add(t, {u"plain"}, Cmd::Plain);
        add(t, {u"b"}, Cmd::Bold);
        add(t, {u"i"}, Cmd::Italic);
        add(t, {u"ul", u"uld", u"uldb", u"uldash", u"uldashd", u"uldashdd", u"ulldash", u"ulth", u"ulthd",
                u"ulthdash", u"ulthdashd", u"ulthdashdd", u"ulthldash", u"ulw", u"ulwave", u"ulhwave",
                u"ululdbwave"},
            Cmd::Underline);
        add(t, {u"ulnone"}, Cmd::UnderlineNone);
        add(t, {u"strike", u"striked"}, Cmd::Strike);
        add(t, {u"super"}, Cmd::Super);
        add(t, {u"sub"}, Cmd::Sub);
        add(t, {u"nosupersub"}, Cmd::NoSuperSub);
        add(t, {u"v"}, Cmd::Hidden);
        add(t, {u"f"}, Cmd::Font);
        add(t, {u"fs"}, Cmd::FontSize);
        add(t, {u"cf"}, Cmd::Colour);
        // \cb and \highlight both set the same highlight property.
        add(t, {u"cb", u"highlight"}, Cmd::Highlight);
        add(t, {u"fcharset"}, Cmd::FontCharset);
        add(t, {u"red"}, Cmd::Red);
        add(t, {u"green"}, Cmd::Green);
        add(t, {u"blue"}, Cmd::Blue);

        add(t, {u"pard"}, Cmd::Pard);
        add(t, {u"ql"}, Cmd::Ql);
        add(t, {u"qc"}, Cmd::Qc);
        add(t, {u"qr"}, Cmd::Qr);
        add(t, {u"qj"}, Cmd::Qj);
        // \lin and \rin share the commands of \li and \ri.
        add(t, {u"li", u"lin"}, Cmd::Li);
        add(t, {u"ri", u"rin"}, Cmd::Ri);
        add(t, {u"fi"}, Cmd::Fi);
        add(t, {u"sb"}, Cmd::Sb);
        add(t, {u"sa"}, Cmd::Sa);
        add(t, {u"intbl"}, Cmd::InTbl);
        add(t, {u"itap"}, Cmd::Itap);
        add(t, {u"ls"}, Cmd::Ls);
        add(t, {u"ilvl"}, Cmd::Ilvl);
        add(t, {u"trowd"}, Cmd::TRowD);
        add(t, {u"trleft"}, Cmd::TrLeft);
        add(t, {u"cellx"}, Cmd::CellX);

        add(t, {u"list"}, Cmd::List);
        add(t, {u"listlevel"}, Cmd::ListLevel);
        add(t, {u"listoverride"}, Cmd::ListOverride);
        add(t, {u"listid"}, Cmd::ListId);
        add(t, {u"levelnfc", u"levelnfcn"}, Cmd::LevelNfc);
        add(t, {u"levelstartat"}, Cmd::LevelStartAt);
        add(t, {u"pnlvlblt"}, Cmd::PnLvlBlt);
        add(t, {u"pnlvlbody"}, Cmd::PnLvlBody);
        add(t, {u"pnlvlcont"}, Cmd::PnLvlCont);
        add(t, {u"pnlvl"}, Cmd::PnLvl);
        add(t, {u"pndec"}, Cmd::PnDec);
        add(t, {u"pnlcltr"}, Cmd::PnLcLtr);
        add(t, {u"pnucltr"}, Cmd::PnUcLtr);
        add(t, {u"pnlcrm"}, Cmd::PnLcRm);
        add(t, {u"pnucrm"}, Cmd::PnUcRm);
        add(t, {u"pnstart"}, Cmd::PnStart);

        // Four picture formats get their own command; the remaining kinds are only recognised as
        // OtherBlip.
        add(t, {u"pngblip"}, Cmd::PngBlip);
        add(t, {u"jpegblip"}, Cmd::JpegBlip);
        add(t, {u"wmetafile"}, Cmd::WmfBlip);
        add(t, {u"emfblip"}, Cmd::EmfBlip);
        add(t, {u"macpict", u"dibitmap", u"wbitmap", u"pmmetafile"}, Cmd::OtherBlip);
        add(t, {u"picw"}, Cmd::PicW);
        add(t, {u"pich"}, Cmd::PicH);
        add(t, {u"picwgoal"}, Cmd::PicWGoal);
        add(t, {u"pichgoal"}, Cmd::PicHGoal);
        add(t, {u"picscalex"}, Cmd::PicScaleX);
        add(t, {u"picscaley"}, Cmd::PicScaleY);
        return t;
    }();
    return table;
}

} // namespace

// Lookup is exact and case-sensitive, so the name must already be lower case, as the lexer
// delivers it.
const Entry *find(QStringView name)
{
    const Table &table = commands();
    // The QStringView's UTF-16 data is reinterpreted as char16_t without a copy; the length is
    // passed explicitly because the data need not be null-terminated.
    const auto it = table.find(std::u16string_view(reinterpret_cast<const char16_t *>(name.utf16()),
                                                   static_cast<size_t>(name.size())));
    // The pointer refers into the static table and stays valid for the rest of the run.
    return it == table.end() ? nullptr : &it->second;
}

} // namespace RtfCommands
