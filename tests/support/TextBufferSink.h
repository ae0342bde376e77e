#pragma once

#include "CodeStyle.h"
#include "TextSink.h"

#include <QList>
#include <QRegularExpression>

// A text sink with a caret: it holds a text, a selection and the look of each
// character, searches as the editing surface does (whole word, any case,
// inside the selection when there is one), and counts writes and steps.
class TextBufferSink : public TextSink
{
public:
    struct Look
    {
        QColor color;
        bool bold;
        friend bool operator==(const Look &, const Look &) = default;
    };

    QString text;
    QList<Look> looks;
    qsizetype selStart = 0;
    qsizetype selLength = 0;
    int writes = 0;
    int steps = 0;
    int depth = 0;

    explicit TextBufferSink(const QString &initial = QString())
        : text(initial)
        , looks(initial.size(), Look{Qt::black, false})
        , selStart(initial.size())
    {
    }

    void select(qsizetype start, qsizetype length)
    {
        selStart = start;
        selLength = length;
    }

    QString selectedText() const override { return text.mid(selStart, selLength); }
    bool hasSelection() const override { return selLength > 0; }
    void insertText(const QString &insert) override
    {
        ++writes;
        text.replace(selStart, selLength, insert);
        looks.remove(selStart, selLength);
        looks.insert(selStart, insert.size(), m_look);
        selStart += insert.size();
        selLength = 0;
    }
    void setStyle(const QColor &color, bool bold) override { m_look = {color, bold}; }
    bool find(const QString &what) override
    {
        const qsizetype from = hasSelection() ? selStart : 0;
        const qsizetype to = hasSelection() ? selStart + selLength : text.size();
        const QRegularExpression word(QStringLiteral("(?<![\\w])") + QRegularExpression::escape(what) + QStringLiteral("(?![\\w])"),
                                      QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = word.match(text.left(to), from);
        if (!match.hasMatch())
            return false;
        select(match.capturedStart(), match.capturedLength());
        return true;
    }
    void beginStep() override
    {
        if (depth++ == 0)
            ++steps;
    }
    void endStep() override { --depth; }

    // The text cut into runs of one look.
    QList<std::pair<QString, Look>> runs() const
    {
        QList<std::pair<QString, Look>> out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!out.isEmpty() && out.last().second == looks.at(i))
                out.last().first += text.at(i);
            else
                out.append({QString(text.at(i)), looks.at(i)});
        }
        return out;
    }

private:
    Look m_look{Qt::black, false};
};

// A document written as text with "|" for the caret or "[...]" for the selection.
inline TextBufferSink documentOf(const QString &marked)
{
    QString text = marked;
    const qsizetype open = text.indexOf(u'[');
    if (open >= 0) {
        const qsizetype close = text.indexOf(u']');
        text.remove(close, 1).remove(open, 1);
        TextBufferSink sink(text);
        sink.select(open, close - open - 1);
        return sink;
    }
    const qsizetype caret = text.indexOf(u'|');
    text.remove(caret, 1);
    TextBufferSink sink(text);
    sink.select(caret, 0);
    return sink;
}

// The sink's text marked the same way.
inline QString marked(const TextBufferSink &sink)
{
    QString text = sink.text;
    if (sink.selLength > 0)
        return text.insert(sink.selStart + sink.selLength, u']').insert(sink.selStart, u'[');
    return text.insert(sink.selStart, u'|');
}

// The runs of the sink as "{tag}<A{attr} HREF=..." by the kinds of their looks.
inline QString lookKinds(const TextBufferSink &sink, const EditorSettings &colors)
{
    const std::pair<const char *, CodeStyle::Kind> known[] = {
        {"{tag}", CodeStyle::Kind::Tag}, {"{attr}", CodeStyle::Kind::Attribute},
        {"{value}", CodeStyle::Kind::Value}, {"{plain}", CodeStyle::Kind::Plain}};
    QString out;
    for (const auto &[text, look] : sink.runs()) {
        QString name = QStringLiteral("{?}");
        for (const auto &[mark, kind] : known) {
            const CodeStyle::Look l = CodeStyle::look(kind, colors);
            if (TextBufferSink::Look{l.color, l.bold} == look)
                name = QLatin1String(mark);
        }
        out += name + text;
    }
    return out;
}
