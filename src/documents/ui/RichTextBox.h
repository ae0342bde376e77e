#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <memory>
#include <optional>

#include "ZoomLevels.h"

class Document;
class QImage;
class QKeyEvent;
class QMimeData;
class QPlainTextEdit;
class QTextDocument;
class ScaledDevice;

// The editing surface of a document: a view over its Document, shown either by a
// rich view (QTextEdit, text mode) or by a plain-text view (QPlainTextEdit, web
// mode, fast on big files; colours and weight still show). Switching the view
// keeps the text, formats, caret and history, since they all live in the document.
//
// Positions count characters from 0 and a line break is one character.
// Sizes of indents are twips, colours are QColor.
class RichTextBox : public QWidget
{
    Q_OBJECT
public:
    enum class View { Rich, Plain };
    enum class Alignment { Left = 0, Right = 1, Center = 2 };

    explicit RichTextBox(Document &document, QWidget *parent = nullptr, View view = View::Rich);
    ~RichTextBox() override;

    // The view the mode asks for. Text mode asks for the rich view, but a large
    // document of plain paragraphs is shown by the plain view until something
    // needs the rich layout (alignment, indents, lists, tables, pictures): the
    // rich layout of a 10 MB text takes seconds, and as long per keystroke.
    View viewKind() const { return m_requested; }
    void setViewKind(View view);
    // The view that shows the document now.
    View shownKind() const { return m_viewKind; }
    // The widget that shows the document now (focus goes there).
    QWidget *view() const;
    QTextDocument *document() const { return m_document; }
    Document &model() const { return m_model; }

    QString text() const;
    void setText(const QString &text);
    // The whole content and the selection as RTF.
    QByteArray textRtf() const;
    void setTextRtf(const QByteArray &rtf);
    QByteArray selRtf() const;
    void setSelRtf(const QByteArray &rtf);
    // What every copy of the selection puts on the clipboard (keys, menus,
    // the view's own menu, dragging): RTF for word processors and plain text.
    QMimeData *selectionMimeData() const;
    // Puts a picture in place of the selection, at its natural size, as one
    // step. `encoded` is the file it came from (PNG or JPEG), which saving
    // then writes as it is.
    void insertPicture(const QImage &image, const QByteArray &encoded = QByteArray());
    // Embeds a file as an object shown by `picture`, in place of the
    // selection, as one step. A double click on it sends objectActivated().
    void insertObject(const QImage &picture, const QString &name, const QByteArray &data);
    // Rewrites the whole text as plain text in one undoable step.
    void replaceText(const QString &text);
    // Gives the whole text `base` and then each run its own format, text
    // untouched, in one undoable step.
    struct FormatRun
    {
        int start;
        int length;
        int format; // index into the formats
    };
    void applyFormats(const QTextCharFormat &base, const QList<QTextCharFormat> &formats, const QList<FormatRun> &runs);
    bool isEmpty() const;

