/*
 * Turns the page checker's message codes into Czech text and builds the header line of the
 * findings list. czech() looks a code up in a fixed table, checks that the argument count matches,
 * and fills in the placeholders in a single pass. errors() and warnings() build counted phrases
 * through counted(), which picks the Czech plural form and formats the number in the Czech locale.
 * summary() puts these together for a PageReport and adds a note when the list holds fewer
 * findings than were counted.
 */
#include "PageMessages.h"

#include "PageCheck.h"

#include <QLocale>

#include <tidy/tidyenum.h>

#include <algorithm>
#include <iterator>

namespace {

// %1, %2... are the checker's arguments in its own order: element names with
// or without their angle brackets, as the checker gives them, and attribute
// names and values.
struct CzechMessage
{
    // The checker's message code that czech() looks for.
    uint code;
    // czech() uses a row only when the caller passes exactly this many arguments. A row with 0 has
    // no placeholders.
    int arguments;
    // UTF-8 text with %1 to %9 placeholders. czech() converts it with fromUtf8.
    const char *text;
};

// Searched front to back, so if a code appeared twice, the first row would win.
constexpr CzechMessage kCzech[] = {
    // unclosed elements
    {MISSING_ENDTAG_FOR, 1, "Chybí ukončovací značka </%1>"},
    {MISSING_ENDTAG_BEFORE, 2, "Chybí ukončovací značka </%1> před %2"},
    {MISSING_ENDTAG_OPTIONAL, 1, "Chybí nepovinná ukončovací značka </%1>"},
    {UNEXPECTED_END_OF_FILE, 1, "Neočekávaný konec souboru v %1"},
    {ELEMENT_NOT_EMPTY, 1, "Prvek %1 není prázdný nebo není ukončen"},
    // misnested elements
    {NESTED_EMPHASIS, 1, "Zvýraznění %1 vnořené do stejného zvýraznění"},
    {NON_MATCHING_ENDTAG, 2, "Neočekávaná značka %1 nahrazena </%2>"},
    {UNEXPECTED_ENDTAG, 1, "Neočekávaná ukončovací značka </%1>"},
    {UNEXPECTED_ENDTAG_ERR, 1, "Neočekávaná ukončovací značka </%1>"},
    {UNEXPECTED_ENDTAG_IN, 2, "Neočekávaná ukončovací značka </%1> v prvku <%2>"},
    {DISCARDING_UNEXPECTED, 1, "Vynechána neočekávaná značka %1"},
    {CANT_BE_NESTED, 1, "%1 nelze vnořit"},
    {ILLEGAL_NESTING, 1, "%1 by neměl být vnořen"},
    {TAG_NOT_ALLOWED_IN, 2, "%1 nemůže být uvnitř prvku <%2>"},
    {COERCE_TO_ENDTAG, 2, "<%1> má být nejspíš </%2>"},
    {INSERTING_TAG, 1, "Doplněna chybějící značka <%1>"},
    {MISSING_STARTTAG, 1, "Chybí počáteční značka <%1>"},
    // unknown elements and attributes
    {UNKNOWN_ELEMENT, 1, "Neznámý prvek %1"},
    {UNKNOWN_ELEMENT_LOOKS_CUSTOM, 1, "Neznámý prvek %1"},
    {PROPRIETARY_ELEMENT, 1, "Prvek %1 není ve standardu HTML"},
    {PROPRIETARY_ATTRIBUTE, 2, "%1: nestandardní atribut „%2“"},
    {MISMATCHED_ATTRIBUTE_ERROR, 3, "%1: atribut „%2“ není v %3 dovolen"},
    {MISMATCHED_ATTRIBUTE_WARN, 3, "%1: atribut „%2“ není v %3 dovolen"},
    {ELEMENT_VERS_MISMATCH_ERROR, 2, "Prvek %1 v %2 není"},
    {ELEMENT_VERS_MISMATCH_WARN, 2, "Prvek %1 v %2 není"},
    {REMOVED_HTML5, 1, "Prvek %1 už v HTML5 není"},
    {MISSING_ATTR_VALUE, 2, "%1: atribut „%2“ nemá hodnotu"},
    {BAD_ATTRIBUTE_VALUE, 3, "%1: atribut „%2“ má neplatnou hodnotu „%3“"},
    {UNKNOWN_ENTITY, 1, "Neznámá entita nebo znak & bez zápisu &amp;: „%1“"},
    {UNESCAPED_AMPERSAND, 0, "Znak & má být zapsán jako &amp;"},
    {MISSING_QUOTEMARK_OPEN, 1, "Hodnota atributu „%1“ není v uvozovkách"},
    // missing DOCTYPE and TITLE
    {MISSING_DOCTYPE, 0, "Chybí deklarace <!DOCTYPE>"},
    {DOCTYPE_AFTER_TAGS, 0, "Deklarace <!DOCTYPE> nesmí být až za prvky"},
    {MISSING_TITLE_ELEMENT, 0, "Chybí prvek <title>"},
    // duplicate IDs
    {ANCHOR_NOT_UNIQUE, 2, "%1: identifikátor „%2“ už na stránce je"},
    {REPEATED_ATTRIBUTE, 3, "%1: atribut „%3“ je uveden vícekrát, hodnota „%2“ vynechána"},
    // pictures without a text
    {MISSING_ATTRIBUTE, 2, "%1 nemá atribut „%2“"},
    {IMG_MISSING_ALT, 0, "Obrázek <img> nemá alternativní text (alt)"},
    {TRIM_EMPTY_ELEMENT, 1, "Prázdný prvek %1 vynechán"},
};

// Czech counts: 1 chyba, 2 až 4 chyby, 0 a 5 a více chyb.
QString counted(int count, const char *one, const char *few, const char *many)
{
    // 1 takes the singular, 2 to 4 take the few form, and everything else takes the many form,
    // including 0 and negatives. For example, 3 gives "chyby" and 0 gives "chyb".
    const char *word = count == 1 ? one : (count >= 2 && count <= 4 ? few : many);
    // The number is formatted in the Czech locale, so it gets Czech grouping. A no-break space
    // keeps the number and the word on one line.
    return QLocale(QLocale::Czech).toString(count) + QChar(0x00a0) + QString::fromUtf8(word);
}

} // namespace

