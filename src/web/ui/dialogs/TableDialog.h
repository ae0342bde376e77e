#pragma once

#include "TagAssembly.h"
#include "TagDialog.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

// frmHtable: a TABLE whose rows are assembled in its box, cell by cell, with
// three toggles that write TR, TD and TH with the attributes of their tabs,
// then written with the box's content, colours and all. Two counters show the
// cells of the row being built and the most any row had. It opens fresh
// each time.
class TableDialog : public TagDialog
{
    Q_OBJECT
public:
    TableDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

    QPlainTextEdit *tableBox() const { return m_table; }
    const TagAssembly::TableRows &rows() const { return m_rows; }

private:
    // The fields of the cell tab or the header-cell tab.
    struct CellFields
    {
        QComboBox *align;
        QComboBox *valign;
        QLineEdit *chr;
        QLineEdit *charoff;
        QLineEdit *colspan;
        QLineEdit *rowspan;
        QLineEdit *height;
        QLineEdit *width;
        QLineEdit *bgcolor;
        ClassStyle classStyle;
    };
    struct CellNames;
    CellFields addCellTab(QTabWidget *tabs, const CellNames &names);
    // A colour field with its button and swatch.
    QLineEdit *colourRow(const QString &field, const QString &button, const QString &swatch);
    Fields rowFields() const;
    static Fields cellFields(const CellFields &cell);

    void toggleRow();
    void toggleCell(bool header);
    void written(const QList<Piece> &pieces);
    void showState();

    QLineEdit *m_caption;
    QComboBox *m_captionAlign;
    QComboBox *m_align;
    QComboBox *m_border;
    QLineEdit *m_height;
    QLineEdit *m_width;
    QLineEdit *m_bgcolor = nullptr;
    QLineEdit *m_cellPadding;
    QLineEdit *m_cellSpacing;
    QComboBox *m_frame;
    QComboBox *m_rules;
    ClassStyle m_tableClass{};
    QComboBox *m_trAlign;
    QComboBox *m_trValign;
    QLineEdit *m_trBgcolor = nullptr;
    ClassStyle m_trClass{};
    CellFields m_td{};
    CellFields m_th{};
    QTextEdit *m_cell;
    QPlainTextEdit *m_table;
    QPushButton *m_tr;
    QPushButton *m_tdButton;
    QPushButton *m_thButton;
    QLabel *m_lblTr;
    QLabel *m_lblTd;
    QLabel *m_lblTh;
    QLabel *m_totalCells;
    QLabel *m_cells;
    TagAssembly::TableRows m_rows;
};