    int selStart() const;
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int length);
    void select(int start, int length);
    QString selText() const;
    void setSelText(const QString &text);

    // Character attributes of the selection, or of what is typed next when
    // nothing is selected. A read over mixed text has no value.
    std::optional<QColor> selColor() const;
    void setSelColor(const QColor &color);
    std::optional<bool> selBold() const;
    void setSelBold(bool on);
    std::optional<bool> selItalic() const;
    void setSelItalic(bool on);
    std::optional<bool> selUnderline() const;
    void setSelUnderline(bool on);
    std::optional<bool> selStrikeThru() const;
    void setSelStrikeThru(bool on);
    std::optional<QString> selFontName() const;
    void setSelFontName(const QString &name);
    std::optional<double> selFontSize() const;
    void setSelFontSize(double points);

    // Paragraph attributes of the paragraphs the selection touches.
    std::optional<Alignment> selAlignment() const;
    void setSelAlignment(Alignment alignment);
    std::optional<bool> selBullet() const;
    void setSelBullet(bool on);
    std::optional<int> selIndent() const;        // left edge of the first line, twips
    void setSelIndent(int twips);
    std::optional<int> selHangingIndent() const; // other lines relative to the first, twips
    void setSelHangingIndent(int twips);
    std::optional<int> selRightIndent() const;   // twips
    void setSelRightIndent(int twips);

    int lineFromChar(int position) const;
    int lineCount() const;
    int caretLine() const;
    int lineStart(int line) const;

    // Whole-word or plain search, not case-sensitive; inside the selection when
    // there is one. Selects the match and returns its position, or -1.
    int find(const QString &what, bool wholeWord);

    QFont defaultFont() const;
    void setDefaultFont(const QFont &font);

    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor &cursor);

    // How large the view shows the text, in percent (Ctrl+wheel over the view
    // steps it too). The view's own setting: the document's fonts, its
    // changed mark, history, saved file and printout never see it.
    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    void zoomIn();
    void zoomOut();

    // Marks drawn over the text (misspelled words): shown by whichever view
    // shows the document, never part of the document, its history or a copy.
    void setMarks(const QList<QTextEdit::ExtraSelection> &marks);
    const QList<QTextEdit::ExtraSelection> &marks() const { return m_marks; }
    // The positions of the text the view shows now: first and past the last.
    std::pair<int, int> visibleRange() const;
    // The position nearest to a point of the view's viewport.
    int positionAt(const QPoint &viewportPoint) const;
    // Where a caret at `position` is drawn, in the viewport's coordinates.
    QRect caretRectAt(int position) const;

    // The line-number gutter beside the text, in either view.
    void setLineNumbers(bool on);
    bool lineNumbers() const { return m_lineNumbers; }

signals:
    // The part of the text on show moved or grew (scrolling, resizing, a new view).
    void visibleAreaChanged();
    // A right click or the menu key asked for the text's context menu at `position`.
    void contextMenuRequested(const QPoint &globalPos, int position);
    // After the caret or the selection moved.
    void selChange();
    // The view's zoom changed.
    void zoomChanged(int percent);
    // An embedded file was double-clicked.
    void objectActivated(const QString &name, const QByteArray &data);
    // A key, before the control acts on it. Set *handled to consume it.
    void keyDown(QKeyEvent *event, bool *handled);
    // A typed character, before it is inserted. The handler may replace the
    // character or cancel it; the character then goes in with the attributes in
    // force at the caret, which the handler may have set.
    void keyPress(QChar *character, bool *cancel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template<typename Fn> auto withView(Fn &&fn) const;
    void attachView(View view);
    // Wires the marks, the visible area and the context menu to a new view.
    void attachMarks();
    // Lays the document out for the zoom (after a new view or layout).
    void applyZoom();
    bool zoomWheel(QEvent *event);
    // Puts the gutter into the view on show, or takes it away.
    void attachGutter();
    View suitableView() const;
    // Before a paragraph-level change: the rich view if the mode asks for it.
    void needRichLayout();
    void mergeCharFormat(const class QTextCharFormat &format);
    void mergeBlockFormat(const class QTextBlockFormat &format);
    template<typename T, typename Get> std::optional<T> charValue(Get get) const;
    template<typename T, typename Get> std::optional<T> blockValue(Get get) const;

    Document &m_model;
    QTextDocument *m_document = nullptr;
    QPointer<QTextEdit> m_rich;
    QPointer<QPlainTextEdit> m_plain;
    View m_viewKind = View::Rich;
    View m_requested = View::Rich;
    bool m_sendingKey = false;
    bool m_lineNumbers = false;
    QList<QTextEdit::ExtraSelection> m_marks;
    int m_zoom = ZoomLevels::kNormal;
    std::unique_ptr<ScaledDevice> m_zoomDevice;
    ZoomLevels::Wheel m_wheel;
};
