/*
 * Builds the status bar's row of pictures, captions and the encoding button, and turns clicks on
 * them into signals. The constructor makes each label through makeItem, lays everything out in one
 * strip added as a permanent widget, and installs the bar as event filter on each label so
 * eventFilter can tell which one was clicked. The setters only write text, and showCaption skips
 * an unchanged text, so repeated calls such as setCaret on every keystroke cost little.
 * setSuspended gates setCaret and emits resumed when counting comes back on.
 */
#include "StatusBar.h"

#include "Twips.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// A small disk picture: red when there is something to save, grey when not.
QPixmap changePicture(bool changed)
{
    // A transparent 16×16 canvas; the shapes sit at half-pixel offsets (1.5) so the 1 px
    // antialiased outline falls on pixel centres, e.g. the 13 px body spans 1.5 to 14.5.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body = changed ? QColor(200, 30, 30) : QColor(140, 140, 140);
    p.setBrush(body);
    p.setPen(body.darker(140));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    // A white patch near the top and a darker patch near the bottom are drawn without outline on
    // top of the body colour.
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(4, 2, 8, 5));
    p.setBrush(body.darker(160));
    p.drawRect(QRectF(5, 10, 6, 4));
    return pixmap;
}

// Our logo: a blue page with a white "K" on it.
QPixmap logoPicture()
{
    // Same canvas and half-pixel inset as changePicture, with a rounder corner.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(30, 90, 170));
    p.setPen(QColor(20, 60, 120));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    // Three 2 px round-capped white strokes: a vertical stem at x 5.5 and two diagonals meeting
    // near it around y 8 form the letter.
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(5.5, 4), QPointF(5.5, 12));
    p.drawLine(QPointF(11, 4), QPointF(6, 8));
    p.drawLine(QPointF(7, 7.5), QPointF(11, 12));
    return pixmap;
}

// Picture gets no caption, frame or width; Label is a sunken framed caption; WhiteLabel is a Label
// with an opaque white background and black text.
enum class Look { Picture, Label, WhiteLabel };

// A screen reader reads a label's accessible name: for a caption that is the
// value the user sees ("Řádek: 2"), kept in step with it; the tooltip says what
// the value is. A picture has no text, so its tooltip names it.
void showCaption(QLabel *label, const QString &text)
{
    // Returning early on an equal text spares setText and the accessible-name update, and the
    // repaint they would cause.
    if (label->text() == text)
        return;
    label->setText(text);
    label->setAccessibleName(text);
}

// `twips` is a minimum width converted by Twips::toPixels, so the default 0 sets none; the tooltip
// also becomes the accessible description for every look.
QLabel *makeItem(QWidget *parent, const char *name, const char *tooltip, Look look, const char *caption = "",
                 double twips = 0, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setToolTip(QString::fromUtf8(tooltip));
    label->setAccessibleDescription(label->toolTip());
    if (look == Look::Picture) {
        // A picture has no text, so its tooltip serves as its name; returning here means caption,
        // twips and align are ignored for pictures.
        label->setAccessibleName(label->toolTip());
        return label;
    }
    // Going through showCaption makes the accessible name equal the caption from the start.
    showCaption(label, QString::fromUtf8(caption));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(align);
    label->setMinimumWidth(Twips::toPixels(twips));
    if (look == Look::WhiteLabel) {
        // Without autoFillBackground the palette's Window colour would not be painted, and the
        // white background would not appear.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("picStatusBar"));
    setSizeGripEnabled(true);

    // One strip across the whole bar keeps the items in order from the left
    // edge, and out of the way of temporary messages.
    auto *strip = new QWidget(this);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);

    const auto centred = Qt::AlignCenter;
    // makeItem takes a UTF-8 char pointer, so the logo is made with an empty tooltip and the
    // QString address is set afterwards as tooltip, name and description.
    m_imgWeb = makeItem(strip, "imgWeb", "", Look::Picture);
    m_imgWeb->setToolTip(kWebAddress);
    m_imgWeb->setAccessibleName(kWebAddress);
    m_imgWeb->setAccessibleDescription(kWebAddress);
    // The captions given here are only initial texts until the wiring sets real values; widths are
    // minimums in twips, e.g. 1000 for the file size.
    m_lblFileSize = makeItem(strip, "lblFileSize", "Velikost souboru", Look::WhiteLabel, "0 kB ", 1000,
                             Qt::AlignRight | Qt::AlignVCenter);
    m_imgChange = makeItem(strip, "imgChange", "Uložit změny", Look::Picture);
    m_imgNoChange = makeItem(strip, "imgNoChange", "Žádné změny", Look::Picture);
    m_lblTotalLine = makeItem(strip, "lblTotalLine", "Celkový počet řádků v souboru", Look::Label, "Celkem řádků: 1", 1800);
    m_lblLine = makeItem(strip, "lblLine", "Aktuální řádek", Look::Label, "Řádek: 1", 1200);
    m_lblChar = makeItem(strip, "lblChar", "Pozice kurzoru v řádku", Look::Label, "Znak: 1", 1000);
    m_lblSelect = makeItem(strip, "lblSelect", "Počet vybraných znaků", Look::Label, "Výběr: 1", 1100);
    // A button, so the keyboard reaches its menu too; it looks like the labels.
    m_lblEncoding = new QToolButton(strip);
    m_lblEncoding->setObjectName(QStringLiteral("lblEncoding"));
    m_lblEncoding->setToolTip(QStringLiteral("Kódování a konce řádků pro příští uložení"));
    m_lblEncoding->setAccessibleDescription(m_lblEncoding->toolTip());
    m_lblEncoding->setAutoRaise(true);
    // InstantPopup opens the menu on any press of the button, without a separate arrow part.
    m_lblEncoding->setPopupMode(QToolButton::InstantPopup);
    m_lblEncoding->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The menu is a child of the button, so it is deleted with it; it stays empty until the wiring
    // fills it.
    m_encodingMenu = new QMenu(m_lblEncoding);
    m_encodingMenu->setObjectName(QStringLiteral("mnuEncoding"));
    m_lblEncoding->setMenu(m_encodingMenu);
    // An empty text also disables the button, which is the state without a document.
    setEncodingText(QString());
    // Date, time and name day start with placeholder texts that the first clock tick replaces.
    m_lblDate = makeItem(strip, "lblDate", "Aktuální datum", Look::WhiteLabel, "15.5.2005", 1200, centred);
    m_lblTime = makeItem(strip, "lblTime", "Aktuální čas", Look::WhiteLabel, "15:15:15", 1000, centred);
    m_lblNameDay = makeItem(strip, "lblNameDay", "Svátek má", Look::WhiteLabel, "Štěpán - 2.svátek vánoční", 3000, centred);

    m_imgWeb->setPixmap(logoPicture());
    m_imgChange->setPixmap(changePicture(true));
    m_imgNoChange->setPixmap(changePicture(false));
    // Only the logo and the red changed mark get the pointing-hand cursor.
    for (QLabel *picture : {m_imgWeb, m_imgChange})
        picture->setCursor(Qt::PointingHandCursor);
    // The list order is the left-to-right order. The encoding button is not a QLabel, so it is
    // inserted right after m_lblSelect and gets no event filter; its clicks reach its menu
    // instead.
    for (QLabel *item : {m_imgWeb, m_lblFileSize, m_imgChange, m_imgNoChange, m_lblTotalLine, m_lblLine, m_lblChar,
                         m_lblSelect, m_lblDate, m_lblTime, m_lblNameDay}) {
        row->addWidget(item);
        item->installEventFilter(this);
        if (item == m_lblSelect)
            row->addWidget(m_lblEncoding);
    }
    // The trailing stretch pushes the items to the left, and stretch factor 1 lets the strip take
    // the whole bar width.
    row->addStretch(1);
    addPermanentWidget(strip, 1);
    // Starts with the grey no-change picture.
    showChanged(false);
}

