#include "Document.h"

#include "DocumentRules.h"
#include "RtfText.h"
#include "UndoHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>

namespace {

bool isRtfName(const QString &path)
{
    return DocumentRules::savesAsRtf(path);
}

} // namespace

Document::Document(int untitledNumber, QObject *parent)
    : QObject(parent)
    , m_text(new QTextDocument(this))
    , m_history(new UndoHistory(m_text))
    , m_untitledNumber(untitledNumber)
{
    // A document tells where an edit happened only once it has a layout; a view
    // puts its own in place later, this one serves a document without a view.
    m_text->documentLayout();
    // Every edit of the text adds a step to the history, and only edits do: a
    // new layout, a view's font or an undo never does. So a new step is exactly
    // "the document changed".
    connect(m_text, &QTextDocument::undoCommandAdded, this, [this] {
        if (!m_history->isReplaying())
            setChanged(true);
    });
}

Document::~Document() = default;

QString Document::caption() const
{
    return m_path.isEmpty() ? DocumentRules::untitledCaption(m_untitledNumber) : QDir::toNativeSeparators(m_path);
}

void Document::setChanged(bool changed)
{
    if (changed == m_changed)
        return;
    m_changed = changed;
    emit changedMarkChanged(changed);
}

void Document::setPath(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute == m_path)
        return;
    m_path = absolute;
    emit pathChanged(m_path);
}

QString Document::text() const
{
    QString text = m_text->toRawText();
    for (QChar &c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0: // table cell boundaries of rich content
        case 0xfdd1:
            c = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return text;
}

bool Document::isEmpty() const
{
    return m_text->isEmpty();
}

Document::FileStatus Document::load(const QString &path)
{
    FileStatus status;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        status.kind = FileStatus::Kind::Failed;
        status.error = file.errorString();
        return status;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        status.kind = FileStatus::Kind::Failed;
        status.error = file.errorString();
        return status;
    }
    const bool rich = isRtfName(path) && RtfText::looksLikeRtf(bytes);
    DecodedText decoded;
    if (!rich) {
        decoded = TextFile::decode(bytes);
        if (decoded.binary) {
            status.kind = FileStatus::Kind::Binary;
            return status;
        }
    }
    emit aboutToLoad(rich);
    if (rich) {
        // The reader builds the document piece by piece; those pieces are no
        // edits of the user's, so the history starts afresh after them.
        m_text->setUndoRedoEnabled(false);
        RtfText::read(bytes, m_text);
        m_text->setUndoRedoEnabled(true);
        m_format = TextFormat{};
    } else {
        // The loaded text is one step of the history: undo gives back what was there.
        QTextCursor c(m_text);
        c.beginEditBlock();
        c.select(QTextCursor::Document);
        c.setCharFormat(QTextCharFormat());
        c.insertText(decoded.text, QTextCharFormat());
        c.endEditBlock();
        m_format = decoded.format;
    }
    setPath(path);
    setChanged(false);
    emit loaded();
    return status;
}

Document::FileStatus Document::save(const QString &path, Encoding encoding)
{
    FileStatus status;
    QByteArray bytes;
    TextFormat format = m_format;
    if (isRtfName(path)) {
        bytes = RtfText::write(m_text);
    } else {
        const QString content = text();
        if (encoding == Encoding::Utf8)
            format.encoding = TextFormat::Encoding::Utf8;
        if (!TextFile::fits(content, format)) {
            status.kind = FileStatus::Kind::DoesNotFit;
            return status;
        }
        bytes = TextFile::encode(content, format);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        status.kind = FileStatus::Kind::Failed;
        status.error = file.errorString();
        return status;
    }
    m_format = format;
    setPath(path);
    setChanged(false);
    return status;
}
