/*
 * Shows the QTextDocument of a Document through one of two views, a QTextEdit or a QPlainTextEdit,
 * each wrapped in SurfaceView and swapped inside a stacked layout by attachView whenever the
 * requested kind, the document's size or its content calls for another. Edits and formatting run
 * through QTextCursor objects on the document itself, most inside edit blocks so each counts as
 * one undo step, which is why the caret, history and formats survive a swap. Attribute reads scan
 * the selected fragments (charValue) or blocks (blockValue) and return no value as soon as two
 * differ. Events of the shown view and its viewport pass through eventFilter, which handles zoom
 * wheels and double clicks on embedded objects, and offers keys to keyDown and keyPress before the
 * view sees them. Each selChange first copies the selection into the Document.
 */
#include "RichTextBox.h"

#include "LineGutter.h"

#include "Document.h"
#include "DocumentPictures.h"
#include "DocumentRules.h"
#include "EmbeddedObjects.h"
#include "PlainTextLayout.h"
#include "RtfText.h"
#include "ScaledDevice.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

namespace {

// Converts indents between twips and the pixel margins of block formats: 300 twips are a margin of
// 20, and a margin of 20 reads back as 300.
constexpr double kTwipsPerPixel = 15.0;

// What a view inserts when a key types one character (Enter included).
bool typesCharacter(const QKeyEvent *event)
{
    // Ctrl, Alt and Meta combinations count as shortcuts, not typing, while Shift alone still
    // types, so Shift+A gives "A".
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    // Enter reports "\r", which isPrint rejects, hence its own test; keys with no text (arrows) or
    // with several characters go to the view untouched.
    return text.size() == 1 && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\r'));
}

// The two views copy through the editing surface and paste plain text only, so
// every way of copying (keys, menus, the view's own menu, dragging) gives the
// same clipboard, and a paste never brings in another program's formatting.
template<typename View>
class SurfaceView : public View
{
public:
    // attachView passes the surface as both the reference and the parent, so the surface outlives
    // the view that refers to it.
    SurfaceView(const RichTextBox &surface, QWidget *parent)
        : View(parent)
        , m_surface(surface)
    {
    }

    // Room on the left of the text for the line numbers.
    void setLeftMargin(int width) { this->setViewportMargins(width, 0, 0, 0); }

protected:
    // Every copy route of Qt's text views comes through this hook, so the clipboard always holds
    // what selectionMimeData builds; the caller takes the new object.
    QMimeData *createMimeDataFromSelection() const override { return m_surface.selectionMimeData(); }
    // Data without text, such as a bare image or RTF alone, is refused, so such a drop or paste
    // does nothing.
    bool canInsertFromMimeData(const QMimeData *source) const override { return source->hasText(); }
    void insertFromMimeData(const QMimeData *source) override
    {
        // insertPlainText gives the pasted text the format in force at the caret, not the
        // source's.
        if (source->hasText())
            this->insertPlainText(source->text());
    }

private:
    const RichTextBox &m_surface;
};

} // namespace

RichTextBox::RichTextBox(Document &document, QWidget *parent, View view)
    : QWidget(parent)
    , m_model(document)
    , m_document(document.textDocument())
    , m_requested(view)
{
    // The document learns of every move first, so whoever else listens to
    // selChange reads the new selection from it.
    connect(this, &RichTextBox::selChange, this, [this] {
        // The length is end minus start, so a bare caret reports length 0.
        const QTextCursor c = textCursor();
        m_model.setSelection(c.selectionStart(), c.selectionEnd() - c.selectionStart());
    });
    // The layout is parented to this widget and becomes layout(), which attachView casts back; it
    // must exist before the first attachView.
    auto *stack = new QStackedLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    // With no earlier view there is no caret or focus to keep; a large plain text may start in the
    // plain view even when rich was asked for.
    attachView(suitableView());
    // A plain text coming in is laid out by the plain view; afterwards the
    // view that suits the content takes over.
    connect(&document, &Document::aboutToLoad, this, [this](bool richText) {
        // Only a rich-to-plain switch happens here; rich text arriving into either view waits for
        // loaded to choose.
        if (!richText && m_viewKind == View::Rich)
            attachView(View::Plain);
    });
    connect(&document, &Document::loaded, this, [this] {
        // After loading, size and content decide again, so a small file shown plain for its load
        // returns to the rich view when that is requested.
        if (const View suitable = suitableView(); suitable != m_viewKind)
            attachView(suitable);
    });
}

