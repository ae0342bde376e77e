/*
 * Builds the file-type lists that the open and save dialogs offer, one list per kind of file, once
 * at construction. Each entry pairs the text the user reads with the semicolon-separated patterns
 * taken from its brackets.
 */
#include "Texts.h"

namespace {

// "Name (*.ext)" entries whose pattern is the one in their brackets.
QList<FileFilter> bracketed(std::initializer_list<const char *> descriptions)
{
    QList<FileFilter> list;
    for (const char *d : descriptions) {
        const QString text = QString::fromUtf8(d);
        // The last brackets count, so an earlier bracket in the name does no harm; "HTML Soubor
        // (*.htm,*.html)" gives "*.htm;*.html" after the commas become semicolons.
        const int open = text.lastIndexOf(QLatin1Char('('));
        const int close = text.lastIndexOf(QLatin1Char(')'));
        QString pattern = text.mid(open + 1, close - open - 1);
        pattern.replace(QLatin1Char(','), QLatin1Char(';'));
        // Spaces go so that "*.gif, *.jpg" becomes "*.gif;*.jpg", not "*.gif; *.jpg".
        pattern.remove(QLatin1Char(' '));
        list.append({text, pattern});
    }
    return list;
}

} // namespace

Texts::Texts()
{
    // Each list keeps the order given; the text list ends with all files, and the web list starts
    // with it.
    gFilterText = bracketed({"Rich Text Format (*.rtf)", "Textový Soubor (*.txt)", "Všechny soubory (*.*)"});
    gFilterWeb = bracketed({"Všechny soubory (*.*)", "ASA Soubor (*.asa)", "ASP Soubor (*.asp)", "CGI Soubor (*.cgi)",
                            "CSS Soubor (*.css)", "DHTML Soubor (*.dhtml)", "DTD Soubor (*.dtd)", "HTML Soubor (*.htm)",
                            "HTML Soubor2 (*.html)", "JavaScript (*.js)", "Perl Soubor (*.pl)", "PHP Soubor (*.php)",
                            "PHP Soubor2 (*.phtml)", "PHP Soubor3 (*.php3)", "SHTML Soubor (*.shtml)",
                            "SQL Databáze (*.sql)", "VB Script (*.vb)", "VB Script2 (*.vbs)", "VRML Soubor (*.wrl)",
                            "XHTML Soubor (*.xhtml)", "XML Soubor (*.xml)", "XSL Soubor (*.xsl)"});
    gFilterSound = bracketed({"AU zvuk (*.au)", "Midi zvuk (*.mid)", "MP3 zvuk (*.mp3)", "Wave zvuk (*.wav)",
                              "Všechny soubory (*.*)"});
    gFilterLink = bracketed({"Všechny soubory (*.*)", "ASP Soubor (*.asp)", "CGI Soubor (*.cgi)",
                             "DHTML Soubor (*.dhtml)", "HTML Soubor (*.htm,*.html)", "Perl Soubor (*.pl)",
                             "PHP Soubor (*.php,*.phtml,*.php3)", "SHTML Soubor (*.shtml)", "VRML Soubor (*.wrl)",
                             "XHTML Soubor (*.xhtml)", "XML Soubor (*.xml)"});
    // The combined image entry is written out in full and stands first, ahead of the single types
    // appended from bracketed.
    gFilterImage = {{QStringLiteral("Internetové obrázky (*.gif, *.jpg, *.png)"), QStringLiteral("*.gif;*.jpg;*.png")}};
    gFilterImage += bracketed({"GIF soubor (*.gif)", "JPG soubor (*.jpg)", "PNG soubor (*.png)", "Všechny soubory (*.*)"});
    gFilterCss = bracketed({"CSS soubor (*.css)", "Všechny soubory (*.*)"});
    sFilterAll = bracketed({"Všechny soubory (*.*)"});
}
