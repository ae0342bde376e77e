/*
 * Supplies the fixed texts the program reports about itself: a version string assembled from the
 * build's three version macros, and the maker's name, contact details and rights notice as
 * literals.
 */
#include "Product.h"

namespace Product {

QString version()
{
    return QStringLiteral("%1.%2.%3").arg(VORNA_VERSION_MAJOR).arg(VORNA_VERSION_MINOR).arg(VORNA_VERSION_PATCH);
}

QString webSite()
{
    return QStringLiteral("https://kalvi-text.example/");
}

QString makerName()
{
    return QStringLiteral("Tým Kalvi Text Editoru");
}

QStringList makerAddress()
{
    return {QStringLiteral("Ukázková 1"), QStringLiteral("000 00 Vzorov"), QStringLiteral("Česká republika")};
}

QString makerEmail()
{
    return QStringLiteral("autori@kalvi-text.example");
}

QString rightsNotice()
{
    return QStringLiteral("© Tým Kalvi Text Editoru. Všechna práva vyhrazena.");
}

} // namespace Product