RichTextBox::~RichTextBox()
{
    // The document outlives its views; its layout must not keep our device.
    if (m_zoomDevice && m_document->documentLayout()->paintDevice() == m_zoomDevice.get())
        m_document->documentLayout()->setPaintDevice(nullptr);
}

template<typename Fn>
auto RichTextBox::withView(Fn &&fn) const
{
    // Calls fn with the plain view when there is one, otherwise with the rich view; both calls
    // must return the same type for the deduced return type.
    if (m_plain)
        return fn(m_plain.data());
    return fn(m_rich.data());
}

QWidget *RichTextBox::view() const
{
    // Before the first attachView both pointers are null and so is the result.
    return m_plain ? static_cast<QWidget *>(m_plain.data()) : static_cast<QWidget *>(m_rich.data());
}

void RichTextBox::setViewKind(View view)
{
    // The request is stored even when the shown view stays, so viewKind and shownKind may differ:
    // Rich asked for, Plain shown.
    m_requested = view;
    if (const View suitable = suitableView(); suitable != m_viewKind)
        attachView(suitable);
}

RichTextBox::View RichTextBox::suitableView() const
{
    // 256 Ki characters. With Rich requested, a 100 000-character text gets Rich at once; a 300
    // 000-character one gets Rich only if its content needs it. Plain requested is always Plain.
    constexpr int kLargeText = 256 * 1024;
    if (m_requested == View::Plain || m_document->characterCount() < kLargeText)
        return m_requested;
    return DocumentRules::needsRichLayout(*m_document) ? View::Rich : View::Plain;
}

void RichTextBox::needRichLayout()
{
    // Only upgrades, and only when the mode asks for Rich; with Plain requested the plain view
    // keeps the change.
    if (m_requested == View::Rich && m_viewKind == View::Plain)
        attachView(View::Rich);
}

void RichTextBox::attachView(View kind)
{
    // The cursor belongs to the document, not the view, so after the swap it restores caret and
    // selection in the new view.
    QTextCursor keep;
    bool hadFocus = false;
    if (QWidget *old = view()) {
        keep = textCursor();
        hadFocus = old->hasFocus();
        old->removeEventFilter(this);
        // Cuts every signal from the old view to us, so nothing it sends before deleteLater runs
        // reaches selChange.
        disconnect(old, nullptr, this, nullptr);
        // The old view lets go of the document at once (its layout is about to
        // change under it), but the widget itself goes only once the event in
        // progress is over: the switch may come from inside its own event, a
        // click that activates another window.
        withView([](auto *v) { v->setDocument(nullptr); });
        old->hide();
        old->deleteLater();
        // Both pointers are cleared here so that view() and withView find only the new view once
        // it exists.
        m_rich = nullptr;
        m_plain = nullptr;
    }

    // Read before the layout is replaced and given back to the widget and then to the document, so
    // the swap leaves the document's default font as it was.
    const QFont font = m_document->defaultFont();
    QWidget *widget = nullptr;
    if (kind == View::Plain) {
        // The plain layout lays out lazily and keeps a keystroke cheap at any length.
        m_document->setDocumentLayout(new PlainTextLayout(m_document));
        m_plain = new SurfaceView<QPlainTextEdit>(*this, this);
        m_plain->setDocument(m_document);
        m_plain->setFrameShape(QFrame::NoFrame);
        // Long words and addresses wrap too, so no line is ever wider than the
        // view; the layout then never has to look for a new widest line.
        m_plain->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // A scroll bar that appears after loading would lay the whole text out again.
        m_plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // With wrapping anywhere, no line overflows, so no horizontal scroll bar is needed.
        m_plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The viewport gets the wheel and mouse events; the widget filter below gets keys, input
        // text and resizes.
        m_plain->viewport()->installEventFilter(this); // Ctrl+wheel
        connect(m_plain, &QPlainTextEdit::cursorPositionChanged, this, &RichTextBox::selChange);
        connect(m_plain, &QPlainTextEdit::selectionChanged, this, &RichTextBox::selChange);
        widget = m_plain;
    } else {
        // Dropping the plain layout lets the document build its rich layout again.
        m_document->setDocumentLayout(nullptr);
        m_rich = new SurfaceView<QTextEdit>(*this, this);
        m_rich->setDocument(m_document);
        m_rich->setFrameShape(QFrame::NoFrame);
        // Tab types a tab character instead of moving focus.
        m_rich->setTabChangesFocus(false);
        connect(m_rich, &QTextEdit::cursorPositionChanged, this, &RichTextBox::selChange);
        connect(m_rich, &QTextEdit::selectionChanged, this, &RichTextBox::selChange);
        m_rich->viewport()->installEventFilter(this); // double clicks on objects, Ctrl+wheel
        widget = m_rich;
    }
    m_viewKind = kind;
    widget->setObjectName(QStringLiteral("rtbTextView"));
    widget->setFont(font);
    m_document->setDefaultFont(font);
    widget->installEventFilter(this);
    // Focusing the surface focuses the view on show.
    setFocusProxy(widget);
    auto *stack = static_cast<QStackedLayout *>(layout());
    stack->addWidget(widget);
    stack->setCurrentWidget(widget);
    // keep is null only on the first attach.
    if (!keep.isNull())
        setTextCursor(keep);
    if (hadFocus)
        widget->setFocus();
    // Zoom, marks and gutter all act on whichever view is shown, so they come last, once the new
    // view is in the layout.
    applyZoom();
    attachMarks();
    attachGutter();
}

