#pragma once

#include <QString>

// Which section of the help files describes an entry of the step panel. Most
// entries are their own section; the few that mean different things with
// different tags, attributes or properties carry a digit ("NAME=2", "no1").
namespace HelpSections {

QString attributeSection(const QString &attribute, const QString &tag);
QString htmlValueSection(const QString &value, const QString &attribute, const QString &tag);
QString cssValueSection(const QString &value, const QString &property);

} // namespace HelpSections
