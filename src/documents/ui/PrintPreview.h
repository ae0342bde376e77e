#pragma once

#include "Pagination.h"

#include <QDialog>
#include <QImage>
#include <memory>

class Prompts;
struct Texts;
class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QScrollArea;
class QTimer;
class QToolBar;

// frmPrintPreview: the pages of a document as printing makes them, one at a
// time, at one of five scales, on a grey area. The pages are counted first,
// a slice of the text at a time with a progress bar, so the window answers
// (and can be closed) while a long document is cut into pages; a page is
// drawn only when it is shown.
class PrintPreview : public QDialog
{
    Q_OBJECT
public:
    PrintPreview(std::unique_ptr<Pagination> pages, Prompts &prompts, const Texts &texts, QWidget *parent = nullptr);
    ~PrintPreview() override;

    // The number of pages once counted; 0 until then.
    int nTotalPages() const { return m_total; }
    // The Print button was pressed: printing follows when the window closes.
    bool printRequested() const { return m_printNow; }
    // 1 = 150 %, 2 = 100 %, 3 = 75 %, 4 = 50 %, 5 = 25 %.
    int nScale() const { return m_scale; }
    int currentPage() const { return m_page; }
    // The page on show, as drawn.
    QImage shownPage() const { return m_image; }

    void setScale(int scale);
    void showPage(int page);

    // Each scale's size against the printer's page at 96 dots per inch: one
    // and a half times its area, then 100, 75, 50 and 25 hundredths a side.
    static double scaleFactor(int scale);

signals:
    // The pages have been counted.
    void counted(int pages);

private:
    void countSome();
    void drawPage();
    void updateButtons();

    std::unique_ptr<Pagination> m_pages;
    Prompts &m_prompts;
    const Texts &m_texts;
    QToolBar *m_bar = nullptr;
    QAction *m_print = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QLabel *m_totalPages = nullptr;
    QComboBox *m_pageNo = nullptr;
    QComboBox *m_scaleBox = nullptr;
    QProgressBar *m_progress = nullptr;
    QScrollArea *m_area = nullptr;
    QLabel *m_picture = nullptr;
    QTimer *m_counting = nullptr;
    QImage m_image;
    int m_total = 0;
    int m_scale = 5;
    int m_page = 1;
    bool m_printNow = false;
    bool m_failed = false;
};