void RichTextBox::setLineNumbers(bool on)
{
    // Asking for the state already in force does nothing.
    if (on == m_lineNumbers)
        return;
    m_lineNumbers = on;
    attachGutter();
}

void RichTextBox::attachGutter()
{
    QAbstractScrollArea *area = m_plain ? static_cast<QAbstractScrollArea *>(m_plain.data())
                                        : static_cast<QAbstractScrollArea *>(m_rich.data());
    // Null only before the first view.
    if (!area)
        return;
    // Both views are always our SurfaceViews.
    const auto setMargin = [this](int width) {
        // setViewportMargins is protected in QAbstractScrollArea; the cast reaches it through
        // SurfaceView's public setLeftMargin.
        if (m_plain)
            static_cast<SurfaceView<QPlainTextEdit> *>(m_plain.data())->setLeftMargin(width);
        else if (m_rich)
            static_cast<SurfaceView<QTextEdit> *>(m_rich.data())->setLeftMargin(width);
    };
    // A view just attached has no gutter, so after a swap with line numbers on a new gutter is
    // made here; the old one leaves with the old view.
    LineGutter *gutter = area->findChild<LineGutter *>(QString(), Qt::FindDirectChildrenOnly);
    if (m_lineNumbers && !gutter) {
        // No pointer to the gutter is kept; the next call finds it again with findChild.
        new LineGutter(*this, *area, setMargin);
    } else if (!m_lineNumbers && gutter) {
        delete gutter;
        // Width 0 gives the text the whole viewport again.
        setMargin(0);
    }
}

QRect RichTextBox::caretRectAt(int position) const
{
    QTextCursor c(m_document);
    // characterCount includes the final paragraph separator, so the last caret position is count −
    // 1; an empty document allows only 0.
    c.setPosition(std::clamp(position, 0, m_document->characterCount() - 1));
    if (m_plain)
        return m_plain->cursorRect(c);
    if (m_rich)
        return m_rich->cursorRect(c);
    // No view yet gives an empty rect.
    return QRect();
}

