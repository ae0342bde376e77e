#pragma once

#include <QStringList>

// What the step panel offers while CSS is written: the properties, and the
// values of the property last taken. An empty entry separates groups.
namespace CssAssistant {

// The 119 property entries ("color:"), in list order.
QStringList properties();
// The value entries of a property; one empty entry for a property without
// values or an unknown one.
QStringList values(const QString &property);

} // namespace CssAssistant
