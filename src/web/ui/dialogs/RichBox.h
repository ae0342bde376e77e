#pragma once

#include "InsertionLayer.h"
#include "TextSink.h"

#include <QTextCharFormat>
#include <optional>

struct EditorSettings;
class QTextDocument;
class QTextEdit;

// The boxes in which some dialogs assemble what they write (META lines, the
// options of a SELECT, table rows, list items): the insertion layer writes
// into them at their caret, coloured as the document would be, and the
// dialog hands their text with its looks to the document.

// A box of the dialog: the editor font of the settings, no wrapping, pasted
// text without its formats.
QTextEdit *richBox(const QString &name, const EditorSettings &editor, QWidget *parent);

// The box's text with the looks of its characters, line breaks plain.
QList<InsertionLayer::LookedText> lookedText(const QTextDocument &box);

// The insertion layer writing into a box. A box is not a document: there is
// nothing to search for in it.
class BoxSink : public TextSink
{
public:
    explicit BoxSink(QTextEdit &box)
        : m_box(box)
    {
    }
    QString selectedText() const override;
    bool hasSelection() const override;
    void insertText(const QString &text) override;
    void setStyle(const QColor &color, bool bold) override;
    bool find(const QString &) override { return false; }
    void beginStep() override;
    void endStep() override;

private:
    QTextEdit &m_box;
    std::optional<QTextCharFormat> m_style;
};