bool RichTextBox::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel test comes first and applies to every watched object.
    if (event->type() == QEvent::Wheel && zoomWheel(event))
        return true;
    if (event->type() == QEvent::MouseButtonDblClick && m_rich && watched == m_rich->viewport()) {
        // An object opens on a double click on its picture.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QTextCursor hit = m_rich->cursorForPosition(at);
        // Checks the character before the hit position and the one after it, since a click on an
        // object's picture may land on either side of that single character; position p tests the
        // character at p − 1, so p < 1 has none.
        for (int position : {hit.position(), hit.position() + 1}) {
            QTextCursor c(m_document);
            if (position < 1 || position >= m_document->characterCount())
                continue;
            c.setPosition(position);
            if (const auto object = EmbeddedObjects::objectOf(m_document, c.charFormat())) {
                // The anchor stays after the object and the cursor moves before it, selecting the
                // object's one character.
                c.setPosition(position - 1, QTextCursor::KeepAnchor);
                setTextCursor(c);
                emit objectActivated(object->name, object->data);
                return true;
            }
        }
    }
    if (watched == view() && event->type() == QEvent::Resize)
        emit visibleAreaChanged();
    // A hidden surface (the page shown instead) takes no keys and no input text.
    if (watched == view() && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
        && isHidden())
        return true;
    // The replacement event sent below passes through this filter again; m_sendingKey lets it
    // through untouched, so keyDown and keyPress do not see it twice.
    if (watched == view() && event->type() == QEvent::KeyPress && !m_sendingKey) {
        auto *key = static_cast<QKeyEvent *>(event);
        bool handled = false;
        // keyDown sees every key; keyPress only keys that type a character.
        emit keyDown(key, &handled);
        if (handled)
            return true;
        if (typesCharacter(key)) {
            const QChar typed = key->text().at(0);
            QChar character = typed;
            bool cancel = false;
            emit keyPress(&character, &cancel);
            if (cancel)
                return true;
            // An unchanged character falls through to the view. A changed one goes out as a new
            // event with the same key and modifiers: a handler that turns 'a' into 'A' makes the
            // view insert "A", and the original is dropped.
            if (character != typed) {
                QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(character));
                m_sendingKey = true;
                QCoreApplication::sendEvent(view(), &replaced);
                m_sendingKey = false;
                return true;
            }
        }
    }
    // QWidget's filter lets the event go on to the view.
    return QWidget::eventFilter(watched, event);
}

QTextCursor RichTextBox::textCursor() const
{
    return withView([](auto *v) { return v->textCursor(); });
}

void RichTextBox::setTextCursor(const QTextCursor &cursor)
{
    withView([&](auto *v) { v->setTextCursor(cursor); });
}

QString RichTextBox::text() const
{
    // The text comes from the Document model, not from the view.
    return m_model.text();
}

void RichTextBox::setText(const QString &text)
{
    // An edit like any other: one step of the history, and the document changed.
    replaceText(text);
    // The caret goes to the start of the new text.
    setTextCursor(QTextCursor(m_document));
}

QByteArray RichTextBox::textRtf() const
{
    return RtfText::write(m_document);
}

void RichTextBox::setTextRtf(const QByteArray &rtf)
{
    // Switching first lets the RTF's paragraph formats be laid out by the rich layout.
    needRichLayout();
    RtfText::read(rtf, m_document);
    setTextCursor(QTextCursor(m_document));
}

QByteArray RichTextBox::selRtf() const
{
    return RtfText::writeSelection(textCursor());
}

QMimeData *RichTextBox::selectionMimeData() const
{
    auto *data = new QMimeData;
    // An empty selection still gives a new object, one with no formats at all.
    if (selLength() == 0)
        return data;
    const QByteArray rtf = selRtf();
    // Both MIME names carry the same RTF bytes.
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setData(QStringLiteral("application/rtf"), rtf);
    data->setText(selText());
    return data;
}

