#pragma once

#include "Pagination.h"

#include <QDialog>
#include <functional>

class QComboBox;
class MarginSample;

// frmPrintSetup: the four page margins in inches, with centimetres alongside,
// and a sample page that shows them. "Použít" takes the margins, "Tisk" asks
// for printing with the margins as they were, "Zrušit" leaves everything.
class PrintSetupDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Outcome { Cancelled, Using, Print };

    explicit PrintSetupDialog(const PageMargins &margins, QWidget *parent = nullptr);

    Outcome outcome() const { return m_outcome; }
    // The margins the inch combos hold; an entry that is no number keeps the
    // margin the dialog was opened with.
    PageMargins margins() const;

    QComboBox *inchCombo(int side) const { return m_inch[side]; }
    QComboBox *centimetreCombo(int side) const { return m_cm[side]; }

    std::function<void()> onHelp;

private:
    void inchChosen(int side);
    void centimetreChosen(int side);
    void showSample();
    double inches(int side) const;

    PageMargins m_start;
    QComboBox *m_inch[4] = {};
    QComboBox *m_cm[4] = {};
    MarginSample *m_sample = nullptr;
    Outcome m_outcome = Outcome::Cancelled;
};
