// libFuzzer target over snippet templates. The input is a template, then
// optionally "\0" and the saved selection, then "\0" and a value typed into a
// tag dialog. A template writes its characters with the selection at every
// "{S}" and without its style marks; the pieces are never empty (but for the
// bare style switch), neighbours differ in style, and a dialog's value is
// written exactly as typed.
#include "FuzzCheck.h"

#include "ElementWriter.h"
#include "Snippet.h"

namespace {

const QLatin1String kMarks[] = {QLatin1String("{tag}"),     QLatin1String("{attr}"),   QLatin1String("{value}"),
                                QLatin1String("{comment}"), QLatin1String("{entity}"), QLatin1String("{script}"),
                                QLatin1String("{plain}"),   QLatin1String("{valueoff}")};

// What a template writes, read left to right.
QString expectedText(const QString &templ, const QString &selection)
{
    const bool marked = Snippet::hasStyleMarks(templ);
    QString out;
    for (qsizetype i = 0; i < templ.size();) {
        const QStringView rest = QStringView(templ).mid(i);
        const QLatin1String *mark = std::find_if(std::begin(kMarks), std::end(kMarks),
                                                 [&](QLatin1String m) { return rest.startsWith(m); });
        if (marked && mark != std::end(kMarks)) {
            i += mark->size();
        } else if (rest.startsWith(u"{S}")) {
            out += selection;
            i += 3;
        } else {
            out += templ[i++];
        }
    }
    return out;
}

void checkPieces(const QString &templ, const QString &selection)
{
    const QList<Piece> pieces = Snippet::pieces(templ, selection);
    QString written;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        FUZZ_CHECK(!pieces[i].text.isEmpty() || pieces[i].style == PieceStyle::ValueOff);
        if (i > 0)
            FUZZ_CHECK(pieces[i].style != pieces[i - 1].style || pieces[i].style == PieceStyle::ValueOff);
        written += pieces[i].text;
    }
    FUZZ_CHECK(written == Snippet::text(templ, selection));
    FUZZ_CHECK(written == expectedText(templ, selection));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = Fuzz::bytes(data, size).split('\0');
    const QString templ = QString::fromUtf8(parts.value(0));
    const QString selection = QString::fromUtf8(parts.value(1));
    checkPieces(templ, selection);

    if (parts.size() > 2) {
        // A dialog's element: its pieces keep the rules of a template's, and
        // the value is written as typed, whatever it holds, but for a double
        // quote, which would end it early.
        const QString value = QString::fromUtf8(parts[2]);
        const Element element{QStringLiteral("A"), {{QStringLiteral("TITLE"), value}}, {}, true};
        const QList<Piece> pieces = ElementWriter::pieces(element, selection);
        QString written;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            FUZZ_CHECK(!pieces[i].text.isEmpty());
            if (i > 0)
                FUZZ_CHECK(pieces[i].style != pieces[i - 1].style);
            written += pieces[i].text;
        }
        const QString head = value.isEmpty() ? QStringLiteral("<A>") : QStringLiteral("<A TITLE=\"") + QString(value).replace(u'"', QStringLiteral("&quot;")) + QStringLiteral("\">");
        FUZZ_CHECK(written == head + selection + QStringLiteral("</A>"));
    }
    return 0;
}
