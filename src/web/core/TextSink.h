#pragma once

#include <QColor>
#include <QList>
#include <QString>

// Where the insertion layer writes: the selection of a document and the style
// of what is written next. The editing surface is one; tests use their own.
class TextSink
{
public:
    virtual ~TextSink() = default;

    // The selection, with '\n' for line breaks.
    virtual QString selectedText() const = 0;
    virtual bool hasSelection() const = 0;
    // Replaces the selection; the text takes the style at the caret and the
    // caret ends after it.
    virtual void insertText(const QString &text) = 0;
    // The style of what is written next (and of the selection, if any).
    virtual void setStyle(const QColor &color, bool bold) = 0;
    // Runs of text, each in its own style, in place of the selection; the
    // caret ends after them in the style of the last. A surface that can
    // write them without showing each one on its way overrides this.
    struct Run
    {
        QString text;
        QColor color;
        bool bold = false;
    };
    virtual void insertRuns(const QList<Run> &runs)
    {
        if (hasSelection())
            insertText(QString());
        for (const Run &run : runs) {
            setStyle(run.color, run.bold);
            insertText(run.text);
        }
    }
    // Looks for `what` as a whole word, not case-sensitive: inside the
    // selection when there is one, else in the whole text. A match becomes the
    // selection; nothing changes when there is none.
    virtual bool find(const QString &what) = 0;
    // Everything written between the two is one step of the history.
    virtual void beginStep() = 0;
    virtual void endStep() = 0;

    // One step of the history for however many pieces a command writes,
    // closed however the command leaves.
    class Step
    {
    public:
        explicit Step(TextSink &sink)
            : m_sink(sink)
        {
            m_sink.beginStep();
        }
        ~Step() { m_sink.endStep(); }
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        TextSink &m_sink;
    };
};
