/*
 * Adapts a RichTextBox to the TextSink interface so that writes land at the box's selection. It
 * holds a reference, so the box must outlive the sink.
 */
#pragma once

#include "TextSink.h"

class RichTextBox;

// The insertion layer's writes going into a document's editing surface.
class RichTextSink : public TextSink
{
public:
    explicit RichTextSink(RichTextBox &text)
        : m_text(text)
    {
    }

    QString selectedText() const override;
    bool hasSelection() const override;
    void insertText(const QString &text) override;
    void setStyle(const QColor &color, bool bold) override;
    void insertRuns(const QList<Run> &runs) override;
    bool find(const QString &what) override;
    void beginStep() override;
    void endStep() override;

private:
    RichTextBox &m_text;
};
