/*
 * Builds the panel that shows a page check: a header row with a label, a progress bar, cancel,
 * tidy and close buttons, and a tree view over a PageIssueModel that the panel owns. The owner
 * drives it through showRunning(), setProgress() and then showReport() or showGone(). Each of
 * these sets the header text and the list, and showProgress() switches the running controls. User
 * actions come back only as signals: the buttons forward clicked, activating a row emits
 * issueActivated, and an event filter on the list turns Escape into backRequested.
 */
#include "PageCheckPanel.h"

#include "PageIssueModel.h"
#include "PageMessages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

// The model is created first, with the panel as parent, so the list below can be given it.
PageCheckPanel::PageCheckPanel(QWidget *parent)
    : QWidget(parent)
    , m_model(new PageIssueModel(this))
{
    setObjectName(QStringLiteral("picPageCheck"));
    setAccessibleName(QStringLiteral("Kontrola stránky"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    auto *row = new QHBoxLayout;
    m_header = new QLabel(QStringLiteral("Kontrola stránky"), this);
    m_header->setObjectName(QStringLiteral("lblPageCheck"));
    m_header->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(m_header, 1);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgPageCheck"));
    m_progress->setAccessibleName(QStringLiteral("Průběh kontroly"));
    // The range 0..1000 matches setProgress's per-mille values. With the "%p %" format, 500 shows
    // as "50 %".
    m_progress->setRange(0, 1000);
    m_progress->setFormat(QStringLiteral("%p %"));
    m_progress->setMaximumWidth(200);
    row->addWidget(m_progress);
    m_cancel = new QPushButton(QStringLiteral("&Zrušit kontrolu"), this);
    m_cancel->setObjectName(QStringLiteral("cmdPageCheckCancel"));
    row->addWidget(m_cancel);
    m_tidy = new QPushButton(QStringLiteral("&Upravit stránku"), this);
    m_tidy->setObjectName(QStringLiteral("cmdPageTidy"));
    m_tidy->setToolTip(QStringLiteral("Zapíše opravenou stránku do nového dokumentu"));
    row->addWidget(m_tidy);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("cmdPageCheckClose"));
    m_close->setIcon(QIcon::fromTheme(QStringLiteral("window-close")));
    // Some desktops have no themed close icon. The button then shows a × character instead of
    // being blank.
    if (m_close->icon().isNull())
        m_close->setText(QStringLiteral("×"));
    m_close->setToolTip(QStringLiteral("Zavřít"));
    m_close->setAccessibleName(QStringLiteral("Zavřít"));
    m_close->setAutoRaise(true);
    row->addWidget(m_close);
    column->addLayout(row);

    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("lvwPageCheck"));
    m_list->setAccessibleName(QStringLiteral("Nálezy kontroly stránky"));
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    // The view can then take the height of one row for all rows rather than measuring each.
    m_list->setUniformRowHeights(true); // tens of thousands of rows stay quick
    m_list->setAllColumnsShowFocus(true);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(QHeaderView::Interactive);
    // The first three column widths come from the panel's font and sample texts, so they scale
    // with the font. The kind column gets 24 extra pixels, and the message column takes the rest
    // because the last section stretches.
    const QFontMetrics metrics(font());
    m_list->setColumnWidth(PageIssueModel::KindField, metrics.horizontalAdvance(QStringLiteral("Varování")) + 24);
    m_list->setColumnWidth(PageIssueModel::LineField, metrics.horizontalAdvance(QStringLiteral("Řádek 00000")));
    m_list->setColumnWidth(PageIssueModel::ColumnField, metrics.horizontalAdvance(QStringLiteral("Sloupec 000")));
    // The panel sees the list's key presses before the list does. This is how Escape is caught in
    // eventFilter().
    m_list->installEventFilter(this);
    column->addWidget(m_list, 1);
    m_header->setBuddy(m_list);

    // Activation is a double click or Enter (a single click where the desktop
    // opens items so).
    connect(m_list, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        // A row the model cannot map to an issue is ignored. The signal passes a reference into
        // the model's list, which stays valid only until the next setIssues().
        if (const PageIssue *issue = m_model->issue(index.row()))
            emit issueActivated(*issue);
    });
    connect(m_cancel, &QPushButton::clicked, this, &PageCheckPanel::cancelRequested);
    connect(m_tidy, &QPushButton::clicked, this, &PageCheckPanel::tidyRequested);
    connect(m_close, &QToolButton::clicked, this, &PageCheckPanel::closeRequested);
    // Starts idle: the progress bar and cancel button are hidden and tidying is allowed.
    showProgress(false);
}

QSize PageCheckPanel::sizeHint() const
{
    // The height is twelve lines of the current font. The width is whatever the layout asks for.
    return {QWidget::sizeHint().width(), fontMetrics().height() * 12};
}

// The progress bar and cancel button appear only while a check runs. Tidy is disabled then and
// enabled again once the check ends or its document goes away.
void PageCheckPanel::showProgress(bool running)
{
    m_progress->setVisible(running);
    m_cancel->setVisible(running);
    m_tidy->setEnabled(!running);
}

void PageCheckPanel::showRunning()
{
    // The old findings are removed as soon as a new check starts, so the list never mixes two
    // checks.
    m_model->clear();
    m_header->setText(QStringLiteral("Kontroluji stránku…"));
    // Resets the bar so it does not show the previous check's final value.
    m_progress->setValue(0);
    showProgress(true);
}

void PageCheckPanel::setProgress(int perMille)
{
    m_progress->setValue(perMille);
}

void PageCheckPanel::showReport(const PageReport &report)
{
    showProgress(false);
    m_header->setText(PageMessages::summary(report));
    // setIssues takes its list by value, so the report's findings are copied into the model.
    m_model->setIssues(report.issues);
    // Makes the first finding current, so Enter works at once without clicking a row. An empty
    // report leaves no current row.
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0, 0));
}

void PageCheckPanel::showGone()
{
    showProgress(false);
    // Findings of a closed document could no longer be placed, so the list is emptied.
    m_model->clear();
    m_header->setText(QStringLiteral("Kontrolovaný dokument byl zavřen."));
}

bool PageCheckPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only an Escape press inside the list is taken. Returning true keeps the list from also
    // handling it. Every other event goes on to the base class.
    if (watched == m_list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        emit backRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
