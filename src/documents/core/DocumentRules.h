#pragma once

#include <QLocale>
#include <QString>

class QTextDocument;

// Small rules about documents: which files are web pages, how captions and sizes
// read, how a text goes out as mail.
namespace DocumentRules {

// The name ends in one of the known web extensions, in lower case exactly.
bool isWebFile(const QString &fileName);

// The caption ends in "rtf", in any case.
bool savesAsRtf(const QString &caption);

// The size in kB, rounded to two decimals (halves to even), shortest form, no
// group separators, followed by " kB ": 1536 -> "1,5 kB " in Czech.
QString fileSizeText(qint64 bytes, const QLocale &locale);

// A document that has never been saved carries the caption "Vizuvu <n>".
bool isUnsavedCaption(const QString &caption);
QString untitledCaption(int number);

// The document holds something only the rich layout shows: an aligned or
// indented paragraph, a list, a table or a picture. Plain paragraphs with
// character formats (fonts, colours, weight) show in the plain layout too.
bool needsRichLayout(const QTextDocument &document);

// A mailto: URL with an empty subject and the text as body; line breaks go out
// as CRLF.
QString mailtoUrl(const QString &plainText);

} // namespace DocumentRules