void RichTextBox::setSelRtf(const QByteArray &rtf)
{
    needRichLayout();
    QTextCursor cursor = textCursor();
    // One edit block makes the insertion a single undo step.
    cursor.beginEditBlock();
    RtfText::insert(rtf, cursor);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void RichTextBox::insertPicture(const QImage &image, const QByteArray &encoded)
{
    needRichLayout();
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    QTextImageFormat format;
    // The picture takes the attributes at the caret, then its own name and size.
    format.merge(cursor.charFormat());
    format.setName(DocumentPictures::add(m_document, image, encoded));
    // The natural size is the image's own width and height in pixels.
    format.setWidth(image.width());
    format.setHeight(image.height());
    cursor.insertImage(format);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void RichTextBox::insertObject(const QImage &picture, const QString &name, const QByteArray &data)
{
    needRichLayout();
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    QTextImageFormat format = EmbeddedObjects::add(m_document, picture, {name, data});
    cursor.insertImage(format);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void RichTextBox::replaceText(const QString &text)
{
    QTextCursor c(m_document);
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    // Clearing the formats before inserting with an empty format leaves nothing of the old text's
    // attributes in the new text.
    c.setCharFormat(QTextCharFormat());
    c.insertText(text, QTextCharFormat());
    c.endEditBlock();
    // After insertText the cursor sits at the end, so the caret ends after the new text.
    setTextCursor(c);
}

void RichTextBox::applyFormats(const QTextCharFormat &base, const QList<QTextCharFormat> &formats, const QList<FormatRun> &runs)
{
    // The text does not change, so the saved cursor's positions stay valid.
    const QTextCursor keep = textCursor();
    QTextCursor c(m_document);
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.setCharFormat(base);
    for (const FormatRun &run : runs) {
        // Runs apply in order, so where two overlap the later one wins; run.format must be an
        // index into formats.
        c.setPosition(run.start);
        c.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        c.setCharFormat(formats.at(run.format));
    }
    c.endEditBlock();
    setTextCursor(keep);
}

bool RichTextBox::isEmpty() const
{
    return m_model.isEmpty();
}

int RichTextBox::selStart() const
{
    return textCursor().selectionStart();
}

void RichTextBox::setSelStart(int position)
{
    // Moves the caret and drops the selection.
    select(position, 0);
}

int RichTextBox::selLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::setSelLength(int length)
{
    // Keeps the start and sets the length from there forward.
    select(selStart(), length);
}

void RichTextBox::select(int start, int length)
{
    // Both ends are clamped and a negative length counts as 0. For "abc" (characterCount 4, last
    // 3): select(2, 10) selects 2–3, select(5, 1) gives a caret at 3.
    const int last = m_document->characterCount() - 1;
    start = std::clamp(start, 0, last);
    const int end = std::clamp(start + std::max(length, 0), 0, last);
    QTextCursor c(m_document);
    c.setPosition(start);
    // Anchor at start, cursor at end: the selection runs forward.
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::selText() const
{
    QString text = textCursor().selectedText();
    // selectedText gives U+2029 for paragraph breaks and U+2028 for line breaks; both become '\n',
    // so "ab" and "cd" in two paragraphs read "ab\ncd", still one character per break.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void RichTextBox::setSelText(const QString &text)
{
    QTextCursor c = textCursor();
    c.insertText(text); // takes the attributes in force at the caret
    setTextCursor(c);
}

template<typename T, typename Get>
std::optional<T> RichTextBox::charValue(Get get) const
{
    const QFont base = m_document->defaultFont();
    // Resolving against the default font fills in what a format leaves unset: a fragment that sets
    // only the weight takes its family and size from the default.
    const auto valueOf = [&](const QTextCharFormat &f) { return T(get(f, f.font().resolve(base))); };
    const QTextCursor c = textCursor();
    // No selection reads the format at the caret, which is the format of the character before it.
    if (!c.hasSelection())
        return valueOf(c.charFormat());
    const int start = c.selectionStart();
    const int end = c.selectionEnd();
    std::optional<T> value;
    for (QTextBlock b = m_document->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Fragments wholly before the start are skipped, and the first one starting at or
            // after the end stops the block.
            if (f.position() + f.length() <= start)
                continue;
            if (f.position() >= end)
                break;
            const T v = valueOf(f.charFormat());
            if (!value)
                value = v;
            else if (!(*value == v))
                return std::nullopt;
        }
    }
    if (!value) // only paragraph breaks selected
        return valueOf(c.charFormat());
    return value;
}

void RichTextBox::mergeCharFormat(const QTextCharFormat &format)
{
    withView([&](auto *v) { v->mergeCurrentCharFormat(format); });
}

std::optional<QColor> RichTextBox::selColor() const
{
    return charValue<QColor>([](const QTextCharFormat &f, const QFont &) {
        // Text with no foreground of its own reads black.
        return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(Qt::black);
    });
}

void RichTextBox::setSelColor(const QColor &color)
{
    QTextCharFormat f;
    f.setForeground(color);
    mergeCharFormat(f);
}

std::optional<bool> RichTextBox::selBold() const
{
    return charValue<bool>([](const QTextCharFormat &, const QFont &font) { return font.bold(); });
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeCharFormat(f);
}

std::optional<bool> RichTextBox::selItalic() const
{
    return charValue<bool>([](const QTextCharFormat &, const QFont &font) { return font.italic(); });
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeCharFormat(f);
}

std::optional<bool> RichTextBox::selUnderline() const
{
    return charValue<bool>([](const QTextCharFormat &, const QFont &font) { return font.underline(); });
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeCharFormat(f);
}

std::optional<bool> RichTextBox::selStrikeThru() const
{
    return charValue<bool>([](const QTextCharFormat &, const QFont &font) { return font.strikeOut(); });
}

void RichTextBox::setSelStrikeThru(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    mergeCharFormat(f);
}

std::optional<QString> RichTextBox::selFontName() const
{
    return charValue<QString>([](const QTextCharFormat &, const QFont &font) { return font.family(); });
}

void RichTextBox::setSelFontName(const QString &name)
{
    QTextCharFormat f;
    // A list with the one family replaces any family list the text had.
    f.setFontFamilies({name});
    mergeCharFormat(f);
}

std::optional<double> RichTextBox::selFontSize() const
{
    return charValue<double>([](const QTextCharFormat &, const QFont &font) { return font.pointSizeF(); });
}

void RichTextBox::setSelFontSize(double points)
{
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeCharFormat(f);
}

template<typename T, typename Get>
std::optional<T> RichTextBox::blockValue(Get get) const
{
    const QTextCursor c = textCursor();
    // The block holding the selection end counts even when the end is at its very start.
    const QTextBlock last = m_document->findBlock(c.selectionEnd());
    std::optional<T> value;
    for (QTextBlock b = m_document->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        const T v = get(b);
        if (!value)
            value = v;
        else if (!(*value == v))
            return std::nullopt;
        // Stops after the last touched block; without a selection only the caret's block is read.
        if (b == last)
            break;
    }
    return value;
}

void RichTextBox::mergeBlockFormat(const QTextBlockFormat &format)
{
    QTextCursor c = textCursor();
    // The merge acts on the document through a copy of the cursor, so caret and selection stay as
    // they were; every block the selection touches changes.
    c.mergeBlockFormat(format);
}

std::optional<RichTextBox::Alignment> RichTextBox::selAlignment() const
{
    return blockValue<Alignment>([](const QTextBlock &b) {
        // Only the horizontal bits count; justified and other alignments read Left.
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (a & (Qt::AlignRight | Qt::AlignTrailing))
            return Alignment::Right;
        if (a & Qt::AlignHCenter)
            return Alignment::Center;
        return Alignment::Left;
    });
}

void RichTextBox::setSelAlignment(Alignment alignment)
{
    needRichLayout();
    QTextBlockFormat f;
    // AlignAbsolute makes left and right the sides of the page whatever the text direction;
    // centring needs no such flag.
    f.setAlignment(alignment == Alignment::Right    ? Qt::AlignRight | Qt::AlignAbsolute
                   : alignment == Alignment::Center ? Qt::AlignHCenter
                                                    : Qt::AlignLeft | Qt::AlignAbsolute);
    mergeBlockFormat(f);
}

std::optional<bool> RichTextBox::selBullet() const
{
    return blockValue<bool>([](const QTextBlock &b) {
        const QTextList *list = b.textList();
        return list && list->format().style() == QTextListFormat::ListDisc;
    });
}

void RichTextBox::setSelBullet(bool on)
{
    needRichLayout();
    QTextCursor c = textCursor();
    if (on) {
        // Only when every touched block is already in a disc list does nothing happen; otherwise
        // createList puts all the touched blocks into one new disc list.
        if (selBullet() != true) {
            QTextListFormat lf;
            lf.setStyle(QTextListFormat::ListDisc);
            c.createList(lf);
        }
        return;
    }
    const QTextBlock last = m_document->findBlock(c.selectionEnd());
    for (QTextBlock b = m_document->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        if (QTextList *list = b.textList()) {
            // A block taken out of its list also loses the list's indent level.
            list->remove(b);
            QTextCursor bc(b);
            QTextBlockFormat f = b.blockFormat();
            f.setIndent(0);
            bc.setBlockFormat(f);
        }
        if (b == last)
            break;
    }
}

std::optional<int> RichTextBox::selIndent() const
{
    return blockValue<int>([](const QTextBlock &b) {
        const QTextBlockFormat f = b.blockFormat();
        // The first line starts at left margin plus text indent, which is negative for a hanging
        // indent: margin 40 and indent −20 put it at 20, read as 300 twips.
        return int(std::lround((f.leftMargin() + f.textIndent()) * kTwipsPerPixel));
    });
}

void RichTextBox::setSelIndent(int twips)
{
    needRichLayout();
    // Mixed hanging indents count as 0.
    const int hanging = selHangingIndent().value_or(0);
    QTextBlockFormat f;
    // The margin holds first line plus hanging, the text indent pulls the first line back:
    // setSelIndent(300) with a hanging of 150 gives margin 30 and text indent −10, the first line
    // at 20 (300 twips).
    f.setLeftMargin((twips + hanging) / kTwipsPerPixel);
    f.setTextIndent(-hanging / kTwipsPerPixel);
    mergeBlockFormat(f);
}

std::optional<int> RichTextBox::selHangingIndent() const
{
    // The hanging indent is the text indent negated, so a positive value means the other lines sit
    // right of the first.
    return blockValue<int>([](const QTextBlock &b) { return int(std::lround(-b.blockFormat().textIndent() * kTwipsPerPixel)); });
}

void RichTextBox::setSelHangingIndent(int twips)
{
    needRichLayout();
    // The first line keeps its place: setSelHangingIndent(150) with an indent of 300 gives the
    // same margin 30 and text indent −10.
    const int indent = selIndent().value_or(0);
    QTextBlockFormat f;
    f.setLeftMargin((indent + twips) / kTwipsPerPixel);
    f.setTextIndent(-twips / kTwipsPerPixel);
    mergeBlockFormat(f);
}

std::optional<int> RichTextBox::selRightIndent() const
{
    return blockValue<int>([](const QTextBlock &b) { return int(std::lround(b.blockFormat().rightMargin() * kTwipsPerPixel)); });
}

void RichTextBox::setSelRightIndent(int twips)
{
    needRichLayout();
    QTextBlockFormat f;
    f.setRightMargin(twips / kTwipsPerPixel);
    mergeBlockFormat(f);
}

int RichTextBox::lineFromChar(int position) const
{
    const QTextBlock b = m_document->findBlock(position);
    // A position past the document falls on the last line.
    return b.isValid() ? b.blockNumber() : m_document->blockCount() - 1;
}

int RichTextBox::lineCount() const
{
    return m_document->blockCount();
}

int RichTextBox::caretLine() const
{
    return textCursor().blockNumber();
}

int RichTextBox::lineStart(int line) const
{
    const QTextBlock b = m_document->findBlockByNumber(line);
    // A line number out of range gives -1.
    return b.isValid() ? b.position() : -1;
}

int RichTextBox::find(const QString &what, bool wholeWord)
{
    // An empty search string finds nothing.
    if (what.isEmpty())
        return -1;
    const QTextCursor current = textCursor();
    const bool inSelection = current.hasSelection();
    // The search starts at the selection's start, or at the document's start, never at a bare
    // caret.
    const int from = inSelection ? current.selectionStart() : 0;
    QTextDocument::FindFlags flags;
    // Without FindCaseSensitively, case is ignored.
    if (wholeWord)
        flags |= QTextDocument::FindWholeWords;
    const QTextCursor found = m_document->find(what, from, flags);
    // Inside a selection a match running past its end counts as none.
    if (found.isNull() || (inSelection && found.selectionEnd() > current.selectionEnd()))
        return -1;
    setTextCursor(found);
    return found.selectionStart();
}

QFont RichTextBox::defaultFont() const
{
    return m_document->defaultFont();
}

void RichTextBox::setDefaultFont(const QFont &font)
{
    m_document->setDefaultFont(font);
    // The view's font is set too, so the widget shows the new default font.
    view()->setFont(font);
}
