#include "MainWindow.h"

#include "ClockText.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "NameDays.h"
#include "StatusBar.h"

#include <QTimer>

namespace {

// The counters of one text: a few lookups in the document's block tree, no
// copy of the text, so it can run on every keystroke of a big file.
void showCaret(StatusBar &status, const RichTextBox &text)
{
    const int line = text.caretLine();
    const int column = text.textCursor().position() - text.lineStart(line);
    status.setCaret(text.lineCount(), line + 1, column + 1, text.selLength());
}

// The day's part of the bar: date and name day, refreshed when the clock
// passes midnight.
class DayShown : public QObject
{
public:
    DayShown(MainWindow &window, StatusBar &status)
        : QObject(&window)
        , m_context(window.context())
        , m_status(status)
    {
    }

    // dSvatek: today's entry of the name-day file.
    void dSvatek(const QDate &today)
    {
        m_status.setNameDayText(NameDays(m_context.paths.reference(QStringLiteral("data/calendar.ini"))).forDate(today));
    }

    void showDay(const QDate &today)
    {
        m_shown = today;
        m_status.setDateText(ClockText::date(today));
        dSvatek(today);
    }

    void tick()
    {
        const QDateTime now = m_context.clock.now();
        m_status.setTimeText(ClockText::time(now.time()));
        if (now.date() != m_shown)
            showDay(now.date());
    }

private:
    AppContext &m_context;
    StatusBar &m_status;
    QDate m_shown;
};

} // namespace

// The status bar's counters, clock, date and name day, and its clicks.
void wireStatus(MainWindow &window)
{
    StatusBar *status = window.statusBarWidget();
    DocumentController *documents = &window.documents();

    QObject::connect(documents, &DocumentController::documentCreated, status, [&window, status](DocWindow *doc) {
        RichTextBox *text = doc->rtbText();
        QObject::connect(text, &RichTextBox::selChange, status, [&window, status, doc, text] {
            if (window.activeDocument() == doc)
                showCaret(*status, *text);
        });
    });
    QObject::connect(documents, &DocumentController::activatedDocument, status,
                     [status](DocWindow *doc) { showCaret(*status, *doc->rtbText()); });
    QObject::connect(status, &StatusBar::resumed, status, [&window, status] {
        if (DocWindow *doc = window.activeDocument())
            showCaret(*status, *doc->rtbText());
    });

    QObject::connect(status, &StatusBar::captionClicked, status, [&window](const QString &caption) {
        if (DocWindow *doc = window.activeDocument())
            doc->rtbText()->setSelText(caption);
    });
    QObject::connect(status, &StatusBar::webRequested, status,
                     [&window] { window.context().desktop.open(QUrl(StatusBar::kWebAddress)); });

    auto *day = new DayShown(window, *status);
    day->tick();
    auto *timer = new QTimer(&window);
    timer->setObjectName(QStringLiteral("TimerCas"));
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, day, &DayShown::tick);
    timer->start();
}
