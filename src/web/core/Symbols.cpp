/*
 * Maps 8-bit codes to Windows-1250 characters for the symbol grid and formats them as cell labels,
 * code readouts and decimal HTML references, the last also as Entity and Plain pieces.
 */
#include "Symbols.h"

#include "CodePage.h"

namespace Symbols {

QChar character(int code)
{
    // Only the low byte of code is decoded; the range is checked by isDefined().
    const char byte = char(code);
    const QString decoded = CodePage::decode(1250, QByteArrayView(&byte, 1));
    // The code page's gaps decode to control characters: nothing to show or write.
    if (decoded.isEmpty() || decoded.at(0).category() == QChar::Other_Control)
        return QChar();
    return decoded.at(0);
}

bool isDefined(int code)
{
    return code >= kFirst && code <= kLast && !character(code).isNull();
}

QString cellText(int code)
{
    const QChar c = character(code);
    if (c.isNull())
        return QString();
    return c == QLatin1Char('&') ? QStringLiteral("&&") : QString(c);
}

QString codes(int code)
{
    if (!isDefined(code))
        return QStringLiteral("ASCII: %1").arg(code);
    return QStringLiteral("ASCII: %1 Unicode: %2").arg(code).arg(character(code).unicode());
}

QString htmlReference(QChar c)
{
    return QStringLiteral("&#0") + QString::number(c.unicode()) + QLatin1Char(';');
}

QList<Piece> htmlReferencePieces(QChar c)
{
    // The split follows the derived snippet recipe: Entity "&#0233", then Plain ";".
    return {{PieceStyle::Entity, QStringLiteral("&#0") + QString::number(c.unicode())}, {PieceStyle::Plain, QStringLiteral(";")}};
}

} // namespace Symbols
