#pragma once

#include <QWidget>

// frmConvert: "Pracuji ... Prosím vyčkejte." on top of everything while a
// document is converted.
class ConvertSplash : public QWidget
{
    Q_OBJECT
public:
    explicit ConvertSplash(QWidget *parent = nullptr);

    // Shows the splash and lets it paint before the work starts.
    void showNow();

protected:
    void paintEvent(QPaintEvent *event) override;
};
