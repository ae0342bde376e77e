#pragma once

#include <QString>

// What the program says about itself in what it writes.
namespace Product {

// The build's version as major.minor.revision, plain decimal numbers ("1.0.10").
QString version();

// The maker's web site, ending in "/".
QString webSite();

} // namespace Product