void StatusBar::showChanged(bool changed)
{
    // Exactly one of the two pictures is visible after each call.
    m_imgChange->setVisible(changed);
    m_imgNoChange->setVisible(!changed);
}

bool StatusBar::showsChanged() const
{
    // isHidden reports the state set by showChanged even while the bar itself is not on screen,
    // where isVisible would say false.
    return !m_imgChange->isHidden();
}

void StatusBar::setFileSizeText(const QString &text)
{
    showCaption(m_lblFileSize, text);
}

QString StatusBar::fileSizeText() const
{
    return m_lblFileSize->text();
}

void StatusBar::setDateText(const QString &text)
{
    showCaption(m_lblDate, text);
}

QString StatusBar::dateText() const
{
    return m_lblDate->text();
}

void StatusBar::setTimeText(const QString &text)
{
    showCaption(m_lblTime, text);
}

QString StatusBar::timeText() const
{
    return m_lblTime->text();
}

void StatusBar::setNameDayText(const QString &text)
{
    showCaption(m_lblNameDay, text);
}

QString StatusBar::nameDayText() const
{
    return m_lblNameDay->text();
}

void StatusBar::setEncodingText(const QString &text)
{
    // Not through showCaption, which takes a QLabel; the text is written every time.
    m_lblEncoding->setText(text);
    m_lblEncoding->setAccessibleName(text);
    // Always there, so the bar (and the document area above it) keeps its height.
    m_lblEncoding->setEnabled(!text.isEmpty());
}

QString StatusBar::encodingText() const
{
    return m_lblEncoding->text();
}

void StatusBar::setCaret(int lines, int line, int column, int selection)
{
    // While suspended the counts are dropped, not kept; resumed() is what brings the labels up to
    // date afterwards.
    if (m_suspended)
        return;
    // Runs on every keystroke: only a label whose number moved is touched.
    showCaption(m_lblTotalLine, QStringLiteral("Celkem řádků: ") + QString::number(lines));
    // Each caption is built in full and compared by showCaption, so a label whose number did not
    // move is left alone.
    showCaption(m_lblLine, QStringLiteral("Řádek: ") + QString::number(line));
    showCaption(m_lblChar, QStringLiteral("Znak: ") + QString::number(column));
    showCaption(m_lblSelect, QStringLiteral("Výběr: ") + QString::number(selection));
}

void StatusBar::setSuspended(bool suspended)
{
    // Setting the same value again emits nothing; only a change from suspended to not suspended
    // emits resumed().
    if (suspended == m_suspended)
        return;
    m_suspended = suspended;
    if (!suspended)
        emit resumed();
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    // Reacts on release, not press. The filter never consumes the event: it always falls through
    // to the base class result.
    if (event->type() == QEvent::MouseButtonRelease) {
        const bool left = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        // imgNoChange is not matched, so clicking the grey picture does nothing.
        if (watched == m_imgChange)
            emit saveRequested();
        else if (left && watched == m_imgWeb)
            emit webRequested();
        else if (left && (watched == m_lblFileSize || watched == m_lblDate || watched == m_lblTime || watched == m_lblNameDay))
            emit captionClicked(static_cast<QLabel *>(watched)->text());
    }
    return QStatusBar::eventFilter(watched, event);
}
