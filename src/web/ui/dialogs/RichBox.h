#pragma once

#include "InsertionLayer.h"
#include "TextSink.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <optional>

struct EditorSettings;
class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

// The boxes in which some dialogs assemble what they write (META lines, the
// options of a SELECT, table rows, list items): the insertion layer writes
// into them at their caret, coloured as the document would be, and the
// dialog hands their text with its looks to the document.

// A box of the dialog: the editor font of the settings, no wrapping, pasted
// text without its formats.
QTextEdit *richBox(const QString &name, const EditorSettings &editor, QWidget *parent);
// The same laid out as plain text (colours and weight still show), for a box
// that may grow to thousands of lines: each write costs the same however
// long the box is.
QPlainTextEdit *longBox(const QString &name, const EditorSettings &editor, QWidget *parent);

// The box's text with the looks of its characters, line breaks plain.
QList<InsertionLayer::LookedText> lookedText(const QTextDocument &box);

// The insertion layer writing into a box. A box is not a document: there is
// nothing to search for in it.
class BoxSink : public TextSink
{
public:
    explicit BoxSink(QTextEdit &box)
        : m_rich(&box)
    {
    }
    explicit BoxSink(QPlainTextEdit &box)
        : m_plain(&box)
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
    QTextCursor cursor() const;
    void setCursor(const QTextCursor &cursor);
    QTextDocument *document() const;

    QTextEdit *m_rich = nullptr;
    QPlainTextEdit *m_plain = nullptr;
    std::optional<QTextCharFormat> m_style;
};
