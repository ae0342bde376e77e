#pragma once

#include "CssOutputs.h"
#include "TextSink.h"

#include <QTextCharFormat>

class QTextDocument;
class QTextEdit;

// What a rich-text box holds, as runs of one look each; line breaks are "\n".
QList<CssOutputs::Run> looksOf(const QTextDocument &document);

// The CSS editor's own rich-text boxes (the declaration box and the style
// sheet) as places to write into, with their own history.
class TextEditSink : public TextSink
{
public:
    explicit TextEditSink(QTextEdit &edit)
        : m_edit(edit)
    {
    }

    QString selectedText() const override;
    bool hasSelection() const override;
    void insertText(const QString &text) override;
    void setStyle(const QColor &color, bool bold) override;
    bool find(const QString &what) override;
    void beginStep() override;
    void endStep() override;

private:
    QTextEdit &m_edit;
};
