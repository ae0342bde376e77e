#pragma once

#include <QString>
#include <QStringList>

// What the program says about itself in what it writes.
namespace Product {

// The build's version as major.minor.revision, plain decimal numbers ("1.0.10").
QString version();

// The maker's web site, ending in "/".
QString webSite();

// The maker as the about box names it.
QString makerName();
QStringList makerAddress(); // postal address, one line each
QString makerEmail();
QString rightsNotice();

} // namespace Product
