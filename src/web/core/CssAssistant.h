#pragma once

#include <QStringList>

// What the step panel offers while CSS is written: the properties, and the
// values of the property last taken. An empty entry separates groups.
namespace CssAssistant {

// The 119 classic property entries ("color:") in list order, then those of CSS3.
QStringList properties();
// The value entries of a property; one empty entry for a property without
// values or an unknown one. CSS3 values follow the classic ones; a list with
// lengths or colours ends with the CSS3 units, calc(), rgba(), hsl()...
QStringList values(const QString &property);

} // namespace CssAssistant
