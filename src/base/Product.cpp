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

} // namespace Product
