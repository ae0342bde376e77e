#include "Symbols.h"

#include "CodePage.h"

namespace Symbols {

QChar character(int code)
{
    const char byte = char(code);
    const QString decoded = CodePage::decode(1250, QByteArrayView(&byte, 1));
    return decoded.isEmpty() ? QChar() : decoded.at(0);
}

QString cellText(int code)
{
    const QChar c = character(code);
    return c == QLatin1Char('&') ? QStringLiteral("&&") : QString(c);
}

QString codes(int code)
{
    return QStringLiteral("ASCII: %1 Unicode: %2").arg(code).arg(character(code).unicode());
}

QString htmlReference(QChar c)
{
    return QStringLiteral("&#0") + QString::number(c.unicode()) + QLatin1Char(';');
}

QList<Piece> htmlReferencePieces(QChar c)
{
    return {{PieceStyle::Entity, QStringLiteral("&#0") + QString::number(c.unicode())}, {PieceStyle::Plain, QStringLiteral(";")}};
}

} // namespace Symbols
