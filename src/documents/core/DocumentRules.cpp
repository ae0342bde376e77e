/*
 * Plain functions with no shared state beyond the untitled caption prefix and the web extension
 * table: suffix and prefix checks on names, a size text rounded in integer arithmetic, a scan for
 * layout features only the rich view shows, and a percent-encoded mailto URL.
 */
#include "DocumentRules.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

namespace DocumentRules {

namespace {

const char16_t *const kWebExtensions[] = {
    u".asa", u".asp", u".cgi", u".css", u".dhtml", u".dtd", u".htm",
    u".html", u".js", u".pl", u".php", u".phtml", u".php3", u".shtml",
    u".sql", u".vb", u".vbs", u".wrl", u".xml", u".xsl",
};

const QString kUntitled = QStringLiteral("Vizuvu");

} // namespace

bool isWebFile(const QString &fileName)
{
    for (const char16_t *extension : kWebExtensions) {
        // Case-sensitive, so "PAGE.HTML" is no web file.
        if (fileName.endsWith(QStringView(extension), Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool savesAsRtf(const QString &caption)
{
    // Any name whose last three characters are "rtf" in any case counts, even without a dot; a
    // name shorter than three characters never does.
    return caption.size() >= 3
        && QStringView(caption).right(3).compare(u"RTF", Qt::CaseInsensitive) == 0;
}

QString fileSizeText(qint64 bytes, const QLocale &locale)
{
    if (bytes < 0)
        bytes = 0;

    // Hundredths of a kB, exactly: bytes * 100 / 1024, split so it cannot overflow.
    const qint64 whole = bytes / 1024;
    const qint64 part = (bytes % 1024) * 100;
    qint64 hundredths = whole * 100 + part / 1024;
    const qint64 remainder = part % 1024;
    // Remainders above half round up, and an exact half rounds to even: 1536 bytes gives whole 1,
    // part 51200, hundredths 150, remainder 0.
    if (remainder > 512 || (remainder == 512 && hundredths % 2 == 1))
        ++hundredths;

    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = plain.toString(hundredths / 100);
    const qint64 fraction = hundredths % 100;
    if (fraction != 0) {
        text += plain.decimalPoint();
        // A trailing zero is dropped: fraction 50 shows as "5", while fraction 5 keeps its leading
        // zero as "05".
        if (fraction % 10 == 0) {
            text += plain.toString(fraction / 10);
        } else {
            if (fraction < 10)
                text += plain.zeroDigit();
            text += plain.toString(fraction);
        }
    }
    return text + QStringLiteral(" kB ");
}

bool isUnsavedCaption(const QString &caption)
{
    // Only the prefix is checked, so any caption starting with it counts, with or without a
    // number.
    return caption.startsWith(kUntitled);
}

QString untitledCaption(int number)
{
    return kUntitled + u' ' + QString::number(number);
}

bool needsRichLayout(const QTextDocument &document)
{
    if (!document.rootFrame()->childFrames().isEmpty()) // tables and other frames
        return true;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b.textList())
            return true;
        const QTextBlockFormat f = b.blockFormat();
        const Qt::Alignment align = f.alignment() & Qt::AlignHorizontal_Mask;
        // Left, leading or absolute alignment shows in the plain layout; any other alignment, or
        // any margin or indent, needs the rich one.
        if ((align & ~(Qt::AlignLeft | Qt::AlignLeading | Qt::AlignAbsolute)) || f.leftMargin() != 0
            || f.rightMargin() != 0 || f.textIndent() != 0 || f.indent() != 0)
            return true;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return true;
    }
    return false;
}

QString mailtoUrl(const QString &plainText)
{
    QString text = plainText;
    // CRLF is first folded to LF, so the later "%0A" replacement does not produce a doubled CR.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Every '%' in the encoded text starts a triple, so "%0A" is always a line feed.
    QByteArray body = QUrl::toPercentEncoding(text);
    body.replace("%0A", "%0D%0A");
    return QStringLiteral("mailto:?subject=&body=") + QString::fromLatin1(body);
}

} // namespace DocumentRules
