#pragma once

#include <QLabel>

#include <functional>

// A label that runs `clicked` when the mouse button is released over it (the
// "x" that closes a panel).
class ClickLabel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (clicked)
            clicked();
    }
};
