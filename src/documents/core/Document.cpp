#include "Document.h"

#include "DocumentRules.h"
#include "FileErrors.h"
#include "RtfParser.h"
#include "RtfText.h"
#include "UndoHistory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

bool isRtfName(const QString &path)
{
    return DocumentRules::savesAsRtf(path);
}

constexpr auto kHash = QCryptographicHash::Sha1;

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, kHash);
}

// How much of a plain-text file is read and put into the document at a time.
constexpr qint64 kSliceBytes = 4 * 1024 * 1024;

void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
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

void Document::setTextFormat(const TextFormat &format)
{
    if (format == m_format)
        return;
    m_format = format;
    emit textFormatChanged();
}

void Document::storeAs(const TextFormat &format)
{
    if (format == m_format)
        return;
    setTextFormat(format);
    setChanged(true);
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
    return textFromRaw(m_text->toRawText());
}

QString Document::textFromRaw(QString text)
{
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

Document::FileContent Document::read(const QString &path)
{
    FileContent content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        content.status.kind = FileStatus::Kind::Failed;
        content.status.error = FileErrors::text(file);
        return content;
    }
    content.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        content.status.kind = FileStatus::Kind::Failed;
        content.status.error = FileErrors::text(file);
        return content;
    }
    content.rich = isRtfName(path) && RtfParser::isRtf(content.bytes);
    if (!content.rich) {
        content.plain = TextFile::decode(content.bytes);
        if (content.plain.binary)
            content.status.kind = FileStatus::Kind::Binary;
    }
    return content;
}

Document::FileStatus Document::load(const QString &path)
{
    if (!isRtfName(path))
        return loadPlainText(path);
    FileContent content = read(path);
    if (!content.status.ok())
        return content.status;
    const bool rich = content.rich;
    const QByteArray &bytes = content.bytes;
    DecodedText &decoded = content.plain;
    emit aboutToLoad(rich);
    if (rich) {
        // The reader builds the document piece by piece; those pieces are no
        // edits of the user's, so the history starts afresh after them.
        m_text->setUndoRedoEnabled(false);
        RtfText::read(bytes, m_text);
        m_text->setUndoRedoEnabled(true);
        setTextFormat(TextFormat{});
    } else {
        // Loading is no edit: the history starts empty after it, so no undo
        // can take the file's text away behind an unchanged mark.
        m_text->setUndoRedoEnabled(false);
        QTextCursor c(m_text);
        c.select(QTextCursor::Document);
        c.setCharFormat(QTextCharFormat());
        c.insertText(decoded.text, QTextCharFormat());
        m_text->setUndoRedoEnabled(true);
        setTextFormat(decoded.format);
    }
    setPath(path);
    remember(hashOf(bytes));
    setChanged(false);
    emit loaded();
    return content.status;
}

Document::FileStatus Document::loadPlainText(const QString &path)
{
    // A big file is read in slices and each slice's text goes into the document
    // before the next is read, so the file is never held as bytes, as decoded
    // text and as the document's text at once. The text comes out as decode()
    // gives it for the whole file.
    FileStatus status;
    QFile file(path);
    const auto failed = [&status, &file] {
        status.kind = FileStatus::Kind::Failed;
        status.error = FileErrors::text(file);
        return status;
    };
    if (!file.open(QIODevice::ReadOnly))
        return failed();
    // First a look for NUL bytes: a file holding them is no text, and the
    // document stays as it was.
    {
        QByteArray slice(kSliceBytes, Qt::Uninitialized);
        for (qint64 got; (got = file.read(slice.data(), kSliceBytes)) > 0;) {
            if (QByteArrayView(slice.constData(), got).contains('\0')) {
                status.kind = FileStatus::Kind::Binary;
                return status;
            }
        }
        if (file.error() != QFileDevice::NoError || !file.seek(0))
            return failed();
    }

    emit aboutToLoad(false);
    // Loading is no edit: the history starts empty after it, so no undo can
    // take the file's text away behind an unchanged mark. One edit block, so
    // views and listeners hear of one change.
    m_text->setUndoRedoEnabled(false);
    QTextCursor c(m_text);
    c.beginEditBlock();
    QCryptographicHash hash(kHash);
    TextFormat format;
    bool legacy = false;
    bool readFailed = false;
    for (bool done = false; !done;) {
        // Bytes that are no UTF-8 anywhere make the whole file legacy text:
        // then it is read once more from the start.
        c.select(QTextCursor::Document);
        c.setCharFormat(QTextCharFormat());
        c.removeSelectedText();
        hash.reset();
        TextFile::SliceDecoder decoder(legacy);
        QByteArray pending; // a character cut at the end of the last slice
        QString text;
        done = true;
        for (;;) {
            QByteArray chunk = file.read(kSliceBytes);
            if (file.error() != QFileDevice::NoError) {
                readFailed = true;
                break;
            }
            hash.addData(chunk);
            const bool last = chunk.isEmpty();
            const QByteArray bytes = pending.isEmpty() ? std::move(chunk) : pending + chunk;
            const qsizetype end = last || legacy ? bytes.size() : TextFile::utf8SliceEnd(bytes);
            if (!decoder.decode(QByteArrayView(bytes).first(end), text)) {
                legacy = true;
                done = !file.seek(0);
                readFailed = done;
                break;
            }
            c.insertText(text, QTextCharFormat());
            text.clear();
            pending = bytes.sliced(end);
            if (last) {
                c.insertText(decoder.finish(), QTextCharFormat());
                format = decoder.format();
                break;
            }
        }
    }
    c.endEditBlock();
    m_text->setUndoRedoEnabled(true);
    if (readFailed) {
        // The file went away between the two reads: what came in is no file's text.
        c.select(QTextCursor::Document);
        m_text->setUndoRedoEnabled(false);
        c.removeSelectedText();
        m_text->setUndoRedoEnabled(true);
        return failed();
    }
    // The slices' buffers were freed into the heap, where they would stay as
    // resident memory the size of a few slices: give them back.
    releaseFreedMemory();
    m_format = format;
    setPath(path);
    remember(hash.result());
    setChanged(false);
    emit loaded();
    return status;
}

