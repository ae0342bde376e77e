/*
 * Converts the rich text of a document window to HTML in place with XToHtml, behind a splash and a
 * wait cursor. When the RTF can't be read, it warns with the converter's own message.
 */
#include "RtfConversion.h"

#include "ConvertSplash.h"
#include "DocWindow.h"
#include "Seams.h"
#include "Texts.h"
#include "XToHtml.h"

#include <QApplication>

void convertDocumentToHtml(DocWindow *doc, Prompts &prompts, const Texts &texts)
{
    if (!doc)
        return;
    ConvertSplash splash;
    splash.showNow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    XToHtml converter;
    // Our own RTF is plain ASCII with \uN escapes, so the text is its bytes.
    const bool read = converter.convertRTF(QString::fromLatin1(doc->rtbText()->textRtf()));
    const QString html = converter.HTML();
    // An empty result leaves the text as it was, even when reading succeeded.
    if (read && !html.isEmpty())
        doc->rtbText()->replaceText(html);
    QApplication::restoreOverrideCursor();
    splash.hide();
    if (!read) {
        prompts.message(converter.errorMessage(), texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
    }
}
