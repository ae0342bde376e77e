#pragma once

#include <QString>

// Which items of the web vocabulary belong to today's web (HTML5, CSS3) and
// which HTML5 made obsolete. This one table decides it for every list that
// shows such marks: the step panel's lists, the web-standards lists, the
// assistant's help texts and the help pages.
enum class StandardMark { None, Html5, Css3, Obsolete };

namespace StandardMarks {

// A tag by its name as the lists write it ("SECTION", "FONT").
StandardMark htmlTag(const QString &tag);
// An attribute, with or without its "=" ("ALIGN=", "HIDDEN", "DATA-"). Some
// are obsolete only on some tags (WIDTH on TD, not on IMG): with an empty
// `tag` only what holds on every tag counts.
StandardMark htmlAttribute(const QString &attribute, const QString &tag = QString());
// An attribute value; with an empty attribute only what holds wherever the
// value stands counts ("date" is new as an input type, not as a META name).
StandardMark htmlValue(const QString &value, const QString &attribute = QString(), const QString &tag = QString());
// A property with or without its colon ("display:", "gap").
StandardMark cssProperty(const QString &property);
// A value, unit or function ("flex", "rem", "calc()"); with a property, also
// the marks that hold only there ("sticky" of position).
StandardMark cssValue(const QString &value, const QString &property = QString());
// A selector or at-rule as the lists write it ("@keyframes", ":nth-child(2n)").
StandardMark cssRule(const QString &rule);

// The mark as lists and help show it: "HTML5", "CSS3", "zastaralé"; empty for none.
QString label(StandardMark mark);
// The mark that opens a description: "(HTML5) ", "(CSS3) ", "(zastaralé) ".
QString prefix(StandardMark mark);

} // namespace StandardMarks