Document::FileStatus Document::save(const QString &path, Encoding encoding, Overwrite overwrite)
{
    FileStatus status;
    if (overwrite == Overwrite::IfUnchanged && !m_path.isEmpty() && QFileInfo(path).absoluteFilePath() == m_path
        && diskState() == DiskState::Changed) {
        status.kind = FileStatus::Kind::ChangedOnDisk;
        return status;
    }
    QByteArray bytes;
    TextFormat format = m_format;
    if (isRtfName(path)) {
        bytes = RtfText::write(m_text);
    } else {
        const QString content = text();
        if (encoding == Encoding::Utf8)
            format.encoding = TextFile::utf8Of(format.encoding);
        if (!TextFile::fits(content, format)) {
            status.kind = FileStatus::Kind::DoesNotFit;
            return status;
        }
        bytes = TextFile::encode(content, format);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        status.kind = FileStatus::Kind::Failed;
        status.error = FileErrors::text(file);
        return status;
    }
    setTextFormat(format);
    setPath(path);
    remember(hashOf(bytes));
    setChanged(false);
    return status;
}

void Document::remember(const QByteArray &hash)
{
    const QFileInfo info(m_path);
    m_disk = {info.exists(), info.size(), info.lastModified(), hash};
}

Document::DiskState Document::diskState()
{
    if (m_path.isEmpty())
        return DiskState::NoFile;
    const QFileInfo info(m_path);
    // A folder or device in the file's place is no version of the file: it is gone.
    if (!info.exists() || !info.isFile())
        return m_disk.exists ? DiskState::Missing : DiskState::Same;
    if (!m_disk.exists || info.size() != m_disk.size)
        return DiskState::Changed;
    // The file system's clock ticks coarsely: a write soon after ours can keep
    // our time stamp. Only an older stamp is trusted without reading.
    if (info.lastModified() == m_disk.modified && m_disk.modified.secsTo(QDateTime::currentDateTime()) > 2)
        return DiskState::Same;
    // Touched, or rewritten with other bytes of the same length: the content decides.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        // Unreadable: only a new time stamp says that someone wrote to it.
        return info.lastModified() == m_disk.modified ? DiskState::Same : DiskState::Changed;
    if (hashOf(file.readAll()) != m_disk.hash)
        return DiskState::Changed;
    m_disk.modified = info.lastModified();
    return DiskState::Same;
}

void Document::acceptDiskState()
{
    if (m_path.isEmpty())
        return;
    const QFileInfo info(m_path);
    QByteArray bytes;
    if (QFile file(m_path); info.isFile() && file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    m_disk = {info.isFile(), info.size(), info.lastModified(), hashOf(bytes)};
}

void Document::restore(const QString &path, const TextFormat &format, const QByteArray &content, bool rich,
                       const DiskStamp &base)
{
    emit aboutToLoad(rich);
    m_text->setUndoRedoEnabled(false);
    if (rich) {
        RtfText::read(content, m_text);
    } else {
        QTextCursor c(m_text);
        c.select(QTextCursor::Document);
        c.insertText(QString::fromUtf8(content), QTextCharFormat());
    }
    m_text->setUndoRedoEnabled(true);
    setTextFormat(format);
    if (!path.isEmpty()) {
        setPath(path);
        m_disk = base;
    }
    emit loaded();
    setChanged(true);
}
