#pragma once

#include "PanelHost.h"
#include "WebStandards.h"

#include <QWidget>

class QComboBox;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;

// picWebManual: the language combo (cboWebManual), its help button
// (cmdWebHelp), the grid of the language's items (mfgWebManual: the hidden
// kind code, the item, its description) and the description of the current
// row (txtDescription). A double click (or Enter) writes the cell into the
// active document as the row's kind says.
class WebManualPanel : public QWidget
{
    Q_OBJECT
public:
    WebManualPanel(const PanelServices &services, QWidget *parent = nullptr);

    QWidget *focusTarget() const;
    QComboBox *cboWebManual() const { return m_combo; }
    QTableWidget *mfgWebManual() const { return m_grid; }
    QPlainTextEdit *txtDescription() const { return m_description; }

    // Fills the grid with a language's file; false (after the message) when
    // the file is missing.
    bool load(const QString &language);
    // What a double click on a cell does.
    void insertCell(int row, int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintRows(const QString &language);

    PanelServices m_services;
    QComboBox *m_combo;
    QToolButton *m_help;
    QTableWidget *m_grid;
    QPlainTextEdit *m_description;
};