namespace PageMessages {

// Maps a checker message code and its arguments to Czech text. An empty QString means "no Czech
// text", and callers can then fall back to the checker's own message.
QString czech(uint code, const QStringList &arguments)
{
    // Linear search. The table holds a few dozen rows and is looked up once per finding.
    const auto *row = std::find_if(std::begin(kCzech), std::end(kCzech),
                                   [code](const CzechMessage &m) { return m.code == code; });
    // An unknown code returns empty. So does an argument count that differs from the row's, which
    // keeps a placeholder from being left unfilled or an argument from being dropped.
    if (row == std::end(kCzech) || row->arguments != arguments.size())
        return QString();
    QString text = QString::fromUtf8(row->text);
    // One pass, so an argument holding "%2" is never filled in itself.
    QString out;
    // A size hint only. The output grows past it when the arguments are long.
    out.reserve(text.size() + 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only a single digit after % counts as a placeholder. "%10" would be read as %1 followed
        // by "0", and a % at the very end is copied as is.
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            const int n = text[i + 1].digitValue();
            // %0, or a digit above the argument count, is copied literally. For example,
            // MISSING_ENDTAG_BEFORE with {"p", "<div>"} gives "Chybí ukončovací značka </p> před
            // <div>".
            if (n >= 1 && n <= arguments.size()) {
                out += arguments[n - 1];
                // Skips the digit just consumed.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Uses the three Czech plural forms of "chyba".
QString errors(int count)
{
    return counted(count, "chyba", "chyby", "chyb");
}

QString warnings(int count)
{
    // All three forms are the same word, so only the number changes.
    return counted(count, "varování", "varování", "varování");
}

// Builds the header text shown above the findings list, for example "Stránka (HTML5): 3 chyby, 1
// varování".
QString summary(const PageReport &report)
{
    // Cancelled and Failed reports get a fixed sentence without counts. Only Done goes on to the
    // counts.
    switch (report.outcome) {
    case PageReport::Outcome::Cancelled:
        return QStringLiteral("Kontrola stránky byla zrušena.");
    case PageReport::Outcome::Failed:
        return QStringLiteral("Stránku se nepodařilo zkontrolovat.");
    case PageReport::Outcome::Done:
        break;
    }
    // The name the page was checked as is shown in parentheses after "Stránka". When it is empty,
    // nothing is added.
    const QString as = report.checkedAs.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(report.checkedAs);
    // Only a check with both counts at 0 reads as a clean page.
    if (report.errors == 0 && report.warnings == 0)
        return QStringLiteral("Stránka%1 je bez chyb a varování.").arg(as);
    QString text = QStringLiteral("Stránka%1: %2, %3").arg(as, errors(report.errors), warnings(report.warnings));
    // The report can count more findings than its list holds. For example, with 1500 counted and
    // 1000 listed, " (v seznamu prvních 1 000)" is appended, with the number in Czech formatting.
    if (report.issues.size() < report.errors + report.warnings)
        text += QStringLiteral(" (v seznamu prvních %1)").arg(QLocale(QLocale::Czech).toString(report.issues.size()));
    return text;
}

} // namespace PageMessages
